#include "paths/hierarchies.h"

#include <bit>
#include <cstring>
#include <vector>

#include "editing/nettoyage.h"
#include "editing/primitives_graphe.h"
#include "indicators/arcs_minimaux_indicateurs.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/lancement.h"
#include "paths/memoire.h"
#include "paths/suppressions.h"
#include "platform/texte.h"

namespace {

const char* const kMessageValuation =
    "La hiérarchisation par suppression se calcule en valuation \"Temps\" ou \"Distance\".\n"
    "Choisissez l'une des deux dans les options, puis relancez la hiérarchisation.";
const char* const kProgressionArcs = "Calcul Hiérarchie Arcs...";
const char* const kProgressionNoeuds = "Calcul Hiérarchie Noeuds...";

// The graph in use, put back after each removal exactly as it was: the
// arcs in their order, the nodes, the drawing order. Kept in memory rather
// than read again from the files, which may no longer hold this graph and
// would repeat their messages at every step.
struct TCopieGraphe {
  std::vector<TNoeud> Noeuds;
  int32_t NbNoeuds;
  std::vector<TArc> Arcs;
  int32_t NbArcs;
  std::vector<int16_t> OrdreNoeuds;

  explicit TCopieGraphe(const TModele& m)
      : Noeuds(m.Noeuds), NbNoeuds(m.NbNoeuds), Arcs(m.Arcs), NbArcs(m.NbArcs), OrdreNoeuds(m.OrdreNoeuds) {}

  void Remet(TModele& m) const {
    m.Noeuds = Noeuds;
    m.NbNoeuds = NbNoeuds;
    m.Arcs = Arcs;
    m.NbArcs = NbArcs;
    m.OrdreNoeuds = OrdreNoeuds;
    MarqueGrapheModifie(m);
  }

  // After the removal of arc i, which only rewrote slot i and cut the
  // array after the last arc.
  void RemetArcs(TModele& m, int32_t i) const {
    const std::size_t garde = m.Arcs.size();
    m.Arcs.resize(Arcs.size());
    for (std::size_t k = garde; k < Arcs.size(); ++k) m.Arcs[k] = Arcs[k];
    m.Arcs[i] = Arcs[i];
    m.NbArcs = NbArcs;
    MarqueGrapheModifie(m);
  }
};

// The graph back, its minimal-arc matrix built again for it, and the node
// lists of the dialogs refilled: the last run described the graph without
// its last element, and neither its matrices nor its lists may pass for
// the graph's.
void Termine(TModele& m, const TCopieGraphe& copie) {
  copie.Remet(m);
  PrepareMatriceArcsMinimaux(m);
  m.CalculChemins.Calcul = TCalculEffectue{};
  Appelle(m.ServicesChargement.RemplitListesNoeuds);
}

bool MemeCellule(const TArcMinimal& a, const TArcMinimal& b) {
  return std::bit_cast<uint32_t>(a.Valeur) == std::bit_cast<uint32_t>(b.Valeur) &&
         std::bit_cast<uint32_t>(a.Valeur2) == std::bit_cast<uint32_t>(b.Valeur2) && a.Temps == b.Temps &&
         a.Mode == b.Mode && a.NbArcsPaire == b.NbArcsPaire;
}

bool MemesArcsMinimaux(const TMatriceDense<TArcMinimal>& a, const TMatriceDense<TArcMinimal>& b) {
  if (a.Cote() != b.Cote()) return false;
  const int32_t n = static_cast<int32_t>(a.N());
  for (int32_t i = 1; i <= n; ++i) {
    const TArcMinimal* ai = a.Ligne(i);
    const TArcMinimal* bi = b.Ligne(i);
    for (int32_t j = 1; j <= n; ++j)
      if (!MemeCellule(ai[j], bi[j])) return false;
  }
  return true;
}

// The minimal-arc matrix, a path run and its sum. False when a matrix
// could not be had (message shown).
bool CalculeSomme(TModele& m, const std::string& valuation) {
  if (!CreeMatriceArcsMinimaux(m, valuation) || !LanceCalculCheminsMinimaux(m)) return false;
  CalculeSommeCheminsMinimaux(m);
  return true;
}

}  // namespace

bool HierarchiePermise(TModele& m) {
  if (m.Valuation == "Distance" || m.Valuation == "Temps") return true;
  m.Message = kMessageValuation;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Hiérarchisation");
  return false;
}

bool HierarchiseArcs(TModele& m) {
  if (!HierarchiePermise(m)) return false;
  const TSerieDeCalculs serie(m);
  TCalculChemins& e = m.CalculChemins;
  const std::string valuation = m.Valuation;
  const TCopieGraphe copie(m);
  if (!CreeMatriceArcsMinimaux(m, valuation)) {
    Termine(m, copie);
    return false;
  }
  // A removal that leaves every best direct arc as it was built leaves
  // every path as it was: the base run stands for it. The copy is taken
  // before the run, which may raise ferry cells for a lorry. Without room
  // for it every removal is computed.
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  TMatriceDense<TArcMinimal> reference;
  if (MemoireSuffisante(m, TMatriceDense<TArcMinimal>::Octets(n))) {
    reference.Dimensionne(n);
    std::memcpy(reference.Ligne(0), m.Chemins.MatArcsMin.Ligne(0), TMatriceDense<TArcMinimal>::Octets(n));
  }
  if (!LanceCalculCheminsMinimaux(m)) {
    Termine(m, copie);
    return false;
  }
  CalculeSommeCheminsMinimaux(m);
  const double base = e.SommeCheminsMinimaux;

  const int32_t nbArcs = m.NbArcs;
  const TSuppression suppression = [&](TModele& w, int32_t i, double& somme) {
    if (w.NbArcs == i) {
      --w.NbArcs;
      w.Arcs.resize(static_cast<std::size_t>(w.NbArcs) + 1);
    } else {
      SupprimeArc(w, i);
    }
    somme = base;
    if (!CreeMatriceArcsMinimaux(w, valuation)) return false;
    if (reference.EstVide() || !MemesArcsMinimaux(reference, w.Chemins.MatArcsMin)) {
      if (!LanceCalculCheminsMinimaux(w)) return false;
      CalculeSommeCheminsMinimaux(w);
      somme = w.CalculChemins.SommeCheminsMinimaux;
    }
    w.CalculChemins.SommeCheminsMinimaux = somme;
    copie.RemetArcs(w, i);
    return true;
  };
  std::vector<double> sommes(static_cast<std::size_t>(nbArcs) + 1);
  if (!ParcourtSuppressions(m, nbArcs, kProgressionArcs, suppression, sommes)) {
    Termine(m, copie);
    return false;
  }
  std::vector<TArcValeur> liste(static_cast<std::size_t>(nbArcs) + 1);
  for (int32_t i = 1; i <= nbArcs; ++i) {
    TArcValeur& r = liste[i];
    r.IndiceDe = m.Arcs[i].IndiceDe;
    r.IndiceVers = m.Arcs[i].IndiceVers;
    r.Valeur = sommes[i] - base;
  }
  Termine(m, copie);

  m.Valeurs.ListeFlux = std::move(liste);
  m.Valeurs.NbFlux = nbArcs;
  e.IndexFlux = TIndexFlux{};
  e.FichierResultat = m.RepertoireTravail + "/ArcVal.dat";
  if (EcritFichierArcVal(m, TChoixDispositionArcVal{}, e.FichierResultat)) OuvreEditeurTexte(m, e.FichierResultat);
  return true;
}

bool HierarchiseNoeuds(TModele& m) {
  if (!HierarchiePermise(m)) return false;
  const TSerieDeCalculs serie(m);
  TCalculChemins& e = m.CalculChemins;
  const std::string valuation = m.Valuation;
  const TCopieGraphe copie(m);
  const int32_t n = m.NbNoeuds;
  e.NbNoeudsInitial = static_cast<int16_t>(n);
  // The node ranking deletes the arcs of each removed node without asking;
  // the validity test must ask again afterwards as it did before.
  const bool sansDemander = m.SupprimeArcsSansDemander;
  std::vector<double> valeurs(static_cast<std::size_t>(n) + 1, 0.0);
  const TSuppression suppression = [&](TModele& w, int32_t i, double& valeur) {
    if (w.NbNoeuds == i) {
      --w.NbNoeuds;
      w.Noeuds.resize(static_cast<std::size_t>(w.NbNoeuds) + 1);
      if (w.OrdreNoeuds.size() > 1) w.OrdreNoeuds.pop_back();
    } else {
      SupprimeNoeud(w, i);
    }
    w.SupprimeArcsSansDemander = true;
    if (w.CalculChemins.Services.SupprimeArcsDeconnectes)
      w.CalculChemins.Services.SupprimeArcsDeconnectes(w);
    else
      SupprimeArcsDeconnectes(w);
    const bool complet = CalculeSomme(w, valuation);
    copie.Remet(w);
    valeur = w.CalculChemins.SommeCheminsMinimaux;
    return complet;
  };
  const bool complet = ParcourtSuppressions(m, n, kProgressionNoeuds, suppression, valeurs);
  m.SupprimeArcsSansDemander = sansDemander;
  Termine(m, copie);
  if (!complet) return false;

  e.ValeursIndicateur = std::move(valeurs);
  e.FichierResultat = m.RepertoireTravail + "/NoeudVal.dat";
  if (EcritFichierNoeudVal(m, e.ValeursIndicateur, e.FichierResultat)) OuvreEditeurTexte(m, e.FichierResultat);
  return true;
}

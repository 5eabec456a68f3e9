#include "indicators/circuite.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "editing/primitives_graphe.h"
#include "indicators/arcs_minimaux_indicateurs.h"
#include "model/arcs_deconnectes.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/deux_valeurs.h"
#include "paths/distances_euclidiennes.h"
#include "paths/floyd.h"
#include "paths/indicateurs_communs.h"
#include "paths/pool_calcul.h"
#include "platform/texte.h"

namespace {

enum class TRun { Simple, DeuxValeurs, VolOiseau, CopieVolOiseau };

// One column of the circuity table: the run and the field it is read from.
struct TColonne {
  TRun Run;
  const char* Paire;  // pair name of a two-value run, valuation of a plain one
  bool Valeur2;
};

void LibereMatArcsMin(TModele& m) { m.Chemins.MatArcsMin.Dimensionne(0); }

// Rows shared among the threads by blocks, the progress told by the calling
// thread after each block.
void ParBlocsDeLignes(TModele& m, const std::string& message, const std::function<void(int32_t)>& ligne) {
  const int32_t n = m.NbNoeuds;
  PourLesLignesParBlocs(n, ligne, [&](int32_t fin) { AfficheProgression(m, n, fin, message); });
}

bool Floyd(TModele& m) { return m.GrapheOriente ? CalculeFloydOriente(m) : CalculeFloydNonOriente(m); }

// The straight-line distances put straight into CheMin, no Floyd: the
// diagonal keeps the 1 of the straight-line matrix.
void CopieVolOiseau(TModele& m) {
  CreeMatriceDistancesEuclidiennes(m);
  const std::size_t n = static_cast<std::size_t>(m.NbNoeuds);
  TMatriceDense<TCheminMinimal>& c = m.Chemins.CheMin;
  if (c.N() != n || c.EstVide()) c.Dimensionne(n);
  PourToutesLesLignes(1, static_cast<int32_t>(n), [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i) {
      const TArcMinimal* e = m.Chemins.MatArcsMin.Ligne(i);
      TCheminMinimal* ligne = c.Ligne(i);
      for (std::size_t j = 1; j <= n; ++j) ligne[j].Valeur = e[j].Valeur;
    }
  });
  LibereMatArcsMin(m);
}

bool Lance(TModele& m, const TColonne& c) {
  switch (c.Run) {
    case TRun::Simple:
      return LanceCheminsSimples(m, c.Paire);
    case TRun::DeuxValeurs:
      return LanceCheminsDeuxValeurs(m, c.Paire);
    case TRun::VolOiseau:
      return LanceCheminsVolOiseau(m);
    case TRun::CopieVolOiseau:
      CopieVolOiseau(m);
      return true;
  }
  return false;
}

void CopieReference(TModele& m, bool valeur2) {
  const std::size_t n = static_cast<std::size_t>(m.NbNoeuds);
  TMatriceDense<double>& r = m.Chemins.CheMinReference;
  r.Dimensionne(n);
  PourToutesLesLignes(1, static_cast<int32_t>(n), [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i) {
      const TCheminMinimal* c = m.Chemins.CheMin.Ligne(i);
      double* ligne = r.Ligne(i);
      for (std::size_t j = 1; j <= n; ++j) ligne[j] = valeur2 ? static_cast<double>(c[j].Valeur2) : c[j].Valeur;
    }
  });
}

// G_i(d) of the gravity model. A distance of 0 (a node to itself, two nodes
// at one place) stands for the distance within a town, as in the gravity
// run; without one above 0 the pair has no attraction to compare.
bool Gravite(const TParametresGravite& p, double population, double d, double& g) {
  if (d == 0) d = p.DistanceInterneMoyenne;
  if (!(d > 0)) return false;
  const double poids = static_cast<double>(p.EchellePoidsVille) *
                       std::pow(static_cast<double>(p.EchellePopulation) * population, static_cast<double>(p.ElasticitePopulation));
  g = poids / (static_cast<double>(p.EchelleAccessibilite) *
               std::pow(static_cast<double>(p.EchelleLongueur) * d, static_cast<double>(p.ElasticiteDistance)));
  return true;
}

void Degre(TModele& m, bool secondaire) {
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  const bool longueurs = m.Options.Longueurs;
  const TParametresGravite& p = m.Gravite.Parametres;
  ParBlocsDeLignes(m, "Calcul du degré de circuité...", [&](int32_t i) {
    const double* ref = m.Chemins.CheMinReference.Ligne(i);
    const TCheminMinimal* b = m.Chemins.CheMin.Ligne(i);
    const double population = m.Noeuds[i].Population;
    double s = 0;
    for (int32_t j = 1; j <= n; ++j) {
      const double bij = secondaire ? static_cast<double>(b[j].Valeur2) : b[j].Valeur;
      if (longueurs) {
        const double e = ref[j] - bij;
        s += e * e;
      } else {
        double gb = 0, gr = 0;
        if (Gravite(p, population, bij, gb) && Gravite(p, population, ref[j], gr)) s += gb - gr;
      }
    }
    // One node has no other to compare with.
    v[i] = n > 1 ? s / (n - 1) : 0.0;
  });
}

bool Indicateur(TModele& m, const TColonne& reference, const TColonne& comparee, bool secondaire) {
  const std::string avant = m.Valuation;
  bool ok = Lance(m, reference);
  if (ok) {
    // The second run takes the matrices of the first, of its size, where
    // they stand: given back, gigabytes would be zeroed anew by the system
    // page by page. It needs them all again while the reference copy is
    // held, so keeping them raises no peak.
    CopieReference(m, reference.Valeur2);
    ok = Lance(m, comparee);
  }
  if (ok) {
    if (secondaire)
      CalculeDegreCircuiteMesureSecondaire(m);
    else
      CalculeDegreCircuite(m);
  } else {
    RetireValeursIndicateur(m);
  }
  TermineIndicateurChemins(m, avant);
  return ok;
}

constexpr TColonne kKmSimple{TRun::Simple, "Distance", false};
constexpr TColonne kCopie{TRun::CopieVolOiseau, "", false};
constexpr TColonne kVolOiseau{TRun::VolOiseau, "", false};

}  // namespace

void CreeMatriceDistancesEuclidiennes(TModele& m) {
  const int32_t n = m.NbNoeuds > 0 ? m.NbNoeuds : 0;
  RedimensionneAZero(static_cast<std::size_t>(n), m.Chemins.MatArcsMin);
  ParBlocsDeLignes(m, "Création de la matrice des distances euclidiennes...", [&m, n](int32_t i) {
    TArcMinimal* ligne = m.Chemins.MatArcsMin.Ligne(i);
    std::vector<float> distances(static_cast<std::size_t>(n) + 1);
    RemplitLigneDistancesEuclidiennes(m, i, distances.data());
    for (int32_t j = 1; j <= n; ++j) ligne[j].Valeur = distances[j];
  });
}

void CalculeDistancesEuclidiennesArcs(TModele& m) {
  // Files of two networks read together leave nearly every arc without its
  // nodes: one question for all of them, with their count. A single one is
  // shown as it is.
  const TArcsDeconnectes deconnectes = RecenseArcsDeconnectes(m);
  const std::size_t nb = deconnectes.Arcs.size();
  if (nb == 1) {
    const TArc& arc = m.Arcs[deconnectes.Arcs[0]];
    m.Message = "Arc déconnecté : \n\n" + TexteGeneral(arc.dblCodeDe, false) + "\t" + TexteGeneral(arc.dblCodeVers, false) +
                "\t" + TexteGeneral(arc.Mode, false) + "\t" + TexteGeneral(arc.Longueur, true) + "\t" +
                TexteGeneral(arc.Temps, true) + "\n\nVoulez-vous le supprimer ?";
  } else if (nb > 1) {
    m.Message = TexteArcsDeconnectes(m, deconnectes, "du graphe") + "\n\nVoulez-vous les supprimer ?";
  }
  if (nb > 0 && m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Question,
                                    "Erreur dans le fichier des arcs") == TReponse::Oui) {
    m.Eliminations.NbArcsDeconnectes += static_cast<int32_t>(nb);
    SupprimeArcsIndiques(m, deconnectes.Arcs);
    MarqueGrapheModifie(m);
  }
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    AfficheProgression(m, m.NbArcs, a, "Calcul de la distance euclidienne...");
    TArc& arc = m.Arcs[a];
    // The first node of each code; an arc kept without its two ends keeps
    // its distance, or it would be measured from a node never set.
    int32_t de = 0, vers = 0;
    for (int32_t k = 1; k <= m.NbNoeuds && (de == 0 || vers == 0); ++k) {
      if (de == 0 && m.Noeuds[k].Code == arc.dblCodeDe) de = k;
      if (vers == 0 && m.Noeuds[k].Code == arc.dblCodeVers) vers = k;
    }
    if (de != 0 && vers != 0) arc.DistanceEuclidienne = DistanceEuclidienneNoeuds(m.Noeuds[de], m.Noeuds[vers]);
  }
}

bool LanceCheminsDeuxValeurs(TModele& m, const std::string& paire) {
  m.Valuation = paire;
  if (!RemplitMatriceArcsMinimauxCircuite(m, paire) || !InitialiseMatricesCircuite(m)) return false;
  return m.GrapheOriente ? CalculeFloydCircuiteOriente(m) : CalculeFloydCircuiteNonOriente(m);
}

bool LanceCheminsSimples(TModele& m, const std::string& valuation) {
  m.Valuation = valuation;
  return CreeMatriceArcsMinimaux(m, valuation) && InitialiseMatricesFloyd(m) && Floyd(m);
}

bool LanceCheminsVolOiseau(TModele& m) {
  CreeMatriceDistancesEuclidiennes(m);
  return InitialiseMatricesFloyd(m) && Floyd(m);
}

void CalculeDegreCircuite(TModele& m) {
  Degre(m, false);
  m.Chemins.CheMinReference.Dimensionne(0);
  m.Chemins.CheMin.Dimensionne(0);
}

void CalculeDegreCircuiteMesureSecondaire(TModele& m) {
  Degre(m, true);
  m.Chemins.CheMin.Dimensionne(0);
  LibereMatArcsMin(m);
}

bool CalculeCircuiteVolOiseauKm(TModele& m) { return Indicateur(m, kKmSimple, kCopie, false); }

bool CalculeCircuiteSinuositeKm(TModele& m) {
  return Indicateur(m, kKmSimple, {TRun::DeuxValeurs, "Distance2DistEuclid", true}, true);
}

bool CalculeCircuiteEnchainementsKm(TModele& m) {
  return Indicateur(m, {TRun::DeuxValeurs, "Distance2DistEuclid", true}, kVolOiseau, false);
}

bool CalculeCircuiteVolOiseauTemps(TModele& m) {
  return Indicateur(m, {TRun::DeuxValeurs, "Temps2Distance", true}, kCopie, false);
}

bool CalculeCircuiteSinuositeTemps(TModele& m) {
  return Indicateur(m, {TRun::DeuxValeurs, "Temps2Distance", true}, {TRun::DeuxValeurs, "Temps2DistEuclid", true}, true);
}

bool CalculeCircuiteEnchainementsTemps(TModele& m) {
  return Indicateur(m, {TRun::DeuxValeurs, "Temps2DistEuclid", true}, kVolOiseau, false);
}

bool CalculeEcartLogiquesTempsKm(TModele& m) {
  return Indicateur(m, {TRun::DeuxValeurs, "Temps2Distance", true}, kKmSimple, false);
}

void TermineIndicateurChemins(TModele& m, const std::string& valuationAvant) {
  m.CalculChemins.Calcul = {};
  const std::string& v = m.Valuation;
  if (v == "Temps2Distance" || v == "Temps2DistEuclid" || v == "Distance2DistEuclid") m.Valuation = valuationAvant;
}

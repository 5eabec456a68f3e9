#include "indicators/criteres_accessibilite.h"

#include <algorithm>
#include <unordered_map>

#include "indicators/circuite.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/progression.h"
#include "model/reseaux_partiels.h"
#include "paths/indicateurs_communs.h"
#include "paths/pool_calcul.h"

namespace {

const char* const kMessageSelection = "Sélection des Noeuds Tormel...";
const char* const kGrapheChange = "Le graphe a changé pendant la sélection des noeuds : relancez la commande.";
const char* const kTitre = "Accessibilité sous contrainte";

constexpr double kBorneKm = 50;
constexpr double kBorneMinutes = 45;

bool EstDans(const std::vector<int16_t>& modes, int16_t mode) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

TMarquesModes MarquesVides(int32_t n) {
  TMarquesModes r;
  r.A.assign(static_cast<std::size_t>(n) + 1, 0);
  r.B.assign(static_cast<std::size_t>(n) + 1, 0);
  return r;
}

// The user may read another graph in "Réseaux empruntés" (the modes chosen
// there then apply to the paths).
void MontreReseauxEtRelit(TModele& m) {
  MontreReseaux(m, true);
  if (m.DonneesChargees) RemplaceGraphe(m, m.FichierNoeuds, m.FichierArcs);
}

// The selection was made on the graph before "Réseaux empruntés": a graph
// read again with another node count no longer matches it.
bool SelectionCouvreLeGraphe(TModele& m) {
  TCriteresAccessibilite& c = m.CriteresAccessibilite;
  if (c.NoeudsSelectionnes.size() == static_cast<std::size_t>(std::max(m.NbNoeuds, 0)) + 1) return true;
  c.NoeudsSelectionnes.assign(1, 0);
  RetireValeursIndicateur(m);
  m.Message = kGrapheChange;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, kTitre);
  return false;
}

// A run under "Distance" or "Temps" is a path run like any other, which the
// results dialog and the gravity model may read; under another valuation
// the values are minutes per km, which nothing else reads as paths.
bool LanceChemins(TModele& m, const std::string& valuation) {
  m.CalculChemins.Calcul = {};
  if (!LanceCheminsSimples(m, valuation)) return false;
  if (valuation == "Distance" || valuation == "Temps")
    m.CalculChemins.Calcul =
        TCalculEffectue{valuation, m.NbNoeuds, m.Chemins.MatArcsMin.Generation(), false, m.VersionGraphe};
  return true;
}

}  // namespace

TMarquesModes MarqueNoeudsDesModes(TModele& m, const std::vector<int16_t>& modesA,
                                   const std::vector<int16_t>& modesB) {
  const int32_t n = std::max(m.NbNoeuds, 0);
  TMarquesModes r = MarquesVides(n);
  // Several nodes may carry one code: each of them has the arc.
  std::unordered_map<double, std::vector<int32_t>> noeudsDuCode;
  noeudsDuCode.reserve(static_cast<std::size_t>(n));
  for (int32_t i = 1; i <= n; ++i) noeudsDuCode[m.Noeuds[i].Code].push_back(i);
  const auto marque = [&](double code, std::vector<int16_t>& marques) {
    const auto it = noeudsDuCode.find(code);
    if (it == noeudsDuCode.end()) return;
    for (int32_t i : it->second) marques[static_cast<std::size_t>(i)] = 1;
  };
  AfficheProgression(m, m.NbArcs, 1, kMessageSelection);
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    const TArc& arc = m.Arcs[a];
    std::vector<int16_t>* marques = EstDans(modesA, arc.Mode) ? &r.A : EstDans(modesB, arc.Mode) ? &r.B : nullptr;
    if (marques != nullptr) {
      marque(arc.dblCodeDe, *marques);
      marque(arc.dblCodeVers, *marques);
    }
    if (a % 4096 == 0) AfficheProgression(m, m.NbArcs, a, kMessageSelection);
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, kMessageSelection);
  return r;
}

TMarquesModes MarqueNoeudsDesModesParBalayage(TModele& m, const std::vector<int16_t>& modesA,
                                              const std::vector<int16_t>& modesB) {
  const int32_t n = std::max(m.NbNoeuds, 0);
  TMarquesModes r = MarquesVides(n);
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageSelection);
    const double code = m.Noeuds[i].Code;
    for (int32_t a = 1; a <= m.NbArcs && !(r.A[i] && r.B[i]); ++a) {
      const TArc& arc = m.Arcs[a];
      if (arc.dblCodeDe != code && arc.dblCodeVers != code) continue;
      if (!r.A[i] && EstDans(modesA, arc.Mode))
        r.A[i] = 1;
      else if (!r.B[i] && EstDans(modesB, arc.Mode))
        r.B[i] = 1;
    }
  }
  return r;
}

void SelectionneNoeudsCriteres(TModele& m) {
  const TMarquesModes r = MarqueNoeudsDesModes(m, {6, 61, 3, 31}, {});
  std::vector<int16_t>& s = m.CriteresAccessibilite.NoeudsSelectionnes;
  s.assign(r.A.size(), 0);
  for (std::size_t i = 1; i < s.size(); ++i) s[i] = static_cast<int16_t>(-r.A[i]);
  MontreReseauxEtRelit(m);
}

void SelectionneNoeudsDestination(TModele& m) {
  TCriteresAccessibilite& c = m.CriteresAccessibilite;
  // A kind left unticked brings no mode.
  std::vector<int16_t> echangeurs, gares;
  if (c.DestinationsEchangeursAutoroute) echangeurs.push_back(6);
  if (c.DestinationsEchangeursVoieExpress) echangeurs.push_back(61);
  if (c.DestinationsGaresTGVVoieRapide) gares.push_back(3);
  if (c.DestinationsGaresTGVVoieClassique) gares.push_back(31);
  TMarquesModes r = MarqueNoeudsDesModes(m, echangeurs, gares);
  c.NoeudsSelectionnes.assign(r.A.size(), 0);
  for (std::size_t i = 1; i < r.A.size(); ++i) c.NoeudsSelectionnes[i] = static_cast<int16_t>(r.A[i] + 2 * r.B[i]);
  c.MarquesCritere1 = std::move(r.A);
  c.MarquesCritere2 = std::move(r.B);
  MontreReseauxEtRelit(m);
}

bool CalculeRespectCriteres(TModele& m) {
  if (!SelectionCouvreLeGraphe(m)) return false;
  std::vector<int16_t>& s = m.CriteresAccessibilite.NoeudsSelectionnes;
  const int32_t n = std::max(m.NbNoeuds, 0);
  // Within a bound, the bound included, of some criterion node other than i.
  const auto proche = [&](int32_t i, double borne) {
    const TCheminMinimal* ci = m.Chemins.CheMin.Ligne(static_cast<std::size_t>(i));
    for (int32_t j = 1; j <= n; ++j)
      if (j != i && s[j] == -1 && ci[j].Valeur <= borne) return true;
    return false;
  };
  bool fait = LanceChemins(m, "Distance");
  std::vector<double> codes(static_cast<std::size_t>(n) + 1, 2.0);
  // Each node's code is its own row's alone: the rows are shared among
  // the threads.
  if (fait) {
    PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
      for (int32_t i = debut; i < fin; ++i) {
        if (s[i] == -1)
          codes[i] = 10;
        else if (proche(i, kBorneKm))
          codes[i] = 4;
      }
    });
    fait = LanceChemins(m, "Temps");
  }
  if (fait) {
    PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
      for (int32_t i = debut; i < fin; ++i)
        if ((codes[i] == 2 || codes[i] == 4) && proche(i, kBorneMinutes)) codes[i] += 4;
    });
    m.CalculChemins.ValeursIndicateur = std::move(codes);
  } else {
    RetireValeursIndicateur(m);
  }
  s.assign(1, 0);
  return fait;
}

bool CalculeAccesNoeudsDestination(TModele& m) {
  if (!SelectionCouvreLeGraphe(m)) return false;
  TCriteresAccessibilite& c = m.CriteresAccessibilite;
  const std::vector<int16_t>& s = c.NoeudsSelectionnes;
  const int32_t n = std::max(m.NbNoeuds, 0);
  const bool fait = LanceChemins(m, m.Valuation);
  if (fait) {
    std::vector<double>& v = RedimensionneValeursIndicateur(m);
    c.ClassesDestination.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int32_t i = 1; i <= n; ++i) {
      if (s[i] != 0) continue;
      const TCheminMinimal* ci = m.Chemins.CheMin.Ligne(static_cast<std::size_t>(i));
      double valeur = kPasDeChemin;
      // Strictly smaller: of two places at one distance the first keeps it.
      for (int32_t j = 1; j <= n; ++j) {
        if (j == i || s[j] == 0 || !(ci[j].Valeur < valeur)) continue;
        valeur = ci[j].Valeur;
        c.ClassesDestination[i] = s[j];
      }
      v[i] = valeur;
    }
  } else {
    RetireValeursIndicateur(m);
  }
  c.NoeudsSelectionnes.assign(1, 0);
  return fait;
}

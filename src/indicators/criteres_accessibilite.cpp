#include "indicators/criteres_accessibilite.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <unordered_map>

#include "indicators/arcs_minimaux_indicateurs.h"
#include "indicators/circuite.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/progression.h"
#include "model/reseaux_partiels.h"
#include "paths/indicateurs_communs.h"
#include "paths/matrices.h"
#include "paths/pool_calcul.h"

namespace {

const char* const kMessageSelection = "Sélection des Noeuds Tormel...";
const char* const kGrapheChange = "Le graphe a changé pendant la sélection des noeuds : relancez la commande.";
const char* const kTitre = "Accessibilité sous contrainte";

constexpr double kBorneKm = 50;
constexpr double kBorneMinutes = 45;
// Whole numbers up to this add up exactly in single precision.
constexpr float kEntierExact = 1 << 24;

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

// Whether each node i outside the selection lies within `borne`, bound
// included, of a selected node (s[j] == -1) by the paths of a "Distance"
// run, decided from a search out of the selected nodes along the built
// minimal arcs instead of the N x N run, whose matrices the time run writes
// over anyway. The run's float sums and the search's differ by rounding
// only. Each value the run stores is the sum of a walk's arcs made by at
// most as many float additions as the walk has arcs, hence within a factor
// (1 +- u)^H of the walk's exact length (u = 2^-24, arcs above 0); and no
// more than the shortest path's exact length times (1 + u)^H. Walks near
// the bound have at most H = bound / shortest arc arcs. The search's double
// sums are within 1e-12 of the exact lengths. Whole-number lengths make
// every sum below the bound exact on both sides. A node whose decision the
// margin could turn makes the answer nullopt, as does anything outside
// this reasoning (a negative or undefined length, a two-way matrix the run
// would not take for symmetric): the run is then made. Heavy goods change
// nothing here: a run in kilometres is the plain one.
std::optional<std::vector<char>> ProchesParRecherche(TModele& m, const std::vector<int16_t>& s, double borne) {
  const int32_t n = m.NbNoeuds;
  if (n < 1) return std::nullopt;
  const TCellulesArcsMinimaux cellules = CellulesArcsMinimaux(m, "Distance");
  // Arcs reversed: the search goes from the selected nodes back to the origins.
  std::vector<std::vector<std::pair<int32_t, float>>> entrants(static_cast<std::size_t>(n) + 1);
  bool horsRaisonnement = false, entieres = true;
  float plusCourt = std::numeric_limits<float>::infinity();
  cellules.PourChaqueCellule([&](std::size_t i, std::size_t j, const TArcMinimal& c) {
    const float v = c.Valeur;
    if (v == 0 || i == j) return;
    if (std::signbit(v) || !std::isfinite(v)) horsRaisonnement = true;
    plusCourt = std::min(plusCourt, v);
    entieres = entieres && v == std::floor(v) && v <= kEntierExact;
    if (!m.GrapheOriente) {
      const TArcMinimal* inverse = cellules.Cherche(j, i);
      if (!(v <= kSansChemin) || inverse == nullptr ||
          std::bit_cast<std::uint32_t>(inverse->Valeur) != std::bit_cast<std::uint32_t>(v))
        horsRaisonnement = true;
    }
    entrants[j].emplace_back(static_cast<int32_t>(i), v);
  });
  if (horsRaisonnement) return std::nullopt;

  // A float sum of N additions is at least its exact value times 1 - N u:
  // a walk whose float sum is within the bound is no longer than the bound
  // over that factor, so it has no more arcs than that over the shortest arc.
  const double u = std::ldexp(1.0, -24);
  const double auMoins = 1 - n * u;
  if (!(auMoins > 0.5)) return std::nullopt;
  double arcs = n;
  if (plusCourt > 0 && std::isfinite(plusCourt))
    arcs = std::min(arcs, std::floor(borne / (auMoins * plusCourt)) + 1);
  const double haut = entieres ? 1 : 1 + 2 * arcs * u + 1e-9, bas = entieres ? 1 : 1 - arcs * u - 1e-9;
  // Nodes found beyond this are decided out of reach.
  const double limite = borne / bas;
  std::vector<double> distance(static_cast<std::size_t>(n) + 1, std::numeric_limits<double>::infinity());
  std::vector<char> atteint(static_cast<std::size_t>(n) + 1, 0);
  using TEntree = std::pair<double, int32_t>;
  std::priority_queue<TEntree, std::vector<TEntree>, std::greater<>> file;
  for (int32_t j = 1; j <= n; ++j)
    if (s[j] == -1) {
      distance[j] = 0;
      file.emplace(0.0, j);
    }
  while (!file.empty()) {
    const auto [d, k] = file.top();
    file.pop();
    if (atteint[k] || d > distance[k]) continue;
    if (d > limite) break;
    atteint[k] = 1;
    for (const auto& [i, v] : entrants[k]) {
      const double di = d + static_cast<double>(v);
      if (di < distance[i]) {
        distance[i] = di;
        file.emplace(di, i);
      }
    }
  }
  std::vector<char> proches(static_cast<std::size_t>(n) + 1, 0);
  for (int32_t i = 1; i <= n; ++i) {
    if (s[i] == -1 || !atteint[i]) continue;
    if (distance[i] * haut <= borne)
      proches[i] = 1;
    else if (!(distance[i] * bas > borne))
      return std::nullopt;
  }
  return proches;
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

namespace {

bool RespectCriteres(TModele& m, bool recherche) {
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
  const std::optional<std::vector<char>> prochesKm =
      recherche ? ProchesParRecherche(m, s, kBorneKm) : std::nullopt;
  bool fait = prochesKm || LanceChemins(m, "Distance");
  std::vector<double> codes(static_cast<std::size_t>(n) + 1, 2.0);
  // Each node's code is its own row's alone: the rows are shared among
  // the threads.
  if (fait) {
    PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
      for (int32_t i = debut; i < fin; ++i) {
        if (s[i] == -1)
          codes[i] = 10;
        else if (prochesKm ? (*prochesKm)[static_cast<std::size_t>(i)] != 0 : proche(i, kBorneKm))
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

}  // namespace

bool CalculeRespectCriteres(TModele& m) { return RespectCriteres(m, true); }

bool CalculeRespectCriteresDeuxCalculs(TModele& m) { return RespectCriteres(m, false); }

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

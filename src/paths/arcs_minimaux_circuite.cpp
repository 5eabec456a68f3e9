#include "paths/arcs_minimaux_circuite.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "paths/arcs_minimaux_circuite_balayage.h"
#include "thematic/index_codes.h"

namespace {

// Primary and secondary value of an arc for a pair name; false for a name
// outside the four, whose arcs then give nothing.
bool ValeursDeLaPaire(const TArc& a, const std::string& paire, float& p, float& q) {
  if (paire == "Temps2Distance") {
    p = a.Temps, q = a.Longueur;
  } else if (paire == "Distance2DistEuclid") {
    p = a.Longueur, q = a.DistanceEuclidienne;
  } else if (paire == "Temps2DistEuclid") {
    p = a.Temps, q = a.DistanceEuclidienne;
  } else if (paire == "Distance2Temps") {
    p = a.Longueur, q = a.Temps;
  } else {
    return false;
  }
  return true;
}

// The ends the scan of the nodes in order finds: it stops at the first node
// where both codes have been met, each end being the last node of its code
// up to there.
void ExtremitesCircuite(const TIndexCodes& index, double de, double vers, int32_t& o, int32_t& d) {
  o = d = 0;
  const auto lo = index.Indices(de);
  const auto ld = index.Indices(vers);
  if (lo.empty() || ld.empty()) return;
  const int32_t arret = std::max(lo.front().second, ld.front().second);
  const auto dernierJusquA = [arret](std::span<const TIndexCodes::TEntree> liste) {
    return std::prev(std::upper_bound(liste.begin(), liste.end(), arret,
                                      [](int32_t k, const TIndexCodes::TEntree& e) { return k < e.second; }))
        ->second;
  };
  o = dernierJusquA(lo);
  d = dernierJusquA(ld);
}

// The pass over the arcs, into MatArcsMin or into cells kept by pair, which
// show no progress.
template <class TCellules, class TrouveExtremites>
void RemplitCellulesCircuite(TModele& m, const std::string& paire, TCellules& mat, bool progression,
                             TrouveExtremites&& extremites) {
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    if (progression) AfficheProgression(m, m.NbArcs, i, "Création de la matrice des arcs minimaux (circuité)...");
    const TArc& arc = m.Arcs[i];
    float p = 0, q = 0;
    if (!ValeursDeLaPaire(arc, paire, p, q)) continue;
    if (arc.dblCodeDe == 0 || arc.dblCodeVers == 0) continue;
    int32_t o = 0, d = 0;
    extremites(arc, o, d);
    if (o == 0 || d == 0) continue;
    TArcMinimal& cellule = mat(o, d);
    if (cellule.Valeur == 0 || cellule.Valeur > p) {
      const TArcMinimal garde{p, q, 0, arc.Mode, 0};
      mat(o, d) = garde;
      mat(d, o) = garde;
    }
  }
}

template <class TrouveExtremites>
bool RemplitCircuite(TModele& m, const std::string& paire, TrouveExtremites&& extremites) {
  if (!DimensionneMatArcsMin(m)) return false;
  RemplitCellulesCircuite(m, paire, m.Chemins.MatArcsMin, true, extremites);
  return true;
}

}  // namespace

bool RemplitMatriceArcsMinimauxCircuite(TModele& m, const std::string& paire) {
  const TIndexCodes index(m.Noeuds, m.NbNoeuds);
  return RemplitCircuite(m, paire, [&index](const TArc& arc, int32_t& o, int32_t& d) {
    ExtremitesCircuite(index, arc.dblCodeDe, arc.dblCodeVers, o, d);
  });
}

TCellulesArcsMinimaux CellulesArcsMinimauxCircuite(TModele& m, const std::string& paire) {
  const TIndexCodes index(m.Noeuds, m.NbNoeuds);
  TCellulesArcsMinimaux cellules;
  RemplitCellulesCircuite(m, paire, cellules, false, [&index](const TArc& arc, int32_t& o, int32_t& d) {
    ExtremitesCircuite(index, arc.dblCodeDe, arc.dblCodeVers, o, d);
  });
  return cellules;
}

bool RemplitMatriceArcsMinimauxCircuiteParBalayage(TModele& m, const std::string& paire) {
  return RemplitCircuite(m, paire, [&m](const TArc& arc, int32_t& o, int32_t& d) {
    for (int32_t k = 1; k <= m.NbNoeuds && (o == 0 || d == 0); ++k) {
      if (m.Noeuds[k].Code == arc.dblCodeDe) o = k;
      if (m.Noeuds[k].Code == arc.dblCodeVers) d = k;
    }
  });
}

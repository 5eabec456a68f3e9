#include "paths/arcs_minimaux_circuite.h"

#include "model/modele.h"
#include "paths/arcs_minimaux.h"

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

}  // namespace

bool RemplitMatriceArcsMinimauxCircuite(TModele& m, const std::string& paire) {
  if (!DimensionneMatArcsMin(m)) return false;
  auto& mat = m.Chemins.MatArcsMin;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    AfficheProgression(m, m.NbArcs, i, "Création de la matrice des arcs minimaux (circuité)...");
    const TArc& arc = m.Arcs[i];
    float p = 0, q = 0;
    if (!ValeursDeLaPaire(arc, paire, p, q)) continue;
    if (arc.dblCodeDe == 0 || arc.dblCodeVers == 0) continue;
    int32_t o = 0, d = 0;
    for (int32_t k = 1; k <= m.NbNoeuds && (o == 0 || d == 0); ++k) {
      if (m.Noeuds[k].Code == arc.dblCodeDe) o = k;
      if (m.Noeuds[k].Code == arc.dblCodeVers) d = k;
    }
    if (o == 0 || d == 0) continue;
    TArcMinimal& cellule = mat(o, d);
    if (cellule.Valeur == 0 || cellule.Valeur > p) {
      const TArcMinimal garde{p, q, 0, arc.Mode, 0};
      mat(o, d) = garde;
      mat(d, o) = garde;
    }
  }
  return true;
}

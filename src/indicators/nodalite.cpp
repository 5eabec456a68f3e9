/*
 * Gives each node a nodality value from the arcs that start or end at it, each weighted by Poids,
 * and stops adding once the sum reaches 3. Any sum above 2 is then raised to 3. The simple form
 * scans every arc for each node by its end codes; the other walks only the node's own arcs from a
 * TArcsDesNoeuds index, so both add the same weights.
 */
#include "indicators/nodalite.h"

#include "indicators/arcs_des_noeuds.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/indicateurs_communs.h"

namespace {

const char* const kMessage = "Calcul propriété de nodalité...";
constexpr int16_t kCodeTGV220Nodalite = 3;
constexpr double kPlafond = 3;

// Weight of an arc at the node; 0 when the unimodal choice passes it over.
double Poids(bool missions, const TArc& arc, int16_t mode) {
  // Mode 0 keeps every arc.
  if (mode != 0 && arc.Mode != mode) return 0;
  return missions && arc.Mode == kCodeTGV220Nodalite ? 1 : 2;
}

bool Missions(const TModele& m) { return m.AnalyseReseau.TypeHoraires == "Missions"; }

}  // namespace

void CalculeProprieteNodaliteSimple(TModele& m, int16_t mode) {
  const bool missions = Missions(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    AfficheProgression(m, m.NbNoeuds, i, kMessage);
    const double code = m.Noeuds[i].Code;
    for (int32_t a = 1; a <= m.NbArcs && v[i] < kPlafond; ++a) {
      const TArc& arc = m.Arcs[a];
      if (arc.dblCodeDe == code || arc.dblCodeVers == code) v[i] += Poids(missions, arc, mode);
    }
    // Two ordinary arcs sum to 4 and one ordinary plus one mode-3 arc to 3, both giving 3; two
    // mode-3 arcs under Missions stay at 2.
    if (v[i] > 2) v[i] = kPlafond;
  }
}

void CalculeProprieteNodalite(TModele& m, int16_t mode) {
  const TArcsDesNoeuds arcsDesNoeuds(m, m.Arcs, m.NbArcs);
  const bool missions = Missions(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    AfficheProgression(m, m.NbNoeuds, i, kMessage);
    for (const TArcAuNoeud& x : arcsDesNoeuds.Arcs(i)) {
      v[i] += Poids(missions, m.Arcs[static_cast<std::size_t>(x.Arc)], mode);
      if (v[i] >= kPlafond) break;
    }
    if (v[i] > 2) v[i] = kPlafond;
  }
}

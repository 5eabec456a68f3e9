/*
 * The records behind the missions list, in line order, each line excluding those already taken;
 * lines with none are skipped.
 */
#include "timetables/correspondances.h"

#include "model/modele.h"
#include "timetables/lignes_missions.h"

std::vector<int32_t> ArcsMissionListee(TModele& m) {
  std::vector<int32_t> arcs;
  const int n = static_cast<int>(m.Missions.frmMissions.ListeMissions.Lignes.size());
  for (int k = 0; k < n; ++k)
    if (const int32_t a = LitLigneMission(m, k, arcs); a != 0) arcs.push_back(a);
  return arcs;
}

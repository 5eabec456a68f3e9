// One row of the straight-line matrix: what the circuity and mean-speed
// indicators store in MatArcsMin, and what the straight-line path
// indicators read row by row without giving up the minimal arcs of the
// last path run.
#pragma once

#include <cstdint>

#include "paths/indicateurs_communs.h"

// ligne[j], j = 1..N: the straight-line distance from node i to node j, 1
// on the diagonal.
inline void RemplitLigneDistancesEuclidiennes(const TModele& m, int32_t i, float* ligne) {
  for (int32_t j = 1; j <= m.NbNoeuds; ++j) ligne[j] = j == i ? 1.0f : DistanceEuclidienneNoeuds(m.Noeuds[i], m.Noeuds[j]);
}

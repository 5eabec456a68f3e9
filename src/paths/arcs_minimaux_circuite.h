// The two-value minimal-arc matrix: per pair of nodes, the arc of smallest
// primary value joining them in either direction, with its secondary value.
#pragma once

#include <string>

#include "paths/cellules_arcs_minimaux.h"

struct TModele;

// Pair names: "Temps2Distance", "Distance2DistEuclid", "Temps2DistEuclid",
// "Distance2Temps". False when MatArcsMin could not be had (message shown).
bool RemplitMatriceArcsMinimauxCircuite(TModele& m, const std::string& paire);
// The cells that build writes, without the matrix.
TCellulesArcsMinimaux CellulesArcsMinimauxCircuite(TModele& m, const std::string& paire);

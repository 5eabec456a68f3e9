// The minimal-arc matrices built straight from the working arcs, and their
// listing "nAMin000.dat".
#pragma once

#include <string>

#include "paths/cellules_arcs_minimaux.h"

struct TModele;

// Per ordered pair, the value and mode of its best direct arc under the
// valuation ("Distance": length, "Temps": time, "DistanceEuclidienne":
// straight-line length, any other name: minutes per km). An arc of a
// two-way mode also writes the reverse cell. False when MatArcsMin could
// not be had (message shown).
bool CreeMatriceArcsMinimaux(TModele& m, const std::string& valuation);
// The cells that build writes, without the matrix.
TCellulesArcsMinimaux CellulesArcsMinimaux(TModele& m, const std::string& valuation);

// "JoursEtHeures": the best permanent arc of each pair in both directions,
// and the pair's timetabled arcs in ArcsParPaire from slot 1. False when the
// tables could not be had (message shown).
bool CreeMatriceArcsMinimauxJoursEtHeures(TModele& m, const std::string& valuation);

// Writes the listing of MatArcsMin under the current valuation to `chemin`
// (created or replaced). False, with a message, when it cannot be written.
bool EditeMatriceArcsMinimaux(TModele& m, const std::string& chemin);

// "&Arcs minimaux": the listing in the working folder, opened in the
// external editor.
void AfficheMatriceArcsMinimaux(TModele& m);

// Values from or to one chosen node: for every node j, one value of the
// minimal path from s to j or from j to s, taken from the path matrix or,
// after a timetable run, from the first kept timetable path of the pair
// (travel time, departure or arrival hour, time spent in connections). The
// option of the frame ValeurDuNoeudVal of ZekForCM decides which.
#pragma once

#include <cstdint>

struct TModele;

// Fills ValeursIndicateur for the node s (1..NbNoeuds): the first option set
// in the frame's order decides the value, and a value that meets the
// option's no-path test becomes 0 (the minimal path values keep 32000).
// The total time from s first takes HeureReference from the text typed in
// HRéférence when none was set. Returns false, leaving no values, when s is
// not a node (no node chosen) or the path matrix does not cover the graph
// in use.
bool CalculeValeursNoeudsUnipolaires(TModele& m, int32_t s);

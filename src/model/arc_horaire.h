// Whether an arc runs at set times, and the train it belongs to. An arc
// with both times 0 is always there (a road, a walk, a permanent link): it
// belongs to no train, and its NumeroLigne holds a flow, never a train
// number. Among timetabled arcs, number 0 is no train either.
#pragma once

#include <cstdint>

#include "model/modele.h"

inline bool EstHoraire(const TArc& a) { return a.HeureDepart + a.HeureArrivee != 0; }

inline int32_t NumeroTrain(const TArc& a) { return EstHoraire(a) ? a.NumeroLigne : 0; }

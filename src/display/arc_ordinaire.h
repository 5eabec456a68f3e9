// An arc drawn as without node colours, the pen of Ima already set to its
// mode: an arrowhead for a one-way arc of a one-way mode in a flat view,
// otherwise two halves meeting at the middle lifted by h.
#pragma once

#include <cstdint>

struct TModele;

void TraceArcOrdinaire(TModele& m, int32_t arc, double h);

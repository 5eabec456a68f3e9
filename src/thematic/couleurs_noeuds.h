// An arc of the network coloured by the value classes of its two end
// nodes: one colour when both ends share a class, otherwise cut where the
// value interpolated along the arc crosses the class bounds.
#pragma once

#include <cstdint>

struct TModele;

// Pen width 2; the pieces recorded into the vector image while it is
// current, the recording restarted every 71 arcs. Without a per-node value
// table for the current nodes the arc is drawn as without node colours.
void TraceArcCouleursNoeuds(TModele& m, int32_t arc);

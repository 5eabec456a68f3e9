// Arcs cut where the node value, taken to vary linearly along the arc,
// crosses a class bound: the pieces are kept with their class as layer and
// colour while "DXF couleurs noeuds" is ticked, and written as a DXF file of
// their own after each mode's arcs.
#pragma once

#include <cstdint>

struct TModele;

// Appends 0, 2, 3 or 4 pieces to the pieces table; draws nothing.
void TraceArcCouleursClasses(TModele& m, int32_t origine, int32_t destination);
// Asks a name (Cancel writes nothing) and writes every piece kept since the
// drawing began: an ENTITIES section of one POLYLINE per piece, then EOF.
bool EcritArcsCouleursNoeudsDXF(TModele& m);

// Arcs cut where the node value, taken to vary linearly along the arc,
// crosses a class bound: the pieces are kept with their class as layer and
// colour while "DXF couleurs noeuds" is ticked, and written as a DXF file of
// their own after each mode's arcs.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// Appends 0, 2, 3 or 4 pieces to the pieces table; draws nothing.
void TraceArcCouleursClasses(TModele& m, int32_t origine, int32_t destination);
// Asks a name (Cancel writes nothing) and writes every piece kept since the
// drawing began: an ENTITIES section of one POLYLINE per piece, then EOF.
// The chooser proposes NomFichierArcsDuModeDXF for `nomMode`.
bool EcritArcsCouleursNoeudsDXF(TModele& m, const std::string& nomMode = "");

// The name proposed for the pieces drawn up to a mode: the mode's name,
// made fit for a file name, added to the last name chosen ("arcs.dxf" and
// "Ferry 37" give "arcs_Ferry_37.dxf"), so that each mode of a drawing gets
// a file of its own rather than the previous mode's. A mode's part that an
// earlier proposal added is taken off first: names do not pile up from
// mode to mode. With no mode, the last name without its mode's part.
std::string NomFichierArcsDuModeDXF(const TModele& m, const std::string& dernier, const std::string& nomMode);

// The time-space relief: around every drawn node a star of shaded
// triangles through the raised midpoints of its relief arcs, closed by
// middle triangles where two neighbours are joined (or, in the dual
// relief, by triangles through the centroids).
#pragma once

#include <cstdint>

struct TModele;

// The nodes OrdreNoeuds(premier..dernier); the change of the relief's
// surface is appended to Message and shown in status panel 5.
void TraceRelief(TModele& m, int32_t premier, int32_t dernier);

// "Trace le &relief": the arc selection (or the arc values) then the tracing.
void menTraceRelief_Click(TModele& m);
// The relief of the nodes 1 to 15 with the reference speed of the minimal
// mode chosen; no menu item runs it.
void TraceReliefParModes(TModele& m);
// "Eclaircir la &couleur du relief...": the palette prompt.
void menCouleur_Click(TModele& m);

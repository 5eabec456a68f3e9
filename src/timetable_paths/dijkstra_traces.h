// Turns what a timetable Dijkstra search left (labels and predecessor
// arcs) into one path record per reached node, in slot 1 of its pair.
#pragma once

#include <cstdint>

struct TModele;

// After a forward search from `source`: the pairs (source, node). The time
// is not used. Throws TDepassementHeures when a time leaves 16 bits.
void TraceCheminsDepuisNoeud(TModele& m, int32_t source, int32_t heure);
// After a backward search to `destination`: the pairs (node, destination).
void TraceCheminsVersNoeud(TModele& m, int32_t destination, int32_t heure);

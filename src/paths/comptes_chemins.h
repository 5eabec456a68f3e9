// Counts of minimal paths per node and per link, walking each minimal path
// back from its destination to its origin through the predecessor matrix
// completed by path recovery.
//
// Pairs whose two nodes carry the same code are skipped (a node with
// itself, and two nodes sharing a code), and so are pairs without a path
// (32000). A walk that does not lead back to its origin (a predecessor 0,
// as before path recovery, or a chain longer than the node count) counts
// nothing for its pair.
#pragma once

#include <cstdint>

struct TModele;

// ValeursIndicateur(n): the number of walked paths on which n lies, as
// origin, destination or in between. False, leaving no values, when the
// matrices do not cover the graph in use.
bool CalculeNombreConnexions(TModele& m);

// ListeFlux: one record per link (predecessor, node) met, either direction
// sharing the record that the first path to use it created (the
// predecessor as origin); its value is the number of minimal paths, over
// all ordered pairs, that use the link. False, with an empty list, when the
// matrices do not cover the graph in use.
bool CompteCheminsParArc(TModele& m);

// The same for the paths from the single origin s: the tree of minimal
// paths from s weighted by the destinations it serves. False, with an
// empty list, when s is not a node (no node chosen) or the matrices do not
// cover the graph in use.
bool CompteCheminsParArcDepuisNoeud(TModele& m, int32_t s);

// Two indicators one step beyond the node: the contiguity of order 2 (the
// node's degree or half-degree plus those of the nodes one arc away) and
// the number of nodes one arc of a selected mode leads to. Both fill
// ValeursIndicateur anew.
#pragma once

#include <cstdint>

struct TModele;

// The fields the contiguity reads, from working arc `arc` into record
// `position` of ArcsSelection; the other fields of the record are cleared.
void CopieArc(TModele& m, int32_t position, int32_t arc);
// Every working arc, whatever its mode, into ArcsSelection 1..NbArcsSelection.
void CopieArcs(TModele& m);

// Expects CopieArcs on the current arcs just before. The base is the kind
// chosen in the dialog (degree, out or in half-degree) under its valuation;
// a node of base 0 gets 0.
void CalculeContiguiteOrdre2(TModele& m);
void CalculeNbNoeudsAccessibles(TModele& m);

// The same by a scan of the arcs for every pair of nodes (every node for
// the accessible nodes): the reference of the fast forms, bit for bit.
void CalculeContiguiteOrdre2Simple(TModele& m);
void CalculeNbNoeudsAccessiblesSimple(TModele& m);

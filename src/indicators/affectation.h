// The assignment of the attractions: the attraction of every ordered pair
// loaded, all or nothing, onto each step of its minimal path.
#pragma once

struct TModele;

// Fills CalculChemins.MatFluxOD: the load of a step from u to v in the cell
// (v, u). Reads MatAttractions and a completed MatPrec of the same graph. A
// pair without a path loads nothing; a walk also ends at a predecessor 0 or
// after N steps, so a damaged matrix cannot hold it for ever.
void AffecteAttractions(TModele& m);
// The same walks loading the dense matrix directly: the form the one above
// must match bit for bit.
void AffecteAttractionsSimple(TModele& m);

// "&Démarrage" under "&Affectation": refused, with the reason, unless the
// paths and the gravity run belong to the graph in use.
void menDémarrage_Click(TModele& m);

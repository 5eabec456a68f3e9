// Two drawings of the flows of arc-value file 1 that the vector image does
// not record: bands standing on the segments, their height the value
// tilted by the data angle, drawn from the top of the picture down; and at
// every node a disc for the flow arriving under a disc for the flow leaving.
#pragma once

struct TModele;

// Fills the surface table from the records and the current view.
void AffecteSurfacesFlux(TModele& m);
// Order of the rows by mean y of their ends, equal ones in record order.
void TrieSurfacesFlux(TModele& m);
void AfficheSurfacesFlux(TModele& m);
void AfficheAfflux(TModele& m);

// The plain forms the fast ones above must match.
void AffecteSurfacesFluxSimple(TModele& m);
void AfficheAffluxSimple(TModele& m);

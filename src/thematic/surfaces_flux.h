// Two drawings of the flows of arc-value file 1 that the vector image does
// not record: bands standing on the segments, their height the value
// tilted by the data angle, drawn from the top of the picture down; and at
// every node a disc for the flow arriving under a disc for the flow leaving.
#pragma once

#include <cstdint>
#include <vector>

struct TModele;

// A flow surface: both ends on the drawing and the value; all 0 when the
// origin names no node, the destination and value 0 when it names none.
struct TSurfaceFlux {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float Valeur = 0;
};

// The table of one drawing: one row per record of file 1 (row 0 unused),
// in the view it was filled in, and the drawing order of the rows.
struct TSurfacesFlux {
  std::vector<TSurfaceFlux> SurfacesFlux = std::vector<TSurfaceFlux>(1);
  std::vector<int32_t> OrdreSurfacesFlux = std::vector<int32_t>(1);
};

// Fills the surface table from the records and the current view.
TSurfacesFlux AffecteSurfacesFlux(TModele& m);
// Order of the rows by mean y of their ends, equal ones in record order.
void TrieSurfacesFlux(TSurfacesFlux& s);
void AfficheSurfacesFlux(TModele& m, const TSurfacesFlux& s);
void AfficheAfflux(TModele& m);

// The plain forms the fast ones above must match.
TSurfacesFlux AffecteSurfacesFluxSimple(TModele& m);
void AfficheAffluxSimple(TModele& m);

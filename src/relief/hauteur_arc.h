// The height by which the relief lifts (or lowers) an arc's middle, from
// what the arc costs in time, in money or in value under the relief
// valuation, and the current vertical view angle.
#pragma once

#include <cstdint>

struct TModele;

// A signed offset in drawing units, always finite: an arc whose height
// cannot be computed (a mode without speed or record, a zero zoom, costs
// never computed...) lies flat. `corde` receives the half straight length
// under "FichierRelief3D" and "Temps", the straight length under "Coût";
// the other valuations leave it as it is.
double CalculeHauteurMilieuArc(TModele& m, double valeur, double& corde, int16_t mode, double x1, double y1,
                               double x2, double y2, int32_t arc, int32_t de, int32_t vers);

// Plugs the height into the arc drawing and the value drawings.
void InstalleHauteursRelief(TModele& m);

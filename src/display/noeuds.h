// The nodes of the graph as circles and their names as text on the bitmap
// surface Ima, mirrored into the vector image while it is current; and the
// two bitmap primitives the other drawings use.
#pragma once

#include <cmath>
#include <string>

struct TModele;

// Draws every node in depth order (circles when `noeuds`, names when
// `noms`) and sets each node's Dessine: true inside the drawing window
// |x| < 32000, |y| < 32000.
void AfficheNoeuds(TModele& m, bool noeuds, bool noms);

// A point the drawing can place. A node whose screen position is no
// number (a view turned by an angle out of range, a position out of the
// float range) gets no shape: the devices would draw it anywhere or fail.
inline bool PointFini(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// Circle of radius r about (x, y) on Ima in its current pen and fill; the
// box corners are taken to whole pixels downwards. Nothing for r = 0, nor
// where the centre or the radius is no number.
void TraceCercle(TModele& m, double x, double y, double r);

// Segment on Ima in its current pen, ends rounded halves to even; nothing
// when an end is no point.
void TraceLigne(TModele& m, double x1, double y1, double x2, double y2);

// Lower case but the first character and any that follows a blank or a "-".
std::string MetNomEnMinuscules(const std::string& nom);

// Origin-destination values of arc-value file 1 read as spatial
// interaction: the three main attractions of each origin (records taken by
// groups of three, order 1 first), each origin's attraction to itself, and
// the shares of each origin's total as bars leaving a circle.
#pragma once

#include <cstdint>
#include <functional>

struct TModele;

// Segments 1 to 5 pixels wide by steps of 20 % of the maximum, coloured by
// order, order 1 on top; then the order 1 segments again at their unscaled
// widths. Records into the vector image while it is current.
void AfficheAttractions(TModele& m);
// A disc at the origin of each group that holds a record towards itself.
void AfficheAutoAttractions(TModele& m);
// A circle per origin, a dark red bar per record whose area is the
// record's share of the circle, a dotted grey line to the destination.
void AfficheProbabilites(TModele& m);

// Width step of an attraction for a percentage of the maximum: 1..5, 5 for
// anything above 80 or below 0.
int LargeurAttraction(double pourcentage);

// Thickness of a probability bar of area `aire` in a free length: the
// smallest whole number of at least 2 whose product with it covers the area,
// 3000 beyond 32000.
int32_t EpaisseurBarre(double aire, double libre);

// The plain forms, nodes found by a scan of the nodes: the fast forms above
// must draw the same strokes.
void AfficheAttractionsSimple(TModele& m);
void AfficheAutoAttractionsSimple(TModele& m);

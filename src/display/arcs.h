// The arcs of the network, drawn one transport mode at a time in the mode's
// width and colour on Ima, lifted at their middle by the relief height, with
// an arrowhead at the middle of one-way arcs in a flat view, and recorded
// into the vector image while it is current.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/modes.h"

struct TModele;

// What the arc drawing reads of dialogs and subsystems that are not its
// own. The procedures of subsystems built later are plugged in here; the
// drawing does without them while they are empty.
struct TDessinArcs {
  // Boxes of the arc drawing dialog "Arcs" (1 ticked): "Compare avec"
  // colours arcs by their comparison mark, "DXF couleurs noeuds" keeps the
  // node-coloured pieces for the DXF export.
  int Check3D1 = 0;
  int btnDXFCouleurNoeuds = 0;
  // The arrows box of the arc look dialog, kept in step with AfficheFleches.
  int AspectVisuelArcsFlèches = 1;
  // One mark per arc index from the reference comparison: 1 found in the
  // reference, -1 appended from it, 0 any other; an arc beyond the table
  // counts as 0.
  std::vector<float> MarquesArcs;
  // Symbols recorded since the class-coloured arcs last flushed the vector
  // recording; each mode's drawing starts the count again.
  int16_t NbSymbolesImageVectorielle = 0;
  // Node-coloured arc pieces kept for the DXF export.
  double NbMorceauxArcs = 0;

  // Height in pixels by which the relief lifts an arc's middle (0 in a flat
  // view). It may change the time and length it gets: they are copies.
  std::function<double(TModele&, float temps, float longueur, int16_t mode, double x1, double y1, double x2,
                       double y2, int32_t arc, int32_t de, int32_t vers)>
      CalculeHauteurMilieuArc;
  // The arc split by the value classes of its two end nodes ("Les
  // couleurs des noeuds"): pieces kept for DXF, or drawn only.
  std::function<void(TModele&, int32_t de, int32_t vers)> TraceArcCouleursClasses;
  std::function<void(TModele&, int32_t arc)> TraceArcCouleursNoeuds;
  // Asks a file and writes the node-coloured pieces kept as DXF; the file
  // proposed is named after the mode just drawn (none: after no mode).
  std::function<void(TModele&, const std::string& nomMode)> EcritArcsCouleursNoeudsDXF;
};

// Every arc of the mode of that name whose two end nodes were drawn. Opens
// no vector bracket: the callers do.
void AfficheArcsDuMode(TModele& m, const std::string& nom);

// The interurban road modes, then the urban road, urban transport and
// walking modes, each family in one vector bracket.
void AfficheModesRoute(TModele& m);
void AfficheModesUrbains(TModele& m);
// The modes of the table in that order, in one vector bracket.
void AfficheModesEncadres(TModele& m, std::initializer_list<TPositionMode> modes);

// The segment in Ima's current pen with an arrowhead at its middle
// pointing to (x2, y2): two wings at 45 degrees, 10 x EchelleGraphique x
// AfficheFleches pixels back along the segment and as far aside.
void TraceLigneFlechee(TModele& m, double x1, double y1, double x2, double y2);

// The three points of an arrowhead: the middle, then the two wing ends.
// False for a segment of no length, which gets no arrowhead.
struct TPointFleche {
  double x = 0, y = 0;
};
bool CalculeFleche(double x1, double y1, double x2, double y2, double longueur, TPointFleche& milieu,
                   TPointFleche& aile1, TPointFleche& aile2);

// The display state: drawing surfaces, view, colours, editing tool and the
// display-space presets. Start values come from InitialiseAffichage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

// A screen point in whole pixels, as the polygon and polyline calls take it.
struct TPointEcran {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TPointEcran&) const = default;
};

// The two check boxes of the node look dialog that the node drawing reads
// (1 ticked, 0 not); both ticked at design.
struct TAspectVisuelNoeuds {
  int CouleursModes = 1;
  int Minuscules = 1;
};

struct TAffichage {
  // The bitmap picture and the vector picture of the main window; the Qt
  // window plugs its surfaces in, tests plug recording ones.
  TSurface* Ima = nullptr;
  TSurface* ImaVec = nullptr;

  // ---- View: screen = origin ± world / CoeffZoom ----
  float CoeffZoom = 3;           // world units per pixel
  float AbscisseZoom = 0;        // screen x of the world origin
  float OrdonnéeZoom = 100;      // screen y of the world origin
  float AngleHorizontal = 0;     // radians, in the picture plane
  double AngleVertical = 0;      // radians, tilt about the screen's top edge
  float AngleDonnees = 0;        // tilt of drawn data heights only
  std::string NoeudCentreRotation = "PARIS";

  // ---- Node look ----
  double RayonNoeuds = 3;
  double EpaisseurCercleNoeuds = 1;
  TCouleur CouleurCercleNoeuds = 3;
  TCouleur CouleurInterieurNoeuds = RGB(128, 0, 0);
  TCouleur CouleurNomsNoeuds = 0;
  int32_t SeuilAffichageInfPopu = 10000;
  int32_t SeuilAffichageSupPopu = 12000000;
  int16_t NbLettres = 20;
  TAspectVisuelNoeuds AspectVisuelNoeuds;

  // Corners of the polygon the vector triangle primitive fills.
  std::vector<TPointEcran> PointsPolygone;
};

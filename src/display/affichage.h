// The display state: drawing surfaces, view, node look, classes, the
// display-space presets, the light of the relief and the start values that
// InitialiseAffichage gives to the drawings of the other subsystems.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/fenetre.h"
#include "platform/surface.h"

// Entry k (0..15) of the standard 16-colour palette.
inline constexpr TCouleur CouleurPalette(int k) {
  constexpr TCouleur palette[16] = {
      RGB(0, 0, 0),     RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
      RGB(128, 0, 0),   RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 255, 0),   RGB(0, 255, 255),
      RGB(255, 0, 0),   RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
  return palette[k & 15];
}

// One value class of the thematic drawings: v is in it when BorneInf <= v < BorneSup.
struct TClasse {
  float BorneInf = 0;
  float BorneSup = 0;
  TCouleur Couleur = 0;
  float Epaisseur = 0;
};

inline constexpr int kNbClassesMax = 10;
inline constexpr int kNbEspaces = 10;
inline constexpr int kLongueurNomEspace = 25;

// A display-space preset: a named view with the size of the bitmap surface
// in the window's unit, the millimetre.
struct TEspace {
  std::string Nom;  // 25 characters, blank padded
  float Coeff = 0;
  float Abscisse = 0;
  float Ordonnee = 0;
  int16_t HauteurImage = 0;
  int16_t LargeurImage = 0;
};

// A point handed to the polygon and polyline calls, in pixels.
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

struct TVecteur {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// Lists of the generalised-cost form "Coûts", filled once at start-up.
struct TListesCouts {
  std::vector<std::string> Combo1;  // passengers
  std::vector<std::string> Combo2;  // fiscal horsepower
  std::vector<std::string> Combo3;  // distance, km
};

// Boxes of the statistics dialog filled at start-up.
struct TCasesStatistiques {
  std::array<TCouleur, kNbClassesMax + 1> PicClasse{};  // 1..10
  std::string Ech;                                      // the graphic scale as text
};

struct TAffichage {
  // The bitmap picture and the vector picture of the main window; the Qt
  // window plugs its surfaces in, tests plug recording ones.
  TSurface* Ima = nullptr;
  TSurface* ImaVec = nullptr;
  // Persistent drawing of the two pictures: what is drawn survives repaints.
  bool ImaAutoRedraw = false;
  bool ImaVecAutoRedraw = false;

  // The controls of the main window around the drawing.
  TFenetre Fenetre;
  // Discards the recorded vector image; the vector image recorder plugs in here.
  std::function<void()> SupprimeImageVectorielle;

  // ---- View ----
  float CoeffZoom = 3;         // world units per pixel
  float AbscisseZoom = 0;      // screen x of the world origin, pixels
  float OrdonnéeZoom = 100;    // screen y of the world origin, pixels
  bool VueEnregistree = true;  // false when the settings held no view (a first start)
  float AngleHorizontal = 0;   // radians, in the picture plane
  double AngleVertical = 0;    // radians, tilt about the horizontal screen axis
  float AngleDonnees = 0;      // radians, tilt of the drawn data heights only
  std::string NoeudCentreRotation = "PARIS";
  std::string PlaceImage = "Aucune";  // "Aucune", "DansIma", "DansImaVec"

  // ---- Node look ----
  double RayonNoeuds = 3;
  double EpaisseurCercleNoeuds = 1;
  TCouleur CouleurCercleNoeuds = 3;
  TCouleur CouleurInterieurNoeuds = RGB(128, 0, 0);
  TCouleur CouleurNomsNoeuds = 0;
  int32_t SeuilAffichageInfPopu = 10000;
  double SeuilAffichageSupPopu = 12000000;
  double NbLettres = 20;  // 0 is taken as 20 when drawing
  TAspectVisuelNoeuds AspectVisuelNoeuds;

  // ---- Classes, display spaces, relief light ----
  std::array<TClasse, kNbClassesMax + 1> Classes{};  // 1..10
  int16_t NbClasses = 0;
  std::array<TEspace, kNbEspaces + 1> EspacesAffichage{};  // 1..10
  std::vector<TPointEcran> PointsPolygone;
  TVecteur VecteurLumiere;

  // ---- Start values given by the display initialisation to the drawings of
  // the values, the relief and the editing ----
  double PaletteRelief = 5;
  double MaximumValeurs = 0;
  double EchelleGraphique = 0;
  int16_t AfficheFleches = 0;
  TCouleur CouleurFluxEntrants = 0;
  TCouleur CouleurFluxSortants = 0;
  bool MessageElimination = false;
  std::string TypeRelief;
  std::string TypeCout;
  double ParamCoutsTrain1 = 0;
  double ParamCoutsAutoroute = 0;
  double ParamCoutsValeurA = 0;
  double VitesseCoutsRoute = 0;
  double VitesseCoutsTrain = 0;
  double VitesseCoutsTGV = 0;
  double VitesseCoutsAutoroute = 0;
  double ParamCoutsValeurB = 0;
  double ParamCouts130 = 0;
  double ParamCoutsCombo1 = 0;
  double ParamCoutsChoix = 0;
  double ParamCoutsCombo2 = 0;
  double ParamCoutsFacteur = 0;
  double ParamCoutsCombo3 = 0;
  double SeuilAffichageArcs = 0;
  double EpaisseurArcsApercu = 0;
  int16_t EpaisseurBlancApercu = 0;
  std::string SeparateurDecimal;

  // ---- Controls of other forms filled at start-up ----
  TListesCouts Coûts;
  TCasesStatistiques Statistiques;
  std::vector<std::string> ListeDesEspaces;  // presets list of the display-spaces dialog
};

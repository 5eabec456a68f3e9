// The state of the time-space relief: its speeds and minimal modes, the
// generalised costs and their dialog, the facet store of the last tracing
// and the facets read from a facet file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"

// The two windows of the generalised costs. The lists' items are those that
// the display initialisation put in Affichage.Coûts; an index of -1 is no
// item selected, which reads as 0.
struct TEtatCouts {
  int Combo1 = -1;  // income, in minimum wages
  int Combo2 = -1;  // fiscal horsepower
  int Combo3 = -1;  // trip length, km
  // Option3D1..Option3D5 passengers, 6 "1ére", 7 "2ème", 8 "Coût direct",
  // 9 "Coût généralisé", 10 "Coût généralisé pro.", 11 "Français",
  // 12 "Allemand"; entry 0 unused.
  std::array<bool, 13> Option3D{};
  bool Visible = false;
  // "Coûts kilométriques": the eight boxes Texte1..Texte8 (entry 0 unused).
  std::array<std::string, 9> Texte;
  bool KilometriquesVisible = false;
  // The windows read this state again, showing or hiding themselves as
  // Visible and KilometriquesVisible say; the Qt forms plug in here.
  std::function<void()> Actualise;
};

// One facet of the relief: its three vertex rows and the modes of the arcs
// drawn along two of its edges.
struct TFacette {
  int32_t Sommet1 = 0, Sommet2 = 0, Sommet3 = 0;
  int16_t ModeArete1 = 0;  // along first corner - third corner
  int16_t ModeArete2 = 0;  // along first corner - second corner
  TCouleur Couleur = 0;
  float Profondeur = 0;
};

struct TSommetRelief {
  float X = 0, Y = 0, Z = 0;
};

// A triangle of a facet file, by the codes of its corner nodes.
struct TFacetteFichier {
  int32_t Indice1 = 0, Indice2 = 0, Indice3 = 0;
  double Code1 = 0, Code2 = 0, Code3 = 0;
};

struct TRelief {
  float VitesseVirtuelle = 0;  // km/h
  float VitesseMinimale = 0;   // km/h
  int16_t ModeMinimalRelief1 = 0, ModeMinimalRelief2 = 0, ModeMinimalRelief3 = 0;

  // ---- Generalised costs per km ----
  double CoutFranceRoute = 0, CoutFranceAutoroute = 0, CoutFranceTGV = 0, CoutFranceMinimal = 0;
  float CoutFranceTrain = 0;
  double CoutAllemagneRoute = 0, CoutAllemagneMinimal = 0;
  float CoutAllemagneAutoroute = 0;
  double CoutEspagneRoute = 0, CoutEspagneMinimal = 0;
  float CoutEspagneAutoroute = 0;
  double CoutGeneraliseMinimal = 0;
  // The working slots: one node's cost set, or the mean of an arc's two.
  double CoutGeneraliseTGV = 0;
  float CoutGeneraliseRoute = 0;
  double CoutGeneraliseAutoroute = 0;
  double CoutGeneraliseTrain = 0;
  // Value of one hour per unit of income of the nationality chosen.
  double ParamCoutsChoisi = 0;
  TEtatCouts Couts;

  // ---- Area of the last two tracings, square drawing units ----
  double SurfaceTotaleRelief = 0;
  double SurfaceTotalePrecedente = 0;

  // ---- Facet store of the last tracing that stored any (rows from 1) ----
  int32_t CapaciteFacettes = 10000;
  int32_t CapaciteSommets = 10000;
  std::vector<TSommetRelief> SommetsRelief = std::vector<TSommetRelief>(1);
  int32_t NbSommetsRelief = 0;
  std::vector<TFacette> FacettesRelief = std::vector<TFacette>(1);
  int32_t NbFacettesRelief = 0;

  // ---- Facet file (rows from 1) ----
  std::vector<TFacetteFichier> FacettesFichier = std::vector<TFacetteFichier>(1);
  int32_t NbFacettesFichier = 0;
};

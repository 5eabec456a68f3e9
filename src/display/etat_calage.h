// The calibration of a background picture, kept between the clicks that
// name the two reference nodes and the clicks that fit the view to them.
#pragma once

#include <cstdint>
#include <string>

struct TCalageImage {
  int16_t NbPointsCalage = 0;
  float XClic1 = 0, YClic1 = 0, XClic2 = 0, YClic2 = 0;
  std::string NomNoeud1, NomNoeud2;
  double CodeNoeud1 = 0;
  double CodeNoeud2 = 0;
  double PopulationNoeud1 = 0, PopulationNoeud2 = 0;
  double XNoeud1 = 0, YNoeud1 = 0, XNoeud2 = 0, YNoeud2 = 0;
  int32_t IndiceNoeud1 = 0, IndiceNoeud2 = 0;
};

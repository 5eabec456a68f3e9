// What the nodal indicator tests share: a small graph whose node codes are
// their indices, the dialog choices set directly, and the mode codes used.
#pragma once

#include <string>
#include <vector>

#include "indicators/dialogue_nodalite.h"
#include "support/graphe_test.h"

inline constexpr int16_t kTGV220 = 3;      // two-way
inline constexpr int16_t kTGV120 = 31;     // two-way
inline constexpr int16_t kAutoroute = 6;   // two-way
inline constexpr int16_t kRoute = 7;       // two-way
inline constexpr int16_t kRue = 75;        // one-way

struct TReseauNodal : TGrapheTest {
  explicit TReseauNodal(int nbNoeuds) : TGrapheTest(nbNoeuds) {}

  int32_t ArcValue(double de, double vers, int16_t mode, float km, float minutes = 10) {
    const int32_t a = Arc(de, vers, mode);
    m.Arcs[a].Longueur = km;
    m.Arcs[a].Temps = minutes;
    return a;
  }
  void Selectionne(int16_t code, bool oui) {
    for (TMode& mode : m.TableModes)
      if (mode.Code == code) mode.Selectionne = oui;
  }
  void Choisit(std::initializer_list<const char*> options) {
    for (const char* o : options) ClicIndicZek(m, o);
  }
  // Nodes 1..N of the last indicator.
  std::vector<double> Valeurs() const {
    const auto& v = m.CalculChemins.ValeursIndicateur;
    return std::vector<double>(v.begin() + 1, v.end());
  }
};

// A generated timetable network at the default limits: a road grid (two-way
// roads to the right and below each node) of 13000 nodes, and 2000 stations
// beside it served only by trains, on 200 rail lines of ten stops. Each line
// runs ten trains each way over the day, without stops at the stations:
// 4000 trains, 36000 legs, 87500 arcs in all. With `numeros` each
// train has its number; without, the legs carry none and meet end to start.
#pragma once

#include <cstdint>
#include <string>

#include "model/graphe.h"
#include "model/modele.h"

inline void GenereReseauHoraireRoutier(TModele& m, bool numeros) {
  constexpr int kNoeudsRoute = 13000, kGares = 2000, kGaresParLigne = 10, kCoursesParSens = 10;
  constexpr int16_t kRoute70 = 7, kCorail110 = 4;
  constexpr int kLargeur = 130;
  for (int i = 1; i <= kNoeudsRoute; ++i)
    AjouteNoeud(m, "Route " + std::to_string(i), i, 100, (i - 1) % kLargeur * 2.5, (i - 1) / kLargeur * 2.5, 0);
  for (int g = 1; g <= kGares; ++g)
    AjouteNoeud(m, "Gare " + std::to_string(g), kNoeudsRoute + g, 500, (g - 1) % 50 * 6.5 + 1, (g - 1) / 50 * 8.1 + 1,
                0);
  auto route = [&](int de, int vers) {
    AjouteArc(m, "Arcs", de, vers, static_cast<int16_t>(de), static_cast<int16_t>(vers), kRoute70, 2.5, 2.14, 0, 0,
              "1111111", 0, 0, 70, 90);
  };
  for (int i = 1; i <= kNoeudsRoute; ++i) {
    if (i % kLargeur != 0 && i + 1 <= kNoeudsRoute) route(i, i + 1), route(i + 1, i);
    if (i + kLargeur <= kNoeudsRoute) route(i, i + kLargeur), route(i + kLargeur, i);
  }
  int32_t train = 0;
  for (int l = 0; l < kGares / kGaresParLigne; ++l) {
    for (int sens = 0; sens < 2; ++sens)
      for (int c = 0; c < kCoursesParSens; ++c) {
        ++train;
        int16_t heure = static_cast<int16_t>(330 + 97 * c + 7 * (l % 13) + 3 * sens);
        for (int k = 0; k + 1 < kGaresParLigne; ++k) {
          const int a = sens == 0 ? k : kGaresParLigne - 1 - k;
          const int b = sens == 0 ? a + 1 : a - 1;
          const int de = kNoeudsRoute + l * kGaresParLigne + a + 1;
          const int vers = kNoeudsRoute + l * kGaresParLigne + b + 1;
          const auto arrivee = static_cast<int16_t>((heure + 6) % 1440);
          AjouteArc(m, "Arcs", de, vers, static_cast<int16_t>(de), static_cast<int16_t>(vers), kCorail110, 9, 6, heure,
                    arrivee, "1111100", numeros ? train : 0, 0, 110, 0);
          heure = arrivee;
        }
      }
  }
}

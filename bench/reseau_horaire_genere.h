// A timetable network for the benchmarks of the timetable paths: S stations
// at random in a square, each walked ("Marche 5") to its two nearest
// neighbours; L lines of 15 stations chained by nearest neighbours, run
// both ways every 30 minutes from 06:00 to 22:00 with 3 minutes between
// stops, one train number per run, mode "Corail 110".
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/graphe.h"
#include "model/modele.h"

// Appends stations and arcs to m, with station i as node i and code i. The generator is seeded
// from nbGares, so a given size gives the same network. The side is sqrt(20 × nbGares), about 20
// area units per station: 500 stations give a side of 100.
inline void GenereReseauHoraire(TModele& m, int nbGares, int nbLignes) {
  constexpr int16_t kMarche5 = 9, kCorail110 = 4;
  constexpr int kGaresParLigne = 15;
  std::mt19937 g(4242 + nbGares);
  const double cote = std::sqrt(nbGares * 20.0);
  std::uniform_real_distribution<double> u(0, cote);
  std::vector<double> x(nbGares + 1), y(nbGares + 1);
  for (int i = 1; i <= nbGares; ++i) {
    x[i] = u(g), y[i] = u(g);
    AjouteNoeud(m, "Gare " + std::to_string(i), i, 0, x[i], y[i], 0);
  }
  // A grid of cells finds the neighbours without a scan of every station.
  const int cases = std::max(1, static_cast<int>(std::sqrt(nbGares / 4.0)));
  // With 400 stations, cases is 10, so 100 cells of side cote / 10 hold about four stations each.
  const double taille = cote / cases;
  std::vector<std::vector<int>> grille(static_cast<std::size_t>(cases) * cases);
  // Clamped so that a coordinate at the upper edge still falls in the last cell.
  auto caseDe = [&](double v) { return std::min(cases - 1, static_cast<int>(v / taille)); };
  for (int i = 1; i <= nbGares; ++i) grille[caseDe(x[i]) * cases + caseDe(y[i])].push_back(i);
  // Scans the square of cells of radius rayon around station i, rebuilt from scratch at each
  // radius, and skips i and every station exclus accepts. It stops at the break or once the square
  // covers the grid. It returns at most nb stations sorted by distance, and fewer when not enough
  // are found.
  auto proches = [&](int i, const auto& exclus, std::size_t nb) {
    std::vector<std::pair<double, int>> trouves;
    for (int rayon = 1; rayon <= cases; ++rayon) {
      trouves.clear();
      const int cx = caseDe(x[i]), cy = caseDe(y[i]);
      for (int a = std::max(0, cx - rayon); a <= std::min(cases - 1, cx + rayon); ++a)
        for (int b = std::max(0, cy - rayon); b <= std::min(cases - 1, cy + rayon); ++b)
          for (int j : grille[a * cases + b])
            if (j != i && !exclus(j)) trouves.emplace_back(std::hypot(x[i] - x[j], y[i] - y[j]), j);
      if (trouves.size() >= nb && rayon * taille >= trouves[0].first) break;
    }
    std::sort(trouves.begin(), trouves.end());
    if (trouves.size() > nb) trouves.resize(nb);
    return trouves;
  };
  // A pair kept as (min, max), so two stations that are each other's nearest get one walking arc,
  // valued d with time d × 12.
  std::set<std::pair<int, int>> marches;
  for (int i = 1; i <= nbGares; ++i)
    for (const auto& [d, j] : proches(i, [](int) { return false; }, 2))
      if (marches.insert({std::min(i, j), std::max(i, j)}).second)
        AjouteArc(m, "Arcs", std::min(i, j), std::max(i, j), static_cast<int16_t>(std::min(i, j)),
                  static_cast<int16_t>(std::max(i, j)), kMarche5, d, d * 12, 0, 0, "1111111", 0, 0, 0, 0);
  // Train numbers run on from 1 across all lines and both directions, one number for each
  // departure.
  int32_t train = 0;
  std::uniform_int_distribution<int> gare(1, nbGares);
  for (int l = 0; l < nbLignes; ++l) {
    std::vector<int> ligne{gare(g)};
    // Each step adds the nearest station not yet on the line, so a line can stop short of 15
    // stations when none is found.
    while (static_cast<int>(ligne.size()) < kGaresParLigne) {
      auto dans = [&](int j) { return std::find(ligne.begin(), ligne.end(), j) != ligne.end(); };
      const auto p = proches(ligne.back(), dans, 1);
      if (p.empty()) break;
      ligne.push_back(p[0].second);
    }
    for (int sens = 0; sens < 2; ++sens) {
      // The second direction reverses the station list in place.
      if (sens == 1) std::reverse(ligne.begin(), ligne.end());
      // Departures from 360 to 1320 minutes, 06:00 to 22:00, every 30 minutes: 33 runs in each
      // direction.
      for (int depart = 360; depart <= 1320; depart += 30) {
        ++train;
        for (std::size_t k = 0; k + 1 < ligne.size(); ++k) {
          // Leg k leaves at depart + 3k and arrives 3 minutes later. For the 360 run, k = 2 gives
          // 366 to 369. Each leg has value 2 and time 3.
          const auto h = static_cast<int16_t>(depart + 3 * k);
          AjouteArc(m, "Arcs", ligne[k], ligne[k + 1], static_cast<int16_t>(ligne[k]),
                    static_cast<int16_t>(ligne[k + 1]), kCorail110, 2, 3, h, static_cast<int16_t>(h + 3), "1111111",
                    train, 0, 0, 0);
        }
      }
    }
  }
}

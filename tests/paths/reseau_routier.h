// A road-like network for the path tests: nodes on a jittered grid, each
// joined both ways to its right and lower neighbours and now and then
// across a diagonal, lengths in km with three decimals.
#pragma once

#include <cmath>
#include <random>

#include "paths/reseau_chemins.h"

inline void ConstruitReseauRoutier(TModele& m, int cote, unsigned graine = 7) {
  std::mt19937 g(graine);
  std::uniform_real_distribution<double> bruit(-0.3, 0.3);
  std::uniform_int_distribution<int> tirage(0, 3);
  const int n = cote * cote;
  std::vector<double> x(n + 1), y(n + 1);
  for (int i = 1; i <= n; ++i) {
    x[i] = (i - 1) % cote * 4.0 + bruit(g) * 4;
    y[i] = (i - 1) / cote * 4.0 + bruit(g) * 4;
    AjouteNoeud(m, "Noeud " + std::to_string(i), 10.0 * i, 0, x[i], y[i], 0);
  }
  auto relie = [&](int a, int b) {
    const double km = std::round(std::hypot(x[a] - x[b], y[a] - y[b]) * 1.2 * 1000) / 1000;
    Arc(m, a, b, kRoute, km, km * 60 / 70);
  };
  for (int i = 1; i <= n; ++i) {
    const int c = (i - 1) % cote;
    const bool droite = c + 1 < cote, bas = i + cote <= n;
    if (droite) relie(i, i + 1);
    if (bas) relie(i, i + cote);
    if (droite && bas && tirage(g) == 0) relie(i, i + cote + 1);
  }
}

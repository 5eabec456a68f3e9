// The road-like graphs of the benchmarks: nodes at random in a square, each
// joined both ways to its nearest neighbours, valued by the time at 70 km/h
// so the values carry decimals. Generated once per size.
#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

struct TArcGenere {
  int de, vers;  // nodes from 1
  float minutes;
};

namespace reseau_routier {

constexpr int kVoisins = 4;        // nearest neighbours joined to each node
constexpr double kVitesse = 70;    // km/h
constexpr double kDensite = 0.05;  // nodes per km2: about 4.5 km between neighbours

// A non-empty `dossierExport` also writes the graph as "graphe_N.txt" (one
// arc "i j minutes" per line, nodes from 0) for comparison with other tools.
inline std::vector<TArcGenere> Genere(int n, const std::string& dossierExport) {
  std::mt19937 g(12345 + n);
  const double cote = std::sqrt(n / kDensite);
  std::uniform_real_distribution<double> u(0, cote);
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = u(g), y[i] = u(g);
  // A grid of cells of about one neighbour distance finds the neighbours.
  const int cases = std::max(1, static_cast<int>(cote / 10));
  const double taille = cote / cases;
  std::vector<std::vector<int>> grille(static_cast<std::size_t>(cases) * cases);
  auto caseDe = [&](double v) { return std::min(cases - 1, static_cast<int>(v / taille)); };
  for (int i = 0; i < n; ++i) grille[caseDe(x[i]) * cases + caseDe(y[i])].push_back(i);
  std::map<std::pair<int, int>, float> paires;
  for (int i = 0; i < n; ++i) {
    std::vector<std::pair<double, int>> proches;
    for (int rayon = 1; proches.size() < kVoisins + 1 && rayon <= cases; ++rayon) {
      proches.clear();
      const int cx = caseDe(x[i]), cy = caseDe(y[i]);
      for (int a = std::max(0, cx - rayon); a <= std::min(cases - 1, cx + rayon); ++a)
        for (int b = std::max(0, cy - rayon); b <= std::min(cases - 1, cy + rayon); ++b)
          for (int j : grille[a * cases + b])
            if (j != i) proches.emplace_back(std::hypot(x[i] - x[j], y[i] - y[j]), j);
    }
    std::sort(proches.begin(), proches.end());
    for (int v = 0; v < kVoisins && v < static_cast<int>(proches.size()); ++v) {
      const int j = proches[v].second;
      paires[{std::min(i, j), std::max(i, j)}] = static_cast<float>(proches[v].first * 60 / kVitesse);
    }
  }
  std::vector<TArcGenere> arcs;
  for (const auto& [p, minutes] : paires) arcs.push_back({p.first + 1, p.second + 1, minutes});
  if (!dossierExport.empty()) {
    std::ofstream f(dossierExport + "/graphe_" + std::to_string(n) + ".txt");
    f.precision(9);
    for (const auto& a : arcs) f << a.de - 1 << ' ' << a.vers - 1 << ' ' << a.minutes << '\n';
  }
  return arcs;
}

}  // namespace reseau_routier

inline const std::vector<TArcGenere>& ReseauRoutier(int n, const std::string& dossierExport = "") {
  static std::map<int, std::vector<TArcGenere>> reseaux;
  auto it = reseaux.find(n);
  if (it == reseaux.end()) it = reseaux.emplace(n, reseau_routier::Genere(n, dossierExport)).first;
  return it->second;
}

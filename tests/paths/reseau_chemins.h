// Small networks for the minimal-path tests: nodes coded 10, 20, 30 ... in
// index order, arcs given by node indices.
#pragma once

#include <cmath>
#include <random>
#include <string>

#include "model/graphe.h"
#include "model/modele.h"

// Mode codes used by the fixtures.
inline constexpr int16_t kRoute = 7;     // "Route 70 VI", two-way
inline constexpr int16_t kRue = 75;      // "Rue 25 VI", one-way
inline constexpr int16_t kFerry = 2;     // "Ferry 37"
inline constexpr int16_t kMarche = 9;    // "Marche 5", permanent
inline constexpr int16_t kTGV = 3;       // "TGV 220", timetabled
inline constexpr int16_t kAutoroute = 6; // "AutoRoute 110 VI", two-way

inline void AjouteNoeuds(TModele& m, int n) {
  for (int i = 1; i <= n; ++i)
    AjouteNoeud(m, "Noeud " + std::to_string(i), 10.0 * i, 0, i, i, 0);
}

// An arc between node indices; its time is `temps` and its length `longueur`.
inline void Arc(TModele& m, int de, int vers, int16_t mode, double longueur, double temps) {
  const double codeDe = de > 0 ? 10.0 * de : 999, codeVers = vers > 0 ? 10.0 * vers : 999;
  AjouteArc(m, "Arcs", codeDe, codeVers, static_cast<int16_t>(de), static_cast<int16_t>(vers), mode, longueur,
            temps, 0, 0, "1111111", 0, 0, 0, 0);
}

// A timetabled arc (departure and arrival in minutes).
inline void ArcHoraire(TModele& m, int de, int vers, int16_t mode, double temps, int16_t depart) {
  AjouteArc(m, "Arcs", 10.0 * de, 10.0 * vers, static_cast<int16_t>(de), static_cast<int16_t>(vers), mode, 1,
            temps, depart, static_cast<int16_t>(depart + temps), "1111111", 0, 0, 0, 0);
}

// ---- Random ferry networks, for the comparisons of two forms of a run ----

struct TGrapheFerries {
  int n;
  int nbRoutes;        // random road arcs
  int nbFerries;       // random ferries
  double routeMax;     // road times drawn in 1..routeMax minutes
  bool entieres;       // whole minutes, so that many paths tie
  const char* raison;
};

// A random ferry network: a one-way ring of roads that joins every node,
// roads between random nodes (one-way or both ways), and ferries.
inline void GenereFerries(TModele& m, const TGrapheFerries& g, unsigned graine) {
  std::mt19937 alea(graine);
  std::uniform_int_distribution<int> noeud(1, g.n);
  std::uniform_real_distribution<double> route(1, g.routeMax), ferry(20, 700);
  auto temps = [&](std::uniform_real_distribution<double>& d) {
    const double t = d(alea);
    return g.entieres ? std::round(t) : t;
  };
  AjouteNoeuds(m, g.n);
  for (int i = 1; i <= g.n; ++i) Arc(m, i, i % g.n + 1, kRue, 1, temps(route));
  for (int r = 0; r < g.nbRoutes; ++r) {
    const int a = noeud(alea), b = noeud(alea);
    if (a != b) Arc(m, a, b, alea() % 2 ? kRue : kRoute, 1, temps(route));
  }
  for (int r = 0; r < g.nbFerries; ++r) {
    const int a = noeud(alea), b = noeud(alea);
    if (a != b) Arc(m, a, b, kFerry, 1, temps(ferry));
  }
}

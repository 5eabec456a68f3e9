// Small networks for the minimal-path tests: nodes coded 10, 20, 30 ... in
// index order, arcs given by node indices.
#pragma once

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

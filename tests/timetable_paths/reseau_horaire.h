// Small timetable networks for the timetable path tests: nodes coded 10,
// 20, 30 ... in index order, arcs given by node indices (0: a missing end).
#pragma once

#include <initializer_list>
#include <string>

#include "model/graphe.h"
#include "model/modele.h"

inline constexpr int16_t kModeTGV = 3;      // "TGV 220", letter T
inline constexpr int16_t kModeCorail = 4;   // "Corail 110", letter C
inline constexpr int16_t kModeMarche = 9;   // "Marche 5", permanent
inline constexpr int16_t kCodeAvion = 1;    // "Avion", letter A

struct TArcT {
  int de, vers;
  int16_t mode;
  double temps;
  int16_t depart = 0, arrivee = 0;  // minutes; 0 for a permanent arc
  int32_t train = 0;
  double longueur = 1;
};

inline void ConstruitReseau(TModele& m, int nbNoeuds, std::initializer_list<TArcT> arcs) {
  for (int i = 1; i <= nbNoeuds; ++i) AjouteNoeud(m, "Gare " + std::to_string(i), 10.0 * i, 0, i, i, 0);
  for (const TArcT& a : arcs)
    AjouteArc(m, "Arcs", a.de > 0 ? 10.0 * a.de : 999, a.vers > 0 ? 10.0 * a.vers : 999,
              static_cast<int16_t>(a.de), static_cast<int16_t>(a.vers), a.mode, a.longueur, a.temps, a.depart,
              a.arrivee, "1111111", a.train, 0, 0, 0);
  m.ModeTGV220().SéquenceModale = "T";
  m.ModeCorail110().SéquenceModale = "C";
  m.ModeAvion().SéquenceModale = "A";
  m.ModeMarche5().SéquenceModale = "M";
}

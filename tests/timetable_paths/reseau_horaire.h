// Small timetable networks for the timetable path tests: nodes coded 10,
// 20, 30 ... in index order, arcs given by node indices (0: a missing end).
#pragma once

#include <initializer_list>
#include <random>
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

// Permanent and timetabled arcs, equal times, shared and zero train
// numbers, arrivals past midnight, loops, missing ends, half-minute walks.
// `nbMax` bounds the node count (3 at least).
inline void ReseauAleatoire(TModele& m, std::mt19937& alea, int nbMax = 8) {
  const int n = 3 + static_cast<int>(alea() % static_cast<unsigned>(nbMax - 2));
  auto noeud = [&](bool manquant) { return manquant && alea() % 15 == 0 ? 0 : 1 + static_cast<int>(alea() % n); };
  for (int i = 1; i <= n; ++i) AjouteNoeud(m, "Gare " + std::to_string(i), 10.0 * i, 0, i, i, 0);
  const int nbArcs = n + static_cast<int>(alea() % (3 * n));
  for (int k = 0; k < nbArcs; ++k) {
    const int de = noeud(true), vers = noeud(true);
    const int genre = static_cast<int>(alea() % 4);
    if (genre == 0) {
      const double temps = 0.5 * static_cast<double>(alea() % 30);
      AjouteArc(m, "Arcs", 10.0 * de, 10.0 * vers, static_cast<int16_t>(de), static_cast<int16_t>(vers), kModeMarche,
                1, temps, 0, 0, "1111111", static_cast<int32_t>(alea() % 2), 0, 0, 0);
      continue;
    }
    const int16_t mode = genre == 1 ? kModeTGV : genre == 2 ? kModeCorail : kCodeAvion;
    const bool nuit = alea() % 8 == 0;
    const auto depart = static_cast<int16_t>(nuit ? 1420 + alea() % 20 : 480 + 5 * (alea() % 12));
    const auto duree = static_cast<int16_t>(5 * (1 + alea() % 8));
    auto arrivee = static_cast<int16_t>(depart + duree);
    if (arrivee >= 1440) arrivee = static_cast<int16_t>(arrivee - 1440);
    AjouteArc(m, "Arcs", 10.0 * de, 10.0 * vers, static_cast<int16_t>(de), static_cast<int16_t>(vers), mode,
              1 + alea() % 5, duree, depart, arrivee, "1111111", static_cast<int32_t>(alea() % 3), 0, 0, 0);
  }
  m.ModeTGV220().SéquenceModale = "T";
  m.ModeCorail110().SéquenceModale = "C";
  m.ModeAvion().SéquenceModale = "A";
  m.Options.IndiqueChangementMission = static_cast<int>(alea() % 2);
}

// The timetable valuation under the Floyd algorithm.
inline void ChoisitFloyd(TModele& m) {
  m.Valuation = "Horaires";
  m.Options.AlgoDijkstra = false;
  m.Options.AlgoDijkstraMulticritère = false;
  m.Options.AlgoFloyd = true;
}

// The record of slot s of the pair (i, j).
inline const TEnregistrementChemin& Slot(const TModele& m, int i, int j, int s = 1) {
  return m.CheminsHoraires.EnregistrementsChemins[static_cast<std::size_t>(m.TablesHoraires.pCheMin(i, j, s))];
}

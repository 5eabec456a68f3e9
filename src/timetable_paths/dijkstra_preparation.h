// What the timetable Dijkstra searches need before they run: the star of
// each node (the arcs its search may take) and the path storage the tracing
// fills, and the arrival rule of a timetabled arc.
#pragma once

#include <cstdint>

#include "timetable_paths/etat_chemins_horaires.h"

struct TModele;

// Forward star (timetabled arcs leaving the node, permanent arcs touching
// it) and storage for N x N records. False, with the memory message and
// nothing changed, when the system cannot give the room.
// `simple`: the star built by the plain procedure (every arc looked at for
// every node), kept to check the program's single pass.
bool PrepareDijkstra(TModele& m, bool simple = false);
// The same with the reverse star (timetabled arcs arriving at the node).
bool PrepareDijkstraArrivee(TModele& m, bool simple = false);

// The arrival of a timetabled arc, 1440 added when it arrives the next day.
int32_t HeureArriveeArc(const TModele& m, int32_t arc);

// The arcs of a node's star: positions DebutArcsNoeud(n) to
// DebutArcsNoeud(n + 1) - 1 of ArcsNoeuds.
struct TEtoile {
  const int32_t* debut;
  const int32_t* fin;
  const int32_t* begin() const { return debut; }
  const int32_t* end() const { return fin; }
};
TEtoile EtoileNoeud(const TModele& m, int32_t noeud);
// True when the star held is the direction's and the working graph's.
bool EtoileCourante(const TModele& m, TSensRecherche sens);

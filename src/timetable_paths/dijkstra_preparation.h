// What the timetable Dijkstra searches need before they run: the star of
// each node (the arcs its search may take) and the path storage the tracing
// fills, and the arrival rule of a timetabled arc.
#pragma once

#include <cstdint>

#include "timetable_paths/etat_chemins_horaires.h"

struct TModele;

// Whether a timetable search may take the arc: both its ends are nodes,
// and two different ones. A loop only brings the traveller back where he
// stands, arrived anew by its own mode: that would dodge the connection
// minimum of the mode he came by, as a walk out and straight back would,
// and never takes him anywhere. For the graph's arcs and their packed
// copies alike.
template <class Arc>
bool EstArcPraticable(const Arc& arc) {
  return arc.IndiceDe != 0 && arc.IndiceVers != 0 && arc.IndiceDe != arc.IndiceVers;
}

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

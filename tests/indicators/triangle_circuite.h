// The triangle the circuity and mean-speed tests work by hand.
#pragma once

#include "indicators/reseau_nodal.h"

//   3 (3,4)
//   | \        km / minutes, roads both ways:
//   |   \        1-2  4 km 10 min   straight line 3
//   |     \      2-3  5 km 10 min   straight line 4
//   2 (3,0)-1 (0,0)    1-3 10 km 12 min   straight line 5
// The km-shortest 1 -> 3 goes by 2 (9 km, 20 min), the time-shortest goes
// direct (10 km, 12 min); the straight line 1 -> 3 (5) beats 1 -> 2 -> 3 (7).
struct TTriangle : TReseauNodal {
  TTriangle() : TReseauNodal(3) {
    m.Noeuds[2].X = 3;
    m.Noeuds[3].X = 3;
    m.Noeuds[3].Y = 4;
    ArcValue(1, 2, kRoute, 4, 10);
    ArcValue(2, 3, kRoute, 5, 10);
    ArcValue(1, 3, kRoute, 10, 12);
  }
};

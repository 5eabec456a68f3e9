// Points and vectors of the relief, in drawing coordinates with the height z.
#pragma once

#include <cmath>

inline double CalculeDistanceEuclidienne(double x1, double y1, double z1, double x2, double y2, double z2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

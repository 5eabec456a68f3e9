// Points and vectors of the relief, in drawing coordinates with the height
// z; the light vector of the display is normalised with them too.
#pragma once

#include <cmath>

#include "display/affichage.h"

// The squares are summed in the order x, y, z.
inline double CalculeDistanceEuclidienne(double x1, double y1, double z1, double x2, double y2, double z2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
}

// Rounded to single precision, the squares summed y, x, z.
inline float CalculeNormeVecteur(const TVecteur& v) {
  return static_cast<float>(std::sqrt(std::abs(v.Y) * std::abs(v.Y) + std::abs(v.X) * std::abs(v.X) +
                                      std::abs(v.Z) * std::abs(v.Z)));
}

// A zero length is taken as 1, in the caller's variable too.
template <class T>
void NormaliseVecteur(T& longueur, TVecteur& v) {
  if (longueur == 0) longueur = 1;
  v.X /= longueur;
  v.Y /= longueur;
  v.Z /= longueur;
}

inline float CalculeProduitScalaire(const TVecteur& a, const TVecteur& b) {
  return static_cast<float>(a.Y * b.Y + a.X * b.X + a.Z * b.Z);
}

inline TVecteur CalculeProduitVectoriel(const TVecteur& a, const TVecteur& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

struct TPoint3 {
  double x = 0, y = 0, z = 0;
};

inline TPoint3 CalculeMilieu(const TPoint3& a, const TPoint3& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

// p1/4 + p2/4 + p3/2: the depth key of a facet.
inline TPoint3 CalculeCentreFacette(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) {
  return CalculeMilieu(p3, CalculeMilieu(p1, p2));
}

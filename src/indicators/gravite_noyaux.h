// The work of one row of each gravity computation, shared by the plain loops
// and the threaded ones: a cell's expression and a row's order of addition
// live here once, so both forms give the same bits.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "indicators/gravite.h"
#include "paths/matrices.h"

// The parameters in double precision, as every attraction is computed.
struct TFacteursAttraction {
  double kW, kP, alpha, kA, kL, beta, distanceInterne;
  explicit TFacteursAttraction(const TParametresGravite& p)
      : kW(p.EchellePoidsVille),
        kP(p.EchellePopulation),
        alpha(p.ElasticitePopulation),
        kA(p.EchelleAccessibilite),
        kL(p.EchelleLongueur),
        beta(p.ElasticiteDistance),
        distanceInterne(p.DistanceInterneMoyenne) {}

  // What the origin brings to each cell of its row: kW (kP P)^α.
  double Numerateur(int32_t population) const { return kW * std::pow(kP * population, alpha); }

  // A path value of 0 (a node to itself after a plain path run, or arcs of
  // no length) is a trip within a town: it takes the mean internal
  // distance, and without one the pair attracts nothing.
  double Attraction(double numerateur, double d) const {
    if (d == 0) {
      if (!(distanceInterne > 0)) return 0;
      d = distanceInterne;
    }
    return numerateur / (kA * std::pow(kL * d, beta));
  }
};

// Row i of the attractions: cells 1..n.
inline void LigneAttractions(const TFacteursAttraction& f, double numerateur, const TCheminMinimal* ci, double* ai,
                             int32_t n) {
  for (int32_t j = 1; j <= n; ++j) ai[j] = f.Attraction(numerateur, ci[j].Valeur);
}

// The weighted sum of row i, added in single precision in node order.
inline float SommeLignePonderee(const TCheminMinimal* ci, const double* populations, int32_t n) {
  float somme = 0;
  for (int32_t j = 1; j <= n; ++j) somme = static_cast<float>(somme + populations[j] * ci[j].Valeur);
  return somme;
}

// The row sum of the attractions of row i, added in single precision, and
// the nodes of its three largest positive values in rang[1..3]. The
// comparisons are strict, so among equal values the lower node keeps the
// higher rank; the third value is held in single precision.
inline float TroisPrincipales(const double* ai, int32_t n, int32_t* rang) {
  float somme = 0;
  double m1 = 0, m2 = 0;
  float m3 = 0;
  rang[1] = rang[2] = rang[3] = 0;
  for (int32_t j = 1; j <= n; ++j) {
    const double a = ai[j];
    somme = static_cast<float>(somme + a);
    if (!(a > 0)) continue;
    if (a > m1) {
      m3 = static_cast<float>(m2);
      m2 = m1;
      m1 = a;
      rang[3] = rang[2];
      rang[2] = rang[1];
      rang[1] = j;
    } else if (a > m2) {
      m3 = static_cast<float>(m2);
      m2 = a;
      rang[3] = rang[2];
      rang[2] = j;
    } else if (a > m3) {
      m3 = static_cast<float>(a);
      rang[3] = j;
    }
  }
  return somme;
}

// Rounded to the nearest whole number, a half to the even one. A value
// beyond 64 bits keeps the nearest bound, and one that is no number gives 0,
// so a wild parameter never makes the conversion undefined.
inline int64_t ArrondiEntier64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::nearbyint(v));
}

// The flows of persons of origin i into fi[1..n]: its attraction towards j
// over what i itself receives, times its jobs. An origin that receives
// nothing sends nobody. Returns the sum over j ≠ i; the sums wrap rather
// than overflow, so they stay exact in any order of addition.
inline uint64_t LigneFlux(const double* ai, double sommeRecue, int32_t population, double personnesParEmploi,
                          int32_t i, int32_t n, int64_t* fi) {
  uint64_t exterieures = 0;
  if (sommeRecue == 0) {
    for (int32_t j = 1; j <= n; ++j) fi[j] = 0;
    return 0;
  }
  const double emplois = population / personnesParEmploi;
  for (int32_t j = 1; j <= n; ++j) {
    fi[j] = ArrondiEntier64(ai[j] / sommeRecue * emplois);
    if (j != i) exterieures += static_cast<uint64_t>(fi[j]);
  }
  return exterieures;
}

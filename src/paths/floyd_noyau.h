// The inner loops of the fast Floyd, compiled once per instruction set.
// Each keeps the plain loop's arithmetic: one single-precision addition,
// then the sum is kept only when strictly smaller than the cell.
#pragma once

#include <cstdint>

struct TNoyauFloyd {
  // d[j] := a + r[j] when strictly smaller, for j in [debut, fin).
  void (*RelaxeSegment)(float* d, const float* r, float a, int32_t debut, int32_t fin);
  // The same for the n steps (a[t], r[t]) in the order given, each cell
  // kept in a register across the steps.
  void (*RelaxeSegmentEtapes)(float* d, const float* const* r, const float* a, int32_t n, int32_t debut,
                              int32_t fin);
  // The same on a primary row p and its secondary q (the two-value run):
  // p[j] := a + rp[j] and q[j] := b + rq[j] when the primary sum is strictly
  // smaller; q[j] alone when it ties and b + rq[j] is strictly smaller.
  void (*RelaxeSegmentDeux)(float* p, float* q, const float* rp, const float* rq, float a, float b,
                            int32_t debut, int32_t fin);
  // Several steps at once on two values, for cells that are neither
  // negative nor NaN, row k of step t given as pairs: r[t][2j] its secondary
  // value in column j, r[t][2j + 1] its primary value.
  void (*RelaxeSegmentDeuxEtapes)(float* p, float* q, const float* const* r, const float* a, const float* b,
                                  int32_t n, int32_t debut, int32_t fin);
  int Largeur;       // floats per vector
  const char* Nom;
};

TNoyauFloyd NoyauFloydSSE2();
TNoyauFloyd NoyauFloydAVX2();
TNoyauFloyd NoyauFloydAVX512();

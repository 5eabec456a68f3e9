// Minimal paths on two values at once: a primary value that is minimised
// and a secondary one carried along the chosen path, which breaks ties
// between paths of equal primary value. The time of the shortest route,
// the length of the fastest, the straight-line length a route covers.
#pragma once

#include <cstdint>
#include <functional>

#include "paths/arcs_minimaux_circuite.h"
#include "paths/floyd_rapide.h"
#include "paths/matrice_dense.h"

struct TModele;

struct TMatricesDeuxValeurs {
  // The secondary working matrix beside MatFloyd; kept until the next
  // initialisation.
  TMatriceDense<float> MatFloydSecondaire;
};

// CheMin, MatFloyd and MatFloydSecondaire from the two-value MatArcsMin.
// False, with a message, when they cannot be had.
bool InitialiseMatricesCircuite(TModele& m);

// The two-value Floyd, then both values into CheMin, 1 and 1 on its
// diagonal. False, nothing computed, when the matrices do not match the
// graph.
bool CalculeFloydCircuiteOriente(TModele& m);
bool CalculeFloydCircuiteNonOriente(TModele& m);

// The plain triple loops on the primary matrix p and the secondary s, step
// k outermost, avantEtape(k) before step k. A path replaces another when
// its primary value is strictly smaller, or equal with a strictly smaller
// secondary value.
void FloydCircuiteOrienteReference(TMatriceDense<float>& p, TMatriceDense<float>& s,
                                   const std::function<void(int32_t)>& avantEtape);
// Relaxes the upper triangle and mirrors each change.
void FloydCircuiteNonOrienteReference(TMatriceDense<float>& p, TMatriceDense<float>& s,
                                      const std::function<void(int32_t)>& avantEtape);

using TOptionsFloydCircuite = TOptionsFloydRapide;

// The oriented loop's result to the bit, by the fast Floyd's blocks of
// steps, the secondary row relaxed beside the primary. False, matrices untouched, when it cannot be exact (a negative
// value) or has no room for its copies of the rows.
bool FloydCircuiteRapide(TMatriceDense<float>& p, TMatriceDense<float>& s, const std::function<void(int32_t)>& avantEtape,
                         const TOptionsFloydCircuite& options = {});

// True when the non-oriented loop and the oriented one give the same
// result on these matrices: both symmetric to the bit, no negative value,
// no primary value above 32000, and no two distinct nodes closer than the
// rounding step of 32000 (so no sum through an unreachable leg can tie
// with "no path").
bool NonOrienteCommeOriente(const TMatriceDense<float>& p, const TMatriceDense<float>& s);

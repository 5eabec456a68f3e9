// The fast Floyd: the same steps k = 1..N in the same order, the same
// single-precision sums and the same strict comparisons as the plain loop,
// so every cell ends bit for bit as the plain loop leaves it.
//
// With no negative value, row k and column k cannot change during step k.
// The steps are then taken by blocks of consecutive k: the block's own rows
// go first, step by step, and a copy of each row k is kept as it stood at
// its step; every other row can then take all the block's steps at once,
// cell after cell, from those copies and from the values its own columns
// k had at each step. The rows are shared among threads, the cells of a row
// are relaxed several at a time by vector instructions, and a row whose
// cell (i, k) has no path (32000 or more) skips step k as in the plain loop.
#pragma once

#include <cstdint>
#include <functional>

#include "paths/matrice_dense.h"

enum class TJeuInstructions { Auto, SSE2, AVX2, AVX512 };

struct TOptionsFloydRapide {
  int NbFils = 0;        // 0: one per processor
  int TailleBloc = 0;    // steps per block; 0: the default
  TJeuInstructions Jeu = TJeuInstructions::Auto;
};

// False when a cell in use holds a negative value (sign bit set): the fast
// form would not be exact, the plain loop must run.
bool PermetFloydRapide(const TMatriceDense<float>& d);
// Whether a cell in use is NaN: the two-value fast form compares a pair's
// bits, which only order as the values do without NaN.
bool ContientNaN(const TMatriceDense<float>& d);

// True when the matrix is symmetric to the bit and every cell in use lies
// in 0..32000: the non-oriented loop then gives exactly the oriented one's
// result.
bool EstSymetriqueSansDepassement(const TMatriceDense<float>& d);

// Relaxes d (0..N x 0..N, used from 1) in place as the oriented plain loop
// does. avantEtape(k) is called on the calling thread once per k, in order,
// before step k is computed. Returns false, d untouched, when the fast form
// cannot run (a negative value, or no memory for its copies of the rows).
bool FloydOrienteRapide(TMatriceDense<float>& d, const std::function<void(int32_t)>& avantEtape,
                        const TOptionsFloydRapide& options = {});

// Whether the processor can run the given instruction set.
bool JeuDisponible(TJeuInstructions jeu);

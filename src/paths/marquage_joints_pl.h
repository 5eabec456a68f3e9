// The marking of the joins of a row in the fast heavy-goods passes over
// ferry networks (poids_lourds_ferries_rapide.cpp): which joins of row i of
// step k may store something. Two forms give the same marks: the scalar
// one, and one for processors with AVX2, compiled in a file of its own for
// that instruction set; the run takes the AVX2 one where the processor has
// it, as looked up once for the whole program.
//
// The AVX2 file sees nothing but this header: inline code it pulled in from
// elsewhere (a vector's members, a matrix's) could be emitted there compiled
// for AVX2 and kept by the linker for the whole program.
#pragma once

#include <cstdint>

// What the test of the joins of row i of step k reads, column by column:
// row k of the legs' bounds, plain drives and changes, row i's ceilings and
// stored drives; and of the first leg i -> k, its bound and plain drive,
// and whether it does not cross.
struct TLignesJointsPLRapides {
  const float *bk, *pi, *fk, *si;
  const int32_t* mk;
  float bx, fx;
  bool sans;
};

// Marks, one bit per column in `marques` (N / 64 + 2 words, none set past
// column n), the joins of columns debut to n to make: a join whose bound
// does not exceed the stored value, nor, for two legs that do not cross,
// whose drive is no shorter than the stored one; and new since the previous
// pass (its mark mk at least t0) unless the whole row is (toutSale). The
// marks of columns before debut are left as they are by the scalar form and
// may be overwritten by the AVX2 one: they are never read again.
void MarqueJointsPLRapides(const TLignesJointsPLRapides& r, uint64_t* marques, int32_t debut, int32_t n,
                           bool toutSale, int32_t t0);
void MarqueJointsPLRapidesAVX2(const TLignesJointsPLRapides& r, uint64_t* marques, int32_t debut, int32_t n,
                               bool toutSale, int32_t t0);

// The marking of the joins of a row eight columns at a time, for
// processors with AVX2. The whole file is compiled for AVX2 (CMakeLists.txt)
// and is only called where the processor has it; it includes nothing that
// has inline code of its own (see marquage_joints_pl.h).
#include <cstdint>
#include <immintrin.h>

#include "paths/marquage_joints_pl.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a byte of marks is eight bits of its word");
#ifndef __AVX2__
#error "the AVX2 marking must be compiled with -mavx2"
#endif

namespace {

// Eight columns from j. In the last block, the columns past N are not
// read: their lanes load zeros, and their bits are dropped.
template <bool ToutSale, bool Sans, bool Dernier>
__attribute__((always_inline)) inline uint8_t HuitJointsPLRapides(const TLignesJointsPLRapides& r, uint32_t j,
                                                                  __m256i lus, int32_t t0) {
  __m256 bk, pi, fk, si;
  __m256i mk;
  if constexpr (Dernier) {
    bk = _mm256_maskload_ps(r.bk + j, lus);
    pi = _mm256_maskload_ps(r.pi + j, lus);
    if constexpr (Sans) fk = _mm256_maskload_ps(r.fk + j, lus), si = _mm256_maskload_ps(r.si + j, lus);
    if constexpr (!ToutSale) mk = _mm256_maskload_epi32(r.mk + j, lus);
  } else {
    bk = _mm256_loadu_ps(r.bk + j);
    pi = _mm256_loadu_ps(r.pi + j);
    if constexpr (Sans) fk = _mm256_loadu_ps(r.fk + j), si = _mm256_loadu_ps(r.si + j);
    if constexpr (!ToutSale) mk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.mk + j));
  }
  __m256 exclu = _mm256_cmp_ps(_mm256_add_ps(_mm256_set1_ps(r.bx), bk), pi, _CMP_GT_OQ);
  if constexpr (Sans)
    exclu = _mm256_or_ps(exclu, _mm256_cmp_ps(_mm256_add_ps(_mm256_set1_ps(r.fx), fk), si, _CMP_GE_OQ));
  if constexpr (!ToutSale)
    exclu = _mm256_or_ps(exclu, _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_set1_epi32(t0), mk)));
  return static_cast<uint8_t>(~_mm256_movemask_ps(exclu) & _mm256_movemask_ps(_mm256_castsi256_ps(lus)));
}

template <bool ToutSale, bool Sans>
void MarqueHuitsPLRapides(const TLignesJointsPLRapides& r, uint8_t* octets, int32_t debut, int32_t n, int32_t t0) {
  auto j = static_cast<uint32_t>(debut) & ~7u;
  const auto fin = static_cast<uint32_t>(n);
  const __m256i tous = _mm256_set1_epi32(-1);
  for (; j + 7 <= fin; j += 8) octets[j / 8] = HuitJointsPLRapides<ToutSale, Sans, false>(r, j, tous, t0);
  if (j > fin) return;
  // The lanes of columns j .. N.
  const __m256i lus = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int32_t>(fin - j + 1)),
                                         _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  octets[j / 8] = HuitJointsPLRapides<ToutSale, Sans, true>(r, j, lus, t0);
}

}  // namespace

// The same single additions and the same comparisons as the scalar form,
// false with a NaN as there. Each block of eight columns from the one of
// debut writes its byte of the marks whole.
void MarqueJointsPLRapidesAVX2(const TLignesJointsPLRapides& r, uint64_t* marques, int32_t debut, int32_t n,
                               bool toutSale, int32_t t0) {
  auto* octets = reinterpret_cast<uint8_t*>(marques);
  if (toutSale && r.sans)
    MarqueHuitsPLRapides<true, true>(r, octets, debut, n, t0);
  else if (toutSale)
    MarqueHuitsPLRapides<true, false>(r, octets, debut, n, t0);
  else if (r.sans)
    MarqueHuitsPLRapides<false, true>(r, octets, debut, n, t0);
  else
    MarqueHuitsPLRapides<false, false>(r, octets, debut, n, t0);
}

/*
 * Checks that the AVX2 marking of heavy-goods joins sets exactly the bits the scalar marking sets.
 * TRangeeAleatoire draws a row of n + 1 columns whose values meet the comparisons' edges. Each
 * case of n and starting column gets twenty rows, and each row is run with toutSale and sans both
 * ways. For every run, both markings start on copies of one random bitset that has no bits past n.
 * They must agree from debut to n and leave every later bit clear. The test is skipped when the
 * processor lacks AVX2.
 */
#include "paths/marquage_joints_pl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "paths/floyd_rapide.h"

namespace {

// A row of the joins' test, drawn so that the comparisons meet their edges:
// sums that tie the bound exactly, NaN and infinite values, negative zero,
// marks just either side of t0.
struct TRangeeAleatoire {
  std::vector<float> bk, pi, fk, si;
  std::vector<int32_t> mk;
  TLignesJointsPLRapides r{};

  // The arrays hold n + 1 entries, so index n is a valid column. r keeps raw pointers into this
  // object's own vectors, so a copy of the object would still point at the source's data.
  TRangeeAleatoire(int32_t n, std::mt19937& alea, int32_t t0) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float remarquables[] = {0.0f, -0.0f, 1.0f, 270.0f, 9999.99f, 32000.0f, inf, -inf, nan, -3.0f};
    std::uniform_real_distribution<float> temps(0, 2000);
    std::uniform_int_distribution<int> tirage(0, 9);
    // Three draws in ten pick one of the remarkable values; the rest fall uniformly in [0, 2000).
    const auto valeur = [&] { return tirage(alea) < 3 ? remarquables[tirage(alea)] : temps(alea); };
    r.bx = valeur();
    r.fx = valeur();
    r.sans = true;
    const auto taille = static_cast<std::size_t>(n) + 1;
    bk.resize(taille), pi.resize(taille), fk.resize(taille), si.resize(taille), mk.resize(taille);
    for (std::size_t j = 0; j < taille; ++j) {
      bk[j] = valeur();
      fk[j] = valeur();
      // One in three ties the sum exactly: the bound is not exceeded, the
      // drive is no shorter.
      pi[j] = tirage(alea) < 3 ? r.bx + bk[j] : valeur();
      si[j] = tirage(alea) < 3 ? r.fx + fk[j] : valeur();
      // When t0 is the int32 minimum, the marks are drawn over the whole int32 range. Otherwise
      // each mark is t0 - 1, t0 or t0 + 1, so t0 = 1005 gives 1004, 1005 or 1006.
      mk[j] = t0 == std::numeric_limits<int32_t>::min() ? static_cast<int32_t>(alea())
                                                         : t0 + tirage(alea) % 3 - 1;
    }
    // The pointers are taken only after every resize, because resizing can move the data.
    r.bk = bk.data(), r.pi = pi.data(), r.fk = fk.data(), r.si = si.data(), r.mk = mk.data();
  }
};

bool Marque(const std::vector<uint64_t>& m, int32_t j) {
  // Bit j % 64 of word j / 64, so column 70 is bit 6 of word 1.
  return (m[static_cast<std::size_t>(j) / 64] >> (j % 64)) & 1;
}

TEST(MarqueJointsPLRapidesAVX2, MemesMarquesQueLaFormeScalaire) {
  if (!JeuDisponible(TJeuInstructions::AVX2)) GTEST_SKIP() << "no AVX2 on this processor";
  struct {
    int32_t n, debut;
    const char* raison;
  } cas[] = {
      {1, 1, "one column: a last block of one lane"},
      {7, 1, "columns 0 to 7: one whole block, no last block"},
      {8, 1, "a whole block and a last block of one lane"},
      {30, 5, "from the middle of the first byte"},
      {63, 64, "past the last column, at a word's start"},
      {64, 64, "the first column of the second word alone"},
      {70, 9, "from the first column of a byte, across a word"},
      {130, 77, "from the middle of a byte, across words, a last block of three lanes"},
      {200, 201, "past the last column: nothing to mark"},
  };
  std::mt19937 alea(7);
  for (const auto& c : cas) {
    for (int fois = 0; fois < 20; ++fois) {
      // Every fourth draw (fois 0, 4, 8, ...) uses random marks; the others centre the marks on
      // 1000 + fois.
      const int32_t t0 = fois % 4 == 0 ? std::numeric_limits<int32_t>::min() : 1000 + fois;
      TRangeeAleatoire rangee(c.n, alea, t0);
      for (bool toutSale : {false, true})
        for (bool sans : {false, true}) {
          rangee.r.sans = sans;
          // The marks as a run leaves them: anything up to column n, none
          // past it.
          const std::size_t nbMots = static_cast<std::size_t>(c.n) / 64 + 2;
          std::vector<uint64_t> avant(nbMots);
          for (int32_t j = 0; j <= c.n; ++j)
            if (alea() % 2) avant[static_cast<std::size_t>(j) / 64] |= uint64_t{1} << (j % 64);
          // Both markings start from the same bits, so any bit either one leaves untouched still
          // compares equal.
          std::vector<uint64_t> scalaire = avant, avx2 = avant;
          MarqueJointsPLRapides(rangee.r, scalaire.data(), c.debut, c.n, toutSale, t0);
          MarqueJointsPLRapidesAVX2(rangee.r, avx2.data(), c.debut, c.n, toutSale, t0);
          // When debut is past n, as in 200 and 201, this loop is empty and only the check past n
          // runs.
          for (int32_t j = c.debut; j <= c.n; ++j)
            ASSERT_EQ(Marque(avx2, j), Marque(scalaire, j))
                << c.raison << ": column " << j << ", toutSale " << toutSale << ", sans " << sans << ", bk "
                << rangee.bk[j] << ", pi " << rangee.pi[j] << ", fk " << rangee.fk[j] << ", si " << rangee.si[j];
          // avant has no bits past n, so any bit set here was written by one of the markings.
          for (int32_t j = c.n + 1; j < static_cast<int32_t>(nbMots * 64); ++j)
            ASSERT_FALSE(Marque(avx2, j) || Marque(scalaire, j)) << c.raison << ": column " << j << " past N";
        }
    }
  }
}

}  // namespace

/*
 * Tests the raw memory block and two containers that rely on it. TBlocMemoire is checked below and
 * above 40 MiB for zeroed allocation, copy, move and release. TMatriceDense is checked for
 * re-dimensioning, zeroing in place and size accounting. TTableau3 is checked for cutting slices
 * while keeping the cells of the slices that remain. Each test writes markers at corners or inner
 * cells and reads them back after the operation.
 */
#include "paths/bloc_memoire.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "paths/matrice_dense.h"
#include "timetable_paths/tableau3.h"

namespace {

// Walks the block byte by byte up to Octets(); an empty block passes because the loop never runs.
bool ToutAZero(const TBlocMemoire& b) {
  const auto* o = static_cast<const unsigned char*>(b.Donnees());
  for (std::size_t k = 0; k < b.Octets(); ++k)
    if (o[k] != 0) return false;
  return true;
}

TEST(TBlocMemoire, PetitEtGrandBlocsZeroesCopiesEtDeplaces) {
  // Below and above the size mapped straight from the system.
  for (std::size_t octets : {std::size_t{1000}, std::size_t{40} << 20}) {
    TBlocMemoire b(octets);
    ASSERT_EQ(b.Octets(), octets);
    EXPECT_TRUE(ToutAZero(b)) << octets;
    auto* o = static_cast<unsigned char*>(b.Donnees());
    // Both ends are marked so the copy and the move are checked at the first and the last byte.
    o[0] = 1;
    o[octets - 1] = 2;
    TBlocMemoire copie(b);
    EXPECT_EQ(static_cast<unsigned char*>(copie.Donnees())[octets - 1], 2);
    TBlocMemoire deplace(std::move(b));
    // The moved-from block reports zero bytes; the moved-to one holds the marked data.
    EXPECT_EQ(b.Octets(), 0u);
    EXPECT_EQ(static_cast<unsigned char*>(deplace.Donnees())[0], 1);
    deplace.Libere();
    EXPECT_EQ(deplace.Donnees(), nullptr);
  }
}

TEST(TMatriceDense, RedimensionneeRemiseAZero) {
  // Indices run from 0 to N inclusive, so 1500 gives 1501 × 1501 doubles, about 18,024,008 bytes.
  TMatriceDense<double> m(1500);  // 18 MB: mapped from the system
  m(1500, 1500) = 3;
  m(1, 2) = 4;
  // Re-dimensioning to the same size still clears the cells written before.
  m.Dimensionne(1500);
  EXPECT_EQ(m(1500, 1500), 0);
  EXPECT_EQ(m(1, 2), 0);
  // Zeroed where it stands: a large block by threads, a small one not.
  TMatriceDense<float> petite(20);
  petite(20, 20) = 1;
  petite(0, 3) = 2;
  petite.RemetAZero();
  EXPECT_EQ(petite(20, 20), 0);
  EXPECT_EQ(petite(0, 3), 0);
  m(1500, 1500) = 5;
  m(0, 0) = 6;
  m(700, 3) = 7;
  m.RemetAZero();
  EXPECT_EQ(m.N(), 1500u);
  EXPECT_EQ(m(1500, 1500), 0);
  EXPECT_EQ(m(0, 0), 0);
  EXPECT_EQ(m(700, 3), 0);
  m.Dimensionne(3, 7.5);
  EXPECT_EQ(m(3, 3), 7.5);
  // Dimensionne(3, 7.5) fills every cell with 7.5, and 0..3 on each side makes 4 × 4 = 16 doubles.
  EXPECT_EQ(m.OctetsOccupes(), 16u * sizeof(double));
  m.Vide();
  EXPECT_TRUE(m.EstVide());
  EXPECT_EQ(m.N(), 0u);
}

TEST(TTableau3, CoupeTranchesGardeLeContenu) {
  for (bool rendMemoire : {true, false}) {
    TTableau3<int32_t> t;
    t.Dimensionne(700, 10);  // 19.6 MB
    // Only every seventh row is written, along the anti-diagonal (i, 700 - i), in slices 0 to 10.
    for (std::size_t i = 0; i <= 700; i += 7)
      for (std::size_t k = 0; k <= 10; ++k) t(i, 700 - i, k) = static_cast<int32_t>(i * 100 + k);
    // Slices 0..3 are kept; with rendMemoire the storage shrinks to three slices, otherwise it
    // stays at ten.
    t.CoupeTranches(3, rendMemoire);
    ASSERT_EQ(t.S(), 3u);
    for (std::size_t i = 0; i <= 700; i += 7)
      for (std::size_t k = 0; k <= 3; ++k) EXPECT_EQ(t(i, 700 - i, k), static_cast<int32_t>(i * 100 + k));
    // Cell (1, 1) was never written (i steps by 7), so it reads 0.
    EXPECT_EQ(t(1, 1, 3), 0);
    const std::size_t tranches = rendMemoire ? 3 : 10;
    EXPECT_EQ(t.OctetsOccupes(), TTableau3<int32_t>::Octets(700, tranches));
  }
}

}  // namespace

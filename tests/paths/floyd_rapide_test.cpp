/*
 * Checks that the fast Floyd routine leaves exactly the same bits as the plain reference loop on
 * seeded random working matrices, across graph shapes, instruction sets, thread counts and block
 * sizes. Genere builds each matrix with 32000 where there is no arc and 0 on the diagonal, and
 * MemesBits compares the results. Further tests check that progress is reported once per step and
 * in order, and that a negative value makes the fast routine refuse before it touches anything.
 * The model's entry points are also checked against the reference loop, whichever loop they pick.
 */
#include "paths/floyd_rapide.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "paths/floyd.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

// Kinds of arc value the generator draws, each aimed at a different numeric edge: whole numbers,
// fractions, sums near the 32000 no-arc value, values above it, and infinity.
enum class TValeurs { Entieres, Decimales, Pres32000, AuDela32000, Infinies };

struct TGraphe {
  int n;
  double densite;     // share of pairs with an arc
  bool symetrique;
  TValeurs valeurs;
  int composantes;    // nodes split into groups with no arc between them
  const char* nom;
};

float ValeurAleatoire(std::mt19937& g, TValeurs v) {
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  switch (v) {
    // Whole values from 1 to 100.
    case TValeurs::Entieres: return static_cast<float>(1 + g() % 100);
    case TValeurs::Decimales: return 0.01f + 99.0f * u(g);
    case TValeurs::Pres32000: return 15990.0f + 20.0f * u(g);  // two legs land around 32000
    // About one draw in five lands between 32000 and 52000, above the value that marks a missing
    // arc; the rest stay small.
    case TValeurs::AuDela32000: return (g() % 5 == 0) ? 32000.0f + 20000.0f * u(g) : 1.0f + 500.0f * u(g);
    case TValeurs::Infinies:
      // About one draw in seven is +infinity.
      return (g() % 7 == 0) ? std::numeric_limits<float>::infinity() : 0.1f + 50.0f * u(g);
  }
  return 0;
}

// The working matrix InitialiseMatricesFloyd would give: 32000 without an
// arc, 0 on the diagonal.
TMatriceDense<float> Genere(const TGraphe& c, unsigned graine) {
  std::mt19937 g(graine);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  TMatriceDense<float> d(static_cast<std::size_t>(c.n), 32000.0f);
  // Splits nodes 1..n into bands of consecutive indices. With n = 131 and 3 components, node 44
  // gives 129 / 131 = 0, node 45 gives 132 / 131 = 1, and node 131 gives 390 / 131 = 2.
  auto groupe = [&](int i) { return (i - 1) * c.composantes / c.n; };
  for (int i = 1; i <= c.n; ++i) {
    // In the symmetric case only j > i is drawn and then mirrored, so each unordered pair gets one
    // value.
    for (int j = c.symetrique ? i + 1 : 1; j <= c.n; ++j) {
      // Pairs in different bands keep 32000, which leaves whole components unreachable from each
      // other.
      if (i == j || groupe(i) != groupe(j) || u(g) >= c.densite) continue;
      d(i, j) = ValeurAleatoire(g, c.valeurs);
      if (c.symetrique) d(j, i) = d(i, j);
    }
    // The diagonal is forced to 0 after the row is filled.
    d(i, i) = 0;
  }
  return d;
}

// Cells 1..N x 1..N equal to the bit.
::testing::AssertionResult MemesBits(const TMatriceDense<float>& a, const TMatriceDense<float>& b) {
  if (a.N() != b.N()) return ::testing::AssertionFailure() << "sizes differ";
  // Compares raw bytes from element 1 of each row, not with ==. So 0.0 and -0.0 count as
  // different, and NaNs with the same bits count as equal.
  for (std::size_t i = 1; i <= a.N(); ++i)
    if (std::memcmp(a.Ligne(i) + 1, b.Ligne(i) + 1, a.N() * sizeof(float)) != 0) {
      // Runs only after a row mismatch, to name the first differing cell.
      for (std::size_t j = 1; j <= a.N(); ++j)
        if (std::memcmp(&a(i, j), &b(i, j), sizeof(float)) != 0)
          return ::testing::AssertionFailure() << "cell (" << i << ", " << j << "): " << a(i, j) << " vs " << b(i, j);
    }
  return ::testing::AssertionSuccess();
}

const auto kSansProgression = [](int32_t) {};

// The sizes 7, 63, 64 and 65 sit around vector and block widths, per the case names. The larger
// cases cover several blocks.
const TGraphe kGraphes[] = {
    {1, 1.0, false, TValeurs::Entieres, 1, "one node"},
    {2, 1.0, false, TValeurs::Decimales, 1, "two nodes"},
    {7, 0.4, false, TValeurs::Decimales, 1, "smaller than a vector"},
    {63, 0.05, false, TValeurs::Decimales, 1, "sparse, one short of a block"},
    {64, 0.5, true, TValeurs::Entieres, 1, "dense, one block"},
    {65, 0.06, false, TValeurs::Pres32000, 1, "sums around 32000"},
    {100, 1.0, false, TValeurs::Decimales, 1, "complete"},
    {131, 0.03, false, TValeurs::Decimales, 3, "unreachable parts"},
    {150, 0.04, true, TValeurs::AuDela32000, 2, "arcs above 32000"},
    {97, 0.05, false, TValeurs::Infinies, 1, "infinite arcs"},
    {300, 0.01, false, TValeurs::Decimales, 1, "sparse, several blocks"},
    {257, 0.02, true, TValeurs::Decimales, 2, "symmetric, several blocks"},
};

TEST(FloydOrienteRapide, IdentiqueALaBoucleSimple) {
  // Each graph gets the next seed, so each one gets a different matrix that is the same on every
  // run.
  unsigned graine = 1;
  for (const auto& c : kGraphes) {
    const TMatriceDense<float> depart = Genere(c, graine++);
    TMatriceDense<float> reference = depart;
    FloydOrienteReference(reference, kSansProgression);
    TMatriceDense<float> rapide = depart;
    ASSERT_TRUE(FloydOrienteRapide(rapide, kSansProgression)) << c.nom;
    EXPECT_TRUE(MemesBits(rapide, reference)) << c.nom;
  }
}

// Each instruction set is tried with odd thread counts and odd block sizes, including 7 and 0.
TEST(FloydOrienteRapide, IdentiqueQuelsQueSoientJeuFilsEtBlocs) {
  struct {
    TJeuInstructions jeu;
    int fils, bloc;
  } reglages[] = {
      {TJeuInstructions::SSE2, 1, 1},   {TJeuInstructions::SSE2, 3, 7},    {TJeuInstructions::AVX2, 8, 64},
      {TJeuInstructions::AVX2, 2, 256}, {TJeuInstructions::AVX512, 5, 32}, {TJeuInstructions::AVX512, 8, 0},
  };
  // These are the cases near 32000, with unreachable parts, with arcs above 32000, and symmetric
  // over several blocks.
  const TGraphe graphes[] = {kGraphes[5], kGraphes[7], kGraphes[8], kGraphes[11]};
  for (const auto& r : reglages) {
    // Instruction sets the machine lacks are skipped, not failed.
    if (!JeuDisponible(r.jeu)) continue;
    // The seed restarts for each setting, so every setting sees the same four matrices.
    unsigned graine = 100;
    for (const auto& c : graphes) {
      const TMatriceDense<float> depart = Genere(c, graine++);
      TMatriceDense<float> reference = depart;
      FloydOrienteReference(reference, kSansProgression);
      TMatriceDense<float> rapide = depart;
      ASSERT_TRUE(FloydOrienteRapide(rapide, kSansProgression, {r.fils, r.bloc, r.jeu}));
      EXPECT_TRUE(MemesBits(rapide, reference)) << c.nom << ", " << r.fils << " threads, blocks of " << r.bloc;
    }
  }
}

TEST(FloydOrienteRapide, ProgressionUneFoisParEtapeDansLOrdre) {
  // kGraphes[10] has 300 nodes, so steps 1 to 300 must each be reported once, in order, even with
  // 4 threads.
  TMatriceDense<float> d = Genere(kGraphes[10], 7);
  std::vector<int32_t> etapes;
  ASSERT_TRUE(FloydOrienteRapide(d, [&](int32_t k) { etapes.push_back(k); }, {4, 64, TJeuInstructions::Auto}));
  ASSERT_EQ(etapes.size(), 300u);
  for (int32_t k = 1; k <= 300; ++k) EXPECT_EQ(etapes[k - 1], k);
}

TEST(FloydOrienteRapide, ValeurNegativeLaissePlaceALaBoucleSimple) {
  // -0.0 equals 0 under ==, yet the refusal is expected for it as well.
  for (float negative : {-1.0f, -0.0f}) {
    TMatriceDense<float> d = Genere(kGraphes[3], 11);
    d(5, 9) = negative;
    const TMatriceDense<float> depart = d;
    bool appele = false;
    EXPECT_FALSE(FloydOrienteRapide(d, [&](int32_t) { appele = true; }));
    // The matrix must come back bit for bit unchanged, and no progress may have been reported.
    EXPECT_TRUE(MemesBits(d, depart));
    EXPECT_FALSE(appele);
  }
}

// Runs the model's Floyd on a working matrix of one's own.
TMatriceDense<float> CalculeDansLeModele(const TMatriceDense<float>& depart, bool oriente) {
  // MatFloyd is set directly and CheMin only sized, which skips InitialiseMatricesFloyd.
  TModeleTest t;
  AjouteNoeuds(t.m, static_cast<int>(depart.N()));
  t.m.Chemins.MatFloyd = depart;
  t.m.Chemins.CheMin.Dimensionne(depart.N());
  EXPECT_TRUE(oriente ? CalculeFloydOriente(t.m) : CalculeFloydNonOriente(t.m));
  // Each CheMin value must match MatFloyd. The non-oriented diagonal is left out because that
  // computation does not write it.
  for (std::size_t i = 1; i <= depart.N(); ++i)
    for (std::size_t j = 1; j <= depart.N(); ++j)
      if (oriente || i != j) {
        EXPECT_EQ(t.m.Chemins.CheMin(i, j).Valeur, t.m.Chemins.MatFloyd(i, j));
      }
  return t.m.Chemins.MatFloyd;
}

TEST(CalculeFloyd, LeModeleDonneLeResultatDeLaBoucleSimple) {
  const TMatriceDense<float> symetrique = Genere(kGraphes[11], 3);
  TMatriceDense<float> dissymetrique = symetrique;
  // Under 2 bands of 257 nodes, node 3 falls in band 0 and node 200 in band 1. The new cell is
  // one-way and crosses components.
  dissymetrique(3, 200) = 1.5f;  // one direction only
  TMatriceDense<float> grand = symetrique;
  // Still symmetric, but the value exceeds 32000.
  grand(4, 5) = grand(5, 4) = 40000.0f;
  TMatriceDense<float> negatif = Genere(kGraphes[3], 4);
  negatif(7, 8) = -2.5f;
  // Only the untouched matrix passes the symmetry-and-range test. This test decides whether the
  // non-oriented computation may take the fast steps.
  EXPECT_TRUE(EstSymetriqueSansDepassement(symetrique));
  EXPECT_FALSE(EstSymetriqueSansDepassement(dissymetrique));
  EXPECT_FALSE(EstSymetriqueSansDepassement(grand));

  struct {
    const TMatriceDense<float>* depart;
    bool oriente;
    const char* raison;
  } cas[] = {
      {&symetrique, false, "symmetric: the fast steps"},
      {&dissymetrique, false, "one-way cell: the plain non-oriented loop"},
      {&grand, false, "a cell above 32000: the plain non-oriented loop"},
      {&negatif, true, "a negative value: the plain oriented loop"},
      {&negatif, false, "a negative value: the plain non-oriented loop"},
  };
  for (const auto& k : cas) {
    TMatriceDense<float> reference = *k.depart;
    // The reference loop matches the orientation of the case.
    if (k.oriente) FloydOrienteReference(reference, kSansProgression);
    else FloydNonOrienteReference(reference, kSansProgression);
    EXPECT_TRUE(MemesBits(CalculeDansLeModele(*k.depart, k.oriente), reference)) << k.raison;
  }
}

}  // namespace

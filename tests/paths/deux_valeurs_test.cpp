#include "paths/deux_valeurs.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <random>

#include "paths/arcs_minimaux.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

// Builds, initialises and runs the two-value Floyd for the pair name.
void Calcule(TModeleTest& t, const std::string& paire, bool oriente) {
  t.m.Valuation = paire;
  ASSERT_TRUE(RemplitMatriceArcsMinimauxCircuite(t.m, paire));
  ASSERT_TRUE(InitialiseMatricesCircuite(t.m));
  ASSERT_TRUE(oriente ? CalculeFloydCircuiteOriente(t.m) : CalculeFloydCircuiteNonOriente(t.m));
}

TEST(FloydCircuite, LePremierPlusCourtPuisLeSecondPlusPetit) {
  // Two routes of 100 km from A(1) to C(4): through B(2) in 80 minutes,
  // through D(3) in 90; the slower one is met first in either order of
  // steps, so the tie must be broken by the time.
  struct Cas {
    double tempsParB, tempsParD;
    bool oriente;
  } cas[] = {{80, 90, true}, {80, 90, false}, {90, 80, true}, {90, 80, false}};
  for (const auto& c : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 4);
    Arc(t.m, 1, 2, kRue, 50, c.tempsParB / 2);
    Arc(t.m, 2, 4, kRue, 50, c.tempsParB / 2);
    Arc(t.m, 1, 3, kRue, 40, c.tempsParD / 2);
    Arc(t.m, 3, 4, kRue, 60, c.tempsParD / 2);
    Calcule(t, "Distance2Temps", c.oriente);
    const auto& ch = t.m.Chemins.CheMin;
    EXPECT_EQ(+ch(1, 4).Valeur, 100);
    EXPECT_EQ(+ch(1, 4).Valeur2, 80) << c.tempsParB << " " << c.oriente;
    EXPECT_EQ(+ch(4, 1).Valeur2, 80);
  }
}

TEST(FloydCircuite, SansCheminDiagonaleEtModes) {
  for (bool oriente : {true, false}) {
    TModeleTest t;
    AjouteNoeuds(t.m, 3);
    Arc(t.m, 1, 2, kRoute, 5, 7);
    Calcule(t, "Temps2Distance", oriente);
    const auto& ch = t.m.Chemins.CheMin;
    EXPECT_EQ(+ch(1, 2).Valeur, 7);
    EXPECT_EQ(+ch(1, 2).Valeur2, 5);
    EXPECT_EQ(+ch(1, 3).Valeur, 32000);
    EXPECT_EQ(+ch(1, 3).Valeur2, 32000);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(+ch(i, i).Valeur, 1);
      EXPECT_EQ(+ch(i, i).Valeur2, 1);
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(ch(i, j).Mode, 0);
    }
    ASSERT_FALSE(t.plateforme.fenetresCalcul.empty());
    EXPECT_EQ(t.plateforme.fenetresCalcul.front().etiquette,
              oriente ? "Floyd circuité orienté..." : "Floyd circuité non orienté...");
  }
}

// Random matrices with many equal values, so that ties on the first value
// are frequent, and some pairs without a path.
void Remplit(TMatriceDense<float>& p, TMatriceDense<float>& s, int n, std::mt19937& alea, bool symetrique) {
  std::uniform_int_distribution<int> v(1, 12), absent(0, 3);
  p.Dimensionne(n);
  s.Dimensionne(n);
  for (int i = 1; i <= n; ++i)
    for (int j = symetrique ? i : 1; j <= n; ++j) {
      const bool sans = i != j && absent(alea) != 0;
      // Oriented, some links take no time: pairs of values whose first is
      // zero are the smallest the fast form compares.
      const float a = i == j ? 0 : sans ? 32000 : static_cast<float>(v(alea) - (symetrique ? 0 : 1)) * 0.5f;
      const float b = i == j ? 0 : sans ? 32000 : static_cast<float>(v(alea));
      p(i, j) = a;
      s(i, j) = b;
      if (symetrique) {
        p(j, i) = a;
        s(j, i) = b;
      }
    }
}

bool Identiques(const TMatriceDense<float>& a, const TMatriceDense<float>& b) {
  for (std::size_t i = 1; i <= a.N(); ++i)
    for (std::size_t j = 1; j <= a.N(); ++j)
      if (std::bit_cast<uint32_t>(a(i, j)) != std::bit_cast<uint32_t>(b(i, j))) return false;
  return true;
}

TEST(FloydCircuiteRapide, IdentiqueALaBoucleSimple) {
  // Each instruction set on a graph wide enough for its registers and for
  // several panels of columns.
  struct Cas {
    int n, bloc, fils;
    bool symetrique;
    TJeuInstructions jeu = TJeuInstructions::Auto;
  } cas[] = {{1, 0, 1, false},
             {7, 3, 1, false},
             {70, 0, 1, false},
             {130, 64, 1, true},
             {131, 1, 1, false},
             {150, 0, 4, false},
             {140, 17, 3, true},
             {301, 0, 4, false, TJeuInstructions::AVX512},
             {290, 33, 3, true, TJeuInstructions::AVX512},
             {283, 64, 2, false, TJeuInstructions::AVX2},
             {270, 9, 3, false, TJeuInstructions::SSE2}};
  std::mt19937 alea(2104);
  for (const auto& c : cas) {
    if (!JeuDisponible(c.jeu)) continue;
    TMatriceDense<float> p, s;
    Remplit(p, s, c.n, alea, c.symetrique);
    TMatriceDense<float> pRef = p, sRef = s;
    int etapes = 0;
    if (c.symetrique) {
      ASSERT_TRUE(NonOrienteCommeOriente(p, s));
      FloydCircuiteNonOrienteReference(pRef, sRef, [](int32_t) {});
    } else {
      FloydCircuiteOrienteReference(pRef, sRef, [](int32_t) {});
    }
    ASSERT_TRUE(FloydCircuiteRapide(p, s, [&](int32_t k) { EXPECT_EQ(k, ++etapes); }, {c.fils, c.bloc, c.jeu}));
    EXPECT_EQ(etapes, c.n);
    EXPECT_TRUE(Identiques(p, pRef)) << c.n;
    EXPECT_TRUE(Identiques(s, sRef)) << c.n;
  }
}

// The fast form compares the bits of a pair of values: a negative value or
// a NaN, in either matrix, leaves both matrices to the plain loop.
TEST(FloydCircuiteRapide, ValeurNegativeOuNaNLaissePlaceALaBoucleSimple) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct {
    bool secondaire;
    float valeur;
  } cas[] = {{false, -1}, {true, -1}, {false, -0.0f}, {false, nan}, {true, nan}};
  for (const auto& c : cas) {
    TMatriceDense<float> p(3, 32000.0f), s(3, 32000.0f);
    (c.secondaire ? s : p)(1, 2) = c.valeur;
    const TMatriceDense<float> avantP = p, avantS = s;
    EXPECT_FALSE(FloydCircuiteRapide(p, s, [](int32_t) {})) << c.valeur;
    EXPECT_TRUE(Identiques(p, avantP));
    EXPECT_TRUE(Identiques(s, avantS));
  }
}

TEST(FloydCircuiteNonOriente, UnTroncon32000PresqueAtteintGardeLaBoucleNonOrientee) {
  // 1 -- 2 almost no distance, 2 -- 3 exactly 32000 with a small second
  // value: 1 -> 2 -> 3 ties with "no path" from 1 to 3. The oriented steps
  // would break that tie on row 1 only, and CheMin would lose its symmetry.
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRoute, 0.0001, 1);
  Arc(t.m, 2, 3, kRoute, 32000, 5);
  t.m.Valuation = "Distance2Temps";
  ASSERT_TRUE(RemplitMatriceArcsMinimauxCircuite(t.m, "Distance2Temps"));
  ASSERT_TRUE(InitialiseMatricesCircuite(t.m));
  EXPECT_FALSE(NonOrienteCommeOriente(t.m.Chemins.MatFloyd, t.m.DeuxValeurs.MatFloydSecondaire));
  ASSERT_TRUE(CalculeFloydCircuiteNonOriente(t.m));
  const auto& ch = t.m.Chemins.CheMin;
  EXPECT_EQ(+ch(1, 3).Valeur, 32000);
  EXPECT_EQ(+ch(1, 3).Valeur2, 6);
  EXPECT_EQ(+ch(3, 1).Valeur2, 6);
}

}  // namespace

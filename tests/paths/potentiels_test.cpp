/*
 * Tests the accessible quantity and the power and exponential potentials on tiny hand-set
 * matrices. FixeNoeuds sets the populations, FixeCheMin sets the path values, and Valeurs reads
 * one result per node. Each test builds its model, runs the computation and compares every node's
 * value with numbers worked out from those inputs.
 */
#include "paths/potentiels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "paths/chemins_fixes.h"
#include "support/modele_test.h"

namespace {

// 1 -10- 2 -20- 3, 1 and 3 not joined; populations 100, 200, 300.
void TroisNoeuds(TModeleTest& t) {
  FixeNoeuds(t.m, {100, 200, 300});
  FixeCheMin(t.m, {{0, 10, kSansChemin}, {10, 0, 20}, {kSansChemin, 20, 0}});
}

// With threshold 20, node 1 counts itself and node 2 (100 + 200), node 2 counts all three (600),
// and node 3 counts nodes 2 and 3 (500).
TEST(CalculeQuantiteAccessible, SeuilInclus) {
  const struct {
    int16_t seuil;
    std::vector<double> attendu;
    const char* raison;
  } cas[] = {
      {0, {100, 200, 300}, "the node's own population"},
      {10, {300, 300, 300}, "a path of exactly the threshold counts"},
      {19, {300, 300, 300}, ""},
      {20, {300, 600, 500}, ""},
      {31999, {300, 600, 500}, "unreachable nodes stay out below 32000"},
      {32000, {600, 600, 600}, "from 32000 on, unreachable nodes count too"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    TroisNoeuds(t);
    t.m.IndicateursChemins.SeuilQuantiteAccessible = c.seuil;
    ASSERT_TRUE(CalculeQuantiteAccessible(t.m));
    // The threshold bound is inclusive: at 10, node 1 already counts node 2, which lies exactly 10
    // away.
    EXPECT_EQ(Valeurs(t.m), c.attendu) << c.seuil << ": " << c.raison;
    ASSERT_FALSE(t.plateforme.fenetresCalcul.empty());
    EXPECT_EQ(t.plateforme.fenetresCalcul.front().etiquette, "Calcul de la quantité accessible en un temps donné");
    EXPECT_FALSE(t.plateforme.fenetreCalculVisible);
  }
}

TEST(CalculePotentielPuissance, PoidsSelonLaDistance) {
  const struct {
    double distance;
    double poids;
    const char* raison;
  } cas[] = {
      {0, 1, "the node itself on a fresh matrix"},
      {1, 0.967, "the node itself once the diagonal holds 1"},
      {32000, 0.0022, "an unreachable node"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    // Node 2 has no population of its own, so its value divided by 1000 is the weight given to
    // node 1 at the tested distance.
    FixeNoeuds(t.m, {1000, 0});
    FixeCheMin(t.m, {{0, 0}, {c.distance, 0}});
    ASSERT_TRUE(CalculePotentielPuissance(t.m));
    EXPECT_NEAR(Valeurs(t.m)[1] / 1000, c.poids, 5e-4) << c.raison;
  }
}

TEST(CalculePotentielExponentiel, SommeSurTousLesNoeuds) {
  TModeleTest t;
  TroisNoeuds(t);
  t.m.IndicateursChemins.AlphaPotentiel = 0.01;
  ASSERT_TRUE(CalculePotentielExponentiel(t.m));
  const auto v = Valeurs(t.m);
  // The expected values fit exp(-alpha·d²): 0.01 × 10² gives exp(-1), and 0.01 × 20² gives
  // exp(-4).
  EXPECT_DOUBLE_EQ(v[0], 100 + 200 * std::exp(-1.0));
  EXPECT_DOUBLE_EQ(v[1], 200 + 100 * std::exp(-1.0) + 300 * std::exp(-4.0));

  // A large alpha leaves the node's own population, times exp(-alpha) once
  // the diagonal holds 1.
  t.m.IndicateursChemins.AlphaPotentiel = 50;
  ASSERT_TRUE(CalculePotentielExponentiel(t.m));
  // With alpha 50, exp(-50 × 100) underflows to zero, so only the diagonal at distance 0 (weight
  // 1) remains.
  EXPECT_EQ(Valeurs(t.m), (std::vector<double>{100, 200, 300}));
  // A diagonal of 1 gives the node's own population a weight of exp(-50 × 1²).
  t.m.Chemins.CheMin(2, 2).Valeur = 1;
  ASSERT_TRUE(CalculePotentielExponentiel(t.m));
  EXPECT_DOUBLE_EQ(Valeurs(t.m)[1], 200 * std::exp(-50.0));
}

}  // namespace

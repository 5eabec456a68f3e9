#include "paths/arcs_minimaux_circuite.h"

#include <gtest/gtest.h>

#include "paths/arcs_minimaux.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

TEST(RemplitMatriceArcsMinimauxCircuite, PlusPetiteValeurPremiereDansLesDeuxSens) {
  //  1 -- 2: two arcs of 10 km, 15 min (first) and 12 min; 2 -> 3 one-way
  //  mode; an arc towards a code no node carries.
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRoute, 10, 15);
  Arc(t.m, 2, 1, kAutoroute, 10, 12);
  Arc(t.m, 2, 3, kRue, 4, 9);
  Arc(t.m, 3, 0, kRoute, 1, 1);
  t.m.Valuation = "Distance2Temps";
  PrepareMatriceArcsMinimaux(t.m);
  const auto& a = t.m.Chemins.MatArcsMin;
  struct {
    int i, j;
    float valeur, valeur2;
    int16_t mode;
  } attendu[] = {{1, 2, 10, 15, kRoute}, {2, 1, 10, 15, kRoute}, {2, 3, 4, 9, kRue},
                 {3, 2, 4, 9, kRue},     {3, 3, 0, 0, 0},          {1, 3, 0, 0, 0}};
  for (const auto& c : attendu) {
    EXPECT_EQ(a(c.i, c.j).Valeur, c.valeur) << c.i << "," << c.j;
    EXPECT_EQ(a(c.i, c.j).Valeur2, c.valeur2) << c.i << "," << c.j;
    EXPECT_EQ(a(c.i, c.j).Mode, c.mode) << c.i << "," << c.j;
  }
  EXPECT_TRUE(t.m.Menus.EstActif("menChemins"));
}

TEST(RemplitMatriceArcsMinimauxCircuite, PairesDeValeurs) {
  struct {
    const char* paire;
    float valeur, valeur2;
  } cas[] = {{"Temps2Distance", 30, 20}, {"Distance2DistEuclid", 20, 17},
             {"Temps2DistEuclid", 30, 17}, {"Distance2Temps", 20, 30}};
  for (const auto& k : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 2);
    Arc(t.m, 1, 2, kRoute, 20, 30);
    t.m.Arcs[1].DistanceEuclidienne = 17;
    ASSERT_TRUE(RemplitMatriceArcsMinimauxCircuite(t.m, k.paire));
    EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, k.valeur) << k.paire;
    EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur2, k.valeur2) << k.paire;
  }
}

}  // namespace

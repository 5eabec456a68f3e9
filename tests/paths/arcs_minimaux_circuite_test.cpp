/*
 * Checks the fill of the minimal-arc matrix under two-value valuations. For each pair of nodes,
 * the fill keeps the arc with the smallest first value, along with that arc's second value and
 * mode, and writes both directions. One test traces a small graph through
 * PrepareMatriceArcsMinimaux, one maps each valuation pair to the arc fields it reads, and one
 * compares, cell for cell and bit for bit on random graphs, the fill that finds arc ends through a
 * code index with the one that finds them by scanning.
 */
#include "paths/arcs_minimaux_circuite.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "paths/arcs_minimaux.h"
#include "paths/arcs_minimaux_circuite_balayage.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

TEST(RemplitMatriceArcsMinimauxCircuite, PlusPetiteValeurPremiereDansLesDeuxSens) {
  //  1 -- 2: two arcs of 10 km, 15 min (first) and 12 min; 2 -> 3 one-way
  //  mode; an arc towards a code no node carries.
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRoute, 10, 15);
  // Same 10 km as the first arc: a tie on the first value keeps the first arc, so its 15 minutes
  // win over these 12 in both directions.
  Arc(t.m, 2, 1, kAutoroute, 10, 12);
  Arc(t.m, 2, 3, kRue, 4, 9);
  // Code 0 is carried by no node, so this arc writes no cell and (3,3) stays empty.
  Arc(t.m, 3, 0, kRoute, 1, 1);
  // Distance is the first value and time the second.
  t.m.Valuation = "Distance2Temps";
  PrepareMatriceArcsMinimaux(t.m);
  const auto& a = t.m.Chemins.MatArcsMin;
  // (3,2) is filled from the arc 2 -> 3 just like (2,3), and (1,3), with no arc, stays zero.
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
  // The fill also turns the path menu on.
  EXPECT_TRUE(t.m.Menus.EstActif("menChemins"));
}

TEST(RemplitMatriceArcsMinimauxCircuite, PairesDeValeurs) {
  struct {
    const char* paire;
    float valeur, valeur2;
  } cas[] = {{"Temps2Distance", 30, 20}, {"Distance2DistEuclid", 20, 17},
             {"Temps2DistEuclid", 30, 17}, {"Distance2Temps", 20, 30}};
  // The name gives the first value, then the second: Distance is 20, Temps 30 and DistEuclid 17,
  // so Temps2Distance gives 30 then 20.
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

TEST(RemplitMatriceArcsMinimauxCircuite, IndexDesCodesCommeLeBalayage) {
  // Codes drawn from a few values, so that several nodes share one, some
  // arcs name a code no node carries, and loops occur: the ends found
  // through the index must be the scan's, cell for cell.
  for (unsigned graine = 1; graine <= 6; ++graine) {
    TModeleTest indexe, balaye;
    for (TModeleTest* t : {&indexe, &balaye}) {
      // Each model recreates the generator from the same seed, so both receive the same graph.
      std::mt19937 alea(graine);
      std::uniform_int_distribution<int> code(1, 14), valeur(1, 9);
      for (int i = 1; i <= 12; ++i) AjouteNoeud(t->m, "N" + std::to_string(i), code(alea), 0, i, i, 0);
      for (int k = 1; k <= 40; ++k) {
        // Every ninth arc gets 20 added to its start code, giving 21..34, codes that no node
        // carries.
        const double de = code(alea) + (k % 9 == 0 ? 20 : 0), vers = code(alea);
        AjouteArc(t->m, "Arcs", de, vers, 0, 0, kRoute, valeur(alea), valeur(alea), 0, 0, "1111111", 0, 0, 0, 0);
        t->m.Arcs[static_cast<std::size_t>(t->m.NbArcs)].DistanceEuclidienne = static_cast<float>(valeur(alea));
      }
    }
    for (const char* paire : {"Temps2Distance", "Distance2DistEuclid", "Temps2DistEuclid", "Distance2Temps"}) {
      ASSERT_TRUE(RemplitMatriceArcsMinimauxCircuite(indexe.m, paire));
      ASSERT_TRUE(RemplitMatriceArcsMinimauxCircuiteParBalayage(balaye.m, paire));
      const auto& a = indexe.m.Chemins.MatArcsMin;
      const auto& b = balaye.m.Chemins.MatArcsMin;
      ASSERT_EQ(a.Cote(), b.Cote());
      for (std::size_t i = 0; i < a.Cote(); ++i)
        for (std::size_t j = 0; j < a.Cote(); ++j) {
          const TArcMinimal &x = a(i, j), &y = b(i, j);
          // Floats are compared by their bits, so even the sign of a zero must match.
          EXPECT_TRUE(std::bit_cast<uint32_t>(x.Valeur) == std::bit_cast<uint32_t>(y.Valeur) &&
                      std::bit_cast<uint32_t>(x.Valeur2) == std::bit_cast<uint32_t>(y.Valeur2) && x.Temps == y.Temps &&
                      x.Mode == y.Mode && x.NbArcsPaire == y.NbArcsPaire)
              << paire << ", seed " << graine << ", cell " << i << "," << j;
        }
    }
  }
}

}  // namespace

/*
 * Tests the oriented and non-oriented Floyd computations of the model on small graphs built by
 * hand, reading the results from CheMin. Calcule follows the order these calls require: set the
 * valuation, prepare the minimal-arc matrix, initialise the Floyd matrices, then run. The checks
 * cover 32000 for a pair with no path, a 0 diagonal, the mode of the direct arc kept on a shorter
 * path, the cap at 32000, the computation window, and the non-oriented diagonal left untouched.
 */
#include "paths/floyd.h"

#include <gtest/gtest.h>

#include "paths/arcs_minimaux.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

// Prepares and initialises under "Temps" and runs the chosen Floyd.
void Calcule(TModeleTest& t, bool oriente) {
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  ASSERT_TRUE(oriente ? CalculeFloydOriente(t.m) : CalculeFloydNonOriente(t.m));
}

TEST(CalculeFloydOriente, CheminsEtPasDeChemin) {
  //  A(1) --10--> B(2) --20--> C(3), one-way; D(4) has no arc.
  TModeleTest t;
  AjouteNoeuds(t.m, 4);
  Arc(t.m, 1, 2, kRue, 1, 10);
  Arc(t.m, 2, 3, kRue, 1, 20);
  int rafraichissements = 0;
  t.m.Affichage.Fenetre.Observateur = [&] { ++rafraichissements; };
  Calcule(t, true);
  // The window observer is asked to repaint once per run.
  EXPECT_EQ(rafraichissements, 1);
  const auto& c = t.m.Chemins.CheMin;
  EXPECT_EQ(c(1, 3).Valeur, 30);
  EXPECT_EQ(c(3, 1).Valeur, 32000);
  EXPECT_EQ(c(1, 1).Valeur, 0);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(c(4, k).Valeur, 32000);
    EXPECT_EQ(c(k, 4).Valeur, 32000);
  }
  EXPECT_EQ(c(4, 4).Valeur, 0);
  // The path window: opened with the caption, closed at the last step.
  ASSERT_FALSE(t.plateforme.fenetresCalcul.empty());
  EXPECT_EQ(t.plateforme.fenetresCalcul.front().etiquette, "Calcul Floyd orienté...");
  // After the run the window is hidden and the hourglass depth is back to 0.
  EXPECT_FALSE(t.plateforme.fenetreCalculVisible);
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST(CalculeFloydOriente, LeCheminPlusCourtGardeLeModeDeLArcDirect) {
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 3, kRoute, 1, 50);
  Arc(t.m, 1, 2, kRue, 1, 10);
  Arc(t.m, 2, 3, kRue, 1, 20);
  Calcule(t, true);
  EXPECT_EQ(t.m.Chemins.CheMin(1, 3).Valeur, 30);
  // The value drops from 50 to 30 through node 2, but the Mode stays that of the direct arc.
  EXPECT_EQ(t.m.Chemins.CheMin(1, 3).Mode, kRoute);
}

TEST(CalculeFloydOriente, DeuxTronconsAtteignant32000) {
  struct {
    double premier, second, attendu;
  } cas[] = {{16000, 16000, 32000}, {16000, 16000.5, 32000}, {15999.5, 16000, 31999.5}};
  for (const auto& k : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 3);
    Arc(t.m, 1, 2, kRue, 1, k.premier);
    Arc(t.m, 2, 3, kRue, 1, k.second);
    Calcule(t, true);
    EXPECT_EQ(t.m.Chemins.CheMin(1, 3).Valeur, k.attendu) << k.premier << " + " << k.second;
  }
}

TEST(CalculeFloydNonOriente, EgalAuOrienteSurUnGrapheSymetrique) {
  //  1 -- 2 -- 3 -- 4, 1 -- 4 long, 5 alone; all two-way.
  auto construit = [](TModeleTest& t) {
    AjouteNoeuds(t.m, 5);
    Arc(t.m, 1, 2, kRoute, 1, 10.25);
    Arc(t.m, 2, 3, kRoute, 1, 7.5);
    Arc(t.m, 3, 4, kRoute, 1, 3.125);
    Arc(t.m, 1, 4, kRoute, 1, 40);
  };
  TModeleTest o, n;
  construit(o);
  construit(n);
  Calcule(o, true);
  Calcule(n, false);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(n.m.Chemins.CheMin(i, j).Valeur, o.m.Chemins.CheMin(i, j).Valeur) << i << "," << j;
      EXPECT_EQ(n.m.Chemins.CheMin(i, j).Valeur, n.m.Chemins.CheMin(j, i).Valeur) << i << "," << j;
    }
  // 10.25 + 7.5 + 3.125 = 20.875 beats the direct 40. These values are exact in binary, so
  // EXPECT_EQ is sound.
  EXPECT_EQ(n.m.Chemins.CheMin(1, 4).Valeur, 20.875);
  EXPECT_EQ(n.m.Chemins.CheMin(3, 3).Valeur, 0);
  EXPECT_EQ(n.plateforme.fenetresCalcul.front().etiquette, "Calcul Floyd non orienté...");
}

TEST(CalculeFloydNonOriente, DiagonaleDeCheMinNonEcrite) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRoute, 1, 10);
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  // Only the oriented computation writes 0 back over this 1.
  t.m.Chemins.CheMin(1, 1).Valeur = 1;  // as an indicator leaves it
  ASSERT_TRUE(CalculeFloydNonOriente(t.m));
  EXPECT_EQ(t.m.Chemins.CheMin(1, 1).Valeur, 1);
  ASSERT_TRUE(CalculeFloydOriente(t.m));
  EXPECT_EQ(t.m.Chemins.CheMin(1, 1).Valeur, 0);
}

TEST(FloydReference, AppelleLaProgressionUneFoisParEtape) {
  // Four nodes and no arc: the callback still receives steps 1 to 4.
  TMatriceDense<float> d(4, 32000.0f);
  std::vector<int32_t> etapes;
  FloydOrienteReference(d, [&](int32_t k) { etapes.push_back(k); });
  EXPECT_EQ(etapes, (std::vector<int32_t>{1, 2, 3, 4}));
}

}  // namespace

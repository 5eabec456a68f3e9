/*
 * Checks the per-node path indicators on small hand-made networks: centralities, sums and maxima
 * of the shortest-path matrix, and their straight-line variants. Each case builds a fresh
 * TModeleTest, sets node populations with FixeNoeuds and the path matrix with FixeCheMin, and sets
 * the Pond flag. It then runs one Calcule function and reads the per-node results through Valeurs.
 * Some indicators write 1 onto the matrix diagonal, so a later indicator on the same model reads
 * that 1, and one test follows that order of calls on purpose. A matrix smaller than the node
 * count makes each of the six path-matrix indicators return false.
 */
#include "paths/indicateurs_chemins.h"

#include <gtest/gtest.h>

#include <functional>

#include "paths/chemins_fixes.h"
#include "support/modele_test.h"

namespace {

// Three nodes; column sums 30, 60, 90 (mean 60), row sums 60 each.
const std::vector<std::vector<double>> kTroisNoeuds = {
    {0, 20, 40},
    {10, 0, 50},
    {20, 40, 0},
};

// One table row: the indicator under test, the population of each node, the Pond flag and the
// expected values for nodes 1 to 3 in order.
struct TCasIndicateur {
  const char* nom;
  std::function<bool(TModele&)> calcule;
  std::vector<int32_t> populations;
  bool pond;
  std::vector<double> attendu;
};

// Arrival centrality expects the mean column sum over each column sum, times 100: 60/30×100 = 200,
// 60/60×100 = 100, 60/90×100 = 200/3. In the departure case only nodes 1 and 3 pass 2000; the
// entry from 1 to 3 is 40 and from 3 to 1 is 20, and the expected values are their mean, 30,
// divided by each. Departure equity gives max(0, 20, 40) = 40, max(10, 0, 50) = 50 and max(20, 40,
// 0) = 40.
TEST(IndicateursChemins, ValeursSurTroisNoeuds) {
  const TCasIndicateur cas[] = {
      {"arrival centrality: ×100, the mean column gets exactly 100", CalculeCentraliteArrivee, {0, 0, 0}, false,
       {200, 100, 200.0 / 3}},
      {"departure centrality: 2000 inhabitants is not above the threshold, no factor 100", CalculeCentraliteDepart,
       {3000, 2000, 5000}, false, {30.0 / 40, 0, 30.0 / 20}},
      {"departure centrality with nobody above 2000: all 0", CalculeCentraliteDepart, {2000, 100, 0}, false,
       {0, 0, 0}},
      {"arrival sum: column sums", CalculeSommeCheminsArrivee, {1, 1, 1}, false, {30, 60, 90}},
      {"arrival sum ticked: diagonal at 1, divided by the node's population", CalculeSommeCheminsArrivee,
       {3000, 2000, 5000}, true, {31.0 / 3000, 61.0 / 2000, 91.0 / 5000}},
      {"departure sum: row sums", CalculeSommeCheminsDepart, {1, 1, 1}, false, {60, 60, 60}},
      {"departure sum ticked: mean over the nodes above 50000, exactly 50000 left out", CalculeSommeCheminsDepart,
       {60000, 50000, 70000}, true, {40, 0, 20}},
      {"arrival equity: column maxima", CalculeEquiteArrivee, {0, 0, 0}, false, {20, 40, 50}},
      {"departure equity: row maxima", CalculeEquiteDepart, {0, 0, 0}, false, {40, 50, 40}},
  };
  // A new model per case keeps a diagonal of 1 written by one indicator from reaching the next
  // case.
  for (const auto& c : cas) {
    TModeleTest t;
    FixeNoeuds(t.m, c.populations);
    FixeCheMin(t.m, kTroisNoeuds);
    t.m.IndicateursChemins.ZekForCM.Pond = c.pond;
    ASSERT_TRUE(c.calcule(t.m)) << c.nom;
    const auto v = Valeurs(t.m);
    ASSERT_EQ(v.size(), 3u) << c.nom;
    // DOUBLE_EQ allows the rounding of quotients such as 200/3 and 30/40.
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(v[i], c.attendu[i]) << c.nom << ", node " << i + 1;
  }
}

TEST(IndicateursChemins, PasDeCheminCompteTelQuel) {
  // 3 cannot reach 2: the pair adds 32000 to the sums and sets the maxima.
  TModeleTest t;
  FixeNoeuds(t.m, {1, 1, 1});
  FixeCheMin(t.m, {{0, 5, 5}, {5, 0, 5}, {5, kSansChemin, 0}});
  // Column 2 holds 5, 0 and the unreachable 32000, so its maximum is 32000, and row 3 is topped by
  // the same entry.
  ASSERT_TRUE(CalculeEquiteArrivee(t.m));
  EXPECT_EQ(Valeurs(t.m)[1], 32000);
  ASSERT_TRUE(CalculeEquiteDepart(t.m));
  EXPECT_EQ(Valeurs(t.m)[2], 32000);
  // Row 3 sums to 5 + 32000 + 0 = 32005, so the unreachable value enters the total unchanged.
  ASSERT_TRUE(CalculeSommeCheminsDepart(t.m));
  EXPECT_EQ(Valeurs(t.m)[2], 32005);
}

// Each arrival sum weights a column entry by the population of that row's node, with the diagonal
// at 1: node 1 gets 3000×1 + 2000×10 + 5000×20.
TEST(IndicateursChemins, PonderationParPopulationDemeureEtLaisseLaDiagonaleAUn) {
  TModeleTest t;
  FixeNoeuds(t.m, {3000, 2000, 5000});
  FixeCheMin(t.m, kTroisNoeuds);
  // The answer to the location question weights every later arrival sum,
  // whatever the box "Pondéré" says.
  t.m.IndicateursChemins.PonderationParPopulation = true;
  t.m.IndicateursChemins.ZekForCM.Pond = false;
  ASSERT_TRUE(CalculeSommeCheminsArrivee(t.m));
  EXPECT_EQ(Valeurs(t.m), (std::vector<double>{3000 + 20000 + 100000, 60000 + 2000 + 200000,
                                               120000 + 100000 + 5000}));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(t.m.Chemins.CheMin(i, i).Valeur, 1.0);
  // A later unweighted departure sum reads the 1 of the diagonal.
  t.m.IndicateursChemins.PonderationParPopulation = false;
  // Each row sum is now 60 plus the diagonal's 1, so 61.
  ASSERT_TRUE(CalculeSommeCheminsDepart(t.m));
  EXPECT_EQ(Valeurs(t.m), (std::vector<double>{61, 61, 61}));
}

// Every case is a one-node network whose only path entry is 0, so each indicator meets a zero
// denominator and must still succeed with 0.
TEST(IndicateursChemins, DivisionsParZeroDonnentZero) {
  struct {
    const char* nom;
    std::function<bool(TModele&)> calcule;
    int32_t population;
    bool pond;
  } cas[] = {
      {"arrival centrality of a one-node network (0/0)", CalculeCentraliteArrivee, 0, false},
      {"departure centrality with one node above 2000 (E = C(i, i) = 0)", CalculeCentraliteDepart, 3000, false},
      {"arrival sum ticked on a node of no inhabitants", CalculeSommeCheminsArrivee, 0, true},
      {"departure sum ticked with one node above 50000 (k - 1 = 0)", CalculeSommeCheminsDepart, 60000, true},
      {"straight-line sum ticked with one node above 50000", CalculeSommeDistancesEuclidiennes, 60000, true},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    FixeNoeuds(t.m, {c.population});
    FixeCheMin(t.m, {{0}});
    t.m.IndicateursChemins.ZekForCM.Pond = c.pond;
    ASSERT_TRUE(c.calcule(t.m)) << c.nom;
    EXPECT_EQ(Valeurs(t.m), std::vector<double>{0}) << c.nom;
  }
  // No node at all: nothing to compute, and no division either.
  TModeleTest t;
  ASSERT_TRUE(CalculeCentraliteArrivee(t.m));
  // A size of 1 means no per-node entry was added.
  EXPECT_EQ(t.m.IndicateursChemins.ValeursIndicateur.size(), 1u);
}

// No path matrix is set: these indicators take distances from the node coordinates and must leave
// MatArcsMin as it was. In the ticked case only nodes 1 and 2 pass 50000, node 4 sitting exactly
// on it, and each averages its distance 3 to the other over k − 1 = 1.
TEST(IndicateursChemins, DistancesEuclidiennes) {
  struct {
    const char* nom;
    std::function<bool(TModele&)> calcule;
    std::vector<int32_t> populations;
    std::vector<double> x, y;
    bool pond;
    std::vector<double> attendu;
  } cas[] = {
      {"eccentricity of two nodes 3 apart", CalculeCentraliteEuclidienne, {0, 0}, {0, 3}, {0, 0}, false, {3, 3}},
      {"eccentricity never below the diagonal's 1", CalculeCentraliteEuclidienne, {0, 0}, {0, 0.5}, {0, 0}, false,
       {1, 1}},
      {"sum includes the diagonal's 1", CalculeSommeDistancesEuclidiennes, {0, 0}, {0, 3}, {0, 0}, false, {4, 4}},
      {"sum on a 3-4-5 triangle", CalculeSommeDistancesEuclidiennes, {0, 0, 0}, {0, 3, 0}, {0, 0, 4}, false,
       {1 + 3 + 4, 3 + 1 + 5, 4 + 5 + 1}},
      {"ticked: mean over the nodes above 50000, own distance 0", CalculeSommeDistancesEuclidiennes,
       {60000, 70000, 100, 50000}, {0, 3, 10, 20}, {0, 0, 0, 0}, true, {3, 3, 0, 0}},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    FixeNoeuds(t.m, c.populations, c.x, c.y);
    // The minimal-arc matrix is left as the last build made it.
    t.m.Chemins.MatArcsMin.Dimensionne(c.populations.size());
    t.m.Chemins.MatArcsMin(1, 2).Valeur = 7;
    t.m.IndicateursChemins.ZekForCM.Pond = c.pond;
    ASSERT_TRUE(c.calcule(t.m)) << c.nom;
    const auto v = Valeurs(t.m);
    ASSERT_EQ(v.size(), c.attendu.size()) << c.nom;
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_FLOAT_EQ(v[i], c.attendu[i]) << c.nom << ", node " << i + 1;
    // The 7 written before the run and the untouched 0 diagonal show the straight-line distances
    // were built elsewhere.
    EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, 7) << c.nom;
    EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 1).Valeur, 0) << c.nom;
    EXPECT_EQ(t.plateforme.historiquePanneau5.front(), "Création de la matrice des distances euclidiennes...");
  }
}

// The matrix covers 2 nodes while the graph has 3. Each indicator refuses and cuts
// ValeursIndicateur back to its single leading entry, so the 5s preset for the three nodes do not
// survive.
TEST(IndicateursChemins, MatriceQuiNeCouvrePasLeGrapheRefusee) {
  // A node added since the last path run: the matrix is one node short.
  TModeleTest t;
  FixeNoeuds(t.m, {1, 1, 1});
  FixeCheMin(t.m, {{0, 1}, {1, 0}});
  t.m.IndicateursChemins.ValeursIndicateur = {0, 5, 5, 5};
  for (auto calcule : {CalculeCentraliteArrivee, CalculeCentraliteDepart, CalculeSommeCheminsArrivee,
                       CalculeSommeCheminsDepart, CalculeEquiteArrivee, CalculeEquiteDepart}) {
    EXPECT_FALSE(calcule(t.m));
    EXPECT_EQ(t.m.IndicateursChemins.ValeursIndicateur.size(), 1u) << "no stale values left to write";
  }
}

}  // namespace

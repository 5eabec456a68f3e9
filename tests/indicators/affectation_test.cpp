/*
 * Tests for AffecteAttractions, which spreads each pair's attraction along the steps of its
 * shortest path into MatFluxOD. The path is found by walking the predecessor matrix back from the
 * destination. A small chain with power-of-two attractions lets each cell's sum name the pairs
 * that loaded it. Further tests check that a damaged predecessor matrix cannot hold the walk
 * forever, that the menu command refuses without a gravity model, and that random graphs give
 * bit-identical results from the compact and the plain dense versions.
 */
#include "indicators/affectation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "indicators/commandes_gravite.h"
#include "indicators/gravite_fixture.h"

namespace {

//   1 <--> 2 <--> 3        4, reached by no path and reaching none
struct TChaine : TGraviteTest {
  TChaine() {
    Noeuds({{"A", 1, 10}, {"B", 2, 10}, {"C", 3, 10}, {"D", 4, 10}});
    const double x = 32000;
    // The value 32000 marks a pair with no path, as every pair touching node 4 has.
    Chemins({{0, 1, 2, x}, {1, 0, 1, x}, {2, 1, 0, x}, {x, x, x, 0}});
    // Each attraction a power of two: a cell's sum names its pairs.
    Attractions({{100, 1, 2, 64}, {4, 100, 8, 128}, {16, 32, 100, 256}, {512, 1024, 2048, 100}});
    auto& p = m.Chemins.MatPrec;
    p.Dimensionne(4);
    // prec[i][j] is the predecessor of j on the path from i. From 3, node 1 is reached through 2,
    // and 2 is reached directly from 3. Node 4 keeps the origin or 0 as its predecessor even
    // though it has no path.
    const int16_t prec[4][4] = {{1, 1, 2, 1}, {2, 2, 2, 0}, {2, 3, 3, 0}, {0, 0, 0, 4}};
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) p(i, j).Precedent = prec[i - 1][j - 1];
  }
};

TEST(AffecteAttractions, ChaineEtPaireSansChemin) {
  TChaine c;
  AffecteAttractions(c.m);
  const auto& f = c.m.CalculChemins.MatFluxOD;
  ASSERT_EQ(f.N(), 4u);
  struct Cas {
    int v, u;
    float charge;
    const char* raison;
  } cas[] = {
      {2, 1, 1 + 2, "the step 1 -> 2 carries the pairs (1, 2) and (1, 3), stored in the row of its later node"},
      {3, 2, 2 + 8, "the step 2 -> 3 carries (1, 3) and (2, 3)"},
      {1, 2, 4 + 16, "the step 2 -> 1 carries (2, 1) and (3, 1)"},
      {2, 3, 32 + 16, "the step 3 -> 2 carries (3, 2) and (3, 1)"},
      {4, 1, 0, "a pair without a path loads nothing, even with the origin left as its predecessor"},
      {1, 1, 0, "a node's attraction to itself is never assigned"},
      {4, 4, 0, "nor that of the isolated node"},
  };
  // f(v, u) holds the step u → v.
  for (const Cas& k : cas) EXPECT_EQ(f(k.v, k.u), k.charge) << k.raison;
  // Summing every cell, row and column 0 included, gives only 3 + 10 + 20 + 48 = 81, which proves
  // that no other cell received any load.
  double total = 0;
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j) total += f(i, j);
  EXPECT_EQ(total, 3 + 10 + 20 + 48);
}

// A path value without the predecessors to match (a damaged matrix) must
// not hold the walk for ever.
TEST(AffecteAttractions, MarcheInterrompue) {
  TChaine c;
  // Pair (4, 1) now looks reachable, yet its predecessor is 0.
  c.m.Chemins.CheMin(4, 1).Valeur = 5;                // a predecessor 0 on the way
  c.m.Chemins.CheMin(1, 4).Valeur = 5;
  // The destination is its own predecessor, so a walk without a stop rule would never end.
  c.m.Chemins.MatPrec(1, 4).Precedent = 4;            // a loop on the destination
  AffecteAttractions(c.m);
  const auto& f = c.m.CalculChemins.MatFluxOD;
  // These values match the undamaged chain: 4 + 16 on step 2 → 1 and 1 + 2 on step 1 → 2.
  EXPECT_EQ(f(1, 2), 20.0f) << "the other pairs are loaded as before";
  EXPECT_EQ(f(2, 1), 3.0f);
}

TEST(AffecteAttractions, RefusSansModeleDuGraphe) {
  TChaine c;
  InstalleCommandesGravite(c.m);
  // The command still reports success, but it only shows the one message and leaves the flow
  // matrix empty.
  ASSERT_TRUE(c.m.Commandes.Execute("menDémarrage"));
  ASSERT_EQ(c.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(c.t.plateforme.messages[0].texte,
            "Le modèle gravitaire n'a pas été calculé pour le graphe actuel.\n"
            "Lancez d'abord son calcul (Attractions, Démarrage).");
  EXPECT_TRUE(c.m.CalculChemins.MatFluxOD.EstVide());
}

// Random graphs whose predecessors mostly follow arcs, some not (a node no
// arc joins, a loop, 0), pairs without a path, and attractions of every
// size so that a change in the order of the sums would show.
TEST(AffecteAttractions, TableCompacteEgaleALaMatriceDense) {
  // A fixed seed makes the twelve random graphs the same on every run.
  std::mt19937 g(34);
  for (int essai = 0; essai < 12; ++essai) {
    const int n = 2 + static_cast<int>(g() % 14);
    TGraviteTest a;
    std::vector<TNoeudGravite> noeuds;
    for (int k = 1; k <= n; ++k) noeuds.push_back({"N" + std::to_string(k), double(k), 10});
    a.Noeuds(noeuds);
    a.m.Arcs.assign(1, TArc{});
    for (int k = 0; k < 2 * n; ++k) {
      TArc arc;
      arc.IndiceDe = 1 + static_cast<int32_t>(g() % n), arc.IndiceVers = 1 + static_cast<int32_t>(g() % n);
      a.m.Arcs.push_back(arc);
    }
    a.m.NbArcs = static_cast<int32_t>(a.m.Arcs.size()) - 1;
    std::vector<std::vector<double>> d(n, std::vector<double>(n)), at(n, std::vector<double>(n));
    std::uniform_real_distribution<double> x(0, 1);
    for (auto& l : d)
      for (double& v : l) v = g() % 6 == 0 ? 32000 : 1 + g() % 50;
    for (auto& l : at)
      for (double& v : l) v = std::pow(10.0, static_cast<int>(g() % 9) - 3) * x(g);
    a.Chemins(d);
    a.Attractions(at);
    auto& p = a.m.Chemins.MatPrec;
    p.Dimensionne(n);
    for (int i = 1; i <= n; ++i)
      for (int v = 1; v <= n; ++v) {
        // Most predecessors are the origin end of a random arc. One in ten is any index from 0 to
        // n, and one in ten is the origin i itself.
        const int32_t arc = 1 + static_cast<int32_t>(g() % a.m.NbArcs);
        const int tirage = static_cast<int>(g() % 10);
        int32_t u = a.m.Arcs[arc].IndiceDe;
        if (tirage == 0) u = static_cast<int32_t>(g() % (n + 1));
        if (tirage == 1) u = i;
        p(i, v).Precedent = static_cast<int16_t>(u);
      }
    AffecteAttractions(a.m);
    // Copied because AffecteAttractionsSimple overwrites MatFluxOD.
    const TMatriceDense<float> compacte = a.m.CalculChemins.MatFluxOD;
    AffecteAttractionsSimple(a.m);
    const auto& dense = a.m.CalculChemins.MatFluxOD;
    ASSERT_EQ(compacte.N(), dense.N());
    for (int v = 0; v <= n; ++v)
      for (int u = 0; u <= n; ++u) {
        const float c = compacte(v, u), s = dense(v, u);
        // memcmp compares the bits, so any rounding difference fails the test even when == would
        // treat the values as equal.
        EXPECT_EQ(std::memcmp(&c, &s, sizeof c), 0) << essai << " (" << v << ", " << u << ") " << c << " " << s;
      }
  }
}

}  // namespace

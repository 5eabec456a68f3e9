/*
 * Tests three graph-editing primitives on the 1-based node and arc arrays of a TGrapheTest
 * fixture. SupprimeArc fills the freed slot from the last arc. SupprimeNoeud shifts the later
 * nodes down and renumbers the arc indices that pointed past the removed node.
 * ImplementeIndicesArcs recomputes every arc's end indices from node codes and reports the
 * disconnected ones on panel 5. After a removal, NbArcs and NbNoeuds drop by one and the vectors
 * keep one slot more than the count.
 */
#include "editing/primitives_graphe.h"

#include <gtest/gtest.h>

#include "support/graphe_test.h"

namespace {

TEST(SupprimeArc, LeDernierArcPrendLaPlace) {
  TGrapheTest g(5);
  for (int i = 1; i <= 5; ++i) {
    // The mode is set to i so each slot's origin can be traced after the move; the arcs form the
    // ring 1→2, 2→3, …, 5→1.
    const int32_t k = g.Arc(i, i % 5 + 1, static_cast<int16_t>(i));
    g.m.Arcs[k].Vitesse = 10.0f * i;
    g.m.Arcs[k].Oriente = i % 2 == 1;
    g.m.Arcs[k].Texte1 = "t" + std::to_string(i);
  }
  SupprimeArc(g.m, 3);
  ASSERT_EQ(g.m.NbArcs, 4);
  // Five entries for four arcs, because slot 0 is kept outside the count.
  ASSERT_EQ(g.m.Arcs.size(), 5u);
  EXPECT_EQ(g.m.Arcs[1].Mode, 1);
  EXPECT_EQ(g.m.Arcs[2].Mode, 2);
  EXPECT_EQ(g.m.Arcs[4].Mode, 4);
  // Slot 3: the carried fields of the former arc 5, the derived ones of arc 3.
  EXPECT_EQ(g.m.Arcs[3].Mode, 5);
  EXPECT_EQ(g.m.Arcs[3].dblCodeDe, 5);
  EXPECT_EQ(g.m.Arcs[3].IndiceVers, 1);
  // 30 is arc 3's own speed (10 × 3); arc 5's would have been 50.
  EXPECT_EQ(g.m.Arcs[3].Vitesse, 30.0f);
  EXPECT_TRUE(g.m.Arcs[3].Oriente);
  EXPECT_EQ(g.m.Arcs[3].Texte1, "t3");

  SupprimeArc(g.m, 4);  // the last arc: only the array shrinks
  EXPECT_EQ(g.m.NbArcs, 3);
  // Nothing moved, so slot 3 still holds what the first removal put there.
  EXPECT_EQ(g.m.Arcs[3].Mode, 5);
}

TEST(SupprimeNoeud, DecaleLesNoeudsEtLesIndices) {
  TGrapheTest g(4);
  g.Arc(1, 4, 7);
  g.Arc(2, 3, 7);
  // Indices above 2 drop by one (arc 1's end 4 becomes 3, arc 2's end 3 becomes 2), while an index
  // equal to the removed node is not touched.
  SupprimeNoeud(g.m, 2);
  ASSERT_EQ(g.m.NbNoeuds, 3);
  ASSERT_EQ(g.m.Noeuds.size(), 4u);
  EXPECT_EQ(g.m.Noeuds[2].Code, 3);
  EXPECT_EQ(g.m.Noeuds[3].Code, 4);
  EXPECT_EQ(g.m.Arcs[1].IndiceDe, 1);
  EXPECT_EQ(g.m.Arcs[1].IndiceVers, 3) << "still node 4";
  EXPECT_EQ(g.m.Arcs[2].IndiceDe, 2) << "named the removed node: left for the caller";
  EXPECT_EQ(g.m.Arcs[2].IndiceVers, 2);
  EXPECT_EQ(g.m.OrdreNoeuds.size(), 5u) << "the drawing order is not resized";
}

TEST(ImplementeIndicesArcs, IndicesParCodeEtArcsDeconnectes) {
  struct {
    int nbManquants;
    const char* panneau;
  } const cas[] = {
      {0, "Aucun arc déconnecté"},
      {1, " 1 arcs déconnectés"},
      {2, " 2 arcs déconnectés"},
  };
  for (const auto& c : cas) {
    TGrapheTest g(4);
    g.Arc(1, 2, 7);
    g.Arc(3, 3, 7);  // both ends on one node
    g.Arc(4, 1, 7);
    for (int i = 0; i < c.nbManquants; ++i) g.Arc(2, 50 + i, 7);
    // Every index is poisoned with 9, a slot no node has, so each expected value below can only
    // come from the rebuild by code.
    for (int32_t i = 1; i <= g.m.NbArcs; ++i) g.m.Arcs[i].IndiceDe = g.m.Arcs[i].IndiceVers = 9;
    ImplementeIndicesArcs(g.m);
    // The count is printed with a leading blank and the plural form even for one arc; zero has its
    // own wording.
    EXPECT_EQ(g.plateforme.panneaux[5], c.panneau);
    EXPECT_EQ(g.m.Arcs[1].IndiceDe, 1);
    EXPECT_EQ(g.m.Arcs[1].IndiceVers, 2);
    EXPECT_EQ(g.m.Arcs[2].IndiceDe, 3);
    EXPECT_EQ(g.m.Arcs[2].IndiceVers, 3);
    EXPECT_EQ(g.m.Arcs[3].IndiceDe, 4);
    for (int i = 0; i < c.nbManquants; ++i) {
      // The origin code 2 exists, yet the arc whose end code (50 + i) matches no node gets both
      // indices cleared.
      EXPECT_EQ(g.m.Arcs[4 + i].IndiceDe, 0) << "both ends 0 even when one was found";
      EXPECT_EQ(g.m.Arcs[4 + i].IndiceVers, 0);
    }
  }
}

// With no node at all, the one arc is reported as disconnected; a graph with nodes but no arcs
// reports none.
TEST(ImplementeIndicesArcs, SansNoeudToutEstDeconnecte) {
  TGrapheTest g(0);
  g.Arc(1, 2, 7);
  ImplementeIndicesArcs(g.m);
  EXPECT_EQ(g.plateforme.panneaux[5], " 1 arcs déconnectés");
  TGrapheTest vide(3);
  ImplementeIndicesArcs(vide.m);
  EXPECT_EQ(vide.plateforme.panneaux[5], "Aucun arc déconnecté");
}

}  // namespace

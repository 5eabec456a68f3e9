/*
 * Tests the graph editing primitives on a TModele: adding arcs and nodes, looking up node codes,
 * matching selection arcs by code, and the raising of VersionGraphe on each change. Arcs and
 * Noeuds are indexed from 1 with slot 0 unused, so n arcs take n+1 elements. Arcs added as
 * "ArcsDéveloppés" are stored after the NbArcs working arcs and counted only in NbArcsDeveloppes.
 */
#include "model/graphe.h"

#include <gtest/gtest.h>

#include <functional>

#include "editing/primitives_graphe.h"
#include "support/graphe_test.h"
#include "support/modele_test.h"

namespace {

// Fixed values for every other field; dep and arr are the times, and 0 for both gives an arc that
// is not oriented.
void AjouteArcSimple(TModele& m, const std::string& genre, int16_t dep = 0, int16_t arr = 0) {
  AjouteArc(m, genre, 1, 2, 1, 2, 7, 10, 12, dep, arr, "1111100", 0, 0, 70, 90);
}

TEST(AjouteArc, SurGrapheVide) {
  TModeleTest t;
  AjouteArcSimple(t.m, "Arcs");
  EXPECT_EQ(t.m.NbArcs, 1);
  EXPECT_EQ(t.m.Arcs.size(), 2u);
  EXPECT_EQ(t.m.Arcs[1].Retenu, 1);
  EXPECT_EQ(t.m.Arcs[1].Jours, "1111100");
  EXPECT_FALSE(t.m.Arcs[1].Oriente);
}

// Ten working arcs plus two developed ones give 13 elements: slot 0, working arcs 1..10, developed
// arcs 11..12.
TEST(AjouteArc, ArcsDeveloppesApresNbArcsSansLeChanger) {
  TModeleTest t;
  for (int i = 0; i < 10; ++i) AjouteArcSimple(t.m, "Arcs");
  AjouteArcSimple(t.m, "ArcsDéveloppés", 480, 540);
  AjouteArcSimple(t.m, "ArcsDéveloppés", 600, 660);
  EXPECT_EQ(t.m.NbArcs, 10);
  EXPECT_EQ(t.m.NbArcsDeveloppes, 2);
  ASSERT_EQ(t.m.Arcs.size(), 13u);
  EXPECT_EQ(t.m.Arcs[11].HeureDepart, 480);
  EXPECT_EQ(t.m.Arcs[12].HeureDepart, 600);
  EXPECT_TRUE(t.m.Arcs[11].Oriente);
}

// A working arc added while developed arcs exist goes in at NbArcs+1 = 2, and the developed arc
// moves up to slot 3.
TEST(AjouteArc, ArcDeTravailPendantLesArcsDeveloppesNeLesEcrasePas) {
  TModeleTest t;
  AjouteArcSimple(t.m, "Arcs");
  AjouteArcSimple(t.m, "ArcsDéveloppés", 480, 540);
  AjouteArcSimple(t.m, "Arcs", 0, 0);
  EXPECT_EQ(t.m.NbArcs, 2);
  ASSERT_EQ(t.m.Arcs.size(), 4u);
  EXPECT_EQ(t.m.Arcs[2].HeureDepart, 0);
  EXPECT_EQ(t.m.Arcs[3].HeureDepart, 480);
}

TEST(AjouteArc, OrientationSelonLHoraire) {
  TModeleTest t;
  AjouteArcSimple(t.m, "Arcs", 0, 0);
  AjouteArcSimple(t.m, "Arcs", 480, 540);
  EXPECT_FALSE(t.m.Arcs[1].Oriente);
  EXPECT_TRUE(t.m.Arcs[2].Oriente);
}

// A 60-character name is cut to 50, and the node's OrdreNoeuds entry is its own index.
TEST(AjouteNoeud, NomCoupeEtOrdreDeDessin) {
  TModeleTest t;
  AjouteNoeud(t.m, "Paris", 75, 2000000, 1, 2, 0);
  AjouteNoeud(t.m, std::string(60, 'x'), 13, 800000, 3, 4, 0);
  EXPECT_EQ(t.m.NbNoeuds, 2);
  EXPECT_EQ(t.m.Noeuds[2].Nom, std::string(50, 'x'));
  EXPECT_EQ(t.m.Noeuds[1].Nom.size(), 50u);
  EXPECT_EQ(t.m.OrdreNoeuds[2], 2);
  EXPECT_TRUE(t.m.Noeuds[2].Dessine);
}

// Codes are compared exactly: 1234567890.5 does not match 1234567890, and an empty graph matches
// nothing, not even 0.
TEST(ExisteNoeud, CodesExacts) {
  TModeleTest t;
  EXPECT_FALSE(ExisteNoeud(t.m, 0));
  AjouteNoeud(t.m, "A", 1234567890, 0, 0, 0, 0);
  EXPECT_TRUE(ExisteNoeud(t.m, 1234567890));
  EXPECT_FALSE(ExisteNoeud(t.m, 1234567890.5));
}

// Only the codes of ArcsSelection[1] are compared with the codes of the two nodes, and the order
// counts: 10→20 matches nodes 1,2 but not 2,1.
TEST(EstArcEntreNoeuds, ParCodeDansLaCopie) {
  TModeleTest t;
  AjouteNoeud(t.m, "A", 10, 0, 0, 0, 0);
  AjouteNoeud(t.m, "B", 20, 0, 0, 0, 0);
  t.m.ArcsSelection.resize(2);
  t.m.ArcsSelection[1].dblCodeDe = 10;
  t.m.ArcsSelection[1].dblCodeVers = 20;
  EXPECT_TRUE(EstArcEntreNoeuds(t.m, 1, 1, 2));
  EXPECT_FALSE(EstArcEntreNoeuds(t.m, 1, 2, 1));
}

}  // namespace

// Every change to the nodes or arcs raises the graph version, so that what
// was derived from the graph before can tell it is stale.
TEST(VersionGraphe, LeveeParChaqueChangement) {
  TGrapheTest g(3);
  TModele& m = g.m;
  g.Arc(1, 2, 7);
  g.Arc(2, 3, 7);
  struct TCas {
    const char* raison;
    std::function<void()> change;
  };
  // The cases run in order on the same graph, so each sees the earlier ones: node 4 exists by the
  // time it is removed.
  const TCas cas[] = {
      {"arc added", [&] { AjouteArc(m, "Arcs", 1, 3, 1, 3, 7, 5, 5, 0, 0, "1111111", 0, 0, 0, 0); }},
      {"node added", [&] { AjouteNoeud(m, "Nouveau", 4, 10, 1, 1, 0); }},
      {"arc removed", [&] { SupprimeArc(m, 1); }},
      {"indices rebuilt", [&] { ImplementeIndicesArcs(m); }},
      {"node removed", [&] { SupprimeNoeud(m, 4); }},
  };
  for (const auto& c : cas) {
    // Each change is measured against the version just before it, so every case must raise it on
    // its own.
    const auto avant = m.VersionGraphe;
    c.change();
    EXPECT_GT(m.VersionGraphe, avant) << c.raison;
  }
}

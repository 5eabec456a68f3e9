/*
 * Tests removal of arcs and nodes from a graph kept in 1-based arrays. ElimineArcsEntreNoeuds
 * removes arcs of one mode between two nodes in both directions: either all of them, or only the
 * runs at given departure and arrival times. ElimineNoeud removes a node by index together with
 * every arc touching its code, shifts later nodes down, and rewrites node values and value arcs to
 * the new indices. Of the two Remplace functions, one rewrites indices and the other codes in the
 * arcs. Most tests also check that VersionGraphe rises and what reports reach the platform stub.
 */
#include "editing/elimination.h"

#include <gtest/gtest.h>

#include "editing/primitives_graphe.h"
#include "platform/texte.h"
#include "support/graphe_test.h"

namespace {

//   1 <-> 2 in mode 4 (both ways), 1 -> 2 in mode 5, 2 -> 3 in mode 4;
//   the last arc of the array is again 2 -> 1 in mode 4, so that it is the
//   arc moved into a freed slot that is removed next.
TEST(ElimineArcsEntreNoeuds, LesDeuxSensDuModeEtLeRapport) {
  // With times 0 the whole mode goes: arcs 1, 2 and 5 leave and 2 stay. With 700/710 only the 2->1
  // run at those times goes, leaving 4. With 1/2 nothing matches and all 5 stay.
  const struct {
    bool horaire;
    int16_t depart, arrivee;
    int32_t restent;
    std::string rapport;
    const char* raison;
  } cas[] = {
      {false, 0, 0, 2, " 3 arcs ont été éliminés.\rDernier numéro de ligne :  2", "every arc of the mode, both ways"},
      {true, 700, 710, 4, " 1 arc a été éliminé.\rNuméro de ligne :  2", "only the run at those times"},
      {true, 1, 2, 5, " 0 arc a été éliminé.\rNuméro de ligne :  0", "nothing at those times"},
  };
  for (const auto& c : cas) {
    TGrapheTest g(3);
    g.m.Affichage.MessageElimination = true;
    g.m.Eliminations.EliminationHoraire = c.horaire;
    g.Arc(1, 2, 4, 600, 610);
    g.Arc(2, 1, 4, 700, 710);
    g.Arc(1, 2, 5);
    g.Arc(2, 3, 4);
    g.Arc(2, 1, 4, 800, 810);
    const auto version = g.m.VersionGraphe;
    ElimineArcsEntreNoeuds(g.m, 1, 2, 4, c.depart, c.arrivee);
    EXPECT_EQ(g.m.NbArcs, c.restent) << c.raison;
    // The array shrinks along with the count and keeps slot 0.
    EXPECT_EQ(g.m.Arcs.size(), static_cast<std::size_t>(c.restent) + 1);
    ASSERT_EQ(g.plateforme.messages.size(), 1u);
    EXPECT_EQ(g.plateforme.messages[0].texte, c.rapport) << c.raison;
    EXPECT_EQ(g.plateforme.messages[0].titre, "Elimination des arcs");
    EXPECT_EQ(g.plateforme.messages[0].icone, TIcone::Information);
    // The same report is also kept in m.Message.
    EXPECT_EQ(g.m.Message, c.rapport);
    // The version rises even when no arc was removed, as in the third case.
    EXPECT_GT(g.m.VersionGraphe, version);
    for (int32_t i = 1; i <= g.m.NbArcs; ++i) {
      const TArc& a = g.m.Arcs[i];
      const bool paire = (a.dblCodeDe == 1 && a.dblCodeVers == 2) || (a.dblCodeDe == 2 && a.dblCodeVers == 1);
      // In timetable mode the other mode-4 runs of the pair are expected to remain, so this check
      // applies only to the first case.
      if (!c.horaire) {
        EXPECT_FALSE(paire && a.Mode == 4) << c.raison;
      }
    }
  }
}

TEST(ElimineArcsEntreNoeuds, SansMessage) {
  TGrapheTest g(2);
  g.m.Affichage.MessageElimination = false;
  g.Arc(1, 2, 4);
  // The ends are given as 2,1 and the 1->2 arc still goes, since both directions are taken.
  ElimineArcsEntreNoeuds(g.m, 2, 1, 4, 0, 0);
  EXPECT_EQ(g.m.NbArcs, 0);
  EXPECT_TRUE(g.plateforme.messages.empty());
}

//   nodes 1 "A" (code 1), 2 "B" (code 2), 3 "B bis" (code 2), 4 "C" (code 4)
//   arcs 1 -> 2, 2 -> 4, 4 -> 1, 3 -> 4 (by index to the second B)
TEST(ElimineNoeud, UnCodePartageOteTousLesArcsEtLePremierNoeud) {
  TGrapheTest g(4);
  g.m.Noeuds[2].Nom = TexteFixe("BORDEAUX SAINT-JEAN", 50);
  // Node 3 shares code 2 with node 2, so removing node 2 by index must leave node 3.
  g.m.Noeuds[3].Code = 2;
  g.m.Noeuds[4].Code = 4;
  g.Arc(1, 2, 1);
  g.Arc(2, 4, 1);
  // Indices are set by hand where an arc has to point at node 4 by index.
  g.m.Arcs[2].IndiceVers = 4;
  g.Arc(4, 1, 1);
  g.m.Arcs[3].IndiceDe = 4;
  g.Arc(1, 4, 1);
  g.m.Arcs[4].IndiceVers = 4;
  // Values on the nodes: one on node 2 (removed), one on node 4 (moves down).
  TValeurs& v = g.m.Valeurs;
  v.ValeursNoeuds.assign(5, TNoeudValeur{});
  v.FacteursCercles.assign(5, 1.0f);
  v.ValeursNoeuds[1] = {2, 2, 50};
  v.ValeursNoeuds[2] = {4, 4, 30};
  v.ArcsVal1.push_back({1, 1, 4, 4, 12});
  v.NbArcsVal1 = 1;
  int listes = 0;
  g.m.ServicesChargement.RemplitListesNoeuds = [&] { ++listes; };
  const auto version = g.m.VersionGraphe;

  // Removing index 2 takes arcs 1->2 and 2->4; node 3 moves to index 2 and node 4 to index 3.
  ElimineNoeud(g.m, 2);

  EXPECT_EQ(g.m.NbArcs, 2);
  for (int32_t i = 1; i <= g.m.NbArcs; ++i) {
    EXPECT_NE(g.m.Arcs[i].dblCodeDe, 2);
    EXPECT_NE(g.m.Arcs[i].dblCodeVers, 2);
    // After the shift, each remaining arc's indices must still lead to nodes carrying its codes.
    EXPECT_EQ(g.m.Noeuds[g.m.Arcs[i].IndiceDe].Code, g.m.Arcs[i].dblCodeDe);
    EXPECT_EQ(g.m.Noeuds[g.m.Arcs[i].IndiceVers].Code, g.m.Arcs[i].dblCodeVers);
  }
  ASSERT_EQ(g.m.NbNoeuds, 3);
  EXPECT_EQ(g.m.Noeuds[2].Code, 2) << "the second node of the code stays";
  EXPECT_EQ(g.m.Noeuds.size(), 4u);
  // Node and order arrays both shrink to NbNoeuds+1.
  EXPECT_EQ(g.m.OrdreNoeuds.size(), 4u);
  EXPECT_EQ(g.m.Eliminations.NbArcsEliminesNoeud, 2);
  EXPECT_EQ(listes, 1);
  const std::vector<std::string> rapport = {"Le noeud " + TexteFixe("BORDEAUX SAINT-JEAN", 50) +
                                            " a été éliminé.\r 2 arc(s) a(ont) été éliminé(s)."};
  EXPECT_EQ(g.plateforme.Textes(), rapport);
  EXPECT_EQ(g.plateforme.messages[0].titre, "Elimination d'un noeud");
  // Panel 5 shows the name cut to 12 characters followed by "...".
  EXPECT_EQ(g.plateforme.historiquePanneau5.front(), "Elimination des arcs connectés à BORDEAUX SAI...");
  EXPECT_EQ(v.ValeursNoeuds[1].Indice, 0) << "the value of the removed node is gone";
  EXPECT_EQ(v.ValeursNoeuds[1].Valeur, 0);
  // The circle factor of the freed value is set to 0 as well.
  EXPECT_EQ(v.FacteursCercles[1], 0);
  EXPECT_EQ(v.ValeursNoeuds[2].Indice, 3) << "node C moved down";
  // The value arc's end at old index 4 follows node C to 3; its end at 1 stays.
  EXPECT_EQ(v.ArcsVal1[1].IndiceVers, 3);
  EXPECT_EQ(v.ArcsVal1[1].IndiceDe, 1);
  EXPECT_GT(g.m.VersionGraphe, version);
}

TEST(ElimineNoeud, SansMessageMaisListesEtProgression) {
  TGrapheTest g(2);
  g.Arc(1, 2, 1);
  int listes = 0;
  g.m.ServicesChargement.RemplitListesNoeuds = [&] { ++listes; };
  g.m.Eliminations.SansMessageElimNoeud = true;
  // Index 7 does not exist, so nothing is removed, yet the node lists are still refilled and the
  // progress bar closed.
  ElimineNoeud(g.m, 7);
  EXPECT_TRUE(g.plateforme.messages.empty());
  EXPECT_EQ(listes, 1);
  EXPECT_EQ(g.m.NbNoeuds, 2);
  EXPECT_EQ(g.m.NbArcs, 1);
  EXPECT_FALSE(g.plateforme.barre.back().first) << "the closing progress call";

  g.m.Eliminations.SansMessageElimNoeud = false;
  ElimineNoeud(g.m, 7);
  // A node that is not found is reported under the placeholder name, with 0 arcs.
  const std::vector<std::string> rapport = {"Le noeud <noeud non trouvé> a été éliminé.\r 0 arc(s) a(ont) été éliminé(s)."};
  EXPECT_EQ(g.plateforme.Textes(), rapport);
}

TEST(RemplaceNoeudDansArcs, IndicesSeulement) {
  TGrapheTest g(3);
  g.Arc(3, 1, 1);
  g.Arc(2, 3, 1);
  // The argument order is new index, then old: every end at 3 becomes 2.
  RemplaceNoeudDansArcs(g.m, 2, 3);
  EXPECT_EQ(g.m.Arcs[1].IndiceDe, 2);
  EXPECT_EQ(g.m.Arcs[2].IndiceVers, 2);
  EXPECT_EQ(g.m.Arcs[1].dblCodeDe, 3) << "codes untouched";
}

TEST(RemplaceCodeNoeudDansArcs, CodesSeulement) {
  TGrapheTest g(3);
  g.Arc(3, 1, 1);
  g.Arc(3, 3, 1);
  const auto version = g.m.VersionGraphe;
  // Here the order is old code, then new: 3 becomes 30, at both ends of arc 2.
  RemplaceCodeNoeudDansArcs(g.m, 3, 30);
  EXPECT_EQ(g.m.Arcs[1].dblCodeDe, 30);
  EXPECT_EQ(g.m.Arcs[2].dblCodeDe, 30);
  EXPECT_EQ(g.m.Arcs[2].dblCodeVers, 30);
  EXPECT_EQ(g.m.Arcs[1].IndiceDe, 3) << "indices untouched";
  EXPECT_GT(g.m.VersionGraphe, version);
}

}  // namespace

/*
 * Runs OptimiseHoraires on small graphs and checks which stations it removes, what it asks and
 * what it shows. Each test queues the platform's message-box answers before the call. The first
 * answer goes to the opening question, whether to ask before each removal. Non there means no
 * per-node question follows.
 */
#include "timetables/optimisation_horaire.h"

#include <gtest/gtest.h>

#include "editing/clic_carte.h"
#include "support/graphe_test.h"

namespace {

// A (1) -> B (2) -> C (3) by "Autorail 75" (code 41) legs, with the direct
// arc A -> C; A and C also have a road to D (4), which keeps them.
//
//   A ---> B ---> C
//    \----------->/
//     \   D     /      (roads A - D and C - D)
struct TOptimisationTest : TGrapheTest {
  TOptimisationTest() : TGrapheTest(4) {
    m.ModeAutorail75().Vitesse = 75;
    // The leg into B arrives at 620, the minute the leg out of B departs, so B's only direct-mode
    // arrival has a matching departure.
    Train(1, 2, 600, 620);
    Train(2, 3, 620, 650);
    Train(1, 3, 600, 650);
    // Road arcs carry no times, so A and C each touch an untimetabled arc.
    Arc(1, 4, 7);
    Arc(3, 4, 7);
  }
  int32_t Train(double de, double vers, int16_t depart, int16_t arrivee, int16_t mode = 41) {
    return Arc(de, vers, mode, depart, arrivee);
  }
};

TEST(OptimiseHoraires, ArretsGardesEtElimines) {
  // A leg ending at B at 720 leaves an arrival with no 720 departure. A road or untimetabled air
  // arc at B fails the all-timetabled test. An arrival in mode 4 is never matched against
  // departures.
  const struct {
    void (*prepare)(TOptimisationTest&);
    bool bElimine;
    const char* raison;
  } cas[] = {
      {[](TOptimisationTest&) {}, true, "every train passes through B"},
      {[](TOptimisationTest& t) { t.Train(1, 2, 700, 720); }, false, "a train ends at B"},
      {[](TOptimisationTest& t) { t.Arc(2, 4, 7); }, false, "a road arc at B"},
      {[](TOptimisationTest& t) { t.Arc(2, 4, 1); }, false, "a permanent air link at B"},
      {[](TOptimisationTest& t) { t.Train(4, 2, 500, 530, 4); }, true, "another timetabled mode arrives"},
  };
  for (const auto& c : cas) {
    TOptimisationTest t;
    c.prepare(t);
    t.plateforme.reponsesMsgBox = {TReponse::Non};
    OptimiseHoraires(t.m);
    bool b = false;
    // B is looked up by code 2, since a removal shifts the nodes that follow it.
    for (int32_t i = 1; i <= t.m.NbNoeuds; ++i) b = b || t.m.Noeuds[i].Code == 2;
    EXPECT_EQ(!b, c.bElimine) << c.raison;
    EXPECT_FALSE(t.m.Eliminations.SansMessageElimNoeud);
  }
}

TEST(OptimiseHoraires, SansQuestionPuisPanneaux) {
  TOptimisationTest t;
  t.plateforme.reponsesMsgBox = {TReponse::Non};
  OptimiseHoraires(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u) << "no question per node";
  EXPECT_EQ(t.plateforme.messages[0].texte, "Voulez-vous demander l'accord avant d'éliminer les noeud ?");
  EXPECT_EQ(t.plateforme.messages[0].titre, "Elimination d'un noeud");
  EXPECT_EQ(t.m.NbNoeuds, 3) << "only B goes";
  // Five arcs less the two legs through B leave A → C and the two roads.
  EXPECT_EQ(t.m.NbArcs, 3);
  EXPECT_EQ(t.plateforme.panneaux[1], "3 noeuds ");
  EXPECT_EQ(t.plateforme.panneaux[2], "3 arcs ");
}

TEST(OptimiseHoraires, NonPourUnNoeud) {
  TOptimisationTest t;
  t.plateforme.reponsesMsgBox = {TReponse::Oui, TReponse::Non};
  OptimiseHoraires(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 2u);
  // The name is padded to 50 characters: N2 plus 48 spaces.
  EXPECT_EQ(t.plateforme.messages[1].texte, "Etes-vous d'accord pour éliminer le noeud N2" + std::string(48, ' ') + " ?");
  EXPECT_EQ(t.m.NbNoeuds, 4);
}

TEST(OptimiseHoraires, DeuxNoeudsQuiSeSuivent) {
  // A -> B -> C -> D with every direct arc, and a road from A to D: B and
  // C both go.
  TGrapheTest t(4);
  const int16_t h[] = {600, 620, 650, 690};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) t.Arc(i + 1, j + 1, 41, h[i], h[j]);
  t.Arc(1, 4, 7);
  t.plateforme.reponsesMsgBox = {TReponse::Non};
  // After B goes, C still has the arrival A → C at 650 and the departure C → D at 650, so C goes
  // too and only A → D and the road remain.
  OptimiseHoraires(t.m);
  ASSERT_EQ(t.m.NbNoeuds, 2);
  EXPECT_EQ(t.m.Noeuds[1].Code, 1);
  EXPECT_EQ(t.m.Noeuds[2].Code, 4);
  ASSERT_EQ(t.m.NbArcs, 2);
}

TEST(OptimiseHoraires, LesArcsDeplacesRetrouventLeurVitesse) {
  TOptimisationTest t;
  t.m.ModeRue25VI().Vitesse = 25;
  t.Arc(1, 4, 75);
  t.Arc(4, 1, 75);  // the last arc: it moves into B's first slot
  t.plateforme.reponsesMsgBox = {TReponse::Non};
  // Fields derived from the mode are computed again after removals, so every mode-75 arc, moved or
  // not, must carry the speed set above.
  OptimiseHoraires(t.m);
  ASSERT_EQ(t.m.NbNoeuds, 3);
  for (int32_t k = 1; k <= t.m.NbArcs; ++k) {
    const TArc& a = t.m.Arcs[k];
    if (a.Mode != 75) continue;
    EXPECT_FLOAT_EQ(a.Vitesse, 25) << k;
    EXPECT_FALSE(a.Oriente) << "a one-way street taken both ways is a two-way pair";
  }
}

}  // namespace

/*
 * Tests `DeveloppeHorairesArcs`, which appends direct arcs joining timetabled legs after the
 * existing arcs. For train 0, the tests expect legs that meet at the same minute to be chained,
 * with each direct's time being the legs' times summed. For a numbered train, each direct runs
 * from a stop of its run to a later stop, and its time is the arrival minute less the departure
 * minute. `THorairesTest` adds legs with `Jambe` and reads the new arcs back with `Directs`.
 * Further tests check the cases that add nothing, a second call, a refused memory budget, and the
 * menu handler.
 */
#include "timetables/developpement_horaire.h"

#include <gtest/gtest.h>

#include "support/graphe_test.h"

namespace {

// Stops A, B, C, D are nodes 1 to 4 (code = index). Legs are 10 km and
// 10 minutes long unless said otherwise; times in minutes after midnight.
struct THorairesTest : TGrapheTest {
  // The fixture builds four nodes. The two mode speeds are set because the tests expect the
  // directs' lengths and speeds to come from those modes.
  THorairesTest() : TGrapheTest(4) {
    m.ModeAutorail75().Vitesse = 75;
    m.ModeCorail110().Vitesse = 110;
  }
  // Adds a timetabled leg with mode 4 and train 0 by default, and returns the new arc's number so
  // a test can change its fields.
  int32_t Jambe(double de, double vers, int16_t depart, int16_t arrivee, int32_t train = 0, int16_t mode = 4) {
    const int32_t k = Arc(de, vers, mode, depart, arrivee);
    m.Arcs[k].NumeroLigne = train;
    return k;
  }
  struct TDirect {
    double de, vers;
    int16_t depart, arrivee;
    float temps;
    bool operator==(const TDirect&) const = default;
  };
  // Collects the arcs numbered from `depuis` up to `NbArcs` inclusive. Passing the first number
  // after the legs yields the directs alone, in creation order.
  std::vector<TDirect> Directs(int32_t depuis) const {
    std::vector<TDirect> v;
    for (int32_t k = depuis; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      v.push_back({a.dblCodeDe, a.dblCodeVers, a.HeureDepart, a.HeureArrivee, a.Temps});
    }
    return v;
  }
};

using D = THorairesTest::TDirect;

TEST(DeveloppeHorairesArcs, TroisJambesBoutABout) {
  THorairesTest t;
  t.Jambe(1, 2, 600, 620);
  t.Jambe(2, 3, 620, 650);
  t.Jambe(3, 4, 650, 690);
  ASSERT_TRUE(DeveloppeHorairesArcs(t.m));
  // For train 0, the legs' default times of 10 are summed: A→C and B→D give 20, and A→D gives 30.
  EXPECT_EQ(t.Directs(4), (std::vector<D>{{1, 3, 600, 650, 20}, {2, 4, 620, 690, 20}, {1, 4, 600, 690, 30}}));
  for (int32_t k = 4; k <= 6; ++k) {
    EXPECT_EQ(t.m.Arcs[k].Mode, 41) << "Autorail 75";
    EXPECT_TRUE(t.m.Arcs[k].Oriente);
  }
  EXPECT_FLOAT_EQ(t.m.Arcs[6].Longueur, 30) << "the legs' lengths summed";
}

// A -> B 10:00-10:20, B -> C 10:20-10:50, C -> D 10:50-11:30, train 0. A
// join carries its first leg's capacity; A -> D is the direct A -> C joined
// with C -> D, so it carries A -> C's.
TEST(DeveloppeHorairesArcs, BoutABoutLaCapaciteDeLaPremiereJambe) {
  struct Cas {
    int32_t jambes[3];
    int32_t ac, bd, ad;
    const char* raison;
  } const cas[] = {
      {{300, 300, 300}, 300, 300, 300, "one capacity along the train"},
      {{300, 200, 100}, 300, 200, 300, "A -> D through the direct A -> C"},
  };
  for (const Cas& c : cas) {
    THorairesTest t;
    t.m.Arcs[t.Jambe(1, 2, 600, 620)].Capacite = c.jambes[0];
    t.m.Arcs[t.Jambe(2, 3, 620, 650)].Capacite = c.jambes[1];
    t.m.Arcs[t.Jambe(3, 4, 650, 690)].Capacite = c.jambes[2];
    ASSERT_TRUE(DeveloppeHorairesArcs(t.m));
    ASSERT_EQ(t.Directs(4), (std::vector<D>{{1, 3, 600, 650, 20}, {2, 4, 620, 690, 20}, {1, 4, 600, 690, 30}}));
    // The capacities expected for each direct follow the chain A → C, then A → C joined with C →
    // D. In the second case, A → D carries 300 and not 100.
    EXPECT_EQ(t.m.Arcs[4].Capacite, c.ac) << c.raison;
    EXPECT_EQ(t.m.Arcs[5].Capacite, c.bd) << c.raison;
    EXPECT_EQ(t.m.Arcs[6].Capacite, c.ad) << c.raison;
  }
}

TEST(DeveloppeHorairesArcs, ParCourses) {
  THorairesTest t;
  t.Jambe(1, 2, 600, 620, 123);
  t.Jambe(2, 3, 620, 650, 123);
  t.Jambe(3, 4, 650, 690, 123);
  t.m.Arcs[1].Capacite = 400;
  ASSERT_TRUE(DeveloppeHorairesArcs(t.m));
  // For the run, the directs come in the order A→C, A→D, then B→D, and each time is a clock
  // difference. For example, A→C is 650 − 600 = 50, so its length is 50 × 75 / 60 = 62.5.
  EXPECT_EQ(t.Directs(4), (std::vector<D>{{1, 3, 600, 650, 50}, {1, 4, 600, 690, 90}, {2, 4, 620, 690, 70}}));
  EXPECT_FLOAT_EQ(t.m.Arcs[4].Longueur, 50 * 75 / 60.0f);
  EXPECT_EQ(t.m.Arcs[4].Jours, "       ");
  EXPECT_EQ(t.m.Arcs[4].NumeroLigne, 123);
  EXPECT_EQ(t.m.Arcs[4].Capacite, 400);
  EXPECT_FLOAT_EQ(t.m.Arcs[4].Vitesse, 110) << "the speed of the run's mode";
}

TEST(DeveloppeHorairesArcs, RienADevelopper) {
  const struct {
    std::vector<std::tuple<double, double, int16_t, int16_t, int32_t, int16_t>> jambes;  // de, vers, dép., arr., train, mode
    const char* raison;
  } cas[] = {
      {{{1, 2, 600, 620, 0, 4}, {2, 3, 621, 650, 0, 4}}, "a leg one minute late"},
      {{{1, 2, 600, 620, 0, 811}, {2, 3, 620, 650, 0, 811}}, "Bus 8 is not developed"},
      {{{1, 2, 600, 620, 0, 4}, {2, 1, 620, 640, 0, 4}}, "no arc from A back to A"},
      {{{1, 2, 600, 620, 7, 4}, {2, 3, 622, 650, 7, 4}}, "a run ends where a leg leaves two minutes late"},
      {{{1, 2, 600, 620, 7, 4}, {2, 1, 620, 640, 7, 4}}, "a run back to its first stop gives no loop"},
      {{{1, 2, 0, 0, 0, 4}, {2, 3, 0, 0, 0, 4}}, "permanent rail arcs meet at no minute"},
      {{{1, 2, 0, 0, 350, 4}, {2, 3, 0, 0, 350, 4}}, "a flow is no train number"},
      {{{1, 2, 600, 620, 5, 4}}, "a run of one leg"},
  };
  for (const auto& c : cas) {
    THorairesTest t;
    for (const auto& [de, vers, depart, arrivee, train, mode] : c.jambes) t.Jambe(de, vers, depart, arrivee, train, mode);
    const int32_t avant = t.m.NbArcs;
    ASSERT_TRUE(DeveloppeHorairesArcs(t.m));
    // The arc count must be unchanged in every case.
    EXPECT_EQ(t.m.NbArcs, avant) << c.raison;
  }
}

TEST(DeveloppeHorairesArcs, LaCourseFinitAvecLeDernierArc) {
  THorairesTest t;
  t.Jambe(1, 2, 600, 620, 9);
  t.Jambe(2, 3, 622, 650, 9);
  t.Jambe(3, 4, 650, 690, 9);
  ASSERT_TRUE(DeveloppeHorairesArcs(t.m));
  // The two-minute wait at B ends the run there, so a new run starts at B. Only B→D is added, with
  // 690 − 622 = 68.
  EXPECT_EQ(t.Directs(4), (std::vector<D>{{2, 4, 622, 690, 68}}));
}

TEST(DeveloppeHorairesArcs, ApresMinuitLaDureeRestepositive) {
  THorairesTest t;
  t.Jambe(1, 2, 1420, 1430, 8);
  t.Jambe(2, 3, 1430, 20, 8);
  ASSERT_TRUE(DeveloppeHorairesArcs(t.m));
  // The arrival at 20 is read as being on the next day: 1440 − 1420 + 20 = 40 minutes.
  EXPECT_EQ(t.Directs(3), (std::vector<D>{{1, 3, 1420, 20, 40}}));
  EXPECT_GT(t.m.Arcs[3].Longueur, 0);
}

TEST(DeveloppeHorairesArcs, UneSecondeFoisNAjouteRien) {
  for (const int32_t train : {0, 123}) {
    THorairesTest t;
    t.Jambe(1, 2, 600, 620, train);
    t.Jambe(2, 3, 620, 650, train);
    t.Jambe(3, 4, 650, 690, train);
    ASSERT_TRUE(DeveloppeHorairesArcs(t.m));
    ASSERT_EQ(t.m.NbArcs, 6);
    // The second call must find every direct already present and add nothing, for train 0 and for
    // a numbered train alike.
    ASSERT_TRUE(DeveloppeHorairesArcs(t.m));
    EXPECT_EQ(t.m.NbArcs, 6) << "train " << train;
  }
}

TEST(DeveloppeHorairesArcs, MemoireRefusee) {
  THorairesTest t;
  t.Jambe(1, 2, 600, 620, 123);
  t.Jambe(2, 3, 620, 650, 123);
  // A memory budget of 1 makes the development refuse. Both legs stay, and exactly one message is
  // shown.
  t.m.Chemins.MemoireDisponibleImposee = 1;
  EXPECT_FALSE(DeveloppeHorairesArcs(t.m));
  EXPECT_EQ(t.m.NbArcs, 2);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Erreur dans le développement horaire.\rCause possible: trop d'arcs directs à créer.\r"
            "Aucun arc n'a été ajouté.");
}

TEST(menDéveloppmentHoraire, PanneauEtOptimisation) {
  THorairesTest t;
  t.Jambe(1, 2, 600, 620, 123);
  t.Jambe(2, 3, 620, 650, 123);
  t.m.Menus.Active("menOptimisationHoraire", false);
  // Through the menu, the panel reports the arc count. The optimisation menu and its button are
  // enabled, and the new arc 3 gets the node indices of A and C.
  menDéveloppmentHoraire_Click(t.m);
  EXPECT_EQ(t.plateforme.panneaux[2], "3 arcs ");
  EXPECT_TRUE(t.m.Menus.EstActif("menOptimisationHoraire"));
  EXPECT_TRUE(t.m.Eliminations.BoutonOptimiseHorairesVisible);
  EXPECT_EQ(t.m.Arcs[3].IndiceDe, 1);
  EXPECT_EQ(t.m.Arcs[3].IndiceVers, 3);
}

}  // namespace

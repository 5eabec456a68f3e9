/*
 * Tests how PrepareFloydHorairesDepart and PrepareFloydHorairesArrivee seed the timetable Floyd
 * tables. A pair with arcs gets one slot per arc, numbered from 2, plus slot 1 holding a copy of
 * the best arc for the reference time; the TCasSemis cases check those times across midnight and
 * day shifts. Further tests check the fields copied from arcs, the slots of pairs without arcs,
 * the rebuilding of tables built for another algorithm or an older graph, the refusal under a
 * memory cap, and that seeding and updating leave the arcs' own times and their saved file
 * unchanged.
 */
#include "timetable_paths/floyd_horaire.h"

#include <gtest/gtest.h>

#include "model/fichiers_graphe.h"
#include "paths/arcs_minimaux.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/reseau_horaire.h"

namespace {


// Record index held by slot s of pair (i, j), slot 1 unless one is given.
int32_t Indice(const TModele& m, int i, int j, int s = 1) { return m.TablesHoraires.pCheMin(i, j, s); }

struct THeures {
  int dep, arr;
};

// ---------------------------------------------------------------- seeding

struct TCasSemis {
  // Arcs handed to ConstruitReseau on a three-node network.
  std::initializer_list<TArcT> arcs;
  bool arrivee;
  int16_t reference;
  THeures slot1;             // times of slot 1 of (1, 2); 32000: no path
  int16_t nbChemins;         // NbCheminsParPaire(1, 2)
  std::vector<THeures> arcs12;  // slots 2.. of (1, 2)
  const char* raison;
};

// Traced: departing at 480, the trains leaving at 470 and 480 are shifted a day to 1910 and 1920,
// so slot 1 takes the 490 train. The 1430 train arriving at 10 arrives at 1450, and with reference
// 1435 it moves whole to 2870. A train at 15 with reference 1471 gains 1440 twice, to 2895. Under
// the arrival constraint the slots keep the arcs' own times, and slot 1 takes the latest departure
// arriving by the reference: 500-535 of the three. The count is slot 1 plus one slot per arc.
TEST(PrepareFloydHoraires, SemisDesPaires) {
  const TCasSemis cas[] = {
      {{{1, 2, kModeMarche, 12}}, false, 480, {480, 492}, 1, {}, "a walk leaves at the reference time"},
      {{{1, 2, kModeMarche, 12}}, true, 480, {467, 479}, 1, {}, "a walk arrives a minute before it"},
      {{{1, 2, kModeMarche, 12}}, true, 0, {-13, -1}, 1, {}, "before midnight of the reference day"},
      {{{1, 2, kModeTGV, 50, 470, 520}, {1, 2, kModeTGV, 50, 480, 530}, {1, 2, kModeTGV, 50, 490, 540}},
       false, 480, {490, 540}, 4, {{1910, 1960}, {1920, 1970}, {490, 540}},
       "trains leaving at or before the reference time are the next day's"},
      {{{1, 2, kModeTGV, 20, 1430, 10}}, false, 1435, {2870, 2890}, 2, {{2870, 2890}},
       "past midnight, then the next day"},
      {{{1, 2, kModeTGV, 20, 1430, 10}}, false, 1420, {1430, 1450}, 2, {{1430, 1450}}, "an arrival past midnight"},
      {{{1, 2, kModeTGV, 0, 0, 0}}, false, 480, {1440, 1440}, 2, {{1440, 1440}}, "a train without times"},
      {{{1, 2, kModeCorail, 5, 15, 20}}, false, 1471, {2895, 2900}, 2, {{2895, 2900}},
       "a reference past the next midnight: the train is taken as many days later as it takes"},
      {{{1, 2, kModeTGV, 40, 480, 520}, {1, 2, kModeTGV, 35, 500, 535}, {1, 2, kModeTGV, 40, 510, 550}},
       true, 540, {500, 535}, 4, {{480, 520}, {500, 535}, {510, 550}},
       "the latest departure arriving by the reference time"},
      {{{1, 2, kModeTGV, 40, 510, 550}}, true, 540, {32000, 32000}, 2, {{510, 550}},
       "no train arrives in time: no path, the train keeps its record"},
      {{{1, 2, kModeTGV, 40, 510, 540}}, true, 540, {510, 540}, 2, {{510, 540}}, "an arrival at the reference time"},
  };
  // Each case seeds a fresh model, so no record or slot carries over.
  for (const auto& k : cas) {
    TModeleTest t;
    ConstruitReseau(t.m, 3, k.arcs);
    ChoisitFloyd(t.m);
    t.m.HeureReference = k.reference;
    ASSERT_TRUE(k.arrivee ? PrepareFloydHorairesArrivee(t.m) : PrepareFloydHorairesDepart(t.m)) << k.raison;
    EXPECT_EQ(Slot(t.m, 1, 2).HeureDepart, k.slot1.dep) << k.raison;
    EXPECT_EQ(Slot(t.m, 1, 2).HeureArrivee, k.slot1.arr) << k.raison;
    EXPECT_EQ(t.m.CheminsHoraires.NbCheminsParPaire(1, 2), k.nbChemins) << k.raison;
    for (std::size_t s = 0; s < k.arcs12.size(); ++s) {
      const auto& e = Slot(t.m, 1, 2, static_cast<int>(s) + 2);
      EXPECT_EQ(e.HeureDepart, k.arcs12[s].dep) << k.raison << ", slot " << s + 2;
      EXPECT_EQ(e.HeureArrivee, k.arcs12[s].arr) << k.raison << ", slot " << s + 2;
      EXPECT_EQ(e.NoeudDe, 1);
      EXPECT_EQ(e.NoeudVers, 2);
      // Slot 1 holds a copy of its own, never an arc's record.
      EXPECT_NE(Indice(t.m, 1, 2, static_cast<int>(s) + 2), Indice(t.m, 1, 2)) << k.raison;
    }
    // Seeding must not show any message.
    EXPECT_TRUE(t.plateforme.messages.empty()) << k.raison;
  }
}

// The walk record takes its time, 12, as its value and a blank sequence; the train record takes
// its length as value, its number as first and last train and "T" as sequence, and its slot-1 copy
// compares equal to slot 2.
TEST(PrepareFloydHoraires, ChampsDesEnregistrementsEtPairesSansArc) {
  TModeleTest t;
  // 1 --walk 12--> 2      1 ==TGV 4711 (8:10-8:50, 120 km)==> 3
  ConstruitReseau(t.m, 4, {{1, 2, kModeMarche, 12}, {1, 3, kModeTGV, 40, 490, 530, 4711, 120}});
  ChoisitFloyd(t.m);
  t.m.HeureReference = 480;
  ASSERT_TRUE(PrepareFloydHorairesDepart(t.m));
  const auto& marche = Slot(t.m, 1, 2);
  EXPECT_EQ(marche.Valeur, 12);
  EXPECT_EQ(marche.ModeChemin, kModeMarche);
  EXPECT_EQ(TexteSequence(marche.SequenceModale), "        ");
  const auto& train = Slot(t.m, 1, 3);
  EXPECT_EQ(train.Valeur, 120);  // the length, not the time
  EXPECT_EQ(train.PremierTrain, 4711);
  EXPECT_EQ(train.DernierTrain, 4711);
  EXPECT_EQ(TexteSequence(train.SequenceModale), "T       ");
  EXPECT_TRUE(train == Slot(t.m, 1, 3, 2));
  // After seeding, MatPrec for (1, 3) names node 1 as the predecessor.
  EXPECT_EQ(t.m.Chemins.MatPrec(1, 3).Precedent, 1);
  // The walk serves both ways; the train one. Diagonal and pairs without
  // arc take no record: 2 walks + 1 train + its slot-1 copy.
  EXPECT_EQ(t.m.CheminsHoraires.DernierEnregistrementChemin, 2 + 4);
  // Record 1 is the no-path record. A pair without an arc points at it with one slot, while the
  // diagonal points at it with a count of 0.
  EXPECT_EQ(Indice(t.m, 1, 1), 1);
  EXPECT_EQ(t.m.CheminsHoraires.NbCheminsParPaire(1, 1), 0);
  EXPECT_EQ(Indice(t.m, 3, 1), 1);
  EXPECT_EQ(t.m.CheminsHoraires.NbCheminsParPaire(3, 1), 1);
  EXPECT_EQ(Indice(t.m, 1, 4), 1);
}

// The valuation is set and MatArcsMin built before ChoisitFloyd, so the tables count as not
// current until Prepare rebuilds them; adding a node makes them stale again, and the next rebuild
// sizes pCheMin to 3 nodes.
TEST(PrepareFloydHoraires, ConstruitLesTablesDUneAutreConstruction) {
  TModeleTest t;
  ConstruitReseau(t.m, 2, {{1, 2, kModeMarche, 12}});
  // The valuation was chosen under Dijkstra, then the algorithm changed:
  // MatArcsMin holds another build.
  t.m.Valuation = "Horaires";
  PrepareMatriceArcsMinimaux(t.m);
  ChoisitFloyd(t.m);
  t.m.HeureReference = 480;
  EXPECT_FALSE(TablesHorairesFloydCourantes(t.m));
  ASSERT_TRUE(PrepareFloydHorairesDepart(t.m));
  EXPECT_TRUE(TablesHorairesFloydCourantes(t.m));
  EXPECT_EQ(Slot(t.m, 1, 2).HeureArrivee, 492);
  // A graph changed since the build: built again.
  AjouteNoeud(t.m, "Gare 3", 30, 0, 3, 3, 0);
  EXPECT_FALSE(TablesHorairesFloydCourantes(t.m));
  ASSERT_TRUE(PrepareFloydHorairesDepart(t.m));
  EXPECT_EQ(t.m.TablesHoraires.pCheMin.N(), 3u);
}

// The tables are prepared before the memory cap is set, so the refusal comes from seeding: one
// message, and pCheMin left empty.
TEST(PrepareFloydHoraires, MemoireInsuffisante) {
  TModeleTest t;
  ConstruitReseau(t.m, 3, {{1, 2, kModeMarche, 12}});
  ChoisitFloyd(t.m);
  ASSERT_TRUE(PrepareTablesHorairesFloyd(t.m));
  t.m.Chemins.MemoireDisponibleImposee = 10;
  EXPECT_FALSE(PrepareFloydHorairesDepart(t.m));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, kMessageMemoireArcsMinimauxHoraires);
  EXPECT_TRUE(t.m.TablesHoraires.pCheMin.EstVide());
}

// Traced: with reference 1435 the run's departure of the 1430 train becomes 2870, stored in
// DepartsRun, while Arcs still hold 1430 and 10. An update at 1500 does not change them either,
// and the arc file saved afterwards matches the one saved before.
TEST(PrepareFloydHoraires, LesArcsGardentLeursHeures) {
  TModeleTest t;
  TDossierTemporaire dossier;
  ConstruitReseau(t.m, 3, {{1, 2, kModeTGV, 20, 1430, 10}, {2, 3, kModeTGV, 20, 470, 490}});
  ChoisitFloyd(t.m);
  ASSERT_TRUE(SauveFichierArcs(t.m, dossier.Fichier("avant.dat")));
  const int16_t departs[] = {t.m.Arcs[1].HeureDepart, t.m.Arcs[2].HeureDepart};
  const int16_t arrivees[] = {t.m.Arcs[1].HeureArrivee, t.m.Arcs[2].HeureArrivee};
  t.m.HeureReference = 1435;
  ASSERT_TRUE(PrepareFloydHorairesDepart(t.m));
  CalculeFloydHorairesDepart(t.m);
  t.m.HeureReference = 1500;
  ActualisePCheMin(t.m);
  EXPECT_EQ(t.m.CheminsHoraires.DepartsRun[1], 2870);
  for (int a = 1; a <= 2; ++a) {
    EXPECT_EQ(t.m.Arcs[a].HeureDepart, departs[a - 1]);
    EXPECT_EQ(t.m.Arcs[a].HeureArrivee, arrivees[a - 1]);
  }
  ASSERT_TRUE(SauveFichierArcs(t.m, dossier.Fichier("apres.dat")));
  EXPECT_EQ(dossier.Lit("apres.dat"), dossier.Lit("avant.dat"));
}

}  // namespace

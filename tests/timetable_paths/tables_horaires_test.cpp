/*
 * Tests the filling of the minimal-arc matrix under the "Horaires" valuation. Each test builds a
 * small `TModeleTest` model of nodes, walking links and timetabled trains, then runs `Prepare` or
 * calls `RemplitMatriceArcsMinimauxHoraires` directly. It then reads two results: `MatArcsMin`,
 * which holds each pair's permanent-link value, time, mode and arc count, and
 * `TablesHoraires.ArcsParPaire`, which holds the timetabled arcs filed per pair in numbered slots.
 * Other tests cover the thickness limit, how developed arcs are handled, and the progress text.
 */
#include "timetable_paths/tables_horaires.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "paths/arcs_minimaux.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

// Builds the timetable tables as the minimal-arc preparation does under
// "Horaires" with the Floyd algorithm.
void Prepare(TModeleTest& t) {
  t.m.Valuation = "Horaires";
  t.m.Options.AlgoDijkstra = false;
  t.m.Options.AlgoFloyd = true;
  PrepareMatriceArcsMinimaux(t.m);
}

// Chooses how a case arc is added: a walking arc of speed class 1, or a train leaving at minute
// 480.
enum TGenre { kMarcheArc, kTrain };
struct TArcH {
  TGenre genre;
  int de, vers;
  double temps;
};

// One table row: the arcs in insertion order (arc numbers start at 1), the expected values of (1,
// 2) and (2, 1), the count for (1, 2) and its expected slots.
struct TCasTables {
  std::vector<TArcH> arcs;
  float valeur12, valeur21;
  int16_t nbArcsPaire12;
  std::vector<int32_t> tranches12;  // slots 1.. of (1, 2)
  const char* raison;
};

TEST(RemplitMatriceArcsMinimauxHoraires, LiensPermanentsEtTrains) {
  // In every expected slot list, slot 1 stays 0 and trains are filed from slot 2 by arc number.
  // For "walk then faster train", the walk is arc 1 and the train is arc 2, so slot 2 holds 2 and
  // the count is 2. The walk gives the value 12 both ways, and a train alone gives no value: the
  // three trains leave both values at 0 with a count of 4.
  const TCasTables cas[] = {
      {{{kMarcheArc, 1, 2, 12}, {kTrain, 1, 2, 10}}, 12, 12, 2, {0, 2, 0}, "walk then faster train"},
      {{{kTrain, 1, 2, 10}, {kMarcheArc, 1, 2, 12}}, 12, 12, 2, {0, 1, 0}, "faster train then walk"},
      {{{kMarcheArc, 2, 1, 12}, {kTrain, 1, 2, 15}}, 12, 12, 1, {0, 0}, "slower train after the walk: not filed"},
      {{{kTrain, 1, 2, 15}, {kMarcheArc, 1, 2, 12}}, 12, 12, 2, {0, 1, 0}, "slower train before the walk stays"},
      {{{kMarcheArc, 1, 2, 12}, {kTrain, 1, 2, 12}}, 12, 12, 2, {0, 2}, "a train as fast as the walk is filed"},
      {{{kTrain, 1, 2, 1}, {kTrain, 1, 2, 2}, {kTrain, 1, 2, 3}}, 0, 0, 4, {0, 1, 2, 3, 0}, "three trains"},
      {{{kTrain, 2, 1, 1}}, 0, 0, 0, {0, 0}, "a train runs one way"},
  };
  for (const auto& k : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 2);
    for (const auto& a : k.arcs) {
      if (a.genre == kTrain) ArcHoraire(t.m, a.de, a.vers, kTGV, a.temps, 480);
      else Arc(t.m, a.de, a.vers, kMarche, 1, a.temps);
    }
    Prepare(t);
    const auto& mat = t.m.Chemins.MatArcsMin;
    const auto& slots = t.m.TablesHoraires.ArcsParPaire;
    EXPECT_EQ(mat(1, 2).Valeur, k.valeur12) << k.raison;
    EXPECT_EQ(mat(2, 1).Valeur, k.valeur21) << k.raison;
    EXPECT_EQ(mat(1, 2).NbArcsPaire, k.nbArcsPaire12) << k.raison;
    // The loop stops at `S()` because the slot dimension may have been cut. Slots are 1-based,
    // hence `s + 1`.
    for (std::size_t s = 0; s < k.tranches12.size() && s + 1 <= slots.S(); ++s)
      EXPECT_EQ(slots(1, 2, s + 1), k.tranches12[s]) << k.raison << ", slot " << s + 1;
    EXPECT_TRUE(t.plateforme.messages.empty()) << k.raison;
    EXPECT_TRUE(t.m.Menus.EstActif("menChemins"));
  }
}

TEST(RemplitMatriceArcsMinimauxHoraires, LienPermanentDansLesDeuxSens) {
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 2, 1, kMarche, 1, 12.5);
  Arc(t.m, 1, 2, kMarche, 1, 12.5);  // equal: the first stays
  Arc(t.m, 3, 3, kMarche, 1, 4);
  // An arc from node 0 must leave the pairs (1, 3) and (3, 1) at value 0, as checked below.
  Arc(t.m, 0, 3, kMarche, 1, 4);
  Prepare(t);
  const auto& mat = t.m.Chemins.MatArcsMin;
  for (auto [i, j] : {std::pair{1, 2}, std::pair{2, 1}}) {
    EXPECT_EQ(mat(i, j).Valeur, 12.5f);
    EXPECT_EQ(mat(i, j).Temps, 12);  // a half to the even minute
    EXPECT_EQ(mat(i, j).Mode, kMarche);
    EXPECT_EQ(mat(i, j).NbArcsPaire, 1);
  }
  EXPECT_EQ(mat(3, 3).Valeur, 4);  // a loop is a link like any other
  EXPECT_EQ(mat(1, 3).Valeur, 0);
  EXPECT_EQ(mat(3, 1).Valeur, 0);
  // No timetabled arc: thickness 1, and the slot dimension cut to it.
  EXPECT_EQ(CalculeEpaisseurGraphe(t.m), 1);
  EXPECT_EQ(t.m.TablesHoraires.ArcsParPaire.S(), 1u);
}

TEST(RemplitMatriceArcsMinimauxHoraires, EpaisseurDepasseeEtTranchesCoupees) {
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  // With a thickness of 3, the pair (1, 2) holds slot 1 plus two trains. The third train on (1, 2)
  // is the one that overflows.
  t.m.NbPIndMax = 3;
  for (int k = 0; k < 3; ++k) ArcHoraire(t.m, 1, 2, kTGV, 10, static_cast<int16_t>(480 + 60 * k));
  ArcHoraire(t.m, 2, 3, kTGV, 10, 480);  // after the failure: not filed
  Prepare(t);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Erreur dans la création de la matrice des arcs minimaux horaires.\n"
            "Cause possible: graphe trop épais (trop d'arcs horaires entre deux noeuds).\n"
            "Essayez d'augmenter l'épaisseur maximale du graphe, dans les options générales");
  // The error text is also kept on the model, not only shown on the platform.
  EXPECT_EQ(t.m.Message, t.plateforme.messages[0].texte);
  const auto& mat = t.m.Chemins.MatArcsMin;
  const auto& slots = t.m.TablesHoraires.ArcsParPaire;
  // The two filed trains plus slot 1 give 3. The 2→3 train, added after the failure, is counted 0.
  EXPECT_EQ(mat(1, 2).NbArcsPaire, 3);
  EXPECT_EQ(mat(2, 3).NbArcsPaire, 0);
  ASSERT_EQ(slots.S(), 3u);  // cut to the thickness
  EXPECT_EQ(slots(1, 2, 2), 1);
  EXPECT_EQ(slots(1, 2, 3), 2);
  EXPECT_EQ(CalculeEpaisseurGraphe(t.m), 3);
  // The paths menu stays enabled even after the failure.
  EXPECT_TRUE(t.m.Menus.EstActif("menChemins"));
}

// Preparation drops the separate developed-arc table and clears its flag. Only the one timetabled
// arc is left to file: `Arcs` holds index 0 plus that arc.
TEST(RemplitMatriceArcsMinimauxHoraires, ArcsDeveloppesOubliesALaPreparation) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  ArcHoraire(t.m, 1, 2, kTGV, 10, 480);
  AjouteArc(t.m, "ArcsDéveloppés", 10, 20, 1, 2, kTGV, 1, 10, 600, 610, "1111111", 0, 0, 0, 0);
  t.m.ArcsDeveloppesSepares = true;
  Prepare(t);
  EXPECT_EQ(t.m.NbArcsDeveloppes, 0);
  EXPECT_FALSE(t.m.ArcsDeveloppesSepares);
  EXPECT_EQ(t.m.Arcs.size(), 2u);
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).NbArcsPaire, 2);
}

TEST(RemplitMatriceArcsMinimauxHoraires, LesArcsDeveloppesSuiventLesArcs) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  ArcHoraire(t.m, 1, 2, kTGV, 10, 480);
  AjouteArc(t.m, "ArcsDéveloppés", 10, 20, 1, 2, kTGV, 1, 10, 600, 610, "1111111", 0, 0, 0, 0);
  // `Prepare` is skipped here, so the matrix and a 150-slot table are sized by hand before the
  // direct calls.
  t.m.Chemins.MatArcsMin.Dimensionne(2);
  t.m.TablesHoraires.ArcsParPaire.Dimensionne(2, 150);
  // Filling from two tables in turn: the developed arc goes to slot 2, and the later call on
  // "Arcs" files its arc at slot 3, after those already there.
  RemplitMatriceArcsMinimauxHoraires(t.m, "Horaires", "ArcsDéveloppés");
  EXPECT_EQ(t.m.TablesHoraires.ArcsParPaire(1, 2, 2), 2);
  RemplitMatriceArcsMinimauxHoraires(t.m, "Horaires", "Arcs");
  EXPECT_EQ(t.m.TablesHoraires.ArcsParPaire(1, 2, 3), 1);
  EXPECT_EQ(CalculeEpaisseurGraphe(t.m), 3);
}

TEST(RemplitMatriceArcsMinimauxHoraires, Progression) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  for (int k = 0; k < 3; ++k) Arc(t.m, 1, 2, kMarche, 1, 10);
  Prepare(t);
  const auto& h = t.plateforme.historiquePanneau5;
  // The progress text must appear among the lines shown on panel 5.
  EXPECT_NE(std::find(h.begin(), h.end(), "Remplis la matrice des arcs minimaux..."), h.end());
}

}  // namespace

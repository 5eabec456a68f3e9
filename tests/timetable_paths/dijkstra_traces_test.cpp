/*
 * Checks the path records written by the tracings, after a forward search from node 1 and a
 * backward search to the last node. Each case builds a small network and searches both ways. It
 * then reads the record at slot (1, last, 1). It compares that record's times, value, mode, modal
 * sequence, first and last train, changes, total wait and up to four junction points.
 */
#include "timetable_paths/dijkstra_traces.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/modele_test.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/reseau_horaire.h"

namespace {

// Expected content of one record; points lists the (node, wait in minutes) pairs of the non-empty
// junction slots in order.
struct TTrace {
  int16_t depart, arrivee;
  float valeur;
  int32_t mode;
  const char* sequence;
  int32_t premier, dernier;
  int16_t changements;
  int32_t attentes;
  std::vector<std::pair<int, int>> points;
};

void Verifie(const TModele& m, int de, int vers, const TTrace& a, const char* raison) {
  const int32_t r = m.TablesHoraires.pCheMin(de, vers, 1);
  // A traced path lies above record 2, the last index left by preparation, so a slot of 2 or less
  // means the pair got no record.
  ASSERT_GT(r, 2) << raison;
  const TEnregistrementChemin& e = m.CheminsHoraires.EnregistrementsChemins[r];
  EXPECT_EQ(e.NoeudDe, de) << raison;
  EXPECT_EQ(e.NoeudVers, vers) << raison;
  EXPECT_EQ(e.HeureDepart, a.depart) << raison;
  EXPECT_EQ(e.HeureArrivee, a.arrivee) << raison;
  EXPECT_EQ(e.Valeur, a.valeur) << raison;
  EXPECT_EQ(e.ModeChemin, a.mode) << raison;
  EXPECT_EQ(TexteSequence(e.SequenceModale), a.sequence) << raison;
  EXPECT_EQ(e.PremierTrain, a.premier) << raison;
  EXPECT_EQ(e.DernierTrain, a.dernier) << raison;
  EXPECT_EQ(e.NbChangements, a.changements) << raison;
  EXPECT_EQ(e.TempsCorrespondances, a.attentes) << raison;
  std::vector<std::pair<int, int>> points;
  // Only four junction slots exist; unused ones hold node 0 and are skipped.
  for (int k = 0; k < 4; ++k)
    if (e.NoeudsCorrespondance[k] != 0) points.emplace_back(e.NoeudsCorrespondance[k], e.HeuresCorrespondance[k]);
  EXPECT_EQ(points, a.points) << raison;
}

// Traces from node 1 at `depuis` and to the last node at `vers`, and checks
// the path of the pair (1, last node) both ways.
struct TCasTrace {
  int nbNoeuds;
  std::initializer_list<TArcT> arcs;
  int16_t depuis, vers;
  TTrace avant, arriere;
  const char* raison;
};

TEST(TraceCheminsDepuisEtVersNoeud, Cas) {
  const TCasTrace cas[] = {
      {2,
       {{1, 2, kModeTGV, 30, 480, 510, 7, 25}},
       480,
       510,
       {480, 510, 25, kModeTGV, "T       ", 7, 7, 0, 0, {}},
       {480, 510, 25, kModeTGV, "T       ", 7, 7, 0, 0, {}},
       "one train"},
      {3,
       {{1, 2, kModeMarche, 10, 0, 0, 0, 1}, {2, 3, kModeTGV, 60, 500, 560, 5, 50}},
       480,
       560,
       {490, 560, 51, kModeTGV, "T       ", 0, 5, 0, 0, {}},
       {490, 560, 51, kModeTGV, "T       ", 0, 5, 0, 0, {}},
       "a walk leaves just in time for the train; no change in the tracing"},
      {3,
       {{1, 2, kModeTGV, 30, 480, 510, 7}, {2, 3, kModeTGV, 30, 522, 552, 8}},
       480,
       552,
       {480, 552, 2, kModeTGV, "T       ", 7, 8, 0, 12, {{2, 12}}},
       {480, 552, 2, kModeTGV, "T       ", 7, 8, 1, 12, {{2, 12}}},
       "two trains of one mode: a change only backwards"},
      {3,
       {{1, 2, kModeTGV, 30, 480, 510, 0}, {2, 3, kModeTGV, 30, 513, 543, 0}},
       480,
       543,
       {480, 543, 2, kModeTGV, "T       ", 0, 0, 1, 3, {{2, 3}}},
       {480, 543, 2, kModeTGV, "T       ", 0, 0, 1, 3, {{2, 3}}},
       "trains without numbers always change"},
      {3,
       {{1, 2, kModeTGV, 30, 480, 510, 7}, {2, 3, kModeTGV, 28, 512, 540, 7}},
       480,
       540,
       {480, 540, 2, kModeTGV, "T       ", 7, 7, 0, 2, {{2, 2}}},
       {480, 540, 2, kModeTGV, "T       ", 7, 7, 0, 2, {}},
       "a train stopping 2 minutes: a point forwards only"},
      {3,
       {{1, 2, kModeTGV, 30, 1430, 20, 1}, {2, 3, kModeMarche, 10}},
       1430,
       1470,
       {1430, 1470, 2, kModeTGV, "T       ", 1, 0, 0, 0, {}},
       {1430, 1470, 2, kModeTGV, "T       ", 1, 0, 0, 0, {}},
       "an arrival after midnight counts 1440 more"},
      {3,
       {{1, 2, kModeCorail, 30, 480, 510, 3}, {2, 3, kModeTGV, 30, 520, 550, 4}},
       480,
       550,
       {480, 550, 2, 4141, "CT      ", 3, 4, 1, 10, {{2, 10}}},
       {480, 550, 2, 4141, "CT      ", 3, 4, 1, 10, {{2, 10}}},
       "two rail modes make a rail path"},
  };
  // The 10-minute walk leaves at 490 to meet the train at 500, so the value is 1 + 50 = 51 and the
  // first train is 0, since the walk has no number. Trains 7 and 8 meet at node 2 after 522 - 510
  // = 12 minutes, a change only backwards. Train 7 stopping 2 minutes yields a point only
  // forwards. The arrival at 20 becomes 1460, plus the walk, 1470.
  for (const auto& k : cas) {
    TModeleTest t;
    ConstruitReseau(t.m, k.nbNoeuds, k.arcs);
    ASSERT_TRUE(PrepareDijkstra(t.m));
    ASSERT_TRUE(CheminsMinimauxHorairesDepuisNoeud(t.m, 1, k.depuis)) << k.raison;
    Verifie(t.m, 1, k.nbNoeuds, k.avant, k.raison);
    EXPECT_EQ(t.m.TablesHoraires.pCheMin(1, 1, 1), 0) << "the search's own node gets no record";
    ASSERT_TRUE(PrepareDijkstraArrivee(t.m));
    ASSERT_TRUE(CheminsMinimauxHorairesVersNoeud(t.m, k.nbNoeuds, k.vers)) << k.raison;
    Verifie(t.m, 1, k.nbNoeuds, k.arriere, k.raison);
  }
}

TEST(TraceCheminsDepuisEtVersNoeud, CinqJonctionsGardentLesQuatrePremieres) {
  // 1 -> 2 -> ... -> 7, six trains, each junction a wait of j minutes at node j + 1.
  TModeleTest t;
  // Waits are 4, 5, 6, 7 and 8 minutes at nodes 2 to 6, totalling 30. Only four points fit, so
  // both directions keep nodes 2 to 5. Forwards reports no change, backwards five.
  ConstruitReseau(t.m, 7,
                  {{1, 2, kModeTGV, 10, 100, 110, 1},
                   {2, 3, kModeTGV, 10, 114, 124, 2},
                   {3, 4, kModeTGV, 10, 129, 139, 3},
                   {4, 5, kModeTGV, 10, 145, 155, 4},
                   {5, 6, kModeTGV, 10, 162, 172, 5},
                   {6, 7, kModeTGV, 10, 180, 190, 6}});
  ASSERT_TRUE(PrepareDijkstra(t.m));
  ASSERT_TRUE(CheminsMinimauxHorairesDepuisNoeud(t.m, 1, 100));
  Verifie(t.m, 1, 7, {100, 190, 6, kModeTGV, "T       ", 1, 6, 0, 30, {{2, 4}, {3, 5}, {4, 6}, {5, 7}}},
          "forwards: the latest point pushed out");
  ASSERT_TRUE(PrepareDijkstraArrivee(t.m));
  ASSERT_TRUE(CheminsMinimauxHorairesVersNoeud(t.m, 7, 190));
  Verifie(t.m, 1, 7, {100, 190, 6, kModeTGV, "T       ", 1, 6, 5, 30, {{2, 4}, {3, 5}, {4, 6}, {5, 7}}},
          "backwards: the fifth point dropped");
}

}  // namespace

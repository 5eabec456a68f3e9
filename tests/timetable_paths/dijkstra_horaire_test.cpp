/*
 * Checks the timetable shortest-path routines on small hand-built networks. ConstruitReseau builds
 * a model from arc tuples, and PrepareDijkstra or PrepareDijkstraArrivee builds the departure or
 * arrival stars and clears the records. Each search in these tests follows a preparation for its
 * direction. The tests then compare labels, predecessors, records, slots and platform messages
 * with expected values. Each test uses a fresh TModeleTest, so no state crosses tests.
 */
#include "timetable_paths/dijkstra_horaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "paths/arcs_minimaux.h"
#include "support/modele_test.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/reseau_horaire.h"

namespace {

// Copies the arc numbers of node n's star into a vector, so tests can compare the star by value.
std::vector<int32_t> Etoile(const TModele& m, int32_t n) {
  const TEtoile e = EtoileNoeud(m, n);
  return {e.begin(), e.end()};
}

TEST(PrepareDijkstra, EtoilesDansLesDeuxSens) {
  // 3 --walk (arc 1)-- 5    3 --TGV (arc 2)--> 5    4 loop walk (arc 3)
  TModeleTest t;
  ConstruitReseau(t.m, 6,
                  {{3, 5, kModeMarche, 5}, {3, 5, kModeTGV, 30, 480, 510, 1}, {4, 4, kModeMarche, 2},
                   {0, 6, kModeMarche, 2}});
  ASSERT_TRUE(PrepareDijkstra(t.m));
  // In the departure stars, the walk 3–5 can be used both ways, so node 5 also lists arc 1, while
  // the train arc 2 stays only with its origin 3; the arrival stars below swap the roles, giving
  // node 5 both arcs.
  EXPECT_EQ(Etoile(t.m, 3), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Etoile(t.m, 5), (std::vector<int32_t>{1}));
  EXPECT_EQ(Etoile(t.m, 4), (std::vector<int32_t>{3})) << "a loop is listed once";
  EXPECT_EQ(Etoile(t.m, 1), (std::vector<int32_t>{})) << "a node without arc";
  EXPECT_EQ(Etoile(t.m, 6), (std::vector<int32_t>{4})) << "an arc with a missing end stays in its other end's star";
  ASSERT_TRUE(PrepareDijkstraArrivee(t.m));
  EXPECT_EQ(Etoile(t.m, 3), (std::vector<int32_t>{1}));
  EXPECT_EQ(Etoile(t.m, 5), (std::vector<int32_t>{1, 2}));
}

TEST(PrepareDijkstra, EtoileRefaiteSansProgressionParNoeud) {
  TModeleTest t;
  ConstruitReseau(t.m, 3, {{1, 2, kModeMarche, 5}});
  // Progress text written to panel 5 is recorded here; the first preparation writes the label more
  // than once, the second only once.
  auto& panneau = t.plateforme.historiquePanneau5;
  ASSERT_TRUE(PrepareDijkstra(t.m));
  const auto premiers = std::count(panneau.begin(), panneau.end(), "Préparation Dijkstra...");
  // Dirties the records and one slot so the next preparation can be seen to reset them: afterwards
  // the last record is 2 again, the slot is 0 and record 1 has arrival 32000.
  t.m.CheminsHoraires.DernierEnregistrementChemin = 7;
  t.m.TablesHoraires.pCheMin(1, 2, 1) = 5;
  // A change of the graph between two searches: the next star has the arc.
  AjouteArc(t.m, "Arcs", 20, 30, 2, 3, kModeMarche, 1, 4, 0, 0, "1111111", 0, 0, 0, 0);
  panneau.clear();
  ASSERT_TRUE(PrepareDijkstra(t.m));
  EXPECT_GT(premiers, 1);
  EXPECT_EQ(std::count(panneau.begin(), panneau.end(), "Préparation Dijkstra..."), 1);
  // Node 3's departure star now holds the added walk 2–3, since walks are listed at both ends,
  // which shows the star was rebuilt rather than reused.
  EXPECT_EQ(Etoile(t.m, 3), (std::vector<int32_t>{2}));
  EXPECT_EQ(t.m.CheminsHoraires.DernierEnregistrementChemin, 2) << "the records are emptied again";
  EXPECT_EQ(t.m.TablesHoraires.pCheMin(1, 2, 1), 0);
  EXPECT_EQ(t.m.CheminsHoraires.EnregistrementsChemins[1].HeureArrivee, 32000);
}

TEST(PrepareDijkstra, MemoireInsuffisante) {
  TModeleTest t;
  ConstruitReseau(t.m, 40, {{1, 2, kModeMarche, 5}});
  // Capping the memory available to the searches makes sizing the tables for 40 nodes fail, so
  // preparation returns false after a message and leaves pCheMin empty.
  t.m.Chemins.MemoireDisponibleImposee = 1000;
  EXPECT_FALSE(PrepareDijkstraArrivee(t.m));
  ASSERT_FALSE(t.plateforme.messages.empty());
  EXPECT_EQ(t.plateforme.messages.back().texte, kMessageMemoireCheminsMinimaux);
  EXPECT_TRUE(t.m.TablesHoraires.pCheMin.EstVide()) << "nothing dimensioned";
}

TEST(HeureArriveeArc, ArriveeLeLendemain) {
  TModeleTest t;
  ConstruitReseau(t.m, 2, {{1, 2, kModeTGV, 30, 1430, 20}, {1, 2, kModeTGV, 0, 600, 600}});
  // Departure 1430 and arrival 20 give 20 + 1440 = 1460, because an arrival earlier than its
  // departure is read as the next day; departure and arrival both at 600 give 600 unchanged.
  EXPECT_EQ(HeureArriveeArc(t.m, 1), 1460);
  EXPECT_EQ(HeureArriveeArc(t.m, 2), 600);
}

struct TAttendu {
  std::vector<int32_t> etiquettes;  // nodes 1..N
  std::vector<int32_t> arcs;        // predecessor arcs
  std::vector<int32_t> changements;
};

// Compares nodes 1..N of the labels and the chosen predecessor array with the zero-based
// expectations, so entry i - 1 describes node i; a label of -1 marks a node never reached, and arc
// 0 marks a node without a predecessor.
void Verifie(const TModele& m, const std::vector<TPredecesseurHoraire>& p, const TAttendu& a, const char* raison) {
  const auto& h = m.CheminsHoraires;
  for (std::size_t i = 1; i <= a.etiquettes.size(); ++i) {
    EXPECT_EQ(h.HeuresNoeuds[i], a.etiquettes[i - 1]) << raison << ", label of " << i;
    EXPECT_EQ(p[i].Arc, a.arcs[i - 1]) << raison << ", arc of " << i;
    EXPECT_EQ(p[i].NbChangements, a.changements[i - 1]) << raison << ", changes of " << i;
  }
}

TEST(CalculeDijkstraDepuisNoeud, Cas) {
  struct TCas {
    int nbNoeuds;
    std::initializer_list<TArcT> arcs;
    int16_t heure;
    TAttendu attendu;
    const char* raison;
  } cas[] = {
      {2, {{1, 2, kModeTGV, 30, 480, 510, 7}}, 480, {{480, 510}, {0, 1}, {0, 0}}, "a train leaving at the time"},
      {3,
       {{1, 2, kModeTGV, 30, 480, 510, 7}, {2, 3, kModeTGV, 28, 512, 540, 8}, {2, 3, kModeTGV, 37, 513, 550, 9}},
       480,
       {{480, 510, 550}, {0, 1, 3}, {0, 0, 1}},
       "2 minutes miss the rail connection, 3 make it"},
      {3,
       {{1, 2, kModeTGV, 30, 480, 510, 7}, {2, 3, kModeTGV, 30, 510, 540, 7}},
       480,
       {{480, 510, 540}, {0, 1, 2}, {0, 0, 0}},
       "a continuing train needs no connection time"},
      {2, {{1, 2, kCodeAvion, 60, 500, 560, 1}}, 480, {{480, -1}, {0, 0}, {0, 0}}, "45 minutes before a plane"},
      {3,
       {{1, 2, kModeMarche, 10.5}, {1, 3, kModeMarche, 11.5}},
       600,
       {{600, 610, 612}, {0, 1, 2}, {0, 0, 0}},
       "walking times round halves to even"},
      {3,
       {{1, 2, kModeTGV, 30, 1430, 20, 1}, {2, 3, kModeTGV, 30, 30, 60, 2}},
       1400,
       {{1400, 1460, -1}, {0, 1, 0}, {0, 0, 0}},
       "after midnight no train of the day can be caught"},
      {4,
       {{1, 2, kModeTGV, 20, 480, 500, 1},
        {2, 4, kModeTGV, 25, 505, 530, 1},
        {1, 3, kModeTGV, 10, 480, 490, 2},
        {3, 4, kModeTGV, 35, 495, 530, 3}},
       480,
       {{480, 500, 490, 530}, {0, 1, 3, 2}, {0, 0, 0, 0}},
       "same arrival: fewer changes replace the candidate"},
      {4,
       {{1, 2, kModeTGV, 20, 480, 500, 1},
        {2, 4, kModeTGV, 25, 505, 530, 9},
        {1, 3, kModeTGV, 10, 480, 490, 2},
        {3, 4, kModeTGV, 35, 495, 530, 8}},
       480,
       {{480, 500, 490, 530}, {0, 1, 3, 4}, {0, 0, 0, 1}},
       "same arrival and changes: the first proposed stays"},
      {4,
       {{1, 2, kModeMarche, 10}, {1, 3, kModeMarche, 10}, {2, 4, kModeMarche, 5}, {3, 4, kModeMarche, 5}},
       600,
       {{600, 610, 610, 615}, {0, 1, 2, 3}, {0, 0, 0, 0}},
       "equal times: the candidate earlier in the list is settled first"},
      {3,
       {{1, 2, kModeMarche, 10}, {2, 3, kModeTGV, 60, 500, 560, 5}},
       480,
       {{480, 490, 560}, {0, 1, 2}, {0, 0, 1}},
       "boarding after a walk is a change in the search"},
      {3,
       {{1, 0, kModeMarche, 1}, {1, 2, kModeMarche, 4}, {0, 3, kModeTGV, 10, 480, 490, 1}},
       480,
       {{480, 484, -1}, {0, 2, 0}, {0, 0, 0}},
       "arcs with a missing end are skipped"},
  };
  // Each case builds its own model and searches from node 1. Arriving at 2 by 510, the train at
  // 512 is missed and the one at 513 is caught, with a change. Walks of 10.5 and 11.5 minutes
  // round to 610 and 612. When two routes reach node 4 at 530, continuing train 1 wins with no
  // change. When both routes change, arc 4 wins: it comes from node 3, settled at 490 before node
  // 2 at 500, so it was proposed first.
  for (const auto& k : cas) {
    TModeleTest t;
    ConstruitReseau(t.m, k.nbNoeuds, k.arcs);
    ASSERT_TRUE(PrepareDijkstra(t.m));
    CalculeDijkstraDepuisNoeud(t.m, 1, k.heure);
    Verifie(t.m, t.m.CheminsHoraires.PredecesseursDepart, k.attendu, k.raison);
  }
}

TEST(CalculeDijkstraVersNoeud, Cas) {
  struct TCas {
    int nbNoeuds;
    std::initializer_list<TArcT> arcs;
    int16_t heure;
    TAttendu attendu;
    const char* raison;
  } cas[] = {
      {3,
       {{1, 2, kModeTGV, 30, 480, 510, 7}, {2, 3, kModeTGV, 30, 520, 550, 8}, {2, 3, kModeTGV, 30, 530, 560, 9}},
       560,
       {{480, 530, 560}, {1, 3, 0}, {1, 0, 0}},
       "the latest departure wins, a change counted"},
      {2, {{1, 2, kModeTGV, 30, 0, 30, 1}}, 60, {{-1, 60}, {0, 0}, {0, 0}}, "a departure at midnight is never taken"},
      {3,
       {{1, 2, kModeMarche, 10.5}, {2, 3, kModeTGV, 30, 600, 630, 1}},
       630,
       {{590, 600, 630}, {1, 2, 0}, {0, 0, 0}},
       "a walk before the train, its time rounded"},
  };
  // Each case searches backwards to the last node by the given time. To reach 3 by 560, the train
  // leaving 2 at 530 is the latest, so node 2 gets 530. Train 7, arriving there at 510, leaves
  // node 1 at 480 and counts one change at node 1, since its number differs from 9. The
  // 10.5-minute walk rounds to 10, so 600 becomes 590.
  for (const auto& k : cas) {
    TModeleTest t;
    ConstruitReseau(t.m, k.nbNoeuds, k.arcs);
    ASSERT_TRUE(PrepareDijkstraArrivee(t.m));
    CalculeDijkstraVersNoeud(t.m, k.nbNoeuds, k.heure);
    Verifie(t.m, t.m.CheminsHoraires.PredecesseursArrivee, k.attendu, k.raison);
  }
}

TEST(CheminsMinimauxHoraires, MessagesDuNoeudSeulEtRienDesTousNoeuds) {
  // 1 --TGV 480-510--> 2      3 alone
  TModeleTest t;
  ConstruitReseau(t.m, 3, {{1, 2, kModeTGV, 30, 480, 510, 1}});
  ASSERT_TRUE(PrepareDijkstra(t.m));
  // Node 3 has no arc leaving it, so the search fails with one OK message; from node 1 at 500 the
  // only train, at 480, has gone, adding a second message.
  EXPECT_FALSE(CheminsMinimauxHorairesDepuisNoeud(t.m, 3, 480));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Aucun arc ne part de ce noeud dans la contrainte horaire fixée");
  EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OK);
  EXPECT_FALSE(CheminsMinimauxHorairesDepuisNoeud(t.m, 1, 500)) << "the train has left";
  ASSERT_TRUE(PrepareDijkstraArrivee(t.m));
  // No arc reaches node 1, which gives the third message.
  EXPECT_FALSE(CheminsMinimauxHorairesVersNoeud(t.m, 1, 600));
  ASSERT_EQ(t.plateforme.messages.size(), 3u);
  EXPECT_EQ(t.plateforme.messages[2].texte, "Aucun arc n'atteint ce noeud dans la contrainte horaire fixée");

  ASSERT_TRUE(PrepareDijkstra(t.m));
  // The runs over all origins succeed without adding messages, even though some origins have no
  // arc. Slot (1, 2) then points above record 2 to a record leaving at 480. Slot (2, 1) stays 0,
  // since no path goes back.
  EXPECT_TRUE(CalculeDijkstraDepuisTousNoeuds(t.m, 480));
  ASSERT_TRUE(PrepareDijkstraArrivee(t.m));
  EXPECT_TRUE(CalculeDijkstraVersTousNoeuds(t.m, 600));
  EXPECT_EQ(t.plateforme.messages.size(), 3u) << "the runs over all nodes skip silently";
  const int32_t r = t.m.TablesHoraires.pCheMin(1, 2, 1);
  ASSERT_GT(r, 2);
  EXPECT_EQ(t.m.CheminsHoraires.EnregistrementsChemins[r].HeureDepart, 480);
  EXPECT_EQ(t.m.TablesHoraires.pCheMin(2, 1, 1), 0);
  EXPECT_EQ(t.plateforme.panneaux[5], "Dijkstra...") << "the bar stands at 0 with the run's message";
}

// A loop leaves its node for nowhere: a node with loops alone, a walk and
// a train, has no arc leaving or reaching it for the searches.
TEST(CheminsMinimauxHoraires, UneBoucleNePartNiNArrive) {
  // 1 --TGV 480-510--> 2      3 --walk, TGV 490-500--> 3
  TModeleTest t;
  ConstruitReseau(t.m, 3,
                  {{1, 2, kModeTGV, 30, 480, 510, 1}, {3, 3, kModeMarche, 2}, {3, 3, kModeTGV, 10, 490, 500, 2}});
  ASSERT_TRUE(PrepareDijkstra(t.m));
  EXPECT_FALSE(CheminsMinimauxHorairesDepuisNoeud(t.m, 3, 480));
  ASSERT_TRUE(PrepareDijkstraArrivee(t.m));
  EXPECT_FALSE(CheminsMinimauxHorairesVersNoeud(t.m, 3, 600));
  EXPECT_EQ(t.plateforme.Textes(),
            (std::vector<std::string>{"Aucun arc ne part de ce noeud dans la contrainte horaire fixée",
                                      "Aucun arc n'atteint ce noeud dans la contrainte horaire fixée"}));
}

TEST(CheminsMinimauxHoraires, LeMulticritereEtFloydCherchentAussi) {
  // 1 --TGV#1 480-500--> 2 --TGV#1 505-530--> 4 ; 1 --TGV#2 480-490--> 3 --TGV#3 495-530--> 4
  for (const bool floyd : {false, true}) {
    TModeleTest t;
    ConstruitReseau(t.m, 4,
                    {{1, 2, kModeTGV, 20, 480, 500, 1},
                     {2, 4, kModeTGV, 25, 505, 530, 1},
                     {1, 3, kModeTGV, 10, 480, 490, 2},
                     {3, 4, kModeTGV, 35, 495, 530, 3}});
    // With the plain search off and the multicriteria search or Floyd on, the single-node entry
    // must still pick arc 2, the continuing train with no change at 530, and must store the
    // search's node, direction and time.
    t.m.Options.AlgoDijkstra = false;
    t.m.Options.AlgoDijkstraMulticritère = !floyd;
    t.m.Options.AlgoFloyd = floyd;
    ASSERT_TRUE(PrepareDijkstra(t.m));
    ASSERT_TRUE(CheminsMinimauxHorairesDepuisNoeud(t.m, 1, 480));
    const auto& h = t.m.CheminsHoraires;
    EXPECT_EQ(h.HeuresNoeuds[4], 530);
    EXPECT_EQ(h.PredecesseursDepart[4].Arc, 2) << "fewer changes at the same arrival";
    EXPECT_GT(t.m.TablesHoraires.pCheMin(1, 4, 1), 2);
    EXPECT_EQ(h.NoeudRecherche, 1);
    EXPECT_EQ(h.SensRecherche, TSensRecherche::DepuisNoeud);
    EXPECT_EQ(h.HeureRecherche, 480);
  }
}

TEST(CheminsMinimauxHoraires, UneHeureHorsDesSeizeBitsNeGardeRien) {
  TModeleTest t;
  // A walk of 1000 minutes from 31990 leaves the 16-bit times; a time of
  // 32000 or more is never taken, so only such a jump can get there.
  ConstruitReseau(t.m, 3, {{1, 2, kModeMarche, 5}, {2, 3, kModeMarche, 1000}});
  ASSERT_TRUE(PrepareDijkstra(t.m));
  // The whole run fails with one message. The records return to index 2, every slot of the three
  // nodes stays 0, and node 2's label is left at -1.
  EXPECT_FALSE(CalculeDijkstraDepuisTousNoeuds(t.m, 31990));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Le calcul horaire dépasse la limite des heures (32767 minutes) : aucun résultat n'est gardé.");
  const auto& h = t.m.CheminsHoraires;
  EXPECT_EQ(h.DernierEnregistrementChemin, 2);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(t.m.TablesHoraires.pCheMin(i, j, 1), 0);
  EXPECT_EQ(h.HeuresNoeuds[2], -1);
}

}  // namespace

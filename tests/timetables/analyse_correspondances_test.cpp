#include "timetables/analyse_correspondances.h"

#include <gtest/gtest.h>

#include <random>

#include "timetables/directions.h"
#include "timetables/reseau_correspondances.h"

namespace {

// The station X and its neighbours:
//
//              N1 ── N2
//              │
//   W2 ── W1 ─ X ─── E1 ── E2
//              │
//              S
enum { X = 1, W1, E1, E2, N1, N2, S, W2 };
struct TEtoile : TReseauCorrespondances {
  TEtoile() : TReseauCorrespondances({"X", "W1", "E1", "E2", "N1", "N2", "S", "W2"}) {}
};

TEST(AnalyseCorrespondances, SansDepartNiDirection) {
  TEtoile r;
  r.Train(1, {W1, X}, 590);
  r.Train(2, {E1, X}, 600);
  r.Correspond(X);
  EXPECT_EQ(r.Annotations(), (std::vector<std::string>{" 0/-1", " 0/-1"}));
  EXPECT_EQ(r.Fenetre().DépartDe, "Vers X                    en Corail 110  (2 horaires)(0 directions)");
  EXPECT_TRUE(r.Fenetre().HArrivées);
  EXPECT_TRUE(r.Fenetre().ArrivéesDevant);
}

TEST(AnalyseCorrespondances, DeuxSensOpposesNeComptentPas) {
  TEtoile r;
  r.Train(1, {W2, W1, X, E1, E2}, 580);
  r.Train(2, {E2, E1, X, W1, W2}, 580);
  r.Correspond(X);
  // Each arriving train comes from one direction and goes on in the other.
  EXPECT_EQ(r.Annotations(), (std::vector<std::string>{" 0/0", " 0/0"}));
  EXPECT_EQ(r.m.HorairesNoeuds.Table.NbDirections, 2);
  // Pressed again: a second count on every line and on the panel.
  frmHorairesNoeuds_btnAnalyseCorres_Click(r.m);
  EXPECT_EQ(r.Annotations(), (std::vector<std::string>{" 0/0 0/0", " 0/0 0/0"}));
  EXPECT_EQ(r.Fenetre().DépartDe,
            "Vers X                    en Corail 110  (2 horaires)(2 directions)(2 directions)");
}

// A train from W1 ends at X at 10:00; three trains leave X in three
// directions at 10:03, 10:29 and 10:30. The rail minimum is 3 minutes.
TEST(AnalyseCorrespondances, LaMargeEtLeMinimumDeCorrespondance) {
  struct TCas {
    const char* marge;
    const char* annotation;
    const char* raison;
  };
  const TCas cas[] = {
      {"30", " 2/2", "10:03 and 10:29 are within 30 minutes, 10:30 is not"},
      {"31", " 3/2", "10:30 too within 31 minutes"},
      {"2", " 0/2", "a margin below the minimum is the minimum: nothing fits in no time"},
      {"", " 0/2", "an empty margin is 0"},
  };
  for (const TCas& c : cas) {
    TEtoile r;
    r.Train(9, {W1, X}, 590);
    r.Train(11, {X, E1}, 603);
    r.Train(12, {X, N1}, 629);
    r.Train(13, {X, S}, 630);
    r.Correspond(X, c.marge);
    EXPECT_EQ(r.Annotations(), std::vector<std::string>{c.annotation}) << c.raison;
  }
}

// A train from W1 ends at X at 10:00; trains leave X for N1 at 9:57, for
// E1 at 10:00 and for S at 10:03. A negative rail minimum, as a settings
// file written by hand may hold, is read as the searches read it: none.
TEST(AnalyseCorrespondances, UnMinimumNegatifEstNul) {
  struct TCas {
    const char* minimum;
    const char* annotation;
    const char* raison;
  };
  const TCas cas[] = {
      {"0", " 2/2", "no minimum: the trains at the minute of the arrival and after"},
      {"-5", " 2/2", "below zero as none: the train gone at 9:57 is not caught"},
      {"-0.4", " 2/2", "nor by a fraction of a minute"},
      {"3", " 1/2", "three minutes: 10:03 only"},
  };
  for (const TCas& c : cas) {
    TEtoile r;
    r.m.Options.TpsConnexionMinimumFER = c.minimum;
    r.Train(9, {W1, X}, 590);
    r.Train(11, {X, N1}, 597);
    r.Train(12, {X, E1}, 600);
    r.Train(13, {X, S}, 603);
    r.Correspond(X);
    EXPECT_EQ(r.Annotations(), std::vector<std::string>{c.annotation}) << c.raison;
  }
}

TEST(AnalyseCorrespondances, LeMinimumVientDuModeDeLArrivee) {
  struct TCas {
    int positionMode;
    const char* annotation;
    const char* raison;
  };
  const TCas cas[] = {
      {0, " 0/0", "rail: 3 minutes, a train at the minute of the arrival is missed"},
      {1, " 1/0", "a ferry is of no family: no minimum, the train at that minute is caught"},
      {2, " 0/0", "bus: 3 minutes"},
  };
  for (const TCas& c : cas) {
    TEtoile r;
    const int16_t modes[] = {r.corail, r.ferry, r.bus};
    r.Mode(c.positionMode);
    r.Train(9, {W1, X}, 590, 10, modes[c.positionMode]);
    r.Train(11, {X, E1}, 600, 10, modes[c.positionMode]);
    r.Correspond(X);
    EXPECT_EQ(r.Annotations(), std::vector<std::string>{c.annotation}) << c.raison;
  }
}

TEST(AnalyseCorrespondances, LeProchainArretDansUneSeuleDirection) {
  TEtoile r;
  const int32_t versE2 = r.Train(31, {X, E1, E2}, 600)[0];
  const int32_t versN2 = r.Train(32, {X, N1, N2}, 605)[0];
  const int32_t parE1 = r.Train(33, {X, E1, N1, N2}, 610)[0];
  TTableCorrespondances& t = r.m.HorairesNoeuds.Table;
  ReinitialiseTable(t);
  for (const int32_t d : {versE2, versN2}) ClasseDepartParDirection(r.m, d, 0);
  ClasseDepartParDirection(r.m, parE1, 0);
  ASSERT_EQ(t.NbDirections, 2);
  EXPECT_EQ(CompteNoeudsDirection(t, 1), 4);
  EXPECT_EQ(CompteNoeudsDirection(t, 2), 2);
  EXPECT_TRUE(DirectionContientNoeud(t, 1, N2));
  // Its last stop is marked in its row; the stops it passes are not.
  EXPECT_TRUE(t.Cellule(1, ColonneNoeud(t, 1, N2)).Terminus);
  EXPECT_FALSE(t.Cellule(1, ColonneNoeud(t, 1, N1)).Terminus);
  EXPECT_EQ(t.Cellule(1, 1).PremierDepart, 600);
}

TEST(AnalyseCorrespondances, UnSeulArretRestantVaALaPlusPetiteDirection) {
  TEtoile r;
  const int32_t d = r.Train(41, {X, N1}, 700)[0];
  TTableCorrespondances& t = r.m.HorairesNoeuds.Table;
  ReinitialiseTable(t);
  const int32_t grande = OuvreDirection(t);
  for (const int32_t n : {N1, E1, E2, W1, W2}) AjouteNoeudDirection(t, grande, n);
  const int32_t petite = OuvreDirection(t);
  for (const int32_t n : {S, N1, N2}) AjouteNoeudDirection(t, petite, n);
  for (const int32_t l : {1, 2}) t.Cellule(l, 1).PremierDepart = kAucunDepart;
  ClasseDepartParDirection(r.m, d, 650);
  ASSERT_EQ(t.NbDirections, 2);
  EXPECT_EQ(t.Cellule(2, 1).PremierDepart, 700);
  EXPECT_EQ(t.Cellule(1, 1).PremierDepart, kAucunDepart);
  EXPECT_TRUE(t.Cellule(2, ColonneNoeud(t, 2, N1)).Terminus);
  EXPECT_FALSE(t.Cellule(1, ColonneNoeud(t, 1, N1)).Terminus);
}

TEST(AnalyseCorrespondances, PlusDeTrenteDirections) {
  TReseauCorrespondances r({"X", "W1"});
  r.Train(9, {2, 1}, 590);
  for (int i = 0; i < 40; ++i) {
    r.m.Noeuds.push_back(TNoeud{});
    r.m.Noeuds.back().Nom = "D" + std::to_string(i);
    r.m.Noeuds.back().Code = ++r.m.NbNoeuds;
    r.Train(100 + i, {1, r.m.NbNoeuds}, static_cast<int16_t>(605 + i));
  }
  r.Correspond(1);
  // Departures from 10:05 to 10:29 are within the margin: 25 of the 40.
  EXPECT_EQ(r.Annotations(), std::vector<std::string>{" 25/39"});
  EXPECT_EQ(r.m.HorairesNoeuds.Table.NbDirections, 40);
}

// Without train numbers each departure is a train of its own, and the
// permanent network stays out of the directions.
TEST(AnalyseCorrespondances, UnGrapheSansNumerosDeTrains) {
  TEtoile r;
  r.Train(0, {W1, X, E1, E2}, 590);
  r.Train(0, {X, N1, N2}, 605);
  r.Train(0, {E2, N2}, 700);
  r.Permanent(X, S, r.route);
  r.Permanent(S, W2, r.corail, true);
  r.Correspond(X);
  EXPECT_EQ(r.Annotations(), std::vector<std::string>{" 1/1"});
  const TTableCorrespondances& t = r.m.HorairesNoeuds.Table;
  ASSERT_EQ(t.NbDirections, 2);
  EXPECT_EQ(CompteNoeudsDirection(t, 1) + CompteNoeudsDirection(t, 2), 2);
  EXPECT_EQ(TrouveDirectionDuNoeud(t, E2), 0);
  EXPECT_EQ(TrouveDirectionDuNoeud(t, W2), 0);
}

TEST(AnalyseCorrespondances, LesLignesSansEnregistrement) {
  TEtoile r;
  const int32_t arrivee = r.Train(1, {W1, X}, 590)[0];
  r.Train(2, {E1, X, N1}, 590);
  const int32_t depart = r.Train(3, {X, S}, 610)[0];
  r.Fenetre().HArrivées = true;
  r.Horaires(X);
  frmHorairesNoeuds_HDéparts_Click(r.m);
  ASSERT_EQ(r.Departs().size(), 2u);
  // The records of two lines change after the listing.
  r.m.Arcs[static_cast<std::size_t>(arrivee)].HeureArrivee = 601;
  r.m.Arcs[static_cast<std::size_t>(depart)].HeureDepart = 611;
  MarqueGrapheModifie(r.m);
  r.Fenetre().HArrivées = true;
  AnalyseCorrespondancesNoeud(r.m);
  const TTableCorrespondances& t = r.m.HorairesNoeuds.Table;
  EXPECT_EQ(t.ArcsArriveesNoeud, (std::vector<int32_t>{0, arrivee + 1}));
  // The gone departure is no direction; the gone arrival gets no count.
  EXPECT_EQ(t.NbDirections, 1);
  EXPECT_EQ(r.Annotations(), (std::vector<std::string>{"", " 0/-1"}));
}

// A random graph: trains of a few numbers, some shared by several runs and
// some 0, with permanent and walking arcs about.
void GrapheAleatoire(TReseauCorrespondances& r, std::mt19937& g, int nbNoeuds) {
  std::uniform_int_distribution<int> noeud(1, nbNoeuds), numero(0, 12), longueur(2, 6), heure(300, 1300),
      pas(1, 15), de(0, 9);
  for (int k = 0; k < 40; ++k) {
    std::vector<int> arrets{noeud(g)};
    const int n = longueur(g);
    while (static_cast<int>(arrets.size()) < n) {
      const int s = noeud(g);
      if (s != arrets.back()) arrets.push_back(s);
    }
    const int16_t h = static_cast<int16_t>(heure(g)), p = static_cast<int16_t>(pas(g));
    const int32_t train = numero(g);
    int16_t t = h;
    for (std::size_t i = 0; i + 1 < arrets.size(); ++i, t = static_cast<int16_t>(t + p)) {
      // Some runs wait at a stop, some reach a stop when another leaves.
      const int16_t attente = static_cast<int16_t>(de(g) < 3 ? de(g) : 0);
      const int32_t a = r.Arc(arrets[i], arrets[i + 1], r.corail, t, static_cast<int16_t>(t + p));
      r.m.Arcs[static_cast<std::size_t>(a)].NumeroLigne = train;
      r.m.Arcs[static_cast<std::size_t>(a)].Oriente = true;
      t = static_cast<int16_t>(t + attente);
    }
  }
  for (int k = 0; k < 10; ++k) {
    const int32_t a = r.Arc(noeud(g), noeud(g), de(g) < 5 ? r.corail : r.marche);
    r.m.Arcs[static_cast<std::size_t>(a)].NumeroLigne = numero(g);
    r.m.Arcs[static_cast<std::size_t>(a)].Oriente = de(g) < 5;
  }
  MarqueGrapheModifie(r.m);
}

TEST(AnalyseCorrespondances, LeParcoursIndexeDonneCeluiDesBoucles) {
  std::mt19937 g(2026);
  for (int graphe = 0; graphe < 12; ++graphe) {
    TReseauCorrespondances r({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    GrapheAleatoire(r, g, 10);
    for (int noeud = 1; noeud <= 10; ++noeud) {
      std::vector<std::string> textes[2], panneaux[2];
      std::vector<TCelluleCorrespondance> tables[2];
      for (const TParcours p : {TParcours::Simple, TParcours::Indexe}) {
        const int i = p == TParcours::Indexe;
        r.m.Horaires.SensRechercheArc = false;
        r.Fenetre().MargeMin = "20";
        r.Fenetre().HArrivées = true;
        r.Horaires(noeud);
        AnalyseCorrespondancesNoeud(r.m, p);
        textes[i] = r.Arrivees();
        panneaux[i] = {r.Fenetre().DépartDe};
        tables[i] = r.m.HorairesNoeuds.Table.Cellules;
      }
      ASSERT_EQ(textes[0], textes[1]) << "graph " << graphe << ", node " << noeud;
      ASSERT_EQ(panneaux[0], panneaux[1]);
      ASSERT_EQ(tables[0].size(), tables[1].size());
      for (std::size_t c = 0; c < tables[0].size(); ++c) {
        ASSERT_EQ(tables[0][c].Noeud, tables[1][c].Noeud);
        ASSERT_EQ(tables[0][c].Terminus, tables[1][c].Terminus);
        ASSERT_EQ(tables[0][c].PremierDepart, tables[1][c].PremierDepart);
      }
    }
  }
}

}  // namespace

#include "timetables/correspondances.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "timetables/horaires_arcs.h"
#include "timetables/missions.h"
#include "timetables/reconstitution_mission.h"
#include "timetables/reseau_correspondances.h"

namespace {

// Train 7 runs A → B → C → D from 10:00, ten minutes a leg.
//
//   E ──09:40 (24)──► A ══ 7 ══► B ══ 7 ══► C ══ 7 ══► D
//   E ──09:50 (21)──► B ──10:20 (22)──► F
//   E ──10:10 (23)──► C ──10:20 (23)──► F       (goes on at once)
//   C ╌╌ Marche 5 ╌╌ G ──10:40 (31, Bus 25)──► H
//                    G ◄──10:05 (32, Bus 25)── H
enum { A = 1, B, C, D, E, F, G, H };
struct TLigneSept : TReseauCorrespondances {
  std::vector<int32_t> mission;
  TLigneSept() : TReseauCorrespondances({"A", "B", "C", "D", "E", "F", "G", "H"}) {
    mission = Train(7, {A, B, C, D}, 600);
    Train(24, {E, A}, 570);
    Train(21, {E, B}, 580);
    Train(22, {B, F}, 620);
    Train(23, {E, C, F}, 610);
    Permanent(C, G, marche);
    Train(31, {G, H}, 640, 10, bus);
    Train(32, {H, G}, 595, 10, bus);
  }
  TEtatCorrespondances& Fenetre() { return m.HorairesNoeuds.frmCorrespondances; }
  std::vector<std::string> Gares() { return Textes(Fenetre().ListeGaresCorres); }
  std::vector<std::string> Avant() { return Textes(Fenetre().ListeCorresAvant); }
  std::vector<std::string> Apres() { return Textes(Fenetre().ListeCorresAprès); }
  void Remplit() { RemplitArretsAvecCorrespondances(m, mission); }
  void Clique(int position) {
    Fenetre().ListeGaresCorres.Choisit(position);
    AfficheCorrespondancesPourArret(m, mission);
  }
};

std::string Nom50(const std::string& nom) { return nom + std::string(50 - nom.size(), ' '); }

TEST(Correspondances, LesArretsOuLOnPeutChanger) {
  TLigneSept r;
  // A permanent link is no train that ends at C.
  r.Permanent(E, C, r.corail, true);
  r.Remplit();
  // C is left out: the only other train there goes on at the minute it arrives.
  EXPECT_EQ(r.Gares(), (std::vector<std::string>{"10:00   0000000001 000007  " + Nom50("A"),
                                                 "10:10   0000000002 000007  " + Nom50("B"),
                                                 "10:30   0000000004 000007  " + Nom50("D")}));
  r.Fenetre().CorresAutresModes = true;
  r.Remplit();
  EXPECT_EQ(r.Gares()[2], "10:20   0000000003 000007 (arc piéton)  " + Nom50("C"));
  EXPECT_EQ(r.Gares().size(), 4u);
}

TEST(Correspondances, LesTrainsAvantEtApresUnArret) {
  TLigneSept r;
  // At the very minute of the run: neither before nor after.
  r.Train(25, {E, B}, 600);
  r.Train(26, {B, F}, 610);
  // Permanent links of the run's mode are no trains to change to.
  r.Permanent(E, B, r.corail);
  r.Permanent(B, F, r.corail, true, 7);
  r.Remplit();
  r.Clique(1);
  EXPECT_EQ(r.Avant(), std::vector<std::string>{"00:20  000021  0000000005  " + Nom50("E") + " "});
  EXPECT_EQ(r.Apres(), std::vector<std::string>{"00:10  000022  0000000006  " + Nom50("F") + " "});
  const TEtatCorrespondances& e = r.Fenetre();
  EXPECT_TRUE(e.ListeCorresAvantActive && e.LabelAvantActif && e.ListeCorresAprèsActive && e.LabelAprèsActif);
  EXPECT_EQ(e.StatusBarCorres, "Mission n°:  7");

  // The first stop: only the trains before; the last: only those after.
  r.Clique(0);
  EXPECT_EQ(r.Avant(), std::vector<std::string>{"00:20  000024  0000000005  " + Nom50("E") + " "});
  EXPECT_TRUE(r.Apres().empty());
  EXPECT_FALSE(e.ListeCorresAprèsActive || e.LabelAprèsActif);
  EXPECT_TRUE(e.ListeCorresAvantActive);
  r.Clique(2);
  EXPECT_TRUE(r.Avant().empty() && r.Apres().empty());
  EXPECT_FALSE(e.ListeCorresAvantActive || e.LabelAvantActif);
  EXPECT_TRUE(e.ListeCorresAprèsActive);
}

TEST(Correspondances, UnSeulArretFermeLesDeuxListes) {
  TLigneSept r;
  r.Fenetre().ListeGaresCorres.Lignes = {{"10:10   0000000002 000007  " + Nom50("B"), {}, false}};
  r.Clique(0);
  const TEtatCorrespondances& e = r.Fenetre();
  EXPECT_FALSE(e.ListeCorresAvantActive || e.LabelAvantActif || e.ListeCorresAprèsActive || e.LabelAprèsActif);
  // Both are filled all the same, greyed.
  EXPECT_EQ(r.Avant().size(), 1u);
  EXPECT_EQ(r.Apres().size(), 1u);
}

TEST(Correspondances, LesAutresModesParLesArcsPietons) {
  TLigneSept r;
  r.Fenetre().CorresAutresModes = true;
  r.Remplit();
  r.Clique(2);
  EXPECT_EQ(r.Avant(), std::vector<std::string>{"00:15  Bus 25 000032  0000000008  " + Nom50("H") + " "});
  EXPECT_EQ(r.Apres(), std::vector<std::string>{"00:20  000031  Bus 25 0000000008  " + Nom50("H") + " "});
  // The names of the lines' modes leave the current mode as it was.
  EXPECT_EQ(r.m.ModeCourant.Nom, "Corail 110");
  // Unticked, the next click lists the run's own mode alone.
  r.Fenetre().CorresAutresModes = false;
  r.Clique(2);
  EXPECT_TRUE(r.Avant().empty() && r.Apres().empty());
}

TEST(Correspondances, UnArcQuiLongeLaMissionNEstPasListe) {
  TLigneSept r;
  // Train 41 runs B → C beside train 7: its arc shares ends with three of
  // the run's arcs.
  r.Train(41, {B, C}, 640);
  r.Remplit();
  r.Clique(1);
  EXPECT_EQ(r.Apres().size(), 1u);
}

TEST(Correspondances, LesLecteursDeLaLigneDArret) {
  TLigneSept r;
  r.m.Noeuds[D].Code = 9876543210.0;
  const std::string ligne = FormateLigneArret(r.m, D, 1510, 123456, true);
  EXPECT_EQ(ligne, "25:10   9876543210 123456 (arc piéton)  " + Nom50("D"));
  EXPECT_EQ(LitHeureLigne(ligne), 1510);
  EXPECT_EQ(LitNumeroMissionArret(ligne), 123456);
  EXPECT_EQ(LitNoeudArret(r.m, ligne), D);
  EXPECT_EQ(TrouveIndiceNoeudParCode(r.m, 9876543210.0), D);
  EXPECT_EQ(TrouveIndiceNoeudParCode(r.m, 42), 0);
}

TEST(Correspondances, UnCodeQuiNeNommePlusDeNoeudNeListeRien) {
  TLigneSept r;
  r.Remplit();
  r.m.Noeuds[B].Code = 77;
  r.Clique(1);
  EXPECT_TRUE(r.Avant().empty() && r.Apres().empty());
}

// A run numbered 0 leaves out its own arcs alone, not every train without
// a number.
TEST(Correspondances, UneMissionSansNumero) {
  TReseauCorrespondances r({"A", "B", "C", "E", "F"});
  const std::vector<int32_t> mission = r.Train(0, {1, 2, 3}, 600);
  r.Train(0, {4, 1}, 570);
  r.Train(0, {4, 2}, 580);
  r.Train(0, {2, 5}, 620);
  RemplitArretsAvecCorrespondances(r.m, mission);
  TEtatCorrespondances& e = r.m.HorairesNoeuds.frmCorrespondances;
  ASSERT_EQ(e.ListeGaresCorres.Lignes.size(), 3u);
  e.ListeGaresCorres.Choisit(1);
  AfficheCorrespondancesPourArret(r.m, mission);
  EXPECT_EQ(e.ListeCorresAvant.Lignes.size(), 1u);
  EXPECT_EQ(e.ListeCorresAprès.Lignes.size(), 1u);
  EXPECT_EQ(e.StatusBarCorres, "Mission n°:  0");
}

TEST(Correspondances, AnalyseDeLaMission) {
  TLigneSept r;
  r.Remplit();
  AnalyseCorrespondancesMission(r.m);
  std::vector<std::string> gares = r.Gares();
  // B: the run goes on towards C, train 22 leaves for F within the margin.
  EXPECT_EQ(gares[0], "10:00   0000000001 000007  " + Nom50("A"));
  EXPECT_EQ(gares[1], "10:10   0000000002 000007  " + Nom50("B") + " 1/0");
  EXPECT_EQ(gares[2], "10:30   0000000004 000007  " + Nom50("D") + " 0/-1");
  // The node timetable is left on the last stop analysed.
  EXPECT_EQ(r.m.Editeurs.ModifNoeuds.ListeModifiable1, D);
  EXPECT_TRUE(r.m.HorairesNoeuds.frmHorairesNoeuds.Visible);
  AnalyseCorrespondancesMission(r.m);
  EXPECT_EQ(r.Gares()[0], gares[0]);
  EXPECT_EQ(r.Gares()[1], gares[1] + " 1/0");
  EXPECT_EQ(r.Gares()[2], gares[2] + " 0/-1");
}

TEST(Correspondances, AnalyseDUnArretSansArriveeALHeure) {
  TLigneSept r;
  // The run waits two minutes at B: no arrival there at its departure time.
  r.m.Arcs[static_cast<std::size_t>(r.mission[1])].HeureDepart = 612;
  MarqueGrapheModifie(r.m);
  r.Remplit();
  AnalyseCorrespondancesMission(r.m);
  EXPECT_EQ(r.Gares()[1], "10:12   0000000002 000007  " + Nom50("B"));
  EXPECT_EQ(r.Gares()[2], "10:30   0000000004 000007  " + Nom50("D") + " 0/-1");
}

// The run of the link's line `ligne` rebuilt in the missions window.
void Mission(TLigneSept& r, int de, int vers, int ligne) {
  r.m.Editeurs.ModifArcs.listeOrigines = de;
  r.m.Editeurs.ModifArcs.listeDestinations = vers;
  AfficheHorairesArc(r.m);
  HorairesArcs_ListeHoraires_Click(r.m, ligne);
  ReconstitueMission(r.m);
}

TEST(Correspondances, DepuisLaFenetreDesMissions) {
  TLigneSept r;
  InstalleMissions(r.m);
  r.m.Options.chkHorairesIdTrains = 1;
  Mission(r, A, B, 0);
  frmMissions_btnCorrespondances_Click(r.m);
  EXPECT_TRUE(r.Fenetre().Visible);
  EXPECT_EQ(r.Gares().size(), 3u);
  // Another train rebuilt: the stops follow it while the window is shown.
  Mission(r, E, B, 0);
  EXPECT_EQ(r.Gares(), std::vector<std::string>{"09:50   0000000002 000021  " + Nom50("B")});
  r.Fenetre().Visible = false;
  Mission(r, A, B, 0);
  EXPECT_EQ(r.Gares().size(), 1u);
}

// Train 8 leaves A at 23:50 and reaches B at 00:05 the next day, then C.
TEST(Correspondances, UneMissionPasseMinuit) {
  TLigneSept r;
  InstalleMissions(r.m);
  r.m.Options.chkHorairesIdTrains = 1;
  for (const auto& [de, vers, depart, arrivee] : {std::tuple{A, B, 1430, 1445}, std::tuple{B, C, 5, 15}}) {
    const int32_t k = r.Arc(de, vers, r.corail, static_cast<int16_t>(depart), static_cast<int16_t>(arrivee));
    r.m.Arcs[static_cast<std::size_t>(k)].NumeroLigne = 8;
    r.m.Arcs[static_cast<std::size_t>(k)].Oriente = true;
  }
  MarqueGrapheModifie(r.m);
  Mission(r, A, B, 1);
  frmMissions_btnCorrespondances_Click(r.m);
  const std::vector<std::string> gares = r.Gares();
  ASSERT_EQ(gares.size(), 3u);
  EXPECT_EQ(gares.front().substr(0, 5), "23:50");
  EXPECT_EQ(gares.back().substr(0, 5), "00:15");
}

TEST(Correspondances, LesListesSePartagentLaHauteur) {
  struct TCas {
    int32_t gares, avant, apres;
    THauteursCorrespondances attendu;
    const char* raison;
  };
  // 6675 twips less six labels of 255: 5145 to share.
  const TCas cas[] = {
      {3, 10, 40, {840, 2152, 2153}, "three stops need 840; the rest is halved"},
      {30, 40, 40, {1715, 1715, 1715}, "full lists take a third each"},
      {0, 0, 0, {280, 280, 280}, "an empty list keeps one line"},
  };
  for (const TCas& c : cas) {
    const THauteursCorrespondances h = DisposeCorrespondances(6675, 255, c.gares, c.avant, c.apres);
    EXPECT_EQ(h.Gares, c.attendu.Gares) << c.raison;
    EXPECT_EQ(h.Avant, c.attendu.Avant) << c.raison;
    EXPECT_EQ(h.Apres, c.attendu.Apres) << c.raison;
  }
}

TEST(Correspondances, LeParcoursIndexeDonneCeluiDesBoucles) {
  std::mt19937 g(62);
  std::uniform_int_distribution<int> noeud(1, 9), numero(0, 6), heure(400, 900), pas(2, 20);
  for (int graphe = 0; graphe < 20; ++graphe) {
    TReseauCorrespondances r({"A", "B", "C", "D", "E", "F", "G", "H", "I"});
    std::vector<std::vector<int32_t>> trains;
    for (int k = 0; k < 30; ++k) {
      const int a = noeud(g), b = noeud(g), c = noeud(g);
      const int16_t mode = k % 5 == 0 ? r.bus : r.corail;
      trains.push_back(r.Train(numero(g), {a, b, c}, static_cast<int16_t>(heure(g)), static_cast<int16_t>(pas(g)),
                               mode));
    }
    for (int k = 0; k < 6; ++k) r.Permanent(noeud(g), noeud(g), k % 2 ? r.marche : r.corail, k % 3 == 0);
    TEtatCorrespondances& e = r.m.HorairesNoeuds.frmCorrespondances;
    for (const auto& mission : trains) {
      for (const bool autres : {false, true}) {
        e.CorresAutresModes = autres;
        std::vector<std::string> vues[2];
        for (const TParcours p : {TParcours::Simple, TParcours::Indexe}) {
          auto& v = vues[p == TParcours::Indexe];
          RemplitArretsAvecCorrespondances(r.m, mission, p);
          v = TReseauCorrespondances::Textes(e.ListeGaresCorres);
          for (int k = 0; k < static_cast<int>(e.ListeGaresCorres.Lignes.size()); ++k) {
            e.ListeGaresCorres.Choisit(k);
            AfficheCorrespondancesPourArret(r.m, mission, p);
            for (const auto* l : {&e.ListeCorresAvant, &e.ListeCorresAprès})
              for (const auto& t : TReseauCorrespondances::Textes(*l)) v.push_back(t);
            v.push_back("|");
          }
        }
        ASSERT_EQ(vues[0], vues[1]) << "graph " << graphe;
      }
    }
  }
}

}  // namespace

/*
 * Checks the window of a node's timetable on a small network. It lists departures or arrivals at
 * one node in the chosen mode, each line with where its train was before or goes next. The option
 * buttons switch lists and relist only the one chosen; a mode chosen in the list waits for the
 * next option click. A double click on a departure opens the link's window on the matching line,
 * or the train's missions when chkHorairesIdTrains is set. A line whose record has changed since
 * listing opens nothing.
 */
#include "timetables/horaires_noeuds.h"

#include <gtest/gtest.h>

#include "timetables/missions.h"
#include "timetables/reseau_correspondances.h"

namespace {

// 1 Paris, 2 Lyon, 3 Dijon, 4 Evry; one-hour legs in "Corail 110":
//
//   Dijon ──08:00 (1234)──► Paris ──09:00 (1234)──► Lyon
//                           Paris ──09:00 (5678)──► Lyon
//   Paris ◄── Route 70 VI, untimetabled, both ways ──► Lyon
//   Paris ──── Corail 110, untimetabled, one way ────► Evry
struct TParis : TReseauCorrespondances {
  // Arc indices of the three timed legs, kept for the tests.
  int32_t dijonParis = 0, parisLyon1234 = 0, parisLyon5678 = 0;
  TParis() : TReseauCorrespondances({"Paris", "Lyon", "Dijon", "Evry"}) {
    // Train 1234 runs from Dijon through Paris to Lyon, leaving at 480 (08:00) with 60 minutes a
    // leg; Train returns one arc index per leg.
    const auto t1234 = Train(1234, {3, 1, 2}, 480, 60);
    dijonParis = t1234[0];
    parisLyon1234 = t1234[1];
    parisLyon5678 = Train(5678, {1, 2}, 540, 60)[0];
    Permanent(1, 2, route);
    Permanent(2, 1, route);
    // Evry has no departure in the cases below, as this arc only leaves Paris.
    Permanent(1, 4, corail, true);
  }
};

TEST(HorairesNoeuds, LesDepartsOuLesArriveesDuNoeud) {
  struct TCas {
    int noeud;
    bool arrivees;
    std::vector<std::string> lignes;
    std::string panneau;
    const char* raison;
  };
  const TCas cas[] = {
      {1,
       false,
       {"00:00     00:00                  10   000000  Evry        (part de : Paris  )",
        "09:00     10:00       1111111    60   001234  Lyon        (Dijon  )",
        "09:00     10:00       1111111    60   005678  Lyon        (part de : Paris  )"},
       "De Paris                en Corail 110  (3 horaires)",
       "the through train shows where it comes from; the road pair is never listed"},
      {1,
       true,
       {"08:00     09:00       1111111    60   001234  Dijon       (Lyon   )"},
       "Vers Paris                en Corail 110  (1 horaires)",
       "an arrival shows where its train goes next"},
      {2,
       true,
       {"09:00     10:00       1111111    60   001234  Paris       (terminus : Lyon   )",
        "09:00     10:00       1111111    60   005678  Paris       (terminus : Lyon   )"},
       "Vers Lyon                 en Corail 110  (2 horaires)",
       "both trains end at Lyon"},
      {4, false, {}, "De Evry                 en Corail 110  ( horaires)", "no departure: the count is empty"},
  };
  // Each case uses a fresh network in Corail 110, so the route pair never appears.
  for (const TCas& c : cas) {
    TParis r;
    r.Fenetre().HArrivées = c.arrivees;
    r.Horaires(c.noeud);
    EXPECT_EQ(c.arrivees ? r.Arrivees() : r.Departs(), c.lignes) << c.raison;
    EXPECT_EQ(r.Fenetre().DépartDe, c.panneau) << c.raison;
    EXPECT_TRUE(r.Fenetre().Visible) << c.raison;
    EXPECT_TRUE(r.m.Editeurs.ModifNoeuds.Visible) << c.raison;
    EXPECT_TRUE(r.m.Eliminations.EliminationHoraire) << c.raison;
  }
}

TEST(HorairesNoeuds, UnNoeudNonChoisiNeChangeRien) {
  TParis r;
  r.Horaires(1);
  r.Fenetre().Visible = false;
  // -1, 0 and 5 are none of the four nodes, so the click changes nothing, and the hidden window
  // stays hidden.
  for (const int noeud : {-1, 0, 5}) {
    r.Noeud(noeud);
    frmHorairesNoeuds_HArrivées_Click(r.m);
    EXPECT_TRUE(r.Arrivees().empty());
    EXPECT_EQ(r.Departs().size(), 3u);
    EXPECT_EQ(r.Fenetre().DépartDe, "De Paris                en Corail 110  (3 horaires)");
    EXPECT_FALSE(r.Fenetre().Visible);
  }
}

TEST(HorairesNoeuds, ChangerDOptionGardeLAutreListe) {
  TParis r;
  r.Horaires(1);
  frmHorairesNoeuds_HArrivées_Click(r.m);
  EXPECT_TRUE(r.Fenetre().ArrivéesDevant);
  EXPECT_EQ(r.Fenetre().Etiquette1, "HDép  HArr Jours Durée NumLigne VientDe (Continue vers)");
  EXPECT_EQ(r.Arrivees().size(), 1u);
  EXPECT_EQ(r.Departs().size(), 3u);
  // The departures were not listed again meanwhile: a line changed by hand
  // stays changed until its option is chosen.
  r.Fenetre().ListeDéparts.Lignes[0].Texte = "marque";
  frmHorairesNoeuds_HDéparts_Click(r.m);
  EXPECT_FALSE(r.Fenetre().ArrivéesDevant);
  EXPECT_EQ(r.Fenetre().Etiquette1, "HDép  HArr Jours Durée NumLigne Vers (Vient de)");
  EXPECT_EQ(r.Departs()[0].substr(0, 5), "00:00");
  r.Fenetre().ListeArrivées.Lignes[0].Texte = "marque";
  frmHorairesNoeuds_HDéparts_Click(r.m);
  EXPECT_EQ(r.Arrivees(), std::vector<std::string>{"marque"});
  // The editor's button empties both.
  r.Horaires(1);
  EXPECT_TRUE(r.Arrivees().empty());
  EXPECT_EQ(r.Departs().size(), 3u);
}

TEST(HorairesNoeuds, UnChangementDeModeAttendLeProchainChoix) {
  TParis r;
  r.Horaires(1);
  // Mode 2 is written to both mode lists, but the departures stay as listed until an option is
  // clicked.
  frmHorairesNoeuds_ListeDesModes_Click(r.m, 2);
  EXPECT_EQ(r.m.Dialogues.ModifArcs.listeModes.Selection, 2);
  EXPECT_EQ(r.m.Dialogues.frmHorairesNoeuds.ListeDesModes.Selection, 2);
  EXPECT_EQ(r.Departs().size(), 3u);
  EXPECT_TRUE(r.Fenetre().Visible);
  frmHorairesNoeuds_HDéparts_Click(r.m);
  EXPECT_TRUE(r.Departs().empty());
  // In Bus 25 Paris has no departure, so the list empties and the count is blank.
  EXPECT_EQ(r.Fenetre().DépartDe, "De Paris                en Bus 25  ( horaires)");
}

TEST(HorairesNoeuds, QuitterRendLEditeurDeNoeuds) {
  TParis r;
  r.Horaires(1);
  // Hidden beforehand, so the button must be what shows the node editor again.
  r.m.Editeurs.ModifNoeuds.Visible = false;
  frmHorairesNoeuds_btnQuitter_Click(r.m);
  EXPECT_FALSE(r.Fenetre().Visible);
  EXPECT_TRUE(r.m.Editeurs.ModifNoeuds.Visible);
  EXPECT_TRUE(r.m.Eliminations.EliminationHoraire);
}

TEST(HorairesNoeuds, LeDoubleClicOuvreLeLienSurLaMemeLigne) {
  TParis r;
  int trains = 0;
  r.m.Horaires.HorairesArcs.AfficheTrain = [&] { ++trains; };
  r.Horaires(1);
  // Both 09:00 trains share their ends and times: the line shows which.
  for (const int position : {1, 2}) {
    r.Horaires(1);
    frmHorairesNoeuds_ListeDéparts_DblClick(r.m, position);
    const TEtatModifArcs& editeur = r.m.Editeurs.ModifArcs;
    EXPECT_EQ(editeur.listeOrigines, 1);
    EXPECT_EQ(editeur.listeDestinations, 2);
    EXPECT_TRUE(editeur.Visible);
    const TEtatHorairesArcs& lien = r.m.Horaires.HorairesArcs;
    EXPECT_TRUE(lien.Visible);
    ASSERT_NE(lien.ListeHoraires.LigneCourante(), nullptr);
    // The first 44 characters run up to the train number, so the link window chose the line of the
    // same train.
    EXPECT_EQ(lien.ListeHoraires.LigneCourante()->Texte.substr(0, 44), r.Departs()[position].substr(0, 44));
    EXPECT_TRUE(lien.btnModifier);
    EXPECT_FALSE(r.Fenetre().Visible);
  }
  // AfficheTrain runs once per double click.
  EXPECT_EQ(trains, 2);
}

TEST(HorairesNoeuds, LeDoubleClicMontreLaMission) {
  TParis r;
  InstalleMissions(r.m);
  // With train ids on, the double click shows the missions as well.
  r.m.Options.chkHorairesIdTrains = 1;
  r.Horaires(1);
  frmHorairesNoeuds_ListeDéparts_DblClick(r.m, 1);
  const TEtatMissions& e = r.m.Missions.frmMissions;
  EXPECT_TRUE(e.Visible);
  // Train 1234 has two legs, so its number appears twice.
  EXPECT_EQ(e.NumerosTrains, (std::vector<int32_t>{1234, 1234}));
  EXPECT_TRUE(r.m.Horaires.HorairesArcs.Visible);
  EXPECT_FALSE(r.Fenetre().Visible);
}

TEST(HorairesNoeuds, UneLigneSansEnregistrementNOuvreRien) {
  TParis r;
  int trains = 0;
  r.m.Horaires.HorairesArcs.AfficheTrain = [&] { ++trains; };
  r.Horaires(1);
  // The listed line now matches no record, so the double click leaves the window open and opens no
  // link.
  r.m.Arcs[static_cast<std::size_t>(r.parisLyon1234)].HeureDepart = 545;
  MarqueGrapheModifie(r.m);
  frmHorairesNoeuds_ListeDéparts_DblClick(r.m, 1);
  EXPECT_TRUE(r.Fenetre().Visible);
  EXPECT_FALSE(r.m.Horaires.HorairesArcs.Visible);
  EXPECT_EQ(trains, 0);
}

}  // namespace

/*
 * Tests the train editor's buttons on a small network. Each test opens a train from one of its
 * legs with r.Mission, selects lines, and queues answers in r.plateforme for the confirmation box
 * and the minutes prompt. It then calls a click handler and checks the arcs' times, the recorded
 * messages and the rebuilt lists. Shifting moves every leg of the train, and duplicating adds new
 * arcs beside the old ones. A missing selection, a cancelled box, or an empty, zero, non-numeric
 * or out-of-range answer must leave the arcs, the list and the save flag unchanged.
 */
#include "timetables/missions.h"

#include <gtest/gtest.h>

#include <optional>

#include "paths/arcs_minimaux.h"
#include "timetables/commandes_grille_horaire.h"
#include "timetables/lignes_horaires.h"
#include "timetables/lignes_missions.h"
#include "timetables/reconstitution_mission.h"
#include "timetables/reseau_missions.h"

namespace {

// The last message expected when the answer lies outside ±1439 minutes, as for 1440, -1440 and
// 1439.6 below.
const std::string kHorsLimites = "Le nombre de minutes doit être compris entre -1439 et 1439.";

using THandler = void (*)(TModele&);

// The times of arcs k..., as (departure, arrival).
std::vector<std::pair<int16_t, int16_t>> Heures(const TModele& m, int16_t mode, int32_t train) {
  std::vector<std::pair<int16_t, int16_t>> v;
  // Arcs with both times zero carry no timetable and are left out; sorting the pairs makes the
  // result independent of arc order.
  for (int32_t k = 1; k <= m.NbArcs; ++k)
    if (m.Arcs[k].Mode == mode && m.Arcs[k].NumeroLigne == train && m.Arcs[k].HeureDepart + m.Arcs[k].HeureArrivee != 0)
      v.emplace_back(m.Arcs[k].HeureDepart, m.Arcs[k].HeureArrivee);
  std::sort(v.begin(), v.end());
  return v;
}

TEST(Missions, DupliquerSoixanteMinutes) {
  TReseauMissions r;
  r.Mission(r.dijonLyon);
  r.SelectionneTout();
  DimensionneMatArcsMin(r.m);
  const int32_t avant = r.m.NbArcs;
  r.plateforme.reponsesMsgBox = {TReponse::OK};
  // Train 100 runs 480-575, 575-640 and 640-740; answering 60 adds copies at 540-635, 635-700 and
  // 700-800.
  r.plateforme.reponsesInputBox = {"60"};
  frmMissions_BtnDupliquer_Click(r.m);

  ASSERT_EQ(r.plateforme.messages.size(), 1u);
  EXPECT_EQ(r.plateforme.messages[0].texte, "Vous avez sélectionné 3 horaires sur 3.");
  EXPECT_EQ(r.plateforme.messages[0].titre, "Dupliquer un train");
  EXPECT_EQ(r.plateforme.messages[0].boutons, TBoutons::OKAnnuler);
  ASSERT_EQ(r.plateforme.invites.size(), 1u);
  EXPECT_EQ(r.plateforme.invites[0], "Indiquez le nombre de minutes de décalage par rapport au train sélectionné :");
  EXPECT_EQ(r.plateforme.defautsInputBox[0], "4");

  // Duplicating keeps the three originals and adds one arc per selected leg.
  ASSERT_EQ(r.m.NbArcs, avant + 3);
  EXPECT_EQ(Heures(r.m, 3, 100),
            (std::vector<std::pair<int16_t, int16_t>>{{480, 575}, {540, 635}, {575, 640}, {635, 700}, {640, 740},
                                                      {700, 800}}));
  // Only the new arcs, from avant + 1 on, are checked for these fields.
  for (int32_t k = avant + 1; k <= r.m.NbArcs; ++k) {
    const TArc& a = r.m.Arcs[k];
    EXPECT_EQ(a.Jours, "1111100");
    EXPECT_EQ(a.Capacite, 400);
    EXPECT_EQ(a.Longueur, 431);
    EXPECT_EQ(a.Vitesse, 220);
    EXPECT_TRUE(a.Oriente);
  }
  // The list still shows the train copied; the link shows both.
  EXPECT_EQ(r.Textes()[0].substr(0, 12), "08:00  09:35");
  ASSERT_EQ(r.m.Horaires.HorairesArcs.ListeHoraires.Lignes.size(), 2u);
  // The second line of the link list is the copied Dijon to Lyon leg, 635 to 700 minutes, shown as
  // 10:35 to 11:40.
  EXPECT_EQ(r.m.Horaires.HorairesArcs.ListeHoraires.Lignes[1].Texte.substr(0, 15), "10:35     11:40");
  EXPECT_TRUE(r.m.GrapheAEnregistrer);
  // The change must mark the graph for saving and empty the minimal-arcs matrix sized before the
  // click.
  EXPECT_TRUE(r.m.Chemins.MatArcsMin.EstVide());
}

TEST(Missions, AvancerQuinzeMinutesPuisReconstruire) {
  TReseauMissions r;
  r.Mission(r.dijonLyon);
  r.SelectionneTout();
  r.plateforme.reponsesMsgBox = {TReponse::OK};
  r.plateforme.reponsesInputBox = {"15"};
  const int32_t avant = r.m.NbArcs;
  // The button that shows "Avancer" makes the train earlier.
  frmMissions_BtnReculer_Click(r.m);
  EXPECT_EQ(r.plateforme.messages[0].titre, "Reculer un train");
  EXPECT_EQ(r.plateforme.invites[0], "Indiquez le nombre de minutes :");
  EXPECT_EQ(r.m.NbArcs, avant);
  // Each leg moves 15 minutes earlier, e.g. 480-575 becomes 465-560.
  EXPECT_EQ(Heures(r.m, 3, 100), (std::vector<std::pair<int16_t, int16_t>>{{465, 560}, {560, 625}, {625, 725}}));
  // Rebuilt from the record whose line was chosen, at its new times.
  const TLigneHoraire* choisie = r.m.Horaires.HorairesArcs.ListeHoraires.LigneCourante();
  ASSERT_NE(choisie, nullptr);
  // The chosen line is the Dijon to Lyon leg at its new times, 560-625.
  EXPECT_EQ(choisie->Texte.substr(0, 15), "09:20     10:25");
  EXPECT_EQ(r.Textes(), (std::vector<std::string>{
                            "07:45  09:20  95   0000000001 0000000002  Paris       Dijon     ",
                            "09:20  10:25  65   0000000002 0000000003  Dijon       Lyon      ",
                            "10:25  12:05  100  0000000003 0000000004  Lyon        Marseille ",
                        }));
  // The road arcs that moved into the freed slots are still two-way.
  for (int32_t k = 1; k <= r.m.NbArcs; ++k)
    if (r.m.Arcs[k].Mode == 7) {
      EXPECT_FALSE(r.m.Arcs[k].Oriente) << k;
    }
}

TEST(Missions, RetarderDeMoinsCinqAvance) {
  TReseauMissions r;
  r.Mission(r.parisDijon);
  r.SelectionneTout();
  r.plateforme.reponsesMsgBox = {TReponse::OK};
  r.plateforme.reponsesInputBox = {"-5"};
  // A negative answer to Avancer moves the train earlier: 480 becomes 475.
  frmMissions_BtnAvancer_Click(r.m);
  EXPECT_EQ(r.plateforme.messages[0].titre, "Avancer un train");
  EXPECT_EQ(Heures(r.m, 3, 100), (std::vector<std::pair<int16_t, int16_t>>{{475, 570}, {570, 635}, {635, 735}}));
  EXPECT_EQ(r.Textes()[0].substr(0, 12), "07:55  09:30");
}

TEST(Missions, DesMinutesFractionnairesDonnentDesMinutesEntieres) {
  TReseauMissions r;
  r.Mission(r.parisDijon);
  r.SelectionneTout();
  r.plateforme.reponsesMsgBox = {TReponse::OK};
  r.plateforme.reponsesInputBox = {"2.5"};
  frmMissions_BtnAvancer_Click(r.m);
  // 482.5 and 577.5 go to the even minute, as the record's whole minutes take them.
  EXPECT_EQ(Heures(r.m, 3, 100), (std::vector<std::pair<int16_t, int16_t>>{{482, 578}, {578, 642}, {642, 742}}));
}

TEST(Missions, SupprimerPuisSupprimerEncore) {
  TReseauMissions r;
  r.Mission(r.dijonLyon);
  const auto liste = r.Textes();
  auto& lignes = r.m.Missions.frmMissions.ListeMissions.Lignes;
  // Two of the three lines are selected, so the message counts 2 of 3, and only the Paris to Dijon
  // and Dijon to Lyon legs are removed.
  lignes[0].Selectionnee = lignes[1].Selectionnee = true;
  r.plateforme.reponsesMsgBox = {TReponse::OK};
  frmMissions_BtnSupprimer_Click(r.m);
  ASSERT_EQ(r.plateforme.messages.size(), 1u) << "no removal report";
  EXPECT_EQ(r.plateforme.messages[0].texte, "Vous avez sélectionné 2 horaires sur 3.");
  EXPECT_EQ(r.plateforme.messages[0].titre, "Supprimer un train");
  EXPECT_EQ(Heures(r.m, 3, 100), (std::vector<std::pair<int16_t, int16_t>>{{640, 740}}));
  // Removing two legs leaves three arcs.
  EXPECT_EQ(r.m.NbArcs, 3);
  EXPECT_TRUE(r.m.Horaires.HorairesArcs.ListeHoraires.Lignes.empty()) << "Dijon → Lyon listed again";
  EXPECT_EQ(r.Textes(), liste) << "the list is kept";
  for (int32_t k = 1; k <= r.m.NbArcs; ++k)
    if (r.m.Arcs[k].Mode == 7) {
      EXPECT_FALSE(r.m.Arcs[k].Oriente) << k;
    }

  // A second click with the same selection still asks for confirmation, but finds nothing left to
  // remove, so the arcs and the save flag stay as they were.
  const auto apres = r.Arcs();
  r.m.GrapheAEnregistrer = false;
  r.plateforme.reponsesMsgBox = {TReponse::OK};
  frmMissions_BtnSupprimer_Click(r.m);
  EXPECT_EQ(r.plateforme.messages.back().texte, "Vous avez sélectionné 2 horaires sur 3.");
  EXPECT_EQ(r.Arcs(), apres);
  EXPECT_FALSE(r.m.GrapheAEnregistrer);
}

TEST(Missions, ReponsesQuiNeChangentRien) {
  struct TCas {
    THandler bouton;
    bool selection;
    TReponse confirmation;
    // The answer typed at the prompt; nullopt stands for a cancelled prompt, or for a case in
    // which no prompt is expected.
    std::optional<std::string> minutes;
    std::string message;  // the last message shown, "" for the confirmation alone
    std::string titre;
    const char* raison;
  };
  const std::string avancer = "Avancer un train";
  // Without a selection, each button only reports that lines must be selected. With one, a cancel
  // or an empty, zero or non-numeric answer stops after the confirmation, and an answer beyond
  // 1439 minutes either way reports the range.
  const TCas cas[] = {
      {frmMissions_BtnDupliquer_Click, false, TReponse::OK, "10",
       "Pour dupliquer un train il est nécessaire de sélectionner des horaires.", "Dupliquer un train", "no line"},
      {frmMissions_BtnAvancer_Click, false, TReponse::OK, "10",
       "Pour avancer un train il est nécessaire de sélectionner des horaires.", avancer, "no line"},
      {frmMissions_BtnReculer_Click, false, TReponse::OK, "10",
       "Pour reculer un train il est nécessaire de sélectionner des horaires.", "Reculer un train", "no line"},
      {frmMissions_BtnSupprimer_Click, false, TReponse::OK, std::nullopt,
       "Pour supprimer un train il est nécessaire de sélectionner des horaires.", "Supprimer un train", "no line"},
      {frmMissions_BtnSupprimer_Click, true, TReponse::Annuler, std::nullopt, "", "Supprimer un train",
       "the confirmation cancelled"},
      {frmMissions_BtnAvancer_Click, true, TReponse::Annuler, "10", "", avancer, "the confirmation cancelled"},
      {frmMissions_BtnAvancer_Click, true, TReponse::OK, std::nullopt, "", avancer, "the input box cancelled"},
      {frmMissions_BtnAvancer_Click, true, TReponse::OK, "", "", avancer, "an empty answer"},
      {frmMissions_BtnAvancer_Click, true, TReponse::OK, "0", "", avancer, "zero"},
      {frmMissions_BtnAvancer_Click, true, TReponse::OK, "dix", "", avancer, "no number reads 0"},
      {frmMissions_BtnDupliquer_Click, true, TReponse::OK, "", "", "Dupliquer un train", "an empty answer"},
      {frmMissions_BtnAvancer_Click, true, TReponse::OK, "1440", kHorsLimites, avancer, "a whole day"},
      {frmMissions_BtnReculer_Click, true, TReponse::OK, "-1440", kHorsLimites, "Reculer un train",
       "a whole day back"},
      {frmMissions_BtnDupliquer_Click, true, TReponse::OK, "1439.6", kHorsLimites, "Dupliquer un train",
       "over a day less a minute"},
  };
  for (const TCas& c : cas) {
    TReseauMissions r;
    r.Mission(r.dijonLyon);
    if (c.selection) r.SelectionneTout();
    const auto avant = r.Arcs();
    const auto liste = r.Textes();
    // The flag is cleared first so that any change made by the handler would show.
    r.m.GrapheAEnregistrer = false;
    r.plateforme.reponsesMsgBox = {c.confirmation};
    r.plateforme.reponsesInputBox = {c.minutes};
    c.bouton(r.m);
    EXPECT_EQ(r.Arcs(), avant) << c.raison;
    EXPECT_EQ(r.Textes(), liste) << c.raison;
    EXPECT_FALSE(r.m.GrapheAEnregistrer) << c.raison;
    ASSERT_FALSE(r.plateforme.messages.empty()) << c.raison;
    const TMessageMontre& dernier = r.plateforme.messages.back();
    if (c.message.empty()) {
      // Cases that stop after the confirmation leave it as the last message, counting all 3 lines.
      EXPECT_EQ(dernier.texte, "Vous avez sélectionné 3 horaires sur 3.") << c.raison;
    } else {
      EXPECT_EQ(dernier.texte, c.message) << c.raison;
    }
    EXPECT_EQ(dernier.titre, c.titre) << c.raison;
  }
}

TEST(Missions, UnTrainSurDeuxModesSeDecaleEntier) {
  TReseauMissions r;
  // Train 100 gains a mode 4 leg from node 4 at 740-800, so the train spans two modes and four
  // listed lines.
  r.Service(4, 5, 740, 800, 100, 4);
  r.Fin();
  r.Mission(r.dijonLyon);
  ASSERT_EQ(r.Textes().size(), 4u);
  r.SelectionneTout();
  r.plateforme.reponsesMsgBox = {TReponse::OK};
  r.plateforme.reponsesInputBox = {"10"};
  frmMissions_BtnAvancer_Click(r.m);
  // Legs of both modes move the same 10 minutes.
  EXPECT_EQ(Heures(r.m, 3, 100), (std::vector<std::pair<int16_t, int16_t>>{{490, 585}, {585, 650}, {650, 750}}));
  EXPECT_EQ(Heures(r.m, 4, 100), (std::vector<std::pair<int16_t, int16_t>>{{750, 810}}));
  for (int32_t k = 1; k <= r.m.NbArcs; ++k)
    if (r.m.Arcs[k].Mode == 4) {
      EXPECT_EQ(r.m.Arcs[k].Vitesse, 110) << "the leg keeps its mode's speed";
    }
  EXPECT_EQ(r.Textes().size(), 4u);
  EXPECT_EQ(r.Textes().back().substr(0, 12), "12:30  13:30");
}

// Train 9 runs across midnight:
//   5 Mâcon 23:30 ──► 6 Évian 23:55 ──► 7 Genève 00:20 ──► 1 Paris 01:00
TEST(Missions, UnTrainDeNuitDecaleDansLesDeuxSens) {
  // The same shifts are checked with the option for train numbers set and cleared.
  for (const int numeros : {1, 0}) {
    TReseauMissions r;
    r.m.Options.chkHorairesIdTrains = numeros;
    r.Service(5, 6, 1410, 1435, 9);
    // The middle leg departs at 1435 and arrives at 20, after midnight.
    const int32_t b = r.Service(6, 7, 1435, 20, 9);
    r.Service(7, 1, 20, 60, 9);
    r.Fin();
    struct TPas {
      THandler bouton;
      const char* minutes;
      std::vector<std::pair<int16_t, int16_t>> heures;  // in running order
    };
    // Times wrap at 1440: +40 takes 1410 to 10, then -80 takes 10 to 1370 and 100 to 20, and a
    // final +40 gives back the starting times.
    const TPas pas[] = {
        {frmMissions_BtnAvancer_Click, "40", {{10, 35}, {35, 60}, {60, 100}}},
        {frmMissions_BtnReculer_Click, "80", {{1370, 1395}, {1395, 1420}, {1420, 20}}},
        {frmMissions_BtnAvancer_Click, "40", {{1410, 1435}, {1435, 20}, {20, 60}}},
    };
    r.Mission(b);
    for (const TPas& p : pas) {
      r.SelectionneTout();
      r.plateforme.reponsesMsgBox = {TReponse::OK};
      r.plateforme.reponsesInputBox = {p.minutes};
      p.bouton(r.m);
      // The rebuilt train, in running order, still chained end to start.
      std::vector<std::pair<int16_t, int16_t>> heures;
      for (const TLigneHoraire& l : r.Missions().ListeMissions.Lignes) {
        const int32_t k = LitLigneMission(r.m, l);
        ASSERT_NE(k, 0) << numeros << " " << p.minutes;
        heures.emplace_back(r.m.Arcs[k].HeureDepart, r.m.Arcs[k].HeureArrivee);
        // Durations stay 25 minutes, or 40 for the leg leaving node 7, through every wrap.
        EXPECT_EQ(r.m.Arcs[k].Temps, 25 + 15 * (r.m.Arcs[k].IndiceDe == 7));
      }
      EXPECT_EQ(heures, p.heures) << numeros << " " << p.minutes;
      EXPECT_EQ(r.Missions().Info, "9   (1111100) Mâcon        Paris      (2 arrêts intermédiaires, durée : 130)");
    }
  }
}

// Two trains run Dijon → Lyon at the same times:
//   train 100  1 Paris ──► 2 Dijon 09:35 ──► 3 Lyon ──► 4 Marseille
//   train 200              2 Dijon 09:35 ──► 3 Lyon
TEST(Missions, DecalerUnDeDeuxTrainsAuxMemesHoraires) {
  TReseauMissions r;
  // Train 200 runs Dijon to Lyon at the same 575-640 as train 100, so both records share one key.
  r.Service(2, 3, 575, 640, 200);
  r.Fin();
  // Train 100 from its Dijon → Lyon line, the first of the two.
  r.Mission(r.dijonLyon);
  // The chosen line, index 0, is train 100's.
  ASSERT_EQ(r.m.Horaires.HorairesArcs.ListeHoraires.Courante, 0);
  ASSERT_EQ(r.Textes().size(), 3u);
  r.SelectionneTout();
  r.plateforme.reponsesMsgBox = {TReponse::OK};
  r.plateforme.reponsesInputBox = {"30"};
  frmMissions_BtnAvancer_Click(r.m);
  // Only train 100 moves, 30 minutes later; train 200 keeps its times.
  EXPECT_EQ(Heures(r.m, 3, 200), (std::vector<std::pair<int16_t, int16_t>>{{575, 640}}));
  EXPECT_EQ(Heures(r.m, 3, 100), (std::vector<std::pair<int16_t, int16_t>>{{510, 605}, {605, 670}, {670, 770}}));
  // Train 200's line now comes first in the link; train 100 is rebuilt.
  EXPECT_EQ(r.m.Horaires.HorairesArcs.ListeHoraires.Courante, 1);
  ASSERT_EQ(r.Textes().size(), 3u);
  EXPECT_EQ(r.Missions().Info.substr(0, 3), "100");
}

TEST(Missions, DoubleClicOuvreLeLienDeLaLigne) {
  TReseauMissions r;
  const int32_t corail = r.Service(4, 5, 740, 800, 100, 4);
  r.Fin();
  r.Mission(r.dijonLyon);
  auto& liste = r.m.Missions.frmMissions.ListeMissions;
  liste.Courante = 2;
  frmMissions_ListeMissions_DblClick(r.m);
  EXPECT_EQ(r.m.Editeurs.ModifArcs.listeOrigines, 3);
  EXPECT_EQ(r.m.Editeurs.ModifArcs.listeDestinations, 4);
  const TEtatHorairesArcs& h = r.m.Horaires.HorairesArcs;
  EXPECT_TRUE(h.Visible);
  const TLigneHoraire* choisie = h.ListeHoraires.LigneCourante();
  ASSERT_NE(choisie, nullptr);
  EXPECT_EQ(LitLigneHoraire(r.m, *choisie), r.lyonMarseille);
  // With a line chosen in the link list, the Modifier button is enabled.
  EXPECT_TRUE(h.btnModifier);
  EXPECT_TRUE(r.Missions().Visible) << "the train stays beside its link";

  // The Corail leg's link in the TGV list holds no line of it: none chosen,
  // so that "Modifier" cannot change another record.
  liste.Courante = 3;
  ASSERT_EQ(LitLigneMission(r.m, liste.Lignes[3]), corail);
  frmMissions_ListeMissions_DblClick(r.m);
  EXPECT_EQ(r.m.Editeurs.ModifArcs.listeOrigines, 4);
  EXPECT_EQ(h.ListeHoraires.Courante, -1);
  EXPECT_FALSE(h.btnModifier);
}

TEST(Missions, QuitterEtCorrespondances) {
  TReseauMissions r;
  int correspondances = 0;
  // The callback only counts calls, so the test can see that the button calls it once.
  r.m.Missions.frmMissions.MontreCorrespondances = [&correspondances] { ++correspondances; };
  r.Mission(r.dijonLyon);
  frmMissions_btnCorrespondances_Click(r.m);
  EXPECT_EQ(correspondances, 1);
  // Both windows are hidden first so that Quitter can be seen to show them again.
  r.m.Horaires.HorairesArcs.Visible = r.m.Editeurs.ModifArcs.Visible = false;
  frmMissions_BtnQuitter_Click(r.m);
  EXPECT_FALSE(r.Missions().Visible);
  EXPECT_TRUE(r.m.Horaires.HorairesArcs.Visible);
  EXPECT_TRUE(r.m.Editeurs.ModifArcs.Visible);
}

}  // namespace

namespace {

TEST(Missions, MasqueeAvecLHoraireDuLien) {
  TReseauMissions r;
  // The grid commands are installed before the train is opened, ahead of the calls to
  // ChangeEtatEdition and HorairesArcs_btnQuitter_Click below.
  InstalleCommandesGrilleHoraire(r.m);
  r.Mission(r.dijonLyon);
  // The editor takes another pair: the link timetable goes, and the train with it.
  ChangeEtatEdition(r.m, "Arcs");
  EXPECT_FALSE(r.m.Horaires.HorairesArcs.Visible);
  EXPECT_FALSE(r.Missions().Visible);
  // The link timetable's "Quitter" takes the train away too.
  r.Mission(r.dijonLyon);
  HorairesArcs_btnQuitter_Click(r.m);
  EXPECT_FALSE(r.Missions().Visible);
  // After the link timetable closes, the arc editor is visible.
  EXPECT_TRUE(r.m.Editeurs.ModifArcs.Visible);
}

}  // namespace

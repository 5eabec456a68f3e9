/*
 * Tests ReconstitueMission, which rebuilds a whole train from one chosen timetabled arc of
 * TReseauMissions. With chkHorairesIdTrains set it joins legs by train number. With it at 0 it
 * walks legs that leave a stop at the minute the previous one arrives. Each test adds services,
 * calls Fin, rebuilds from an entry arc through Mission, and compares the listed lines with
 * FormateLigneMission and the caption Info. When two legs meet a stop at the same minute the walk
 * asks which to keep. The last test checks the indexed rebuild against
 * ReconstitueMissionParBalayage on random graphs.
 */
#include "timetables/reconstitution_mission.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "timetables/lignes_missions.h"
#include "timetables/reseau_missions.h"

namespace {

// Train 100 in running order, 08:00 Paris to 12:20 Marseille, each line in the listing's
// fixed-width layout.
const std::vector<std::string> kTrain100 = {
    "08:00  09:35  95   0000000001 0000000002  Paris       Dijon     ",
    "09:35  10:40  65   0000000002 0000000003  Dijon       Lyon      ",
    "10:40  12:20  100  0000000003 0000000004  Lyon        Marseille ",
};
const std::string kInfo100 = "100   (1111100) Paris        Marseille  (2 arrêts intermédiaires, durée : 420)";

TEST(ReconstitueMission, DeChaqueArcParNumeroOuParLaMarche) {
  // Both ways of joining legs, and each of the three legs as entry, must give the same train.
  for (const int numeros : {1, 0}) {
    TReseauMissions r;
    r.m.Options.chkHorairesIdTrains = numeros;
    for (const int32_t entree : {r.parisDijon, r.dijonLyon, r.lyonMarseille}) {
      int correspondances = 0;
      r.m.Missions.frmMissions.ActualiseCorrespondances = [&correspondances] { ++correspondances; };
      // Both flags start false so the checks below show the rebuild itself raised them.
      r.m.Eliminations.EliminationHoraire = false;
      r.m.Editeurs.ModifArcs.Visible = false;
      r.Mission(entree);
      // The untimetabled road arcs bear 100 as their flow: no leg of the train.
      EXPECT_EQ(r.Textes(), kTrain100) << numeros << " " << entree;
      EXPECT_EQ(r.Missions().Info, kInfo100) << numeros << " " << entree;
      EXPECT_TRUE(r.Missions().Visible);
      EXPECT_TRUE(r.m.Horaires.HorairesArcs.Visible);
      EXPECT_TRUE(r.m.Editeurs.ModifArcs.Visible);
      EXPECT_TRUE(r.m.Eliminations.EliminationHoraire);
      EXPECT_EQ(correspondances, 1) << "the connections dialog follows the new train";
      EXPECT_TRUE(r.plateforme.messages.empty());
    }
  }
}

TEST(ReconstitueMission, UnSeulArcLaisseLeNombreDArretsVide) {
  TReseauMissions r;
  // A lone train 7 leg, Mâcon 13:00 to Évian 13:30, with nothing before or after it.
  const int32_t k = r.Service(5, 6, 780, 810, 7);
  r.Fin();
  r.Mission(k);
  EXPECT_EQ(r.Textes(), std::vector<std::string>{"13:00  13:30  30   0000000005 0000000006  Mâcon       Évian     "});
  // With one leg the count of intermediate stops is left blank rather than 0.
  EXPECT_EQ(r.Missions().Info, "7   (1111100) Mâcon        Évian      ( arrêts intermédiaires, durée : 30)");
}

// Two legs reach Paris at 08:00, as train 100 leaves it:
//   5 Mâcon 07:00 ──► 1 Paris    6 Évian 06:30 ──► 1 Paris
TEST(ReconstitueMission, DeuxCandidatsLaQuestionEtSesReponses) {
  struct TCas {
    TReponse reponse;
    const char* premiere;
    const char* info;
    const char* raison;
  };
  const TCas cas[] = {
      {TReponse::Oui, "07:00  08:00  60   0000000005 0000000001  Mâcon       Paris     ",
       "0   (1111100) Mâcon        Marseille  (3 arrêts intermédiaires, durée : 520)", "the first kept"},
      {TReponse::Annuler, "07:00  08:00  60   0000000005 0000000001  Mâcon       Paris     ",
       "0   (1111100) Mâcon        Marseille  (3 arrêts intermédiaires, durée : 520)", "Cancel keeps the first"},
      {TReponse::Non, "06:30  08:00  90   0000000006 0000000001  Évian       Paris     ",
       "0   (1111100) Évian        Marseille  (3 arrêts intermédiaires, durée : 550)",
       "the second kept, its 90 minutes counted alone"},
  };
  for (const TCas& c : cas) {
    TReseauMissions r;
    // Walking by times, since both candidates and train 100 would otherwise be told apart by
    // number.
    r.m.Options.chkHorairesIdTrains = 0;
    // Both legs reach Paris at 480, i.e. 08:00, the minute train 100 leaves it, so the walk back
    // from Dijon-Lyon meets two candidates.
    const int32_t macon = r.Service(5, 1, 420, 480, 0);
    const int32_t evian = r.Service(6, 1, 390, 480, 0);
    r.Fin();
    r.plateforme.reponsesMsgBox = {c.reponse};
    r.Mission(r.dijonLyon);
    std::vector<std::string> attendu = kTrain100;
    // The chosen candidate is placed before Paris-Dijon.
    attendu.insert(attendu.begin(), c.premiere);
    EXPECT_EQ(r.Textes(), attendu) << c.raison;
    EXPECT_EQ(r.Missions().Info, c.info) << c.raison;
    ASSERT_EQ(r.plateforme.messages.size(), 1u) << c.raison;
    const TMessageMontre& q = r.plateforme.messages[0];
    // The question shows the leg the walk stands on, the station padded, and both candidates in
    // the order they were added.
    EXPECT_EQ(q.texte, "La mission (train) effectue le trajet suivant :\r" + kTrain100[0] +
                           "\rDeux missions (trains) arrivent à Paris      à la même heure :\r" +
                           FormateLigneMission(r.m, macon) + "\r" + FormateLigneMission(r.m, evian) +
                           "\rTapez 'Oui' pour garder le premier, et 'Non' pour conserver le second.");
    EXPECT_EQ(q.titre, "Deux missions (trains)");
    EXPECT_EQ(q.boutons, TBoutons::OuiNonAnnuler);
    EXPECT_EQ(q.icone, TIcone::Question);
    EXPECT_EQ(r.m.Message, q.texte);
  }
}

TEST(ReconstitueMission, LaQuestionVersLAvantNommeLArretDArrivee) {
  TReseauMissions r;
  r.m.Options.chkHorairesIdTrains = 0;
  // Both legs leave Marseille at 740, the minute train 100 arrives there at 12:20.
  const int32_t macon = r.Service(4, 5, 740, 800, 0);
  const int32_t evian = r.Service(4, 6, 740, 830, 0);
  r.Fin();
  r.Mission(r.parisDijon);
  ASSERT_EQ(r.plateforme.messages.size(), 1u);
  // Walking forward, the question words the train differently and names the leg that arrives at
  // Marseille.
  EXPECT_EQ(r.plateforme.messages[0].texte,
            "Le train effectue le trajet suivant :\r" + kTrain100[2] +
                "\rDeux missions (trains) partent de Marseille  à la même heure :\r" + FormateLigneMission(r.m, macon) +
                "\r" + FormateLigneMission(r.m, evian) +
                "\rTapez 'Oui' pour garder le premier, et 'Non' pour conserver le second.");
  // With no answer queued, the first candidate ends the listing.
  EXPECT_EQ(r.Textes().back(), FormateLigneMission(r.m, macon));
}

// Train 100 goes back from Marseille to Lyon, then on to Dijon:
//   ... 3 Lyon ──► 4 Marseille 12:20 ──► 3 Lyon 14:00 ──► 2 Dijon
// The leg to Dijon touches three listed legs: the walk stops at Lyon.
TEST(ReconstitueMission, UnArretDejaDesserviArreteLaMarche) {
  TReseauMissions r;
  r.m.Options.chkHorairesIdTrains = 0;
  // Back to Lyon 12:20 to 14:00, then on to Dijon 14:00 to 15:05; only the first of these is
  // added.
  const int32_t retour = r.Service(4, 3, 740, 840, 100);
  r.Service(3, 2, 840, 905, 100);
  r.Fin();
  r.Mission(r.parisDijon);
  std::vector<std::string> attendu = kTrain100;
  attendu.push_back(FormateLigneMission(r.m, retour));
  EXPECT_EQ(r.Textes(), attendu);
  EXPECT_TRUE(r.plateforme.messages.empty());
}

TEST(ReconstitueMission, ParNumeroDesEnregistrementsConsecutifsALaMemeHeureUneFois) {
  TReseauMissions r;
  // Train 7 listed twice in a row on its first leg; train 8 leaves at 00:00.
  const int32_t a = r.Service(5, 6, 780, 810, 7);
  r.Service(5, 6, 780, 810, 7);
  const int32_t b = r.Service(6, 7, 810, 840, 7);
  // Train 8 leaves at 0, the time an untimetabled arc carries, and must still be joined by number.
  const int32_t c = r.Service(5, 6, 0, 30, 8);
  const int32_t d = r.Service(6, 7, 30, 60, 8);
  r.Fin();
  r.Mission(b);
  EXPECT_EQ(r.Textes(), (std::vector<std::string>{FormateLigneMission(r.m, a), FormateLigneMission(r.m, b)}));
  EXPECT_EQ(r.Missions().Info, "7   (1111100) Mâcon        Genève     (1 arrêts intermédiaires, durée : 100)");
  r.Mission(d);
  EXPECT_EQ(r.Textes(), (std::vector<std::string>{FormateLigneMission(r.m, c), FormateLigneMission(r.m, d)}));
}

TEST(ReconstitueMission, UnTrainSurDeuxModesParNumero) {
  TReseauMissions r;
  // Train 100 goes on from Marseille to Mâcon on a classic line.
  const int32_t corail = r.Service(4, 5, 740, 800, 100, 4);
  r.Fin();
  r.Mission(r.dijonLyon);
  std::vector<std::string> attendu = kTrain100;
  attendu.push_back(FormateLigneMission(r.m, corail));
  EXPECT_EQ(r.Textes(), attendu);
  // The last listed line reads back as the Marseille-Mâcon arc itself.
  EXPECT_EQ(LitLigneMission(r.m, r.Missions().ListeMissions.Lignes.back()), corail);
  EXPECT_EQ(r.Missions().Info, "100   (1111100) Paris        Mâcon      (3 arrêts intermédiaires, durée : 520)");
}

TEST(ReconstitueMission, LeNumeroZeroNEstAucunTrain) {
  TReseauMissions r;
  for (const int32_t k : {r.parisDijon, r.dijonLyon, r.lyonMarseille}) r.m.Arcs[k].NumeroLigne = 0;
  // A leg of another train numbered 0, which only the number would join.
  r.Service(6, 7, 900, 930, 0);
  r.Fin();
  r.Mission(r.dijonLyon);
  EXPECT_EQ(r.Textes(), kTrain100);
  EXPECT_EQ(r.Missions().Info, "0   (1111100) Paris        Marseille  (2 arrêts intermédiaires, durée : 420)");
}

TEST(ReconstitueMission, LaMarcheNePrendPasUnArcPermanent) {
  TReseauMissions r;
  r.m.Options.chkHorairesIdTrains = 0;
  // A train leaving Dijon at 00:00, and an untimetabled TGV arc into Dijon:
  // its times 0 would meet the departure.
  const int32_t nuit = r.Service(2, 6, 0, 45, 0);
  // An untimetabled arc of mode 3 into Dijon.
  r.Arc(5, 2, 3);
  r.Fin();
  r.Mission(nuit);
  EXPECT_EQ(r.Textes(), std::vector<std::string>{FormateLigneMission(r.m, nuit)});
}

// Train 9 runs across midnight:
//   5 Mâcon 23:30 ──► 6 Évian 23:55 ──► 7 Genève 00:20 ──► 1 Paris 01:00
TEST(ReconstitueMission, UnTrainDeNuitEnOrdreDeMarche) {
  for (const int numeros : {1, 0}) {
    TReseauMissions r;
    r.m.Options.chkHorairesIdTrains = numeros;
    const int32_t a = r.Service(5, 6, 1410, 1435, 9);
    const int32_t b = r.Service(6, 7, 1435, 20, 9);
    const int32_t c = r.Service(7, 1, 20, 60, 9);
    r.Fin();
    const std::vector<std::string> attendu = {FormateLigneMission(r.m, a), FormateLigneMission(r.m, b),
                                              FormateLigneMission(r.m, c)};
    // Whichever leg is the entry, the order is the running order, not the clock order that would
    // put the after-midnight legs first.
    for (const int32_t entree : {a, b, c}) {
      r.Mission(entree);
      EXPECT_EQ(r.Textes(), attendu) << numeros << " " << entree;
      // 25 + 25 + 40 minutes, the night leg counted across midnight.
      EXPECT_EQ(r.Missions().Info, "9   (1111100) Mâcon        Paris      (2 arrêts intermédiaires, durée : 130)")
          << numeros << " " << entree;
    }
  }
}

TEST(ReconstitueMission, SansLigneOuSansEnregistrementLaListeResteVide) {
  TReseauMissions r;
  r.Mission(r.parisDijon);
  ASSERT_FALSE(r.Textes().empty());
  // The record of the chosen line changed elsewhere.
  r.Choisit(r.dijonLyon);
  // 576 minutes is 09:36, so the record no longer matches the listed line.
  r.m.Arcs[r.dijonLyon].HeureDepart = 576;
  MarqueGrapheModifie(r.m);
  HorairesArcs_btnAfficheTrain_Click(r.m);
  EXPECT_TRUE(r.Textes().empty());
  EXPECT_EQ(r.Missions().Info, "");
  EXPECT_TRUE(r.Missions().Visible);
  // The link timetable is listed again, with the record's new times.
  ASSERT_EQ(r.m.Horaires.HorairesArcs.ListeHoraires.Lignes.size(), 1u);
  EXPECT_EQ(r.m.Horaires.HorairesArcs.ListeHoraires.Lignes[0].Texte.substr(0, 5), "09:36");
  // No line is chosen after the relisting.
  EXPECT_EQ(r.m.Horaires.HorairesArcs.ListeHoraires.Courante, -1);

  // No line chosen: the road arcs' times 0 would find a permanent arc.
  r.Mission(r.parisDijon);
  // The road link is listed without choosing a line.
  r.Mode("Route 70 VI");
  AfficheHorairesArc(r.m);
  HorairesArcs_btnAfficheTrain_Click(r.m);
  EXPECT_TRUE(r.Textes().empty());
  // Nor does a chosen untimetabled line make a train.
  r.Choisit(r.routeAller, "Route 70 VI");
  HorairesArcs_btnAfficheTrain_Click(r.m);
  EXPECT_TRUE(r.Textes().empty());
  EXPECT_TRUE(r.plateforme.messages.empty());
}

// Random graphs: the indexed rebuild lists what the plain scans list, asks
// the same questions, and writes the same caption.
TEST(ReconstitueMission, LesIndexRepondentCommeLesBalayages) {
  std::mt19937 alea(49);
  for (int graphe = 0; graphe < 25; ++graphe) {
    TReseauMissions r;
    // The base arcs are dropped; slot 0 stays, since arcs are numbered from 1.
    r.m.NbArcs = 0;
    r.m.Arcs.resize(1);
    const int nbArcs = 20 + static_cast<int>(alea() % 40);
    for (int k = 0; k < nbArcs; ++k) {
      const int de = 1 + static_cast<int>(alea() % 7), vers = 1 + static_cast<int>(alea() % 7);
      // Departures fall on whole hours, one in eight shifted by 1400; arrivals add 0 to 2 hours
      // and wrap modulo 1440, e.g. 1400 + 120 gives 80.
      const int16_t depart = static_cast<int16_t>(60 * (alea() % 5) + 1400 * (alea() % 8 == 0));
      const int16_t arrivee = static_cast<int16_t>((depart + 60 * (alea() % 3)) % 1440);
      // Train numbers 0 to 3 give many shared numbers, 0 among them.
      const int32_t numero = static_cast<int32_t>(alea() % 4);
      const int16_t mode = alea() % 5 == 0 ? 4 : 3;
      // One arc in six is untimetabled, in mode 3 or 4.
      if (alea() % 6 == 0)
        r.Arc(de, vers, mode);
      else
        r.Service(de, vers, depart, arrivee, numero, mode);
    }
    r.Fin();
    for (int numeros = 0; numeros <= 1; ++numeros) {
      r.m.Options.chkHorairesIdTrains = numeros;
      for (int32_t entree = 1; entree <= r.m.NbArcs; ++entree) {
        // Entries are mode 3 arcs that are not loops.
        if (r.m.Arcs[entree].Mode != 3 || r.m.Arcs[entree].IndiceDe == r.m.Arcs[entree].IndiceVers) continue;
        std::deque<TReponse> reponses;
        // Both rebuilds get the same copy of these answers, so their questions must line up one
        // for one.
        for (int q = 0; q < 50; ++q) reponses.push_back(alea() % 2 ? TReponse::Oui : TReponse::Non);
        r.Choisit(entree);
        // Of identical records, both rebuilds start from the same one.
        r.m.Horaires.SensRechercheArc = false;
        r.plateforme.messages.clear();
        r.plateforme.reponsesMsgBox = reponses;
        ReconstitueMission(r.m);
        const auto textes = r.Textes();
        const std::string info = r.Missions().Info;
        const auto questions = r.plateforme.Textes();
        // Reset again, since the first rebuild may have changed it.
        r.m.Horaires.SensRechercheArc = false;
        r.plateforme.messages.clear();
        r.plateforme.reponsesMsgBox = reponses;
        ReconstitueMissionParBalayage(r.m);
        EXPECT_EQ(r.Textes(), textes) << graphe << " " << numeros << " " << entree;
        EXPECT_EQ(r.Missions().Info, info) << graphe << " " << numeros << " " << entree;
        EXPECT_EQ(r.plateforme.Textes(), questions) << graphe << " " << numeros << " " << entree;
      }
    }
  }
}

}  // namespace

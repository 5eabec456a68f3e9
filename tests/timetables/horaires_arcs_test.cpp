/*
 * Drives the window listing the services of one link through the TReseauHoraire fixture: Lien
 * lists the arcs between two nodes in one mode. The button handlers add, change or remove records,
 * taking answers queued for the input boxes. Each listed line holds its fixed-width text and a key
 * that LitLigneHoraire turns back into an arc index, which the tests check even when two lines
 * read the same. The fixture's platform keeps messages and prompts for checking. Abandoning an
 * input must leave both the arcs and VersionGraphe as they were.
 */
#include "timetables/horaires_arcs.h"

#include <gtest/gtest.h>

#include "timetables/lignes_horaires.h"
#include "timetables/reseau_horaire.h"

namespace {

// The message shown when a typed time is refused.
const std::string kHeureInvalide = "L'heure doit comporter quatre chiffres, de 0000 à 2359 (0903 pour 9:03).";

TEST(HorairesArcs, LeLienListeEtSonPanneau) {
  TReseauHoraire r;
  r.Lien(1, 2);
  ASSERT_EQ(r.Lignes().size(), 3u);
  // Departure, arrival, days, duration in minutes, and train number padded to six digits, then
  // where the train was before.
  EXPECT_EQ(r.Lignes()[0].Texte, "09:03     10:12       1111100    69   001234  Dijon  ");
  EXPECT_EQ(r.Lignes()[1].Texte, "09:03     10:12       1111100    69   005678  Dijon  ");
  // No train reaches Paris at 23:50: it starts there.
  EXPECT_EQ(r.Lignes()[2].Texte, "23:50     00:10       1111100    20   000099        Paris  ");
  // The night service counts its 20 minutes in the mean: (69 + 69 + 20) / 3.
  EXPECT_NEAR(r.m.Horaires.MoyenneHoraires, 158.0 / 3, 1e-12);
  // The panel rounds the mean: 52.67 is shown as 53.
  EXPECT_EQ(r.m.Horaires.HorairesArcs.panOriDest,
            "Paris         Lyon         en TGV 220  (3 HorairesArcs, moyenne : 53)");
  EXPECT_TRUE(r.m.Horaires.HorairesArcs.Visible);
  EXPECT_TRUE(r.m.Eliminations.EliminationHoraire);
  EXPECT_FALSE(r.m.Horaires.HorairesArcs.btnModifier);

  r.Lien(3, 2);
  EXPECT_TRUE(r.Lignes().empty());
  // Dijon to Lyon has no service, so the count and the mean are left blank.
  EXPECT_EQ(r.m.Horaires.HorairesArcs.panOriDest, "Dijon         Lyon         en TGV 220  ( HorairesArcs, moyenne : )");

  // An untimetabled two-way pair: both directions, the mean of no service 0.
  r.Lien(1, 2, "Route 70 VI");
  ASSERT_EQ(r.Lignes().size(), 2u);
  EXPECT_EQ(r.Lignes()[0].Texte, "00:00     00:00                  10   000000");
  EXPECT_EQ(r.Lignes()[0].Texte, r.Lignes()[1].Texte);
  EXPECT_EQ(r.m.Horaires.HorairesArcs.panOriDest,
            "Paris         Lyon         en Route 70 VI  (2 HorairesArcs, moyenne : )");
  // The two identical lines lead back to their own records.
  EXPECT_EQ(LitLigneHoraire(r.m, r.Lignes()[0]), r.routeAller);
  EXPECT_EQ(LitLigneHoraire(r.m, r.Lignes()[1]), r.routeRetour);
}

TEST(HorairesArcs, NouveauAjouteEtChoisitSaLigne) {
  TReseauHoraire r;
  r.Lien(1, 2);
  TEtatModifArcs& e = r.m.Editeurs.ModifArcs;
  e.Longueur = " 431";
  e.Débit = " 4321";
  e.Capacité = " 500";
  // "903" has three digits and is refused. "0903" is 9 * 60 + 3 = 543 minutes and "1012" is 612,
  // so the time is 69.
  r.plateforme.reponsesInputBox = {"903", "0903", "1012"};
  const int32_t avant = r.m.NbArcs;
  HorairesArcs_btnNouveau_Click(r.m);
  ASSERT_EQ(r.m.NbArcs, avant + 1);
  const TArc& a = r.m.Arcs[r.m.NbArcs];
  EXPECT_EQ(a.HeureDepart, 543);
  EXPECT_EQ(a.HeureArrivee, 612);
  EXPECT_EQ(a.Temps, 69);
  // The number, capacity and length come from the arc editor's fields, read past their leading
  // space.
  EXPECT_EQ(a.NumeroLigne, 4321);
  EXPECT_EQ(a.Capacite, 500);
  EXPECT_EQ(a.Longueur, 431);
  EXPECT_TRUE(a.Oriente);
  EXPECT_EQ(a.Mode, 3);
  // "903" was refused, and asked again.
  ASSERT_EQ(r.plateforme.messages.size(), 1u);
  EXPECT_EQ(r.plateforme.messages[0].texte, kHeureInvalide);
  ASSERT_EQ(r.plateforme.invites.size(), 3u);
  EXPECT_EQ(r.plateforme.invites[0], "Entrez l'heure de départ : ");
  // The arrival prompt quotes the departure that the arrival must follow.
  EXPECT_EQ(r.plateforme.invites[2], "Entrez l'heure de d'arrivée (>0903) : ");
  // The new record's line is chosen, though it sorts between the others.
  const TLigneHoraire* l = r.m.Horaires.HorairesArcs.ListeHoraires.LigneCourante();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Texte, "09:03     10:12                  69   004321  Dijon  ");
  EXPECT_EQ(LitLigneHoraire(r.m, *l), r.m.NbArcs);
  EXPECT_TRUE(r.m.Horaires.HorairesArcs.btnModifier);
  EXPECT_TRUE(r.m.GrapheAEnregistrer);
}

TEST(HorairesArcs, UneArriveePlusTotEstLeLendemain) {
  TReseauHoraire r;
  r.Lien(1, 2);
  // 23:50 is 1430 and 00:10 is earlier, so the time wraps: 1440 - 1430 + 10 = 20.
  r.plateforme.reponsesInputBox = {"2350", "0010"};
  HorairesArcs_btnNouveau_Click(r.m);
  const TArc& a = r.m.Arcs[r.m.NbArcs];
  EXPECT_EQ(a.HeureDepart, 1430);
  EXPECT_EQ(a.HeureArrivee, 10);
  EXPECT_EQ(a.Temps, 20);
}

TEST(HorairesArcs, UnAbandonNeChangeRien) {
  struct Cas {
    void (*bouton)(TModele&);
    std::deque<std::optional<std::string>> reponses;
    const char* raison;
  };
  const Cas cas[] = {
      {HorairesArcs_btnNouveau_Click, {std::nullopt}, "Nouveau, the departure cancelled"},
      {HorairesArcs_btnNouveau_Click, {"0903", std::nullopt}, "Nouveau, the arrival cancelled"},
      {HorairesArcs_btnNouveau_Click, {"x", std::nullopt}, "Nouveau, cancelled after a refusal"},
      {HorairesArcs_btnModifier_Click, {std::nullopt}, "Modifier, the departure cancelled"},
      {HorairesArcs_btnModifier_Click, {"0903", std::nullopt}, "Modifier, the arrival cancelled"},
  };
  for (const Cas& c : cas) {
    TReseauHoraire r;
    r.Lien(1, 2);
    HorairesArcs_ListeHoraires_Click(r.m, 1);
    const auto avant = r.Arcs();
    const auto version = r.m.VersionGraphe;
    // A nullopt answer cancels its input box, at whichever prompt it comes.
    r.plateforme.reponsesInputBox = c.reponses;
    c.bouton(r.m);
    EXPECT_EQ(r.Arcs(), avant) << c.raison;
    EXPECT_EQ(r.m.VersionGraphe, version) << c.raison;
  }
}

TEST(HorairesArcs, ModifierNeChangeQueLesHeures) {
  // Train 1234 shares its times with 5678: whichever way the next look-up
  // scans, only the chosen train changes.
  for (const bool montant : {false, true}) {
    TReseauHoraire r;
    r.Lien(1, 2);
    ASSERT_EQ(r.Lignes()[1].Cle.HeureDepart, 543);
    HorairesArcs_ListeHoraires_Click(r.m, 1);  // train 5678
    ASSERT_TRUE(r.m.Horaires.HorairesArcs.btnModifier);
    // Both search directions are run.
    r.m.Horaires.SensRechercheArc = montant;
    const int32_t avant = r.m.NbArcs;
    // 09:10 is 550 and 10:20 is 620, a time of 70 minutes.
    r.plateforme.reponsesInputBox = {"0910", "1020"};
    HorairesArcs_btnModifier_Click(r.m);
    EXPECT_EQ(r.m.NbArcs, avant);
    const TArc& a = r.m.Arcs[r.train5678];
    EXPECT_EQ(a.HeureDepart, 550);
    EXPECT_EQ(a.HeureArrivee, 620);
    EXPECT_EQ(a.Temps, 70);
    EXPECT_EQ(a.NumeroLigne, 5678);
    // Days, number and capacity are kept as they were.
    EXPECT_EQ(a.Jours, "1111100");
    EXPECT_EQ(a.Capacite, 400);
    EXPECT_EQ(r.m.Arcs[r.train1234].HeureDepart, 543) << "the other train with the same times stays";
    EXPECT_TRUE(r.plateforme.messages.empty()) << "no removal report: nothing is removed";
    const TLigneHoraire* l = r.m.Horaires.HorairesArcs.ListeHoraires.LigneCourante();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(LitLigneHoraire(r.m, *l), r.train5678);
  }
}

TEST(HorairesArcs, SupprimerOteLeSeulRecordChoisi) {
  for (const bool montant : {false, true}) {
    TReseauHoraire r;
    r.Lien(1, 2);
    HorairesArcs_ListeHoraires_Click(r.m, 1);  // train 5678, same times as 1234
    r.m.Horaires.SensRechercheArc = montant;
    const int32_t avant = r.m.NbArcs;
    HorairesArcs_BtnSupprimer_Click(r.m);
    ASSERT_EQ(r.m.NbArcs, avant - 1);
    ASSERT_EQ(r.plateforme.messages.size(), 1u);
    // The report gives the index of the arc removed.
    EXPECT_EQ(r.plateforme.messages[0].texte,
              " 1 arc a été éliminé.\rNuméro de ligne :  " + std::to_string(r.train5678));
    EXPECT_EQ(r.plateforme.messages[0].titre, "Elimination des arcs");
    int trains1234 = 0, trains5678 = 0;
    for (int32_t k = 1; k <= r.m.NbArcs; ++k) {
      // Only the leg of 1234 that leaves node 1 is counted.
      trains1234 += r.m.Arcs[k].NumeroLigne == 1234 && r.m.Arcs[k].IndiceDe == 1;
      trains5678 += r.m.Arcs[k].NumeroLigne == 5678;
    }
    EXPECT_EQ(trains1234, 1);
    EXPECT_EQ(trains5678, 0);
    // The last arc, a two-way road, took the freed slot and stays two-way.
    const TArc& deplace = r.m.Arcs[r.train5678];
    EXPECT_EQ(deplace.Mode, 7);
    EXPECT_FALSE(deplace.Oriente);
    EXPECT_EQ(deplace.Vitesse, 80);
    ASSERT_EQ(r.Lignes().size(), 2u);
    // The list is rebuilt with the two lines left, and no line is chosen.
    EXPECT_EQ(r.m.Horaires.HorairesArcs.ListeHoraires.Courante, -1);
  }
}

TEST(HorairesArcs, SupprimerSansLigneChoisie) {
  TReseauHoraire r;
  r.Lien(1, 2);
  HorairesArcs_ListeHoraires_Click(r.m, 0);
  // Another link listed: the line clicked before belongs to the first one.
  r.Lien(1, 2, "Route 70 VI");
  const auto avant = r.Arcs();
  // The chosen line belongs to the former list, so nothing is removed and a message asks for a
  // choice.
  HorairesArcs_BtnSupprimer_Click(r.m);
  EXPECT_EQ(r.Arcs(), avant);
  ASSERT_EQ(r.plateforme.messages.size(), 1u);
  EXPECT_EQ(r.plateforme.messages[0].texte, "Pour supprimer un horaire il est nécessaire de le sélectionner.");
}

TEST(HorairesArcs, QuitterEtChangementDEtat) {
  TReseauHoraire r;
  r.Lien(1, 2);
  // Leaving hides the window, turns EliminationHoraire off and shows the arc editor again.
  HorairesArcs_btnQuitter_Click(r.m);
  EXPECT_FALSE(r.m.Horaires.HorairesArcs.Visible);
  EXPECT_FALSE(r.m.Eliminations.EliminationHoraire);
  EXPECT_TRUE(r.m.Editeurs.ModifArcs.Visible);
  struct Cas {
    const char* etat;
    bool optionsOuvertes, resteVisible;
    const char* raison;
  };
  const Cas cas[] = {
      {"Arcs", false, false, "another pair taken in the arc editor"},
      {"Arcs", true, true, "the options dialog opened from the window"},
      {"Rien", false, false, "editing left"},
      {"Rien", true, true, "the options dialog opened from the window"},
      {"Noeuds", true, false, "node editing takes it away in any case"},
  };
  // Each case relists the link first. The window stays only while the options dialog is open and
  // the state is not Noeuds.
  for (const Cas& c : cas) {
    r.Lien(1, 2);
    r.m.Options.Visible = c.optionsOuvertes;
    ChangeEtatEdition(r.m, c.etat);
    EXPECT_EQ(r.m.Horaires.HorairesArcs.Visible, c.resteVisible) << c.raison;
  }
}

TEST(HorairesArcs, OptionsSurLOngletHoraires) {
  TReseauHoraire r;
  int montrees = 0;
  r.m.Horaires.HorairesArcs.MontreOptions = [&] { ++montrees; };
  // The options open on tab 3 and are shown through the MontreOptions callback, counted here.
  HorairesArcs_bntOptions_Click(r.m);
  EXPECT_EQ(r.m.Options.Onglet, 3);
  EXPECT_EQ(montrees, 1);
}

}  // namespace

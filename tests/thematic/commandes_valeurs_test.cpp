/*
 * Checks the value commands that InstalleCommandesValeurs adds, each run by its menu item name
 * through t.m.Commandes.Execute. The platform stub in t.plateforme gives queued answers to file
 * dialogs, input boxes and message boxes. It also records the file choices, prompts, messages and
 * hourglass depth, which the tests then compare. TCommandesValeurs builds a three-node model in a
 * temporary folder that holds arcval/a1.dat and images/. TExploration adds a numbered series of
 * node-value files for the exploration command.
 */
#include "thematic/commandes_valeurs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/surface_test.h"
#include "thematic/fixtures_valeurs.h"
#include "thematic/ouverture_valeurs.h"

namespace {

// Nodes 1..3 with codes 1..3, an arc-value folder with file a1.dat, the
// commands installed.
struct TCommandesValeurs {
  TModeleValeurs t;
  TDossierTemp d;
  TSurfaceTest ima{300, 200};
  std::string a1;
  TCommandesValeurs() {
    AjouteNoeuds(t.m, {1, 2, 3});
    t.m.NbNoeudsMax = 10;
    t.m.Affichage.Ima = &ima;
    std::filesystem::create_directories(d.Chemin() + "/arcval");
    std::filesystem::create_directories(d.Chemin() + "/images");
    a1 = d.Ecrit("arcval/a1.dat", {LigneArcVal(1, "A", 2, "B", "5"), LigneArcVal(2, "B", 3, "C", "7")});
    t.m.RepertoireRacine = d.Chemin();
    t.m.RepertoireArcVal = d.Chemin() + "/arcval";
    t.m.RepertoireImages = d.Chemin() + "/images";
    t.m.FichierArcVal1 = a1;
    // The commands are installed only after the folders and file names are set.
    InstalleCommandesValeurs(t.m);
  }
  // A failed ASSERT returns only from this helper, so the calling test carries on after it.
  void Execute(const char* item) { ASSERT_TRUE(t.m.Commandes.Execute(item)) << item; }
};

// Cancelling the dialog still reads the proposed file a1. The test expects two records, the
// enabled menus, no message and a hourglass depth back at 0.
TEST(CommandesValeurs, FichierArcValeurAnnuleRelitLeFichierPropose) {
  TCommandesValeurs c;
  c.t.m.Menus.Active("menAfficheAutoAttractions", false);
  // Each file dialog takes the next queued answer; std::nullopt is the cancelled dialog.
  c.t.plateforme.reponsesFichier.push_back(std::nullopt);
  c.Execute("menFichierODVal1");
  ASSERT_EQ(c.t.plateforme.choixFichiers.size(), 1u);
  const TChoixFichier& choix = c.t.plateforme.choixFichiers[0];
  EXPECT_EQ(choix.titre, "Fichier arc-valeur 1...");
  EXPECT_EQ(choix.nomParDefaut, c.a1);
  EXPECT_EQ(choix.dossier, c.d.Chemin() + "/arcval");
  // filtres[1] is the second filter offered.
  EXPECT_EQ(choix.filtres[1].libelle, "Data(*.dat, *.txt)");
  EXPECT_EQ(c.t.m.Valeurs.NbArcsVal1, 2);
  EXPECT_EQ(c.t.m.Valeurs.ArcsVal1[2].IndiceVers, 3);
  EXPECT_TRUE(c.t.m.Menus.EstActif("menAfficheAutoAttractions"));
  EXPECT_TRUE(c.t.m.Menus.EstActif("menValuationODVal"));
  EXPECT_TRUE(c.t.plateforme.messages.empty());
  EXPECT_EQ(c.t.plateforme.profondeurSablier, 0);
}

// A missing file is still kept as FichierArcVal2 and gives one error message, and a later file-1
// command works normally.
TEST(CommandesValeurs, LectureRateeDitSonMessageEtLaSuiteContinue) {
  TCommandesValeurs c;
  c.t.m.Menus.Active("menStatistiques", false);
  c.t.plateforme.reponsesFichier.push_back(c.d.Chemin() + "/arcval/absent.dat");
  c.Execute("menFichierODVal2");
  EXPECT_EQ(c.t.m.FichierArcVal2, c.d.Chemin() + "/arcval/absent.dat");
  ASSERT_EQ(c.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(c.t.plateforme.messages[0].texte, "Erreur dans la lecture du fichier code-code-valeur numéro 2");
  EXPECT_EQ(c.t.plateforme.messages[0].titre, "Erreur");
  EXPECT_EQ(c.t.plateforme.choixFichiers[0].titre, "Fichier arc-valeur 2...");
  // File 2 leaves the statistics item as it was; file 1 enables it.
  EXPECT_FALSE(c.t.m.Menus.EstActif("menStatistiques"));
  EXPECT_TRUE(c.t.m.Menus.EstActif("menAfficheFlux"));
  c.t.plateforme.reponsesFichier.push_back(c.a1);
  c.Execute("menFichierODVal1");
  EXPECT_TRUE(c.t.m.Menus.EstActif("menStatistiques"));
}

// When RepertoireArcVal does not exist, the dialog opens in RepertoireDonnees, that folder becomes
// the new RepertoireArcVal, and no message is shown.
TEST(CommandesValeurs, DossierAbsentLeChoixPartSansMessageDuDossierDesDonnees) {
  TCommandesValeurs c;
  c.t.m.RepertoireDonnees = c.d.Chemin();
  c.t.m.RepertoireArcVal = c.d.Chemin() + "/nulle_part";
  c.t.plateforme.reponsesFichier.push_back(std::nullopt);
  c.Execute("menFichierODVal1");
  EXPECT_EQ(c.t.plateforme.choixFichiers[0].dossier, c.d.Chemin());
  EXPECT_EQ(c.t.m.RepertoireArcVal, c.d.Chemin());  // the data directory was the current folder
  EXPECT_EQ(c.t.plateforme.Textes(), std::vector<std::string>{}) << "a folder the data lacks is no error";
}

// Each display item must set its own ModeValeur key, raise the hourglass at least once and lower
// it again.
TEST(CommandesValeurs, AffichagesDesNoeudsEtLeursCles) {
  const std::pair<const char*, const char*> cas[] = {
      {"menAfficheValeur1", "Valeur1"},
      {"menAfficheValeur2", "Valeur2"},
      {"menMultiplication", "Multiplication"},
      {"menAfficheDiffAbsolues", "Différences absolues"},
      {"menAfficheDiffRelatives", "Différences relatives"},
      {"menAffichePopulations", "Populations"},
  };
  for (const auto& [item, mode] : cas) {
    TCommandesValeurs c;
    // Both node-value files read: every display has its values.
    c.t.m.FichierNoeudVal2 = c.d.Ecrit("v2.dat", {"1 5 A", "2 6 B", "3 7 C"});
    OuvreFichierNoeudValeur(c.t.m, c.d.Ecrit("v1.dat", {"1 10 A", "2 30 B", "3 20 C"}));
    c.t.plateforme.sabliersPoses = 0;
    // "Flux" is a mode that none of the listed items selects, so each check shows a real change.
    c.t.m.Valeurs.ModeValeur = "Flux";
    c.Execute(item);
    EXPECT_EQ(c.t.m.Valeurs.ModeValeur, mode) << item;
    EXPECT_EQ(c.t.plateforme.profondeurSablier, 0) << item;
    EXPECT_GT(c.t.plateforme.sabliersPoses, 0) << item;
  }
}

TEST(CommandesValeurs, IntegrerAuZBascule) {
  TCommandesValeurs c;
  c.Execute("menCodeValEnZ");
  EXPECT_TRUE(c.t.m.Menus.EstCoche("menCodeValEnZ"));
  c.Execute("menCodeValEnZ");
  EXPECT_FALSE(c.t.m.Menus.EstCoche("menCodeValEnZ"));
}

// The node command must draw on ima; the names command is only checked for a balanced hourglass.
TEST(CommandesValeurs, NoeudsEtNomsDesNoeuds) {
  TCommandesValeurs c;
  c.Execute("menAfficheVilles");
  EXPECT_FALSE(c.ima.traits.empty());
  c.Execute("menAfficheNomsVilles");
  EXPECT_EQ(c.t.plateforme.profondeurSablier, 0);
}

// Files stm300 (readable), stm301 (empty: unreadable), stm302 (readable),
// stm303 missing; the base name ends in stm312.dat.
struct TExploration : TCommandesValeurs {
  std::string base;
  TExploration() {
    // Text3 holds this base name. With 4 iterations the test expects stm300 to stm303 in the same
    // folder to be read.
    base = d.Ecrit("stm312.dat", {"1 1 A"});
    d.Ecrit("stm300.dat", {"1 10 A", "2 20 B"});
    d.Ecrit("stm301.dat", {});
    d.Ecrit("stm302.dat", {"3 30 C"});
    t.m.Valeurs.Statistiques.Text3 = base;
  }
};

// The answers are 4 iterations and Yes to saving. stm301 gives the read error and stm303 the
// missing-file message, and no image 01 is saved. FichierNoeudVal1 ends back on the base name.
TEST(CommandesValeurs, ExplorationLitLaSerieEtEnregistreLesImages) {
  TExploration e;
  e.t.plateforme.reponsesInputBox.push_back(std::string("4"));
  e.t.plateforme.reponsesMsgBox.push_back(TReponse::Oui);
  e.Execute("menExploration");
  EXPECT_EQ(e.t.plateforme.invites[0], "Entrez le nombre d'itérations à explorer :");
  const auto& msg = e.t.plateforme.messages;
  ASSERT_EQ(msg.size(), 3u);
  EXPECT_EQ(msg[0].texte, "Voulez-vous enregistrer les image ,");
  EXPECT_EQ(msg[0].boutons, TBoutons::OuiNon);
  EXPECT_EQ(msg[1].texte, "Erreur dans la lecture des fichiers code-valeur");
  EXPECT_EQ(msg[2].texte, "Ce fichier ou répertoire n'existe pas : " + e.d.Chemin() + "/stm303.dat");
  EXPECT_EQ(e.t.m.FichierNoeudVal1, e.base);
  const std::string images = e.d.Chemin() + "/images/";
  EXPECT_TRUE(std::filesystem::exists(images + "00.bmp"));
  EXPECT_FALSE(std::filesystem::exists(images + "01.bmp"));
  EXPECT_TRUE(std::filesystem::exists(images + "02.bmp"));
  // The last file drawn: node 3 with a circle of its size.
  EXPECT_EQ(e.t.m.Valeurs.ValeursNoeuds[1].Valeur, 30);
  EXPECT_GT(e.t.m.Valeurs.FacteursCercles[1], 0);
  int ronds = 0;
  // Counts the ellipses with a positive width; exactly one circle is expected.
  for (const TTrait& t : e.ima.traits) ronds += t.genre == "Ellipse" && t.points[1].x > t.points[0].x;
  EXPECT_EQ(ronds, 1);
}

// The name "a.dat" is refused: message 0 is the save question and message 1 is the refusal.
// FichierNoeudVal1 keeps its value.
TEST(CommandesValeurs, ExplorationRefuseUnNomTropCourtEtRienADemander) {
  TExploration e;
  e.t.m.Valeurs.Statistiques.Text3 = "a.dat";
  e.t.m.FichierNoeudVal1 = "gardé";
  e.t.plateforme.reponsesInputBox.push_back(std::string("2"));
  e.t.plateforme.reponsesMsgBox.push_back(TReponse::Non);
  e.Execute("menExploration");
  ASSERT_EQ(e.t.plateforme.messages.size(), 2u);
  EXPECT_EQ(e.t.plateforme.messages[1].texte, "Le nom du fichier de l'exploration est trop court : a.dat");
  EXPECT_EQ(e.t.m.FichierNoeudVal1, "gardé");

  // Cancelled: the question is still asked, nothing is read.
  e.t.plateforme.reponsesInputBox.push_back(std::nullopt);
  // Cancelling the iteration count still adds one message and reads no node values.
  e.Execute("menExploration");
  EXPECT_EQ(e.t.plateforme.messages.size(), 3u);
  EXPECT_EQ(e.t.m.Valeurs.NbNoeudsVal1, 0);
}

}  // namespace

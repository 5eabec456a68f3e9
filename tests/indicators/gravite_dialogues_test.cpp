/*
 * Checks the two gravity dialogs and their start-up state. The parameter dialog copies stored
 * parameters into its numbered boxes when opened. Its Ok button parses the boxes and refuses zero
 * divisors, and Annuler drops any edit. The options dialog pairs Oui/Non choices with frames whose
 * controls turn on and off. Its file buttons and boxes rename result files while keeping each
 * file's folder. Its Ok button hides the dialog and enables the start menu. The fixture sets the
 * node and arc value directories before initialisation, since every result path is built from
 * them.
 */
#include "indicators/gravite_dialogues.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "indicators/gravite_fixture.h"
#include "support/dossier_temporaire.h"

namespace {

struct TDialogues : TGraviteTest {
  TDialogues() {
    m.RepertoireNoeudVal = "/donnees/noeudval";
    m.RepertoireArcVal = "/donnees/arcval";
    // This runs last, so the file paths take the directories set above.
    InitialiseOptionsGravitaires(m);
  }
  const TEtatGvOp& o() const { return m.Gravite.GvOp; }
};

TEST(GvPa, AuDemarrageUnBlancDevantLaDistanceInterne) {
  TDialogues d;
  // Box 8 is filled in before the dialog opens, to see whether opening overwrites it.
  d.m.Gravite.GvPa.Texte[8] = "3,5";
  d.m.Gravite.Parametres.PersonnesParEmploi = 7;
  d.m.Gravite.Parametres.ElasticiteDistance = 1.5f;
  menParamétrageGravit_Click(d.m);
  // Boxes get a leading blank: internal distance 1 shows as " 1", and distance elasticity 1.5 as "
  // 1.5".
  EXPECT_EQ(d.m.Gravite.GvPa.Texte[1], " 1");
  EXPECT_EQ(d.m.Gravite.GvPa.Texte[3], " 1.5");
  EXPECT_EQ(d.m.Gravite.GvPa.Texte[8], "3,5") << "the eighth box keeps what it shows";
  EXPECT_TRUE(d.m.Gravite.GvPa.Visible);
  // A fresh dialog's box 8 reads "2.1", which Ok stores as persons per job.
  EXPECT_EQ(TEtatGvPa{}.Texte[8], "2.1");
}

TEST(GvPa, OkLitChaqueBoite) {
  struct Cas {
    const char* texte;
    float attendu;
    const char* raison;
  } cas[] = {
      {"2,1", 2, "a decimal comma reads as the integer part"},
      {" 1.5e1", 15, "blanks, exponent"},
      {"abc", 0, "no number reads as 0"},
      {"", 0, "an empty box reads as 0"},
      {"-3", -3, "negative"},
  };
  for (const Cas& c : cas) {
    TDialogues d;
    menParamétrageGravit_Click(d.m);
    // Box 2 holds the population elasticity.
    d.m.Gravite.GvPa.Texte[2] = c.texte;
    GvPa_Ok_Click(d.m);
    EXPECT_EQ(d.m.Gravite.Parametres.ElasticitePopulation, c.attendu) << c.raison;
    EXPECT_FALSE(d.m.Gravite.GvPa.Visible);
    // Box 8 still holds its starting "2.1".
    EXPECT_EQ(d.m.Gravite.Parametres.PersonnesParEmploi, 2.1f);
  }
}

TEST(GvPa, OkRefuseUnDiviseurNul) {
  struct Cas {
    int boite;
    const char* message;
  } cas[] = {
      {6, "La valeur de « Paramétre échelle de l'accessibilité » ne peut être nulle."},
      {7, "La valeur de « Paramétre échelle de la longueur » ne peut être nulle."},
      {8, "La valeur de « Nombre total de personnes par emploi » ne peut être nulle."},
  };
  for (const Cas& c : cas) {
    TDialogues d;
    menParamétrageGravit_Click(d.m);
    // Box 1 holds the internal distance; it keeps its stored 1 when the store is refused.
    d.m.Gravite.GvPa.Texte[1] = "5";
    // "0,5" reads as 0, which triggers the refusal.
    d.m.Gravite.GvPa.Texte[c.boite] = "0,5";
    GvPa_Ok_Click(d.m);
    ASSERT_EQ(d.t.plateforme.messages.size(), 1u) << c.boite;
    EXPECT_EQ(d.t.plateforme.messages[0].texte, c.message);
    EXPECT_EQ(d.t.plateforme.messages[0].titre, "Paramétrage de Gravit");
    EXPECT_TRUE(d.m.Gravite.GvPa.Visible) << "the dialog stays for a correction";
    EXPECT_EQ(d.m.Gravite.Parametres.DistanceInterneMoyenne, 1.0f) << "nothing is stored";
  }
}

TEST(GvPa, AnnulerGardeLesParametres) {
  TDialogues d;
  menParamétrageGravit_Click(d.m);
  // Box 3 holds the distance elasticity; its stored value stays at the default 2.
  d.m.Gravite.GvPa.Texte[3] = "3";
  GvPa_Annuler_Click(d.m);
  EXPECT_FALSE(d.m.Gravite.GvPa.Visible);
  EXPECT_EQ(d.m.Gravite.Parametres.ElasticiteDistance, 2.0f);
}

TEST(InitialiseOptionsGravitaires, DossiersEtEtatDuDemarrage) {
  TDialogues d;
  const TFichiersGravite& f = d.m.Gravite.Fichiers;
  // SLP sits in a subfolder of the node directory, the two 3A files in the arc directory, and the
  // rest directly in the node directory.
  EXPECT_EQ(f.SLP.Chemin(), "/donnees/noeudval/somlpond/slp.dat");
  EXPECT_EQ(f.AA3.Chemin(), "/donnees/arcval/3AA.dat");
  EXPECT_EQ(f.AR3.Chemin(), "/donnees/arcval/3AR.dat");
  EXPECT_EQ(f.SAA.Chemin(), "/donnees/noeudval/SAA.dat");
  EXPECT_EQ(f.Auto.Chemin(), "/donnees/noeudval/auto.dat");
  EXPECT_EQ(f.AP.Chemin(), "/donnees/noeudval/AP.dat");
  for (const TCadreGvOp& c : CadresGvOp()) {
    EXPECT_TRUE(d.o().Choisi(c.Non)) << c.Non;
    EXPECT_FALSE(d.o().Choisi(c.Oui)) << c.Oui;
  }
  for (const char* actif : {"Command3D1", "Command3D2", "Command3D3", "Command3D6", "Command3D7", "NonAuto", "OuiAuto"})
    EXPECT_TRUE(d.o().Actif(actif)) << actif;
  for (const char* inactif : {"EcranSLP", "TexteSLP", "TotSLP", "TotSAA", "EcranAuto", "NonAP", "OuiAP", "TexteAP",
                              "Command3D8"})
    EXPECT_FALSE(d.o().Actif(inactif)) << inactif;
  // The text boxes show file names only once the options dialog is opened.
  EXPECT_EQ(d.o().Textes.at("TexteAuto"), "FichierAuto");
  menOptionsGravit_Click(d.m);
  EXPECT_EQ(d.o().Textes.at("TexteAuto"), "auto.dat");
  EXPECT_EQ(d.o().Textes.at("TexteSLP"), "slp.dat");
  EXPECT_TRUE(d.o().Visible);
}

// In each case a Oui enables its frame's screen check, text box and file button, and the Non
// disables them. OuiAuto enables the OuiAP/NonAP choice, but not TexteAP or Command3D8, since
// NonAP is still chosen.
TEST(GvOp, LesOptionsActiventLeurCadre) {
  struct Cas {
    const char* clic;
    std::vector<const char*> actifs, inactifs;
  } cas[] = {
      {"OuiSLP", {"EcranSLP", "TexteSLP", "TotSLP", "Command3D1"}, {"EcranSAA"}},
      {"NonSLP", {}, {"EcranSLP", "TexteSLP", "TotSLP", "Command3D1"}},
      {"Oui3AR", {"Ecran3AR", "Texte3AR", "Command3D6"}, {"Ecran3AA"}},
      {"OuiSAA", {"EcranSAA", "TexteSAA", "TotSAA", "Command3D3"}, {}},
      {"OuiAuto", {"EcranAuto", "TexteAuto", "Command3D7", "NonAP", "OuiAP"}, {"TexteAP", "Command3D8"}},
      {"NonAuto", {}, {"EcranAuto", "TexteAuto", "Command3D7", "NonAP", "OuiAP"}},
  };
  for (const Cas& c : cas) {
    TDialogues d;
    ClicOptionGvOp(d.m, c.clic);
    EXPECT_TRUE(d.o().Choisi(c.clic));
    for (const char* a : c.actifs) EXPECT_TRUE(d.o().Actif(a)) << c.clic << " " << a;
    for (const char* a : c.inactifs) EXPECT_FALSE(d.o().Actif(a)) << c.clic << " " << a;
  }
}

TEST(GvOp, NonPuisOuiAuxAutoAttractionsRendLeChoixDesFlux) {
  TDialogues d;
  ClicOptionGvOp(d.m, "OuiAuto");
  ClicOptionGvOp(d.m, "OuiAP");
  EXPECT_TRUE(d.o().Actif("TexteAP"));
  // Turning auto-attractions off disables the flow choice but leaves OuiAP chosen, so turning them
  // back on restores it.
  ClicOptionGvOp(d.m, "NonAuto");
  EXPECT_FALSE(d.o().Actif("OuiAP"));
  EXPECT_FALSE(d.o().Actif("NonAP"));
  EXPECT_TRUE(d.o().Choisi("OuiAP")) << "the choice is only out of reach";
  ClicOptionGvOp(d.m, "OuiAuto");
  EXPECT_TRUE(d.o().Actif("OuiAP"));
  EXPECT_TRUE(d.o().Choisi("OuiAP"));
  EXPECT_FALSE(d.o().Choisi("NonAP"));
}

TEST(GvOp, ParametresParDefaut) {
  TDialogues d;
  ClicOptionGvOp(d.m, "OuiAuto");
  ClicOptionGvOp(d.m, "OuiAP");
  CocheGvOp(d.m, "TotSLP", true);
  // Defaults choose every Oui and screen output and clear the flows and both totals.
  GvOp_Defaut_Click(d.m);
  for (const char* oui : {"OuiSLP", "Oui3AA", "Oui3AR", "OuiSAA", "OuiAuto", "EcranSLP", "Ecran3AA", "Ecran3AR",
                          "EcranSAA", "EcranAuto"})
    EXPECT_TRUE(d.o().Choisi(oui)) << oui;
  for (const char* non : {"OuiAP", "TotSLP", "TotSAA"}) EXPECT_FALSE(d.o().Choisi(non)) << non;
  EXPECT_TRUE(d.o().Actif("EcranSLP")) << "each chosen frame can be used at once";
}

TEST(GvOp, LeBoutonDeFichierNeGardeQueLeNom) {
  TDialogues d;
  const std::filesystem::path courant = std::filesystem::current_path();
  TDossierTemporaire donnees;
  d.m.RepertoireDonnees = donnees.Chemin();
  // The first chooser returns a path in another folder; the second, with nullopt, is cancelled.
  d.t.plateforme.reponsesFichier = {std::string("/ailleurs/trois.dat"), std::nullopt};
  // Command3D6 is the 3AR frame's file button.
  BoutonFichierGvOp(d.m, "Command3D6");
  ASSERT_EQ(d.t.plateforme.choixFichiers.size(), 1u);
  const TChoixFichier c = d.t.plateforme.choixFichiers[0];
  EXPECT_EQ(c.dossier, donnees.Chemin()) << "the frame's folder is missing: the chooser starts in the data directory";
  EXPECT_TRUE(d.t.plateforme.messages.empty());
  EXPECT_EQ(c.nomParDefaut, "3AR.dat");
  ASSERT_EQ(c.filtres.size(), 2u);
  EXPECT_EQ(c.filtres[0].libelle, "Tous fichiers(*.*)");
  EXPECT_EQ(c.filtres[1].libelle, "Data(*.dat)");
  EXPECT_EQ(c.filtres[1].motifs, "*.dat");
  EXPECT_EQ(d.m.Gravite.Fichiers.AR3.Chemin(), "/donnees/arcval/trois.dat") << "the frame keeps its folder";
  EXPECT_EQ(d.o().Textes.at("Texte3AR"), "trois.dat");
  EXPECT_EQ(d.m.Gravite.Fichiers.AA3.Fichier, "3AA.dat");
  // Opening the chooser leaves the process's working directory unchanged.
  EXPECT_EQ(std::filesystem::current_path(), courant);

  std::filesystem::create_directories(donnees / "arcval");
  // Once the frame's folder exists under the temporary directory, the chooser starts there.
  d.m.Gravite.Fichiers.AR3.Repertoire = donnees / "arcval";
  BoutonFichierGvOp(d.m, "Command3D6");
  EXPECT_EQ(d.t.plateforme.choixFichiers[1].dossier, donnees / "arcval") << "a folder that is there is the start";
  EXPECT_EQ(d.m.Gravite.Fichiers.AR3.Fichier, "trois.dat") << "a cancelled chooser keeps the name";
}

TEST(GvOp, UnNomSaisiEstPrisEnQuittantLaBoite) {
  TDialogues d;
  menOptionsGravit_Click(d.m);
  d.m.Gravite.GvOp.Textes["TexteSAA"] = "sommes.dat";
  EXPECT_EQ(d.m.Gravite.Fichiers.SAA.Fichier, "SAA.dat") << "typed, not yet taken";
  // Only leaving the box copies the typed name into the file settings.
  TexteGvOpQuitte(d.m, "TexteSAA", "sommes.dat");
  EXPECT_EQ(d.m.Gravite.Fichiers.SAA.Fichier, "sommes.dat");
  EXPECT_EQ(d.m.Gravite.Fichiers.SLP.Fichier, "slp.dat");
}

TEST(GvOp, OkMasqueEtActiveLeDemarrage) {
  TDialogues d;
  // The start menu is disabled first, so the Ok button is what enables it.
  d.m.Menus.Active("menDémarrageGravit", false);
  menOptionsGravit_Click(d.m);
  GvOp_Ok_Click(d.m);
  EXPECT_FALSE(d.o().Visible);
  EXPECT_TRUE(d.m.Menus.EstActif("menDémarrageGravit"));
}

}  // namespace

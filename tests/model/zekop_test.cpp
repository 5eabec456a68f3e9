// "Espaces de référence": the options, the regional frame, the menus they
// set and the load that "&Espace... " runs.
#include "model/zekop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/jeux_donnees.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

const std::string kDonnees = std::string(VYR_SOURCE_DIR) + "/data";
// The order of this array is the order of the characters in the string returned by Menus().
const char* const kMenusZoom[] = {"menZooms", "menMultinodal", "menNodal", "menNodalInv"};

// The fixture puts the settings in a scratch folder and points the data folder at the source tree.
// It turns the four zoom menus off, then menNodal on, so each option shows which of them it sets
// or clears.
struct TZekOpTest : TModeleTest {
  TDossierTemporaire dossier;
  TZekOpTest() {
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    m.RepertoireDonnees = kDonnees;
    ChargeParametres(m);
    for (const char* item : kMenusZoom) m.Menus.Active(item, false);
    m.Menus.Active("menNodal", true);  // to see which options turn it off
  }
  // The result has one character per menu, in kMenusZoom order: for example "1010" means menZooms
  // and menNodal are on.
  std::string Menus() {
    std::string s;
    for (const char* item : kMenusZoom) s += m.Menus.EstActif(item) ? '1' : '0';
    return s;
  }
};

TEST(ZekOp, ChaqueOptionFixeSesMenusEtSesControles) {
  struct {
    int option;
    const char* menus;  // menZooms, menMultinodal, menNodal, menNodalInv
    bool niveaun, cochoplect, lecture;
    const char* raison;
  } const cas[] = {
      {1, "1110", true, false, true, "continental: zoom and multinodal"},
      {3, "1110", true, false, true, "national 36: the nodal item as it was"},
      {4, "1100", true, false, true, "national 508: no nodal zoom"},
      {5, "1110", true, false, true, "departmental"},
      {6, "1010", false, true, false, "regional 212: nodal only, the frame instead of the options"},
      {7, "1001", false, true, false, "regional 238: inverse nodal only; Lecture not shown before"},
      {kTousFichiers, "0010", true, false, false, "any files: no zoom"},
  };
  for (const auto& c : cas) {
    TZekOpTest t;
    // The mode is deselected beforehand to show that choosing an option restores the mode table.
    t.m.ModeCorail110().Selectionne = false;  // as the partial-networks dialog may leave it
    if (c.option == kTousFichiers)
      TousFichiers_Click(t.m);
    else
      JeuDonnees_Click(t.m, c.option);
    const TEtatZekOp& z = t.m.ZekOp;
    EXPECT_EQ(t.Menus(), c.menus) << c.raison;
    EXPECT_EQ(z.NiveaunVisible, c.niveaun) << c.raison;
    // Annuler follows the visibility of Niveaun, and InfoRegion follows Cochoplect. The regional
    // options 6 and 7 hide the options and show the frame instead.
    EXPECT_EQ(z.AnnulerVisible, c.niveaun) << c.raison;
    EXPECT_EQ(z.CochoplectVisible, c.cochoplect) << c.raison;
    EXPECT_EQ(z.InfoRegionVisible, c.cochoplect) << c.raison;
    EXPECT_EQ(z.LectFichVisible, c.lecture) << c.raison;
    EXPECT_EQ(z.ChoixFormatFichiersVisible, c.option == kTousFichiers) << c.raison;
    EXPECT_TRUE(t.m.ModeCorail110().Selectionne) << c.raison << ": the mode table is back to its built-in values";
  }
}

// A data set is resolved under RepertoireDonnees without opening any chooser.
TEST(ZekOp, UnJeuDesigneSesFichiersDansLesDonneesEnUsage) {
  TZekOpTest t;
  JeuDonnees_Click(t.m, 1);
  EXPECT_EQ(t.m.ConfigurationGraphe.FichierNoeudsACharger, kDonnees + "/noeuds/n157eu.dat");
  EXPECT_EQ(t.m.ConfigurationGraphe.FichierArcsACharger, kDonnees + "/arcs/a157eu01.dat");
  JeuDonnees_Click(t.m, 4);
  EXPECT_EQ(t.m.ConfigurationGraphe.FichierArcsACharger, kDonnees + "/arcs/pf508/a508pf01.dat");
  EXPECT_EQ(t.plateforme.choixFichiers.size(), 0u);
}

// When the data folder lacks the set, the files are taken from the installation folder. Since that
// is VYR_SOURCE_DIR, the expected paths equal kDonnees; RepertoireNoeuds is ignored.
TEST(ZekOp, UnJeuAbsentDesDonneesEstPrisDansLInstallation) {
  TZekOpTest t;
  TDossierTemporaire vide;
  t.m.RepertoireDonnees = vide.Chemin();
  t.m.RepertoireNoeuds = "/nulle/part";  // what the choosers last remembered plays no part
  t.m.Environnement.DossierInstallation = VYR_SOURCE_DIR;
  JeuDonnees_Click(t.m, 3);
  EXPECT_EQ(t.m.ConfigurationGraphe.FichierNoeudsACharger, kDonnees + "/noeuds/n036fr.dat");
  EXPECT_EQ(t.m.ConfigurationGraphe.FichierArcsACharger, kDonnees + "/arcs/fr036/a036fr01.dat");
}

// The second event opens an arc chooser in the set's folder with a02 as the default name, and the
// name chosen replaces the arc file to load.
TEST(ZekOp, SecondEvenementProposeUnAutreFichierDArcs) {
  TZekOpTest t;
  JeuDonnees_Click(t.m, 4);
  t.plateforme.reponsesFichier = {kDonnees + "/arcs/pf508/a508pf02.dat"};
  JeuDonnees_Event10(t.m, 4);
  ASSERT_EQ(t.plateforme.choixFichiers.size(), 1u);
  EXPECT_EQ(t.plateforme.choixFichiers[0].nomParDefaut, "a508pf02.dat") << "the project variant";
  EXPECT_EQ(t.plateforme.choixFichiers[0].dossier, kDonnees + "/arcs/pf508");
  EXPECT_EQ(t.m.ConfigurationGraphe.FichierArcsACharger, kDonnees + "/arcs/pf508/a508pf02.dat");
}

TEST(ZekOp, OkDuCadreRegionalSelonSesDeuxCases) {
  struct {
    int jeu;
    bool missions, joursHeures;
    const char* dossier;
    const char* fichier;
    const char* avecMissions;
    const char* avecJH;
    const char* type;
  } const cas[] = {
      {6, false, true, "rf212/base", "a212rf01.dat", "NON", "NON", "Base"},
      {6, true, true, "rf212/horaires", "a212rfh1.dat", "OUI", "OUI", "JoursEtHeures"},
      {6, true, false, "rf212/missions", "a212rfm1.dat", "OUI", "NON", "Missions"},
      {7, false, false, "rf238/base", "a238rf01.dat", "NON", "NON", "Base"},
      {7, true, false, "rf238/missions", "a238rfm1.dat", "OUI", "NON", "Missions"},
  };
  for (const auto& c : cas) {
    TZekOpTest t;
    // An earlier choice with missions must not leak into this one.
    t.m.ConfigurationGraphe.AvecMissions = t.m.ConfigurationGraphe.AvecJoursEtHeures = "OUI";
    t.m.AnalyseReseau.TypeHoraires = "JoursEtHeures";
    JeuDonnees_Click(t.m, c.jeu);
    // Missions is ticked first because the jours-et-heures box is only shown with missions.
    // Unticking missions afterwards also clears jours-et-heures: the row (6, false, true) ends
    // NON, NON, Base.
    Cochmissions_Click(t.m, true);
    CochJH_Click(t.m, c.joursHeures);
    if (!c.missions) Cochmissions_Click(t.m, false);
    const std::string dossier = kDonnees + "/arcs/" + c.dossier;
    t.plateforme.reponsesFichier = {dossier + "/" + c.fichier};
    // The chooser opens in base, horaires or missions according to the two boxes, and its answer
    // becomes the arc file.
    OkTC_Click(t.m);
    ASSERT_EQ(t.plateforme.choixFichiers.size(), 1u);
    EXPECT_EQ(t.plateforme.choixFichiers[0].dossier, dossier);
    EXPECT_EQ(t.plateforme.choixFichiers[0].nomParDefaut, c.fichier);
    EXPECT_EQ(t.m.ConfigurationGraphe.FichierArcsACharger, dossier + "/" + c.fichier);
    EXPECT_EQ(t.m.ConfigurationGraphe.FichierNoeudsACharger,
              kDonnees + "/noeuds/" + JeuDonnees(c.jeu).FichierNoeuds);
    EXPECT_EQ(t.m.ConfigurationGraphe.AvecMissions, c.avecMissions) << c.dossier;
    EXPECT_EQ(t.m.ConfigurationGraphe.AvecJoursEtHeures, c.avecJH) << c.dossier;
    EXPECT_EQ(t.m.AnalyseReseau.TypeHoraires, c.type) << c.dossier;
    const TEtatZekOp& z = t.m.ZekOp;
    // After Ok, the options come back and the regional frame is hidden again.
    EXPECT_TRUE(z.NiveaunVisible && z.AnnulerVisible && z.LectFichVisible);
    EXPECT_FALSE(z.InfoRegionVisible || z.CochoplectVisible);
  }
}

// The region text, and the jours-et-heures box shown with missions, belong to option 6. Unticking
// missions hides and unticks jours-et-heures, and AnnulTC brings the options back.
TEST(ZekOp, DecocherMissionsCacheEtDecocheJoursEtHeures) {
  TZekOpTest t;
  JeuDonnees_Click(t.m, 6);
  EXPECT_EQ(t.m.ZekOp.InfoRegion,
            "Région fictive : vous pouvez intégrer dès à présent les missions ferroviaires ainsi que les jours et "
            "heures de circulation des trains...");
  Cochmissions_Click(t.m, true);
  CochJH_Click(t.m, true);
  EXPECT_TRUE(t.m.ZekOp.CochJHVisible);
  Cochmissions_Click(t.m, false);
  EXPECT_FALSE(t.m.ZekOp.CochJHVisible);
  EXPECT_FALSE(t.m.ZekOp.CochJH);
  AnnulTC_Click(t.m);
  EXPECT_TRUE(t.m.ZekOp.NiveaunVisible && t.m.ZekOp.AnnulerVisible);
  EXPECT_FALSE(t.m.ZekOp.CochoplectVisible || t.m.ZekOp.InfoRegionVisible);
}

TEST(ZekOp, TousFichiersPuisLesDeuxFormats) {
  TDossierTemporaire d;
  std::filesystem::create_directories(d / "vil");
  std::filesystem::create_directories(d / "od");
  struct {
    bool format93;
    std::vector<std::string> dossiers;  // start folders, in the order shown
  } const cas[] = {
      {false, {d / "noeuds", d / "arcs"}},
      {true, {d / "od", d / "vil"}},
  };
  // The node and arc folders are created before the fixtures point RepertoireNoeuds and
  // RepertoireArcs at them.
  std::filesystem::create_directories(d / "noeuds");
  std::filesystem::create_directories(d / "arcs");
  for (const auto& c : cas) {
    TZekOpTest t;
    t.m.RepertoireNoeuds = d / "noeuds";
    t.m.RepertoireArcs = d / "arcs";
    t.m.AnalyseReseau.RepertoireNoeuds93 = d / "vil";
    t.m.AnalyseReseau.RepertoireArcs93 = d / "od";
    TousFichiers_Click(t.m);
    // Choosing any files first sets "*.dat", which menNoeudsEtArcs treats below as no node file
    // chosen.
    EXPECT_EQ(t.m.ConfigurationGraphe.FichierNoeudsACharger, "*.dat");
    if (c.format93)
      FormatFich93_Click(t.m);
    else
      FormatFich95_Click(t.m);
    std::vector<std::string> vus;
    for (const auto& f : t.plateforme.choixFichiers) vus.push_back(f.dossier);
    // Format 95 opens its choosers in the node folder then the arc folder; format 93 opens them in
    // "od" then "vil".
    EXPECT_EQ(vus, c.dossiers);
    // No scripted answers means both choosers are cancelled, so both names end empty while Lecture
    // stays shown.
    EXPECT_EQ(t.m.ConfigurationGraphe.FichierNoeudsACharger, "") << "both choices cancelled";
    EXPECT_EQ(t.m.ConfigurationGraphe.FichierArcsACharger, "");
    EXPECT_TRUE(t.m.ZekOp.LectFichVisible);
  }
}

// "&Espace... " with a scripted dialog.
struct TEspaceTest : TZekOpTest {
  // This installs the command so tests can run "menNoeudsEtArcs" through Commandes.
  TEspaceTest() { InstalleCommandesZekOp(m); }
};

TEST(MenNoeudsEtArcs, LectureChargeLeJeuChoisiQuiDevientLeGraphe) {
  TEspaceTest t;
  t.m.ZekOp.MontreModal = [&t] {
    JeuDonnees_Click(t.m, 3);
    ZekOp_LectFich_Click(t.m);
  };
  // Lecture in the dialog loads set 3 without any message. Its 36 nodes and its two file names
  // become the graph, and menZooms is turned on.
  ASSERT_TRUE(t.m.Commandes.Execute("menNoeudsEtArcs"));
  EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>{});
  EXPECT_EQ(t.m.NbNoeuds, 36);
  EXPECT_EQ(t.m.FichierNoeuds, kDonnees + "/noeuds/n036fr.dat");
  EXPECT_EQ(t.m.FichierArcs, kDonnees + "/arcs/fr036/a036fr01.dat");
  EXPECT_TRUE(t.m.Menus.EstActif("menZooms"));
  EXPECT_FALSE(t.m.Dialogues.Reseaux.ResOkVisible);
}

TEST(MenNoeudsEtArcs, AnnulerNeChargeRienEtDesactiveLeZoom) {
  TEspaceTest t;
  // The state here is preset as if an earlier load had run, so the test can show that Annuler
  // clears DonneesChargees and turns menZooms off.
  t.m.DonneesChargees = true;  // as an earlier load left it
  t.m.FichierNoeuds = kDonnees + "/noeuds/n157eu.dat";
  t.m.FichierArcs = kDonnees + "/arcs/a157eu01.dat";
  t.m.Menus.Active("menZooms", true);
  t.m.ZekOp.MontreModal = [&t] {
    JeuDonnees_Click(t.m, 3);
    ZekOp_Annuler_Click(t.m);
  };
  ASSERT_TRUE(t.m.Commandes.Execute("menNoeudsEtArcs"));
  EXPECT_EQ(t.m.NbNoeuds, 0) << "nothing loaded";
  EXPECT_FALSE(t.m.DonneesChargees);
  EXPECT_FALSE(t.m.Menus.EstActif("menZooms"));
}

TEST(MenNoeudsEtArcs, UnNomManquantOuUnChargementEchoueGardeLeGraphe) {
  struct {
    std::string noeuds, arcs;
    const char* message;
  } const cas[] = {
      {"*.dat", "*.dat", "Aucun fichier des noeuds n'a été choisi : le graphe n'est pas chargé."},
      {kDonnees + "/noeuds/n036fr.dat", "", "Aucun fichier des arcs n'a été choisi : le graphe n'est pas chargé."},
      {kDonnees + "/noeuds/n036fr.dat", "/nulle/part/a.dat", nullptr},
  };
  for (const auto& c : cas) {
    TEspaceTest t;
    t.m.FichierNoeuds = "n-avant.dat";
    t.m.FichierArcs = "a-avant.dat";
    t.m.ZekOp.MontreModal = [&] {
      t.m.ConfigurationGraphe.FichierNoeudsACharger = c.noeuds;
      t.m.ConfigurationGraphe.FichierArcsACharger = c.arcs;
      ZekOp_LectFich_Click(t.m);
    };
    menNoeudsEtArcs_Click(t.m);
    if (c.message) {
      EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>{c.message});
    } else {
      // For a file that cannot be read, only the count of messages is checked: exactly one, from
      // the reader.
      EXPECT_EQ(t.plateforme.Textes().size(), 1u) << "the reader says why";
    }
    // A failed load keeps the previous file names and leaves no nodes.
    EXPECT_EQ(t.m.FichierNoeuds, "n-avant.dat");
    EXPECT_EQ(t.m.FichierArcs, "a-avant.dat");
    EXPECT_EQ(t.m.NbNoeuds, 0);
  }
}

}  // namespace

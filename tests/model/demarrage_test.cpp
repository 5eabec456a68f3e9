/*
 * Tests start-up on a temporary machine that has a user folder and an installation folder holding
 * copies of the bundled 157-node files. Nouveau builds a fresh model and platform that share one
 * settings file, so a test can chain starts and see what the earlier start remembered. The cases
 * cover where the data root is found, which keys the ini keeps, and how a failing load or a
 * failing step is reported, forgotten and survived. They also cover the reset done by
 * InitialiseAnalyseReseau and the order of calls in ChargePresentation.
 */
#include "model/demarrage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/modele.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/plateforme_test.h"

namespace fs = std::filesystem;

namespace {

const std::string kSource = VYR_SOURCE_DIR;

// A machine: the user's folder, an installation folder holding the bundled
// network, and a settings file that outlives each start.
struct TMachine : ::testing::Test {
  // Declared first because the path members below are built from it, and members are initialised
  // in declaration order.
  TDossierTemporaire tmp;
  std::string utilisateur = tmp / "maison/vyrzek";
  std::string installation = tmp / "opt/vyr";
  std::string ini = tmp / "vyrzek.ini";
  TPlateformeTest plateforme;
  std::unique_ptr<TModele> modele;

  // Only the node and arc files are copied, so any other folder seen after start-up, such as
  // reptrav, was made by the start itself.
  TMachine() {
    fs::create_directories(installation + "/data/noeuds");
    fs::create_directories(installation + "/data/arcs");
    fs::copy_file(kSource + "/data/noeuds/n157eu.dat", installation + "/data/noeuds/n157eu.dat");
    fs::copy_file(kSource + "/data/arcs/a157eu01.dat", installation + "/data/arcs/a157eu01.dat");
  }
  // A fresh program on the same machine.
  TModele& Nouveau() {
    // A fresh platform drops the messages and answers of the previous start before the new model
    // is built on it.
    plateforme = TPlateformeTest();
    modele = std::make_unique<TModele>(plateforme);
    // These paths are set before InitialiseApplication reads them.
    modele->Reglages.FichierIni = ini;
    modele->Environnement.DossierUtilisateur = utilisateur;
    modele->Environnement.DossierInstallation = installation;
    return *modele;
  }
  TModele& Demarre() {
    TModele& m = Nouveau();
    InitialiseApplication(m);
    return m;
  }
  // Reads a key of the "Général" section of the shared settings file.
  std::string Cle(TModele& m, const char* cle) { return LitIni(m, "Général", cle); }
};

// With no settings yet, the installation folder becomes the root and the bundled graph loads (157
// nodes, 359 arcs). Its paths are remembered, and its work folder is created under the
// installation's data.
TEST_F(TMachine, PremierDemarrageSurLeReseauEmbarque) {
  TModele& m = Demarre();
  EXPECT_EQ(plateforme.Textes(), std::vector<std::string>{});
  EXPECT_EQ(m.RepertoireRacine, installation);
  EXPECT_EQ(m.RepertoireDonnees, installation + "/data");
  EXPECT_EQ(m.NbNoeuds, 157);
  EXPECT_EQ(m.NbArcs, 359);
  EXPECT_EQ(Cle(m, "FichierNoeuds"), installation + "/data/noeuds/n157eu.dat");
  EXPECT_EQ(Cle(m, "FichierArcs"), installation + "/data/arcs/a157eu01.dat");
  EXPECT_EQ(m.RepertoireTravail, installation + "/data/reptrav");
  EXPECT_TRUE(fs::is_directory(m.RepertoireTravail));
  EXPECT_EQ(m.RepertoireNoeudVal, installation + "/data/noeudval");
  EXPECT_EQ(m.FichierNoeudVal1, installation + "/data/noeudval/stm312.dat");
  EXPECT_FALSE(fs::exists(utilisateur)) << "nothing made in the user's folder";
  EXPECT_TRUE(m.Menus.EstActif("menReseaux")) << "the load enables the graph menus";
}

TEST_F(TMachine, UnDemarrageSuivantRetrouveLaRacine) {
  Demarre();
  // The user's folder gains an empty data folder meanwhile: the remembered
  // graph still decides where the data lies.
  fs::create_directories(utilisateur + "/data");
  // The second start must keep the installation as the root even though the user's folder now has
  // a data folder.
  TModele& m = Demarre();
  EXPECT_EQ(plateforme.Textes(), std::vector<std::string>{});
  EXPECT_EQ(m.RepertoireRacine, installation);
  EXPECT_EQ(m.RepertoireDonnees, installation + "/data");
  EXPECT_EQ(m.RepertoireTravail, installation + "/data/reptrav");
  EXPECT_EQ(m.RepertoireArcVal, installation + "/data/arcval");
  EXPECT_EQ(m.NbNoeuds, 157);
}

// The load fails inside a display hook. The message names both files and the thrown text in
// parentheses, and the ini forgets the file names but keeps the node folder.
TEST_F(TMachine, ErreurAuChargementOublieLeGraphe) {
  Demarre();
  TModele& m = Nouveau();
  // A hook that display initialisation does not plug in again during start-up.
  m.ServicesChargement.AfficheConfigurationGraphe = [] { throw std::runtime_error("vue"); };
  InitialiseApplication(m);
  EXPECT_EQ(plateforme.Textes(), std::vector<std::string>{"Le graphe " + installation + "/data/noeuds/n157eu.dat, " +
                                                          installation + "/data/arcs/a157eu01.dat" +
                                                          " n'a pas pu être chargé (vue).\rIl ne sera pas "
                                                          "rechargé au prochain démarrage."});
  EXPECT_EQ(Cle(m, "FichierNoeuds"), "");
  EXPECT_EQ(Cle(m, "FichierArcs"), "");
  EXPECT_EQ(Cle(m, "CheminNoeuds"), installation + "/data/noeuds") << "the data directory is still known";
  // Start-up went on to its end.
  EXPECT_EQ(m.RepertoireTravail, installation + "/data/reptrav");
  EXPECT_EQ(m.FichierArcVal1, installation + "/data/arcval/3ar1279.dat");
  // The graph menus stay off after the failed load, while the circuit command stays on.
  for (const char* item : {"menReseaux", "menEditNoeuds", "menChemins", "menVisuMatArcsMin", "menRécupTracés"})
    EXPECT_FALSE(m.Menus.EstActif(item)) << item;
  EXPECT_TRUE(m.Menus.EstActif("menCalculCircuite"));
  EXPECT_EQ(m.NbNoeuds, 0) << "no graph half-installed";
  EXPECT_EQ(m.NbArcs, 0);

  // The next start does not try that graph again, and says nothing.
  TModele& suivant = Demarre();
  // The forgotten names mean no load is tried, so no message appears, and the root is still found.
  EXPECT_EQ(plateforme.Textes(), std::vector<std::string>{});
  EXPECT_EQ(suivant.NbNoeuds, 0);
  EXPECT_EQ(suivant.RepertoireRacine, installation);
}

TEST_F(TMachine, UneEtapeEnErreurNArretePasLeDemarrage) {
  Demarre();
  TModele& m = Nouveau();
  // A step before the load throws: the remembered names are already forgotten and no graph loads,
  // yet the work folder shows that the later steps ran.
  m.Demarrage.Services.MasqueCadresResultats = [] { throw std::runtime_error("ZekForCM"); };
  InitialiseApplication(m);
  EXPECT_EQ(Cle(m, "FichierNoeuds"), "");
  EXPECT_EQ(m.NbNoeuds, 0) << "the names were forgotten before the load step";
  EXPECT_EQ(m.RepertoireTravail, installation + "/data/reptrav");
}

// A missing arc file gives one message naming it, no graph and the graph menus left off.
TEST_F(TMachine, FichierDesArcsManquant) {
  fs::remove(installation + "/data/arcs/a157eu01.dat");
  TModele& m = Demarre();
  EXPECT_EQ(plateforme.Textes(), std::vector<std::string>{"Ce fichier ou répertoire n'existe pas : " + installation +
                                                          "/data/arcs/a157eu01.dat"});
  EXPECT_EQ(m.NbNoeuds, 0);
  EXPECT_FALSE(m.Menus.EstActif("menReseaux"));
}

// With no installation, the root falls back to the user's folder: one message per missing file, no
// data folder made, and reptrav placed directly under the root, not under data.
TEST_F(TMachine, AucunRepertoireDeDonnees) {
  fs::remove_all(installation);
  TModele& m = Demarre();
  EXPECT_EQ(plateforme.Textes(),
            (std::vector<std::string>{"Ce fichier ou répertoire n'existe pas : " + utilisateur + "/data/noeuds/n157eu.dat",
                                      "Ce fichier ou répertoire n'existe pas : " + utilisateur + "/data/arcs/a157eu01.dat"}));
  EXPECT_EQ(m.RepertoireRacine, utilisateur);
  EXPECT_EQ(m.RepertoireDonnees, utilisateur + "/data");
  EXPECT_EQ(m.NbNoeuds, 0);
  EXPECT_FALSE(fs::exists(utilisateur + "/data")) << "no data directory is made unasked";
  EXPECT_EQ(m.RepertoireTravail, utilisateur + "/reptrav");
}

// Called on a model that has not been started; the prior values set here must all return to their
// defaults.
TEST_F(TMachine, AnalyseReseauRemiseAZero) {
  TModele& m = Nouveau();
  m.ConfigurationGraphe.NiveauGraphe = 3;
  m.AnalyseReseau.ContrainteDepart = true;
  m.AdaptationPL = true;
  m.Menus.Active("menReseaux", true);
  InitialiseAnalyseReseau(m);
  EXPECT_EQ(m.ConfigurationGraphe.NiveauGraphe, 1);
  EXPECT_FALSE(m.AnalyseReseau.ContrainteDepart);
  EXPECT_FALSE(m.AdaptationPL);
  EXPECT_EQ(m.AnalyseReseau.LargeurChamp, 20);
  EXPECT_EQ(m.AnalyseReseau.TypeHoraires, "Base");
  EXPECT_EQ(m.ConfigurationGraphe.AvecMissions, "NON");
  // The node folder here is the user's folder.
  EXPECT_EQ(m.RepertoireNoeuds, utilisateur);
  EXPECT_EQ(m.AnalyseReseau.RepertoireArcsNivN2, utilisateur + "/data/arcs/niv.n-2");
  // After the reset, menCalculCircuite is the only enabled menu item.
  std::vector<std::string> actifs;
  for (const auto& [nom, etat] : m.Menus.Items())
    if (etat.Enabled) actifs.push_back(nom);
  EXPECT_EQ(actifs, std::vector<std::string>{"menCalculCircuite"});
}

// ChargePresentation shows and refreshes the main window, shows the "Chargement" splash with the
// hourglass, runs the load step, then turns the splash into the About box with OK. The box is
// hidden while the main window is shown again, then made visible after the hourglass ends.
TEST_F(TMachine, PresentationDevientLaBoiteAPropos) {
  TModele& m = Nouveau();
  std::vector<std::string> journal;
  TServicesDemarrage& s = m.Demarrage.Services;
  bool cocheAvant = false;
  s.MontreFenetrePrincipale = [&] {
    journal.push_back("fenêtre");
    cocheAvant = m.Menus.EstCoche("menImageVectorielle");
  };
  s.RafraichitFenetrePrincipale = [&] {
    journal.push_back("rafraîchit");
    EXPECT_EQ(m.Menus.EstCoche("menImageVectorielle"), cocheAvant) << "toggled four times";
  };
  s.ActualisePresentation = [&] {
    const TPresentation& p = m.Demarrage.Presentation;
    journal.push_back(p.Caption + (p.btnOKVisible ? " OK" : "") + (p.Visible ? " visible" : " masquée") +
                      (plateforme.profondeurSablier > 0 ? " sablier" : ""));
  };
  s.MasqueCadresResultats = [&] { journal.push_back("chargement"); };
  ChargePresentation(m);
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "fenêtre", "rafraîchit",
                         "Chargement de VYRZEK... visible sablier", "chargement",
                         "A propos de VYRZEK... OK masquée sablier", "fenêtre", "A propos de VYRZEK... OK visible"}));
  // The hourglass depth returns to 0, so every hourglass start was matched by an end.
  EXPECT_EQ(plateforme.profondeurSablier, 0);

  // OK hides the box, and the menu command shows it again with the About caption.
  Presentation::btnOK_Click(m);
  EXPECT_FALSE(m.Demarrage.Presentation.Visible);
  EXPECT_TRUE(m.Commandes.Execute("menAProposVYRZEK"));
  EXPECT_TRUE(m.Demarrage.Presentation.Visible);
  EXPECT_EQ(m.Demarrage.Presentation.Caption, "A propos de VYRZEK...");
}

}  // namespace

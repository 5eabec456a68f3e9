/*
 * Tests how the data folders are found, rebuilt or created: the search order between the user's
 * folder and the installation folder, the root derived from a stored node folder, the folder
 * dialogs opened when stored folders are gone, the defaults placed under a data directory, the
 * choice of work directory and how the installation folder is found from an executable's path.
 * Each fixture gets a fresh scratch folder, fixed user and installation paths and a platform that
 * records every folder dialog. A test sets model fields, calls one function, then checks the
 * model's paths, the saved keys, m.Message and the dialogs opened.
 */
#include "model/repertoires.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/modele.h"
#include "model/modes.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/plateforme_test.h"

namespace fs = std::filesystem;

namespace {

// The folder dialogs record what they were opened with.
struct TPlateformeDossiers : TPlateformeTest {
  // One entry per folder dialog, in call order: its title and the folder it started in.
  struct TOuverture {
    std::string titre, depart;
  };
  std::vector<TOuverture> ouvertures;
  // Records the call, then lets the base platform answer; the tests queue those answers in
  // reponsesDossier, one per dialog, in order.
  std::optional<std::string> ChoisitDossier(const std::string& titre, const std::string& depart) override {
    ouvertures.push_back({titre, depart});
    return TPlateformeTest::ChoisitDossier(titre, depart);
  }
};

// Expected titles: the browser is the first dialog, the opening dialog the second.
constexpr const char* kTitreNavigateur = "Veuillez indiquer l'emplacement du répertoire 'data' existant ou à créer:";
constexpr const char* kTitreOuverture = "Emplacement du répertoire Data";

// A user's folder and an installation folder under a scratch folder; the
// settings live in memory only.
struct TRepertoires : ::testing::Test {
  TDossierTemporaire tmp;
  TPlateformeDossiers plateforme;
  // Built on the recording platform, so plateforme must stay declared above m: members are
  // initialised in declaration order.
  TModele m{plateforme};
  std::string utilisateur = tmp / "maison/vyrzek";
  std::string installation = tmp / "opt/vyr";

  // Fixed user and installation folders, so no test depends on the real home or install paths.
  TRepertoires() {
    InitialiseModes(m);
    m.Environnement.DossierUtilisateur = utilisateur;
    m.Environnement.DossierInstallation = installation;
  }
  void Cree(const std::string& chemin) { fs::create_directories(chemin); }
  // Reads a key from the "Général" section of the settings; an empty string means the key was
  // never written.
  std::string Cle(const char* cle) { return LitIni(m, "Général", cle); }
};

TEST_F(TRepertoires, OrdreDeRechercheDesRacines) {
  struct Cas {
    bool dansUtilisateur, dansInstallation;
    bool attenduUtilisateur;
    bool message;
    const char* raison;
  };
  const Cas cas[] = {
      {true, true, true, false, "the user's folder comes first"},
      {false, true, false, false, "then the installation folder"},
      {true, false, true, false, "the user's folder alone"},
      {false, false, true, true, "none: the user's folder, and the message"},
  };
  for (const auto& c : cas) {
    // The fixture's scratch folder lasts across cases, so it is emptied and remade to leave only
    // this case's data folders.
    fs::remove_all(tmp.Chemin());
    fs::create_directories(tmp.Chemin());
    if (c.dansUtilisateur) Cree(utilisateur + "/data");
    if (c.dansInstallation) Cree(installation + "/data");
    m.Message.clear();
    ChercheRacineDonnees(m);
    // The root that should be chosen: with no data folder anywhere it is still the user's folder,
    // as in the last case.
    const std::string r = c.attenduUtilisateur ? utilisateur : installation;
    EXPECT_EQ(m.RepertoireRacine, r) << c.raison;
    EXPECT_EQ(m.RepertoireDonnees, r + "/data") << c.raison;
    EXPECT_EQ(m.CheminNoeuds, r + "/data/noeuds");
    EXPECT_EQ(m.CheminArcs, r + "/data/arcs");
    // The default node and arc files hang under the chosen root whichever root it is.
    EXPECT_EQ(m.FichierNoeuds, r + "/data/noeuds/n157eu.dat");
    EXPECT_EQ(m.FichierArcs, r + "/data/arcs/a157eu01.dat");
    EXPECT_EQ(m.Demarrage.FichierTrajets, r + "/data/arcs/a157eu01.dat");
    if (c.message) {
      EXPECT_EQ(m.Message, "Impossible de trouver le répertoire de données \"/data/\" sur le(s) disque(s) dur(s) dans " +
                               utilisateur + "/, ou " + installation + "/");
    } else {
      EXPECT_EQ(m.Message, "") << c.raison;
    }
    // Every text goes to m.Message; no message box is shown.
    EXPECT_TRUE(plateforme.messages.empty()) << "the search shows nothing";
  }
}

TEST_F(TRepertoires, RacineDeduiteDuDossierDesNoeudsRetenu) {
  // A later start: the folders come from the settings, no search ran. The
  // root is the folder above the data directory, wherever it lies.
  struct Cas {
    std::string noeuds;
    std::string racine, donnees;
    const char* raison;
  };
  // The third case shows that an ancestor named data wins over the node folder's parent: reseaux
  // is skipped and projets/data becomes the data directory.
  const Cas cas[] = {
      {installation + "/data/noeuds", installation, installation + "/data", "found in the installation folder"},
      {tmp / "projets/MesData/noeuds", tmp / "projets", tmp / "projets/MesData", "a designated directory"},
      {tmp / "projets/data/reseaux/noeuds", tmp / "projets", tmp / "projets/data", "a folder deeper in data"},
  };
  for (const auto& c : cas) {
    Cree(c.noeuds);
    m.RepertoireRacine.clear();
    m.RepertoireDonnees.clear();
    m.RepertoireImages.clear();
    m.CheminNoeuds = c.noeuds;
    // Arcs share the node folder so both stored folders exist and no dialog is needed.
    m.CheminArcs = c.noeuds;
    VerifieRepertoiresDonnees(m);
    EXPECT_EQ(m.RepertoireRacine, c.racine) << c.raison;
    EXPECT_EQ(m.RepertoireDonnees, c.donnees) << c.raison;
    EXPECT_EQ(m.RepertoireNoeuds, c.noeuds) << "the node-file dialog starts there, and a load remembers it";
    EXPECT_TRUE(plateforme.ouvertures.empty()) << c.raison;
  }
}

// The node folder sits under no data directory, so the root comes from the search instead, which
// finds the installation's data.
TEST_F(TRepertoires, DossierHorsDonneesRetrouveLaRacineDUnPremierDemarrage) {
  Cree(installation + "/data");
  Cree(tmp / "ailleurs/reseaux");
  m.CheminNoeuds = m.CheminArcs = tmp / "ailleurs/reseaux";
  VerifieRepertoiresDonnees(m);
  EXPECT_EQ(m.RepertoireRacine, installation);
  EXPECT_EQ(m.RepertoireDonnees, installation + "/data");
}

TEST_F(TRepertoires, DossiersDisparusOuvrentLeNavigateur) {
  // A mixed-case name ending in .DaTa, designated as the data directory itself rather than a
  // folder to create one in.
  Cree(tmp / "choix/Projet.DaTa");
  m.CheminNoeuds = tmp / "disparu/data/noeuds";
  m.CheminArcs = tmp / "disparu/data/arcs";
  // The trailing slash is dropped from the resulting paths.
  plateforme.reponsesDossier.push_back(tmp / "choix/Projet.DaTa/");
  VerifieRepertoiresDonnees(m);

  ASSERT_EQ(plateforme.ouvertures.size(), 1u);
  EXPECT_EQ(plateforme.ouvertures[0].titre, kTitreNavigateur);
  EXPECT_TRUE(plateforme.messages.empty()) << "the texts go to Message only";
  const std::string d = tmp / "choix/Projet.DaTa";
  EXPECT_EQ(m.RepertoireDonnees, d);
  EXPECT_EQ(m.CheminNoeuds, d + "/noeuds");
  EXPECT_EQ(m.CheminArcs, d + "/arcs");
  EXPECT_EQ(m.RepertoireImages, d + "/cartes/images");
  EXPECT_EQ(m.RepertoireNoeudVal, d + "/noeudval");
  EXPECT_EQ(m.RepertoireArcVal, d + "/arcval");
  EXPECT_EQ(m.Demarrage.RepertoireCartes, d + "/cartes");
  // The root is the folder above the designated data directory.
  EXPECT_EQ(m.RepertoireRacine, tmp / "choix");
  EXPECT_TRUE(fs::is_empty(d)) << "a designated data directory is taken as it is";
  // Remembered, so the next start does not ask again.
  EXPECT_EQ(Cle("CheminNoeuds"), d + "/noeuds");
  EXPECT_EQ(Cle("CheminArcs"), d + "/arcs");
}

// With the browser cancelled, the opening dialog's folder receives data and its six subfolders; an
// existing one is left in place.
TEST_F(TRepertoires, DossierQuelconqueRecoitLesSeptRepertoires) {
  const std::string f = tmp / "nouveau";
  Cree(f + "/data/arcs");  // one already there
  m.CheminNoeuds = tmp / "disparu/noeuds";
  m.CheminArcs = tmp / "disparu/arcs";
  // Answers are consumed in order: the first goes to the browser, the second to the opening
  // dialog.
  plateforme.reponsesDossier.push_back(std::nullopt);  // the browser cancelled
  plateforme.reponsesDossier.push_back(f);
  VerifieRepertoiresDonnees(m);

  ASSERT_EQ(plateforme.ouvertures.size(), 2u);
  EXPECT_EQ(plateforme.ouvertures[1].titre, kTitreOuverture);
  // Seven paths, data first, each parent before its children.
  EXPECT_EQ(RepertoiresACreer(f),
            (std::vector<std::string>{f + "/data", f + "/data/noeuds", f + "/data/arcs", f + "/data/cartes",
                                      f + "/data/cartes/images", f + "/data/noeudval", f + "/data/arcval"}));
  for (const auto& d : RepertoiresACreer(f)) EXPECT_TRUE(fs::is_directory(d)) << d;
  // facettes and reptrav are not among the created folders.
  EXPECT_FALSE(fs::exists(f + "/data/facettes"));
  EXPECT_FALSE(fs::exists(f + "/data/reptrav"));
  EXPECT_EQ(m.RepertoireRacine, f);
  EXPECT_EQ(m.RepertoireDonnees, f + "/data");
  EXPECT_EQ(Cle("CheminNoeuds"), f + "/data/noeuds");
  EXPECT_EQ(Cle("CheminArcs"), f + "/data/arcs");
}

// No answer queued for either dialog, so both count as cancelled.
TEST_F(TRepertoires, DeuxDialoguesAnnulesNeCreentRien) {
  m.CheminNoeuds = tmp / "disparu/noeuds";
  m.CheminArcs = tmp / "disparu/arcs";
  VerifieRepertoiresDonnees(m);
  EXPECT_EQ(plateforme.ouvertures.size(), 2u);
  EXPECT_EQ(Cle("CheminNoeuds"), "") << "nothing designated, nothing remembered";
  EXPECT_EQ(m.Message,
            "Voulez-vous créér les répertoires nécessaire ?\r"
            "(Si oui vous allez être invité à sélectionner l'emplacement du répertoire,\r"
            "puis à appuyer sur 'Annuler')");
  // With no data anywhere the root falls back to the user's folder.
  EXPECT_EQ(m.RepertoireRacine, utilisateur) << "no data anywhere: the user's folder";
  std::vector<std::string> contenu;
  // The scratch folder is still empty: nothing was created on disk.
  for (const auto& e : fs::directory_iterator(tmp.Chemin())) contenu.push_back(e.path().filename());
  EXPECT_TRUE(contenu.empty());
}

// Only the arc folder is missing: m.Message names it, and no dialog opens.
TEST_F(TRepertoires, UnSeulDossierDisparuNeDemandeRien) {
  Cree(installation + "/data/noeuds");
  m.CheminNoeuds = installation + "/data/noeuds";
  m.CheminArcs = installation + "/data/arcs";
  VerifieRepertoiresDonnees(m);
  EXPECT_TRUE(plateforme.ouvertures.empty());
  EXPECT_EQ(m.Message, "Le répertoire : " + installation + "/data/arcs n'existe pas.");
  EXPECT_EQ(m.RepertoireRacine, installation);
}

// Pure path assignment from RepertoireDonnees; none of these folders exists on disk.
TEST_F(TRepertoires, SousRepertoiresEtFichiersParDefaut) {
  m.RepertoireDonnees = tmp / "projets/MesData";
  FixeSousRepertoires(m);
  const std::string d = tmp / "projets/MesData";
  EXPECT_EQ(m.RepertoireArcVal, d + "/arcval");
  EXPECT_EQ(m.RepertoireImages, d + "/cartes/images");
  EXPECT_EQ(m.RepertoireNoeudVal, d + "/noeudval");
  EXPECT_EQ(m.Demarrage.RepertoireCartes, d + "/cartes");
  EXPECT_EQ(m.Demarrage.RepertoireFacettes, d + "/facettes");
  EXPECT_EQ(m.FichierArcVal1, d + "/arcval/3ar1279.dat");
  // Both arc value defaults name the same file, while the two node value defaults differ.
  EXPECT_EQ(m.FichierArcVal2, d + "/arcval/3ar1279.dat");
  EXPECT_EQ(m.FichierNoeudVal1, d + "/noeudval/stm312.dat");
  EXPECT_EQ(m.FichierNoeudVal2, d + "/noeudval/stm313.dat");
  EXPECT_EQ(m.Demarrage.NomDocument, "Carte_1.doc");
  EXPECT_EQ(m.AnalyseReseau.RepertoireNoeudsNivN1, d + "/noeuds/niv.n-1");
  EXPECT_EQ(m.AnalyseReseau.RepertoireODNivN2, d + "/od/niv.n-2");
}

TEST_F(TRepertoires, DossierDeTravail) {
  struct Cas {
    bool donnees, reptrav;
    std::string attendu;
    const char* raison;
  };
  const std::string d = installation + "/data";
  const Cas cas[] = {
      {true, true, d + "/reptrav", "there already"},
      {true, false, d + "/reptrav", "made in the data directory"},
      {false, false, utilisateur + "/reptrav", "no data directory: the user's folder"},
  };
  // Each case rebuilds the scratch folder so one case's reptrav cannot leak into the next.
  for (const auto& c : cas) {
    fs::remove_all(tmp.Chemin());
    fs::create_directories(tmp.Chemin());
    if (c.donnees) Cree(d);
    if (c.reptrav) Cree(d + "/reptrav");
    m.RepertoireDonnees = d;
    FixeRepertoireTravail(m);
    EXPECT_EQ(m.RepertoireTravail, c.attendu) << c.raison;
    EXPECT_TRUE(fs::is_directory(c.attendu)) << c.raison;
  }
  // Last case: no user folder and no data directory, so RepertoireTravail falls back to the data
  // directory path, although it does not exist.
  m.Environnement.DossierUtilisateur.clear();
  fs::remove_all(tmp.Chemin());
  fs::create_directories(tmp.Chemin());
  FixeRepertoireTravail(m);
  EXPECT_EQ(m.RepertoireTravail, d) << "nowhere to make one: the data directory itself";
}

// The bundled data of a system installation stays untouched even for a
// user who could write there (root): results go to the user's folder.
TEST_F(TRepertoires, DossierDeTravailDUneInstallationDuSysteme) {
  // An installation under usr/share, whose data folder exists and would be writable here.
  m.Environnement.DossierInstallation = tmp / "usr/share/vyrzek";
  m.RepertoireDonnees = tmp / "usr/share/vyrzek/data";
  Cree(m.RepertoireDonnees);
  FixeRepertoireTravail(m);
  EXPECT_EQ(m.RepertoireTravail, utilisateur + "/reptrav");
  EXPECT_TRUE(fs::is_directory(utilisateur + "/reptrav"));
  EXPECT_FALSE(fs::exists(m.RepertoireDonnees + "/reptrav"));
}

// Three executable layouts: a build tree climbs to the ancestor holding the bundled node file,
// usr/bin maps to usr/share/vyrzek, anything else gives the executable's own folder.
TEST_F(TRepertoires, DossierDInstallation) {
  const std::string reseau = "data/noeuds/n157eu.dat";
  Cree(tmp / "arbre/build/release");
  Cree(tmp / "arbre/data/noeuds");
  // An empty file is enough: only its presence is looked at.
  tmp.Ecrit("arbre/" + reseau, "");
  Cree(tmp / "usr/bin");
  Cree(tmp / "usr/share/vyrzek/data/noeuds");
  tmp.Ecrit("usr/share/vyrzek/" + reseau, "");
  Cree(tmp / "seul");
  EXPECT_EQ(TrouveDossierInstallation(tmp / "arbre/build/release/vyrzek"), tmp / "arbre") << "a build tree";
  EXPECT_EQ(TrouveDossierInstallation(tmp / "usr/bin/vyrzek"), tmp / "usr/share/vyrzek") << "an installed program";
  EXPECT_EQ(TrouveDossierInstallation(tmp / "seul/vyrzek"), tmp / "seul") << "the executable's folder";
}

// Uses the running test binary's real path, read from /proc/self/exe, so this test needs Linux.
TEST(DossierDInstallationReel, ArbreDesSources) {
  // The test program lies in a build folder of the source tree, whose root
  // holds the bundled network.
  const std::string exe = fs::read_symlink("/proc/self/exe").string();
  // Both sides are made canonical so symbolic links and .. segments do not spoil the comparison
  // with VYR_SOURCE_DIR.
  EXPECT_EQ(fs::canonical(TrouveDossierInstallation(exe)), fs::canonical(VYR_SOURCE_DIR));
}

}  // namespace

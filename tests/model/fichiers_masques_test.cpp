/*
 * Tests the menu commands that choose the nodes, arcs and facets files on a TModele driven by a
 * test platform. The platform's reponsesFichier queue gives one answer per chooser call, with
 * std::nullopt standing for a cancel, and choixFichiers records what each chooser was opened with.
 * TMasquesTest points every folder and file of the model into one temporary folder. It also
 * replaces the facet reader with one that records the paths it is handed, so a test can tell
 * whether reading was asked for and with which file.
 */
#include "model/fichiers_masques.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

namespace fs = std::filesystem;

struct TMasquesTest : TModeleTest {
  TDossierTemporaire d;
  std::vector<std::string> facettesLues;
  TMasquesTest() {
    // One folder serves nodes, arcs and facets, so each chooser is expected to open there.
    m.CheminNoeuds = m.CheminArcs = m.Demarrage.RepertoireFacettes = d.Chemin();
    m.FichierNoeuds = d / "n0.dat";
    m.FichierArcs = d / "a0.dat";
    m.Demarrage.FichierFacettes = d / "f0.dat";
    // The lambda captures this, so each test builds its own fixture in place.
    m.ServicesChargement.LitEtImplementeFacettes = [this](const std::string& c) { facettesLues.push_back(c); };
  }
};

TEST(FichiersMasques, NoeudsEtArcsRetenusSansChargement) {
  // Member pointers let a single loop body check both commands, each against its own folder and
  // file fields.
  struct {
    void (*commande)(TModele&);
    std::string TModele::*chemin;
    std::string TModele::*fichier;
    const char* titre;
  } cas[] = {
      {menFichierVilles_Click, &TModele::CheminNoeuds, &TModele::FichierNoeuds, "Fichier des noeuds..."},
      {menFichierOriginesDestinations_Click, &TModele::CheminArcs, &TModele::FichierArcs, "Fichier des arcs..."},
  };
  for (const auto& c : cas) {
    TMasquesTest t;
    fs::create_directory(t.d / "autre");
    const std::string choisi = t.d / "autre/x.dat";
    const std::string ancien = t.m.*c.fichier;
    const fs::path courant = fs::current_path();
    // The first answer cancels; the second picks a file in a sibling folder, so a change of folder
    // shows.
    t.plateforme.reponsesFichier = {std::nullopt, choisi};
    c.commande(t.m);  // cancelled
    EXPECT_EQ(t.m.*c.fichier, ancien) << c.titre;
    // A cancel keeps both the file name and its folder.
    EXPECT_EQ(t.m.*c.chemin, t.d.Chemin()) << c.titre;
    c.commande(t.m);
    EXPECT_EQ(t.m.*c.fichier, choisi) << c.titre;
    // The folder follows the chosen file's parent.
    EXPECT_EQ(t.m.*c.chemin, t.d / "autre") << c.titre;
    ASSERT_EQ(t.plateforme.choixFichiers.size(), 2u);
    const TChoixFichier& ch = t.plateforme.choixFichiers[0];
    EXPECT_EQ(ch.titre, c.titre);
    EXPECT_EQ(ch.dossier, t.d.Chemin()) << "the chooser starts there";
    EXPECT_EQ(ch.nomParDefaut, ancien);
    // Nodes and arcs open with filter 1 selected, while facets open with filter 0 (see the facets
    // test).
    EXPECT_EQ(ch.filtreChoisi, 1);
    EXPECT_EQ(fs::current_path(), courant) << "no current folder changed";
    EXPECT_EQ(t.m.NbNoeuds, 0) << "nothing loaded";
    EXPECT_TRUE(t.plateforme.messages.empty());
  }
}

// When the remembered folder is missing, the command reports it and stops: no chooser is opened
// and the file name is kept.
TEST(FichiersMasques, DossierDesNoeudsIntrouvable) {
  TMasquesTest t;
  t.m.CheminNoeuds = t.d / "absent";
  menFichierVilles_Click(t.m);
  EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>{"Répertoire introuvable : " + (t.d / "absent")});
  EXPECT_TRUE(t.plateforme.choixFichiers.empty());
  EXPECT_EQ(t.m.FichierNoeuds, t.d / "n0.dat");
}

TEST(FichiersMasques, FacettesLuesSeulementQuandLeFichierExiste) {
  TMasquesTest t;
  const std::string present = t.d.Ecrit("f1.dat", "1 2 3\n");
  const std::string absent = t.d / "f2.dat";
  // Three answers for three calls: cancel, a file that does not exist, and one that does.
  t.plateforme.reponsesFichier = {std::nullopt, absent, present};
  menLectFichFacettes_Click(t.m);
  EXPECT_EQ(t.m.Demarrage.FichierFacettes, t.d / "f0.dat") << "a cancel keeps the name";
  menLectFichFacettes_Click(t.m);
  // The missing file's name is still kept, but the reader is not called and a not-found message is
  // shown.
  EXPECT_EQ(t.m.Demarrage.FichierFacettes, absent);
  EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>{"Ce fichier ou répertoire n'existe pas : " + absent});
  EXPECT_TRUE(t.facettesLues.empty());
  menLectFichFacettes_Click(t.m);
  EXPECT_EQ(t.facettesLues, std::vector<std::string>{present});
  const TChoixFichier& ch = t.plateforme.choixFichiers[0];
  EXPECT_EQ(ch.titre, "Fichier des facettes...");
  EXPECT_EQ(ch.dossier, t.d.Chemin());
  EXPECT_EQ(ch.filtreChoisi, 0);
  ASSERT_EQ(ch.filtres.size(), 2u);
  EXPECT_EQ(ch.filtres[0].motifs, "*.dat");
}

// With no reader set, choosing an existing file reads nothing and shows no message.
TEST(FichiersMasques, FacettesSansLecteurNeLisentRien) {
  TMasquesTest t;
  t.m.ServicesChargement.LitEtImplementeFacettes = nullptr;
  t.plateforme.reponsesFichier = {t.d.Ecrit("f1.dat", "1 2 3\n")};
  menLectFichFacettes_Click(t.m);
  EXPECT_TRUE(t.plateforme.messages.empty());
}

}  // namespace

/*
 * Runs the "menDémarrageGravit" command on a four-node fixture and checks what it leaves: the
 * result files on disk, the files handed to the editor, the messages, the menus and the hourglass
 * counters. TRun builds a temporary folder with "noeudval" and "arcval" under it, installs the
 * gravity commands, resets the gravity options, turns two menus off, and loads nodes and a path
 * matrix. Each test makes a fresh TRun, then calls Choisit, then any preparation of its own, then
 * Demarre, and reads the result through Ecrits and Ouverts. In the path matrix 32000 marks a pair
 * with no path, so node 4 reaches nobody.
 */
#include "indicators/commandes_gravite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "indicators/gravite_fixture.h"
#include "model/demarrage.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {

//   1 (100) ---2--- 2 (50) ---3--- 3 (20)      4 (0), reached by no path
struct TRun : TGraviteTest {
  // Every result file lands under this folder, and Ecrits walks all of it.
  TDossierTemporaire d;
  TRun() {
    fs::create_directories(d / "noeudval");
    fs::create_directories(d / "arcval");
    m.RepertoireNoeudVal = d / "noeudval";
    m.RepertoireArcVal = d / "arcval";
    m.Options.EditeurTexteExterne = "editeur";
    InstalleCommandesGravite(m);
    m.Demarrage.Services.InitialiseOptionsGravitaires();
    // Both menus start off so that a test can see whether a successful run turns them back on, and
    // that a refused run leaves them off.
    m.Menus.Active("menDistance", false);
    m.Menus.Active("menAffectation", false);
    Noeuds({{"A", 1, 100}, {"B", 2, 50}, {"C", 3, 20}, {"D", 4, 0}});
    // Row i, column j is the path value from node i to node j, with zeros on the diagonal; row 1
    // feeds the SLP example below: 50 × 2 + 20 × 5 + 0 × 32000.
    Chemins({{0, 2, 5, 32000}, {2, 0, 3, 32000}, {5, 3, 0, 32000}, {32000, 32000, 32000, 0}});
  }
  void Choisit(const std::vector<const char*>& noms) {
    for (const char* nom : noms) {
      // A name beginning with "Ecran" or "Tot" is set true directly in GvOp.Valeurs; any other
      // name goes through ClicOptionGvOp as a click. rfind(prefix, 0) == 0 is the prefix test.
      if (std::string(nom).rfind("Ecran", 0) == 0 || std::string(nom).rfind("Tot", 0) == 0)
        m.Gravite.GvOp.Valeurs[nom] = true;
      else
        ClicOptionGvOp(m, nom);
    }
  }
  // An ASSERT inside a void helper leaves only this helper when it fails, so the calling test goes
  // on to its later checks.
  void Demarre() { ASSERT_TRUE(m.Commandes.Execute("menDémarrageGravit")); }
  // The result files present, by name.
  std::set<std::string> Ecrits() const {
    std::set<std::string> noms;
    // Only file names are kept, not their folders, so two results with the same name in different
    // folders count once.
    for (const auto& e : fs::recursive_directory_iterator(d.Chemin()))
      if (e.is_regular_file()) noms.insert(e.path().filename().string());
    return noms;
  }
  std::vector<std::string> Ouverts() const {
    std::vector<std::string> noms;
    // Takes the first argument of each recorded launch, reduced to its file name; at(0) throws if
    // a launch has no arguments.
    for (const auto& l : t.plateforme.lancements) noms.push_back(fs::path(l.arguments.at(0)).filename().string());
    return noms;
  }
};

TEST(DemarrageGravite, OrdreDuCalcul) {
  struct Cas {
    std::vector<const char*> choix;
    std::set<std::string> ecrits;
    std::vector<std::string> ouverts;
    const char* raison;
  } cas[] = {
      {{}, {}, {}, "the start-up choices write nothing"},
      {{"Oui3AA", "Ecran3AR"}, {"3AA.dat", "3AR.dat"}, {"3AR.dat"}, "3AA writes 3AR too, opened by its own box"},
      {{"Oui3AR"}, {"3AR.dat"}, {}, "3AR alone"},
      {{"OuiAuto", "EcranAuto"}, {"auto.dat"}, {"auto.dat"}, "the flows without the SAA file"},
      {{"OuiAP"}, {}, {}, "the flow matrix only within the auto output"},
      {{"OuiAuto", "OuiAP", "EcranAuto"}, {"auto.dat", "AP.dat"}, {"auto.dat"}, "the flow matrix is never opened"},
      {{"OuiSLP", "EcranSLP", "Oui3AA", "Ecran3AA", "OuiSAA", "EcranSAA"},
       {"slp.dat", "3AA.dat", "3AR.dat", "SAA.dat"},
       {"slp.dat", "3AA.dat", "SAA.dat"},
       "each ticked box opens its own file once, in run order"},
  };
  for (const Cas& c : cas) {
    TRun r;
    r.Choisit(c.choix);
    r.Demarre();
    EXPECT_EQ(r.Ecrits(), c.ecrits) << c.raison;
    EXPECT_EQ(r.Ouverts(), c.ouverts) << c.raison;
    // Each opened file is also one display pass, so the two counts must match.
    EXPECT_EQ(r.t.plateforme.passagesAffichage, static_cast<int>(c.ouverts.size())) << c.raison;
    EXPECT_EQ(r.m.Gravite.Resultats.MatAttractions.Cote(), 5u) << "the attractions always";
    EXPECT_TRUE(r.m.Menus.EstActif("menDistance"));
    EXPECT_TRUE(r.m.Menus.EstActif("menAffectation"));
    // The hourglass is set exactly once and its depth comes back to zero, whatever was chosen.
    EXPECT_EQ(r.t.plateforme.profondeurSablier, 0);
    EXPECT_EQ(r.t.plateforme.sabliersPoses, 1);
  }
}

TEST(DemarrageGravite, LesFluxDiviseParLesSommesRecues) {
  // With "Oui" for the auto-attractions and "Non" for the sums, the column
  // sums are computed first; the 3AR file before them reads the row sums.
  TRun r;
  r.Choisit({"Oui3AR", "OuiAuto"});
  r.Demarre();
  const TResultatsGravite& g = r.m.Gravite.Resultats;
  const auto& a = g.MatAttractions;
  // Column 2 summed over the rows 1 to 4 of the attraction matrix: the sums are taken over what
  // each town receives.
  EXPECT_EQ(g.SommesAttractions[2], a(1, 2) + a(2, 2) + a(3, 2) + a(4, 2));
  EXPECT_EQ(g.AutoAttractions[4], 0) << "an empty town sends nobody";
  EXPECT_EQ(g.Evasions[1], g.AttractionsTotales[1] - g.AutoAttractions[1]);
  EXPECT_FALSE(r.Ecrits().count("SAA.dat"));
}

// Each case breaks one condition the run checks before computing, and expects the same single
// message, no file, an empty attraction matrix, menus still off and no hourglass.
TEST(DemarrageGravite, SansCheminsDuGrapheActuelRienNeSeCalcule) {
  const char* const message =
      "Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
      "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois).";
  struct Cas {
    void (*prepare)(TRun&);
    const char* raison;
  } cas[] = {
      {[](TRun& r) { r.m.CalculChemins.Calcul = TCalculEffectue{}; }, "no path run"},
      {[](TRun& r) { MarqueGrapheModifie(r.m); }, "the graph changed since"},
      {[](TRun& r) { r.m.Chemins.CheMin.Dimensionne(0); }, "an indicator released the path matrix"},
      {[](TRun& r) { r.m.NbNoeuds = 3; }, "a node fewer"},
  };
  for (const Cas& c : cas) {
    TRun r;
    r.Choisit({"OuiSLP", "OuiAuto"});
    c.prepare(r);
    r.Demarre();
    ASSERT_EQ(r.t.plateforme.Textes(), std::vector<std::string>{message}) << c.raison;
    EXPECT_TRUE(r.Ecrits().empty()) << c.raison;
    EXPECT_TRUE(r.m.Gravite.Resultats.MatAttractions.EstVide()) << c.raison;
    EXPECT_FALSE(r.m.Menus.EstActif("menDistance")) << c.raison;
    EXPECT_EQ(r.t.plateforme.sabliersPoses, 0) << c.raison;
  }
}

TEST(DemarrageGravite, LeDossierDesSommationsEstCree) {
  TRun r;
  r.Choisit({"OuiSLP"});
  r.Demarre();
  EXPECT_TRUE(fs::is_regular_file(r.d / "noeudval/somlpond/slp.dat"));
  // Opened in binary so that the line ending's '\r' stays in the line read; getline strips only
  // the '\n'.
  std::ifstream f(r.d / "noeudval/somlpond/slp.dat", std::ios::binary);
  std::string premiere;
  std::getline(f, premiere);
  // 50 × 2 + 20 × 5 + 0 × 32000 = 200, / 1000 rounds to 0.
  EXPECT_EQ(premiere, " 1" + std::string(20, ' ') + "0   A" + std::string(49, ' ') + "\r");
}

TEST(DemarrageGravite, UnFichierImpossibleArreteLeCalcul) {
  struct Cas {
    void (*prepare)(TRun&);
    std::string debutMessage;
    const char* raison;
  } cas[] = {
      {[](TRun& r) { fs::create_directories(r.d / "arcval/3AA.dat"); },
       "Impossible d'écrire le fichier de résultats : ", "a folder stands in the place of 3AA.dat"},
      {[](TRun& r) {
         // The temporary ofstream creates an empty regular file "bloque", so the folder
         // "bloque/somlpond" cannot be created under it.
         std::ofstream(r.d / "bloque");
         r.m.Gravite.Fichiers.SLP.Repertoire = r.d / "bloque/somlpond";
       },
       "Impossible de créer le répertoire : ", "the SLP folder cannot be made"},
  };
  for (const Cas& c : cas) {
    TRun r;
    // The choices ask for SLP, 3AA and SAA, with their editor boxes ticked, so that a stop after
    // the first failure shows as no 3AR, no SAA and no launch.
    r.Choisit({"OuiSLP", "Oui3AA", "Ecran3AA", "Ecran3AR", "OuiSAA", "EcranSAA"});
    c.prepare(r);
    r.Demarre();
    ASSERT_EQ(r.t.plateforme.messages.size(), 1u) << c.raison;
    // The message must begin with the expected text; the file or folder name after it varies with
    // the temporary path.
    EXPECT_EQ(r.t.plateforme.messages[0].texte.rfind(c.debutMessage, 0), 0u) << r.t.plateforme.messages[0].texte;
    EXPECT_FALSE(r.Ecrits().count("3AR.dat")) << c.raison;
    EXPECT_FALSE(r.Ecrits().count("SAA.dat")) << "no later file: " << c.raison;
    EXPECT_TRUE(r.t.plateforme.lancements.empty()) << "no editor: " << c.raison;
    EXPECT_EQ(r.t.plateforme.profondeurSablier, 0);
  }
}

// A fresh data directory holds the node and arc folders only (git keeps
// no empty folder): every result folder is made by the run that writes
// into it, and the arc-value chooser starts in the data directory.
TEST(DemarrageGravite, DossiersDUnDossierDeDonneesNeuf) {
  struct Cas {
    std::vector<const char*> choix;
    std::set<std::string> ecrits;  // under data/
    std::vector<std::string> messages;
    const char* raison;
  } cas[] = {
      {{"Oui3AA"}, {"arcval/3AA.dat", "arcval/3AR.dat"}, {}, "the three main attractions into arcval"},
      {{"OuiSLP", "OuiSAA"}, {"noeudval/somlpond/slp.dat", "noeudval/SAA.dat"}, {}, "two levels made at once"},
      {{"OuiAuto", "OuiAP"}, {"noeudval/auto.dat", "noeudval/AP.dat"}, {}, "the flows and their matrix"},
      {{},
       {},
       {"Le modèle gravitaire est calculé, mais aucune sortie n'est choisie dans ses options (Attractions, "
        "Options) : aucun fichier n'est écrit."},
       "every output \"Non\": said once, and no folder made"},
  };
  for (const Cas& c : cas) {
    TRun r;
    // The new data directory holds only "noeuds" and "arcs"; the result folders it names do not
    // exist yet.
    const std::string donnees = r.d / "neuf/data";
    fs::create_directories(donnees + "/noeuds");
    fs::create_directories(donnees + "/arcs");
    r.m.RepertoireDonnees = donnees;
    r.m.RepertoireNoeudVal = donnees + "/noeudval";
    r.m.RepertoireArcVal = donnees + "/arcval";
    // Called again after the folders are repointed, because the constructor's call saw the earlier
    // folders.
    r.m.Demarrage.Services.InitialiseOptionsGravitaires();
    r.Choisit(c.choix);
    r.Demarre();
    EXPECT_EQ(r.t.plateforme.Textes(), c.messages) << c.raison;
    std::set<std::string> ecrits;
    for (const auto& e : fs::recursive_directory_iterator(donnees))
      if (e.is_regular_file()) ecrits.insert(fs::relative(e.path(), donnees).string());
    EXPECT_EQ(ecrits, c.ecrits) << c.raison;
    // When nothing is written, the arc-value folder must not have been created either.
    if (c.ecrits.empty()) {
      EXPECT_FALSE(fs::exists(donnees + "/arcval")) << c.raison;
    }
  }
}

// A machine whose installation holds the bundled network: the start-up
// finds the data directory there and sets the result folders under it.
TEST(InitialiseOptionsGravitaires, BrancheAuDemarrage) {
  TDossierTemporaire d;
  const std::string source = VYR_SOURCE_DIR;
  fs::create_directories(d / "opt/data/noeuds");
  fs::create_directories(d / "opt/data/arcs");
  // Two bundled data files are copied from the source tree into the fake installation, so that the
  // start-up finds a data directory there.
  fs::copy_file(source + "/data/noeuds/n157eu.dat", d / "opt/data/noeuds/n157eu.dat");
  fs::copy_file(source + "/data/arcs/a157eu01.dat", d / "opt/data/arcs/a157eu01.dat");
  TGraviteTest g;
  g.m.Reglages.FichierIni = d / "vyrzek.ini";
  g.m.Environnement.DossierUtilisateur = d / "maison";
  g.m.Environnement.DossierInstallation = d / "opt";
  InstalleCommandesGravite(g.m);
  // Set away from its default so that the test can see InitialiseApplication reset it to 2.
  g.m.Gravite.Parametres.ElasticiteDistance = 3;
  InitialiseApplication(g.m);
  EXPECT_EQ(g.m.Gravite.Parametres.ElasticiteDistance, 2.0f);
  EXPECT_EQ(g.m.Gravite.Fichiers.SLP.Chemin(), d / "opt/data/noeudval/somlpond/slp.dat");
  EXPECT_EQ(g.m.Gravite.Fichiers.AA3.Chemin(), d / "opt/data/arcval/3AA.dat");
  // At start-up SLP is set to "Non" and its editor box is inactive.
  EXPECT_TRUE(g.m.Gravite.GvOp.Choisi("NonSLP"));
  EXPECT_FALSE(g.m.Gravite.GvOp.Actif("EcranSLP"));
}

}  // namespace

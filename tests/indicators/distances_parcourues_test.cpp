/*
 * Tests the distances travelled in the gravity model. Each flow times its path value fills
 * MatDistancesParcourues, and these products are summed per destination (column) and per origin
 * (row), with rounding to even after each addition. The destination sums give a total that can be
 * shown in a message, and both sides can be written to fixed-width files in the "dist" folder. The
 * TDistances fixture builds three nodes whose flows and paths are marked as computed for the
 * current graph. Other tests drive the start command through the dialog clicks, its refusals, the
 * file chooser and the options dialog. A 150-node run checks that the shared sums equal the simple
 * ones exactly.
 */
#include "indicators/distances_parcourues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "indicators/commandes_gravite.h"
#include "indicators/gravite_fixture.h"
#include "model/demarrage.h"
#include "support/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {

// Three nodes with codes of five, six and seven digits. The flows and path
// values give halves where the rounding at each step matters, and one pair
// without a path whose 32000 × 1000 leaves no room in 16 bits of mantissa.
//   F = 0 10 1000     D = 0   2.5 32000
//       2  0    0         2   0   3
//       3  1    0         1.5 2.5 0
struct TDistances : TGraviteTest {
  // A temporary folder holding the node-value folder, so the "dist" folder the runs create lands
  // inside it.
  TDossierTemporaire d;
  TDistances() {
    m.RepertoireNoeudVal = d / "noeudval";
    fs::create_directories(m.RepertoireNoeudVal);
    m.Options.EditeurTexteExterne = "editeur";
    // Installs the commands, so "menDémarrageDistance" and "menOptionsDistance" can be executed by
    // name.
    InstalleCommandesGravite(m);
    m.Demarrage.Services.InitialiseOptionsDistance();
    Noeuds({{"Alpha", 12345, 0}, {"Béta", 123456, 0}, {"Gamma", 1234567, 0}});
    Chemins({{0, 2.5, 32000}, {2, 0, 3}, {1.5, 2.5, 0}});
    Attractions({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    auto& f = m.Gravite.Resultats.MatFluxGravitaires;
    // The flow matrix is indexed from 1, as the loop below fills it.
    f.Dimensionne(3);
    const int64_t flux[3][3] = {{0, 10, 1000}, {2, 0, 0}, {3, 1, 0}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) f(i, j) = flux[i - 1][j - 1];
    TResultatsGravite& r = m.Gravite.Resultats;
    // These flags and the graph version are the conditions the start command checks; the Refus
    // test breaks each one in turn.
    r.AttractionsCalculees = r.FluxCalcules = true;
    r.VersionAttractions = m.VersionGraphe;
  }
  std::string Dossier() const { return m.RepertoireNoeudVal + "/dist"; }
  std::vector<std::string> Ouverts() const {
    std::vector<std::string> noms;
    // The file names the runs asked the external program to open, taken from each launch's first
    // argument.
    for (const auto& l : t.plateforme.lancements) noms.push_back(fs::path(l.arguments.at(0)).filename().string());
    return noms;
  }
};

// One expected file line: a blank, the code, then the total right-aligned so that the padding plus
// the total take 12 characters. Three blanks follow, then the name fitted to 50 characters in
// CP1252, then CRLF. Béta's code is passed as " 123456" because the file puts a blank before a
// six-digit code.
std::string Ligne(const std::string& code, const std::string& total, const std::string& nom) {
  return " " + code + std::string(12 - total.size(), ' ') + total + "   " + Utf8VersCp1252(TexteFixe(nom, 50)) + "\r\n";
}

TEST(DistancesParcourues, TotauxEtFichiers) {
  TDistances x;
  x.m.Gravite.Distances.DistOp.Distot = true;
  CalculeDistancesParcourues(x.m);
  CalculeDistancesParDestination(x.m);
  CalculeDistancesParOrigine(x.m);
  const auto& e = x.m.Gravite.Distances;
  // Column 1: 0, 4, then 8.5 to the even 8; column 2: 25, then 27.5 to 28.
  EXPECT_EQ(e.DistancesParDestination, (std::vector<int64_t>{0, 8, 28, 32000000}));
  // Row 3: 4.5 to 4, then 6.5 to 6 (rounding the whole sum would give 7).
  EXPECT_EQ(e.DistancesParOrigine, (std::vector<int64_t>{0, 32000025, 4, 6}));
  // Distot makes the destination run show exactly one Information message, its title the total
  // with a leading blank: 8 + 28 + 32000000 = 32000036.
  ASSERT_EQ(x.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(x.t.plateforme.messages[0].texte, "Total des distances parcourues");
  EXPECT_EQ(x.t.plateforme.messages[0].icone, TIcone::Information);
  EXPECT_EQ(x.t.plateforme.messages[0].titre, " 32000036") << "the sum of the destination file";

  std::ostringstream dest, orig;
  EcritFichierDistDest(x.m, dest);
  EcritFichierDistOrig(x.m, orig);
  EXPECT_EQ(dest.str(), Ligne("12345", "8", "Alpha") + Ligne(" 123456", "28", "Béta") +
                            Ligne("1234567", "32000000", "Gamma"))
      << "only a six-digit code takes a blank in front";
  EXPECT_EQ(orig.str(), Ligne("12345", "32000025", "Alpha") + Ligne(" 123456", "4", "Béta") +
                            Ligne("1234567", "6", "Gamma"));
}

TEST(DistancesParcourues, TitreDuTotal) {
  TDistances x;
  // Clearing flows (1, 3), (1, 2) and (3, 2) leaves only column 1, whose sum stays 8, so the title
  // becomes " 8".
  x.m.Gravite.Resultats.MatFluxGravitaires(1, 3) = 0;
  x.m.Gravite.Resultats.MatFluxGravitaires(1, 2) = 0;
  x.m.Gravite.Resultats.MatFluxGravitaires(3, 2) = 0;
  x.m.Gravite.Distances.DistOp.Distot = true;
  CalculeDistancesParcourues(x.m);
  CalculeDistancesParDestination(x.m);
  ASSERT_EQ(x.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(x.t.plateforme.messages[0].titre, " 8");
}

TEST(DistancesParcourues, Demarrage) {
  struct Cas {
    std::vector<const char*> clics;
    bool dest, orig;
    std::vector<std::string> ouverts;
    const char* raison;
  } cas[] = {
      {{}, false, false, {}, "\"Non\" on both sides writes nothing and makes no folder"},
      {{"OuiDest"}, true, false, {}, "the destination file alone, not opened"},
      {{"Command3D4"}, true, true, {"DistDest.dat", "DistOrig.dat"}, "the defaults write and open both"},
      {{"Command3D4", "NonOrig"}, true, false, {"DistDest.dat"}, "the origin side turned off again"},
  };
  // Each case starts from a fresh fixture and applies only its own clicks.
  for (const Cas& c : cas) {
    TDistances x;
    for (const char* clic : c.clics) ClicDistOp(x.m, clic);
    ASSERT_TRUE(x.m.Commandes.Execute("menDémarrageDistance"));
    EXPECT_TRUE(x.t.plateforme.messages.empty()) << c.raison;
    EXPECT_EQ(fs::exists(x.Dossier()), c.dest || c.orig) << c.raison;
    EXPECT_EQ(fs::exists(x.Dossier() + "/DistDest.dat"), c.dest) << c.raison;
    EXPECT_EQ(fs::exists(x.Dossier() + "/DistOrig.dat"), c.orig) << c.raison;
    EXPECT_EQ(x.Ouverts(), c.ouverts) << c.raison;
    // The distance matrix is filled in every case, even when no file is written: 1000 × 32000 for
    // the pair without a path.
    EXPECT_EQ(x.m.Gravite.Distances.MatDistancesParcourues(1, 3), 32000000.0f) << c.raison;
  }
}

TEST(DistancesParcourues, Refus) {
  struct Cas {
    void (*prepare)(TDistances&);
    const char* debut;
    const char* raison;
  } cas[] = {
      {[](TDistances& x) { MarqueGrapheModifie(x.m); }, "Les chemins minimaux du graphe actuel n'ont pas été calculés.",
       "the graph changed since both runs"},
      {[](TDistances& x) { x.m.Gravite.Resultats.VersionAttractions = 99; },
       "Le modèle gravitaire n'a pas été calculé pour le graphe actuel.\nLancez d'abord son calcul (Attractions, "
       "Démarrage).",
       "a gravity run on another graph"},
      {[](TDistances& x) { x.m.Gravite.Resultats.FluxCalcules = false; },
       "Les flux de personnes n'ont pas été calculés : choisissez la sortie des auto-attractions dans les options du "
       "modèle gravitaire.",
       "a gravity run without the auto output"},
  };
  // Each case first turns both files on with "Command3D4", then breaks one condition, so only the
  // refusal can stop the writing.
  for (const Cas& c : cas) {
    TDistances x;
    ClicDistOp(x.m, "Command3D4");
    c.prepare(x);
    ASSERT_TRUE(x.m.Commandes.Execute("menDémarrageDistance"));
    ASSERT_EQ(x.t.plateforme.messages.size(), 1u) << c.raison;
    // An rfind from position 0 is a prefix test, so only the start of the message is compared.
    EXPECT_EQ(x.t.plateforme.messages[0].texte.rfind(c.debut, 0), 0u) << x.t.plateforme.messages[0].texte;
    EXPECT_FALSE(fs::exists(x.Dossier())) << c.raison;
    // A refused run leaves the distance matrix empty and creates no folder.
    EXPECT_TRUE(x.m.Gravite.Distances.MatDistancesParcourues.EstVide()) << c.raison;
  }
}

TEST(DistancesParcourues, ChangerDeFichierGardeLeDossier) {
  TDistances x;
  ClicDistOp(x.m, "OuiOrig");
  // The chooser's answers are consumed in order: first a path in another folder, then nullopt for
  // a cancel.
  x.t.plateforme.reponsesFichier = {std::string("/ailleurs/Depart.dat"), std::nullopt};
  BoutonFichierDistOp(x.m, "Command3D1");
  // The chooser opens in the frame's folder, made for it, on "Data".
  ASSERT_EQ(x.t.plateforme.choixFichiers.size(), 1u);
  const TChoixFichier& choix = x.t.plateforme.choixFichiers[0];
  EXPECT_EQ(choix.dossier, x.Dossier());
  EXPECT_TRUE(fs::is_directory(x.Dossier()));
  EXPECT_EQ(choix.nomParDefaut, "DistOrig.dat");
  // Filter index 1 is the "*.dat" one, as the next check shows.
  EXPECT_EQ(choix.filtreChoisi, 1);
  EXPECT_EQ(choix.filtres[1].motifs, "*.dat");
  // Only the file name of the chosen path is kept; the file is then written in the "dist" folder,
  // not in the folder where it was chosen.
  EXPECT_EQ(x.m.Gravite.Distances.FichierDistOrig, "Depart.dat");
  BoutonFichierDistOp(x.m, "Command3D1");
  EXPECT_EQ(x.m.Gravite.Distances.FichierDistOrig, "Depart.dat") << "a cancel keeps the name";
  EXPECT_EQ(x.m.Gravite.Distances.FichierDistDest, "DistDest.dat");
  ASSERT_TRUE(x.m.Commandes.Execute("menDémarrageDistance"));
  EXPECT_TRUE(fs::exists(x.Dossier() + "/Depart.dat"));
}

TEST(DistancesParcourues, OptionsMontrentLeDialogueEtOkActiveLeDemarrage) {
  TDistances x;
  ASSERT_TRUE(x.m.Commandes.Execute("menOptionsDistance"));
  EXPECT_TRUE(x.m.Gravite.Distances.DistOp.Visible);
  CocheDistOp(x.m, "Distot", true);
  EXPECT_TRUE(x.m.Gravite.Distances.DistOp.Distot);
  // The start item is disabled first, so the check below shows that "Command3D3" enables it again
  // as it hides the dialog.
  x.m.Menus.Active("menDémarrageDistance", false);
  ClicDistOp(x.m, "Command3D3");
  EXPECT_FALSE(x.m.Gravite.Distances.DistOp.Visible);
  EXPECT_TRUE(x.m.Menus.EstActif("menDémarrageDistance"));
}

// Wide enough for several bands of columns; flows and path values whose
// products round differently at each step, pairs without a path among them.
TEST(DistancesParcourues, SommesPartageesEgalesAuxSommesSimples) {
  // A fixed seed keeps the matrices the same from run to run.
  std::mt19937 g(117);
  const int n = 150;
  TGraviteTest a, b;
  for (TGraviteTest* x : {&a, &b}) {
    std::vector<TNoeudGravite> noeuds;
    for (int k = 1; k <= n; ++k) noeuds.push_back({"N", double(k), 1});
    x->Noeuds(noeuds);
  }
  std::vector<std::vector<double>> d(n, std::vector<double>(n));
  for (auto& l : d)
    for (double& v : l) v = g() % 9 == 0 ? 32000 : (g() % 100000) / 16.0;
  for (TGraviteTest* x : {&a, &b}) {
    x->Chemins(d);
    auto& f = x->m.Gravite.Resultats.MatFluxGravitaires;
    f.Dimensionne(n);
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      a.m.Gravite.Resultats.MatFluxGravitaires(i, j) = b.m.Gravite.Resultats.MatFluxGravitaires(i, j) = g() % 2000;
  // Model a goes through the shared computations, model b through the Simple ones; the matrices,
  // both sums per node and the total must match exactly.
  CalculeDistancesParcourues(a.m);
  CalculeDistancesParDestination(a.m);
  CalculeDistancesParOrigine(a.m);
  CalculeDistancesParcouruesSimple(b.m);
  CalculeDistancesParDestinationSimple(b.m);
  CalculeDistancesParOrigineSimple(b.m);
  const TDistancesParcourues &x = a.m.Gravite.Distances, &y = b.m.Gravite.Distances;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) ASSERT_EQ(x.MatDistancesParcourues(i, j), y.MatDistancesParcourues(i, j));
  EXPECT_EQ(x.DistancesParDestination, y.DistancesParDestination);
  EXPECT_EQ(x.DistancesParOrigine, y.DistancesParOrigine);
  EXPECT_EQ(x.TotalDestinations, y.TotalDestinations);
  // The total must exceed 2^32, so the check also covers sums that do not fit in 32 bits.
  EXPECT_GT(x.TotalDestinations, int64_t{1} << 32) << "beyond 32 bits";
}

}  // namespace

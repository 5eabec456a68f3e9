/*
 * Tests for building the minimal-arc matrix, which holds for each node pair the best arc under a
 * valuation with its value and mode. They also cover the timetable variant, which adds the timed
 * arcs of each pair into numbered slots, and the text listing of the matrix. Each case builds
 * nodes and arcs with AjouteNoeuds, Arc and ArcHoraire, then reads cells of MatArcsMin or the
 * listing written to a temporary folder. The menu command is checked to rebuild a released matrix,
 * write the listing and open it in the external editor.
 */
#include "indicators/arcs_minimaux_indicateurs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "paths/commandes_chemins.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

struct TArcCas {
  int de, vers;
  int16_t mode;
  double longueur, temps;
};

struct TCelluleAttendue {
  int i, j;
  float valeur;
  int16_t mode;
};

struct TCasCree {
  const char* valuation;
  std::vector<TArcCas> arcs;
  std::vector<TCelluleAttendue> attendu;
  const char* raison;
};

// Each case names the rule it checks in its reason, and the reason is printed when an expectation
// fails.
TEST(CreeMatriceArcsMinimaux, RegleDesCellules) {
  const TCasCree cas[] = {
      {"Distance", {{1, 2, kRoute, 12, 1}, {1, 2, kAutoroute, 12, 1}}, {{1, 2, 12, kRoute}, {2, 1, 12, kRoute}},
       "equal values: the first arc in arc order gives the mode"},
      {"Distance", {{1, 2, kRue, 5, 1}}, {{1, 2, 5, kRue}, {2, 1, 0, 0}}, "a one-way mode fills its direction only"},
      {"Distance", {{1, 2, kRue, 5, 1}, {1, 2, kRoute, 5, 1}}, {{1, 2, 5, kRue}, {2, 1, 0, 0}},
       "a two-way arc that does not improve leaves the reverse cell, even empty"},
      {"Distance", {{2, 1, kRue, 3, 1}, {1, 2, kRoute, 8, 1}}, {{1, 2, 8, kRoute}, {2, 1, 8, kRoute}},
       "a two-way arc that improves overwrites the reverse cell, even a smaller one"},
      {"Temps", {{1, 2, kRoute, 5, 0}, {1, 2, kAutoroute, 5, 9}}, {{1, 2, 9, kAutoroute}},
       "a value of 0 counts as no arc: the next arc fills the cell"},
      {"Distance2Temps", {{1, 2, kRoute, 4, 10}}, {{1, 2, 2.5f, kRoute}}, "any other name: minutes per km"},
      {"Distance2Temps", {{1, 2, kRoute, 0, 10}, {1, 2, kAutoroute, 5, 5}}, {{1, 2, 1, kAutoroute}},
       "a length of 0 has no minutes per km and gives nothing"},
      {"Temps", {{3, 3, kRoute, 1, 7}}, {{3, 3, 7, kRoute}}, "a loop arc fills the diagonal"},
      {"Temps", {{0, 2, kRoute, 1, 7}, {1, 0, kRoute, 1, 7}}, {{1, 2, 0, 0}, {2, 1, 0, 0}},
       "an arc with an end not found is ignored"},
  };
  for (const auto& k : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 3);
    for (const auto& a : k.arcs) Arc(t.m, a.de, a.vers, a.mode, a.longueur, a.temps);
    t.m.Arcs[t.m.NbArcs].DistanceEuclidienne = 1;
    ASSERT_TRUE(CreeMatriceArcsMinimaux(t.m, k.valuation));
    const auto& mat = t.m.Chemins.MatArcsMin;
    ASSERT_EQ(mat.N(), 3u);
    for (const auto& c : k.attendu) {
      EXPECT_EQ(mat(c.i, c.j).Valeur, c.valeur) << k.raison;
      EXPECT_EQ(mat(c.i, c.j).Mode, c.mode) << k.raison;
      // The plain build never touches Valeur2 or NbArcsPaire.
      EXPECT_EQ(mat(c.i, c.j).Valeur2, 0) << k.raison;
      EXPECT_EQ(mat(c.i, c.j).NbArcsPaire, 0) << k.raison;
    }
  }
}

TEST(CreeMatriceArcsMinimaux, ProgressionParArc) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRoute, 1, 1);
  Arc(t.m, 1, 2, kRoute, 1, 1);
  ASSERT_TRUE(CreeMatriceArcsMinimaux(t.m, "Temps"));
  ASSERT_FALSE(t.plateforme.historiquePanneau5.empty());
  EXPECT_EQ(t.plateforme.historiquePanneau5.front(), "Création de la matrice des arcs minimaux...");
}

TEST(CreeMatriceArcsMinimauxJoursEtHeures, PermanentsDansLesDeuxSensHorairesDansUnSeul) {
  //  1 --walk 12--> 2 ; trains 1->2 of 10 (before) and 15 (after); a loop
  //  train on 3; a train 2->3 of 30.
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  ArcHoraire(t.m, 1, 2, kTGV, 10, 480);
  Arc(t.m, 1, 2, kMarche, 1, 12);
  ArcHoraire(t.m, 1, 2, kTGV, 15, 500);
  ArcHoraire(t.m, 1, 2, kTGV, 11, 520);
  ArcHoraire(t.m, 3, 3, kTGV, 5, 480);
  ArcHoraire(t.m, 2, 3, kTGV, 30, 600);
  ASSERT_TRUE(CreeMatriceArcsMinimauxJoursEtHeures(t.m, "JoursEtHeures"));
  const auto& mat = t.m.Chemins.MatArcsMin;
  const auto& slots = t.m.TablesHoraires.ArcsParPaire;
  // The permanent walk of 12 fills both directions.
  EXPECT_EQ(mat(1, 2).Valeur, 12);
  EXPECT_EQ(mat(2, 1).Valeur, 12);
  EXPECT_EQ(mat(1, 2).Mode, 0);
  // The first train came before the walk; the 15-minute one is slower than
  // the walk; the 11-minute one is faster.
  EXPECT_EQ(mat(1, 2).NbArcsPaire, 2);
  EXPECT_EQ(slots(1, 2, 1), 1);
  EXPECT_EQ(slots(1, 2, 2), 4);
  EXPECT_EQ(slots(1, 2, 3), 0);
  EXPECT_EQ(mat(3, 3).NbArcsPaire, 0);  // a loop finds no destination
  EXPECT_EQ(mat(2, 3).NbArcsPaire, 1);
  // Timed arcs fill only their own direction.
  EXPECT_EQ(mat(3, 2).NbArcsPaire, 0);
  EXPECT_EQ(slots.S(), 150u);
}

TEST(CreeMatriceArcsMinimauxJoursEtHeures, TropDArcsPourLesTranches) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  // With at most two slots per pair, the third and fourth trains overflow. The build still returns
  // true, keeps two slots and shows one message.
  t.m.NbPIndMax = 2;
  for (int k = 0; k < 4; ++k) ArcHoraire(t.m, 1, 2, kTGV, 10, static_cast<int16_t>(480 + 60 * k));
  ASSERT_TRUE(CreeMatriceArcsMinimauxJoursEtHeures(t.m, "JoursEtHeures"));
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).NbArcsPaire, 2);
  EXPECT_EQ(t.m.TablesHoraires.ArcsParPaire(1, 2, 2), 2);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Erreur dans la création de la matrice des arcs minimaux horaires.\n"
            "Cause possible: graphe trop épais (trop d'arcs horaires entre deux noeuds).\n"
            "Essayez d'augmenter l'épaisseur maximale du graphe, dans les options générales");
}

class EditeMatriceArcsMinimauxTest : public ::testing::Test {
 protected:
  // Each process gets its own working folder, which TearDown removes.
  void SetUp() override {
    dossier_ = std::filesystem::temp_directory_path() / ("namin_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier_);
    t.m.RepertoireTravail = dossier_.string();
    t.m.ModeRoute70VI().Vitesse = 60;
  }
  void TearDown() override { std::filesystem::remove_all(dossier_); }
  // Reads the whole file as binary, so the \r\n line ends are kept for comparison.
  std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::filesystem::path dossier_;
  TModeleTest t;
};

// Each pair is listed in both directions with 10-digit codes, the mode, and the names cut or
// padded to 20 characters. The 52-character name becomes "Une ville au nom plu". Distance2Temps
// leaves the value columns blank.
TEST_F(EditeMatriceArcsMinimauxTest, LignesSelonLaValuation) {
  AjouteNoeuds(t.m, 2);
  t.m.Noeuds[2].Nom = "Une ville au nom plus long que vingt caracteres" + std::string(3, ' ');
  Arc(t.m, 1, 2, kRoute, 12.5, 90);
  const std::string chemin = (dossier_ / "liste.dat").string();
  struct {
    const char* valuation;
    const char* attendu;
  } cas[] = {
      {"Distance",
       "0000000010 0000000020 0007 0012.500 0013 Noeud 1              Une ville au nom plu\r\n"
       "0000000020 0000000010 0007 0012.500 0013 Une ville au nom plu Noeud 1             \r\n"},
      {"Temps",
       "0000000010 0000000020 0007 0090.000 0130 Noeud 1              Une ville au nom plu\r\n"
       "0000000020 0000000010 0007 0090.000 0130 Une ville au nom plu Noeud 1             \r\n"},
      {"Distance2Temps",
       "0000000010 0000000020 0007   Noeud 1              Une ville au nom plu\r\n"
       "0000000020 0000000010 0007   Une ville au nom plu Noeud 1             \r\n"},
  };
  for (const auto& k : cas) {
    t.m.Valuation = k.valuation;
    ASSERT_TRUE(CreeMatriceArcsMinimaux(t.m, k.valuation));
    ASSERT_TRUE(EditeMatriceArcsMinimaux(t.m, chemin));
    EXPECT_EQ(Lit(chemin), k.attendu) << k.valuation;
  }
}

TEST_F(EditeMatriceArcsMinimauxTest, LongueurACinqChiffres) {
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRue, 12345.25, 1);
  t.m.Valuation = "Distance";
  ASSERT_TRUE(CreeMatriceArcsMinimaux(t.m, "Distance"));
  const std::string chemin = (dossier_ / "liste.dat").string();
  ASSERT_TRUE(EditeMatriceArcsMinimaux(t.m, chemin));
  // A length of 12345.25 needs five digits before the point, which widens the 0012.500 layout to
  // 12345.250.
  EXPECT_EQ(Lit(chemin).substr(0, 36), "0000000010 0000000020 0075 12345.250");
}

TEST_F(EditeMatriceArcsMinimauxTest, JoursEtHeuresNeListeRien) {
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRoute, 12.5, 90);
  ArcHoraire(t.m, 1, 2, kTGV, 30, 480);
  t.m.Valuation = "JoursEtHeures";
  ASSERT_TRUE(CreeMatriceArcsMinimauxJoursEtHeures(t.m, "JoursEtHeures"));
  const std::string chemin = (dossier_ / "liste.dat").string();
  ASSERT_TRUE(EditeMatriceArcsMinimaux(t.m, chemin));
  // After a timetable build the listing is empty, and writing it still succeeds.
  EXPECT_EQ(Lit(chemin), "");
}

TEST_F(EditeMatriceArcsMinimauxTest, MenuArcsMinimauxOuvreLaListeDansLEditeur) {
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRoute, 12.5, 90);
  t.m.Valuation = "Temps";
  t.m.Options.EditeurTexteExterne = "mousepad";
  // An empty matrix forces the menu command to rebuild it before writing nAMin000.dat in the
  // working folder.
  t.m.Chemins.MatArcsMin.Dimensionne(0);  // released by an indicator
  InstalleCommandesChemins(t.m);
  ASSERT_TRUE(t.m.Commandes.Execute("menVisuMatArcsMin"));
  const std::string chemin = (dossier_ / "nAMin000.dat").string();
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(t.plateforme.lancements[0].programme, "mousepad");
  EXPECT_EQ(t.plateforme.lancements[0].arguments, std::vector<std::string>{chemin});
  EXPECT_EQ(Lit(chemin).substr(0, 26), "0000000010 0000000020 0007");
  // The hourglass is taken and released the same number of times.
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST_F(EditeMatriceArcsMinimauxTest, DossierAbsentSignale) {
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRoute, 12.5, 90);
  ASSERT_TRUE(CreeMatriceArcsMinimaux(t.m, "Temps"));
  // A missing folder makes the listing fail with exactly one message.
  EXPECT_FALSE(EditeMatriceArcsMinimaux(t.m, (dossier_ / "absent" / "nAMin000.dat").string()));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
}

}  // namespace

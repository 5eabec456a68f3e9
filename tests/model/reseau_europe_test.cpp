// The bundled sample network, the default graph of a first start.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/chargement.h"
#include "model/ecrivains.h"
#include "model/fichiers_graphe.h"
#include "model/matrice.h"
#include "model/reglages.h"
#include "platform/texte.h"
#include "paths/arcs_minimaux.h"
#include "paths/floyd.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// The arcs are read after the nodes because each arc end is resolved to a node index. The test
// later requires IndiceDe and IndiceVers to be nonzero, so an arc whose end names no city read
// here fails.
const std::string kNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
const std::string kArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";

TEST(ReseauEurope, SeLitSansMessageEtSesArcsOntLeursDeuxBouts) {
  TModeleTest t;
  TModele& m = t.m;
  ChargeParametres(m);  // mode speeds and limits of a fresh settings file
  int32_t nbNoeuds = 0, nbArcs = 0;
  ASSERT_TRUE(LitFichierNoeuds(m, kNoeuds, m.NbNoeudsMax, nbNoeuds));
  ASSERT_TRUE(LitFichierArcs(m, kArcs, m.NbArcsMax, nbArcs));
  // An empty Textes() means neither reader put a message on the platform, so any line reported and
  // skipped while reading fails the test here.
  EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>{});
  EXPECT_EQ(nbNoeuds, 157);
  EXPECT_EQ(nbArcs, 359);

  std::set<double> codes;
  // Nodes and arcs are stored from index 1 to the count read, so slot 0 is never checked.
  for (int32_t i = 1; i <= nbNoeuds; ++i) {
    const TNoeud& n = m.NoeudsLus[i];
    // std::set::insert returns false for the second of two equal codes, and the message names the
    // repeated code.
    EXPECT_TRUE(codes.insert(n.Code).second) << "code " << n.Code << " twice";
    EXPECT_GT(n.X, 0) << n.Nom;
    EXPECT_GT(n.Y, 0) << n.Nom;
    EXPECT_GT(n.Population, 0) << n.Nom;
  }
  int32_t horaires = 0, nuit = 0;
  for (int32_t k = 1; k <= nbArcs; ++k) {
    const TArc& a = m.ArcsLus[k];
    EXPECT_NE(a.IndiceDe, 0) << "arc " << k;
    EXPECT_NE(a.IndiceVers, 0) << "arc " << k;
    EXPECT_GT(a.Longueur, 0) << "arc " << k;
    EXPECT_GT(a.Temps, 0) << "arc " << k;
    // An arc whose departure or arrival hour is not 0000 counts as a timetabled service; both at
    // zero marks a permanent link.
    if (a.HeureDepart != 0 || a.HeureArrivee != 0) {
      ++horaires;
      // An arrival hour below the departure hour, such as 2300 to 0600, is a service that runs
      // past midnight.
      if (a.HeureArrivee < a.HeureDepart) ++nuit;
    }
  }
  EXPECT_GE(horaires, 3) << "a few timetabled services";
  EXPECT_GE(nuit, 1) << "one across midnight";
}

TEST(ReseauEurope, CheminsMinimauxEnTempsFinis) {
  TModeleTest t;
  TModele& m = t.m;
  ChargeParametres(m);
  int32_t n = 0, nbArcs = 0;
  ASSERT_TRUE(LitFichierNoeuds(m, kNoeuds, m.NbNoeudsMax, n));
  ASSERT_TRUE(LitFichierArcs(m, kArcs, m.NbArcsMax, nbArcs));
  // Floyd by time over the permanent arcs alone, both ways (no mode of the
  // network is one-way): every city reaches every other.
  constexpr double kInfini = 1e30;
  // Unreached pairs start at 1e30. The sum of two of them, 2e30, is still a finite double that
  // stays above any real time, so the relaxation below never overflows.
  TMatrice<double> d(n, kInfini);
  for (int32_t i = 1; i <= n; ++i) d(i, i) = 0;
  for (int32_t k = 1; k <= nbArcs; ++k) {
    const TArc& a = m.ArcsLus[k];
    // Timetabled arcs are left out because they run only at set hours; connectivity is asked of
    // the permanent arcs alone.
    if (a.HeureDepart != 0 || a.HeureArrivee != 0) continue;
    // std::min keeps the fastest of parallel arcs between one pair, and writing both cells keeps
    // the matrix symmetric.
    d(a.IndiceDe, a.IndiceVers) = std::min<double>(d(a.IndiceDe, a.IndiceVers), a.Temps);
    d(a.IndiceVers, a.IndiceDe) = std::min<double>(d(a.IndiceVers, a.IndiceDe), a.Temps);
  }
  // k must be the outermost loop. After round k, d(i,j) is the best time whose intermediate cities
  // are among 1..k; with another loop order that rule fails.
  for (int32_t k = 1; k <= n; ++k)
    for (int32_t i = 1; i <= n; ++i)
      for (int32_t j = 1; j <= n; ++j) d(i, j) = std::min(d(i, j), d(i, k) + d(k, j));
  double pire = 0;
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t j = 1; j <= n; ++j) {
      ASSERT_LT(d(i, j), kInfini) << SansBlancs(m.NoeudsLus[i].Nom) << " -> " << SansBlancs(m.NoeudsLus[j].Nom);
      pire = std::max(pire, d(i, j));
    }
  // Across the continent in less than two days by road, rail, air and sea.
  EXPECT_LT(pire, 2 * 1440);
}

TEST(ReseauEurope, CheminsDuProgrammeEtMatriceEcrite) {
  // The program's own road: load, minimal arcs by time, Floyd, then the
  // path matrix written from CheMin.
  TModeleTest t;
  TModele& m = t.m;
  ChargeParametres(m);
  m.FichierNoeuds = kNoeuds;
  m.FichierArcs = kArcs;
  ASSERT_TRUE(ChargeGraphe(m));
  EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>{});
  // The fresh settings must value arcs by time and leave the graph undirected. Otherwise
  // CalculeFloydNonOriente would not compute the same kind of result as the hand-written Floyd
  // above.
  ASSERT_EQ(m.Valuation, "Temps");
  ASSERT_FALSE(m.GrapheOriente);
  ASSERT_TRUE(InitialiseMatricesFloyd(m));
  ASSERT_TRUE(CalculeFloydNonOriente(m));
  const auto& cheMin = m.Chemins.CheMin;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i)
    for (int32_t j = 1; j <= m.NbNoeuds; ++j)
      ASSERT_LT(cheMin(i, j).Valeur, kPasDeChemin) << SansBlancs(m.Noeuds[i].Nom) << " -> " << SansBlancs(m.Noeuds[j].Nom);

  TDossierTemporaire dossier;
  TMatriceResultat mat;
  mat.Genre = GenreMatrice(false, 0);
  // Each cell written to the file is taken from the program's CheMin values through this callback,
  // so the file shows exactly what Floyd computed.
  mat.Valeur2 = [&](int32_t i, int32_t j) { return cheMin(i, j).Valeur; };
  ASSERT_TRUE(EcritFichierMatrice(m, mat, dossier / "MatChem0.dat"));
  std::vector<std::string> lignes;
  ASSERT_TRUE(LitLignesFichier(dossier / "MatChem0.dat", lignes));
  // The file holds one line per ordered pair, diagonal included: 157 × 157 = 24649 lines.
  EXPECT_EQ(lignes.size(), 157u * 157u);
  // The first line is the pair (1,1): two four-digit indices, a zero time in a fixed-width field
  // with four decimals, then the city name twice.
  EXPECT_EQ(lignes[0], "0001 0001 000000000000000.0000 " + m.Noeuds[1].Nom + " " + m.Noeuds[1].Nom);
}

}  // namespace

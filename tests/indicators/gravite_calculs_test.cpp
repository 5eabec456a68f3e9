/*
 * Checks the gravity computations on small hand-built matrices. Attractions come from populations
 * and path values, and the three strongest attractions are picked per origin. Row and column sums
 * are checked, flows in persons are stored as 64-bit counts, and population-weighted row sums are
 * tested. The fixture sets nodes, paths or attractions directly, so each stage can be tested
 * alone. The stages also feed each other in order: the persons stage divides by the
 * SommesAttractions vector that the sum stages leave behind. A last test runs every stage in its
 * Simple and then its Rapide form on random graphs and compares raw bytes.
 */
#include "indicators/gravite_calculs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "indicators/gravite_fixture.h"

namespace {

//   1 (100 inh.) ---2--- 2 (50 inh.)        3 (1000 inh.), reached by no path
//
// The diagonal holds 0, as after a plain path run.
void TroisVilles(TGraviteTest& g) {
  // Each node is given as name, code and inhabitants; codes differ from the 1-based indices used
  // below.
  g.Noeuds({{"Amont", 11, 100}, {"Aval", 12, 50}, {"Isolée", 13, 1000}});
  // Rows and columns are 0-based here, while MatAttractions is read 1-based below.
  g.Chemins({{0, 2, 32000}, {2, 0, 32000}, {32000, 32000, 0}});
}

TEST(CalculeAttractions, ParDefautLaPopulationSurLeCarreDuChemin) {
  TGraviteTest g;
  TroisVilles(g);
  ASSERT_TRUE(CalculeAttractions(g.m, TFormeCalcul::Simple));
  const auto& a = g.m.Gravite.Resultats.MatAttractions;
  // A(i, j) uses the origin's population: 100 / 2² = 25 for 1 to 2, and 50 / 2² = 12.5 for 2 to 1.
  EXPECT_EQ(a(1, 2), 25.0);
  EXPECT_EQ(a(2, 1), 12.5);
  EXPECT_EQ(a(1, 3), 100.0 / (32000.0 * 32000.0)) << "a pair without path still attracts a little";
  EXPECT_GT(a(1, 3), 0.0);
  EXPECT_EQ(a(1, 1), 100.0) << "the node to itself is at the mean internal distance, 1";
  EXPECT_EQ(a(3, 3), 1000.0);
  // Row and column 0 are not computed and stay 0.
  EXPECT_EQ(a(0, 0), 0.0);
}

TEST(CalculeAttractions, LaDistanceInterneRemplaceUnCheminNul) {
  struct Cas {
    float distanceInterne;
    double diagonale;  // what the path run left on the diagonal
    double attendu;    // A(1, 1) for 100 inhabitants
    const char* raison;
  } cas[] = {
      {1, 0, 100, "plain run, default internal distance"},
      {4, 0, 100.0 / 16, "plain run, a town 4 across"},
      {0, 0, 0, "no internal distance: no attraction rather than a division by zero"},
      {-2, 0, 0, "a negative internal distance is none"},
      {4, 1, 100, "a two-value run leaves 1, which is a path value like any other"},
  };
  for (const Cas& c : cas) {
    TGraviteTest g;
    g.Noeuds({{"A", 1, 100}, {"B", 2, 10}});
    g.Chemins({{c.diagonale, 3}, {3, c.diagonale}});
    g.m.Gravite.Parametres.DistanceInterneMoyenne = c.distanceInterne;
    ASSERT_TRUE(CalculeAttractions(g.m));
    EXPECT_EQ(g.m.Gravite.Resultats.MatAttractions(1, 1), c.attendu) << c.raison;
    // Node 2's diagonal must stay finite as well, including with a zero or negative internal
    // distance.
    EXPECT_TRUE(std::isfinite(g.m.Gravite.Resultats.MatAttractions(2, 2))) << c.raison;
  }
}

TEST(CalculeAttractions, ChaqueParametreASaPlace) {
  // kW (kP P)^α / (kA (kL D)^β) = 3 (4 × 100)^0.5 / (2 (5 × 2)^1) = 3
  TGraviteTest g;
  g.Noeuds({{"A", 1, 100}, {"B", 2, 10}});
  g.Chemins({{0, 2}, {2, 0}});
  TParametresGravite& p = g.m.Gravite.Parametres;
  // P is node 1's 100 inhabitants and D its path value 2; the other parameters are left at their
  // defaults.
  p.ElasticitePopulation = 0.5f;
  p.ElasticiteDistance = 1;
  p.EchellePopulation = 4;
  p.EchellePoidsVille = 3;
  p.EchelleAccessibilite = 2;
  p.EchelleLongueur = 5;
  ASSERT_TRUE(CalculeAttractions(g.m));
  EXPECT_EQ(g.m.Gravite.Resultats.MatAttractions(1, 2), 3.0);
}

TEST(CalculeAttractions, LaProgressionUneFoisParLigne) {
  TGraviteTest g;
  TroisVilles(g);
  ASSERT_TRUE(CalculeAttractions(g.m, TFormeCalcul::Simple));
  EXPECT_EQ(g.t.plateforme.historiquePanneau5.front(), "Calcul des attractions...");
  // With three nodes there is one bar step per row; panel 5 shows the message during the run and
  // is emptied at the end.
  EXPECT_EQ(g.t.plateforme.barre.size(), 3u);
  EXPECT_EQ(g.t.plateforme.panneaux[5], "");
}

TEST(CalculeTroisPrincipalesAttractions, LesPlusFortesEtLesEgalites) {
  struct Cas {
    std::vector<double> ligne;
    int32_t r1, r2, r3;
    const char* raison;
  } cas[] = {
      {{5, 5, 5, 5}, 1, 2, 3, "equal values keep the lower node indices"},
      {{0, 3, 0, 7}, 4, 2, 0, "two positive values leave rank 3 empty"},
      {{1, 2, 3, 4}, 4, 3, 2, "rising"},
      {{4, 3, 2, 1}, 1, 2, 3, "falling"},
      {{2, 4, 4, 1}, 2, 3, 1, "a tie for first: the lower node first"},
      {{-1, 0, 0, 0}, 0, 0, 0, "nothing positive"},
  };
  for (const Cas& c : cas) {
    TGraviteTest g;
    g.Noeuds({{"A", 1, 1}, {"B", 2, 1}, {"C", 3, 1}, {"D", 4, 1}});
    std::vector<std::vector<double>> a(4, std::vector<double>(4, 0.0));
    a[0] = c.ligne;
    // Only row 1 holds values, so every other row stays at zero.
    g.Attractions(a);
    ASSERT_TRUE(CalculeTroisPrincipalesAttractions(g.m, TFormeCalcul::Simple));
    const TResultatsGravite& r = g.m.Gravite.Resultats;
    EXPECT_EQ(r.Principale(1, 1), c.r1) << c.raison;
    EXPECT_EQ(r.Principale(1, 2), c.r2) << c.raison;
    EXPECT_EQ(r.Principale(1, 3), c.r3) << c.raison;
    EXPECT_EQ(r.Principale(2, 1), 0) << "a row of zeros has no principal attraction";
  }
}

TEST(SommesAttractions, LigneSurCentPuisColonne) {
  TGraviteTest g;
  g.Noeuds({{"A", 1, 1}, {"B", 2, 1}});
  g.Attractions({{300, 100}, {50, 7}});
  ASSERT_TRUE(CalculeTroisPrincipalesAttractions(g.m));
  // After the three-principal pass, the vector holds row sums over 100, with 0 at index 0: row 1
  // gives (300 + 100) / 100 = 4 and row 2 gives 57 / 100 = 0.57.
  EXPECT_EQ(g.m.Gravite.Resultats.SommesAttractions, (std::vector<double>{0, 4, 0.57}));
  ASSERT_TRUE(CalculeSommesAttractionsAbsolues(g.m));
  // The absolute pass overwrites the same vector with column sums: 300 + 50 = 350 and 100 + 7 =
  // 107.
  EXPECT_EQ(g.m.Gravite.Resultats.SommesAttractions, (std::vector<double>{0, 350, 107}));
}

// Origin 1 with 2 inhabitants and 2 persons per job: each flow is its
// attraction over what node 1 receives (its column sum).
TEST(CalculeAttractionsEnPersonnes, ArrondiAuPairEtSommes) {
  TGraviteTest g;
  g.Noeuds({{"A", 1, 2}, {"B", 2, 2}, {"C", 3, 2}, {"D", 4, 0}});
  g.m.Gravite.Parametres.PersonnesParEmploi = 2;
  g.Attractions({{1, 3, 5, 4}, {1, 0, 8, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}});
  // The sums are set by hand so each divisor is known; entry 3 is 0, so origin 3 receives nothing.
  g.m.Gravite.Resultats.SommesAttractions = {0, 2, 4, 0, 1};
  ASSERT_TRUE(CalculeAttractionsEnPersonnes(g.m, TFormeCalcul::Simple));
  const TResultatsGravite& r = g.m.Gravite.Resultats;
  const auto ligne = [&](int32_t i) {
    return std::vector<int64_t>(r.MatFluxGravitaires.Ligne(i) + 1, r.MatFluxGravitaires.Ligne(i) + 5);
  };
  // Row 1 divided by 2 gives 0.5, 1.5, 2.5 and 2, scaled by 2 inhabitants over 2 persons per job.
  // Rounding half to even then gives 0, 2, 2 and 2.
  EXPECT_EQ(ligne(1), (std::vector<int64_t>{0, 2, 2, 2})) << "0.5 gives 0, 1.5 and 2.5 give 2";
  // Row 2 over 4 gives 0.25, 0, 2 and 0.
  EXPECT_EQ(ligne(2), (std::vector<int64_t>{0, 0, 2, 0})) << "0.25 gives 0";
  EXPECT_EQ(ligne(3), (std::vector<int64_t>{0, 0, 0, 0})) << "an origin that receives nothing sends nobody";
  EXPECT_EQ(r.AutoAttractions, (std::vector<int64_t>{0, 0, 0, 0, 0}));
  // Column sums of the flows: 0, 2 for column 2 and 2 + 2 = 4 for column 3. Origin 4 has no
  // inhabitants, and origin 3 has a zero divisor.
  EXPECT_EQ(r.AttractionsTotales, (std::vector<int64_t>{0, 0, 2, 4, 2})) << "origins before and after alike";
  // Row sums without the diagonal: 2 + 2 + 2 = 6 for row 1 and 2 for row 2.
  EXPECT_EQ(r.AttractionsExterieures, (std::vector<int64_t>{0, 6, 2, 0, 0}));
  EXPECT_EQ(r.Evasions, (std::vector<int64_t>{0, 0, 2, 4, 2}));
}

TEST(CalculeAttractionsEnPersonnes, AuDelaDe32Bits) {
  TGraviteTest g;
  g.Noeuds({{"A", 1, 2000000000}, {"B", 2, 0}});
  g.m.Gravite.Parametres.PersonnesParEmploi = 1;
  g.Attractions({{10, 10}, {0, 0}});
  g.m.Gravite.Resultats.SommesAttractions = {0, 1, 1};
  ASSERT_TRUE(CalculeAttractionsEnPersonnes(g.m));
  const TResultatsGravite& r = g.m.Gravite.Resultats;
  // 2·10⁹ × 10 / 1 = 2·10¹⁰ persons would overflow a 32-bit count.
  EXPECT_EQ(r.MatFluxGravitaires(1, 2), 20000000000);
  EXPECT_EQ(r.AttractionsExterieures[1], 20000000000);
  // Each column holds one 2·10¹⁰ flow, one of them the diagonal.
  EXPECT_EQ(r.AttractionsTotales[1] + r.AttractionsTotales[2], 40000000000);
}

TEST(CalculeSommationsLignesPonderees, PopulationsFoisChemins) {
  TGraviteTest g;
  TroisVilles(g);
  ASSERT_TRUE(CalculeSommationsLignesPonderees(g.m, TFormeCalcul::Simple));
  const auto& s = g.m.Gravite.Resultats.SommationsLignesPonderees;
  // 50 × 2 + 1000 × 32000: the pairs without path count at 32000.
  EXPECT_EQ(s[1], 32000100.0f / 1000);
  // (100 + 50) × 32000 / 1000 = 4800.
  EXPECT_EQ(s[3], 4800.0f);
  EXPECT_TRUE(g.t.plateforme.messages.empty()) << "the total only when asked";

  g.m.Gravite.GvOp.Valeurs["TotSLP"] = true;
  ASSERT_TRUE(CalculeSommationsLignesPonderees(g.m));
  ASSERT_EQ(g.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(g.t.plateforme.messages[0].texte, "Total des accessibilités par les populations");
  // The title is the total 32000.1 + 32000.2 + 4800 with a leading blank.
  EXPECT_EQ(g.t.plateforme.messages[0].titre, " 68800.3");
  EXPECT_EQ(g.t.plateforme.messages[0].icone, TIcone::Information);
}

// Random graphs with pairs without path, equal path values and empty towns:
// the threaded forms give the plain loops' bits.
TEST(Gravite, LaFormeRapideDonneLesMemesBits) {
  // The seed is fixed, so every run gets the same four sizes: 37, 78, 119 and 160.
  std::mt19937 alea(24);
  for (int essai = 0; essai < 4; ++essai) {
    const int n = 37 + 41 * essai;
    TGraviteTest g;
    std::vector<TNoeudGravite> noeuds;
    std::uniform_int_distribution<int> pop(0, 5);
    // pop is drawn twice: one node in six is empty, and the rest get k·1000 + i, which is just i
    // when the second draw is 0.
    for (int i = 1; i <= n; ++i) noeuds.push_back({"N", double(i), pop(alea) == 0 ? 0 : pop(alea) * 1000 + i});
    g.Noeuds(noeuds);
    std::vector<std::vector<double>> d(n, std::vector<double>(n));
    std::uniform_int_distribution<int> val(0, 12);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) d[i][j] = i == j ? 0 : (val(alea) == 0 ? 32000 : val(alea) * 2.5 + 1);
    g.Chemins(d);
    TParametresGravite& p = g.m.Gravite.Parametres;
    // Trials 1 and 2 each move one elasticity away from the default, so the general power paths
    // are exercised too.
    p.ElasticitePopulation = essai == 1 ? 0.7f : 1;
    p.ElasticiteDistance = essai == 2 ? 1.3f : 2;
    p.PersonnesParEmploi = 2.1f;

    TModele& m = g.m;
    TResultatsGravite& r = m.Gravite.Resultats;
    ASSERT_TRUE(CalculeSommationsLignesPonderees(m, TFormeCalcul::Simple));
    const auto slp = r.SommationsLignesPonderees;
    ASSERT_TRUE(CalculeSommationsLignesPonderees(m, TFormeCalcul::Rapide));
    EXPECT_EQ(std::memcmp(slp.data(), r.SommationsLignesPonderees.data(), slp.size() * sizeof(float)), 0);

    ASSERT_TRUE(CalculeAttractions(m, TFormeCalcul::Simple));
    // The copy spans (n + 1)² values from row 0, which treats the matrix as one block of rows.
    const std::vector<double> attractions(r.MatAttractions.Ligne(0), r.MatAttractions.Ligne(0) + (n + 1) * (n + 1));
    ASSERT_TRUE(CalculeAttractions(m, TFormeCalcul::Rapide));
    EXPECT_EQ(std::memcmp(attractions.data(), r.MatAttractions.Ligne(0), attractions.size() * sizeof(double)), 0);

    ASSERT_TRUE(CalculeTroisPrincipalesAttractions(m, TFormeCalcul::Simple));
    const auto rangs = r.PrincipalesAttractions;
    const auto lignes = r.SommesAttractions;
    ASSERT_TRUE(CalculeTroisPrincipalesAttractions(m, TFormeCalcul::Rapide));
    EXPECT_EQ(rangs, r.PrincipalesAttractions);
    // The three-principal pass also leaves the row sums, and they are compared byte for byte.
    EXPECT_EQ(std::memcmp(lignes.data(), r.SommesAttractions.data(), lignes.size() * sizeof(double)), 0);

    ASSERT_TRUE(CalculeSommesAttractionsAbsolues(m, TFormeCalcul::Simple));
    const auto colonnes = r.SommesAttractions;
    ASSERT_TRUE(CalculeSommesAttractionsAbsolues(m, TFormeCalcul::Rapide));
    EXPECT_EQ(std::memcmp(colonnes.data(), r.SommesAttractions.data(), colonnes.size() * sizeof(double)), 0);

    // This stage divides by SommesAttractions, so it must run after the absolute pass that leaves
    // column sums there.
    ASSERT_TRUE(CalculeAttractionsEnPersonnes(m, TFormeCalcul::Simple));
    const std::vector<int64_t> flux(r.MatFluxGravitaires.Ligne(0),
                                    r.MatFluxGravitaires.Ligne(0) + (n + 1) * (n + 1));
    const auto totales = r.AttractionsTotales, exterieures = r.AttractionsExterieures, evasions = r.Evasions,
               autos = r.AutoAttractions;
    ASSERT_TRUE(CalculeAttractionsEnPersonnes(m, TFormeCalcul::Rapide));
    EXPECT_EQ(flux, std::vector<int64_t>(r.MatFluxGravitaires.Ligne(0),
                                         r.MatFluxGravitaires.Ligne(0) + (n + 1) * (n + 1)));
    EXPECT_EQ(totales, r.AttractionsTotales);
    EXPECT_EQ(exterieures, r.AttractionsExterieures);
    EXPECT_EQ(evasions, r.Evasions);
    EXPECT_EQ(autos, r.AutoAttractions);
  }
}

}  // namespace

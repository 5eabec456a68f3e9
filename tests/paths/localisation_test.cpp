/*
 * Checks equipment location on a path matrix. For every pair or triple of sites, efficiency sums
 * each node's distance to its nearest site, optionally weighted by population, and equity keeps
 * the largest such distance. Two-site results land in MatLocalisation2, while three-site results
 * are handed one by one to a visitor or read through TLocalisation3. A plain triple loop over an
 * (N + 1)^3 array is the reference that the streamed three-site values must match on random
 * graphs. EcritLocalisationEquipements is checked for file names, line counts, fixed-width layout
 * and refusals.
 */
#include "paths/localisation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>

#include "paths/chemins_fixes.h"
#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// Five towns on a road at km 0, 1, 3, 6 and 10; d(x, y) = |px - py|.
//   1 -1- 2 --2-- 3 ---3--- 4 ----4---- 5
const std::vector<int32_t> kPopulations = {10, 0, 30, 5, 20};
// Distances are the gaps between the km marks, so the matrix is symmetric with a 0 diagonal.
void CinqNoeuds(TModeleTest& t) {
  FixeNoeuds(t.m, kPopulations);
  const double p[] = {0, 1, 3, 6, 10};
  std::vector<std::vector<double>> d(5, std::vector<double>(5));
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) d[i][j] = std::fabs(p[i] - p[j]);
  FixeCheMin(t.m, d);
}

double Loc2(const TModeleTest& t, int a, int b) { return t.m.Chemins.MatLocalisation2(a, b).Valeur; }

// The three-site values keyed by their sorted triple.
std::map<std::array<int, 3>, double> Loc3(TModeleTest& t, TCritereLocalisation critere) {
  std::map<std::array<int, 3>, double> r;
  const auto visiteur = [&r](int32_t a, int32_t b, int32_t c, double v) { r[{a, b, c}] = v; };
  // ASSERT cannot be used in a function returning a value, so a failed run is only recorded, and
  // whatever the visitor collected is returned.
  const bool ok = critere == TCritereLocalisation::Efficacite
                      ? CalculeLocalisation3EquipementsEfficacite(t.m, visiteur)
                      : CalculeLocalisation3EquipementsEquite(t.m, visiteur);
  EXPECT_TRUE(ok);
  return r;
}

// Efficiency on sites {2, 4} reads nearest distances 1, own 1, 2, own 1 and 4, giving 9; weighted,
// that is 10·1 + 0·1 + 30·2 + 5·1 + 20·4 = 155. Equity on {3, 3} reads 3, 2, 0, 3 and 7, so 7.
// Equity on {1, 4, 5} peaks at node 3, which is 3 from both sites 1 and 4.
TEST(Localisation, CinqNoeudsCalculesALaMain) {
  struct {
    const char* nom;
    TCritereLocalisation critere;
    bool pondere;
    std::vector<std::pair<std::array<int, 2>, double>> paires;
    std::vector<std::pair<std::array<int, 3>, double>> triplets;
  } cas[] = {
      {"efficiency: a site's own distance counts 1.0",
       TCritereLocalisation::Efficacite,
       false,
       {{{1, 1}, 1 + 1 + 3 + 6 + 10}, {{2, 4}, 1 + 1 + 2 + 1 + 4}, {{3, 5}, 3 + 2 + 1 + 3 + 1}},
       {{{1, 1, 1}, 21}, {{2, 3, 5}, 1 + 1 + 1 + 3 + 1}, {{1, 2, 3}, 1 + 1 + 1 + 3 + 7}}},
      {"efficiency weighted: a node of no inhabitants adds nothing, a site its population",
       TCritereLocalisation::Efficacite,
       true,
       {{{2, 4}, 10 * 1 + 0 + 30 * 2 + 5 * 1 + 20 * 4}, {{1, 1}, 10 + 0 + 30 * 3 + 5 * 6 + 20 * 10}},
       {{{2, 3, 5}, 10 * 1 + 0 + 30 + 5 * 3 + 20}}},
      {"equity: the farthest node from its nearest site, diagonal read as 0",
       TCritereLocalisation::Equite,
       false,
       {{{2, 4}, 4}, {{1, 1}, 10}, {{3, 3}, 7}},
       {{{1, 4, 5}, 3}, {{2, 3, 5}, 3}, {{5, 5, 5}, 10}}},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    CinqNoeuds(t);
    t.m.IndicateursChemins.PonderationParPopulation = c.pondere;
    const bool efficacite = c.critere == TCritereLocalisation::Efficacite;
    ASSERT_TRUE(efficacite ? CalculeLocalisation2EquipementsEfficacite(t.m)
                           : CalculeLocalisation2EquipementsEquite(t.m));
    for (const auto& [p, v] : c.paires) {
      EXPECT_EQ(Loc2(t, p[0], p[1]), v) << c.nom << " (" << p[0] << ", " << p[1] << ")";
      EXPECT_EQ(Loc2(t, p[1], p[0]), v) << c.nom << ": symmetric";
    }
    // Only efficiency puts 1.0 on the diagonal of CheMin.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.m.Chemins.CheMin(i, i).Valeur, efficacite ? 1.0 : 0.0) << c.nom;
    // The diagonal is reset so both criteria start the three-site run from the same matrix;
    // (1,1,1) still giving 21 shows efficiency writes its 1.0 again itself.
    for (int i = 1; i <= 5; ++i) t.m.Chemins.CheMin(i, i).Valeur = 0;
    const auto trois = Loc3(t, c.critere);
    // Multisets of 3 taken from 5 sites: 7·6·5 / 6 = 35.
    EXPECT_EQ(trois.size(), 35u) << "triples a <= b <= c of five sites";
    for (const auto& [s, v] : c.triplets) EXPECT_EQ(trois.at(s), v) << c.nom << " " << s[0] << s[1] << s[2];
  }
}

TEST(Localisation, NoeudInaccessibleCompte32000) {
  TModeleTest t;
  CinqNoeuds(t);
  // Node 5 cannot reach sites 1 to 4, so any site set without node 5 leaves it at 32000.
  for (int s = 1; s <= 4; ++s) t.m.Chemins.CheMin(5, s).Valeur = kSansChemin;
  ASSERT_TRUE(CalculeLocalisation2EquipementsEquite(t.m));
  EXPECT_EQ(Loc2(t, 1, 2), 32000);
  t.m.IndicateursChemins.PonderationParPopulation = true;
  ASSERT_TRUE(CalculeLocalisation2EquipementsEfficacite(t.m));
  EXPECT_EQ(Loc2(t, 1, 2), 10 * 1 + 0 * 1 + 30 * 2 + 5 * 5 + 20 * 32000.0);
  // With node 5 as its own site, it counts 20 × 1; node 4 takes 4 to site 5 and node 3 takes 3 to
  // site 1.
  EXPECT_EQ(Loc2(t, 1, 5), 10 * 1 + 0 * 1 + 30 * 3 + 5 * 4 + 20 * 1);
}

TEST(Localisation, EquiteApresEfficaciteLitLaDiagonaleAUn) {
  // Two nodes 0.5 apart: with a site at 1 only, node 2 travels 0.5; node 1
  // travels 0 on a fresh matrix and 1.0 once efficiency has run.
  TModeleTest t;
  FixeNoeuds(t.m, {1, 1});
  FixeCheMin(t.m, {{0, 0.5}, {0.5, 0}});
  ASSERT_TRUE(CalculeLocalisation2EquipementsEquite(t.m));
  EXPECT_EQ(Loc2(t, 1, 1), 0.5);
  ASSERT_TRUE(CalculeLocalisation2EquipementsEfficacite(t.m));
  ASSERT_TRUE(CalculeLocalisation2EquipementsEquite(t.m));
  // Equity now takes max(1.0, 0.5).
  EXPECT_EQ(Loc2(t, 1, 1), 1.0);
}

// The three-site computation as first written: every ordered triple in an
// (N + 1)^3 array, the diagonal set to 1.0 as each site is met, the nearest
// site chosen by its tie rules.
std::vector<double> Localisation3Reference(TModele& m, TCritereLocalisation critere) {
  const int n = m.NbNoeuds;
  const bool efficacite = critere == TCritereLocalisation::Efficacite;
  const bool pondere = efficacite && m.IndicateursChemins.PonderationParPopulation;
  auto& ch = m.Chemins.CheMin;
  std::vector<double> mat((n + 1) * (n + 1) * (n + 1));
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b)
      for (int c = 1; c <= n; ++c) {
        double r = 0;
        for (int x = 1; x <= n; ++x) {
          if (efficacite) {
            if (x == a) ch(a, a).Valeur = 1.0;
            if (x == b) ch(b, b).Valeur = 1.0;
            if (x == c) ch(c, c).Valeur = 1.0;
          }
          const double da = ch(x, a).Valeur, db = ch(x, b).Valeur, dc = ch(x, c).Valeur;
          double v;
          if (da < db && da < dc) v = da;
          else if (da >= db && db < dc) v = db;
          else v = dc;
          if (!efficacite) {
            if (v > r) r = v;
          } else {
            r += pondere ? m.Noeuds[x].Population * v : v;
          }
        }
        // Entry (a, b, c) sits at (a·(n+1) + b)·(n+1) + c; index 0 on any axis stays 0.
        mat[(a * (n + 1) + b) * (n + 1) + c] = r;
      }
  return mat;
}

// Distances with fractions (so the order of the additions shows), ties
// and unreachable pairs.
void GrapheAleatoire(TModeleTest& t, int n, unsigned graine) {
  std::mt19937 g(graine);
  std::uniform_real_distribution<double> reel(0, 50);
  std::uniform_int_distribution<int> de(0, 9), pop(0, 90000);
  std::vector<int32_t> populations(n);
  for (auto& p : populations) p = de(g) == 0 ? 0 : pop(g);
  FixeNoeuds(t.m, populations);
  std::vector<std::vector<double>> d(n, std::vector<double>(n));
  const double egaux[] = {1.5, 2.5, 3.1};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const int k = de(g);
      d[i][j] = i == j ? 0 : k == 0 ? kSansChemin : k < 4 ? egaux[k - 1] : reel(g);
    }
  FixeCheMin(t.m, d);
}

// Seeds 1 to 4 give sizes 5, 7, 9 and 11. Each streamed value must equal the reference exactly at
// the sorted triple and its two rotations. The diagonals must end identical and the progress
// window hidden.
TEST(Localisation, TroisSitesEnFluxEgalAuCalculComplet) {
  for (const auto critere : {TCritereLocalisation::Efficacite, TCritereLocalisation::Equite})
    for (const bool pondere : {false, true})
      for (unsigned graine = 1; graine <= 4; ++graine) {
        const int n = 3 + static_cast<int>(graine) * 2;
        TModeleTest reference, flux;
        GrapheAleatoire(reference, n, graine);
        GrapheAleatoire(flux, n, graine);
        reference.m.IndicateursChemins.PonderationParPopulation = pondere;
        flux.m.IndicateursChemins.PonderationParPopulation = pondere;
        const auto attendu = Localisation3Reference(reference.m, critere);
        const auto obtenu = Loc3(flux, critere);
        ASSERT_EQ(obtenu.size(), static_cast<std::size_t>(n * (n + 1) * (n + 2) / 6));
        for (const auto& [s, v] : obtenu) {
          const int p[3][3] = {{s[0], s[1], s[2]}, {s[2], s[0], s[1]}, {s[1], s[2], s[0]}};
          for (const auto& q : p)
            ASSERT_EQ(attendu[(q[0] * (n + 1) + q[1]) * (n + 1) + q[2]], v)
                << "seed " << graine << ", triple " << q[0] << " " << q[1] << " " << q[2];
        }
        for (int i = 1; i <= n; ++i)
          EXPECT_EQ(flux.m.Chemins.CheMin(i, i).Valeur, reference.m.Chemins.CheMin(i, i).Valeur);
        EXPECT_FALSE(flux.plateforme.fenetreCalculVisible);
      }
}

// Arguments in any order name the same set: (5,1,4) and (4,5,1) are {1,4,5} and (3,2,5) is
// {2,3,5}, each worth 3 under equity.
TEST(Localisation, ValeursDemandeesDansLeDesordre) {
  TModeleTest t;
  CinqNoeuds(t);
  TLocalisation3 loc(t.m, TCritereLocalisation::Equite);
  ASSERT_TRUE(loc.Prete());
  EXPECT_EQ(loc.Valeur(5, 1, 4), 3);
  EXPECT_EQ(loc.Valeur(3, 2, 5), 3);
  EXPECT_EQ(loc.Valeur(4, 5, 1), 3);
}

std::vector<std::string> Lignes(const TDossierTemporaire& d, const std::string& nom) {
  std::vector<std::string> l;
  EXPECT_TRUE(LitLignesFichier(d / nom, l));
  return l;
}

TEST(EcritLocalisationEquipements, FichiersSelonLeNombreDEquipements) {
  TDossierTemporaire dossier;
  TModeleTest t;
  CinqNoeuds(t);
  t.m.RepertoireTravail = dossier.Chemin();

  auto chemin = EcritLocalisationEquipements(t.m, TCritereLocalisation::Efficacite, 1);
  ASSERT_TRUE(chemin);
  EXPECT_EQ(*chemin, dossier / "Loc1eff.dat");
  auto l = Lignes(dossier, "Loc1eff.dat");
  ASSERT_EQ(l.size(), 5u);
  // Node 1 as the single site gives 0 + 1 + 3 + 6 + 10 = 20, printed with 20 digits on each side
  // of the point.
  EXPECT_EQ(SousChaine(l[0], 18, 41), "00000000000000000020.00000000000000000000")
      << "arrival sum at node 1, diagonal read as 0 without weighting";

  chemin = EcritLocalisationEquipements(t.m, TCritereLocalisation::Equite, 2);
  ASSERT_TRUE(chemin);
  l = Lignes(dossier, "Loc2eq.dat");
  ASSERT_EQ(l.size(), 15u);
  // Pairs a ≤ b come in lexicographic order, so index 7 is (2, 4), worth 4, node 5's distance to
  // site 4.
  EXPECT_EQ(l[7], "0002 0004 000000000000004.0000 Noeud 2    Noeud 4   ");

  for (int i = 1; i <= 5; ++i) t.m.Chemins.CheMin(i, i).Valeur = 0;
  chemin = EcritLocalisationEquipements(t.m, TCritereLocalisation::Efficacite, 3);
  ASSERT_TRUE(chemin);
  EXPECT_EQ(*chemin, dossier / "Loc3eff.dat");
  l = Lignes(dossier, "Loc3eff.dat");
  ASSERT_EQ(l.size(), 35u);
  EXPECT_EQ(l[0], "0001 0001 0001 000000000000021.0000 Noeud 1    Noeud 1    Noeud 1   ");
  // Triples a ≤ b ≤ c are in lexicographic order: 15 start with 1 and (2,2,x) takes four, so index
  // 21 is (2, 3, 5), worth 7. Its first 35 characters are the three ids and the value.
  EXPECT_EQ(SousChaine(l[21], 1, 35), "0002 0003 0005 000000000000007.0000");
  // The last caption belongs to the efficiency computation, and the window is closed at the end.
  EXPECT_EQ(t.plateforme.fenetresCalcul.back().etiquette,
            "Cumul des distances à parcourir par les individus pour se rendre à l'équipement le plus proche...");
  EXPECT_FALSE(t.plateforme.fenetreCalculVisible);
}

TEST(EcritLocalisationEquipements, NombreHorsDeUnATroisNEcritRien) {
  // Counts outside 1 to 3, including a negative and the int16_t maximum, return an empty result,
  // leave the folder empty and show exactly one input-error message. They also compute nothing, so
  // the diagonal keeps its 0.
  for (const int nb : {0, 4, -1, 32767}) {
    TDossierTemporaire dossier;
    TModeleTest t;
    CinqNoeuds(t);
    t.m.RepertoireTravail = dossier.Chemin();
    EXPECT_FALSE(EcritLocalisationEquipements(t.m, TCritereLocalisation::Equite, nb)) << nb;
    EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin())) << nb;
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte, "Le nombre d'équipements à localiser doit être compris entre 1 et 3");
    EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur de saisie");
    EXPECT_EQ(t.m.Chemins.CheMin(1, 1).Valeur, 0) << "nothing computed";
  }
}

TEST(EcritLocalisationEquipements, MatriceQuiNeCouvrePasLeGrapheNEcritRien) {
  TDossierTemporaire dossier;
  TModeleTest t;
  CinqNoeuds(t);
  AjouteNoeud(t.m, "Nouveau", 60, 1, 0, 0, 0);
  t.m.RepertoireTravail = dossier.Chemin();
  // With a sixth node added, the 5 × 5 matrix no longer covers the graph, so none of the three
  // counts writes a file.
  for (int nb = 1; nb <= 3; ++nb) EXPECT_FALSE(EcritLocalisationEquipements(t.m, TCritereLocalisation::Equite, nb));
  EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin()));
}

}  // namespace

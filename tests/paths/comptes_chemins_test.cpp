/*
 * Tests the three counts read from CheMin and MatPrec: connections per node, paths per link over
 * all pairs, and paths per link from one origin. The fixtures set nodes, path values and
 * predecessors directly and record a Temps run with traces recovered, so no path calculation runs.
 * Node results are read from ValeursIndicateur without slot 0. Link results come from the first
 * NbFlux records of ListeFlux, turned into (from, to, value) triples.
 */
#include "paths/comptes_chemins.h"

#include <gtest/gtest.h>

#include <tuple>

#include "paths/chemins_fixes.h"
#include "support/modele_test.h"

namespace {

using TLien = std::tuple<int, int, double>;  // IndiceDe, IndiceVers, Valeur

// ListeFlux is indexed from 1, so slot 0 is skipped.
std::vector<TLien> Liens(const TModele& m) {
  std::vector<TLien> l;
  for (int k = 1; k <= m.Valeurs.NbFlux; ++k) {
    const TArcValeur& a = m.Valeurs.ListeFlux[k];
    l.emplace_back(a.IndiceDe, a.IndiceVers, a.Valeur);
  }
  return l;
}

// A star around 2, all links two-way and of length 1, after path recovery;
// 4 carries the code of 3.
//   1 - 2 - 3
//       |
//       4
void Etoile(TModeleTest& t) {
  FixeNoeuds(t.m, {0, 0, 0, 0});
  t.m.Noeuds[4].Code = 30;
  FixeCheMin(t.m, {{0, 1, 2, 2}, {1, 0, 1, 1}, {2, 1, 0, 2}, {2, 1, 2, 0}});
  // Row i gives, for each destination j, the node before j on the path from i; from 3 to 1, for
  // example, the node before 1 is 2.
  FixeMatPrec(t.m, {{1, 1, 2, 2}, {2, 2, 2, 2}, {2, 3, 3, 2}, {2, 4, 2, 4}});
}

TEST(CalculeNombreConnexions, NoeudsSurLesCheminsParcourus) {
  TModeleTest t;
  Etoile(t);
  ASSERT_TRUE(CalculeNombreConnexions(t.m));
  // 3 and 4 share a code: neither counts the pair between them.
  EXPECT_EQ(Valeurs(t.m), (std::vector<double>{6, 10, 4, 4}));
  EXPECT_EQ(t.plateforme.historiquePanneau5.front(), "Calcul du nombre de connexions des arc minimaux...");
}

TEST(CompteCheminsParArc, UnEnregistrementParLienDansLeSensDuPremierChemin) {
  TModeleTest t;
  Etoile(t);
  ASSERT_TRUE(CompteCheminsParArc(t.m));
  // The link 1-2 carries 12, 13, 14, 21, 31 and 41, so it counts 6; both directions share one
  // record.
  EXPECT_EQ(Liens(t.m), (std::vector<TLien>{{1, 2, 6}, {2, 3, 4}, {2, 4, 4}}));
  // Slot 0 plus the three links of the star.
  EXPECT_EQ(t.m.Valeurs.ListeFlux.size(), 4u);
}

TEST(CompteCheminsParArcDepuisNoeud, ArbreDesCheminsDepuisLOrigine) {
  TModeleTest t;
  Etoile(t);
  ASSERT_TRUE(CompteCheminsParArcDepuisNoeud(t.m, 3));
  // From origin 3, the path to 1 crosses 3-2 and 2-1 and the path to 2 crosses 3-2; the pair (3,
  // 4) is skipped because both nodes share a code.
  EXPECT_EQ(Liens(t.m), (std::vector<TLien>{{2, 1, 1}, {3, 2, 2}}));
  // Reported once before the loop, and the bar taken down after it.
  ASSERT_FALSE(t.plateforme.barre.empty());
  // The last progress-bar call hides it, and panel 5 is cleared at the end.
  EXPECT_FALSE(t.plateforme.barre.back().first);
  EXPECT_EQ(t.plateforme.historiquePanneau5.front(), "Calcul du nombre de chemins par arc...");
  EXPECT_EQ(t.plateforme.panneaux[5], "");
}

TEST(ComptesChemins, DeuxNoeudsReliesDansLesDeuxSens) {
  TModeleTest t;
  FixeNoeuds(t.m, {0, 0});
  FixeCheMin(t.m, {{0, 5}, {5, 0}});
  FixeMatPrec(t.m, {{1, 1}, {2, 2}});
  ASSERT_TRUE(CalculeNombreConnexions(t.m));
  // Each node lies on both paths and the single link carries both, so every count is 2.
  EXPECT_EQ(Valeurs(t.m), (std::vector<double>{2, 2}));
  ASSERT_TRUE(CompteCheminsParArc(t.m));
  EXPECT_EQ(Liens(t.m), (std::vector<TLien>{{1, 2, 2}}));
}

TEST(ComptesChemins, PairesSansCheminOuSansRetourALOrigineNeComptentPas) {
  const struct {
    const char* nom;
    std::vector<std::vector<int16_t>> precedents;
    std::vector<double> connexions;
    std::vector<TLien> liens;
  } cas[] = {
      // 1 -> 2 -> 3 one-way: 2 and 3 reach nothing back (32000, no predecessor).
      {"completed by recovery", {{1, 1, 2}, {0, 2, 2}, {0, 0, 3}}, {2, 3, 2}, {{1, 2, 2}, {2, 3, 2}}},
      {"before recovery: (1, 3) has no predecessor", {{1, 1, 0}, {0, 2, 2}, {0, 0, 3}}, {1, 2, 1},
       {{1, 2, 1}, {2, 3, 1}}},
      {"a chain that loops never reaches its origin", {{1, 3, 2}, {0, 2, 2}, {0, 0, 3}}, {0, 1, 1}, {{2, 3, 1}}},
      {"a predecessor outside the graph", {{1, 1, 9}, {0, 2, 2}, {0, 0, 3}}, {1, 2, 1}, {{1, 2, 1}, {2, 3, 1}}},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    FixeNoeuds(t.m, {0, 0, 0});
    FixeCheMin(t.m, {{0, 1, 2}, {kSansChemin, 0, 1}, {kSansChemin, kSansChemin, 0}});
    FixeMatPrec(t.m, c.precedents);
    ASSERT_TRUE(CalculeNombreConnexions(t.m)) << c.nom;
    EXPECT_EQ(Valeurs(t.m), c.connexions) << c.nom;
    ASSERT_TRUE(CompteCheminsParArc(t.m)) << c.nom;
    EXPECT_EQ(Liens(t.m), c.liens) << c.nom;
  }
}

TEST(CompteCheminsParArcDepuisNoeud, SansNoeudChoisiListeVide) {
  // Origin 0, a negative origin and 5, beyond the four nodes, are all refused.
  for (const int s : {0, -1, 5}) {
    TModeleTest t;
    Etoile(t);
    ASSERT_TRUE(CompteCheminsParArc(t.m));
    EXPECT_FALSE(CompteCheminsParArcDepuisNoeud(t.m, s)) << s;
    // The earlier count's records are dropped: NbFlux falls to 0 and the list keeps two entries.
    EXPECT_EQ(t.m.Valeurs.NbFlux, 0) << "no earlier count left to write";
    EXPECT_EQ(t.m.Valeurs.ListeFlux.size(), 2u);
  }
}

TEST(ComptesChemins, SansMatricePredecesseursRefuses) {
  // A two-value run leaves no predecessor matrix.
  TModeleTest t;
  FixeNoeuds(t.m, {0, 0});
  // Without FixeMatPrec no predecessor matrix or run record exists, so all three counts refuse and
  // the indicator keeps only slot 0.
  FixeCheMin(t.m, {{1, 5}, {5, 1}});
  EXPECT_FALSE(CalculeNombreConnexions(t.m));
  EXPECT_EQ(t.m.IndicateursChemins.ValeursIndicateur.size(), 1u);
  EXPECT_FALSE(CompteCheminsParArc(t.m));
  EXPECT_FALSE(CompteCheminsParArcDepuisNoeud(t.m, 1));
  EXPECT_EQ(t.m.Valeurs.NbFlux, 0);
}

}  // namespace

/*
 * Tests how arcs read from file get the node indices of their end codes (IndiceDe, IndiceVers)
 * once nodes and arcs sit in the NoeudsLus and ArcsLus copies. IndicesDeReference states the rule
 * as a plain scan, and a random trial checks ImplementeIndicesArcsLus against it. A file case
 * shows duplicate codes, another case covers empty copies, and a timed test reads a large
 * generated network.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "model/fichiers_graphe.h"
#include "model/reseau_test.h"
#include "support/modele_test.h"

namespace {

// The index rule as a plain search: nodes in index order, stopping after the
// node at which two codes have matched.
std::pair<int32_t, int32_t> IndicesDeReference(const TModele& m, const TArc& a) {
  // Matches are counted, not ends, so two hits on the same code stop the scan. With code 1 at
  // nodes 1, 3 and 6, the arc 1→3 hits at node 1 and again at node 3, so de = 3 and vers stays 0.
  // The arc 1→1 hits twice at node 1, giving 1,1.
  int32_t de = 0, vers = 0, correspondances = 0;
  for (int32_t j = 1; j <= m.NbNoeudsLus; ++j) {
    const double code = m.NoeudsLus[static_cast<std::size_t>(j)].Code;
    if (code == a.dblCodeDe) {
      de = j;
      ++correspondances;
    }
    if (code == a.dblCodeVers) {
      vers = j;
      ++correspondances;
    }
    if (correspondances >= 2) break;
  }
  return {de, vers};
}

TEST(ImplementeIndicesArcsLus, CodesEnDouble) {
  TModeleTest t;
  FixeVitessesParDefaut(t.m);
  int32_t n = 0;
  ASSERT_TRUE(LitFichierNoeuds(t.m, FichierGrapheTest("noeuds_doubles.dat"), 100, n));
  // The blank line is counted as node 4, with code 0.
  ASSERT_EQ(n, 6);  // the blank line is node 4, code 0
  ASSERT_TRUE(LitFichierArcs(t.m, FichierGrapheTest("arcs_doubles.dat"), 100, n));
  ASSERT_EQ(n, 6);
  struct Cas {
    int16_t de, vers;
    const char* raison;
  };
  // Code 1 is carried by nodes 1, 3 and 6.
  const Cas cas[] = {
      {},
      {1, 2, "1 -> 2: both found at nodes 1 and 2"},
      {2, 1, "2 -> 1: both found at nodes 1 and 2"},
      {3, 0, "1 -> 3: the duplicates of 1 use up both matches, the origin takes the later one"},
      {0, 3, "3 -> 1: likewise on the destination side"},
      {1, 1, "1 -> 1: one node matches both ends"},
      {4, 5, "0 -> 3: the blank node carries code 0"},
  };
  // cas[0] is left empty so that row i lines up with arc i.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(t.m.ArcsLus[i].IndiceDe, cas[i].de) << cas[i].raison;
    EXPECT_EQ(t.m.ArcsLus[i].IndiceVers, cas[i].vers) << cas[i].raison;
  }
}

TEST(ImplementeIndicesArcsLus, MemesIndicesQueLaRechercheLineaire) {
  // A fixed seed makes every trial repeat exactly.
  std::mt19937 alea(4);
  for (int essai = 0; essai < 20; ++essai) {
    TModeleTest t;
    const int nbNoeuds = 1 + essai * 7;
    // Drawing codes from 0..n/2+1 over n nodes gives many duplicates, and some codes no node
    // carries.
    std::uniform_int_distribution<int> code(0, nbNoeuds / 2 + 1);  // many duplicates, some missing
    t.m.NoeudsLus.assign(static_cast<std::size_t>(nbNoeuds) + 1, TNoeud{});
    t.m.NbNoeudsLus = nbNoeuds;
    for (int j = 1; j <= nbNoeuds; ++j) t.m.NoeudsLus[j].Code = code(alea);
    t.m.ArcsLus.assign(501, TArc{});
    t.m.NbArcsLus = 500;
    for (int i = 1; i <= 500; ++i) {
      t.m.ArcsLus[i].dblCodeDe = code(alea);
      // Every tenth arc has the same code at both ends, which covers the single-node case.
      t.m.ArcsLus[i].dblCodeVers = i % 10 == 0 ? t.m.ArcsLus[i].dblCodeDe : code(alea);
    }
    ImplementeIndicesArcsLus(t.m);
    for (int i = 1; i <= 500; ++i) {
      const auto [de, vers] = IndicesDeReference(t.m, t.m.ArcsLus[i]);
      ASSERT_EQ(t.m.ArcsLus[i].IndiceDe, de) << "trial " << essai << " arc " << i;
      ASSERT_EQ(t.m.ArcsLus[i].IndiceVers, vers) << "trial " << essai << " arc " << i;
    }
  }
}

TEST(ImplementeIndicesArcsLus, SansNoeudsOuApresInstallation) {
  TModeleTest t;
  t.m.ArcsLus.assign(3, TArc{});
  t.m.NbArcsLus = 2;
  t.m.ArcsLus[1].dblCodeDe = 5;
  t.m.ArcsLus[1].IndiceDe = 9;
  ImplementeIndicesArcsLus(t.m);
  // With no nodes read, a stale index of 9 is reset to 0.
  EXPECT_EQ(t.m.ArcsLus[1].IndiceDe, 0);
  // The installer empties the copies and keeps their counts.
  t.m.NbNoeudsLus = 40;
  t.m.ArcsLus.assign(1, TArc{});
  // A count of 40 against a copy emptied to slot 0 must not lead to reading past it; the copy
  // keeps its size of 1.
  ImplementeIndicesArcsLus(t.m);
  EXPECT_EQ(t.m.ArcsLus.size(), 1u);
}

// A network of the size of the default limits reads in well under the
// time a user waits for a load.
TEST(LectureGraphe, GrandReseauAuxLimitesParDefaut) {
  TDossierTemporaire dossier;
  std::string noeuds, arcs;
  char ligne[160];
  for (int j = 1; j <= 15000; ++j) {
    // Fixed-width node lines with codes 100000+j, so every code is unique.
    std::snprintf(ligne, sizeof ligne, "%-50s %010d %08d %08.3f %08.3f %010.5f\r\n", ("Noeud " + std::to_string(j)).c_str(),
                  100000 + j, j, j % 1000 * 1.5, j / 1000 * 2.5, 0.0);
    noeuds += ligne;
  }
  std::mt19937 alea(7);
  std::uniform_int_distribution<int> noeud(1, 15000);
  for (int i = 1; i <= 99999; ++i) {
    // Each arc joins two random node codes from the range written above.
    std::snprintf(ligne, sizeof ligne, "%010d %010d 0007 %08.3f 0000 0000 0000 0000000 000000 000000 %-10s %-10s\r\n",
                  100000 + noeud(alea), 100000 + noeud(alea), i % 50 + 1.0, "Noeud", "Noeud");
    arcs += ligne;
  }
  const std::string fn = dossier.Ecrit("n.dat", noeuds), fa = dossier.Ecrit("a.dat", arcs);
  TModeleTest t;
  FixeVitessesParDefaut(t.m);
  int32_t n = 0, a = 0;
  const auto debut = std::chrono::steady_clock::now();
  ASSERT_TRUE(LitFichierNoeuds(t.m, fn, t.m.NbNoeudsMax, n));
  ASSERT_TRUE(LitFichierArcs(t.m, fa, t.m.NbArcsMax, a));
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  EXPECT_EQ(n, 15000);
  EXPECT_EQ(a, 99999);
  // Checking every 997th arc samples across the whole file; each index must name a node carrying
  // that end's code.
  for (int i = 1; i <= a; i += 997) {
    const TArc& arc = t.m.ArcsLus[i];
    EXPECT_EQ(t.m.NoeudsLus[arc.IndiceDe].Code, arc.dblCodeDe);
    EXPECT_EQ(t.m.NoeudsLus[arc.IndiceVers].Code, arc.dblCodeVers);
  }
  // Generous for unoptimised, sanitized builds on a loaded two-core machine;
  // a scan of every node for every arc end takes minutes there.
  EXPECT_LT(secondes, 60.0);
  // The time is stored in the test report as well.
  RecordProperty("secondes", std::to_string(secondes));
}

}  // namespace

/*
 * Checks the table of directions, whose rows of stops are built with ReinitialiseTable,
 * OuvreDirection and AjouteNoeudDirection and read through Cellule. Stops sit from column 2 on,
 * and a row's PremierDepart sits in column 1. The tests look up which row holds a stop, merge
 * rows, remove a row and reopen one, and fill 45 rows. Helpers build a table from lists, read back
 * a row's nonzero stops and mark a stop as a terminus.
 */
#include "timetables/directions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A table with the given rows of stops (node indices), none marked.
TTableCorrespondances Table(const std::vector<std::vector<int32_t>>& lignes) {
  TTableCorrespondances t;
  ReinitialiseTable(t);
  for (const auto& noeuds : lignes) {
    const int32_t l = OuvreDirection(t);
    for (const int32_t n : noeuds) AjouteNoeudDirection(t, l, n);
  }
  return t;
}

// Empty cells hold 0, so they are left out.
std::vector<int32_t> Noeuds(const TTableCorrespondances& t, int32_t ligne) {
  std::vector<int32_t> v;
  for (int32_t c = 2; c <= t.NbColonnesDirections; ++c)
    if (t.Cellule(ligne, c).Noeud != 0) v.push_back(t.Cellule(ligne, c).Noeud);
  return v;
}

// Sets Terminus on the cell that holds the node in that row.
void Marque(TTableCorrespondances& t, int32_t ligne, int32_t noeud) {
  t.Cellule(ligne, ColonneNoeud(t, ligne, noeud)).Terminus = true;
}

TEST(Directions, OuLeNoeudSeTrouve) {
  const TTableCorrespondances t = Table({{5, 6}, {6, 7}, {6, 8, 9}});
  EXPECT_EQ(TrouveDirectionDuNoeud(t, 5), 1);
  EXPECT_EQ(TrouveDirectionDuNoeud(t, 9), 3);
  EXPECT_EQ(TrouveDirectionDuNoeud(t, 4), 0);
  // Node 6 is in rows 1, 2 and 3, and the lookup gives -3.
  EXPECT_EQ(TrouveDirectionDuNoeud(t, 6), -3);
  // 0 fills the empty cells, yet it is found in no row.
  EXPECT_EQ(TrouveDirectionDuNoeud(t, 0), 0);
  EXPECT_EQ(CompteNoeudsDirection(t, 3), 3);
  // The table grew a column for the row of three: the others got an empty cell.
  EXPECT_EQ(t.NbColonnesDirections, 4);
  EXPECT_EQ(t.Cellule(1, 4).Noeud, 0);
  EXPECT_EQ(Noeuds(t, 1), (std::vector<int32_t>{5, 6}));
}

TEST(Directions, ReunirGardeLePremierDepartLePlusTot) {
  TTableCorrespondances t = Table({{5, 6}, {6, 7, 8}});
  t.Cellule(1, 1).PremierDepart = 620;
  t.Cellule(2, 1).PremierDepart = 605;
  // Row 2 joins row 1: stop 6 is not doubled, and the earlier first departure, 605, is kept.
  ReunitDirections(t, 2, 1);
  EXPECT_EQ(Noeuds(t, 1), (std::vector<int32_t>{5, 6, 7, 8}));
  EXPECT_EQ(t.Cellule(1, 1).PremierDepart, 605);
}

TEST(Directions, LaFusion) {
  struct TCas {
    std::vector<std::vector<int32_t>> lignes;
    std::vector<std::pair<int32_t, int32_t>> marques;  // row, node
    std::vector<std::vector<int32_t>> attendues;
    const char* raison;
  };
  const TCas cas[] = {
      {{{5, 6, 7}, {6, 7}}, {}, {{5, 6, 7}}, "a row whose stops all run on in an earlier one goes"},
      {{{5, 6, 7}, {6, 9}}, {}, {{5, 6, 7, 9}}, "a row sharing a running-on stop is merged into the earlier"},
      {{{5, 6}, {6, 9}}, {{1, 6}}, {{5, 6}, {6, 9}}, "a stop where a train ends joins nothing"},
      {{{5, 6, 7}, {6, 7}}, {{2, 6}, {2, 7}}, {{5, 6, 7}}, "marks of the later row do not keep it"},
      {{{5, 6}, {7, 8}, {6, 8}},
       {},
       {{5, 6, 7, 8}},
       "of several earlier rows the last is joined, and that row is examined next"},
      {{{5}, {6}, {7}}, {}, {{5}, {6}, {7}}, "separate rows stay"},
  };
  for (const TCas& c : cas) {
    TTableCorrespondances t = Table(c.lignes);
    // Each case starts from a new table. Marks set Terminus on a stop before the fusion, and the
    // rows left are then read in order.
    for (const auto& [ligne, noeud] : c.marques) Marque(t, ligne, noeud);
    FusionneDirections(t);
    std::vector<std::vector<int32_t>> obtenues;
    for (int32_t l = 1; l <= t.NbDirections; ++l) obtenues.push_back(Noeuds(t, l));
    EXPECT_EQ(obtenues, c.attendues) << c.raison;
  }
}

TEST(Directions, UneDirectionOuverteApresUneSuppressionPartVide) {
  TTableCorrespondances t = Table({{5, 6}, {7, 8}});
  Marque(t, 2, 8);
  t.Cellule(2, 1).PremierDepart = 700;
  // Row 2 moves up to row 1 with all its cells, including the terminus mark on stop 8 in column 3.
  SupprimeDirection(t, 1);
  ASSERT_EQ(t.NbDirections, 1);
  EXPECT_EQ(Noeuds(t, 1), (std::vector<int32_t>{7, 8}));
  EXPECT_TRUE(t.Cellule(1, 3).Terminus);
  // The slot of the row that moved up is reused and must keep nothing of it.
  const int32_t l = OuvreDirection(t);
  EXPECT_EQ(l, 2);
  for (int32_t c = 1; c <= t.NbColonnesDirections; ++c) {
    EXPECT_EQ(t.Cellule(l, c).Noeud, 0);
    EXPECT_FALSE(t.Cellule(l, c).Terminus);
    EXPECT_EQ(t.Cellule(l, c).PremierDepart, 0);
  }
  AjouteNoeudDirection(t, l, 9);
  EXPECT_EQ(Noeuds(t, l), std::vector<int32_t>{9});
}

TEST(Directions, PlusDeTrenteDirections) {
  TTableCorrespondances t;
  ReinitialiseTable(t);
  // Row i gets i % 4 + 1 stops coded 100 * i + k, so each lookup has one answer.
  for (int32_t i = 1; i <= 45; ++i) {
    const int32_t l = OuvreDirection(t);
    for (int32_t k = 0; k < i % 4 + 1; ++k) AjouteNoeudDirection(t, l, 100 * i + k);
  }
  ASSERT_EQ(t.NbDirections, 45);
  for (int32_t i = 1; i <= 45; ++i) {
    EXPECT_EQ(TrouveDirectionDuNoeud(t, 100 * i), i);
    EXPECT_EQ(CompteNoeudsDirection(t, i), i % 4 + 1);
  }
}

}  // namespace

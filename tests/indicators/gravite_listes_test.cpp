/*
 * Checks the functions that copy rows or columns of the gravity attraction matrix into the
 * arc-value list (ListeFlux) or the node values (ValeursIndicateur). Values are written as
 * absolutes or as percentages of the row or column total, with or without the diagonal. Each case
 * builds a fresh TListes with the 3×3 matrix shown, calls one function through a pointer and
 * compares the whole result. The last test ties the received sums to
 * CalculeSommesAttractionsAbsolues.
 */
#include "indicators/gravite_listes.h"

#include <gtest/gtest.h>

#include "indicators/gravite_calculs.h"
#include "indicators/gravite_fixture.h"

namespace {

// Rows generate, columns receive; node 3 attracts nothing but itself.
//   A = 10 20 30
//        5  5 10
//        0  0  4
struct TListes : TGraviteTest {
  TListes() {
    Noeuds({{"A", 1, 1}, {"B", 2, 1}, {"C", 3, 1}});
    Attractions({{10, 20, 30}, {5, 5, 10}, {0, 0, 4}});
  }
  // (de, vers, valeur) of records 1..NbFlux.
  std::vector<std::tuple<int, int, double>> Liste() const {
    std::vector<std::tuple<int, int, double>> l;
    for (int r = 1; r <= m.Valeurs.NbFlux; ++r) {
      const TArcValeur& a = m.Valeurs.ListeFlux[static_cast<std::size_t>(r)];
      l.emplace_back(a.IndiceDe, a.IndiceVers, a.Valeur);
    }
    return l;
  }
};

using TL = std::vector<std::tuple<int, int, double>>;

TEST(ListesGravite, ValeursDArcs) {
  struct Cas {
    // Each fill takes up to three node numbers, and 0 marks an unused one, as the cases with fewer
    // nodes show.
    void (*remplis)(TModele&, int32_t, int32_t, int32_t);
    int32_t k1, k2, k3;
    TL attendu;
    const char* raison;
  } cas[] = {
      {RemplisAVAttAbsGen, 1, 0, 0, {{1, 1, 10}, {1, 2, 20}, {1, 3, 30}}, "one node: N records, its own pair kept"},
      {RemplisAVAttAbsGenHorsAutoAtt, 0, 2, 0, {{2, 1, 5}, {2, 2, 0}, {2, 3, 10}},
       "the first chosen node fills the first N records wherever it was chosen; its own pair stays with 0"},
      {RemplisAVAttAbsRes, 3, 1, 0, {{1, 3, 30}, {2, 3, 10}, {3, 3, 4}, {1, 1, 10}, {2, 1, 5}, {3, 1, 0}},
       "two nodes: 2N records, the second at N + 1..2N, received pairs (i, k)"},
      {RemplisAVAttAbsResHorsAutoAtt, 1, 2, 3,
       {{1, 1, 0}, {2, 1, 5}, {3, 1, 0}, {1, 2, 20}, {2, 2, 0}, {3, 2, 0}, {1, 3, 30}, {2, 3, 10}, {3, 3, 0}},
       "three nodes: 3N records"},
      {RemplisAVAttRelGen, 2, 0, 0, {{2, 1, 25}, {2, 2, 25}, {2, 3, 50}}, "percent of the row total 20"},
      {RemplisAVAttRelGenHorsAutoAtt, 2, 0, 0, {{2, 1, 100 * 5 / 15.0}, {2, 2, 0}, {2, 3, 100 * 10 / 15.0}},
       "the row total without the own attraction"},
      {RemplisAVAttRelRes, 3, 0, 0, {{1, 3, 100 * 30 / 44.0}, {2, 3, 100 * 10 / 44.0}, {3, 3, 100 * 4 / 44.0}},
       "percent of the column total 44"},
      {RemplisAVAttRelResHorsAutoAtt, 1, 0, 0, {{1, 1, 0}, {2, 1, 100}, {3, 1, 0}},
       "column 1 without its own attraction: only node 2 sends"},
      {RemplisAVAttRelGenHorsAutoAtt, 3, 0, 0, {{3, 1, 0}, {3, 2, 0}, {3, 3, 0}},
       "a node that attracts nothing but itself: a zero total gives zeros"},
  };
  // A new fixture per case keeps one fill's records from leaking into the next.
  for (const Cas& c : cas) {
    TListes l;
    c.remplis(l.m, c.k1, c.k2, c.k3);
    EXPECT_EQ(l.Liste(), c.attendu) << c.raison;
  }
}

TEST(ListesGravite, ValeursDeNoeuds) {
  struct Cas {
    void (*remplis)(TModele&, int32_t);
    int32_t k;
    std::vector<double> attendu;
    const char* raison;
  } cas[] = {
      {RemplisNVAttAbsGen, 1, {0, 10, 20, 30}, "row 1"},
      {RemplisNVAttAbsGenHorsAutoAtt, 1, {0, 0, 20, 30}, "row 1 without its own"},
      {RemplisNVAttAbsRes, 2, {0, 20, 5, 0}, "column 2"},
      {RemplisNVAttAbsResHorsAutoAtt, 2, {0, 20, 0, 0}, "column 2 without its own"},
      {RemplisNVAttRelGen, 1, {0, 100 * 10 / 60.0, 100 * 20 / 60.0, 50}, "row 1 in percent"},
      {RemplisNVAttRelGenHorsAutoAtt, 1, {0, 0, 40, 60}, "row 1 without its own, in percent of 50"},
      {RemplisNVAttRelRes, 2, {0, 80, 20, 0}, "column 2 in percent of 25"},
      {RemplisNVAttRelResHorsAutoAtt, 2, {0, 100, 0, 0}, "column 2 without its own"},
  };
  // For example, RemplisNVAttRelGen on row 1 divides 10, 20 and 30 by 60, giving 16.67, 33.33 and
  // 50. Without the diagonal the total is 50, so 20 and 30 become 40 and 60.
  for (const Cas& c : cas) {
    TListes l;
    c.remplis(l.m, c.k);
    EXPECT_EQ(l.m.CalculChemins.ValeursIndicateur, c.attendu) << c.raison;
  }
}

TEST(ListesGravite, SommesRecuesCommeLeFichierSAA) {
  TListes l;
  RemplisNVSomAttAbs(l.m);
  EXPECT_EQ(l.m.CalculChemins.ValeursIndicateur, (std::vector<double>{0, 15, 25, 44}));
  // The column sums 15, 25 and 44 must equal SommesAttractions, the vector the SAA file writes,
  // index for index including slot 0.
  ASSERT_TRUE(CalculeSommesAttractionsAbsolues(l.m));
  EXPECT_EQ(l.m.CalculChemins.ValeursIndicateur, l.m.Gravite.Resultats.SommesAttractions);
}

}  // namespace

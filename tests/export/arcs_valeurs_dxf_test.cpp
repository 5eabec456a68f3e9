// The arcs drawn by the values of arc-value file 1.
#include <gtest/gtest.h>

#include <string>

#include "export/dxf_test_support.h"
#include "export/entites_dxf.h"

namespace {

//   codes 1, 2, 3 as nodes; 4, 7 and 8 carry no node.
//   arcs: 1 AutoRoute 1->2, 2 Métro 2->3, 3 TGV 220 3->1, 4 TGV 120 1->3,
//         5 TGV 220 2->1, 6 Route 70 1->4, 7 Route 70 3->3
//   values: r1 2->1 12.5, r2 1->2 99, r3 2->3 0, r4 3->1 -3, r5 4->1 5000,
//           r6 7->8 4
//   classes: 1 [-10, 1) width 1.5, 2 [1, 100) width 2.5
struct TReseauValeurs : TReseauDXF {
  // Adds arcs 3 to 7 after the fixture's two, with the modes and ends given in the sketch above.
  TReseauValeurs() {
    Arc(3, 1, m.ModeTGV220().Code);
    Arc(1, 3, m.ModeTGV120().Code);
    Arc(2, 1, m.ModeTGV220().Code);
    Arc(1, 4, m.ModeRoute70VI().Code);
    Arc(3, 3, m.ModeRoute70VI().Code);
    // Each row is {origin code, end code, value}.
    const double valeurs[6][3] = {{2, 1, 12.5}, {1, 2, 99}, {2, 3, 0}, {3, 1, -3}, {4, 1, 5000}, {7, 8, 4}};
    const TCouleur couleurs[6] = {RGB(255, 0, 0), RGB(250, 250, 10), RGB(0, 0, 0),
                                  RGB(0, 128, 255), RGB(200, 200, 200), RGB(255, 0, 200)};
    m.Valeurs.ArcsVal1.assign(7, TArcValeur{});
    for (int i = 1; i <= 6; ++i) {
      TArcValeur& v = m.Valeurs.ArcsVal1[i];
      v.dblCodeDe = valeurs[i - 1][0];
      v.dblCodeVers = valeurs[i - 1][1];
      // In the fixture, node codes 1 to 3 sit in slots 1 to 3, so the index equals the code there
      // and is 0 for a code with no node.
      v.IndiceDe = v.dblCodeDe <= 3 ? static_cast<int16_t>(v.dblCodeDe) : 0;
      v.IndiceVers = v.dblCodeVers <= 3 ? static_cast<int16_t>(v.dblCodeVers) : 0;
      v.Valeur = valeurs[i - 1][2];
      // Each record's own width is its number, so a width taken from the record (5 for r5) can be
      // told apart from a class width.
      v.Epaisseur = static_cast<float>(i);
      v.Couleur = couleurs[i - 1];
    }
    m.Valeurs.NbArcsVal1 = 6;
    m.Affichage.NbClasses = 2;
    // Each class is {lower bound, upper bound, unused here, width}.
    m.Affichage.Classes[1] = {-10, 1, 0, 1.5f};
    m.Affichage.Classes[2] = {1, 100, 0, 2.5f};
    m.ExportDXF.SortieDXF.CocheArcs = true;
  }
};

struct TPoly {
  const char* plan;
  const char* couleur;
  const char* largeur;
};

// Checks the count and, per polyline, the entity name, layer (3), colour (5) and start width (17),
// with the option and rank in each failure.
void VerifiePolylignes(const TEnregistrements& x, const std::vector<TPoly>& attendues, const char* option) {
  ASSERT_EQ(x.size(), attendues.size()) << option;
  for (size_t i = 0; i < x.size(); ++i) {
    EXPECT_EQ(x[i][1], "POLYLINE");
    EXPECT_EQ(x[i][3], attendues[i].plan) << option << ", polyline " << i + 1;
    EXPECT_EQ(x[i][5], attendues[i].couleur) << option << ", polyline " << i + 1;
    EXPECT_EQ(x[i][17], attendues[i].largeur) << option << ", polyline " << i + 1;
  }
}

// One polyline per network arc that has a value record for its node pair in either direction; the
// 3→3 arc has none and is skipped. Layer and colour come from the arc's mode and the width from
// the value's class: r1 (12.5) is in class 2, giving 2.5, and r3 (0) is in class 1, giving 1.5.
TEST(ArcsValeursDXF, CouleurModesLargeurDeClasseCalqueEtCouleurDuMode) {
  TReseauValeurs r;
  r.m.ExportDXF.SortieDXF.OptionArcs = TOptionArcsDXF::ArcValCouleurModes;
  const TEnregistrements x = Entites(r.Ecrit());
  VerifiePolylignes(x,
                    {{"9", "5", "2.5"},     // the first record of the pair, crossed
                     {"0", "5", "1.5"},     // no row: the colour carried from the arc before
                     {"11", "249", "1.5"},  // a negative value in class 1
                     {"0", "249", "1.5"},   // TGV 120 between two TGV 220
                     {"11", "249", "2.5"},
                     {"6", "3", "5000"}},   // a value in no class is its own width
                    "Couleur-Modes");
  // Positions 39 and 41 are the second vertex's x and y: node 4 does not exist.
  EXPECT_EQ(x[5][39], "0") << "a missing end node at slot 0's zeros";
  EXPECT_EQ(x[5][41], "0");
  // This option leaves the records' widths as they were.
  EXPECT_EQ(r.m.Valeurs.ArcsVal1[1].Epaisseur, 1) << "the records stay as they are";
  EXPECT_EQ(r.m.Affichage.TypeRelief, "FichierRelief3D");
}

// The layers still follow the arc modes, but the colour follows the value's sign: 12.5 and 5000
// give 5, 0 gives 3, and −3 gives 1.
TEST(ArcsValeursDXF, CouleurDesNoeudsParLeSigne) {
  TReseauValeurs r;
  r.m.ExportDXF.SortieDXF.OptionArcs = TOptionArcsDXF::ArcValeurBiColor;
  const TEnregistrements x = Entites(r.Ecrit());
  VerifiePolylignes(x,
                    {{"9", "5", "2.5"},
                     {"0", "3", "1.5"},
                     {"11", "1", "1.5"},
                     {"0", "1", "1.5"},
                     {"11", "5", "2.5"},
                     {"6", "5", "5"}},  // no class: the width of the last drawing
                    "Couleur des noeuds");
  // The class widths stay in the records.
  EXPECT_EQ(r.m.Valeurs.ArcsVal1[2].Epaisseur, 2.5f);
  EXPECT_EQ(r.m.Valeurs.ArcsVal1[6].Epaisseur, 2.5f);
  // r5's 5000 is in no class, so it keeps its own width, which is also what is drawn.
  EXPECT_EQ(r.m.Valeurs.ArcsVal1[5].Epaisseur, 5.0f);
}

// Each record is drawn on layer 11 with the index of its own screen colour and its own width. The
// cases show that only values whose absolute value exceeds the threshold are drawn: r3's 0 drops
// at threshold 0, and r4 (−3) and r6 (4) drop at threshold 10.
TEST(ArcsValeursDXF, ArcValeurChaqueEnregistrementSurLeCalqueOnze) {
  struct Cas {
    double seuil;
    std::vector<TPoly> attendues;
  };
  const Cas cas[] = {
      {0, {{"11", "1", "1"}, {"11", "2", "2"}, {"11", "4", "4"}, {"11", "7", "5"}, {"11", "6", "6"}}},
      {10, {{"11", "1", "1"}, {"11", "2", "2"}, {"11", "7", "5"}}},
  };
  for (const Cas& c : cas) {
    TReseauValeurs r;
    r.m.Affichage.SeuilAffichageArcs = c.seuil;
    r.m.ExportDXF.SortieDXF.OptionArcs = TOptionArcsDXF::ArcValeur;
    const TEnregistrements x = Entites(r.Ecrit());
    VerifiePolylignes(x, c.attendues, "ArcVal1");
    if (c.seuil == 0) {
      // r6 has no node at either end, so its start x (27) and end x (39) come from slot 0.
      EXPECT_EQ(x[4][27], "0") << "a record without nodes is written at slot 0";
      EXPECT_EQ(x[4][39], "0");
    }
  }
}

// Without value records, no polyline is written under any of the three options, even though
// network arcs exist.
TEST(ArcsValeursDXF, SansEnregistrementRienNEstEcrit) {
  for (TOptionArcsDXF o : {TOptionArcsDXF::ArcValCouleurModes, TOptionArcsDXF::ArcValeurBiColor,
                           TOptionArcsDXF::ArcValeur}) {
    TReseauValeurs r;
    r.m.Valeurs.NbArcsVal1 = 0;
    r.m.ExportDXF.SortieDXF.OptionArcs = o;
    EXPECT_TRUE(Entites(r.Ecrit()).empty());
  }
}

TEST(ArcsValeursDXF, CouleurEcranVersIndice) {
  struct Cas {
    TCouleur couleur;
    int indice;
    const char* raison;
  };
  const Cas cas[] = {
      {RGB(255, 0, 0), 1, "rouge"},        {RGB(255, 255, 0), 2, "jaune"},   {RGB(0, 255, 0), 3, "vert"},
      {RGB(0, 255, 255), 4, "cyan"},       {RGB(0, 0, 255), 5, "bleu"},      {RGB(255, 0, 255), 6, "magenta"},
      {RGB(255, 255, 255), 7, "blanc"},    {RGB(0, 0, 0), 249, "noir"},      {RGB(128, 128, 128), 7, "grey nearer white"},
      {RGB(127, 127, 127), 249, "grey nearer black"}, {RGB(0, 128, 255), 4, "a light blue of the class colours"},
      {RGB(64, 0, 0), 249, "the picker's near black"},
  };
  // The cases fit a rule where a channel counts as lit from 128 upward: (0, 128, 255) is cyan,
  // (250, 250, 10) is yellow and (64, 0, 0) is black.
  for (const Cas& c : cas) EXPECT_EQ(IndiceCouleurEcranDXF(c.couleur), c.indice) << c.raison;
}

}  // namespace

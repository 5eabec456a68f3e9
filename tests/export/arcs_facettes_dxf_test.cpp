// The arcs by mode as flat polylines and the relief facets as 3DFACEs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/dxf_test_support.h"

namespace {

using V = std::vector<std::string>;

// Expected record of one arc: a POLYLINE header (layer at 3, colour at 5, equal start and end
// widths at 17 and 19), two VERTEX entries and a SEQEND, all in one CR LF record. The other tests
// index into it by these positions.
V Polyligne(const std::string& plan, const std::string& couleur, const std::string& largeur, const V& de,
            const V& vers) {
  return {"0",  "POLYLINE", "8",  plan,    "62", couleur, "66", "1",  "10", "0",   "20", "0",
          "30", "0",        "70", "2",     "40", largeur, "41", largeur, "0", "VERTEX", "8", plan,
          "62", couleur,    "10", de[0],   "20", de[1],   "30", de[2],   "0", "VERTEX", "8", plan,
          "62", couleur,    "10", vers[0], "20", vers[1], "30", vers[2], "0", "SEQEND", "8", plan};
}

// The fixture's AutoRoute arc takes layer 9, colour 5 and width 3 from the default grid, while the
// Métro mode has no row.
TEST(ArcsDXF, PolylignesParModeAvecLaGrilleParDefaut) {
  TReseauDXF r;
  r.m.Affichage.TypeRelief = "Temps";
  r.m.ExportDXF.SortieDXF.CocheArcs = true;
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 2u);
  EXPECT_EQ(x[0], Polyligne("9", "5", "3", {"100", "200", "0"}, {"150", "260", "0"}));
  EXPECT_EQ(x[1], Polyligne("0", "0", "0", {"150", "260", "0"}, {"0.5", "-3.25", "2"}))
      << "a mode without a row: layer 0, colour 0, width 0";
  // Writing the file leaves TypeRelief at "FichierRelief3D" whatever it held before.
  EXPECT_EQ(r.m.Affichage.TypeRelief, "FichierRelief3D");
}

TEST(ArcsDXF, LignesPartageesEtLargeursLues) {
  struct Cas {
    const char* largeur;
    const char* ecrite;
  };
  // Width cells as read: text or empty gives 0, "2,5" gives 2 (reading stops at the comma), and
  // surrounding blanks are ignored.
  const Cas cas[] = {{"X", "0"}, {"", "0"}, {"2,5", "2"}, {" 1.25 ", "1.25"}, {"0.1", "0.1"}};
  for (const Cas& c : cas) {
    TReseauDXF r;
    // These three arcs come after the fixture's two, so they are entities 2 to 4.
    r.Arc(1, 3, r.m.ModeCorail110().Code);
    r.Arc(3, 1, r.m.ModeAutorail75().Code);
    r.Arc(2, 1, r.m.ModeVoieRapideUrbaine65VI().Code);
    TSortieDXF& s = r.m.ExportDXF.SortieDXF;
    s.CocheArcs = true;
    s.epaisseurcad[4] = c.largeur;
    const TEnregistrements x = Entites(r.Ecrit());
    ASSERT_EQ(x.size(), 5u);
    for (int i : {2, 3}) {
      EXPECT_EQ(x[i][3], "4") << "Corail and Autorail share row 4";
      EXPECT_EQ(x[i][5], "4") << "cyan";
      EXPECT_EQ(x[i][17], c.ecrite) << c.largeur;
      EXPECT_EQ(x[i][19], c.ecrite);
    }
    EXPECT_EQ(x[4][3], "5") << "Voie Rapide Urbaine on the row of Voie Express";
    EXPECT_EQ(x[4][5], "1");
  }
}

// The carried index follows the order in which the file is written, not the order of the grid
// rows.
TEST(ArcsDXF, CouleurInconnueRepetLIndicePrecedent) {
  TReseauDXF r;
  r.Arc(1, 3, r.m.ModeTGV220().Code);
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.CocheArcs = true;
  s.CouleurCad[11] = "gris";
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 3u);
  EXPECT_EQ(x[2][5], "5") << "the AutoRoute arc's blue, converted just before";
}

// With the Minimaux option, only arcs whose Retenu is 1 are drawn: here the fixture's AutoRoute
// arc, on layer 9.
TEST(ArcsDXF, ArcsMinimauxNeGardentQueLaMarqueUn) {
  TReseauDXF r;
  r.Arc(1, 3, r.m.ModeRoute70VI().Code);
  r.m.Arcs[1].Retenu = 1;
  r.m.Arcs[2].Retenu = 2;
  r.m.Arcs[3].Retenu = 0;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.CocheArcs = true;
  s.OptionArcs = TOptionArcsDXF::Minimaux;
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 1u);
  EXPECT_EQ(x[0][3], "9");
}

// The Route 70 row gives layer 6, colour 3 and width 1.5, and the arc's end with no node takes
// slot 0's coordinates.
TEST(ArcsDXF, NoeudManquantAuxZerosDeLaCaseZero) {
  TReseauDXF r;
  r.Arc(1, 99, r.m.ModeRoute70VI().Code);
  r.m.ExportDXF.SortieDXF.CocheArcs = true;
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 3u);
  EXPECT_EQ(x[2], Polyligne("6", "3", "1.5", {"100", "200", "0"}, {"0", "0", "0"}));
}

// ---- Facets ----

void StockeFacettes(TModele& m, int nb) {
  // Slot 0 stays empty because the vertices are 1-based; every stored facet is the triangle 1, 2,
  // 3.
  m.Relief.SommetsRelief = {{}, {1, 2, 3}, {4, 5, 6}, {7.5f, 8, 9}};
  m.Relief.NbSommetsRelief = 3;
  m.Relief.FacettesRelief.assign(static_cast<size_t>(nb) + 1, TFacette{});
  for (int i = 1; i <= nb; ++i) {
    m.Relief.FacettesRelief[i].Sommet1 = 1;
    m.Relief.FacettesRelief[i].Sommet2 = 2;
    m.Relief.FacettesRelief[i].Sommet3 = 3;
  }
  m.Relief.NbFacettesRelief = nb;
}

TEST(FacettesDXF, UnTriangleUneFaceDontLeQuatriemeCoinEstLePremier) {
  TReseauDXF r;
  StockeFacettes(r.m, 1);
  r.m.ExportDXF.SortieDXF.Coche3DFace = true;
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 1u);
  // A triangle is written as a four-corner face whose corner 13/23/33 repeats vertex 1.
  EXPECT_EQ(x[0], (V{"0", "3DFACE", "8", "3", "62", "7", "10", "1", "20", "2", "30", "3", "11", "4", "21", "5", "31",
                     "6", "12", "7.5", "22", "8", "32", "9", "13", "1", "23", "2", "33", "3"}));
}

TEST(FacettesDXF, MagasinAuDelaDeDixMilleEcritEnEntier) {
  TReseauDXF r;
  StockeFacettes(r.m, 10001);
  r.m.ExportDXF.SortieDXF.Coche3DFace = true;
  // All 10001 stored facets are written.
  EXPECT_EQ(Entites(r.Ecrit()).size(), 10001u);
}

TEST(FacettesDXF, CouleurInconnuePrendLaDerniereConvertie) {
  TReseauDXF r;
  StockeFacettes(r.m, 1);
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.Coche3DFace = true;
  s.CouleurCad[3] = "gris";
  s.CocheArcs = true;
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 3u);
  // Two arcs and one facet: the facet is last, so the facets are written after the arcs in
  // ENTITIES.
  EXPECT_EQ(x[2][5], "5") << "the arcs' last conversion (AutoRoute, bleu) comes before the facets";
}

}  // namespace

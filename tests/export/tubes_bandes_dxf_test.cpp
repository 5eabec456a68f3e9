// The arcs as tubes and as bands of 3-D faces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "export/dxf_test_support.h"
#include "export/enregistrement_dxf.h"
#include "export/entites_dxf.h"

namespace {

// Reads the X and Y values of corner `coin` in a 3DFACE record, which sit at fields 7 + 6·coin and
// 9 + 6·coin (corner 1 at fields 13 and 15), and returns their horizontal distance to (cx, cy).
double Distance(const std::vector<std::string>& face, int coin, double cx, double cy) {
  const double x = std::stod(face[7 + 6 * coin]), y = std::stod(face[9 + 6 * coin]);
  return std::hypot(x - cx, y - cy);
}

// Six sides make six faces per half-arc, so each arc gives twelve 3DFACE records. The arc on layer
// 9 with colour 5 gives the first twelve, and the arc of a mode without a row gives the next
// twelve.
TEST(TubesDXF, AutorouteDouzeFacesDeRayonTrois) {
  TReseauDXF r;
  r.m.Affichage.TypeRelief = "FichierRelief3D";
  r.m.Affichage.AngleVertical = 0.6;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.CocheArcs = true;
  s.Objet = TObjetDXF::TroisDTubes;
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 24u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(x[i][1], "3DFACE");
    EXPECT_EQ(x[i][3], "9");
    EXPECT_EQ(x[i][5], "5");
  }
  // Faces of the origin half: O1, O2, M2, M1; of the destination half:
  // M2, M1, D1, D2.
  for (int i = 0; i < 12; i += 2) {
    // Even faces belong to the origin half: their corners 0 and 1 lie 3 from the origin node (100,
    // 200), and corner 2 lies 3 from the midpoint (125, 230), which is halfway to (150, 260). Odd
    // faces belong to the destination half: their corners 2 and 3 lie 3 from the destination node.
    EXPECT_NEAR(Distance(x[i], 0, 100, 200), 3, 1e-4);
    EXPECT_NEAR(Distance(x[i], 1, 100, 200), 3, 1e-4);
    EXPECT_NEAR(Distance(x[i], 2, 125, 230), 3, 1e-4);
    EXPECT_NEAR(Distance(x[i + 1], 2, 150, 260), 3, 1e-4);
    EXPECT_NEAR(Distance(x[i + 1], 3, 150, 260), 3, 1e-4);
  }
  for (int i = 12; i < 24; ++i) {
    EXPECT_EQ(x[i][3], "0") << "a mode without a row: degenerate faces";
    EXPECT_EQ(x[i][5], "0");
  }
  // Writing the file changes the view angle and must restore it afterwards.
  EXPECT_EQ(r.m.Affichage.AngleVertical, 0.6) << "the view angle comes back";
}

TEST(TubesDXF, QuatreCotesMontrentLeDecalageDePi) {
  TReseauDXF r;
  r.m.Noeuds[1].X = 0;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.CocheArcs = true;
  s.Objet = TObjetDXF::TroisDTubes;
  // Four sides give eight faces per arc, so the two arcs give 16 records.
  s.Tube[1] = "4";
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 16u);
  // Corner 0's X is the origin's X of 0 plus the radius 3.
  EXPECT_EQ(x[0][7], "3");
  // Corner 1's X is 3 × cos(1.5707965). That angle is just over π/2, so the value is a tiny
  // negative number and not 0.
  EXPECT_EQ(x[0][13], "-5.196153E-07") << "3 cos 1.5707965";
}

// With the minimal option, arcs marked 1 or 2 are drawn and the arc marked 0 is left out. Arc 1
// fills records 0–11 on layer 9 and arc 3 fills records 12–23 on layer 6.
TEST(TubesDXF, ArcsMinimauxGardentLesMarquesUnEtDeux) {
  TReseauDXF r;
  r.Arc(1, 3, r.m.ModeRoute70VI().Code);
  r.m.Arcs[1].Retenu = 2;
  r.m.Arcs[2].Retenu = 0;
  r.m.Arcs[3].Retenu = 1;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.CocheArcs = true;
  s.Objet = TObjetDXF::TroisDTubes;
  s.OptionArcs = TOptionArcsDXF::Minimaux;
  s.Tube[1] = "6.5";  // six sides, the tube left open
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 24u);
  EXPECT_EQ(x[0][3], "9");
  EXPECT_EQ(x[12][3], "6");
}

TEST(TubesDXF, NombreDeFacettesHorsLimitesRefuse) {
  struct Cas {
    const char* texte;
    bool accepte;
  };
  // Counts from 1 to 32767 pass, and so does the fraction 6.5. Zero, 0.99, negative values,
  // non-numbers, the empty string, 32767.5 and anything above 32767 are refused.
  const Cas cas[] = {{"6", true},   {"1", true},      {"6.5", true},   {"32767", true}, {"0", false},
                     {"0.99", false}, {"-3", false},  {"abc", false},  {"", false},     {"32767.5", false},
                     {"32768", false}, {"1E9", false}};
  for (const Cas& c : cas) {
    TReseauDXF r;
    TSortieDXF& s = r.m.ExportDXF.SortieDXF;
    s.CocheArcs = true;
    s.Objet = TObjetDXF::TroisDTubes;
    s.Tube[1] = c.texte;
    EXPECT_EQ(ParametresArcsValides(r.m), c.accepte) << c.texte;
    if (!c.accepte) {
      // Each refusal shows exactly one message.
      ASSERT_EQ(r.plateforme.messages.size(), 1u);
      EXPECT_EQ(r.plateforme.messages[0].texte, "Le nombre de facettes des tubes doit être compris entre 1 et 32767.");
    }
  }
  // A refused count stops the export before the file is touched: the old bytes stay, and so does
  // the view angle.
  TReseauDXF r;
  r.dossier.Ecrit("dessin.dxf", "ancien");
  r.m.Affichage.AngleVertical = 0.3;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.CocheArcs = true;
  s.Objet = TObjetDXF::TroisDTubes;
  s.Tube[1] = "0";
  EXPECT_FALSE(EcritFichierDXF(r.m));
  EXPECT_EQ(r.Octets(), "ancien");
  EXPECT_EQ(r.m.Affichage.AngleVertical, 0.3);
  // The same count of 0 no longer blocks the export once polylines are chosen.
  s.Objet = TObjetDXF::PolyLignes;
  EXPECT_TRUE(EcritFichierDXF(r.m)) << "the count is read for tubes only";
}

// ---- Bands ----

//   N1 (0, 0, 0) --TGV 220--> N2 (6, 8, z2): a band 4 wide lifted by 6.
struct TBande : TReseauDXF {
  // Clears the fixture's arcs (only the unused slot 0 stays) so that the band is the only arc. A
  // mode of 0 selects TGV 220.
  explicit TBande(float z2 = 0, int16_t mode = 0) {
    m.Arcs.resize(1);
    m.NbArcs = 0;
    m.Noeuds[1].X = 0, m.Noeuds[1].Y = 0, m.Noeuds[1].Z = 0;
    m.Noeuds[2].X = 6, m.Noeuds[2].Y = 8, m.Noeuds[2].Z = z2;
    Arc(1, 2, mode ? mode : m.ModeTGV220().Code);
    // No valuation: the midpoint height is exactly 0.
    m.Affichage.TypeRelief = "PasDeValuation";
    m.ExportDXF.SortieDXF.CocheArcs = true;
    m.ExportDXF.SortieDXF.Objet = TObjetDXF::TroisDFaces;
  }
};

// Builds the expected 3DFACE record: the entity, layer and colour pairs, then codes 10/20/30 to
// 13/23/33 holding X, Y and Z of corners 0 to 3.
std::vector<std::string> Face(const std::string& plan, const std::string& couleur, const std::vector<const char*>& c) {
  std::vector<std::string> f = {"0", "3DFACE", "8", plan, "62", couleur};
  const char* codes[12] = {"10", "20", "30", "11", "21", "31", "12", "22", "32", "13", "23", "33"};
  for (int i = 0; i < 12; ++i) {
    f.push_back(codes[i]);
    f.push_back(c[i]);
  }
  return f;
}

TEST(BandesDXF, HauteurNulleSixFacesSurLeCalqueDuTGV) {
  TBande b(10);
  b.m.Affichage.AngleVertical = -0.2;
  const TEnregistrements x = Entites(b.Ecrit());
  ASSERT_EQ(x.size(), 6u);
  // Across the band: n = B x A, horizontal, (0.8, -0.6) times w/2 = 2;
  // the middle at z 1 + 6, the ends lifted by 6.
  EXPECT_EQ(x[0], Face("11", "249", {"1.6", "-1.2", "6", "-1.6", "1.2", "6", "1.4", "5.2", "7", "4.6", "2.8", "7"}));
  EXPECT_EQ(x[3], Face("11", "249", {"4.6", "2.8", "7", "1.4", "5.2", "7", "4.4", "9.2", "16", "7.6", "6.8", "16"}));
  // Both halves hang as deep as the first half's slope gives: A = O - M
  // with M at -100.
  const float d = 2.0f * static_cast<float>(std::sqrt(10025.0)) / 5.0f;
  // Corner 0 of the second face stays at the origin's lifted height of 6.
  EXPECT_EQ(x[1][11], "6");
  EXPECT_EQ(x[1][23], NombreDXF(7.0 - d));
  EXPECT_EQ(x[4][23], NombreDXF(16.0 - d)) << "the second half keeps the first half's depth";
  EXPECT_EQ(b.m.Affichage.AngleVertical, -0.2);
}

// Flat bands give one face per half, with every corner at the mode's elevation. The elevation is
// written as a float widened to a double, hence values such as 3.79999995231628.
TEST(BandesDXF, APlatDeuxFacesALElevationDuMode) {
  struct Cas {
    int16_t mode;
    const char* z;
  };
  TModeleTest t;
  const Cas cas[] = {{t.m.ModeTGV220().Code, "6"},
                     {t.m.ModeArtereUrbaine50VI().Code, "3.79999995231628"},
                     {t.m.ModeRue25VI().Code, "2.09999990463257"},
                     {t.m.ModeMetro24().Code, "2"}};
  for (const Cas& c : cas) {
    TBande b(10, c.mode);
    b.m.ExportDXF.SortieDXF.APlat = true;
    const TEnregistrements x = Entites(b.Ecrit());
    ASSERT_EQ(x.size(), 2u);
    for (const auto& f : x)
      for (int coin = 0; coin < 4; ++coin) EXPECT_EQ(f[11 + 6 * coin], c.z) << c.mode;
  }
}

TEST(BandesDXF, DeuxBoutsAuMemePointFacesSansLargeur) {
  TBande b;
  // Both ends sit at (0, 0), so every corner's X and Y collapse to 0. Six faces are still written.
  b.m.Noeuds[2].X = 0, b.m.Noeuds[2].Y = 0;
  const TEnregistrements x = Entites(b.Ecrit());
  ASSERT_EQ(x.size(), 6u);
  for (const auto& f : x)
    for (int coin = 0; coin < 4; ++coin) {
      EXPECT_EQ(f[7 + 6 * coin], "0");
      EXPECT_EQ(f[9 + 6 * coin], "0");
    }
  EXPECT_EQ(x[1][29], "4") << "depth w/2 below the lifted origin";
}

TEST(BandesDXF, ProfondeurEtHauteurNonNulle) {
  TBande b;
  b.m.Affichage.TypeRelief = "FichierRelief3D";
  // Speeds of 275 and 220 are in the ratio 1.25.
  b.m.ModeTGV220().Vitesse = 220;
  b.m.VitesseReference = 275;
  const TEnregistrements x = Entites(b.Ecrit());
  ASSERT_EQ(x.size(), 6u);
  // Half chord 5, speeds in ratio 1.25: the middle 3.75 below the plane.
  EXPECT_NEAR(std::stod(x[0][23]), -3.75 + 6, 1e-5);
  // d = 2 × √(25 + 14.0625) / 5 = 2 × 6.25 / 5 = 2.5, so corner 2 of face 1 is expected at 6 −
  // 3.75 − 2.5 = −0.25.
  const float d = 2.0f * static_cast<float>(std::sqrt(25.0 + 3.75 * 3.75)) / 5.0f;
  EXPECT_NEAR(std::stod(x[1][23]), 6 - 3.75 - d, 1e-5);
}

}  // namespace

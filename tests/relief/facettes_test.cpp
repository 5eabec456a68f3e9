/*
 * Checks the relief's facet helpers: vector arithmetic, triangle area, shade classes, palettes and
 * values, and the vertex and facet store that TTraceurFacettes fills. The store tests empty the
 * store with VideFacettesStockees before building a TTraceurFacettes on the same model, so vertex
 * and facet rows start again from 1. The vertex search is matched against SommetPlain, a backward
 * scan defined in this file.
 */
#include "relief/facettes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "display/initialisation.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

TEST(Vecteurs, Operations) {
  const TVecteur x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  const TVecteur xy = CalculeProduitVectoriel(x, y), zx = CalculeProduitVectoriel(z, x);
  EXPECT_EQ(xy.X, 0);
  EXPECT_EQ(xy.Y, 0);
  EXPECT_EQ(xy.Z, 1);
  EXPECT_EQ(zx.Y, 1);
  EXPECT_EQ(CalculeProduitScalaire({1, 2, 3}, {4, 5, 6}), 32.0f);
  EXPECT_EQ(CalculeNormeVecteur({3, -4, 0}), 5.0f);
  float longueur = 0;
  TVecteur v{2, 4, 6};
  // With 0 passed as the length, v stays unscaled (Z remains 6) and 1 is written back into
  // longueur.
  NormaliseVecteur(longueur, v);
  EXPECT_EQ(longueur, 1) << "a zero length is taken as 1 in the caller's variable";
  EXPECT_EQ(v.Z, 6);
  EXPECT_DOUBLE_EQ(CalculeDistanceEuclidienne(0, 0, 0, 1, 2, 2), 3);
  // 4/4 + 8/4 + 10/2 = 1 + 2 + 5 = 8: the third corner counts for half, so this is not the plain
  // centroid, which would be 22/3.
  const TPoint3 c = CalculeCentreFacette({0, 4, 0}, {0, 8, 0}, {0, 10, 0});
  EXPECT_DOUBLE_EQ(c.y, 8) << "y1/4 + y2/4 + y3/2";
}

TEST(VecteurLumiere, NormeEnSimplePrecision) {
  TModeleTest t;
  InitialiseAffichage(t.m);
  const TVecteur& l = t.m.Affichage.VecteurLumiere;
  // The norm is a float and the expected components divide by it, so the light (100, 100, -30)
  // must come out normalised with exactly that single-precision rounding.
  const float norme = CalculeNormeVecteur({100, 100, -30});
  EXPECT_EQ(l.X, 100.0 / norme);
  EXPECT_EQ(l.Z, -30.0 / norme);
}

TEST(CalculeAireTriangle, Cas) {
  struct Cas {
    TPoint3 a, b, c;
    float aire;
    const char* raison;
  } cas[] = {
      {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, 6, "a right triangle"},
      {{0, 0, 0}, {0, 0, 0}, {0, 3, 0}, 0, "two equal corners"},
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 0, "in line"},
      {{0.1, 0.1, 0}, {0.7, 0.7, 0}, {0.3, 0.3, 0}, 0, "in line up to rounding, never a NaN"},
      {{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, 2, "standing in the height"},
  };
  for (const auto& c : cas) {
    // The right triangle gives 4 × 3 / 2 = 6 and the one in the x-z plane 2 × 2 / 2 = 2. Where
    // rounding leaves three points nearly but not exactly in line, the area must be a finite 0.
    const float a = CalculeAireTriangle(c.a, c.b, c.c);
    EXPECT_FALSE(std::isnan(a)) << c.raison;
    EXPECT_NEAR(a, c.aire, 1e-5) << c.raison;
  }
}

TEST(ChoisitCouleurOmbrage, ClassesSurLeursBornes) {
  // The value is a single, widened to compare with the bounds: 0.15f lies
  // a hair above 0.15, 0.35f a hair below 0.35.
  struct Cas {
    float valeur;
    int classe;
  } cas[] = {{-2, 1},     {0.1f, 1},  {0.15f, 2}, {0.2f, 3},  {0.25f, 3}, {0.35f, 4}, {0.55f, 6},  {1, 6},
             {1.5f, 6},   {1.65f, 7}, {1.75f, 8}, {1.8f, 9},  {1.85f, 10}, {3, 10},   {-2.5f, 4},  {3.5f, 4}};
  // -2 and 0.1 give class 1 and 3 gives class 10, yet -2.5 and 3.5 both give class 4: values
  // beyond that span are not clamped to the end classes.
  for (const auto& c : cas) EXPECT_EQ(ClasseOmbrage(c.valeur), c.classe) << c.valeur;
}

TEST(ChoisitCouleurOmbrage, Palettes) {
  TModeleTest t;
  // Only classes 6 and 10 get statistics colours. Palette 5 reads class 6 for the value 1, palette
  // 4 reads class 10 for 2, and the other palettes give fixed colours.
  t.m.Affichage.Statistiques.PicClasse[6] = RGB(1, 2, 3);
  t.m.Affichage.Statistiques.PicClasse[10] = RGB(4, 5, 6);
  struct Cas {
    double palette;
    float valeur;
    TCouleur couleur;
    const char* raison;
  } cas[] = {
      {1, 1, RGB(153, 230, 103), "dark green, class 6"},
      {2, 0.1f, RGB(130, 179, 98), "light green, class 1"},
      {3, 1.8f, RGB(255, 255, 216), "very light green, class 9"},
      {4, 1.7f, RGB(127, 127, 127), "grey of class 8"},
      {4, 1.8f, RGB(127, 127, 127), "class 9 the same grey"},
      {4, 2, RGB(4, 5, 6), "class 10 from the statistics"},
      {5, 1, RGB(1, 2, 3), "the class colours"},
      {0, 1, RGB(9, 9, 9), "no palette: the colour stays"},
  };
  for (const auto& c : cas) {
    TCouleur couleur = RGB(9, 9, 9);
    ChoisitCouleurOmbrage(t.m, c.palette, c.valeur, couleur);
    EXPECT_EQ(couleur, c.couleur) << c.raison;
  }
}

TEST(CalculeValeurOmbrage, Cas) {
  TModeleTest t;
  InitialiseAffichage(t.m);
  // The same flat triangle lifted from height 0 to 5 gives a value 0.5 lower, so the value depends
  // on the corner heights and not only on the normal.
  EXPECT_NEAR(CalculeValeurOmbrage(t.m, {0, 0, 0}, {10, 0, 0}, {0, 10, 0}), 0.7925, 1e-4) << "flat corner";
  EXPECT_NEAR(CalculeValeurOmbrage(t.m, {0, 0, 5}, {10, 0, 5}, {0, 10, 5}), 0.2925, 1e-4) << "flat middle";
  EXPECT_EQ(CalculeValeurOmbrage(t.m, {1, 1, 0}, {1, 1, 0}, {0, 10, 0}), 1.0f) << "no normal";
}

namespace {

// The vertex search as the plain backward scan makes it.
int32_t SommetPlain(std::vector<TSommetRelief>& s, int32_t& nb, double x, double y, double z) {
  // Steps down from the last row and compares each row before the stop test. A row whose
  // coordinates sum to 0 can still match but hides every older row, and row 0 is never compared.
  int32_t j = nb + 1;
  if (j > 1) {
    do {
      --j;
      if (std::fabs(x - s[j].X) + std::fabs(y - s[j].Y) + std::fabs(z - s[j].Z) < 0.001) return j;
    } while (!(j <= 1 || s[j].X + s[j].Y + s[j].Z == 0.0f));
  }
  // Not found: the vertex becomes row nb + 1, narrowed to float; s[0] is a placeholder so rows
  // stay 1-based.
  ++nb;
  s.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
  return nb;
}

}  // namespace

// Coincident vertices, vertices a hair apart and rows whose coordinates
// sum to 0: every row number equals the plain backward scan's.
TEST(TrouveOuAjouteSommet, EgaleLaRecherchePlaine) {
  std::mt19937 alea(40);
  std::uniform_int_distribution<int> grille(-6, 6), choix(0, 9);
  // Grid points lie at least 0.25 apart and never match. Jitter of up to 0.0006 on x and y puts
  // copies of one point up to 0.0024 apart in summed distance, which falls on both sides of the
  // 0.001 tolerance.
  std::uniform_real_distribution<double> souffle(-0.0006, 0.0006);
  TModeleTest t;
  VideFacettesStockees(t.m);
  TTraceurFacettes traceur(t.m);
  std::vector<TSommetRelief> plain(1);
  int32_t nbPlain = 0;
  for (int k = 0; k < 4000; ++k) {
    double x = grille(alea) * 0.5, y = grille(alea) * 0.5, z = grille(alea) * 0.25;
    if (choix(alea) == 0) z = -(x + y);  // sums to 0
    if (choix(alea) < 3) {
      x += souffle(alea);
      y += souffle(alea);
    }
    ASSERT_EQ(traceur.TrouveOuAjouteSommet(x, y, z), SommetPlain(plain, nbPlain, x, y, z)) << k;
  }
  EXPECT_EQ(t.m.Relief.NbSommetsRelief, nbPlain);
}

TEST(StockeFacette, SommetsPartagesEtArretALaSommeNulle) {
  TModeleTest t;
  VideFacettesStockees(t.m);
  TTraceurFacettes traceur(t.m);
  traceur.StockeFacette({1, 1, 0}, {5, 1, 0}, {1, 5, 2}, 7, 6);
  // 2.0004 is within 0.001 of 2, so facet 2 reuses rows 2 and 3 and only (5, 5, 0) is added, as
  // row 4.
  traceur.StockeFacette({5, 1, 0}, {1, 5, 2.0004}, {5, 5, 0}, 0, 0);
  const TRelief& r = t.m.Relief;
  EXPECT_EQ(r.NbFacettesRelief, 2);
  EXPECT_EQ(r.NbSommetsRelief, 4) << "the shared edge shares its rows";
  EXPECT_EQ(r.FacettesRelief[2].Sommet1, 2);
  EXPECT_EQ(r.FacettesRelief[2].Sommet2, 3);
  // The fourth argument of StockeFacette lands in ModeArete2 and the fifth in ModeArete1.
  EXPECT_EQ(r.FacettesRelief[1].ModeArete2, 7);
  EXPECT_EQ(r.FacettesRelief[1].ModeArete1, 6);
  // (0, 0, 0) stops later searches at its row: the older (1, 1, 0) is
  // not found again.
  EXPECT_EQ(traceur.TrouveOuAjouteSommet(0, 0, 0), 5);
  EXPECT_EQ(traceur.TrouveOuAjouteSommet(1, 1, 0), 6);
}

TEST(TrieFacettesParProfondeur, StableEtCroissant) {
  TModeleTest t;
  VideFacettesStockees(t.m);
  TTraceurFacettes traceur(t.m);
  traceur.StockeFacette({0, 10, 0}, {1, 10, 0}, {0, 11, 0}, 1, 0);  // key 10.5
  traceur.StockeFacette({0, 2, 5}, {1, 2, 0}, {0, 3, 9}, 2, 0);      // key 2.5: heights do not count
  traceur.StockeFacette({5, 2, 0}, {6, 2, 0}, {5, 3, 0}, 3, 0);      // key 2.5, stored after
  // The keys weigh y as CalculeCentreFacette does: 10/4 + 10/4 + 11/2 = 10.5 and 2/4 + 2/4 + 3/2 =
  // 2.5. The sort is ascending and keeps the two 2.5 facets in their storing order.
  TrieFacettesParProfondeur(t.m);
  const TRelief& r = t.m.Relief;
  EXPECT_EQ(r.FacettesRelief[1].ModeArete2, 2);
  EXPECT_EQ(r.FacettesRelief[2].ModeArete2, 3);
  EXPECT_EQ(r.FacettesRelief[3].ModeArete2, 1);
  EXPECT_FLOAT_EQ(r.FacettesRelief[1].Profondeur, 2.5f);
}

TEST(StockeFacette, AuDelaDeDixMilleFacettes) {
  TModeleTest t;
  VideFacettesStockees(t.m);
  TTraceurFacettes traceur(t.m);
  // Each facet shares its first corner with the previous one's second.
  for (int k = 0; k < 10050; ++k) traceur.StockeFacette({k * 1.0, 0, 0}, {k + 1.0, 0, 0}, {k * 1.0, 1, 1}, 0, 0);
  // The first facet adds three rows and each later one adds two: 3 + 2 × 10049 = 10050 × 2 + 1.
  const TRelief& r = t.m.Relief;
  EXPECT_EQ(r.NbFacettesRelief, 10050);
  EXPECT_EQ(r.FacettesRelief[10050].Sommet1, r.FacettesRelief[10049].Sommet2);
  EXPECT_EQ(r.NbSommetsRelief, 10050 * 2 + 1);
  EXPECT_EQ(r.FacettesRelief[10050].Sommet3, r.NbSommetsRelief);
}

TEST(DessineFacette, TraceRemplitEtAretes) {
  TModeleTest t;
  InitialiseAffichage(t.m);
  TSurfaceTest ima;
  t.m.Affichage.Ima = &ima;
  t.m.Affichage.TypeRelief = "Temps";
  t.m.Affichage.PaletteRelief = 1;
  t.m.ModeRoute70VI().Couleur = RGB(1, 1, 1);
  t.m.ModeRoute70VI().Epaisseur = 3;
  t.m.Menus.Coche("menImageVectorielle", false);
  TTraceurFacettes traceur(t.m);
  traceur.DessineFacette({0, 0, 0}, {10, 0, 0.5}, {0, 10, 0}, "G", 7, 0);
  ASSERT_GE(ima.traits.size(), 2u);
  EXPECT_EQ(ima.traits[0].genre, "Polygone");
  EXPECT_EQ(ima.traits[0].remplissage, RGB(153, 230, 103));
  // The corner (10, 0, 0.5) gives 0 - 0.5 = -0.5, which is floored to -1 rather than truncated to
  // 0.
  EXPECT_EQ(ima.traits[0].points[1].y, -1) << "y - z floored";
  EXPECT_EQ(ima.traits[1].genre, "Ligne");
  EXPECT_EQ(ima.traits[1].couleur, RGB(1, 1, 1));
  EXPECT_EQ(ima.traits[1].epaisseur, 3);
  EXPECT_EQ(ima.traits.size(), 2u) << "a zero mode code draws no edge";
  // The triangle covers 10 × 10 / 2 = 50 flat, or about 50.06 with the lifted corner; either lies
  // within 0.2.
  EXPECT_NEAR(t.m.Relief.SurfaceTotaleRelief, 50.0, 0.2);
  ima.traits.clear();
  traceur.DessineFacette({0, 0, 1}, {10, 0, 1}, {0, 10, 1}, "P", 7, 7);
  EXPECT_EQ(ima.traits.size(), 1u) << "middle triangles draw no edges";
}

/*
 * Tests the flow maps drawn from origin–destination records. These cover attraction lines whose
 * width steps with the share of the maximum flow, discs for records from a node to itself, the bar
 * thickness rule, and probability bars set against circles around each origin. Each test fills a
 * TFlux fixture with (origin code, destination code, value) records and runs a menu command
 * through it. It then compares the recorded strokes: their ends, colours, widths and line styles.
 * The last test checks the fast drawing routines against the simple ones, stroke by stroke, on
 * random records.
 */
#include "thematic/attractions.h"

#include <gtest/gtest.h>

#include <random>

#include "display/affichage.h"
#include "display/image_vectorielle.h"
#include "thematic/fixture_flux.h"
#include "thematic/flux.h"

namespace {

// The colours the tests expect by position in a group of three records: dark red for the first,
// dark green for the second and dark blue for the third. Dark yellow appears only as the disc of a
// self record in third position.
constexpr TCouleur kRougeFonce = RGB(128, 0, 0), kVertFonce = RGB(0, 128, 0), kBleuFonce = RGB(0, 0, 128);
constexpr TCouleur kJauneFonce = RGB(128, 128, 0), kGrisClair = RGB(192, 192, 192);

struct TSegment {
  double x1, y1, x2, y2;
  TCouleur couleur;
  int epaisseur;
  bool operator==(const TSegment&) const = default;
};

// Reduces each line stroke to its two ends, colour and width, so a whole drawing compares with a
// single equality. Every stroke from Lignes() is read as having two points.
std::vector<TSegment> Segments(const TFlux& f) {
  std::vector<TSegment> s;
  for (const TTrait& t : f.Lignes())
    s.push_back({t.points[0].x, t.points[0].y, t.points[1].x, t.points[1].y, t.couleur, t.epaisseur});
  return s;
}

// The width steps by 20 percent: up to 20 gives 1, just above 20 gives 2, 60 gives 3 and 80 gives
// 4. Anything above 80 gives 5, and so does a negative share such as −0.1.
TEST(LargeurAttraction, PasDeVingtPourCent) {
  const std::vector<std::pair<double, int>> cas = {{0, 1},  {20, 1}, {20.01, 2}, {40, 2},  {60, 3},
                                                   {80, 4}, {80.1, 5}, {250, 5},  {-0.1, 5}};
  for (const auto& [p, l] : cas) EXPECT_EQ(LargeurAttraction(p), l) << p;
}

TEST(AfficheAttractions, GroupeDeTroisPuisOrdreUnRedessine) {
  // N1 -> N2 80, N1 -> N3 50, N2 -> N3 20; no earlier maximum.
  TFlux f;
  f.t.m.Menus.Coche("menImageVectorielle", true);
  f.Records({{1, 2, 80}, {1, 3, 50}, {2, 3, 20}});
  f.Execute("menAfficheAttractions");
  // No maximum was set before, so the largest value, 80, becomes the maximum.
  EXPECT_FLOAT_EQ(f.t.m.Valeurs.MaximumFlux, 80);
  // Order 3 first, order 1 last and on top, then order 1 again.
  const std::vector<TSegment> attendu = {{200, 100, 200, 200, kBleuFonce, 2},
                                         {100, 100, 200, 200, kVertFonce, 4},
                                         {100, 100, 200, 100, kRougeFonce, 5},
                                         {100, 100, 200, 100, kRougeFonce, 5}};
  // Widths follow each value's share of 80. The value 20 is 25 %, giving 2; 50 is 62.5 %, giving
  // 4; 80 gives 5. The first-position line is drawn again as the last stroke.
  EXPECT_EQ(Segments(f), attendu);
  // Each record index keeps the colour and width chosen for it.
  const auto& r = f.t.m.Valeurs.ArcsVal1;
  EXPECT_EQ(r[1].Couleur, kRougeFonce);
  EXPECT_EQ(r[2].Couleur, kVertFonce);
  EXPECT_EQ(r[3].Couleur, kBleuFonce);
  EXPECT_FLOAT_EQ(r[2].Epaisseur, 4);
  // With the vector image option checked, a metafile list is kept, and its last item matches the
  // redrawn first-position line.
  ASSERT_TRUE(f.t.m.ImageVectorielle.MetaFichier.has_value());
  const TListeTraits& l = *f.t.m.ImageVectorielle.MetaFichier;
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l.back().epaisseur, 5);
  EXPECT_EQ(l.back().couleurPlume, kRougeFonce);
  // Every hourglass switched on was switched off again.
  EXPECT_EQ(f.t.plateforme.profondeurSablier, 0);
}

TEST(AfficheAttractions, NegativeEtDernierGroupeCourt) {
  // A fourth record alone makes a second group; its negative value is
  // drawn at width 5 but not again, the second pass comparing signed values.
  TFlux f;
  f.Records({{1, 2, 80}, {1, 3, 50}, {2, 3, 20}, {2, 1, -40}});
  f.Execute("menAfficheAttractions");
  const std::vector<TSegment> s = Segments(f);
  // Five strokes are expected: the three of the first group, the −40 record drawn from N2 to N1 at
  // width 5, then the redraw. The redraw covers only the 80 line and not the negative one.
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[3], (TSegment{200, 100, 100, 100, kRougeFonce, 5}));
  EXPECT_EQ(s[4], (TSegment{100, 100, 200, 100, kRougeFonce, 5}));
}

TEST(AfficheAttractions, MaximumLaisseParLesFluxEtSeuil) {
  TFlux f;
  // A preset maximum above every value is kept. The widths then come from shares of 900: 95 is
  // 10.6 % and 120 is 13.3 %, so both get width 1.
  f.t.m.Valeurs.MaximumFlux = 900;
  f.t.m.Affichage.SeuilAffichageArcs = 10;
  f.Records({{1, 2, 120}, {1, 3, 10}, {2, 3, 95}});
  f.Execute("menAfficheAttractions");
  EXPECT_FLOAT_EQ(f.t.m.Valeurs.MaximumFlux, 900);
  // 120 is 13.3 % of 900; 10 is not above the threshold.
  const std::vector<TSegment> attendu = {{200, 100, 200, 200, kBleuFonce, 1},
                                         {100, 100, 200, 100, kRougeFonce, 1},
                                         {100, 100, 200, 100, kRougeFonce, 1}};
  EXPECT_EQ(Segments(f), attendu);
}

TEST(AfficheAttractions, PetiteEchelleUnPixelEtMaximumSousUn) {
  TFlux f;
  f.t.m.Affichage.EchelleGraphique = 0.3;
  f.Records({{1, 2, 0.5}, {1, 3, 0.05}});
  f.Execute("menAfficheAttractions");
  // 0.5 would round to 0: the maximum keeps its value; 1 x 0.3 would give
  // a pen of 0 pixels, 5 x 0.3 gives 2, and the second pass 5 unscaled.
  EXPECT_FLOAT_EQ(f.t.m.Valeurs.MaximumFlux, 0.5f);
  // Strokes come from the last position to the first. The 0.05 record, at 10 %, is drawn at width
  // 1; the 0.5 record is drawn at width 2; then comes its unscaled redraw.
  EXPECT_EQ(f.Largeurs(), (std::vector<int>{1, 2, 5}));
}

TEST(AfficheAttractions, AucuneValeurPositiveNeTraceRien) {
  TFlux f;
  f.Records({{1, 2, -3}, {1, 3, 0}});
  f.Execute("menAfficheAttractions");
  // No positive value means no line and a maximum left at 0. A single error box is shown instead.
  EXPECT_TRUE(f.Lignes().empty());
  EXPECT_FLOAT_EQ(f.t.m.Valeurs.MaximumFlux, 0);
  ASSERT_EQ(f.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(f.t.plateforme.messages[0].texte, kAucuneValeurPositive);
  EXPECT_EQ(f.t.plateforme.messages[0].titre, "Erreur");
}

// A record from a node to itself gets a disc 6 pixels wide with a black outline and a solid fill.
// The fill takes the colour of the record's position in its group of three. A self value of 0, or
// a group with no self record, draws nothing.
TEST(AfficheAutoAttractions, DisqueAuxCouleursDeLOrdre) {
  struct Cas {
    std::vector<std::tuple<double, double, double>> records;
    std::vector<std::pair<TPoint, TCouleur>> disques;  // centre, fill
    const char* raison;
  };
  const std::vector<Cas> cas = {
      {{{1, 2, 4}, {1, 1, 5}, {1, 3, 6}}, {{{100, 100}, kVertFonce}}, "self record second"},
      {{{1, 1, 5}, {1, 2, 4}, {1, 3, 6}}, {{{100, 100}, kRougeFonce}}, "self record first"},
      {{{2, 1, 5}, {2, 3, 4}, {2, 2, 6}}, {{{200, 100}, kJauneFonce}}, "self record third"},
      {{{1, 2, 4}, {1, 3, 5}, {1, 4, 6}}, {}, "no record towards its origin"},
      {{{1, 1, 0}, {1, 2, 5}, {1, 3, 6}}, {}, "a self value of 0 draws nothing"},
      {{{2, 3, 1}, {2, 2, 5}, {9, 8, 1}, {9, 2, 7}}, {{{200, 100}, kVertFonce}, {{0, 0}, kRougeFonce}},
       "an origin of no node takes the code before and sits at (0, 0)"},
      {{{1, 2, 4}, {1, 1, 5}, {1, 3, 6}, {3, 3, 2}}, {{{100, 100}, kVertFonce}, {{200, 200}, kRougeFonce}},
       "a short last group"},
  };
  for (const Cas& c : cas) {
    TFlux f;
    f.Records(c.records);
    f.Execute("menAfficheAutoAttractions");
    std::vector<std::pair<TPoint, TCouleur>> vus;
    for (const TTrait& t : f.ima.traits) {
      ASSERT_EQ(t.genre, "Ellipse") << c.raison;
      EXPECT_EQ(t.points[1].x - t.points[0].x, 6) << c.raison;
      EXPECT_EQ(t.couleur, RGB(0, 0, 0)) << c.raison;
      EXPECT_EQ(t.style, TStyleRemplissage::Plein) << c.raison;
      // The centre is the top-left corner plus 3, which is half the disc's width.
      vus.push_back({{t.points[0].x + 3, t.points[0].y + 3}, t.remplissage});
    }
    ASSERT_EQ(vus.size(), c.disques.size()) << c.raison;
    for (std::size_t k = 0; k < vus.size(); ++k) {
      EXPECT_EQ(vus[k].first.x, c.disques[k].first.x) << c.raison;
      EXPECT_EQ(vus[k].first.y, c.disques[k].first.y) << c.raison;
      EXPECT_EQ(vus[k].second, c.disques[k].second) << c.raison;
    }
  }
}

// The reference count starts at 2. When the area exceeds twice the free length, it tries
// thicknesses from 3 upward until k·f covers the area, and a count past 32000 gives 3000. For
// example, 235.62 over 80 gives 3, because 240 ≥ 235.62. The pair 160 over 80 gives 2, since 160
// is not above 160, while 160.01 gives 3. The pair 32000.5 over 1 runs to 32001, which yields
// 3000.
TEST(EpaisseurBarre, PlusPetitEntierQuiCouvreLAire) {
  // The count the drawing of old made, one thickness after the other.
  auto compte = [](double a, double f) {
    int32_t k = 2;
    if (a > 2 * f)
      for (k = 3; k * f < a && k <= 32000; ++k) {
      }
    return k > 32000 ? 3000 : k;
  };
  const std::vector<std::pair<double, double>> cas = {
      {235.62, 80}, {78.54, 30}, {10, 80},  {160, 80},  {160.01, 80}, {1000, 10},
      {0.3, 0.1},   {-5, 10},    {32000, 1}, {32000.5, 1}, {1e12, 0.001}, {7 * 0.1, 0.1}};
  for (const auto& [a, f] : cas) EXPECT_EQ(EpaisseurBarre(a, f), compte(a, f)) << a << " " << f;
}

//   A = N1 (100,100) ------------ B = N2 (200,100)
//     |
//   C = N3 (100,150)      A -> B 3, A -> C 1: A's total is 4
struct TProbabilites : TFlux {
  // Moves N3 straight below N1 at a scale of 1, giving the layout drawn above.
  TProbabilites() {
    t.m.Noeuds[3].YEcran = 150;
    t.m.Noeuds[3].XEcran = 100;
    t.m.Affichage.EchelleGraphique = 1;
  }
};

// Each bar's area is its share of a circle of radius 10, whose area π·10² is about 314.16. B takes
// 3/4 of it, 235.62; C takes 1/4, 78.54.
TEST(AfficheProbabilites, BarresDontLAireEstLaPartDuCercle) {
  TProbabilites f;
  f.Records({{1, 2, 3}, {1, 3, 1}});
  f.Execute("menAfficheProbabilités");
  const std::vector<TTrait> l = f.Lignes();
  ASSERT_EQ(l.size(), 4u);
  // Free length 80, area 235.62: thickness 3, length 78.54 from the circle.
  ASSERT_EQ(f.ima.stylesLignes.size(), 4u);
  EXPECT_EQ(f.ima.stylesLignes[0], TStyleTrait::Pointille);
  // The first stroke is a grey dotted guide of width 1, running from the circle's edge at x 110 to
  // B's centre.
  EXPECT_EQ(l[0].couleur, RGB(130, 130, 130));
  EXPECT_EQ(l[0].epaisseur, 1);
  EXPECT_EQ(std::vector<double>({l[0].points[0].x, l[0].points[0].y, l[0].points[1].x, l[0].points[1].y}),
            std::vector<double>({110, 100, 200, 100}));
  EXPECT_EQ(f.ima.stylesLignes[1], TStyleTrait::Plein);
  EXPECT_EQ(f.ima.stylesLignes[2], TStyleTrait::Pointille);
  EXPECT_EQ(l[1].couleur, kRougeFonce);
  EXPECT_EQ(l[1].epaisseur, 3);
  // B's bar is 235.62 / 3 = 78.54 long, starting at x 110 and ending at 188.54, which is stored as
  // 189.
  EXPECT_EQ(std::vector<double>({l[1].points[0].x, l[1].points[1].x, l[1].points[1].y}),
            std::vector<double>({110, 189, 100}));
  // C straight below A: the bar leaves the bottom of the circle, 26.18 long.
  EXPECT_EQ(std::vector<double>({l[2].points[0].x, l[2].points[0].y, l[2].points[1].x, l[2].points[1].y}),
            std::vector<double>({100, 110, 100, 150}));
  // C's free length is 50 − 10 − 10 = 30. Since 78.54 is above 60, the thickness is 3 (3 × 30 = 90
  // covers it). The bar is then 26.18 long and ends at y 110 + 26 = 136.
  EXPECT_EQ(std::vector<double>({l[3].points[0].x, l[3].points[0].y, l[3].points[1].x, l[3].points[1].y}),
            std::vector<double>({100, 110, 100, 136}));
  EXPECT_EQ(l[3].epaisseur, 3);
  // One grey disc with a dark red ring per record of A.
  std::vector<std::tuple<double, TCouleur, TCouleur>> cercles;
  // For each record there is a grey disc 20 wide and a dark red ring 18 wide, both filled grey.
  for (const TTrait& t : f.ima.traits)
    if (t.genre == "Ellipse") cercles.emplace_back(t.points[1].x - t.points[0].x, t.couleur, t.remplissage);
  const std::vector<std::tuple<double, TCouleur, TCouleur>> attendus = {
      {20, kGrisClair, kGrisClair}, {18, kRougeFonce, kGrisClair}, {20, kGrisClair, kGrisClair},
      {18, kRougeFonce, kGrisClair}};
  EXPECT_EQ(cercles, attendus);
}

TEST(AfficheProbabilites, SoiMemeTropPresTotalNulEtSeuil) {
  struct Cas {
    std::vector<std::tuple<double, double, double>> records;
    int nbLignes;
    int nbCercles;
    const char* raison;
  };
  const std::vector<Cas> cas = {
      {{{2, 2, 7}}, 0, 3, "a share to itself: no bar, the inner disc filled dark red"},
      {{{1, 5, 7}}, 0, 2, "a destination inside the origin's circle: neither bar nor dotted line"},
      {{{2, 3, 5}, {2, 1, -5}}, 0, 4, "an origin of total 0: its circles only"},
      {{{1, 2, 3}, {1, 3, 0.5}}, 2, 4, "below the threshold: no bar, the circle still drawn"},
  };
  for (const Cas& c : cas) {
    TProbabilites f;
    // Node 5 sits 5 pixels from A, inside A's circle of radius 10.
    f.t.m.Noeuds[5].XEcran = 105;
    f.t.m.Noeuds[5].YEcran = 100;
    f.t.m.Affichage.SeuilAffichageArcs = 1;
    f.Records(c.records);
    f.Execute("menAfficheProbabilités");
    EXPECT_EQ(static_cast<int>(f.Lignes().size()), c.nbLignes) << c.raison;
    int cercles = 0;
    for (const TTrait& t : f.ima.traits) cercles += t.genre == "Ellipse";
    EXPECT_EQ(cercles, c.nbCercles) << c.raison;
    // For the self record, the last stroke is the inner disc, 18 wide, filled dark red.
    if (c.records.size() == 1 && std::get<0>(c.records[0]) == std::get<1>(c.records[0])) {
      EXPECT_EQ(f.ima.traits.back().remplissage, kRougeFonce) << c.raison;
      EXPECT_EQ(f.ima.traits.back().points[1].x - f.ima.traits.back().points[0].x, 18) << c.raison;
    }
  }
}

// The seed is fixed, so the random records repeat from run to run. Node 4 is given code 2 and
// moved to x 300, so both routines face the same duplicate code.
TEST(Attractions, FormesRapidesEgalesAuxFormesSimples) {
  std::mt19937 g(34);
  for (int essai = 0; essai < 20; ++essai) {
    std::vector<std::tuple<double, double, double>> r;
    const int n = 1 + static_cast<int>(g() % 40);
    for (int i = 0; i < n; ++i)
      r.emplace_back(1 + g() % 7, 1 + g() % 7, (static_cast<int>(g() % 41) - 10) * (g() % 7 == 0 ? 0.5 : 1.0));
    TFlux a, b;
    for (TFlux* f : {&a, &b}) {
      // Two nodes share code 2: the first one is the one drawn.
      f->t.m.Noeuds[4].Code = 2;
      f->t.m.Noeuds[4].XEcran = 300;
      f->Records(r);
    }
    AfficheAttractions(a.t.m);
    AfficheAttractionsSimple(b.t.m);
    AfficheAutoAttractions(a.t.m);
    AfficheAutoAttractionsSimple(b.t.m);
    ASSERT_EQ(a.ima.traits.size(), b.ima.traits.size());
    for (std::size_t k = 0; k < a.ima.traits.size(); ++k) {
      EXPECT_EQ(a.ima.traits[k].genre, b.ima.traits[k].genre);
      EXPECT_EQ(a.ima.traits[k].couleur, b.ima.traits[k].couleur);
      EXPECT_EQ(a.ima.traits[k].remplissage, b.ima.traits[k].remplissage);
      EXPECT_EQ(a.ima.traits[k].epaisseur, b.ima.traits[k].epaisseur);
      for (std::size_t p = 0; p < a.ima.traits[k].points.size(); ++p) {
        EXPECT_EQ(a.ima.traits[k].points[p].x, b.ima.traits[k].points[p].x);
        EXPECT_EQ(a.ima.traits[k].points[p].y, b.ima.traits[k].points[p].y);
      }
    }
    // Both routines must also agree on the width and colour stored for each record.
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(a.t.m.Valeurs.ArcsVal1[i].Epaisseur, b.t.m.Valeurs.ArcsVal1[i].Epaisseur);
      EXPECT_EQ(a.t.m.Valeurs.ArcsVal1[i].Couleur, b.t.m.Valeurs.ArcsVal1[i].Couleur);
    }
  }
}

}  // namespace

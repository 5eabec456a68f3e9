/*
 * Tests zooming and moving the view through the TCarteTest fixture. In its start view, world (X,
 * Y) lies at picture (X, 800 − Y) on a 1000 × 800 picture. The cases cover the zoom factor by
 * button and modifier keys, and zooming about a clicked point so that the nearest node stays under
 * it. They also cover recentring on a node under a tilt, zooming to a rectangle, fitting every
 * node, and dragging the view. Most tests read the saved view back from the settings file with
 * LitIni, to check it matches the view in use.
 */
#include "display/zoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "display/carte_test.h"
#include "model/reglages.h"
#include "platform/texte.h"

namespace {

// World (X, Y) lies at picture (X, 800 - Y) in the fixture's start view.

TEST(FacteurZoom, ParBoutonEtTouches) {
  // shift is a key mask: 1 Shift, 2 Ctrl, 4 Alt. Only the exact value 2 gives the large step (1.3
  // or 0.7).
  struct {
    int bouton, shift;
    double facteur;
    const char* raison;
  } cas[] = {
      {1, 0, 1.05, "left button: the drawing shows smaller"},
      {1, 2, 1.3, "Ctrl alone: the large step"},
      {1, 1, 1.05, "Shift alone is no large step"},
      {1, 3, 1.05, "Ctrl with Shift is not Ctrl alone"},
      {1, 6, 1.05, "Ctrl with Alt is not Ctrl alone"},
      {2, 0, 0.95, "right button: the drawing shows larger"},
      {2, 2, 0.7, "right button, Ctrl alone"},
      {4, 0, 0.95, "middle button as the right one"},
      {4, 2, 0.7, "middle button, Ctrl alone"},
      {2, 7, 0.95, "all three keys"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(FacteurZoom(c.bouton, c.shift), c.facteur) << c.raison;
    TCarteTest t;
    t.Noeud(100, 400);
    t.m.Affichage.CoeffZoom = 2;
    t.Projette();
    ZoomeAutourDuPoint(t.m, 50, 400, c.bouton, c.shift);
    // The new coefficient is the old times the factor: 2 × 1.3 = 2.6 with Ctrl.
    EXPECT_EQ(t.m.Affichage.CoeffZoom, static_cast<float>(2 * c.facteur)) << c.raison;
  }
}

TEST(ZoomeAutourDuPoint, LeNoeudLePlusProcheResteSousLePoint) {
  struct {
    float x;
    int attendu;
    const char* raison;
  } cas[] = {
      {200, 1, "equally near: the lower index wins"},
      {201, 2, "node 2 nearer"},
      {199, 1, "node 1 nearer"},
  };
  // The nodes show at picture x 100 and 300; a click at 200 is a tie. The tolerance is 5 pixels.
  for (const auto& c : cas) {
    TCarteTest t;
    t.Noeud(100, 400);
    t.Noeud(300, 400);
    t.Projette();
    ZoomeAutourDuPoint(t.m, c.x, 400, 1, 0);
    const TNoeud& n = t.N(c.attendu);
    EXPECT_LE(std::fabs(n.XEcran - c.x), 5) << c.raison;
    EXPECT_LE(std::fabs(n.YEcran - 400), 5) << c.raison;
    EXPECT_GT(std::fabs(t.N(3 - c.attendu).XEcran - c.x), 5) << c.raison;
  }
}

TEST(ZoomeAutourDuPoint, UnCodePartageRameneLePremierNoeudDeCeCode) {
  TCarteTest t;
  t.Noeud(100, 400, 7);
  t.Noeud(500, 400, 7);
  t.Projette();
  // Both nodes carry code 7. Node 2 is nearer the click, yet node 1 comes under the point as the
  // first node of that code.
  ZoomeAutourDuPoint(t.m, 490, 400, 2, 0);
  EXPECT_LE(std::fabs(t.N(1).XEcran - 490), 5) << "node 2 was nearer, node 1 carries its code first";
  EXPECT_LE(std::fabs(t.N(1).YEcran - 400), 5);
}

TEST(ZoomeAutourDuPoint, SansNoeudProcheLaVueGardeSonOrigine) {
  struct {
    bool noeudLointain;
    const char* raison;
  } cas[] = {
      {false, "empty graph: no node to look up"},
      {true, "the only node lies beyond the search's start distance"},
  };
  for (const auto& c : cas) {
    TCarteTest t;
    if (c.noeudLointain) t.Noeud(5e8f, 400);
    t.m.Affichage.AbscisseZoom = 12;
    t.m.Affichage.OrdonnéeZoom = 34;
    t.Projette();
    // Ctrl alone scales 1 to 1.3 even with no node found, but the origin (12, 34) is kept, and
    // "1.3" is saved.
    ZoomeAutourDuPoint(t.m, 500, 400, 1, 2);
    EXPECT_EQ(t.m.Affichage.CoeffZoom, 1.3f) << c.raison;
    EXPECT_EQ(t.m.Affichage.AbscisseZoom, 12) << c.raison;
    EXPECT_EQ(t.m.Affichage.OrdonnéeZoom, 34) << c.raison;
    EXPECT_EQ(LitIni(t.m, "Affichage", "CoeffZoom"), "1.3") << c.raison;
  }
}

TEST(ZoomeAutourDuPoint, EnregistreLaVueEnNotationSimple) {
  TCarteTest t;
  t.Noeud(100, 400);
  t.m.Affichage.CoeffZoom = 2;
  t.Projette();
  ZoomeAutourDuPoint(t.m, 300, 250, 1, 0);
  const TAffichage& a = t.m.Affichage;
  // 2 × 1.05 = 2.1 is saved in plain notation; both origin values are saved as StrSimple gives
  // them, without blanks.
  EXPECT_EQ(LitIni(t.m, "Affichage", "CoeffZoom"), "2.1");
  EXPECT_EQ(LitIni(t.m, "Affichage", "AbscisseZoom"), SansBlancs(StrSimple(a.AbscisseZoom)));
  EXPECT_EQ(LitIni(t.m, "Affichage", "OrdonnéeZoom"), SansBlancs(StrSimple(a.OrdonnéeZoom)));
  EXPECT_EQ(t.ima.traits.front().genre, "Efface") << "the picture is cleared, then the nodes drawn";
  EXPECT_EQ(t.Traits("Ellipse"), 1);
}

// The node at the world origin, the point (500, 500); the view starts with
// the node at (0, 800 cos θ).
TEST(RecentreSurNoeud, SousUneInclinaisonLesPassesRestentBornees) {
  const double pi = std::numbers::pi;
  struct {
    double angle;
    double ecartVertical;  // left between the node and the point, pixels
    const char* raison;
  } cas[] = {
      {0, 0, "no tilt: one pass"},
      {pi / 3, 5, "cos 0.5: halved at each pass, within the tolerance"},
      {std::acos(0.01), 492 * std::pow(0.99, 51), "51 corrections at most, each taking 1% of what is left"},
      {pi / 2, 500, "at 90° a move does not bring the node nearer"},
      {5 * pi / 6, 500 - 800 * std::cos(5 * pi / 6), "beyond 90° a move throws it farther: taken back"},
  };
  for (const auto& c : cas) {
    TCarteTest t;
    t.Noeud(0, 0);
    t.m.Affichage.AngleVertical = c.angle;
    t.Projette();
    RecentreSurNoeud(t.m, 1, 500, 500);
    const TNoeud& n = t.N(1);
    EXPECT_NEAR(n.XEcran, 500, 0.01) << c.raison;
    if (c.angle == pi / 3) {
      EXPECT_LE(500 - n.YEcran, c.ecartVertical) << c.raison;
    } else {
      EXPECT_NEAR(500 - n.YEcran, c.ecartVertical, 0.5) << c.raison;
    }
    // Whatever the angle, the origin must stay bounded, not grow pass after pass.
    EXPECT_LT(std::fabs(t.m.Affichage.OrdonnéeZoom), 100000) << c.raison;
  }
}

// The rectangle from picture (100, 100) to (400, 300) covers the world
// from (100, 700) to (400, 500).
TEST(ZoomeSurRectangle, LaDiagonaleRemplitLImageQuelQueSoitLeSensDuTrace) {
  struct {
    float x1, y1, x2, y2;
  } cas[] = {{100, 100, 400, 300}, {400, 300, 100, 100}, {100, 300, 400, 100}, {400, 100, 100, 300}};
  // Diagonal of the 300 × 200 rectangle over that of the 1000 × 800 picture: about 0.2816. Node 2
  // then lands near (1065, 710).
  const double coeff = std::sqrt(300.0 * 300 + 200 * 200) / std::sqrt(1000.0 * 1000 + 800 * 800);
  for (const auto& c : cas) {
    TCarteTest t;
    t.Noeud(100, 700);
    t.Noeud(400, 500);
    t.Projette();
    // The corners may be given in any order; all four give the same view.
    ZoomeSurRectangle(t.m, c.x1, c.y1, c.x2, c.y2);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    EXPECT_NEAR(t.m.Affichage.CoeffZoom, coeff, 1e-6);
    EXPECT_NEAR(t.N(1).XEcran, 0, 0.01) << "upper left corner at the picture origin";
    EXPECT_NEAR(t.N(1).YEcran, 0, 0.01);
    EXPECT_NEAR(t.N(2).XEcran, 300 / coeff, 0.01);
    EXPECT_NEAR(t.N(2).YEcran, 200 / coeff, 0.01);
    EXPECT_GT(t.Traits("Ellipse"), 0) << "redrawn";
  }
}

// Every node inside the picture, whatever the graph's shape and the
// picture's: the fit by the box's diagonal cut off the long side.
TEST(ZoomeSurTousLesNoeuds, ChaqueNoeudDansLImage) {
  struct {
    std::vector<std::pair<float, float>> noeuds;
    double largeur, hauteur;
    const char* raison;
  } cas[] = {
      {{{0, 0}, {0, 900}, {0, 1800}, {0, 2700}, {0, 3600}, {0, 4500}, {0, 5400}, {0, 6300}, {0, 7200}, {0, 8100}},
       1000, 800, "ten nodes north to south"},
      {{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}, {70, 0}, {80, 0}, {90, 0}},
       800, 1000, "ten nodes west to east in a tall picture"},
      {{{100, 700}, {400, 500}, {250, 600}}, 1600, 1000, "a small box is enlarged"},
      {{{-5000, -300}, {-4000, 200}}, 1600, 1000, "negative positions"},
      {{{0, 0}, {5, 5}, {99999999, 3}}, 1600, 1000, "one node far away"},
      {{{0, 0}, {3, 4}, {0, 99999999}}, 800, 1000, "one node far to the north"},
  };
  for (const auto& c : cas) {
    TCarteTest t;
    TSurfaceTest ima(c.largeur, c.hauteur);
    t.m.Affichage.Ima = &ima;
    for (const auto& [x, y] : c.noeuds) t.Noeud(x, y);
    t.Projette();
    ZoomeSurTousLesNoeuds(t.m);
    float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
    for (int i = 1; i <= t.m.NbNoeuds; ++i) {
      const TNoeud& n = t.N(i);
      EXPECT_TRUE(n.XEcran >= 0 && n.XEcran <= c.largeur && n.YEcran >= 0 && n.YEcran <= c.hauteur)
          << c.raison << ": node " << i << " at " << n.XEcran << ", " << n.YEcran;
      xmin = std::min(xmin, n.XEcran), xmax = std::max(xmax, n.XEcran);
      ymin = std::min(ymin, n.YEcran), ymax = std::max(ymax, n.YEcran);
    }
    // Centred, and filling one side up to the margins.
    EXPECT_NEAR((xmin + xmax) / 2, c.largeur / 2, 0.5) << c.raison;
    EXPECT_NEAR((ymin + ymax) / 2, c.hauteur / 2, 0.5) << c.raison;
    EXPECT_TRUE(xmax - xmin >= c.largeur - 41 || ymax - ymin >= c.hauteur - 41) << c.raison;
    // The view is saved as it is used: the next projection keeps it.
    EXPECT_NEAR(Val(LitIni(t.m, "Affichage", "CoeffZoom")) / t.m.Affichage.CoeffZoom, 1, 1e-6) << c.raison;
    EXPECT_EQ(t.Traits("Ellipse"), 0) << "the caller redraws";
  }
}

TEST(ZoomeSurTousLesNoeuds, UnSeulPointGardeLEchelleEtLeCentre) {
  struct {
    float coeff, attendu;
    const char* raison;
  } cas[] = {
      {2.5f, 2.5f, "a usable scale stays"},
      {-2, -2, "the half turn stays"},
      {0, 1, "no scale: 1"},
  };
  for (const auto& c : cas) {
    TCarteTest t;
    // Both nodes sit at one point, so the box has no extent. The scale is kept unless it is 0, and
    // the point lands at the picture centre (500, 400).
    t.Noeud(700, -300);
    t.Noeud(700, -300);
    t.m.Affichage.CoeffZoom = c.coeff;
    ZoomeSurTousLesNoeuds(t.m);
    EXPECT_EQ(t.m.Affichage.CoeffZoom, c.attendu) << c.raison;
    EXPECT_NEAR(t.N(1).XEcran, 500, 0.01) << c.raison;
    EXPECT_NEAR(t.N(2).YEcran, 400, 0.01) << c.raison;
  }
}

TEST(ZoomeSurTousLesNoeuds, SansNoeudLaVueResteCommeElleEtait) {
  TCarteTest t;
  t.m.Affichage.CoeffZoom = 2;
  // With no node, the coefficient and the start origin (0, 800) stay.
  ZoomeSurTousLesNoeuds(t.m);
  EXPECT_EQ(t.m.Affichage.CoeffZoom, 2);
  EXPECT_EQ(t.m.Affichage.AbscisseZoom, 0);
  EXPECT_EQ(t.m.Affichage.OrdonnéeZoom, 800);
}

TEST(DeplaceVue, LePointDAppuiVientSousLePointDArrivee) {
  TCarteTest t;
  t.Noeud(100, 700);
  t.Projette();
  // The drag of (+30, −40) moves the origin from (0, 800) to (30, 760). The node goes from (100,
  // 100) to (130, 60).
  DeplaceVue(t.m, 100, 100, 130, 60);
  EXPECT_EQ(t.m.Affichage.AbscisseZoom, 30);
  EXPECT_EQ(t.m.Affichage.OrdonnéeZoom, 760);
  EXPECT_EQ(t.N(1).XEcran, 130);
  EXPECT_EQ(t.N(1).YEcran, 60);
  EXPECT_TRUE(t.ima.traits.empty()) << "nothing drawn";
}

}  // namespace

namespace {

TEST(VueMontreLeGraphe, UneVueLoinDesDonneesNeMontreRien) {
  TCarteTest t;
  t.Noeud(100, 400);
  t.Noeud(200, 300);
  t.Noeud(300, 200);
  t.Projette();
  EXPECT_TRUE(VueMontreLeGraphe(t.m));
  // A saved view far from the data: nothing shows until the fit.
  t.m.Affichage.AbscisseZoom = 50000;
  t.Projette();
  EXPECT_FALSE(VueMontreLeGraphe(t.m));
}

}  // namespace

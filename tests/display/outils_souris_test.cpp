/*
 * Tests mouse events on the map: how a press and a release become a zoom click, a zoom box, a hand
 * drag or a call to a tool callback, and what moving the pointer writes in the status panel. The
 * fixture derives from TCarteTest and replaces four TOutilsSouris callbacks with lambdas that
 * append to a trace. It then places two nodes and projects them. Clic sends a press followed by a
 * release, and the tests check the zoom fields, the strokes on the picture and the trace.
 */
#include "display/outils_souris.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "display/carte_test.h"

namespace {

// Simulated press and release on a picture.
struct TSourisTest : TCarteTest {
  TOutilsSouris& o = m.Souris;
  std::vector<std::string> trace;

  TSourisTest() {
    // The coordinates are cast to int so that the trace can be compared as exact text.
    o.TraiteClicCarte = [this](float x, float y, int b) {
      trace.push_back("TraiteClicCarte " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " +
                      std::to_string(b));
    };
    o.MontreModifArcs = [this] { trace.push_back("ModifArcs"); };
    o.MontreModifNoeuds = [this] { trace.push_back("ModifNoeuds"); };
    o.CaleImageDeFond = [this](float, float) { trace.push_back("CaleImageDeFond"); };
    Noeud(100, 700);  // picture (100, 100)
    Noeud(400, 500);  // picture (400, 300)
    Projette();
  }
  void Clic(float x1, float y1, float x2, float y2, int bouton = 1, int shift = 0) {
    EvenementSouris(m, TGenreSouris::Appui, bouton, shift, x1, y1);
    EvenementSouris(m, TGenreSouris::Relache, bouton, shift, x2, y2);
  }
};

TEST(EvenementSouris, SeuilEntreClicEtBoite) {
  struct {
    float dx, dy;
    bool boite;
    const char* raison;
  } cas[] = {
      {30, 19, false, "d = 49: a click, one zoom step"},
      {30, 20, true, "d = 50: a box"},
      {-30, -20, true, "d = 50 the other way"},
      {0, 0, false, "no move"},
  };
  for (const auto& c : cas) {
    TSourisTest t;
    t.m.Menus.Coche("menZoomSouris", true);
    t.Clic(200, 150, 200 + c.dx, 150 + c.dy);
    // A box zooms by its diagonal over that of the 1000 x 800 surface; for example sqrt(30² + 20²)
    // / sqrt(1000² + 800²) ≈ 36.06 / 1280.6 ≈ 0.0282. A click zooms by 1.05.
    const float attendu =
        c.boite ? static_cast<float>(std::sqrt(c.dx * c.dx + c.dy * c.dy) / std::sqrt(1000.0 * 1000 + 800 * 800))
                : 1.05f;
    EXPECT_FLOAT_EQ(t.m.Affichage.CoeffZoom, attendu) << c.raison;
    EXPECT_EQ(t.Traits("Ellipse"), 2) << "cleared and redrawn whole at the end: " << c.raison;
    // Zero depth means every hourglass set during the event was removed again.
    EXPECT_EQ(t.plateforme.profondeurSablier, 0);
  }
}

TEST(EvenementSouris, LeClicZoomeAvecLeBoutonEtLesTouches) {
  TSourisTest t;
  t.m.Menus.Coche("menZoomSouris", true);
  // Button 2 with shift state 2 gives a coefficient of 0.7, and node 2 ends up within 5 pixels of
  // the release point.
  t.Clic(400, 300, 402, 301, 2, 2);
  EXPECT_FLOAT_EQ(t.m.Affichage.CoeffZoom, 0.7f);
  EXPECT_LE(std::fabs(t.N(2).XEcran - 402), 5) << "the nearest node under the release point";
  EXPECT_LE(std::fabs(t.N(2).YEcran - 301), 5);
}

TEST(EvenementSouris, PrecedenceALaRelache) {
  struct {
    bool main, arcs, noeuds, calage, selection, zoom;
    std::vector<std::string> trace;
    bool deplace;
    const char* raison;
  } cas[] = {
      {true, true, true, true, true, true, {}, true, "the hand wins over everything"},
      {false, true, true, true, true, true, {"TraiteClicCarte 30 40 2", "ModifArcs"}, false, "arcs before nodes"},
      {false,
       false,
       true,
       true,
       true,
       true,
       {"TraiteClicCarte 30 40 2", "ModifNoeuds"},
       false,
       "an editor before a picking dialog"},
      {false, false, false, true, true, true, {"CaleImageDeFond"}, false, "calibration before picking"},
      {false, false, false, false, true, true, {"TraiteClicCarte 30 40 2"}, false, "picking before the zoom cursor"},
  };
  for (const auto& c : cas) {
    TSourisTest t;
    TOutilsSouris& o = t.o;
    o.OutilSouris = c.main ? "Main" : "Aucun";
    o.ModificationArcsActive = c.arcs;
    o.ModificationNoeudsActive = c.noeuds;
    o.PremiereDigitalisation = c.calage;
    o.SelectionNoeudsCM = c.selection;
    t.m.Menus.Coche("menZoomSouris", c.zoom);
    t.ima.traits.clear();
    t.Clic(10, 20, 30, 40, 2);
    EXPECT_EQ(t.trace, c.trace) << c.raison;
    // Only the hand moves the view, by dx = 30 - 10 = 20.
    EXPECT_EQ(t.m.Affichage.AbscisseZoom, c.deplace ? 20 : 0) << c.raison;
    EXPECT_EQ(t.m.Affichage.CoeffZoom, 1) << "no zoom: " << c.raison;
    if (!c.main) {
      EXPECT_TRUE(t.ima.traits.empty()) << "no redraw: " << c.raison;
    }
  }
}

TEST(EvenementSouris, LaMainDeplaceEtNeRedessineQueLesNoeuds) {
  TSourisTest t;
  t.Arc(1, 2);
  t.o.OutilSouris = "Main";
  // The drag moves the pointer by (+30, -40), and node 1, at picture point (100, 100), follows it
  // to (130, 60).
  t.Clic(100, 100, 130, 60);
  EXPECT_EQ(t.m.Affichage.AbscisseZoom, 30);
  EXPECT_EQ(t.m.Affichage.OrdonnéeZoom, 760);
  EXPECT_EQ(t.N(1).XEcran, 130);
  EXPECT_EQ(t.N(1).YEcran, 60);
  EXPECT_EQ(t.ima.traits.front().genre, "Efface");
  EXPECT_EQ(t.Traits("Ellipse"), 2);
  EXPECT_EQ(t.Traits("Ligne") + t.Traits("Polyligne") + t.Traits("Polygone"), 0) << "arcs wait for a full redraw";
}

TEST(EvenementSouris, SansOutilUnClicEffaceEtRedessineTout) {
  TSourisTest t;
  t.Arc(1, 2);
  t.ima.traits.clear();
  t.Clic(500, 500, 500, 500);
  EXPECT_EQ(t.ima.traits.front().genre, "Efface");
  EXPECT_EQ(t.Traits("Ellipse"), 2);
  EXPECT_GT(t.Traits("Ligne") + t.Traits("Polyligne"), 0) << "the arcs too";
  EXPECT_EQ(t.m.Affichage.CoeffZoom, 1);
}

TEST(EvenementSouris, ApresLaTouche99UnClicZoomeEncore) {
  TSourisTest t;
  // Only the tick these two buttons leave on menZoomSouris is checked; after that, a click on a
  // single point zooms by 1.05.
  t.m.Commandes.ExecuteBouton(8);
  t.m.Commandes.ExecuteBouton(99);
  ASSERT_TRUE(t.m.Menus.EstCoche("menZoomSouris"));
  t.Clic(400, 300, 400, 300);
  EXPECT_FLOAT_EQ(t.m.Affichage.CoeffZoom, 1.05f);
}

TEST(EvenementSouris, LAppuiRetientSonPointQuelQueSoitLOutil) {
  for (int bouton : {1, 2, 4}) {
    TSourisTest t;
    t.o.ModificationArcsActive = true;
    // A fractional point and shift state 7 check that the press stores the point exactly, with a
    // tool active, and calls no callback.
    EvenementSouris(t.m, TGenreSouris::Appui, bouton, 7, 12.5f, 34.25f);
    EXPECT_EQ(t.o.XAppui, 12.5f);
    EXPECT_EQ(t.o.YAppui, 34.25f);
    EXPECT_TRUE(t.trace.empty());
  }
}

TEST(EvenementSouris, PanneauTroisCoordonneesDuMonde) {
  struct {
    float x, y;
    float coeff, abscisse, ordonnee;
    const char* separateur;
    const char* texte;
    const char* raison;
  } cas[] = {
      {100.5f, 10, 3, 100, 20, ".", "1, 30", "x = AbscisseZoom + 0.5 at 3: 1.5 taken down"},
      {99.5f, 20.5f, 3, 100, 20, ".", "-2, -2", "x = AbscisseZoom - 0.5 at 3: -1.5 taken down to -2"},
      {100, 20, 3, 100, 20, ".", "0, 0", "the origin"},
      {100, 10, 900000, 90, 20, ",", "9000000, 9000000", "whole numbers up to seven digits"},
      {100, 10, 3000000, 90, 20, ",", "3E+07, 3E+07", "beyond, the exponent form"},
      {100.25f, 10, 7654321, 100, 20, ",", "1913580, 7,654321E+07", "the user's decimal separator"},
  };
  for (const auto& c : cas) {
    TSourisTest t;
    t.m.Locale.SeparateurDecimal = c.separateur;
    t.m.Affichage.CoeffZoom = c.coeff;
    t.m.Affichage.AbscisseZoom = c.abscisse;
    t.m.Affichage.OrdonnéeZoom = c.ordonnee;
    EvenementSouris(t.m, TGenreSouris::Deplacement, 0, 0, c.x, c.y);
    EXPECT_EQ(t.plateforme.panneaux[3], c.texte) << c.raison;
  }
}

}  // namespace

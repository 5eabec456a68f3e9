/*
 * Tests the drawing of arcs: the geometry of the arrow, arrowed lines and their recording in the
 * vector image, and the pass over one mode's arcs. That pass is checked for its filters, its
 * comparison colours, its detours through the node-colour and class drawers, and the fixed order
 * of the urban modes. The fixture places nodes at screen positions and adds arcs to a test model.
 * It then reads back the Ligne strokes that its test surface logged.
 */
#include "display/arcs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/image_vectorielle.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

// Three distinct colours, so a stroke's colour tells which of the mode's colours was used: the
// plain colour, colour P or colour M.
constexpr TCouleur kRue = RGB(10, 20, 30);
constexpr TCouleur kRueP = RGB(40, 50, 60);
constexpr TCouleur kRueM = RGB(70, 80, 90);

// Nodes at screen positions; arcs of the one-way mode "Rue 25 VI" (code 75)
// unless said otherwise.
struct TArcsTest : TModeleTest {
  // ima receives the screen strokes, and imaVec is set as the vector-image surface.
  TSurfaceTest ima, imaVec;
  TArcsTest() {
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    // A graphic scale of 1 gives wings that reach 10 pixels back. Arrows are switched on so that
    // one-way arcs get them.
    m.Affichage.EchelleGraphique = 1;
    m.Affichage.AfficheFleches = 1;
    TMode& rue = m.ModeRue25VI();
    rue.Oriente = true;
    rue.Epaisseur = 3;
    rue.Couleur = kRue;
    rue.CouleurP = kRueP;
    rue.CouleurM = kRueM;
  }
  // Appends a node and returns its index. NbNoeuds is the vector's size minus one, so the first
  // element of the vector is not a node, and the first node a test adds gets index 1, as the
  // middle-height callback checks.
  int16_t Noeud(double x, double y, bool dessine = true) {
    TNoeud n;
    n.XEcran = static_cast<float>(x), n.YEcran = static_cast<float>(y);
    n.Dessine = dessine;
    m.Noeuds.push_back(n);
    m.NbNoeuds = static_cast<int32_t>(m.Noeuds.size()) - 1;
    return static_cast<int16_t>(m.NbNoeuds);
  }
  // Appends an arc with time 12 and length 8, values the middle-height callback checks. The
  // returned reference is valid only until the next push_back.
  TArc& Arc(int16_t de, int16_t vers, int16_t mode = 75, bool oriente = true) {
    TArc a;
    a.IndiceDe = de, a.IndiceVers = vers, a.Mode = mode, a.Oriente = oriente;
    a.Temps = 12, a.Longueur = 8;
    m.Arcs.push_back(a);
    m.NbArcs = static_cast<int32_t>(m.Arcs.size()) - 1;
    return m.Arcs.back();
  }
  // Only straight lines count: clears and the other kinds the surface logs are skipped.
  std::vector<TTrait> Lignes() const {
    std::vector<TTrait> r;
    for (const auto& t : ima.traits)
      if (t.genre == "Ligne") r.push_back(t);
    return r;
  }
};

bool Proche(double a, double b) { return std::fabs(a - b) < 1e-9; }

TEST(CalculeFleche, AilesSelonLeSensDuSegment) {
  // For the 3-4-5 direction, c = 8 and s = 6. Each wing tip lies 10 back along the segment and 10
  // across it. For (8, 6) the tips are (-14, 2) and (-2, -14), both 10√2 from the middle.
  const double c = 10 * std::cos(std::atan(0.75)), s = 10 * std::sin(std::atan(0.75));
  // Middle M = (0, 0) in every case: the segment runs from -(dx, dy)/2 to +(dx, dy)/2.
  struct {
    double dx, dy;
    double bx, by, a1x, a1y, a2x, a2y;
    const char* sens;
  } cas[] = {
      {8, 6, -c, -s, -c - s, -s + c, -c + s, -s - c, "down right"},
      {-8, -6, c, s, c - s, s + c, c + s, s - c, "up left"},
      {8, -6, -c, s, -c - s, s - c, -c + s, s + c, "up right"},
      {-8, 6, c, -s, c - s, -s - c, c + s, -s + c, "down left"},
      {0, 6, 0, -10, -10, -10, 10, -10, "straight down"},
      {0, -6, 0, 10, -10, 10, 10, 10, "straight up"},
      {8, 0, -10, 0, -10, -10, -10, 10, "right"},
      {-8, 0, 10, 0, 10, -10, 10, 10, "left"},
  };
  for (const auto& k : cas) {
    TPointFleche milieu, a1, a2;
    // The segments are centred on the origin, so the middle must come out as (0, 0) and the wing
    // tips read directly as offsets from it.
    ASSERT_TRUE(CalculeFleche(-k.dx / 2, -k.dy / 2, k.dx / 2, k.dy / 2, 10, milieu, a1, a2)) << k.sens;
    EXPECT_TRUE(Proche(milieu.x, 0) && Proche(milieu.y, 0)) << k.sens;
    EXPECT_TRUE(Proche(a1.x, k.a1x) && Proche(a1.y, k.a1y)) << k.sens << ": " << a1.x << ", " << a1.y;
    EXPECT_TRUE(Proche(a2.x, k.a2x) && Proche(a2.y, k.a2y)) << k.sens << ": " << a2.x << ", " << a2.y;
    // Both wings are L sqrt 2 long and at 45 degrees to the segment.
    EXPECT_TRUE(Proche(std::hypot(a1.x, a1.y), 10 * std::sqrt(2.0))) << k.sens;
  }
  TPointFleche milieu, a1, a2;
  // Equal ends give no direction, so the call returns false; its outputs are not checked.
  EXPECT_FALSE(CalculeFleche(5, 5, 5, 5, 10, milieu, a1, a2)) << "a point has no direction";
}

TEST(TraceLigneFlechee, ArcHorizontalDeLaPartie) {
  TArcsTest t;
  t.m.Menus.Coche("menImageVectorielle", true);
  // The vector-image item is ticked and the metafile opened, so the strokes are recorded as well
  // as drawn.
  OuvreMetafichier(t.m);
  TraceLigneFlechee(t.m, 100, 50, 300, 50);
  FermeMetafichier(t.m);
  const auto l = t.Lignes();
  ASSERT_EQ(l.size(), 3u);
  // A horizontal segment from x 100 to x 300. The arrow sits at the middle, x 200, with wings
  // reaching 10 back to x 190 and 10 above and below.
  const double attendu[3][4] = {{100, 50, 300, 50}, {200, 50, 190, 40}, {200, 50, 190, 60}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(l[i].points[0].x, attendu[i][0]) << i;
    EXPECT_EQ(l[i].points[0].y, attendu[i][1]) << i;
    EXPECT_EQ(l[i].points[1].x, attendu[i][2]) << i;
    EXPECT_EQ(l[i].points[1].y, attendu[i][3]) << i;
  }
  ASSERT_EQ(t.m.ImageVectorielle.MetaFichier->size(), 3u) << "segment and wings recorded";
  // The last recorded stroke is the lower wing, which ends at (190, 60).
  EXPECT_EQ((*t.m.ImageVectorielle.MetaFichier)[2].points[1], (TPointEcran{190, 60}));
}

TEST(TraceLigneFlechee, FlechesCoupeesOuEchelleGraphique) {
  struct {
    int16_t fleches;
    double echelle;
    std::size_t nbLignes;
    double aileX;
  } cas[] = {{0, 1, 1, 0}, {1, 2, 3, 180}, {1, 0.5, 3, 195}};
  for (const auto& c : cas) {
    TArcsTest t;
    t.m.Affichage.AfficheFleches = c.fleches;
    t.m.Affichage.EchelleGraphique = c.echelle;
    TraceLigneFlechee(t.m, 100, 50, 300, 50);
    const auto l = t.Lignes();
    ASSERT_EQ(l.size(), c.nbLignes) << c.fleches << " " << c.echelle;
    if (c.nbLignes == 3) {
      EXPECT_EQ(l[1].points[1].x, c.aileX);
    }
  }
}

TEST(AfficheArcsDuMode, FlecheSeulementPourUnArcEtUnModeOrientesEnVuePlate) {
  struct {
    bool modeOriente, arcOriente;
    double hauteur;
    std::size_t nbLignes;
    const char* raison;
  } cas[] = {
      {true, true, 0, 3, "one-way arc of a one-way mode: the line and two wings"},
      {true, true, 5, 2, "tilted view: two halves through the raised middle, no arrow"},
      {true, false, 0, 2, "two-way arc of a one-way mode"},
      {false, true, 0, 2, "one-way arc of a two-way mode"},
  };
  for (const auto& c : cas) {
    TArcsTest t;
    t.m.ModeRue25VI().Oriente = c.modeOriente;
    // Replaces the middle-height calculation. It checks the arguments the pass hands it (arc 1
    // from node 1 to node 2, at x 100 and x 300) and returns the case's height.
    t.m.DessinArcs.CalculeHauteurMilieuArc = [&](TModele&, float temps, float longueur, int16_t mode, double x1,
                                                   double, double x2, double, int32_t arc, int32_t de,
                                                   int32_t vers) {
      EXPECT_EQ(temps, 12);
      EXPECT_EQ(longueur, 8);
      EXPECT_EQ(mode, 75);
      EXPECT_EQ(x1, 100);
      EXPECT_EQ(x2, 300);
      EXPECT_EQ(arc, 1);
      EXPECT_EQ(de, 1);
      EXPECT_EQ(vers, 2);
      return c.hauteur;
    };
    const int16_t a = t.Noeud(100, 50), b = t.Noeud(300, 50);
    t.Arc(a, b, 75, c.arcOriente);
    AfficheArcsDuMode(t.m, "Rue 25 VI");
    const auto l = t.Lignes();
    ASSERT_EQ(l.size(), c.nbLignes) << c.raison;
    for (const auto& trait : l) {
      EXPECT_EQ(trait.couleur, kRue) << c.raison;
      EXPECT_EQ(trait.epaisseur, 3) << c.raison;
    }
    if (c.nbLignes == 2) {
      // With two halves, the first half ends at the middle x 200, raised by the height: y 50 - 5 =
      // 45 in the tilted case.
      EXPECT_EQ(l[0].points[1].x, 200) << c.raison;
      EXPECT_EQ(l[0].points[1].y, 50 - c.hauteur) << c.raison;
    }
    // The pass records which mode it drew.
    EXPECT_EQ(t.m.ModeArcDessine.Nom, "Rue 25 VI");
  }
}

TEST(AfficheArcsDuMode, EnregistreLesDeuxMoitiesEnPlusDesTraitsDeLaFleche) {
  TArcsTest t;
  t.m.Menus.Coche("menImageVectorielle", true);
  const int16_t a = t.Noeud(100, 50), b = t.Noeud(300, 50);
  t.Arc(a, b);
  OuvreMetafichier(t.m);
  AfficheArcsDuMode(t.m, "Rue 25 VI");
  FermeMetafichier(t.m);
  const TListeTraits& image = *t.m.ImageVectorielle.MetaFichier;
  // The metafile holds the whole line and its two wings first, at positions 0 to 2. The two halves
  // follow, meeting at the flat middle (200, 50).
  ASSERT_EQ(image.size(), 5u) << "whole line, two wings, two halves";
  EXPECT_EQ(image[3].points[1], (TPointEcran{200, 50}));
  EXPECT_EQ(image[4].points[0], (TPointEcran{200, 50}));
  for (const auto& trait : image) {
    EXPECT_EQ(trait.couleurPlume, kRue);
    EXPECT_EQ(trait.epaisseur, 3);
  }
}

TEST(AfficheArcsDuMode, ArcsDessinesSeulementEntreDeuxNoeudsDessines) {
  TArcsTest t;
  const int16_t a = t.Noeud(0, 0), b = t.Noeud(10, 0), cache = t.Noeud(20, 0, false);
  t.Arc(a, b, 75, false);
  t.Arc(a, cache, 75, false);
  t.Arc(0, b, 75, false);   // origin missing from the nodes
  t.Arc(a, 99, 75, false);  // index beyond the nodes
  t.Arc(b, a, 7, false);    // another mode
  // Skipped: the arc to the hidden node, the arcs using index 0 and index 99, and the arc of mode
  // 7. The one kept two-way arc gives two halves.
  AfficheArcsDuMode(t.m, "Rue 25 VI");
  EXPECT_EQ(t.Lignes().size(), 2u) << "only the first arc, as two halves";
  // The surface is refreshed once for the whole pass.
  EXPECT_EQ(t.ima.rafraichissements, 1);
}

TEST(AfficheArcsDuMode, CouleursDeLaComparaison) {
  TArcsTest t;
  t.m.DessinArcs.Check3D1 = 1;
  const int16_t a = t.Noeud(0, 0), b = t.Noeud(10, 0);
  for (int i = 0; i < 5; ++i) t.Arc(a, b, 75, false);
  // Arc 5 has no mark in the table: it counts as 0.
  t.m.DessinArcs.MarquesArcs = {0, 1, -1, 0, 7};
  AfficheArcsDuMode(t.m, "Rue 25 VI");
  const auto l = t.Lignes();
  ASSERT_EQ(l.size(), 10u);
  const TCouleur attendu[] = {kRue, kRueM, kRueP, kRueP, kRueP};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l[2 * i].couleur, attendu[i]) << "arc " << i + 1;
  EXPECT_EQ(l[6].couleur, kRueP) << "mark 7 keeps the colour of the arc before";
}

TEST(AfficheArcsDuMode, NomInconnuDessineLesArcsDeCodeZeroEnNoir) {
  TArcsTest t;
  const int16_t a = t.Noeud(0, 0), b = t.Noeud(10, 0);
  t.Arc(a, b, 0, false);
  t.Arc(a, b, 75, false);
  // A name that matches no mode: the arc of code 0 is drawn, in black at width 0, and the arc of
  // code 75 is left out.
  AfficheArcsDuMode(t.m, "Trottinette");
  const auto l = t.Lignes();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].couleur, RGB(0, 0, 0));
  EXPECT_EQ(l[0].epaisseur, 0);
  EXPECT_EQ(t.plateforme.historiquePanneau5.front(), "Affiche les arcs ...");
}

TEST(AfficheArcsDuMode, CouleursDesNoeudsPassentLArcAuxClasses) {
  TArcsTest t;
  t.m.Menus.Coche("menCouleursNoeuds", true);
  const int16_t a = t.Noeud(0, 0), b = t.Noeud(10, 0);
  t.Arc(a, b);
  std::vector<std::string> appels;
  t.m.DessinArcs.TraceArcCouleursNoeuds = [&](TModele&, int32_t arc) { appels.push_back("noeuds " + std::to_string(arc)); };
  t.m.DessinArcs.TraceArcCouleursClasses = [&](TModele&, int32_t de, int32_t vers) {
    appels.push_back("classes " + std::to_string(de) + "-" + std::to_string(vers));
  };
  AfficheArcsDuMode(t.m, "Rue 25 VI");
  // With this flag set, the second pass hands each arc's two node indices to the class drawer
  // instead of the node-colour drawer.
  t.m.DessinArcs.btnDXFCouleurNoeuds = 1;
  AfficheArcsDuMode(t.m, "Rue 25 VI");
  // Arc 0 opens the node-colour pass; the class drawer has none.
  EXPECT_EQ(appels, (std::vector<std::string>{"noeuds 0", "noeuds 1", "classes 1-2"}));
  EXPECT_TRUE(t.Lignes().empty()) << "the class drawers draw instead";
}

TEST(AfficheModesUrbains, OnzeModesDansLOrdreEnUnSeulEnregistrement) {
  TArcsTest t;
  t.m.Menus.Coche("menImageVectorielle", true);
  const int16_t a = t.Noeud(0, 0), b = t.Noeud(10, 0);
  t.Arc(a, b, 9, false);   // Marche 5, last of the list
  t.Arc(a, b, 63, false);  // Voie Rapide Urbaine 65 VI, first
  AfficheModesUrbains(t.m);
  std::vector<std::string> messages;
  // Each mode's message once, however often its arcs report progress.
  for (const auto& p : t.plateforme.historiquePanneau5)
    if (!p.empty() && (messages.empty() || messages.back() != p)) messages.push_back(p);
  const std::vector<std::string> attendu = {
      "Affiche les arcs Voie Rapide Urbaine 65 VI...", "Affiche les arcs Boulevard 35 VI...",
      "Affiche les arcs Rue 25 VI...",                 "Affiche les arcs Artère Urbaine 50 VI...",
      "Affiche les arcs Bus 8...",                     "Affiche les arcs Bus 15...",
      "Affiche les arcs Bus 25...",                    "Affiche les arcs Tram 18...",
      "Affiche les arcs Tram 45...",                   "Affiche les arcs Marche 3...",
      "Affiche les arcs Marche 5..."};
  EXPECT_EQ(messages, attendu);
  // All eleven modes go into one recording, closed when the pass ends. The two arcs, two halves
  // each, make the four strokes.
  EXPECT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Fermee);
  EXPECT_EQ(t.m.ImageVectorielle.MetaFichier->size(), 4u) << "both arcs, two halves each";
  EXPECT_TRUE(t.plateforme.panneaux[5].empty()) << "the progress ends cleared";
}

}  // namespace

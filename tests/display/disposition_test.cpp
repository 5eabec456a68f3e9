/*
 * Checks how the window layout places the two drawing surfaces, Ima for the bitmap picture and
 * ImaVec for the vector one, together with their frames and scroll bars. The menImageVectorielle
 * tick picks the current surface, and Affichage.PlaceImage says which surface holds a picture.
 * DisposeImages sizes the current surface to the window when it holds no picture, or puts it in a
 * frame with bars when it does; it then hides everything else and notifies the window observer.
 * DefileImage, MasqueImages, BasculeImageVectorielle and EffaceImages are checked against that
 * layout.
 */
#include "display/disposition.h"

#include <gtest/gtest.h>

#include "display/menus_vyrzek.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

// A window with an inner area of 300 x 200 mm, scroll bars 5 mm thick and a
// status bar reaching 6 mm into the inner area.
struct TFenetreTest {
  TModeleTest t;
  TFenetre& f = t.m.Affichage.Fenetre;
  int rafraichissements = 0;
  // Menus are declared first so that Vectorielle can tick menImageVectorielle. Each scroll bar
  // gets its thickness in the dimension it takes away from the frame.
  TFenetreTest() {
    DeclareMenusVyrZek(t.m.Menus);
    f.LargeurInterieure = 300;
    f.HauteurInterieure = 200;
    f.HauteurBarreEtat = 6;
    for (TBarreDefilement* b : {&f.HScroll1, &f.HScroll2}) b->Hauteur = 5;
    for (TBarreDefilement* b : {&f.VScroll1, &f.VScroll2}) b->Largeur = 5;
    // Each layout pass is expected to call this once, and tests compare the count.
    f.Observateur = [this] { ++rafraichissements; };
  }
  // Ticking the menu makes ImaVec the current surface; unticking it makes Ima current.
  void Vectorielle(bool v) { t.m.Menus.Coche("menImageVectorielle", v); }
  // Everything the layout may show, shown, to see what it hides.
  void ToutMontrer() {
    TControle* tous[] = {&f.HScroll1, &f.VScroll1, &f.HScroll2, &f.VScroll2,
                         &f.ImaContientIma, &f.ImaContientImaVec, &f.Ima, &f.ImaVec};
    for (TControle* c : tous) c->Visible = true;
  }
};

// One case of a layout without a background picture: which surface is current, where PlaceImage
// says the picture is, and the text shown if the case fails.
struct TCasSansFond {
  bool vectorielle;
  std::string place;  // a picture in the other surface changes nothing
  const char* raison;
};

TEST(DisposeImages, SansImageDeFondLaSurfaceCouranteRemplitLaFenetre) {
  const TCasSansFond cas[] = {
      {true, "Aucune", "vector surface, no picture"},
      {false, "Aucune", "bitmap surface, no picture"},
      {false, "DansImaVec", "bitmap surface, the picture is in the other one"},
      {true, "DansIma", "vector surface, the picture is in the other one"},
  };
  for (const auto& c : cas) {
    TFenetreTest w;
    w.Vectorielle(c.vectorielle);
    w.t.m.Affichage.PlaceImage = c.place;
    w.ToutMontrer();
    // Both surfaces start shifted left so the test can see the layout put the current one back at
    // 0.
    w.f.Ima.Gauche = w.f.ImaVec.Gauche = -40;
    DisposeImages(w.t.m);
    // The current surface must take the whole 300 x 200 inner area from the top-left corner; the
    // status bar is not subtracted when there is no picture.
    const TControle& s = c.vectorielle ? w.f.ImaVec : w.f.Ima;
    const TControle& autre = c.vectorielle ? w.f.Ima : w.f.ImaVec;
    EXPECT_EQ(s.Largeur, 300) << c.raison;
    EXPECT_EQ(s.Hauteur, 200) << c.raison;
    EXPECT_EQ(s.Gauche, 0) << c.raison;
    EXPECT_EQ(s.Haut, 0) << c.raison;
    EXPECT_TRUE(s.Visible) << c.raison;
    EXPECT_FALSE(autre.Visible) << c.raison;
    const TControle* masques[] = {&w.f.HScroll1, &w.f.VScroll1, &w.f.HScroll2, &w.f.VScroll2,
                                  &w.f.ImaContientIma, &w.f.ImaContientImaVec};
    for (const TControle* b : masques) EXPECT_FALSE(b->Visible) << c.raison;
    ASSERT_FALSE(w.t.plateforme.barre.empty());
    // barre records each call to the platform's progress bar, and the last call must have hidden
    // it.
    EXPECT_FALSE(w.t.plateforme.barre.back().first) << "progress bar hidden: " << c.raison;
    EXPECT_EQ(w.rafraichissements, 1) << c.raison;
  }
}

TEST(DisposeImages, RedimensionnerLaFenetreRedimensionneLaSurface) {
  TFenetreTest w;
  w.Vectorielle(true);
  DisposeImages(w.t.m);
  w.f.LargeurInterieure = 412.5;
  w.f.HauteurInterieure = 250.25;
  DisposeImages(w.t.m);
  // Sizes follow the inner area exactly, fractions included, with no rounding.
  EXPECT_EQ(w.f.ImaVec.Largeur, 412.5);
  EXPECT_EQ(w.f.ImaVec.Hauteur, 250.25);
}

struct TCasAvecFond {
  double largeur, hauteur;  // of the picture, mm
  bool horizontale, verticale;
  // Expected Max of each bar, and whether each bar is shown.
  int maxH, maxV;
  const char* raison;
};

TEST(DisposeImages, AvecImageDeFondLaSurfaceDefileDansSonCadre) {
  // Frame: |300 - 5| x |200 - 5| = 295 x 195.
  const TCasAvecFond cas[] = {
      {400, 100, true, false, 105, -95, "wider than the window only"},
      {100, 300, false, true, -195, 105, "taller only"},
      {500, 400, true, true, 205, 205, "larger both ways"},
      {295, 195, false, false, 0, 0, "exactly the frame: no bar"},
      {295.5, 195.5, true, true, 0, 0, "half a millimetre over rounds to the even 0"},
      {296.5, 196.5, true, true, 2, 2, "one and a half over rounds to the even 2"},
  };
  // Max is the picture size less the frame size, rounded to nearest with ties to even: 400 - 295 =
  // 105, and 100 - 195 = -95 for a bar that stays hidden. 296.5 - 295 = 1.5 becomes 2. A bar shows
  // whenever the picture is larger than the frame, so 295.5 shows its bar with a Max of 0.
  for (const auto& c : cas) {
    for (bool vectorielle : {true, false}) {
      TFenetreTest w;
      w.Vectorielle(vectorielle);
      w.t.m.Affichage.PlaceImage = vectorielle ? "DansImaVec" : "DansIma";
      w.ToutMontrer();
      TControle& s = vectorielle ? w.f.ImaVec : w.f.Ima;
      s.Largeur = c.largeur;
      s.Hauteur = c.hauteur;
      // The offset left by an earlier scroll must be reset to 0 by the layout.
      s.Gauche = -12;
      DisposeImages(w.t.m);
      const TControle& cadre = vectorielle ? w.f.ImaContientImaVec : w.f.ImaContientIma;
      const TBarreDefilement& h = vectorielle ? w.f.HScroll1 : w.f.HScroll2;
      const TBarreDefilement& v = vectorielle ? w.f.VScroll1 : w.f.VScroll2;
      const TControle& autreCadre = vectorielle ? w.f.ImaContientIma : w.f.ImaContientImaVec;
      const TBarreDefilement& autreH = vectorielle ? w.f.HScroll2 : w.f.HScroll1;
      const TBarreDefilement& autreV = vectorielle ? w.f.VScroll2 : w.f.VScroll1;
      SCOPED_TRACE(std::string(c.raison) + (vectorielle ? " (ImaVec)" : " (Ima)"));
      EXPECT_EQ(s.Largeur, c.largeur) << "the surface keeps the picture's size";
      EXPECT_EQ(s.Hauteur, c.hauteur);
      EXPECT_EQ(s.Gauche, 0);
      EXPECT_TRUE(s.Visible);
      EXPECT_EQ(cadre.Gauche, 0);
      EXPECT_EQ(cadre.Haut, 0);
      EXPECT_EQ(cadre.Largeur, 295);
      EXPECT_EQ(cadre.Hauteur, 195);
      EXPECT_TRUE(cadre.Visible);
      // The horizontal bar sits at the frame's height less the 6 mm status bar, 195 - 6 = 189. The
      // vertical bar stands right of the frame at 295 and runs down to where the horizontal bar
      // ends, 189 + 5 = 194.
      EXPECT_EQ(h.Haut, 195 - 6);
      EXPECT_EQ(h.Gauche, 0);
      EXPECT_EQ(h.Largeur, 295);
      EXPECT_EQ(v.Haut, 0);
      EXPECT_EQ(v.Gauche, 295);
      EXPECT_EQ(v.Hauteur, 195 - 6 + 5);
      EXPECT_EQ(h.Max, c.maxH);
      EXPECT_EQ(v.Max, c.maxV);
      EXPECT_EQ(h.Visible, c.horizontale);
      EXPECT_EQ(v.Visible, c.verticale);
      // Each surface has its own frame and bar pair: ImaVec with ImaContientImaVec, HScroll1 and
      // VScroll1, and Ima with ImaContientIma, HScroll2 and VScroll2. The other surface's set must
      // stay hidden.
      EXPECT_FALSE(autreCadre.Visible);
      EXPECT_FALSE(autreH.Visible);
      EXPECT_FALSE(autreV.Visible);
    }
  }
}

TEST(DisposeImages, UneBarreDeplaceSaSurfaceEtLaMiseEnPageNeRemetPasSaValeurAZero) {
  TFenetreTest w;
  w.Vectorielle(true);
  w.t.m.Affichage.PlaceImage = "DansImaVec";
  w.f.ImaVec.Largeur = 400;
  w.f.ImaVec.Hauteur = 100;
  DisposeImages(w.t.m);
  ASSERT_TRUE(w.f.HScroll1.Visible);
  ASSERT_FALSE(w.f.VScroll1.Visible);

  // DefileImage moves the surface by the negative of the bar value, so a value of 10 puts its left
  // edge at -10.
  DefileImage(w.t.m, "HScroll1", 10);
  EXPECT_EQ(w.f.ImaVec.Gauche, -10) << "moved 10 mm to the left";
  DefileImage(w.t.m, "VScroll1", 7);
  EXPECT_EQ(w.f.ImaVec.Haut, -7);
  DefileImage(w.t.m, "HScroll2", 3);
  EXPECT_EQ(w.f.Ima.Gauche, -3) << "the bitmap surface's own bar";
  EXPECT_EQ(w.f.ImaVec.Gauche, -10);

  // A new layout puts the surface back at 0 but leaves the bar's Valeur untouched.
  DisposeImages(w.t.m);
  EXPECT_EQ(w.f.ImaVec.Gauche, 0) << "back to the corner";
  EXPECT_EQ(w.f.HScroll1.Valeur, 10) << "the bar keeps its old value";
}

TEST(DisposeImages, PasserALImageBitmapMasqueLaSurfaceVectorielleEtSesBarres) {
  TFenetreTest w;
  w.Vectorielle(true);
  w.t.m.Affichage.PlaceImage = "DansImaVec";
  w.f.ImaVec.Largeur = 500;
  w.f.ImaVec.Hauteur = 400;
  DisposeImages(w.t.m);
  ASSERT_TRUE(w.f.HScroll1.Visible && w.f.VScroll1.Visible && w.f.ImaContientImaVec.Visible);

  // Toggling unticks the menu and lays out again. With no picture placed in Ima, the bitmap
  // surface fills the 300 x 200 area, and the vector frame and bars are hidden.
  BasculeImageVectorielle(w.t.m);
  EXPECT_FALSE(w.f.ImaVec.Visible);
  EXPECT_FALSE(w.f.ImaContientImaVec.Visible);
  EXPECT_FALSE(w.f.HScroll1.Visible);
  EXPECT_FALSE(w.f.VScroll1.Visible);
  EXPECT_TRUE(w.f.Ima.Visible);
  EXPECT_EQ(w.f.Ima.Largeur, 300);
  EXPECT_EQ(w.f.Ima.Hauteur, 200);
}

TEST(MasqueImages, MasqueBarresCadresEtProgression) {
  TFenetreTest w;
  w.ToutMontrer();
  MasqueImages(w.t.m);
  EXPECT_FALSE(w.f.HScroll1.Visible || w.f.VScroll1.Visible || w.f.HScroll2.Visible || w.f.VScroll2.Visible);
  EXPECT_FALSE(w.f.ImaContientIma.Visible || w.f.ImaContientImaVec.Visible);
  EXPECT_TRUE(w.f.Ima.Visible && w.f.ImaVec.Visible) << "the pictures themselves stay";
  EXPECT_FALSE(w.t.plateforme.barre.back().first);
}

// Each toggle flips the tick, writes the new picture kind into status panel 4 and lays out again;
// four toggles end at the starting tick.
TEST(BasculeImageVectorielle, QuatreFoisLaisseLaCocheCommeElleEtait) {
  for (bool depart : {false, true}) {
    TFenetreTest w;
    w.Vectorielle(depart);
    std::vector<std::string> panneaux;
    std::vector<bool> coches;
    for (int i = 0; i < 4; ++i) {
      BasculeImageVectorielle(w.t.m);
      // The panel text carries a trailing blank, which the expected values include.
      panneaux.push_back(w.t.plateforme.panneaux[4]);
      coches.push_back(w.t.m.Menus.EstCoche("menImageVectorielle"));
    }
    EXPECT_EQ(w.t.m.Menus.EstCoche("menImageVectorielle"), depart);
    const std::vector<std::string> attendus =
        depart ? std::vector<std::string>{"Bitmap ", "MétaFichier ", "Bitmap ", "MétaFichier "}
               : std::vector<std::string>{"MétaFichier ", "Bitmap ", "MétaFichier ", "Bitmap "};
    EXPECT_EQ(panneaux, attendus);
    EXPECT_EQ(coches, (std::vector<bool>{!depart, depart, !depart, depart}));
    // After an even number of toggles, the layout matches the original tick.
    EXPECT_EQ(w.f.ImaVec.Visible, depart) << "the layout follows the tick";
    EXPECT_EQ(w.f.Ima.Visible, !depart);
  }
}

TEST(EffaceImages, EffaceLesDeuxSurfacesEtLImageVectorielle) {
  TFenetreTest w;
  TSurfaceTest ima, imaVec;
  w.t.m.Affichage.Ima = &ima;
  w.t.m.Affichage.ImaVec = &imaVec;
  ima.Ligne(0, 0, 10, 10);
  imaVec.Ligne(0, 0, 10, 10);
  int suppressions = 0;
  w.t.m.Affichage.SupprimeImageVectorielle = [&] { ++suppressions; };
  // A copy of ImaVec's layout taken before clearing, to check that clearing leaves it alone.
  const TControle avant = w.f.ImaVec;

  // Clearing paints each surface white, which replaces the recorded line so that one entry
  // remains, and asks once for the vector image to be dropped. No layout or refresh happens.
  EffaceImages(w.t.m);
  for (const TSurfaceTest* s : {&ima, &imaVec}) {
    ASSERT_EQ(s->traits.size(), 1u);
    EXPECT_EQ(s->traits[0].genre, "Efface");
    EXPECT_EQ(s->traits[0].couleur, RGB(255, 255, 255));
  }
  EXPECT_EQ(suppressions, 1);
  EXPECT_EQ(w.f.ImaVec.Largeur, avant.Largeur) << "the layout is left as it was";
  EXPECT_EQ(w.rafraichissements, 0);
}

}  // namespace

/*
 * Checks the vector image. Drawing calls made between OuvreMetafichier and FermeMetafichier are
 * recorded as strokes in ImageVectorielle.MetaFichier, and each closing replays the whole image
 * onto the ImaVec surface. The image moves through the states Vide, Enregistrement and Fermee, and
 * EffaceMetafichier and EffaceImages return it to Vide. Coordinates are rounded to nearest with
 * ties to even, and texts are cut at a double blank. The recorded image can be turned into
 * metafile bytes with OctetsMetafichier, read back with LitMetafichier, or copied to the clipboard
 * by CopieMetafichier.
 */
#include "display/image_vectorielle.h"

#include <gtest/gtest.h>

#include "display/disposition.h"
#include "display/metafichier.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

using G = TTraitVectoriel::TGenre;

struct TImageTest : TModeleTest {
  TSurfaceTest ima, imaVec;
  TImageTest() {
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
  }
  // Draws a vertical line from (x, 0) to (x, 10) in RGB(1, 2, 3), thickness 2; x lets a test tell
  // strokes apart.
  void Ligne(double x) { TraceLigneVectorielle(m, x, 0, x, 10, RGB(1, 2, 3), 2); }
  // Callers must hold an image, because MetaFichier is dereferenced directly.
  const TListeTraits& Image() { return *m.ImageVectorielle.MetaFichier; }
};

// The search for two blanks starts at the second character, and the text is cut before them. "LE
// MANS  GARE" has them at positions 7 and 8 and keeps "LE MANS". "   X" finds them at 1 and 2 and
// keeps " ". "  LILLE" has no pair after position 0 and stays whole.
TEST(CoupeTexteVectoriel, CoupeAuPremierDoubleBlanc) {
  struct {
    const char* texte;
    const char* attendu;
    const char* raison;
  } cas[] = {
      {"PARIS                    ", "PARIS", "a name padded to its field loses its blanks"},
      {"LE MANS  GARE", "LE MANS", "two words apart by two blanks: the first alone"},
      {"SAINT DENIS DU LAC", "SAINT DENIS DU LAC", "single blanks are kept"},
      {"LYON ", "LYON ", "a single trailing blank stays"},
      {"  LILLE", "  LILLE", "two leading blanks and no other double blank: whole"},
      {"  LILLE  NORD", "  LILLE", "two leading blanks then a later double blank: cut there"},
      {"   X", " ", "three leading blanks: the cut falls after the first"},
      {"A", "A", "one character"},
      {"", "", "empty"},
      {"  ", "  ", "two blanks alone"},
      {"ORLÉANS  CENTRE", "ORLÉANS", "accented letters count as one character"},
  };
  for (const auto& c : cas) EXPECT_EQ(CoupeTexteVectoriel(c.texte), c.attendu) << c.raison;
}

TEST(ImageVectorielle, TexteCoupeRenduAuAppelantEtTexteVideNonEnregistre) {
  TImageTest t;
  OuvreMetafichier(t.m);
  std::string nom = "NANCY      ";
  // The cut text is written back into the caller's string.
  EcritTexteVectoriel(t.m, nom, 5, 6);
  EXPECT_EQ(nom, "NANCY");
  std::string vide;
  // An empty text adds nothing to the image, so only one stroke is recorded.
  EcritTexteVectoriel(t.m, vide, 5, 6);
  FermeMetafichier(t.m);
  ASSERT_EQ(t.Image().size(), 1u);
  EXPECT_EQ(t.Image()[0].texte, "NANCY");
}

TEST(ImageVectorielle, CercleCentreArrondiAuPairEtRenduAuAppelant) {
  TImageTest t;
  OuvreMetafichier(t.m);
  double x = 10.5, y = 11.5;
  // x and y are passed by reference and come back rounded, 10.5 to 10 and 11.5 to 12. The
  // ellipse's box is the centre ± the radius: (10 - 3, 12 - 3) to (10 + 3, 12 + 3), which is (7,
  // 9) to (13, 15).
  TraceCercleVectoriel(t.m, x, y, 3, RGB(255, 0, 0), RGB(0, 0, 255), 2);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 12);
  FermeMetafichier(t.m);
  ASSERT_EQ(t.Image().size(), 1u);
  const TTraitVectoriel& c = t.Image()[0];
  EXPECT_EQ(c.genre, G::Ellipse);
  EXPECT_EQ(c.points[0].X, 7);
  EXPECT_EQ(c.points[0].Y, 9);
  EXPECT_EQ(c.points[1].X, 13);
  EXPECT_EQ(c.points[1].Y, 15);
  EXPECT_EQ(c.couleurBrosse, RGB(255, 0, 0));
  EXPECT_EQ(c.couleurPlume, RGB(0, 0, 255));
  EXPECT_EQ(c.epaisseur, 2);
}

TEST(ImageVectorielle, PrimitivesGardentPlumeBrosseEtPolice) {
  TImageTest t;
  TPolice police{"Times New Roman", 12, true, false};
  // The font is set on Ima, the bitmap surface, and the recorded text still carries it.
  t.ima.FixePolice(police);
  t.m.Affichage.PointsPolygone = {{0, 0}, {10, 0}, {5, 8}};
  OuvreMetafichier(t.m);
  // The ends round to nearest with ties to even: 0.5 to 0, 1.5 to 2, 2.5 to 2 and 3.49 to 3.
  TraceLigneVectorielle(t.m, 0.5, 1.5, 2.5, 3.49, RGB(9, 8, 7), 3);
  TraceTriangleVectoriel(t.m, RGB(0, 200, 0));
  std::string texte = "Orléans";
  EcritTexteVectoriel(t.m, texte, 1, 2);
  FermeMetafichier(t.m);
  ASSERT_EQ(t.Image().size(), 3u);
  const auto& l = t.Image()[0];
  EXPECT_EQ(l.points[0].X, 0);
  EXPECT_EQ(l.points[0].Y, 2);
  EXPECT_EQ(l.points[1].X, 2);
  EXPECT_EQ(l.points[1].Y, 3);
  EXPECT_EQ(l.couleurPlume, RGB(9, 8, 7));
  EXPECT_EQ(l.epaisseur, 3);
  // A line keeps the default white brush.
  EXPECT_EQ(l.couleurBrosse, RGB(255, 255, 255));
  const auto& tri = t.Image()[1];
  // The triangle comes from Affichage.PointsPolygone and has no outline pen.
  EXPECT_TRUE(tri.plumeNulle);
  EXPECT_EQ(tri.couleurBrosse, RGB(0, 200, 0));
  EXPECT_EQ(tri.points.size(), 3u);
  EXPECT_EQ(t.Image()[2].police.nom, "Times New Roman");
  EXPECT_TRUE(t.Image()[2].police.gras);
}

TEST(ImageVectorielle, EtatsVideEnregistrementFermee) {
  TImageTest t;
  EXPECT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Vide);
  OuvreMetafichier(t.m);
  EXPECT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Enregistrement);
  t.Ligne(1);
  EXPECT_TRUE(t.imaVec.traits.empty()) << "nothing shows on ImaVec before the closing";
  FermeMetafichier(t.m);
  EXPECT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Fermee);
  // Closing replays the recorded line onto ImaVec and refreshes it once.
  EXPECT_EQ(t.imaVec.traits.size(), 1u);
  EXPECT_EQ(t.imaVec.rafraichissements, 1);
  EffaceMetafichier(t.m);
  EXPECT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Vide);
}

TEST(ImageVectorielle, EffaceImagesVideLImageEtBasculerDeuxFoisLaGarde) {
  TImageTest t;
  OuvreMetafichier(t.m);
  t.Ligne(1);
  FermeMetafichier(t.m);
  // Two toggles return to the vector view with the image still held.
  BasculeImageVectorielle(t.m);
  BasculeImageVectorielle(t.m);
  ASSERT_TRUE(t.m.ImageVectorielle.MetaFichier);
  EXPECT_EQ(t.Image().size(), 1u);
  // EffaceImages drops the image as well as clearing the surfaces.
  EffaceImages(t.m);
  EXPECT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Vide);
  OuvreMetafichier(t.m);
  t.Ligne(2);
  FermeMetafichier(t.m);
  EXPECT_EQ(t.Image().size(), 1u) << "the next recording starts a new image";
}

TEST(ImageVectorielle, DeuxCrochetsSuccessifsGardentLesDeuxDessins) {
  TImageTest t;
  OuvreMetafichier(t.m);
  t.Ligne(1);
  FermeMetafichier(t.m);
  OuvreMetafichier(t.m);
  t.Ligne(2);
  t.Ligne(3);
  FermeMetafichier(t.m);
  ASSERT_EQ(t.Image().size(), 3u);
  EXPECT_EQ(t.Image()[0].points[0].X, 1);
  EXPECT_EQ(t.Image()[2].points[0].X, 3);
  // Each closing plays the whole image over what ImaVec shows.
  EXPECT_EQ(t.imaVec.traits.size(), 1u + 3u);
  // A round trip through metafile bytes at 100 x 100 keeps all three strokes.
  auto lu = LitMetafichier(OctetsMetafichier(t.Image(), 100, 100, true));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->traits.size(), 3u);
}

TEST(ImageVectorielle, TraitHorsCrochetDessineSurImaVecSansEtreEnregistre) {
  TImageTest t;
  // A line drawn before any bracket or closing is not recorded, and it is not drawn on ImaVec
  // either.
  t.Ligne(7);
  EXPECT_TRUE(t.imaVec.traits.empty()) << "before any closing the strokes go nowhere";
  OuvreMetafichier(t.m);
  t.Ligne(1);
  FermeMetafichier(t.m);
  t.imaVec.traits.clear();
  // After a closing, a stroke outside a bracket goes straight onto ImaVec but is not added to the
  // image.
  t.Ligne(2);
  ASSERT_EQ(t.imaVec.traits.size(), 1u);
  EXPECT_EQ(t.imaVec.traits[0].points[0].x, 2);
  ASSERT_EQ(t.Image().size(), 1u);
  auto lu = LitMetafichier(OctetsMetafichier(t.Image(), 50, 50, true));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->traits.size(), 1u) << "missing from the saved file";
}

TEST(ImageVectorielle, CrochetsDepareillesNePerdentPasLImage) {
  TImageTest t;
  OuvreMetafichier(t.m);
  t.Ligne(1);
  OuvreMetafichier(t.m);  // an opening inside a bracket goes on recording
  t.Ligne(2);
  FermeMetafichier(t.m);
  FermeMetafichier(t.m);  // a closing without an opening keeps the image
  ASSERT_TRUE(t.m.ImageVectorielle.MetaFichier);
  EXPECT_EQ(t.Image().size(), 2u);
}

TEST(ImageVectorielle, RejeuAvecCouleurDuTexteDeLaSurfaceEtEtatRendu) {
  TImageTest t;
  // ImaVec's own colour and thickness, which the replay must use for text and put back afterwards.
  t.imaVec.FixeCouleur(RGB(0, 0, 99));
  t.imaVec.FixeEpaisseur(5);
  t.m.Affichage.PointsPolygone = {{0, 0}, {4, 0}, {2, 3}};
  OuvreMetafichier(t.m);
  t.Ligne(1);
  TraceTriangleVectoriel(t.m, RGB(50, 60, 70));
  std::string texte = "Metz";
  EcritTexteVectoriel(t.m, texte, 3, 4);
  FermeMetafichier(t.m);
  ASSERT_EQ(t.imaVec.traits.size(), 3u);
  EXPECT_EQ(t.imaVec.traits[0].couleur, RGB(1, 2, 3));
  EXPECT_EQ(t.imaVec.traits[1].remplissage, RGB(50, 60, 70));
  EXPECT_EQ(t.imaVec.traits[1].couleur, RGB(50, 60, 70)) << "no outline of another colour";
  EXPECT_EQ(t.imaVec.traits[2].couleur, RGB(0, 0, 99)) << "text takes the colour in force on ImaVec";
  // After the replay, ImaVec's colour and thickness are back to what they were before it.
  EXPECT_EQ(t.imaVec.Couleur(), RGB(0, 0, 99));
  EXPECT_EQ(t.imaVec.Epaisseur(), 5);
}

TEST(CopieMetafichier, SansImageMessageEtPressePapiersIntact) {
  TImageTest t;
  // No image has been recorded, so there is nothing to copy.
  CopieMetafichier(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Il n'y a pas de metafile à copier");
  EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OK);
  EXPECT_EQ(t.plateforme.messages[0].titre, "");
  EXPECT_TRUE(t.plateforme.imagesCopiees.empty());
}

TEST(CopieMetafichier, MetafichierEtBitmapALaTailleDImaVec) {
  TImageTest t;
  OuvreMetafichier(t.m);
  t.Ligne(1);
  t.Ligne(2);
  FermeMetafichier(t.m);
  CopieMetafichier(t.m);
  ASSERT_EQ(t.plateforme.imagesCopiees.size(), 1u);
  const auto& c = t.plateforme.imagesCopiees[0];
  // The copy is made at 1000 x 800, the size the test name gives to ImaVec, and its bitmap half
  // draws both strokes.
  EXPECT_EQ(c.largeur, 1000);
  EXPECT_EQ(c.hauteur, 800);
  EXPECT_EQ(c.nbTraitsBitmap, 2u);
  auto lu = LitMetafichier(c.metafichier);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->fenetreLargeur, 1000);
  EXPECT_EQ(lu->fenetreHauteur, 800);
  EXPECT_EQ(lu->modeProjection, 0) << "no mapping mode in the clipboard copy";
  // The clipboard metafile reads back to the same strokes as the held image.
  EXPECT_EQ(lu->traits, t.Image());
  EXPECT_TRUE(t.m.ImageVectorielle.MetaFichier) << "the image stays held";
}

}  // namespace

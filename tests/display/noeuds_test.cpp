/*
 * Tests node drawing. MetNomEnMinuscules sets the case of names, and TraceCercle and TraceLigne
 * round coordinates to pixels. AfficheNoeuds draws each node's circle and name on Ima and, when
 * the vector-image menu is ticked, also records them in the model's vector image. The fixture
 * builds a model with two recording surfaces, distinct colours for the road mode, the TGV mode and
 * names, a radius of 3 and a population window of 100 to 1000. Tests add nodes at screen
 * positions, then read the recorded traces by kind and the node flags that the drawing updates.
 */
#include "display/noeuds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/image_vectorielle.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

// The colours are all different, so each check can tell which setting a pen or a fill came from.
constexpr TCouleur kRoute = RGB(1, 1, 1);
constexpr TCouleur kTGV = RGB(3, 3, 3);
constexpr TCouleur kNoms = RGB(5, 5, 5);
constexpr TCouleur kGris = RGB(192, 192, 192);

struct TNoeudsTest : TModeleTest {
  TSurfaceTest ima, imaVec;
  TNoeudsTest() {
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    m.ModeRoute70VI().Couleur = kRoute;
    m.ModeTGV220().Couleur = kTGV;
    m.Affichage.CouleurNomsNoeuds = kNoms;
    m.Affichage.RayonNoeuds = 3;
    m.Affichage.SeuilAffichageInfPopu = 100;
    m.Affichage.SeuilAffichageSupPopu = 1000;
  }
  // A node at a screen position, drawn in index order.
  TNoeud& Noeud(const std::string& nom, double x, double y, int32_t population = 500, int16_t mode = 7) {
    m.Noeuds.push_back({});
    TNoeud& n = m.Noeuds.back();
    n.Nom = nom;
    n.XEcran = static_cast<float>(x), n.YEcran = static_cast<float>(y);
    n.Population = population;
    n.ModeNoeud = mode;
    // NbNoeuds becomes the highest index, and that index is appended to OrdreNoeuds so nodes draw
    // in creation order. The first node added is read back as Noeuds[1].
    m.NbNoeuds = static_cast<int32_t>(m.Noeuds.size()) - 1;
    m.OrdreNoeuds.push_back(static_cast<int16_t>(m.NbNoeuds));
    return m.Noeuds.back();
  }
  // Ima's recorded traces of one kind, kept in drawing order.
  std::vector<TTrait> Traits(const std::string& genre) const {
    std::vector<TTrait> r;
    for (const auto& t : ima.traits)
      if (t.genre == genre) r.push_back(t);
    return r;
  }
};

TEST(MetNomEnMinuscules, PremiereLettreEtApresBlancOuTiret) {
  struct {
    const char* nom;
    const char* attendu;
  } cas[] = {
      {"PONT-NEUF DU LAC", "Pont-Neuf Du Lac"},
      {"saint-ouen", "saint-ouen"},  // typed in lower case: the first letter stays
      {"ÉVRY-COURCOURONNES", "Évry-Courcouronnes"},
      {"L'HAY LES ROSES", "L'hay Les Roses"},
      {"CHÂTEAU  ", "Château  "},
      {"ŒUVRE ŒIL", "Œuvre Œil"},
      {"", ""},
  };
  // Letters are only lowered, never raised. A letter at the start or after a blank or hyphen is
  // kept as written, and an apostrophe does not count as a separator.
  for (const auto& c : cas) EXPECT_EQ(MetNomEnMinuscules(c.nom), c.attendu) << c.nom;
}

TEST(TraceCercle, BoiteEnPixelsEntiersParDefaut) {
  TNoeudsTest t;
  // The circle box 7..13 × 17..23 shows that the centre (10.7, 20.2) is cut to (10, 20) before the
  // radius is applied.
  TraceCercle(t.m, 10.7, 20.2, 3);
  TraceCercle(t.m, 10, 20, 0);
  ASSERT_EQ(t.ima.traits.size(), 1u) << "radius 0 draws nothing";
  EXPECT_EQ(t.ima.traits[0].points[0].x, 7);
  EXPECT_EQ(t.ima.traits[0].points[0].y, 17);
  EXPECT_EQ(t.ima.traits[0].points[1].x, 13);
  EXPECT_EQ(t.ima.traits[0].points[1].y, 23);
  // The line's ends round halves to even: 0.5, 1.5, 2.5 and 3.5 become 0, 2, 2 and 4.
  TraceLigne(t.m, 0.5, 1.5, 2.5, 3.5);
  EXPECT_EQ(t.ima.traits[1].points[0].x, 0);
  EXPECT_EQ(t.ima.traits[1].points[0].y, 2);
  EXPECT_EQ(t.ima.traits[1].points[1].x, 2);
  EXPECT_EQ(t.ima.traits[1].points[1].y, 4);
}

TEST(AfficheNoeuds, FenetreDeDessin) {
  struct {
    double x, y;
    bool dessine;
    double xDessin;
  } cas[] = {{32000, 10, false, 0}, {10, -32000, false, 0}, {31999.4, 10, true, 31999}, {-31999.5, 10, true, -32000},
             {NAN, 10, false, 0}};
  for (const auto& c : cas) {
    TNoeudsTest t;
    t.m.Menus.Coche("menImageVectorielle", true);
    t.Noeud("PARIS", c.x, c.y);
    AfficheNoeuds(t.m, true, true);
    EXPECT_EQ(t.m.Noeuds[1].Dessine, c.dessine) << c.x;
    const auto cercles = t.Traits("Ellipse");
    const auto noms = t.Traits("Texte");
    const auto& image = *t.m.ImageVectorielle.MetaFichier;
    if (!c.dessine) {
      EXPECT_TRUE(cercles.empty() && noms.empty() && image.empty()) << c.x << ": neither drawn, named nor recorded";
      continue;
    }
    ASSERT_EQ(cercles.size(), 1u);
    EXPECT_EQ(cercles[0].points[0].x, c.xDessin - 3);
    ASSERT_EQ(noms.size(), 1u);
    EXPECT_EQ(noms[0].points[0].x, c.xDessin);
    // The name sits 13 pixels above the centre.
    EXPECT_EQ(noms[0].points[0].y, 10 - 13);
    // One ellipse and one text are recorded.
    ASSERT_EQ(image.size(), 2u);
    EXPECT_EQ(image[0].points[0].X, c.xDessin - 3);
  }
}

TEST(AfficheNoeuds, NomsSeulsRafraichissentDessine) {
  TNoeudsTest t;
  t.Noeud("LYON", 100, 100).Dessine = false;
  t.Noeud("BREST", 40000, 100).Dessine = true;
  // Names only, no circles. LYON lies inside the window and is named and marked drawn, while BREST
  // lies outside and loses its flag, so the flag is recomputed even without circles.
  AfficheNoeuds(t.m, false, true);
  EXPECT_TRUE(t.Traits("Ellipse").empty());
  ASSERT_EQ(t.Traits("Texte").size(), 1u);
  EXPECT_EQ(t.Traits("Texte")[0].texte.substr(0, 4), "Lyon");
  EXPECT_TRUE(t.m.Noeuds[1].Dessine);
  EXPECT_FALSE(t.m.Noeuds[2].Dessine);
  EXPECT_EQ(t.ima.rafraichissements, 1);
}

TEST(AfficheNoeuds, SeuilsDePopulationInclus) {
  struct {
    int32_t population;
    bool nomme;
  } cas[] = {{99, false}, {100, true}, {1000, true}, {1001, false}};
  for (const auto& c : cas) {
    TNoeudsTest t;
    t.Noeud("METZ", 10, 10, c.population);
    AfficheNoeuds(t.m, true, true);
    EXPECT_EQ(t.Traits("Texte").size(), c.nomme ? 1u : 0u) << c.population;
  }
}

TEST(AfficheNoeuds, TexteDuNom) {
  struct {
    int16_t nbLettres;
    int minuscules;
    const char* nom;
    std::string attendu;
  } cas[] = {
      {3, 1, "PONT-NEUF", "Pon"},
      {20, 1, "PONT-NEUF DU LAC", "Pont-Neuf Du Lac    "},
      {20, 0, "PONT-NEUF", "PONT-NEUF           "},
      {0, 1, "NICE", "Nice" + std::string(16, ' ')},
      {60, 0, "NICE", "NICE" + std::string(46, ' ')},
  };
  for (const auto& c : cas) {
    TNoeudsTest t;
    t.m.Affichage.NbLettres = c.nbLettres;
    t.m.Affichage.AspectVisuelNoeuds.Minuscules = c.minuscules;
    t.Noeud(c.nom, 10, 10);
    AfficheNoeuds(t.m, true, true);
    ASSERT_EQ(t.Traits("Texte").size(), 1u);
    EXPECT_EQ(t.Traits("Texte")[0].texte, c.attendu) << c.nom;
    if (c.nbLettres == 0) {
      EXPECT_EQ(t.m.Affichage.NbLettres, 20) << "0 becomes 20 and stays";
    }
  }
}

TEST(AfficheNoeuds, CouleursDesModes) {
  TNoeudsTest t;
  // Mode 1000 fills black and 0 fills grey. Code 3 takes the TGV mode's colour and code 7 the road
  // mode's.
  t.Noeud("A", 10, 10, 500, 1000);
  t.Noeud("B", 20, 10, 500, 0);
  t.Noeud("C", 30, 10, 500, 3);
  t.Noeud("D", 40, 10, 500, 999);  // no mode has it: the previous look-up stands
  t.Noeud("E", 50, 10, 500, 7);
  AfficheNoeuds(t.m, true, false);
  const auto cercles = t.Traits("Ellipse");
  ASSERT_EQ(cercles.size(), 5u);
  const TCouleur remplissages[] = {RGB(0, 0, 0), kGris, kTGV, kTGV, kRoute};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(cercles[i].remplissage, remplissages[i]) << i;
    EXPECT_EQ(cercles[i].couleur, kRoute) << i << ": names off, every outline in the colour of Route 70 VI";
    EXPECT_EQ(cercles[i].style, TStyleRemplissage::Plein);
  }
  // After the loop, the last mode found stays current.
  EXPECT_EQ(t.m.ModeCourant.Code, 7);
}

TEST(AfficheNoeuds, ContoursApresLePremierNom) {
  TNoeudsTest t;
  // Node B's own circle is drawn before its name and keeps the road outline, so only C, drawn
  // after the first name, picks up the names colour.
  t.Noeud("A", 10, 10, 5);  // below the threshold: not named
  t.Noeud("B", 20, 10);
  t.Noeud("C", 30, 10);
  AfficheNoeuds(t.m, true, true);
  const auto cercles = t.Traits("Ellipse");
  ASSERT_EQ(cercles.size(), 3u);
  EXPECT_EQ(cercles[0].couleur, kRoute);
  EXPECT_EQ(cercles[1].couleur, kRoute);
  EXPECT_EQ(cercles[2].couleur, kNoms) << "outlined in the names colour after the first name";
  EXPECT_EQ(t.Traits("Texte")[0].couleur, kNoms);
}

TEST(AfficheNoeuds, SansCouleursDesModes) {
  TNoeudsTest t;
  t.m.Affichage.AspectVisuelNoeuds.CouleursModes = 0;
  t.m.Affichage.CouleurCercleNoeuds = RGB(7, 7, 7);  // a number as read from the settings
  t.m.Affichage.CouleurInterieurNoeuds = RGB(8, 8, 8);
  t.m.Affichage.EpaisseurCercleNoeuds = 2;
  t.Noeud("A", 10, 10, 500, 1000);
  t.Noeud("B", 20, 10);
  AfficheNoeuds(t.m, true, true);
  // The settings' colours and thickness apply to every node, even the black-filled mode 1000.
  for (const auto& c : t.Traits("Ellipse")) {
    EXPECT_EQ(c.couleur, RGB(7, 7, 7));
    EXPECT_EQ(c.remplissage, RGB(8, 8, 8));
    EXPECT_EQ(c.epaisseur, 2);
  }
}

TEST(AfficheNoeuds, OrdreDeProfondeur) {
  TNoeudsTest t;
  t.Noeud("A", 10, 10);
  t.Noeud("B", 20, 10);
  t.Noeud("C", 30, 10);
  // Drawing follows OrdreNoeuds from its second entry: 3, 1, 2 gives C, A and then B, at boxes 27,
  // 7 and 17.
  t.m.OrdreNoeuds = {0, 3, 1, 2};
  AfficheNoeuds(t.m, true, false);
  const auto cercles = t.Traits("Ellipse");
  ASSERT_EQ(cercles.size(), 3u);
  EXPECT_EQ(cercles[0].points[0].x, 27);
  EXPECT_EQ(cercles[1].points[0].x, 7);
  EXPECT_EQ(cercles[2].points[0].x, 17);
}

TEST(AfficheNoeuds, ImageVectorielle) {
  TNoeudsTest t;
  t.Noeud("PARIS", 10.5, 11.5);
  t.Noeud("LE MANS", 100, 50);
  AfficheNoeuds(t.m, true, true);
  // With the menu unticked, nothing is recorded and ImaVec stays blank.
  EXPECT_FALSE(t.m.ImageVectorielle.MetaFichier) << "bitmap form: nothing recorded";
  EXPECT_TRUE(t.imaVec.traits.empty());

  t.m.Menus.Coche("menImageVectorielle", true);
  t.ima.FixePolice({"Arial", 10, false, false});
  AfficheNoeuds(t.m, true, true);
  EXPECT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Fermee);
  const TListeTraits& image = *t.m.ImageVectorielle.MetaFichier;
  // Two records per node, an ellipse and then a text.
  ASSERT_EQ(image.size(), 4u);
  using G = TTraitVectoriel::TGenre;
  EXPECT_EQ(image[0].genre, G::Ellipse);
  EXPECT_EQ(image[0].points[0], (TPointEcran{7, 9})) << "centre rounded halves to even: (10, 12)";
  EXPECT_EQ(image[0].couleurBrosse, kRoute) << "the fill of the node's mode";
  EXPECT_EQ(image[1].genre, G::Texte);
  EXPECT_EQ(image[1].texte, "Paris") << "the blanks of the field are cut";
  // −1 is 12 − 13, the same name offset as on the bitmap.
  EXPECT_EQ(image[1].points[0], (TPointEcran{10, -1}));
  // The font size comes from Ima's current font.
  EXPECT_EQ(image[1].police.taille, 10);
  // The recorded name is in its lowered form, with the field's trailing blanks cut.
  EXPECT_EQ(image[3].texte, "Le Mans");
  EXPECT_EQ(image[2].couleurPlume, kNoms) << "the pen read back from Ima";
  EXPECT_EQ(t.imaVec.traits.size(), 4u) << "shown on ImaVec at the closing";
}

}  // namespace

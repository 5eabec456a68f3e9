/*
 * Tests how node values are drawn as circles and labels on the map. TRonds places three nodes on
 * two recording surfaces, and Valeurs and Classes fill the value, factor and class tables from
 * index 1. Each test then calls AfficheRonds, RedessineRonds or AfficheValeur1 and checks the
 * recorded traits. It reads ellipses and texts from ima, and vector entries from the model's
 * metafile. TexteValeur is tested alone, since its text is the label placed under each circle.
 */
#include "thematic/ronds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/image_vectorielle.h"
#include "support/surface_test.h"
#include "thematic/fixtures_valeurs.h"
#include "thematic/valeurs_noeuds.h"

namespace {

// Non-negative values keep a leading space where the sign would go. In hour mode a value in
// minutes reads h:mm, and a whole number of hours drops the minutes, as 120 gives " 2".
TEST(TexteValeur, FormeCourteEtHeures) {
  struct Cas {
    double valeur;
    bool horaire;
    const char* texte;
  };
  const std::vector<Cas> cas = {
      {1234.5, false, " 1234.5"}, {-3, false, "-3"},    {0.25, false, " .25"}, {12500000, false, " 1.25E+07"},
      {0, false, " 0"},           {125, true, " 2:05"}, {130, true, " 2:10"},  {30, true, " 0:30"},
      {120, true, " 2"},          {-90, true, "-1:30"}, {605, true, " 10:05"}, {125.5, true, " 2:055"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteValeur(c.valeur, c.horaire), c.texte) << c.valeur;
}

// Three nodes on the drawing at (100, 100), (200.5, 300.5) and (301.5, 50);
// the vector image off unless a test turns it on.
struct TRonds {
  TModeleValeurs t;
  TSurfaceTest ima, imaVec;
  TRonds() {
    t.m.Affichage.Ima = &ima;
    t.m.Affichage.ImaVec = &imaVec;
    t.m.Menus.Coche("menImageVectorielle", false);
    AjouteNoeuds(t.m, {1, 2, 3});
    // Row 0 is padding, so that xy[j] holds the position of node j.
    const double xy[4][2] = {{0, 0}, {100, 100}, {200.5, 300.5}, {301.5, 50}};
    for (int j = 1; j <= 3; ++j) {
      t.m.Noeuds[j].XEcran = static_cast<float>(xy[j][0]);
      t.m.Noeuds[j].YEcran = static_cast<float>(xy[j][1]);
    }
    t.m.Affichage.CouleurCercleNoeuds = RGB(0, 0, 255);
    t.m.Affichage.EpaisseurCercleNoeuds = 2;
  }
  // Positions 1..3 hold the values of nodes 1..3 with the given factors.
  void Valeurs(const std::vector<float>& valeurs, const std::vector<float>& facteurs) {
    auto& v = t.m.Valeurs;
    v.ValeursNoeuds.assign(4, TNoeudValeur{});
    v.FacteursCercles.assign(4, 0.0f);
    for (int i = 1; i <= 3; ++i) {
      v.ValeursNoeuds[i].Indice = static_cast<int16_t>(i);
      v.ValeursNoeuds[i].Valeur = valeurs[i - 1];
      v.FacteursCercles[i] = facteurs[i - 1];
    }
  }
  // Classes are stored from index 1, and NbClasses is set to the count so that only these are
  // searched.
  void Classes(const std::vector<TClasse>& c) {
    t.m.Affichage.NbClasses = static_cast<int16_t>(c.size());
    for (std::size_t k = 0; k < c.size(); ++k) t.m.Affichage.Classes[k + 1] = c[k];
  }
  // Keeps only the ellipse traits of the main surface, in the order they were drawn.
  std::vector<TTrait> Ellipses() const {
    std::vector<TTrait> e;
    for (const auto& tr : ima.traits)
      if (tr.genre == "Ellipse") e.push_back(tr);
    return e;
  }
};

// The radius is the square root of the factor's size, so a factor of -1000 gives about 31.62. Node
// 1 then spans floor(68.38) = 68 to floor(131.62) = 131, and the negative value -7 is still drawn.
TEST(AfficheRonds, RayonsProportionnelsEtValeursNulles) {
  TRonds r;
  r.Valeurs({-7, 5, 0}, {-1000, 1000, 0});
  r.ima.FixeRemplissage(RGB(7, 7, 7), TStyleRemplissage::Transparent);
  AfficheRonds(r.t.m, "Valeur1");
  const auto e = r.Ellipses();
  ASSERT_EQ(e.size(), 2u);  // no circle for the value 0
  const double rayon = std::sqrt(1000.0);
  EXPECT_EQ(e[0].points[0].x, std::floor(100 - rayon));
  EXPECT_EQ(e[0].points[1].x, std::floor(100 + rayon));
  // Centres on whole pixels, halves to even: 200.5 -> 200, 300.5 -> 300.
  EXPECT_EQ(e[1].points[0].x, std::floor(200 - rayon));
  EXPECT_EQ(e[1].points[1].y, std::floor(300 + rayon));
  EXPECT_EQ(e[0].couleur, RGB(0, 0, 255));
  EXPECT_EQ(e[0].epaisseur, 2);
  EXPECT_EQ(e[0].style, TStyleRemplissage::Plein);
  EXPECT_EQ(e[0].remplissage, RGB(7, 7, 7));  // no class set yet: the surface's fill
  EXPECT_TRUE(r.t.plateforme.messages.empty());
}

// With proportional circles off, every non-zero value gets one radius, scaled by EchelleGraphique.
// Node 2's 0 is skipped, so e[1] is node 3.
TEST(AfficheRonds, TailleUniqueSansCerclesProportionnels) {
  TRonds r;
  r.t.m.Valeurs.Statistiques.CocheProportionnel = 0;
  r.t.m.Affichage.EchelleGraphique = 2;
  r.Valeurs({3, 0, -1}, {9, 9, 9});
  AfficheRonds(r.t.m, "Valeur1");
  const auto e = r.Ellipses();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].points[1].x - e[0].points[0].x, 48);  // radius 12 x scale 2
  EXPECT_EQ(e[1].points[0].x, 302 - 24);               // node 3: 301.5 to the even 302
}

// A factor of 2500² gives a radius of exactly 2500, and all three circles are drawn. Just above
// that, node 2 stops the drawing: node 1 is kept, node 3 never comes, and one message is shown.
TEST(AfficheRonds, RayonAuDelaDe2500ArreteLeDessin) {
  for (const auto& [facteur, ronds] :
       std::vector<std::pair<float, std::size_t>>{{2500.0f * 2500.0f, 3}, {2500.01f * 2500.01f, 1}}) {
    TRonds r;
    r.Valeurs({10, 5, 1}, {1, facteur, 1});
    AfficheRonds(r.t.m, "Valeur1");
    EXPECT_EQ(r.Ellipses().size(), ronds) << facteur;
    if (ronds == 1) {
      ASSERT_EQ(r.t.plateforme.messages.size(), 1u);
      EXPECT_EQ(r.t.plateforme.messages[0].texte, "Réduisez l'échelle graphique\rdans la boîte Statistiques SVP...");
      EXPECT_EQ(r.t.plateforme.messages[0].icone, TIcone::Aucune);
      EXPECT_EQ(r.t.plateforme.panneaux[5], "");  // progress ended
    }
  }
}

// The fill carries from one circle to the next, which makes the node order matter here.
TEST(AfficheRonds, CouleurDeLaClasse) {
  TRonds r;
  r.Classes({{0, 10, RGB(1, 1, 1), 1}, {10, 20, RGB(2, 2, 2), 2}});
  r.Valeurs({10, 25, 3}, {100, 100, 100});
  r.ima.FixeRemplissage(RGB(9, 9, 9), TStyleRemplissage::Transparent);
  AfficheRonds(r.t.m, "Valeur1");
  const auto e = r.Ellipses();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].remplissage, RGB(2, 2, 2));  // on the upper bound of class 1: class 2
  EXPECT_EQ(e[1].remplissage, RGB(2, 2, 2));  // in no class: the previous fill
  EXPECT_EQ(e[2].remplissage, RGB(1, 1, 1));
}

// With difference classes on, the first two keys classify by ValeurClasse (-4, class 2). The other
// keys use Valeur (5, class 1).
TEST(AfficheRonds, ClassesDesDifferencesSelonLaCle) {
  for (const auto& [cle, couleur] :
       std::vector<std::pair<std::string, TCouleur>>{{"Valeur1", RGB(2, 2, 2)},
                                                     {"Différences absolues", RGB(2, 2, 2)},
                                                     {"Comme d'hab", RGB(1, 1, 1)},
                                                     {"Multiplication", RGB(1, 1, 1)}}) {
    TRonds r;
    r.t.m.Valeurs.Statistiques.CocheClassesDifférences = 1;
    r.Classes({{0, 10, RGB(1, 1, 1), 1}, {-10, 0, RGB(2, 2, 2), 2}});
    r.Valeurs({5, 0, 0}, {100, 0, 0});
    r.t.m.Valeurs.ValeursNoeuds[1].ValeurClasse = -4;
    AfficheRonds(r.t.m, cle);
    ASSERT_EQ(r.Ellipses().size(), 1u) << cle;
    EXPECT_EQ(r.Ellipses()[0].remplissage, couleur) << cle;
  }
}

// Labels go at the node's rounded x, as 200.5 to 200, and are drawn in black.
TEST(AfficheRonds, EtiquettesDesValeurs) {
  TRonds r;
  r.t.m.Valeurs.Statistiques.CocheAffValNum = 1;
  r.Valeurs({1234.5f, -3, 0.25f}, {1, 1, 1});
  r.t.m.Valeurs.ValeursNoeuds[3].Indice = 0;  // no node: no label
  AfficheRonds(r.t.m, "Valeur1");
  std::vector<TTrait> textes;
  for (const auto& tr : r.ima.traits)
    if (tr.genre == "Texte") textes.push_back(tr);
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[0].texte, " 1234.5");
  EXPECT_EQ(textes[0].points[0].x, 100);
  EXPECT_EQ(textes[0].couleur, RGB(0, 0, 0));
  EXPECT_EQ(textes[1].texte, "-3");
  EXPECT_EQ(textes[1].points[0].x, 200);
  EXPECT_EQ(r.ima.Couleur(), RGB(0, 0, 0));  // left black
}

// Node 1's factor of 100 gives radius 10, so its circle starts at X = 90. The brush comes from
// class 1, because the value 4 lies in [0, 10). Node 3's value 0 gets no circle but does get a
// label " 0".
TEST(AfficheRonds, ImageVectorielle) {
  TRonds r;
  r.Valeurs({4, 2, 0}, {100, 25, 0});
  r.Classes({{0, 10, RGB(128, 0, 0), 1}});
  AfficheRonds(r.t.m, "Valeur1");
  EXPECT_FALSE(r.t.m.ImageVectorielle.MetaFichier.has_value());
  EXPECT_TRUE(r.imaVec.traits.empty());

  r.t.m.Menus.Coche("menImageVectorielle", true);
  r.t.m.Valeurs.Statistiques.CocheAffValNum = 1;
  AfficheRonds(r.t.m, "Valeur1");
  ASSERT_TRUE(r.t.m.ImageVectorielle.MetaFichier.has_value());
  const TListeTraits& l = *r.t.m.ImageVectorielle.MetaFichier;
  ASSERT_EQ(l.size(), 5u);  // two circles, then three labels
  EXPECT_EQ(l[0].genre, TTraitVectoriel::TGenre::Ellipse);
  EXPECT_EQ(l[0].couleurBrosse, RGB(128, 0, 0));
  EXPECT_EQ(l[0].couleurPlume, static_cast<TCouleur>(r.t.m.Affichage.CouleurCercleNoeuds));
  EXPECT_EQ(l[0].points[0].X, 90);
  EXPECT_EQ(l[2].genre, TTraitVectoriel::TGenre::Texte);
  EXPECT_EQ(l[2].texte, " 4");
  EXPECT_FALSE(r.imaVec.traits.empty());
}

// Both surfaces are cleared before anything else: the earlier line is gone, and Efface comes
// first. Circles are drawn only on tab 0.
TEST(RedessineRonds, SelonLOngletDesStatistiques) {
  for (int onglet : {0, 1}) {
    TRonds r;
    r.Valeurs({4, 2, 1}, {100, 25, 1});
    r.ima.Ligne(0, 0, 1, 1);
    r.t.m.Valeurs.Statistiques.SSTab1 = onglet;
    RedessineRonds(r.t.m);
    ASSERT_FALSE(r.ima.traits.empty());
    EXPECT_EQ(r.ima.traits[0].genre, "Efface");
    EXPECT_EQ(r.imaVec.traits[0].genre, "Efface");
    EXPECT_EQ(r.Ellipses().size(), onglet == 0 ? 3u : 0u);
  }
}

// The largest value, 30, gets factor 1000, and the others are scaled by their share of it. Node
// 3's 10 gives about 333.3, a radius of about 18.26 and a left edge of floor(283.74) = 283.
TEST(AfficheValeur1, DesValeursAuxRonds) {
  TRonds r;
  r.t.m.Valeurs.NoeudsVal.assign(3, TNoeudValeur{});
  r.t.m.Valeurs.NbNoeudsVal1 = r.t.m.Valeurs.NbNoeudsValLus = 2;
  r.t.m.Valeurs.NoeudsVal[1] = {0, 2, 0, 30, 0, 0, 0};
  r.t.m.Valeurs.NoeudsVal[2] = {0, 3, 0, 10, 0, 0, 0};
  AfficheValeur1(r.t.m);
  // Showing value 1 makes the value 2 command available.
  EXPECT_TRUE(r.t.m.Menus.EstActif("menAfficheValeur2"));
  const auto e = r.Ellipses();
  ASSERT_EQ(e.size(), 2u);
  // Largest first: node 2 with factor 1000, then node 3 with 1000 x 10 / 30.
  EXPECT_EQ(e[0].points[0].x, std::floor(200 - std::sqrt(1000.0)));
  EXPECT_EQ(e[1].points[0].x, std::floor(302 - std::sqrt(1000.0f * 10 / 30)));
  // The hourglass is released as many times as it was taken.
  EXPECT_EQ(r.t.plateforme.profondeurSablier, 0);
}

}  // namespace

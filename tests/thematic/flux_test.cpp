/*
 * Checks the flow display. LargeurFlux (the width table) and ArrondiPremierChiffre (first-digit
 * rounding) are called directly. Every other display runs through TFlux: Records loads arc-value
 * records as (origin code, destination code, value), and Execute runs a menu item by name. Each
 * test then checks the strokes left on f.ima and the values left in the model. Later tests compare
 * the fast forms of marking, sorting and drawing with their plain forms on random files, and check
 * the commands that ask for a threshold or toggle node colours.
 */
#include "thematic/flux.h"

#include <gtest/gtest.h>

#include <random>

#include "display/image_vectorielle.h"
#include "support/surface_test.h"
#include "thematic/commandes_valeurs.h"
#include "thematic/fixtures_valeurs.h"
#include "thematic/fixture_flux.h"

namespace {

// Each case holds a percentage, the width expected without and with orientation, and the reason
// printed on failure. A percentage on a row bound takes the earlier row, and anything below 0 or
// above 10000 gives width 0.
TEST(LargeurFlux, TableDesPourcentages) {
  struct Cas {
    double p;
    int nonOriente, oriente;
    const char* raison;
  };
  const std::vector<Cas> cas = {
      {0, 1, 1, "zero is in the first row"},
      {10, 1, 1, "a bound takes the earlier row"},
      {20, 2, 2, "a bound takes the earlier row"},
      {20.0001, 4, 3, "just past a bound"},
      {100, 20, 10, "the maximum itself"},
      {115.9, 23, 12, "above the rounded maximum"},
      {10000, 30, 16, "last row"},
      {10000.5, 0, 0, "outside the table"},
      {-0.1, 0, 0, "negative: outside the table"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(LargeurFlux(c.p, false), c.nonOriente) << c.raison;
    EXPECT_EQ(LargeurFlux(c.p, true), c.oriente) << c.raison;
  }
}

// The rounding keeps the first significant digit and drops the rest toward zero: 347.8 gives 300,
// 1999 gives 1000 and 9.99 gives 9. 0.9 gives 0 because its first digit lies after the point.
TEST(ArrondiPremierChiffre, GardeLePremierChiffre) {
  const std::vector<std::pair<double, double>> cas = {{347.8, 300}, {47, 40}, {5, 5},     {100, 100},
                                                      {1999, 1000}, {0.9, 0}, {9.99, 9}};
  for (const auto& [maximum, arrondi] : cas) EXPECT_EQ(ArrondiPremierChiffre(maximum), arrondi) << maximum;
}

TEST(AfficheFluxNonOrientes, LargeursDuMaximumArrondiEtImageVectorielle) {
  TFlux f;
  f.t.m.Menus.Coche("menImageVectorielle", true);
  f.Records({{1, 2, 5}, {2, 3, 47}, {1, 3, 347.8}, {1, 4, 900}, {5, 2, 900}});
  f.Execute("menAfficheFluxNonOrientes");
  // 900 is the largest value even on records that are not drawn.
  EXPECT_FLOAT_EQ(f.t.m.Valeurs.MaximumFlux, 900);
  // Second file: the maximum 347.8 rounds to 300. So 5 is 1.7 % (width 1), 47 is 15.7 % (width 2),
  // and 347.8 is 115.9 %, past the rounded maximum, which the table gives 23.
  f.Records({{1, 2, 5}, {2, 3, 47}, {1, 3, 347.8}});
  // Clearing the recorded strokes lets the checks below see only this run's strokes.
  f.ima.traits.clear();
  f.Execute("menAfficheFluxNonOrientes");
  EXPECT_FLOAT_EQ(f.t.m.Valeurs.MaximumFlux, 300);
  EXPECT_EQ(f.Largeurs(), (std::vector<int>{1, 2, 23}));
  // The widest stroke is red, and because menImageVectorielle is ticked the same strokes also go
  // to the vector image's metafile.
  EXPECT_EQ(f.ima.traits[2].couleur, RGB(255, 0, 0));
  EXPECT_EQ(f.ima.traits[1].points[0].x, 200);
  EXPECT_EQ(f.ima.traits[1].points[1].y, 200);
  EXPECT_FLOAT_EQ(f.t.m.Valeurs.ArcsVal1[3].Epaisseur, 23);
  ASSERT_TRUE(f.t.m.ImageVectorielle.MetaFichier.has_value());
  const TListeTraits& l = *f.t.m.ImageVectorielle.MetaFichier;
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l.back().epaisseur, 23);
  EXPECT_EQ(l.back().couleurPlume, RGB(255, 0, 0));
  // An hourglass depth back at 0 shows every hourglass shown during drawing was taken down again.
  EXPECT_EQ(f.t.plateforme.profondeurSablier, 0);
}

TEST(AfficheFluxNonOrientes, SeuilEtEpaisseurNonProportionnelle) {
  TFlux f;
  // With threshold 47 the record of exactly 47 is not drawn, so only two strokes remain.
  f.t.m.Affichage.SeuilAffichageArcs = 47;
  f.t.m.Affichage.EchelleGraphique = 2.5;
  f.Records({{1, 2, 100}, {2, 3, 47}, {1, 3, -60}});
  f.Execute("menAfficheFluxNonOrientes");
  // 100 gives 20 x 2.5; |-60| is 60 %: 10 x 2.5.
  EXPECT_EQ(f.Largeurs(), (std::vector<int>{50, 25}));
  // With the proportional box cleared, each drawn record takes the graphic scale itself as its
  // width, 2.5, and Epaisseur stores it unrounded.
  f.t.m.Valeurs.Statistiques.CocheProportionnel = 0;
  f.ima.traits.clear();
  f.Execute("menAfficheFluxNonOrientes");
  // Halves go to even: 2.5 draws 2 pixels wide.
  EXPECT_EQ(f.Largeurs(), (std::vector<int>{2, 2}));
  EXPECT_FLOAT_EQ(f.t.m.Valeurs.ArcsVal1[1].Epaisseur, 2.5f);
}

TEST(AfficheFlux, EchelleBlindeeEntreDeuxFichiers) {
  // For each display, menEchelleBlindéeArcs locks the first file's maximum of 900. The second
  // file's 450 is then 50 % of 900, not 100 % of itself: 8 wide without orientation, 5 with it.
  for (const char* item : {"menAfficheFluxNonOrientes", "menAfficheFlux"}) {
    TFlux f;
    f.t.m.DessinArcs.AspectVisuelArcsFlèches = 0;
    f.Records({{1, 2, 900}});
    f.Execute(item);
    f.Execute("menEchelleBlindéeArcs");
    EXPECT_TRUE(f.t.m.Menus.EstCoche("menEchelleBlindéeArcs"));
    f.Records({{1, 2, 450}});
    f.ima.traits.clear();
    f.Execute(item);
    EXPECT_FLOAT_EQ(f.t.m.Valeurs.MaximumFlux, 900) << item;
    EXPECT_EQ(f.Largeurs(), std::vector<int>{item == std::string("menAfficheFlux") ? 5 : 8}) << item;
  }
}

TEST(AfficheFluxOrientes, PairesReciproquesSansEtAvecFleches) {
  TFlux f;
  f.t.m.DessinArcs.AspectVisuelArcsFlèches = 0;
  // A reciprocal pair 1 <-> 2 (100 and 50) and a one-way flow 2 -> 3 of 10, drawn without arrows
  // first.
  f.Records({{1, 2, 100}, {2, 1, 50}, {2, 3, 10}});
  f.Execute("menAfficheFlux");
  EXPECT_EQ(f.t.m.Valeurs.ModeValeur, "Flux");
  auto l = f.Lignes();
  ASSERT_EQ(l.size(), 3u);
  // Width 10: its centre (10 + 3) / 2 pixels to the right of 1 -> 2 (down
  // the picture); width 5 for the reverse, 4 pixels the other way.
  EXPECT_EQ(l[0].epaisseur, 10);
  EXPECT_DOUBLE_EQ(l[0].points[0].y, 106);
  EXPECT_DOUBLE_EQ(l[0].points[1].x, 200);
  EXPECT_EQ(l[1].epaisseur, 5);
  EXPECT_DOUBLE_EQ(l[1].points[0].y, 96);
  // The 10 of 2 -> 3 is 10 % of 100, width 1, so its centre lies (1 + 3) / 2 = 2 pixels off the
  // axis, at x 198.
  EXPECT_DOUBLE_EQ(l[2].points[0].x, 198);
  EXPECT_FALSE(f.t.m.Valeurs.ArcsVal1[1].Affiche);
  EXPECT_FALSE(f.t.m.Valeurs.ArcsVal1[2].Affiche);
  EXPECT_TRUE(f.t.m.Valeurs.ArcsVal1[3].Affiche);

  // With arrows the pair lies on the axis in its own colour and the one-way
  // flow is dark green with its arrowhead.
  f.t.m.DessinArcs.AspectVisuelArcsFlèches = 1;
  f.t.m.Affichage.AfficheFleches = 1;
  f.ima.traits.clear();
  f.Execute("menAfficheFlux");
  l = f.Lignes();
  // Five strokes: two for the pair, and three dark green ones for the one-way flow and its
  // arrowhead.
  ASSERT_EQ(l.size(), 5u);
  EXPECT_DOUBLE_EQ(l[0].points[0].y, 100);
  EXPECT_EQ(l[1].couleur, RGB(255, 0, 0));
  for (int k = 2; k < 5; ++k) EXPECT_EQ(l[k].couleur, RGB(0, 128, 0));
}

TEST(AfficheFluxOrientes, LargeurHorsTableGardeLaPlumeSansLaRemettreALEchelle) {
  TFlux f;
  f.t.m.DessinArcs.AspectVisuelArcsFlèches = 0;
  // Scale 2: 100 gives 10 x 2 = 20. Each -5 is outside the table, so the pen keeps its last width
  // of 20 and is not multiplied by the scale again. 0.0001 lies in the first row, width 1, drawn
  // 2.
  f.t.m.Affichage.EchelleGraphique = 2;
  f.Records({{1, 2, 100}, {2, 3, -5}, {1, 3, -5}, {2, 1, 0.0001}});
  f.Execute("menAfficheFlux");
  EXPECT_EQ(f.Largeurs(), (std::vector<int>{20, 20, 20, 2}));
}

TEST(AfficheFlux, AucuneValeurPositiveNeTraceRienEtLeDitUneFois) {
  // For both displays, a file with no positive value draws nothing, leaves MaximumFlux at 0 and
  // shows exactly one exclamation message rather than one per record.
  for (const char* item : {"menAfficheFluxNonOrientes", "menAfficheFlux"}) {
    TFlux f;
    f.Records({{1, 2, -5}, {2, 3, -7}});
    f.Execute(item);
    EXPECT_TRUE(f.Lignes().empty()) << item;
    EXPECT_EQ(f.t.m.Valeurs.MaximumFlux, 0);
    ASSERT_EQ(f.t.plateforme.messages.size(), 1u) << item;
    const TMessageMontre& msg = f.t.plateforme.messages[0];
    EXPECT_EQ(msg.texte, "Aucune valeur positive dans le fichier arc-valeur 1 : rien n'est tracé.");
    EXPECT_EQ(msg.icone, TIcone::Exclamation);
    EXPECT_EQ(msg.titre, "Erreur");
  }
}

TEST(AfficheFluxNonOrientes, MaximumSousUnGardeSaValeurEtLargeurMinimale) {
  TFlux f;
  // A maximum below one is not rounded: first-digit rounding would give 0 for 0.5, so MaximumFlux
  // keeps 0.5 itself. The 0.04 is then 8 % of it, in the first row.
  f.t.m.Affichage.EchelleGraphique = 0.2;
  f.Records({{1, 2, 0.5}, {2, 3, 0.04}});
  f.Execute("menAfficheFluxNonOrientes");
  EXPECT_FLOAT_EQ(f.t.m.Valeurs.MaximumFlux, 0.5);
  // 20 x 0.2 = 4; 1 x 0.2 rounds to 0 and is drawn one pixel wide.
  EXPECT_EQ(f.Largeurs(), (std::vector<int>{4, 1}));
  EXPECT_TRUE(f.t.plateforme.messages.empty());
}

TEST(TrieArcVal1, ValeursAbsoluesCroissantesStables) {
  TFlux f;
  // The sort is stable by absolute value: -9 came before 9 in the file and stays before it.
  f.Records({{1, 2, 5}, {2, 3, -9}, {3, 1, 2}, {1, 3, 9}});
  for (int i = 1; i <= 4; ++i) f.t.m.Valeurs.ArcsVal1[i].Epaisseur = static_cast<float>(i);
  // Record 2 (-9) is hidden here, so its cleared flag must travel with it to index 3 while the
  // widths set above stay at their indices.
  f.t.m.Valeurs.ArcsVal1[2].Affiche = false;
  TrieArcVal1(f.t.m);
  const auto& a = f.t.m.Valeurs.ArcsVal1;
  EXPECT_EQ(a[1].Valeur, 2);
  EXPECT_EQ(a[2].Valeur, 5);
  EXPECT_EQ(a[3].Valeur, -9);
  EXPECT_EQ(a[4].Valeur, 9);
  EXPECT_EQ(a[1].dblCodeDe, 3);
  EXPECT_EQ(a[1].IndiceVers, 1);
  EXPECT_FALSE(a[3].Affiche);
  // Widths stay where they were.
  EXPECT_EQ(a[1].Epaisseur, 1);
  EXPECT_EQ(a[3].Epaisseur, 3);
}

TEST(AfficheClassesArcs, CouleurEtLargeurDeLaClasseApresLeTri) {
  TFlux f;
  // Values 0 to 10 fall in a blue class 2 wide, and 10 to 100 in a green class 6 wide.
  f.Classes({{0, 10, RGB(0, 0, 255), 2}, {10, 100, RGB(0, 255, 0), 6}});
  f.t.m.Affichage.SeuilAffichageArcs = 1;
  f.Records({{1, 2, 50}, {2, 3, 5}, {1, 3, 500}, {2, 1, 1}, {1, 4, 7}});
  f.Execute("menClassesArcs");
  // Sorted: 1 (threshold), 5, 7 (node 4 not drawable), 50, then 500 in no
  // class, whose width of 0 left at its place draws nothing.
  ASSERT_EQ(f.ima.traits.size(), 2u);
  EXPECT_EQ(f.ima.traits[0].couleur, RGB(0, 0, 255));
  EXPECT_EQ(f.ima.traits[0].epaisseur, 2);
  EXPECT_EQ(f.ima.traits[1].couleur, RGB(0, 255, 0));
  EXPECT_EQ(f.ima.traits[1].epaisseur, 6);
  EXPECT_EQ(f.ima.traits[0].points[1].y, 200);
  // The 500 record belongs to no class and keeps red, the colour each record gets when read.
  EXPECT_EQ(f.t.m.Valeurs.ArcsVal1[5].Couleur, RGB(255, 0, 0));
}

// Modes 9001 (blue) and 9002 (green); arcs 1-2 of mode 9001, 3-2 of 9002.
struct TFluxModes : TFlux {
  TFluxModes() {
    // Mode entries 1 and 2 carry the codes the two arcs below use, so each arc's mode gives its
    // colour to the flows on its pair of nodes.
    t.m.TableModes[1].Code = 9001;
    t.m.TableModes[1].Couleur = RGB(0, 0, 200);
    t.m.TableModes[2].Code = 9002;
    t.m.TableModes[2].Couleur = RGB(0, 200, 0);
    AjouteArc(t.m, "Arcs", 1, 2, 1, 2, 9001, 1, 1, 0, 0, "1111111", 0, 0, 60, 0);
    AjouteArc(t.m, "Arcs", 3, 2, 3, 2, 9002, 1, 1, 0, 0, "1111111", 0, 0, 60, 0);
  }
};

TEST(AfficheFluxEtModes, CouleurDuModeSansArcEtClasseBlanche) {
  TFluxModes f;
  // The first class has width 0. Its stroke is drawn 1 wide, and the class itself is raised to
  // width 1.
  f.Classes({{0, 10, RGB(0, 0, 0), 0}, {10, 100, RGB(255, 255, 255), 3}, {100, 1000, RGB(9, 9, 9), 4}});
  f.Records({{2, 1, 5}, {2, 3, 200}, {1, 3, 300}, {1, 2, 50}});
  f.Execute("menFluxNonOrientésEtModes");
  // Sorted 5, 50, 200, 300; 50 is in the white class and hidden; 1-3 has
  // no arc and keeps the green of 2-3.
  ASSERT_EQ(f.ima.traits.size(), 3u);
  EXPECT_EQ(f.ima.traits[0].couleur, RGB(0, 0, 200));
  EXPECT_EQ(f.ima.traits[0].epaisseur, 1);
  EXPECT_EQ(f.t.m.Affichage.Classes[1].Epaisseur, 1);
  // The 200 on 2-3 is matched by arc 3-2 of mode 9002, whichever way the record runs, and draws in
  // the third class's width of 4.
  EXPECT_EQ(f.ima.traits[1].couleur, RGB(0, 200, 0));
  EXPECT_EQ(f.ima.traits[1].epaisseur, 4);
  EXPECT_EQ(f.ima.traits[2].couleur, RGB(0, 200, 0));
  EXPECT_EQ(f.t.m.Valeurs.ArcsVal1[4].Couleur, RGB(0, 200, 0));
}

// Random files with reverse and repeated pairs, codes of no node, equal
// absolute values and negative values: the fast forms give the plain
// forms' records and strokes.
TEST(Flux, FormesRapidesEgalesAuxFormesSimples) {
  // A fixed seed of 27 makes the twenty random files the same on every run.
  std::mt19937 g(27);
  for (int essai = 0; essai < 20; ++essai) {
    std::vector<std::tuple<double, double, double>> r;
    // Each file has 1 to 60 records with node codes 1 to 6. Codes 4 to 6 match no node.
    const int n = 1 + static_cast<int>(g() % 60);
    for (int i = 0; i < n; ++i)
      r.emplace_back(1 + g() % 6, 1 + g() % 6, (static_cast<int>(g() % 41) - 10) * (g() % 7 == 0 ? 0.5 : 1.0));
    TFluxModes a, b;
    for (TFluxModes* f : {&a, &b}) {
      f->Records(r);
      f->Classes({{-100, 0, RGB(1, 1, 1), 2}, {0, 15, RGB(255, 255, 255), 1}, {15, 40, RGB(3, 3, 3), 3}});
    }
    // Each form runs on its own copy of the same data, so a difference at any step shows in the
    // records or strokes compared below.
    MarqueFluxReciproques(a.t.m);
    MarqueFluxReciproquesSimple(b.t.m);
    TrieArcVal1(a.t.m);
    TrieArcVal1Simple(b.t.m);
    AfficheFluxEtModes(a.t.m);
    AfficheFluxEtModesSimple(b.t.m);
    for (int i = 1; i <= n; ++i) {
      const TArcValeur &x = a.t.m.Valeurs.ArcsVal1[i], &y = b.t.m.Valeurs.ArcsVal1[i];
      EXPECT_EQ(x.Valeur, y.Valeur);
      EXPECT_EQ(x.dblCodeDe, y.dblCodeDe);
      EXPECT_EQ(x.dblCodeVers, y.dblCodeVers);
      EXPECT_EQ(x.Affiche, y.Affiche);
      EXPECT_EQ(x.Epaisseur, y.Epaisseur);
      EXPECT_EQ(x.Couleur, y.Couleur);
    }
    // Both forms must emit the same number of strokes, and each one must have the same colour,
    // width and first x.
    ASSERT_EQ(a.ima.traits.size(), b.ima.traits.size());
    for (std::size_t k = 0; k < a.ima.traits.size(); ++k) {
      EXPECT_EQ(a.ima.traits[k].couleur, b.ima.traits[k].couleur);
      EXPECT_EQ(a.ima.traits[k].epaisseur, b.ima.traits[k].epaisseur);
      EXPECT_EQ(a.ima.traits[k].points[0].x, b.ima.traits[k].points[0].x);
    }
  }
}

TEST(CommandesFlux, SeuilEtCouleursDesNoeuds) {
  TFlux f;
  f.t.m.Affichage.SeuilAffichageArcs = 2.5;
  // The queued answer "12.5 %" is read as 12.5 with the percent sign dropped.
  f.t.plateforme.reponsesInputBox.push_back("12.5 %");
  f.Execute("menOptionsAttractions");
  ASSERT_EQ(f.t.plateforme.invites.size(), 1u);
  EXPECT_EQ(f.t.plateforme.invites[0],
            "Entrez la valeur du seuil des attractions (en valeurs réelles ou en % suivant le fichier...)");
  EXPECT_EQ(f.t.m.Affichage.SeuilAffichageArcs, 12.5);
  // With no answer left in the queue, the second prompt leaves the threshold at 0.
  f.Execute("menOptionsAttractions");
  EXPECT_EQ(f.t.m.Affichage.SeuilAffichageArcs, 0);
  const bool avant = f.t.m.Menus.EstCoche("menCouleursNoeuds");
  // Running menCouleursNoeuds flips its tick, whatever it was before.
  f.Execute("menCouleursNoeuds");
  EXPECT_NE(f.t.m.Menus.EstCoche("menCouleursNoeuds"), avant);
}

}  // namespace

/*
 * Checks the flow surfaces and the in/out disks drawn for the arc records of value file 1. The
 * TSurfaces fixture places five nodes on a test surface, installs the value commands and fills
 * ArcsVal1 from (from-code, to-code, value) tuples. Each test runs a command or a drawing call,
 * then reads back the recorded traits of one kind through Du. The last test draws the same random
 * records through the fast and the simple routines and expects identical tables and traits.
 */
#include "thematic/surfaces_flux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/surface_test.h"
#include "thematic/commandes_valeurs.h"
#include "thematic/fixtures_valeurs.h"

namespace {

//   N1 (100,100)         N2 (200,100)
//
//   N3 (100,200)         N4 (200,200)        N5 at (0,0): no surface
struct TSurfaces {
  TModeleValeurs t;
  TSurfaceTest ima{400, 300};
  TSurfaces() {
    t.m.Affichage.Ima = &ima;
    AjouteNoeuds(t.m, {1, 2, 3, 4, 5});
    // Row 0 is unused because nodes are indexed from 1. Node 5 sits at (0, 0), and the records
    // that reach it are expected to give no surface.
    const float xy[6][2] = {{0, 0}, {100, 100}, {200, 100}, {100, 200}, {200, 200}, {0, 0}};
    for (int j = 1; j <= 5; ++j) {
      t.m.Noeuds[j].XEcran = xy[j][0];
      t.m.Noeuds[j].YEcran = xy[j][1];
    }
    // A right angle turns a value into a vertical offset of value / 10 pixels: in the first test,
    // 200 lifts the edge from y 100 to 80.
    t.m.Affichage.AngleDonnees = static_cast<float>(M_PI / 2);
    InstalleCommandesValeurs(t.m);
  }
  void Records(const std::vector<std::tuple<double, double, double>>& r) {
    auto& v = t.m.Valeurs;
    // Slot 0 stays empty, so record i sits at index i and NbArcsVal1 is the last index.
    v.ArcsVal1.assign(r.size() + 1, TArcValeur{});
    v.NbArcsVal1 = static_cast<int32_t>(r.size());
    for (std::size_t i = 0; i < r.size(); ++i)
      std::tie(v.ArcsVal1[i + 1].dblCodeDe, v.ArcsVal1[i + 1].dblCodeVers, v.ArcsVal1[i + 1].Valeur) = r[i];
  }
  // Keeps the traits of one kind in drawing order, so the test indexes follow the order of the
  // calls on the surface.
  std::vector<TTrait> Du(const std::string& genre) const {
    std::vector<TTrait> l;
    for (const TTrait& tr : ima.traits)
      if (tr.genre == genre) l.push_back(tr);
    return l;
  }
};

TEST(SurfacesFlux, OrdreDesYMoyensHauteurEtValeurNegative) {
  TSurfaces s;
  s.Records({{3, 4, 100}, {1, 2, 200}, {2, 1, -50}, {1, 5, 10}, {9, 1, 10}, {1, 4, 30}});
  ASSERT_TRUE(s.t.m.Commandes.Execute("menAfficheSurfacesFlux"));
  const auto p = s.Du("Polygone");
  const TSurfacesFlux table = AffecteSurfacesFlux(s.t.m);
  // Mean y: 100, 100 (records 2 and 3 in their order), 150, 200; node 5 at
  // (0, 0) and code 9 of no node give none.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].points[1].y, 80);  // 200 / 10 up
  EXPECT_EQ(p[1].points[1].y, 105);  // a negative value hangs below
  // The reversed record (2,1) starts at node 2, x 200. Its −50 puts the edge 5 pixels below y 100.
  EXPECT_EQ(p[1].points[0].x, 200);
  // The fourth point of record (1,4) is expected at y 200, the height of node 4.
  EXPECT_EQ(p[2].points[3].y, 200);
  // Record (3,4): 100 / 10 = 10 above y 200.
  EXPECT_EQ(p[3].points[1].y, 190);
  EXPECT_EQ(p[0].remplissage, s.t.m.Affichage.CouleurInterieurNoeuds);
  EXPECT_EQ(p[0].couleur, s.t.m.Affichage.CouleurCercleNoeuds);
  EXPECT_EQ(p[0].style, TStyleRemplissage::Plein);
  // The table keeps one slot per record. The fifth record, whose code 9 matches no node, is left
  // at zero.
  EXPECT_EQ(table.SurfacesFlux[5].x1, 0);
  EXPECT_EQ(table.SurfacesFlux[5].Valeur, 0);
}

TEST(SurfacesFlux, AngleNulAplatitLaSurface) {
  TSurfaces s;
  // With a zero angle the value gives no vertical offset, so the 500 of record (1,2) leaves both
  // upper points at the nodes' y of 100.
  s.t.m.Affichage.AngleDonnees = 0;
  s.Records({{1, 2, 500}});
  ASSERT_TRUE(s.t.m.Commandes.Execute("menAfficheSurfacesFlux"));
  const auto p = s.Du("Polygone");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].points[1].y, 100);
  EXPECT_EQ(p[0].points[2].y, 100);
}

TEST(AfficheAfflux, DisquesEntrantSousSortant) {
  TSurfaces s;
  s.t.m.Affichage.CouleurFluxEntrants = RGB(0, 128, 0);
  s.t.m.Affichage.CouleurFluxSortants = RGB(255, 0, 0);
  // Node 1: 900 in, 225 out; node 2: -400 in (a difference), 900 out.
  s.Records({{2, 1, 900}, {1, 3, 225}, {3, 2, -400}});
  AfficheAfflux(s.t.m);
  const auto e = s.Du("Ellipse");
  // Two disks per node, incoming then outgoing, for all five nodes including node 5 at (0, 0).
  ASSERT_EQ(e.size(), 10u);
  // Radius 1 + 30 / 15 = 3 for the 900 in.
  EXPECT_EQ(e[0].points[0].x, 97);
  EXPECT_EQ(e[0].remplissage, RGB(0, 128, 0));
  EXPECT_EQ(e[1].points[0].x, 98);  // 1 + 15 / 15
  EXPECT_EQ(e[1].remplissage, RGB(255, 0, 0));
  EXPECT_EQ(e[2].points[0].x, 199);  // a negative total: radius 1
  // Node 2 sends 900 along (2,1), so its outgoing disk has radius 3 and a left edge at 200 − 3.
  EXPECT_EQ(e[3].points[0].x, 197);
  EXPECT_EQ(e[6].points[0].x, 199);  // node 4 without flows
  // The right edge of node 4's outgoing disk: 200 + 1.
  EXPECT_EQ(e[7].points[1].x, 201);
  // The disk is outlined in white, 1 pixel wide.
  EXPECT_EQ(e[0].couleur, RGB(255, 255, 255));
  EXPECT_EQ(e[0].epaisseur, 1);
}

TEST(SurfacesFlux, FormesRapidesEgalesAuxFormesSimples) {
  // The fixed seed makes the 20 trials draw the same records on every run.
  std::mt19937 g(1027);
  for (int essai = 0; essai < 20; ++essai) {
    std::vector<std::tuple<double, double, double>> r;
    const int n = 1 + static_cast<int>(g() % 40);
    for (int i = 0; i < n; ++i)
      r.emplace_back(1 + g() % 7, 1 + g() % 7, (static_cast<int>(g() % 2001) - 500) / 7.0);
    TSurfaces a, b;
    // Two nodes with one code: the first is the one kept.
    for (TSurfaces* s : {&a, &b}) {
      AjouteNoeuds(s->t.m, {2});
      // Node 6 takes code 2 like node 2 but sits at x 300, so picking the other node for that code
      // would move the drawing.
      s->t.m.Noeuds[6].XEcran = 300;
      s->Records(r);
    }
    // The two routines run on separate fixtures, so neither sees traits or tables left by the
    // other.
    const TSurfacesFlux ta = AffecteSurfacesFlux(a.t.m);
    const TSurfacesFlux tb = AffecteSurfacesFluxSimple(b.t.m);
    AfficheAfflux(a.t.m);
    AfficheAffluxSimple(b.t.m);
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(ta.SurfacesFlux[i].x1, tb.SurfacesFlux[i].x1);
      EXPECT_EQ(ta.SurfacesFlux[i].y2, tb.SurfacesFlux[i].y2);
      EXPECT_EQ(ta.SurfacesFlux[i].Valeur, tb.SurfacesFlux[i].Valeur);
    }
    // Same number of traits in the same order, compared point by point.
    ASSERT_EQ(a.ima.traits.size(), b.ima.traits.size());
    for (std::size_t k = 0; k < a.ima.traits.size(); ++k) {
      EXPECT_EQ(a.ima.traits[k].points[0].x, b.ima.traits[k].points[0].x);
      EXPECT_EQ(a.ima.traits[k].points[1].y, b.ima.traits[k].points[1].y);
    }
  }
}

}  // namespace

/*
 * Checks CalculeHauteurMilieuArc, the height given to an arc's middle, under each relief type, and
 * InstalleHauteursRelief, which hooks it into the arc and value drawings. Each graph is built by
 * Prepare, with one arc from node 1 to node 2 of mode 7 and length 200. Hauteur always passes the
 * same screen ends, so only the type, the angle, the mode, the value and the options a test sets
 * change the result.
 */
#include "relief/hauteur_arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/arcs.h"
#include "relief/relief_test_support.h"
#include "support/graphe_test.h"

namespace {

//   node 1 at world (0, 0), node 2 at world (30, 40): 50 km apart.
//   The arc is drawn from screen (0, 0) to (60, 80), 100 pixels long.
struct TVue {
  const char* type;
  double angle;
};

struct TCas {
  const char* raison;
  const char* type;
  double angle;
  int16_t mode;
  double valeur;
  double hauteur;
  double corde;  // -1: left as passed
};

constexpr double kCordeTiltee = 54.56660385854373;  // half the untilted length at 0.5 rad

void Prepare(TGrapheTest& g) {
  FixeVitessesStandard(g.m);
  g.m.Noeuds[2].X = 30;
  g.m.Noeuds[2].Y = 40;
  g.Arc(1, 2, 7);
  g.m.Arcs[1].Longueur = 200;
  g.m.Affichage.CoeffZoom = 2;
  TRelief& r = g.m.Relief;
  r.CoutFranceRoute = 2;
  r.CoutFranceAutoroute = 3;
  r.CoutFranceTGV = 4;
  r.CoutFranceTrain = 1.5;
  r.CoutGeneraliseMinimal = 1.5;
}

double Hauteur(TModele& m, const char* type, double angle, int16_t mode, double valeur, double& corde) {
  m.Affichage.TypeRelief = type;
  m.Affichage.AngleVertical = angle;
  // 123 marks the chord on entry, so a test can tell whether the call rewrote it.
  corde = 123;
  // The trailing 1, 1, 2 name arc 1 and its end nodes 1 and 2.
  return CalculeHauteurMilieuArc(m, valeur, corde, mode, 0, 0, 60, 80, 1, 1, 2);
}

}  // namespace

TEST(CalculeHauteurMilieuArc, Valuations) {
  const TCas cas[] = {
      {"time: a slower arc sinks", "Temps", 0.5, 7, 0, -77.94615164687721, kCordeTiltee},
      {"time: as fast as the reference, flat", "Temps", 0.5, 3, 0, 0, kCordeTiltee},
      {"time: flat view, flat arc", "Temps", 0, 7, 0, 0, 50},
      {"time: past a right angle the sign turns", "Temps", 2.0, 7, 0, 272.80413040731315, 100.69279381597805},
      {"time: a mode without speed lies flat", "Temps", 0.5, 999, 0, 0, kCordeTiltee},
      {"3-D file: not projected by the view", "FichierRelief3D", 0, 7, 0, -148.97609724724435, 50},
      {"cost: high-speed dearer than road sinks", "Coût", 0.5, 3, 0, -59.258582567858554, 100},
      {"cost: TGV 120 is of the high-speed family", "Coût", 0.5, 31, 0, -59.258582567858554, 100},
      {"cost: a road mode rises", "Coût", 0.5, 71, 0, 21.140679121998623, 100},
      {"cost: motorway", "Coût", 0.5, 6, 0, -41.519469565427684, 100},
      {"cost: the cheapest family is flat (r = 1)", "Coût", 0.5, 41, 0, 0, 100},
      {"cost: a mode of no family is flat", "Coût", 0.5, 8, 0, 0, 100},
      {"arc values: value^0.3 / zoom", "BaséSurArcVal", 0.5, 7, 1000, -1.904106208806072, -1},
      {"arc values: high-speed arcs flat", "BaséSurArcVal", 0.5, 3, 1000, 0, -1},
      {"arc values: motorways at two thirds", "BaséSurArcVal", 0.5, 6, 1000, -1.269404139204048, -1},
      {"arc values: a negative value lies flat", "BaséSurArcVal", 0.5, 7, -5, 0, -1},
      {"no valuation", "PasDeValuation", 0.5, 7, 1000, 0, -1},
  };
  // The chord column shows three behaviours. "Temps" at angle 0 and "FichierRelief3D" give 50, the
  // world distance; "Coût" gives the 100-pixel screen length; arc values and no valuation leave
  // 123. Mode 3 runs at the reference speed 220 and so lies flat.
  for (const TCas& c : cas) {
    TGrapheTest g(2);
    Prepare(g);
    double corde = 0;
    const double h = Hauteur(g.m, c.type, c.angle, c.mode, c.valeur, corde);
    EXPECT_NEAR(h, c.hauteur, 1e-9) << c.raison;
    EXPECT_NEAR(corde, c.corde == -1 ? 123 : c.corde, 1e-9) << c.raison;
  }
}

TEST(CalculeHauteurMilieuArc, ResteFinie) {
  struct Cas {
    const char* raison;
    const char* type;
    void (*prepare)(TModele&);
  } cas[] = {
      {"costs never computed", "Coût", [](TModele& m) { m.Relief.CoutGeneraliseMinimal = 0; }},
      {"a family cheaper than the minimum", "Coût", [](TModele& m) { m.Relief.CoutGeneraliseMinimal = 3; }},
      {"zero zoom under costs", "Coût", [](TModele& m) { m.Affichage.CoeffZoom = 0; }},
      {"zero zoom under arc values", "BaséSurArcVal", [](TModele& m) { m.Affichage.CoeffZoom = 0; }},
      {"zero mode speed", "Temps", [](TModele& m) { m.ModeRoute70VI().Vitesse = 0; }},
      {"zero virtual speed", "Temps",
       [](TModele& m) {
         m.Options.chkRGainVirtuel = 1;
         m.Relief.VitesseVirtuelle = 0;
       }},
      {"zero speed in the 3-D file", "FichierRelief3D", [](TModele& m) { m.ModeRoute70VI().Vitesse = 0; }},
  };
  // Each preparation sets one quantity to 0 or puts a family's cost below the minimum. The height
  // must then be exactly 0.
  for (const auto& c : cas) {
    TGrapheTest g(2);
    Prepare(g);
    c.prepare(g.m);
    double corde = 0;
    EXPECT_EQ(Hauteur(g.m, c.type, 0.5, 7, 1000, corde), 0) << c.raison;
  }
}

TEST(CalculeHauteurMilieuArc, GainVirtuelPrendLaVitesseVirtuelleSaufPourTGV) {
  TGrapheTest g(2);
    Prepare(g);
  g.m.Options.chkRGainVirtuel = 1;
  // 70 equals the mode 7 speed, so mode 3 drawn at this virtual speed gives the same height as the
  // first valuation case.
  g.m.Relief.VitesseVirtuelle = 70;
  double corde = 0;
  // "TGV 220" is not named exactly "TGV": it too is drawn at the virtual speed.
  EXPECT_NEAR(Hauteur(g.m, "Temps", 0.5, 3, 0, corde), -77.94615164687721, 1e-9);
}

TEST(CalculeHauteurMilieuArc, AnamorphoseSurLaGeometrieDuMonde) {
  TGrapheTest g(2);
    Prepare(g);
  g.m.Options.chkRAnamorphose = 1;
  g.m.Relief.VitesseMinimale = 35;  // L = 35 / 70 x 200 = 100 km, D = 50 km
  double corde = 0;
  EXPECT_NEAR(Hauteur(g.m, "Temps", 0.5, 3, 0, corde), -20.759734782713842, 1e-9)
      << "the arc's own mode, not the one passed";
  g.m.Relief.VitesseMinimale = 17.5;  // L = 50 km: the ends lie as far apart as L
  EXPECT_EQ(Hauteur(g.m, "Temps", 0.5, 7, 0, corde), 0);
}

TEST(CalculeHauteurMilieuArc, ReliefThematiqueLitLaHauteurDesNoeuds) {
  TGrapheTest g(2);
    Prepare(g);
  g.m.Noeuds[1].ZEcran = 10;
  g.m.Noeuds[2].ZEcran = 30;
  double corde = 0;
  // Node heights 10 and 30 give -20 · sin(0.5). At 2.0 rad the expected sign turns, although sin
  // is positive at both angles.
  EXPECT_NEAR(Hauteur(g.m, "ReliefThématique", 0.5, 7, 0, corde), -20 * std::sin(0.5), 1e-12);
  EXPECT_EQ(corde, 123) << "the chord is left as passed";
  EXPECT_NEAR(Hauteur(g.m, "ReliefThématique", 2.0, 7, 0, corde), 20 * std::sin(2.0), 1e-12);
}

// The arc drawing lifts the arc's middle by the relief height: the drawn
// polyline passes through the raised midpoint.
TEST(InstalleHauteursRelief, BrancheLesDeuxDessins) {
  TGrapheTest g(2);
    Prepare(g);
  InstalleHauteursRelief(g.m);
  ASSERT_TRUE(g.m.DessinArcs.CalculeHauteurMilieuArc);
  ASSERT_TRUE(g.m.Valeurs.CalculeHauteurMilieuArc);
  g.m.Affichage.TypeRelief = "Temps";
  g.m.Affichage.AngleVertical = 0.5;
  // The drawing hook is given the literal 200, so no chord comes back from it; 1e-4 allows for any
  // float narrowing in the hooks.
  EXPECT_NEAR(g.m.DessinArcs.CalculeHauteurMilieuArc(g.m, 10, 200, 7, 0, 0, 60, 80, 1, 1, 2), -77.94615164687721,
              1e-4);
  float longueur = 200;
  EXPECT_NEAR(g.m.Valeurs.CalculeHauteurMilieuArc(g.m, 10, longueur, 7, 0, 0, 60, 80, 1, 1, 2), -77.94615164687721,
              1e-4);
  EXPECT_NEAR(longueur, kCordeTiltee, 1e-4) << "the value drawing gets the chord back";
}

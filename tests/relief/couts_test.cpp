/*
 * Tests the travel cost computations and the costs dialog. TCoutsTest opens the dialog with the
 * start-up parameters and picks option 11, and pressing Quitter computes the per-kilometre costs
 * of road, motorway, train and high-speed rail for France, Germany and Spain. The tests check
 * these exactly, across train fare bands, with no family ticked, by country from node codes and
 * averaged between two nodes. Other tests check what the dialog keeps or resets when closed, and
 * the per-kilometre texts it shows.
 */
#include "relief/couts.h"

#include <gtest/gtest.h>

#include <string>

#include "display/initialisation.h"
#include "relief/dialogue_couts.h"
#include "support/modele_test.h"

namespace {

// The start-up parameters, "Français" chosen, costs computed by "Quitter".
struct TCoutsTest : TModeleTest {
  // The dialog must be open before an option is chosen, and nothing is computed until Quitte.
  TCoutsTest() {
    InitialiseAffichage(m);
    menCoûts_Click(m);
    ChoisitOptionCouts(m, 11);
  }
  void Quitte() { btnQuitter_Click(m); }
};

}  // namespace

// Professional generalised cost, income 1, 4 hp, 200 km, one passenger,
// second class, French: P = 51.09, S = 1.9.
TEST(CalculeCouts, ExempleFrancais) {
  TCoutsTest t;
  t.Quitte();
  const TRelief& r = t.m.Relief;
  EXPECT_DOUBLE_EQ(r.CoutFranceRoute, 2.629857142857143);
  EXPECT_DOUBLE_EQ(r.CoutFranceAutoroute, 2.664454545454545);
  // The train, German motorway and Spanish motorway costs are compared exactly as floats, the
  // others as doubles.
  EXPECT_EQ(r.CoutFranceTrain, 1.0465500354766846f);
  EXPECT_DOUBLE_EQ(r.CoutFranceTGV, 0.9641872727272727);
  EXPECT_DOUBLE_EQ(r.CoutAllemagneRoute, 2.0787415241958853);
  EXPECT_EQ(r.CoutAllemagneAutoroute, 1.7418853044509888f);
  EXPECT_DOUBLE_EQ(r.CoutEspagneRoute, 2.2328997392060272);
  EXPECT_EQ(r.CoutEspagneAutoroute, 2.2674970626831055f);
  // "Route" and "TGV" ticked at start-up: the high-speed rail is cheapest everywhere.
  EXPECT_DOUBLE_EQ(r.CoutFranceMinimal, r.CoutFranceTGV);
  EXPECT_DOUBLE_EQ(r.CoutGeneraliseMinimal, r.CoutFranceTGV);
}

// Lengths 249 and 250 fall in bands 1 and 2, and 449 and 450 in bands 2 and 3. 249.5 lies in no
// band and 0 is no length, so both leave the train and TGV costs at the 7 and 8 set below.
TEST(CalculeCouts, BandesTarifaires) {
  struct Cas {
    double d;
    float train;  // 0: the rail costs keep what they were
    const char* raison;
  } cas[] = {
      {249, 1.0337588787078857f, "last length of band 1"},
      {250, 1.2128708362579346f, "first of band 2"},
      {449, 1.0350911617279053f, "last of band 2"},
      {450, 1.125407338142395f, "first of band 3"},
      {249.5, 0, "between bands 1 and 2"},
      {0, 0, "no length"},
  };
  for (const auto& c : cas) {
    TCoutsTest t;
    t.Quitte();
    // Markers that show whether CalculeCoutsFrance wrote the rail costs.
    t.m.Relief.CoutFranceTrain = 7;
    t.m.Relief.CoutFranceTGV = 8;
    t.m.Affichage.ParamCoutsCombo3 = c.d;
    CalculeCoutsFrance(t.m);
    EXPECT_EQ(t.m.Relief.CoutFranceTrain, c.train == 0 ? 7.0f : c.train) << c.raison;
    if (c.train == 0) {
      EXPECT_EQ(t.m.Relief.CoutFranceTGV, 8) << c.raison;
    }
  }
}

TEST(CalculeCouts, CoutDirectEtAutorouteAllemande) {
  TCoutsTest t;
  // Option 8 switches to direct cost.
  ChoisitOptionCouts(t.m, 8);
  t.Quitte();
  EXPECT_EQ(t.m.Affichage.TypeCout, "Direct");
  EXPECT_DOUBLE_EQ(t.m.Relief.CoutAllemagneRoute, 1.3488843813387423);
  EXPECT_EQ(t.m.Relief.CoutAllemagneAutoroute, 1.3488852977752686f) << "the road plus a millionth";
}

TEST(CalculeCouts, AucuneFamilleCochee) {
  TCoutsTest t;
  t.m.Options.chkRRoute = t.m.Options.chkRTGV = 0;
  t.Quitte();
  // 500000 is the minimum left when no family is ticked, in every country and overall.
  EXPECT_EQ(t.m.Relief.CoutFranceMinimal, 500000);
  EXPECT_EQ(t.m.Relief.CoutAllemagneMinimal, 500000);
  EXPECT_EQ(t.m.Relief.CoutEspagneMinimal, 500000);
  EXPECT_EQ(t.m.Relief.CoutGeneraliseMinimal, 500000);
}

// Codes 340000–349999 and 3510000–3519999 take the Spain set, 490000–499999 the German one, and
// any other code the French one; the generalised road cost is a float, hence the cast.
TEST(ChoisitCoutsPays, CodeVersJeu) {
  TCoutsTest t;
  t.Quitte();
  const TRelief& r = t.m.Relief;
  struct Cas {
    double code;
    double route;
    const char* raison;
  } cas[] = {
      {340000, r.CoutEspagneRoute, "Spain, first code"},
      {349999, r.CoutEspagneRoute, "Spain, last code"},
      {3510000, r.CoutEspagneRoute, "Portugal takes the Spain set"},
      {3519999, r.CoutEspagneRoute, "Portugal, last code"},
      {490000, r.CoutAllemagneRoute, "Germany"},
      {499999, r.CoutAllemagneRoute, "Germany, last code"},
      {3520000, r.CoutFranceRoute, "past Portugal"},
      {16, r.CoutFranceRoute, "a small code"},
  };
  for (const auto& c : cas) {
    ChoisitCoutsPays(t.m, c.code);
    EXPECT_EQ(r.CoutGeneraliseRoute, static_cast<float>(c.route)) << c.raison;
    EXPECT_EQ(r.CoutGeneraliseTGV, r.CoutFranceTGV) << c.raison << ": rail is always French";
    EXPECT_EQ(r.CoutGeneraliseTrain, r.CoutFranceTrain) << c.raison;
  }
}

TEST(MoyenneCoutsNoeuds, MoyenneDesDeuxJeux) {
  TCoutsTest t;
  t.Quitte();
  TRelief& r = t.m.Relief;
  // Two German codes give the German values unchanged; a German and a French code give the mean of
  // the two.
  MoyenneCoutsNoeuds(t.m, 490001, 490002);
  EXPECT_EQ(r.CoutGeneraliseRoute, static_cast<float>(r.CoutAllemagneRoute)) << "one set: its own values";
  MoyenneCoutsNoeuds(t.m, 490001, 16);
  EXPECT_DOUBLE_EQ(r.CoutGeneraliseAutoroute, (r.CoutAllemagneAutoroute + r.CoutFranceAutoroute) / 2);
}

TEST(DialogueCouts, QuitterSansToucherGardeLesParametres) {
  TCoutsTest t;
  t.Quitte();
  EXPECT_EQ(t.m.Affichage.ParamCoutsCombo1, 1);
  EXPECT_EQ(t.m.Affichage.ParamCoutsCombo2, 4);
  EXPECT_EQ(t.m.Affichage.ParamCoutsCombo3, 200);
  EXPECT_FALSE(t.m.Relief.Couts.Visible);
}

// 225 is not an entry of the length list, so the list shows no selection (−1) and quitting stores
// 0.
TEST(DialogueCouts, ParametreHorsListeLaisseLaListeVide) {
  TCoutsTest t;
  t.m.Affichage.ParamCoutsCombo3 = 225;
  menCoûts_Click(t.m);
  EXPECT_EQ(t.m.Relief.Couts.Combo3, -1);
  t.Quitte();
  EXPECT_EQ(t.m.Affichage.ParamCoutsCombo3, 0) << "an empty list reads as 0";
}

// Picking 11 hp switches to first class. Going back to 10 hp keeps first class rather than
// restoring second, and quitting stores factor 1.5 and power 10.
TEST(DialogueCouts, PuissanceAuDelaDeDixChoisitLaPremiere) {
  TCoutsTest t;
  EXPECT_TRUE(t.m.Relief.Couts.Option3D[7]) << "second class at start";
  ChoisitListeCouts(t.m, 2, 10);  // "11"
  EXPECT_TRUE(t.m.Relief.Couts.Option3D[6]);
  ChoisitListeCouts(t.m, 2, 9);  // "10"
  EXPECT_TRUE(t.m.Relief.Couts.Option3D[6]) << "10 hp leaves first class chosen";
  EXPECT_FALSE(t.m.Relief.Couts.Option3D[7]);
  t.Quitte();
  EXPECT_EQ(t.m.Affichage.ParamCoutsFacteur, 1.5);
  EXPECT_EQ(t.m.Affichage.ParamCoutsCombo2, 10);
}

TEST(DialogueCouts, SansNationaliteLaValeurAllemande) {
  TModeleTest t;
  InitialiseAffichage(t.m);
  menCoûts_Click(t.m);
  btnQuitter_Click(t.m);
  EXPECT_EQ(t.m.Relief.ParamCoutsChoisi, 46);
}

// Texts 1 to 8 hold the French motorway, road, TGV and train costs, then the German motorway and
// road, then the Spanish motorway and road. Double costs print 15 significant digits and float
// ones fewer, all with the decimal comma.
TEST(DialogueCouts, CoutsAuKmEnFormeGenerale) {
  TCoutsTest t;
  t.Quitte();
  t.m.Locale.SeparateurDecimal = ",";
  btnCoutsKm_Click(t.m);
  const auto& x = t.m.Relief.Couts.Texte;
  EXPECT_EQ(x[1], "2,66445454545455");
  EXPECT_EQ(x[2], "2,62985714285714");
  EXPECT_EQ(x[3], "0,964187272727273");
  EXPECT_EQ(x[4], "1,04655");
  EXPECT_EQ(x[5], "1,741885");
  EXPECT_EQ(x[6], "2,07874152419589");
  EXPECT_EQ(x[7], "2,267497");
  EXPECT_EQ(x[8], "2,23289973920603");
  EXPECT_TRUE(t.m.Relief.Couts.Visible);
  EXPECT_TRUE(t.m.Relief.Couts.KilometriquesVisible);
  t.Quitte();
  EXPECT_FALSE(t.m.Relief.Couts.KilometriquesVisible) << "Quitter hides both windows";
}

/*
 * Checks the mode table on a fresh TModeleTest model. Lookups by code and by exact name copy a
 * matching entry into the destination and leave it untouched otherwise, and the eight PL modes
 * cannot be reached by name. InitialiseModes fills the 1-based TableModes and a 31-entry
 * ListeModes. Run a second time, it puts the table's fields back, while the TGV 220 speed, colour
 * and letter survive and become VitesseReference.
 */
#include "model/modes.h"

#include <gtest/gtest.h>

#include "support/modele_test.h"

namespace {

TEST(ChercheModeParCode, RienTrouveLaisseLaDestinationIntacte) {
  TModeleTest t;
  TMode dest;
  ChercheModeParCode(t.m, 6, dest);
  ASSERT_EQ(dest.Nom, "AutoRoute 110 VI");
  // Vitesse is changed after the copy, so any later copy from the table would show in it.
  dest.Vitesse = 123;
  const TMode avant = dest;
  // Codes are doubles: 811.5 matches nothing while 811.0 finds Bus 8 below, so a code is not
  // rounded before it is compared.
  for (double code : {0.0, 4141.0, 5.0, -1.0, 811.5}) {
    ChercheModeParCode(t.m, code, dest);
    EXPECT_EQ(dest.Nom, avant.Nom) << code;
    EXPECT_EQ(dest.Vitesse, avant.Vitesse) << code;
    EXPECT_EQ(dest.Code, avant.Code) << code;
  }
}

TEST(ChercheModeParCode, CodesComparesParValeur) {
  TModeleTest t;
  TMode dest;
  ChercheModeParCode(t.m, 702, dest);
  EXPECT_EQ(dest.Nom, "Route 55 PL");
  EXPECT_EQ(dest.Vitesse, 55);
  ChercheModeParCode(t.m, 811.0, dest);
  EXPECT_EQ(dest.Nom, "Bus 8");
}

TEST(ChercheModeParNom, NomExactParmiLes23) {
  TModeleTest t;
  TMode dest;
  dest.Nom = "avant";
  // Matching is exact: a change of case, a trailing blank or the empty string misses. The PL names
  // miss too, even though Route 55 PL is found by its code above.
  for (const char* nom : {"Route 55 PL", "avion", "Avion ", "AutoRoute 75 PL", ""}) {
    ChercheModeParNom(t.m, nom, dest);
    EXPECT_EQ(dest.Nom, "avant") << nom;
  }
  ChercheModeParNom(t.m, "Artère Urbaine 50 VI", dest);
  EXPECT_EQ(dest.Code, 62);
  EXPECT_EQ(dest.Couleur, 65280u);
  EXPECT_EQ(dest.Epaisseur, 1);
}

TEST(ChercheModeParNom, LesHuitModesPLIntrouvables) {
  TModeleTest t;
  int pl = 0;
  for (int k = 1; k <= kNbModes; ++k) {
    const std::string nom = t.m.TableModes[k].Nom;
    // Names longer than two characters that end in PL; the size test keeps the start of substr in
    // range.
    if (nom.size() > 2 && nom.substr(nom.size() - 2) == "PL") {
      ++pl;
      TMode dest;
      ChercheModeParNom(t.m, nom, dest);
      EXPECT_TRUE(dest.Nom.empty()) << nom;
      EXPECT_FALSE(ModeAClesReglages(k));
    }
  }
  EXPECT_EQ(pl, 8);
}

TEST(ListeModes, JusteApresInitialisation) {
  TModeleTest t;
  // ListeModes is 1-based like TableModes: index 1 holds code 3 and index 31 the Avion. Speeds and
  // the reference speed are still 0 before any settings are loaded.
  ASSERT_EQ(t.m.NbModesListe, 31);
  EXPECT_EQ(t.m.ListeModes[1].Code, 3);
  EXPECT_EQ(t.m.ListeModes[1].Vitesse, 0);
  EXPECT_EQ(t.m.ListeModes[31].Nom, "Avion");
  EXPECT_EQ(t.m.ModeAvion().Indice, 31);
  EXPECT_EQ(t.m.VitesseReference, 0);
}

TEST(InitialiseModes, UnSecondAppelRemetLaTableEtGardeLesReglages) {
  TModeleTest t;
  // What the settings and the dialogs gave.
  t.m.ModeTGV220().Vitesse = 220;
  t.m.ModeTGV220().Couleur = 255;
  t.m.ModeTGV220().SéquenceModale = "T";
  t.m.ModeRue25VI().Oriente = false;
  t.m.ModeCorail110().Selectionne = false;
  t.m.ModeArtereUrbaine50VI().Couleur = 42;
  t.m.ModeRoute70VI().VitesseMax = 10;
  // The second call puts the table values back in Oriente, Selectionne, VitesseMax and the
  // arterial road's colour, while the TGV 220 speed, colour and letter are kept and give the
  // reference speed.
  InitialiseModes(t.m);
  EXPECT_EQ(t.m.ModeTGV220().Vitesse, 220);
  EXPECT_EQ(t.m.ModeTGV220().Couleur, 255u);
  EXPECT_EQ(t.m.ModeTGV220().SéquenceModale, "T");
  EXPECT_TRUE(t.m.ModeRue25VI().Oriente);
  EXPECT_TRUE(t.m.ModeCorail110().Selectionne);
  EXPECT_EQ(t.m.ModeArtereUrbaine50VI().Couleur, 65280u);
  EXPECT_EQ(t.m.ModeRoute70VI().VitesseMax, 90);
  EXPECT_EQ(t.m.VitesseReference, 220);
}

TEST(InitialiseModes, ValeursDeLaTable) {
  TModeleTest t;
  struct Cas {
    int position;
    const char* nom;
    int code;
    int vitesseMax;
    int traitBlanc;
    TCouleur p, mo;
  };
  // Each row gives a TableModes position with its expected name, code, VitesseMax, white-line
  // width and two colours, compared as they stand.
  const Cas cas[] = {
      {kModeTGV220, "TGV 220", 3, 0, 2, 128, 8421631},
      {kModeAutoRoute110VI, "AutoRoute 110 VI", 6, 130, 2, 16776960, 14289999},
      {kModeRue25VI, "Rue 25 VI", 75, 35, 1, 12632256, 0},
      {kModeFerry37, "Ferry 37", 2, 0, 1, 8388608, 8388608},
      {kModeMetro24, "Métro 24", 8, 0, 1, 16711935, 10228926},
      {kModeMarche5, "Marche 5", 9, 0, 1, 12632256, 0},
  };
  for (const auto& c : cas) {
    const TMode& mo = t.m.TableModes[c.position];
    EXPECT_EQ(mo.Nom, c.nom);
    EXPECT_EQ(mo.Code, c.code) << c.nom;
    EXPECT_EQ(mo.VitesseMax, c.vitesseMax) << c.nom;
    EXPECT_EQ(mo.EpaisseurTraitBlanc, c.traitBlanc) << c.nom;
    EXPECT_EQ(mo.CouleurP, c.p) << c.nom;
    EXPECT_EQ(mo.CouleurM, c.mo) << c.nom;
    EXPECT_TRUE(mo.Selectionne);
  }
  EXPECT_TRUE(t.m.ModeRue25VI().Oriente);
}

}  // namespace

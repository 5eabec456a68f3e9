/*
 * Tests the mode rules of the model on the codes of the default mode table and on the path codes:
 * seven membership tests, the combination of two modes into a path code, and the minimum
 * connection times read from the option boxes. The integer test of TReglesModes is checked against
 * the box-reading test for every pair of sample modes and a range of waits. Sequence letters, the
 * urban-arc flag and distance-time conversions at a mode's speed close the file.
 */
#include "model/classes_modes.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>

#include "model/modele.h"
#include "support/modele_test.h"

namespace {

// Mode codes of the table, by name, to keep the cases readable.
constexpr double Avion = 1, Ferry37 = 2, TGV220 = 3, TGV120 = 31, Corail110 = 4, Autorail75 = 41, Route70 = 7,
                 Route50 = 72, Metro24 = 8, Bus8 = 811, Bus15 = 812, Bus25 = 813, Tram18 = 821, Tram45 = 822,
                 Marche3 = 91, Marche5 = 9, Route55PL = 702;

// Each row gives one code and the expected answer of the seven tests, in the order of the struct
// fields.
TEST(ClassesModes, AppartenanceParClasse) {
  TModeleTest t;
  const TModele& m = t.m;
  struct Cas {
    double mode;
    bool horaire, horaireOuChemin, permanent, fer, urbain, aerien, marche;
  };
  const Cas cas[] = {
      {Avion, 1, 1, 0, 0, 0, 1, 0},      {TGV220, 1, 1, 0, 1, 0, 0, 0},     {TGV120, 1, 1, 0, 1, 0, 0, 0},
      {Corail110, 1, 1, 0, 1, 0, 0, 0},  {Autorail75, 1, 1, 0, 1, 0, 0, 0}, {Bus25, 1, 1, 0, 0, 1, 0, 0},
      {Tram45, 1, 1, 0, 0, 1, 0, 0},     {Bus8, 0, 0, 1, 0, 1, 0, 0},       {Tram18, 0, 0, 1, 0, 1, 0, 0},
      {Bus15, 0, 0, 0, 0, 1, 0, 0},  // urban, but neither timetabled nor permanent
      {Metro24, 0, 0, 1, 0, 0, 0, 0},    {Marche3, 0, 0, 1, 0, 0, 0, 1},    {Marche5, 0, 0, 1, 0, 0, 0, 1},
      {Route70, 0, 0, 0, 0, 0, 0, 0},    {Ferry37, 0, 0, 0, 0, 0, 0, 0},    {Route55PL, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0},
      // The path-mode codes.
      {4141, 0, 1, 0, 1, 0, 0, 0},       {8888, 0, 1, 1, 0, 0, 0, 0},  // CheminMétro passes both tests
      {8138, 0, 1, 0, 0, 1, 0, 0},       {1111, 0, 1, 0, 0, 0, 1, 0},       {9999, 0, 1, 0, 0, 0, 0, 0},
      {7777, 0, 0, 1, 0, 0, 0, 0},
      {822.0, 1, 1, 0, 0, 1, 0, 0},  // compared by value
      {822.5, 0, 0, 0, 0, 0, 0, 0},
  };
  // A wrong answer prints the code that gave it.
  for (const Cas& c : cas) {
    EXPECT_EQ(EstModeHoraire(m, c.mode), c.horaire) << c.mode;
    EXPECT_EQ(EstModeHoraireOuChemin(m, c.mode), c.horaireOuChemin) << c.mode;
    EXPECT_EQ(EstModePermanent(m, c.mode), c.permanent) << c.mode;
    EXPECT_EQ(EstModeFer(m, c.mode), c.fer) << c.mode;
    EXPECT_EQ(EstModeUrbain(m, c.mode), c.urbain) << c.mode;
    EXPECT_EQ(EstModeAerien(m, c.mode), c.aerien) << c.mode;
    EXPECT_EQ(EstModeMarche(m, c.mode), c.marche) << c.mode;
  }
}

// With CheminFer moved to 5000, 4141 is no longer rail, and two rail modes combine into 5000: the
// path codes come from the model, not from constants.
TEST(ClassesModes, SuiventLesCodesDeCheminCourants) {
  TModeleTest t;
  t.m.CheminFer = 5000;
  EXPECT_FALSE(EstModeFer(t.m, 4141));
  EXPECT_TRUE(EstModeFer(t.m, 5000));
  EXPECT_EQ(CombineModes(t.m, TGV220, Corail110), 5000);
}

// Rules are tried in order and the first that matches wins. For example Marche3 then Marche5 gives
// 9 from the walking rule, before any other rule is reached; trams fall through to the mixed code
// 9999.
TEST(CombineModes, PremiereRegleQuiSApplique) {
  TModeleTest t;
  struct Cas {
    double m1, m2;
    int16_t attendu;
    const char* raison;
  };
  const Cas cas[] = {
      {Avion, Avion, 1, "same mode"},
      {Marche3, TGV220, 3, "walking first part gives the second"},
      {TGV220, Marche5, 3, "walking second part gives the first"},
      {TGV220, Corail110, 4141, "both rail"},
      {4141, Autorail75, 4141, "rail path and rail"},
      {Metro24, 8888, 8888, "metro"},
      {Bus8, Bus25, 8138, "buses"},
      {Bus15, 8138, 8138, "bus path and bus"},
      {Bus8, Metro24, 7777, "both permanent"},
      {Tram18, Tram45, 9999, "trams are not in the bus rule"},
      {Ferry37, Bus8, 9999, "mixed"},
      {Avion, 1111, 1111, "both air"},
      {Marche3, Marche5, 9, "walking then walking gives the second"},
      {Route70, Route50, 9999, "two road modes"},
  };
  for (const Cas& c : cas) EXPECT_EQ(CombineModes(t.m, c.m1, c.m2), c.attendu) << c.raison;
}

// The initial box minimums the cases rely on: rail to rail 3, boarding a plane 45, urban to or
// from rail 5, urban to urban 3, any other mix 5, walking 0. A wait equal to the minimum passes.
// Code 0 marks either end of a path, yet boarding a plane at the start still needs 45.
TEST(EstCorrespondancePossible, AvecLesTextesInitiauxDesBoites) {
  TModeleTest t;
  struct Cas {
    double disponible, a, b;
    bool attendu;
    const char* raison;
  };
  const Cas cas[] = {
      {10, Corail110, TGV220, true, "rail to rail, 3 min"},
      {2, Corail110, TGV220, false, "rail to rail, 3 min"},
      {3, Corail110, TGV220, true, "the minimum itself is enough"},
      {40, TGV220, Avion, false, "boarding a plane, 45 min"},
      {45, TGV220, Avion, true, "boarding a plane, 45 min"},
      {0, Avion, TGV220, false, "from a plane to a train: mixed, 5 min"},
      {0, Marche3, TGV220, true, "walking needs no time"},
      {0, TGV220, Marche5, true, "walking needs no time"},
      {4, Bus25, Corail110, false, "urban to rail, 5 min"},
      {5, Bus25, Corail110, true, "urban to rail, 5 min"},
      {4, Corail110, Tram45, false, "rail to urban, 5 min"},
      {3, Bus8, Tram18, true, "urban to urban, 3 min"},
      {2, Bus8, Tram18, false, "urban to urban, 3 min"},
      {4, 0, Corail110, true, "start of a path"},
      {0, Corail110, 0, true, "end of a path"},
      {4, Ferry37, Corail110, false, "otherwise 5 min"},
      {0, 0, Avion, false, "even the start of a path waits for a plane"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EstCorrespondancePossible(t.m, c.disponible, c.a, c.b), c.attendu)
        << c.raison << " (" << c.disponible << ", " << c.a << ", " << c.b << ")";
}

// The box text is read on every call: "12.5" turns 12 minutes from enough into too little.
TEST(EstCorrespondancePossible, LitLesBoitesAChaqueAppel) {
  TModeleTest t;
  EXPECT_TRUE(EstCorrespondancePossible(t.m, 10, TGV220, Corail110));
  t.m.Options.TpsConnexionMinimumFER = "12.5";
  EXPECT_FALSE(EstCorrespondancePossible(t.m, 12, TGV220, Corail110));
  EXPECT_TRUE(EstCorrespondancePossible(t.m, 12.5, TGV220, Corail110));
  t.m.Options.TpsConnexionMinimumFER = "";  // an empty box is 0 minutes
  EXPECT_TRUE(EstCorrespondancePossible(t.m, 0, TGV220, Corail110));
  // Below zero reads as none: never a train that left before the arrival.
  for (const char* boite : {"-2.5", "-1e999"}) {
    t.m.Options.TpsConnexionMinimumFER = boite;
    EXPECT_TRUE(EstCorrespondancePossible(t.m, 0, TGV220, Corail110)) << boite;
    EXPECT_FALSE(EstCorrespondancePossible(t.m, -1, TGV220, Corail110)) << boite;
    EXPECT_EQ(TReglesModes(t.m).PlusPetitMinimum(), 0) << boite;
  }
}

// With CheminAir at 0, an end coded 0 no longer passes after any mode at 0 minutes: it does after
// a plane but not after a train.
TEST(EstCorrespondancePossible, ArriveeEnAvionQuandCheminAirVaut0) {
  TModeleTest t;
  t.m.CheminAir = 0;
  EXPECT_TRUE(EstCorrespondancePossible(t.m, 0, Avion, 0));
  EXPECT_FALSE(EstCorrespondancePossible(t.m, 0, TGV220, 0));
}

// The whole-minute test of the searches against the test of the boxes, for
// boxes with halves, negatives, huge values and waits at the ends of 32 bits.
TEST(TReglesModes, AttentesEntieresCommeLeTestDesBoites) {
  // Each sample code is given to an arc, numbered from 1, with NbArcs set to match. Both rail
  // boxes take the same text.
  TModeleTest t;
  const double codes[] = {Avion, TGV220, Corail110, Bus8, Tram18, Marche3, Ferry37, Route70};
  t.m.Arcs.resize(std::size(codes) + 1);
  for (std::size_t a = 1; a <= std::size(codes); ++a) t.m.Arcs[a].Mode = static_cast<int16_t>(codes[a - 1]);
  t.m.NbArcs = static_cast<int32_t>(std::size(codes));
  const char* boites[] = {"3", "12.5", "-2.5", "", "0.0001", "1e12", "-1e12", "2147483647.5"};
  const int32_t attentes[] = {INT32_MIN, -1000000, -3, -2, -1, 0, 1, 2, 3, 12, 13, 45, 1000000, INT32_MAX};
  for (const char* boite : boites) {
    t.m.Options.TpsConnexionMinimumFER = boite;
    t.m.Options.TpsConnexionMinimumFERUrbain = boite;
    const TReglesModes regles(t.m);
    for (const double a : codes)
      for (const double b : codes)
        for (const int32_t d : attentes) {
          // The box-reading test is the reference; the integer test must agree on every mode pair
          // and wait.
          const bool attendu = EstCorrespondancePossible(t.m, d, a, b);
          const auto ca = regles.Classe(static_cast<int16_t>(a)), cb = regles.Classe(static_cast<int16_t>(b));
          EXPECT_EQ(regles.CorrespondanceEntiere(d, ca, cb), attendu) << boite << " " << a << " " << b << " " << d;
          // Any wait below the smallest minimum must also fail the reference.
          if (d < regles.PlusPetitMinimum()) {
            EXPECT_FALSE(attendu) << boite << " " << a << " " << b << " " << d;
          }
        }
  }
}

// A walking mode shows its letter only when IndiqueMarcheAPieds is set; each look-up also records
// the mode found.
TEST(DonneLettreSequenceModale, MarcheSelonLaCase) {
  TModeleTest t;
  t.m.ModeMarche5().SéquenceModale = "p";
  t.m.ModeTGV220().SéquenceModale = "T";
  EXPECT_EQ(DonneLettreSequenceModale(t.m, TGV220), "T");
  EXPECT_EQ(t.m.ModeTrouve.Nom, "TGV 220");
  EXPECT_EQ(DonneLettreSequenceModale(t.m, Marche5), "");
  t.m.Options.IndiqueMarcheAPieds = 1;
  EXPECT_EQ(DonneLettreSequenceModale(t.m, Marche5), "p");
  // A mode without a letter key has no letter.
  EXPECT_EQ(DonneLettreSequenceModale(t.m, Route70), "");
}

// Pushed after slot 0, so arcs 1 to 5 carry modes 72, 62, 74, 75 and 7. Only arcs 2, 3 and 4 raise
// the flag.
TEST(MarqueModeUrbain, SeulesLesTroisRoutesUrbainesLeverLeDrapeau) {
  TModeleTest t;
  for (int16_t mode : {72, 62, 74, 75, 7}) {
    TArc a;
    a.Mode = mode;
    t.m.Arcs.push_back(a);
  }
  MarqueModeUrbain(t.m, 1);  // "Route 50 VI"
  EXPECT_FALSE(t.m.ArcUrbainRencontre);
  for (int i = 2; i <= 4; ++i) {
    t.m.ArcUrbainRencontre = false;
    MarqueModeUrbain(t.m, i);
    EXPECT_TRUE(t.m.ArcUrbainRencontre) << i;
  }
  MarqueModeUrbain(t.m, 5);  // never clears it
  EXPECT_TRUE(t.m.ArcUrbainRencontre);
}

// The time comes out as hours and minutes written together: 90 km at 60 km/h is 1 h 30, read 130,
// while 35 km at 70 km/h is 30. Time to distance takes minutes: 90 minutes at 60 km/h is 90 km.
// With 4141, 60 minutes at the last speed found, 70, gives 70 km.
TEST(Conversions, TempsEtDistanceALaVitesseDuMode) {
  TModeleTest t;
  t.m.ModeRoute60VI().Vitesse = 60;
  EXPECT_DOUBLE_EQ(ConvertitDistanceEnTemps(t.m, 71, 90), 130);  // 1 h 30
  EXPECT_DOUBLE_EQ(ConvertitTempsEnDistance(t.m, 90, 71), 90);
  EXPECT_EQ(t.m.ModeTrouve.Nom, "Route 60 VI");
  t.m.ModeRoute70VI().Vitesse = 70;
  EXPECT_DOUBLE_EQ(ConvertitDistanceEnTemps(t.m, 7, 35), 30);
  // A code no mode carries keeps the speed of the previous look-up.
  EXPECT_DOUBLE_EQ(ConvertitTempsEnDistance(t.m, 60, 4141), 70);
}

// A speed of 0 gives 0 both ways rather than a division by zero.
TEST(Conversions, VitesseNulleDonneZero) {
  TModeleTest t;
  t.m.ModeFerry37().Vitesse = 0;
  EXPECT_EQ(ConvertitDistanceEnTemps(t.m, 2, 50), 0);
  EXPECT_EQ(ConvertitTempsEnDistance(t.m, 50, 2), 0);
}

}  // namespace

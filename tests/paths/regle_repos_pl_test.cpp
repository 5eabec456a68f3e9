/*
 * Tests the heavy-goods rest rule as the numbers show it: driving in blocks of 270 minutes, a
 * 45-minute break after each full block, and a 540-minute rest in place of the break once a second
 * block ends more than 60 minutes before the drive does. TempsAvecReposPL applies the rule to one
 * drive, optionally from a block already driven. EvalueTrajetPL applies it to a trip cut by ferry
 * crossings. EvalueConduitePL, the closed form for a single drive, must match the trip evaluation
 * to the bit.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "paths/poids_lourds.h"

namespace {

TEST(TempsAvecReposPL, TableDeLaRegle) {
  struct Cas {
    double temps, attendu;
    const char* raison;
  };
  // 700 gives 1285: a break after the first 270 (45) and, since 700 is past 540 + 60, a rest of
  // 540, so 700 + 585. 1141 takes two breaks and two rests: 1141 + 1170 = 2311.
  const Cas cas[] = {
      {0, 0, "nothing driven"},
      {270, 270, "one full block needs no break"},
      {270.5, 315.5, "a started second block: one break"},
      {271, 316, "one break"},
      {540, 585, "two blocks exactly: the second needs nothing after it"},
      {541, 631, "two breaks: one minute left after the second block"},
      {600, 690, "exactly 60 minutes left: a break instead of the rest"},
      {600.5, 1185.5, "over the tolerance: break then rest"},
      {700, 1285, "break then rest"},
      {810, 1395, "three blocks exactly"},
      {811, 1441, "a third block started after the rest: another break"},
      {1140, 1815, "fourth block within the tolerance: a break"},
      {1141, 2311, "fourth block beyond it: a second rest"},
  };
  for (const auto& c : cas) EXPECT_DOUBLE_EQ(TempsAvecReposPL(c.temps), c.attendu) << c.temps << ": " << c.raison;
}

TEST(TempsAvecReposPL, DepuisUnBlocDejaConduit) {
  // Continuing a block: the first block here is already the second.
  EXPECT_DOUBLE_EQ(TempsAvecReposPL(400, 1), 400 + 540);
  EXPECT_DOUBLE_EQ(TempsAvecReposPL(310, 1), 310 + 45);  // within the tolerance
}

TEST(EvalueTrajetPL, TrajetsTypes) {
  struct Cas {
    TTrajetPL trajet;
    float attendu;
    const char* raison;
  };
  // A trip of one crossing has one more drive than crossings: Conduite[0], Traversee[0],
  // Conduite[1].
  auto un = [](float d1, float c1, float d2) {
    TTrajetPL t;
    t.NbTraversees = 1;
    t.Conduite[0] = d1;
    t.Traversee[0] = c1;
    t.Conduite[1] = d2;
    return t;
  };
  auto deux = [](float d1, float c1, float d2, float c2, float d3) {
    TTrajetPL t;
    t.NbTraversees = 2;
    t.Conduite[0] = d1;
    t.Traversee[0] = c1;
    t.Conduite[1] = d2;
    t.Traversee[1] = c2;
    t.Conduite[2] = d3;
    return t;
  };
  // Only Conduite[0] is set, and the result must equal TempsAvecReposPL(700) = 1285.
  TTrajetPL sansTraversee;
  sansTraversee.Conduite[0] = 700;
  const Cas cas[] = {
      {un(100, 120, 60), 280, "no segment over 270, no window"},
      {un(300, 120, 100), 565, "after one block and a break, the rest fits in the second block"},
      {un(300, 120, 250), 760, "second block a little too long: one more break"},
      {un(300, 120, 400), 1330, "rest due at the port, partly covered by the crossing"},
      {un(300, 600, 400), 1390, "a crossing over 540 is the rest"},
      {un(250, 120, 300), 760, "short drives either side of the port judged as one run"},
      {un(600, 120, 100), 1330, "second block within the tolerance: the rest is still due"},
      {un(600, 120, 0), 810, "nothing driven after the port: no rest owed"},
      {un(560, 120, 20), 790, "the little left after the port fits the tolerance"},
      {deux(200, 120, 200, 120, 200), 840, "two crossings, no segment over 270"},
      {deux(300, 120, 280, 120, 300), 1255, "two crossings, each segment one block and a break"},
      {sansTraversee, 1285, "no crossing: the plain rule"},
  };
  for (const auto& c : cas) EXPECT_FLOAT_EQ(EvalueTrajetPL(c.trajet), c.attendu) << c.raison;
}

}  // namespace

namespace {

TEST(TempsAvecReposPL, DepuisLEtatZeroCommeLaRegleSimple) {
  // State 0 means no block driven yet, so it must give the same result as the one-argument form.
  for (double t : {0.0, 100.0, 270.0, 270.5, 541.0, 600.0, 600.5, 811.0, 1141.0, 5000.25})
    EXPECT_EQ(TempsAvecReposPL(t, 0), TempsAvecReposPL(t)) << t;
}

}  // namespace

namespace {

// The closed form of a drive must give the trip's evaluation to the bit,
// above all on each side of the points where the rule takes one more break
// or a rest: the block ends, and 60 minutes after each second block.
TEST(EvalueConduitePL, MemeValeurQueLeTrajet) {
  // A trip with one drive and no crossing, the form EvalueConduitePL must reproduce.
  auto parLeTrajet = [](float conduite) {
    TTrajetPL t;
    t.Conduite[0] = conduite;
    return EvalueTrajetPL(t);
  };
  // The edge values are negative zero, a negative time, a tiny time and values far past 32000.
  std::vector<float> valeurs = {0.0f, -0.0f, -5.0f, 1e-3f, 269.99f, 32000.0f, 1e7f, 3.5e7f};
  // For steps 1 to 40, the thresholds are each block end (270·k) and 60 minutes after each second
  // block (540·k + 60). Each is tried with its float neighbours below and above.
  for (int pas = 1; pas <= 40; ++pas)
    for (float seuil : {270.0f * pas, 540.0f * pas + 60.0f}) {
      valeurs.push_back(seuil);
      valeurs.push_back(std::nextafter(seuil, 0.0f));
      valeurs.push_back(std::nextafter(seuil, 1e9f));
    }
  std::mt19937 alea(63);
  std::uniform_real_distribution<float> temps(0, 12000);
  // Half the random times are whole minutes, so they land exactly on the thresholds' integers.
  for (int n = 0; n < 20000; ++n) valeurs.push_back(n % 2 ? temps(alea) : std::round(temps(alea)));
  int ecarts = 0;
  for (float v : valeurs)
    if (std::bit_cast<uint32_t>(EvalueConduitePL(v)) != std::bit_cast<uint32_t>(parLeTrajet(v))) {
      ++ecarts;
      ADD_FAILURE() << v;
    }
  EXPECT_EQ(ecarts, 0);
  // A NaN drive gives a NaN result. It is checked apart, since two NaNs need not share their bits.
  EXPECT_TRUE(std::isnan(EvalueConduitePL(std::nanf(""))));
}

}  // namespace

/*
 * Tests CalculeValeursNoeudsUnipolaires, which fills one value per node for a chosen node s, read
 * from the minimal-path matrix or from the kept timetable paths, according to the first option set
 * in TEtatZekForCM. Reseau fixes a three-node matrix and a PremierChemin lookup. Each case first
 * turns off the default option ValTMDépartNoeudSélec, sets its own options and the timetable
 * constraint, then reads the values back with Valeurs and the reference time left behind. Further
 * tests cover the 30000 cut-off on total time, an absent timetable computation, a node out of
 * range and an unreadable reference time.
 */
#include "paths/valeurs_noeud.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "paths/chemins_fixes.h"
#include "support/modele_test.h"

namespace {

// Minimal paths from 2: 15, 0, 20; to 2: 10, 0, 25. Timetable paths kept:
// 1 -> 2 leaves at 23:50 and arrives at 00:20 the next day; 2 -> 1 and
// 3 -> 1 in the morning; every other pair has none.
void Reseau(TModeleTest& t) {
  FixeNoeuds(t.m, {0, 0, 0});
  // Row i holds the times from node i, column j those to node j; s = 2 reads row 2 (15, 0, 20) or
  // column 2 (10, 0, 25).
  FixeCheMin(t.m, {{0, 10, kSansChemin}, {15, 0, 20}, {kSansChemin, 25, 0}});
  // Each kept path gives departure, arrival and connection time in minutes, as the cases read
  // them: 1 -> 2 leaves at 1430 (23.5 as hhmm), arrives at 1460 (24.2), with 5 minutes of
  // connection.
  const std::map<std::pair<int, int>, TCheminHoraireRetenu> chemins = {
      {{1, 2}, {1430, 1460, 5}},
      {{2, 1}, {545, 600, 30000}},
      {{3, 1}, {450, 480, 30001}},
  };
  // Pairs not listed return a default path, which the cases expect to give 0.
  t.m.IndicateursChemins.Horaires.PremierChemin = [chemins](int32_t a, int32_t b) {
    const auto it = chemins.find({a, b});
    return it == chemins.end() ? TCheminHoraireRetenu{} : it->second;
  };
}

using TChoix = std::function<void(TEtatZekForCM&)>;

// One case: its options, the chosen node s, the three expected values, the timetable constraint,
// and the reference time before and after the call.
struct TCas {
  const char* nom;
  TChoix choisit;
  int32_t s;
  std::vector<double> attendu;
  bool depart = false, arrivee = false;  // constraint of the last timetable run
  // Reference time in minutes set before the call.
  int16_t heureReference = 0;
  // Reference time the call must leave behind.
  int16_t heureReferenceApres = 0;
};

TEST(CalculeValeursNoeudsUnipolaires, ParOption) {
  const TCas cas[] = {
      {"minimal path from s", [](auto& o) { o.ValTMDépartNoeudSélec = true; }, 2, {15, 0, 20}},
      {"minimal path to s", [](auto& o) { o.ValTMVersNoeudSélec = true; }, 2, {10, 0, 25}},
      {"minimal path from s keeps 32000", [](auto& o) { o.ValTMDépartNoeudSélec = true; }, 1, {0, 10, 32000}},
      {"departure hhmm from s, no path above 500 h",
       [](auto& o) { o.ValHDepDépartNoeudSélec = true; }, 1, {0, 23.5, 0}},
      {"arrival hhmm from s, past midnight", [](auto& o) { o.ValHArrDépartNoeudSélec = true; }, 1, {0, 24.2, 0}},
      {"arrival minutes from s", [](auto& o) { o.ValHArrDépartNoeudSélecEnMinutes = true; }, 1, {0, 1460, 0}},
      {"connection time from s", [](auto& o) { o.ValSomTpsCorrespDépart = true; }, 1, {0, 5, 0}},
      {"departure hhmm to s", [](auto& o) { o.ValHDepVersNoeudSélec = true; }, 1, {0, 9.05, 7.3}},
      {"departure minutes to s", [](auto& o) { o.ValHDepVersNoeudSélecEnMinutes = true; }, 1, {0, 545, 450}},
      {"arrival hhmm to s", [](auto& o) { o.ValHArrVersNoeudSélec = true; }, 1, {0, 10, 8}},
      {"connection time to s: 30000 stays, 30001 is cut", [](auto& o) { o.ValSomTpsCorrespVers = true; }, 1,
       {0, 30000, 0}},
      {"total time from s, departure constraint, reference taken from the text box",
       [](auto& o) { o.ValTTotalDépartNoeudSélec = true; }, 1, {0, 1460 - 450, 0}, true, false, 0, 450},
      {"total time from s, arrival constraint", [](auto& o) { o.ValTTotalDépartNoeudSélec = true; }, 1,
       {0, 70, 0}, false, true, 1500, 1500},
      {"total time from s under neither constraint", [](auto& o) { o.ValTTotalDépartNoeudSélec = true; }, 1,
       {0, 0, 0}, false, false, 0, 450},
      {"total time to s subtracts a reference of 0", [](auto& o) { o.ValTTotalVersNoeudSélec = true; }, 1,
       {0, 600, 480}, true, false, 0, 0},
      {"modes of the paths: zeros", [](auto& o) { o.ModesDuCheminVers = true; }, 1, {0, 0, 0}},
      {"no option: zeros", [](auto&) {}, 1, {0, 0, 0}},
      {"the first option in the order wins",
       [](auto& o) {
         // Connection time from s and time to s are both set; the result equals time to s, so that
         // option comes first in the order.
         o.ValSomTpsCorrespDépart = true;
         o.ValTMVersNoeudSélec = true;
       },
       2, {10, 0, 25}},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    Reseau(t);
    TEtatZekForCM& o = t.m.IndicateursChemins.ZekForCM;
    // Off by default only in the test setup, so each case starts from its own options alone.
    o.ValTMDépartNoeudSélec = false;
    c.choisit(o);
    t.m.AnalyseReseau.ContrainteDepart = c.depart;
    t.m.AnalyseReseau.ContrainteArrivee = c.arrivee;
    t.m.IndicateursChemins.Horaires.HeureReference = c.heureReference;
    // The reference-time text box; only some cases read it, as heureReferenceApres shows.
    t.m.IndicateursChemins.Horaires.HRéférence = "0730";
    ASSERT_TRUE(CalculeValeursNoeudsUnipolaires(t.m, c.s)) << c.nom;
    const auto v = Valeurs(t.m);
    ASSERT_EQ(v.size(), 3u) << c.nom;
    for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(v[j], c.attendu[j]) << c.nom << ", node " << j + 1;
    EXPECT_EQ(t.m.IndicateursChemins.Horaires.HeureReference, c.heureReferenceApres) << c.nom;
  }
}

TEST(CalculeValeursNoeudsUnipolaires, TempsTotalCoupeAuDelaDe30000) {
  TModeleTest t;
  Reseau(t);
  t.m.IndicateursChemins.Horaires.PremierChemin = [](int32_t, int32_t b) {
    // Node 1 arrives at 30100 and the others at 30101; with reference 100 they give 30000, kept,
    // and 30001, cut to 0.
    return TCheminHoraireRetenu{0, static_cast<int16_t>(b == 1 ? 30100 : 30101), 0};
  };
  TEtatZekForCM& o = t.m.IndicateursChemins.ZekForCM;
  o.ValTMDépartNoeudSélec = false;
  o.ValTTotalDépartNoeudSélec = true;
  t.m.AnalyseReseau.ContrainteDepart = true;
  t.m.IndicateursChemins.Horaires.HeureReference = 100;
  ASSERT_TRUE(CalculeValeursNoeudsUnipolaires(t.m, 1));
  EXPECT_EQ(Valeurs(t.m), (std::vector<double>{30000, 0, 0}));
}

TEST(CalculeValeursNoeudsUnipolaires, SansCalculHoraireToutAZero) {
  TModeleTest t;
  Reseau(t);
  // No timetable computation: every timetable option must give zeros.
  t.m.IndicateursChemins.Horaires.PremierChemin = nullptr;
  TEtatZekForCM& o = t.m.IndicateursChemins.ZekForCM;
  o.ValTMDépartNoeudSélec = false;
  for (bool TEtatZekForCM::*option : {&TEtatZekForCM::ValHArrDépartNoeudSélecEnMinutes,
                                      &TEtatZekForCM::ValHDepVersNoeudSélec, &TEtatZekForCM::ValSomTpsCorrespVers}) {
    o.*option = true;
    ASSERT_TRUE(CalculeValeursNoeudsUnipolaires(t.m, 2));
    EXPECT_EQ(Valeurs(t.m), (std::vector<double>{0, 0, 0}));
    // Reset so the next option is tested alone.
    o.*option = false;
  }
}

TEST(CalculeValeursNoeudsUnipolaires, SansNoeudChoisiAucuneValeur) {
  // 0, -1 and 4 all lie outside the nodes 1 to 3.
  for (const int s : {0, -1, 4}) {
    TModeleTest t;
    Reseau(t);
    // Stale values that the failed call must drop.
    t.m.IndicateursChemins.ValeursIndicateur = {0, 7, 7, 7};
    EXPECT_FALSE(CalculeValeursNoeudsUnipolaires(t.m, s)) << s;
    EXPECT_EQ(t.m.IndicateursChemins.ValeursIndicateur.size(), 1u) << "the earlier values are not kept";
  }
}

TEST(CalculeValeursNoeudsUnipolaires, HeureDeReferenceImpossible) {
  TModeleTest t;
  Reseau(t);
  TEtatZekForCM& o = t.m.IndicateursChemins.ZekForCM;
  o.ValTMDépartNoeudSélec = false;
  o.ValTTotalDépartNoeudSélec = true;
  t.m.AnalyseReseau.ContrainteDepart = true;
  // Five digits cannot be read as HHMM, so the call fails, leaves the reference at 0 and raises
  // one message.
  t.m.IndicateursChemins.Horaires.HRéférence = "99999";
  EXPECT_FALSE(CalculeValeursNoeudsUnipolaires(t.m, 1));
  EXPECT_EQ(t.m.IndicateursChemins.Horaires.HeureReference, 0);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "L'heure de référence 99999 n'est pas une heure valide (HHMM)");
  EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur de saisie");
}

}  // namespace

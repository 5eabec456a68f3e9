// Degree, half-degrees and valence, counted or valued, with the direction
// rule of the arc's mode.
#include "indicators/degres.h"

#include <gtest/gtest.h>

#include "indicators/reseau_nodal.h"

namespace {

using V = std::vector<double>;

// One arc of a case: origin and destination node numbers, passed as they are to r.Arc, and the
// mode code looked up by the network.
struct TArcCas {
  double de, vers;
  int16_t mode;
};

// Nodes A = 1 and B = 2.
TEST(Degres, UnArcSelonLeSensDeSonMode) {
  struct TCas {
    std::vector<TArcCas> arcs;
    V degre, exterieur, interieur, valence;
    const char* raison;
  };
  // Each row gives the expected values for A then B. Valence is the in half-degree minus the out
  // half-degree: the one-way 1 → 2 street gives A 0 − 1 = −1 and B 1 − 0 = 1. A loop adds to one
  // node only, once per direction its mode allows.
  const TCas cas[] = {
      {{{1, 2, kRue}}, {1, 1}, {1, 0}, {0, 1}, {-1, 1}, "one-way: the origin's d-, the destination's d+"},
      {{{1, 2, kRoute}}, {2, 2}, {1, 1}, {1, 1}, {0, 0}, "two-way: one arc each way"},
      {{{1, 1, kRue}}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, "a one-way loop is one arc, both ends"},
      {{{1, 1, kRoute}}, {2, 0}, {1, 0}, {1, 0}, {0, 0}, "a two-way loop"},
      {{{1, 2, kAutoroute}}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, "a mode not selected takes no part"},
      {{{1, 2, 999}}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, "a code no mode carries takes no part"},
      {{{1, 2, kRue}, {2, 1, kRue}, {1, 2, kRoute}}, {4, 4}, {2, 2}, {2, 2}, {0, 0}, "arcs add up"},
  };
  for (const TCas& c : cas) {
    TReseauNodal r(2);
    // Unselecting kAutoroute before any arc is added is what makes the fifth case give zeros while
    // kRue and kRoute still count.
    r.Selectionne(kAutoroute, false);
    for (const TArcCas& a : c.arcs) r.Arc(a.de, a.vers, a.mode);
    // The Boolean valuation makes each arc count 1, so the expected values are counts of arcs.
    r.Choisit({"Booléenne"});
    // The four calls run on the same network, and each call replaces what Valeurs returns, so
    // every check reads only the indicator just computed.
    CalculeDegreOuDemiDegre(r.m, "Degré");
    EXPECT_EQ(r.Valeurs(), c.degre) << c.raison;
    CalculeDegreOuDemiDegre(r.m, "Demi-degré extérieur");
    EXPECT_EQ(r.Valeurs(), c.exterieur) << c.raison;
    CalculeDegreOuDemiDegre(r.m, "Demi-degré intérieur");
    EXPECT_EQ(r.Valeurs(), c.interieur) << c.raison;
    CalculeValence(r.m);
    EXPECT_EQ(r.Valeurs(), c.valence) << c.raison;
  }
}

// One two-way kRoute arc of 12.5 km and 7.5 min counts once each way. Node A's degree is 12.5 +
// 12.5 = 25 in km and 7.5 + 7.5 = 15 in minutes, and its out half-degree is a single 12.5 or 7.5.
TEST(Degres, ValeursEnKmOuEnMinutes) {
  struct TCas {
    const char* valuation;
    V degre, exterieur;
  };
  const TCas cas[] = {
      {"Distance", {25, 25}, {12.5, 12.5}},
      {"Temps", {15, 15}, {7.5, 7.5}},
      {"Booléenne", {2, 2}, {1, 1}},
  };
  for (const TCas& c : cas) {
    TReseauNodal r(2);
    r.ArcValue(1, 2, kRoute, 12.5f, 7.5f);
    r.Choisit({c.valuation});
    CalculeDegre(r.m);
    EXPECT_EQ(r.Valeurs(), c.degre) << c.valuation;
    CalculeDemiDegreExterieur(r.m);
    EXPECT_EQ(r.Valeurs(), c.exterieur) << c.valuation;
  }
}

TEST(Degres, SansValuationChoisieLeTemps) {
  TReseauNodal r(2);
  r.ArcValue(1, 2, kRue, 12.5f, 7.5f);
  CalculeDemiDegreInterieur(r.m);
  EXPECT_EQ(r.Valeurs(), (V{0, 7.5}));
}

//   C --2.5 km--> A --3.5 km--> B        (one-way streets)
TEST(Degres, LaValenceArronditLesDemiDegresAuPair) {
  TReseauNodal r(3);
  r.ArcValue(1, 2, kRue, 3.5f);
  r.ArcValue(3, 1, kRue, 2.5f);
  r.Choisit({"Distance"});
  CalculeValence(r.m);
  // Values are for A, B, C: A receives 2 from C and sends 4, B receives 4, C sends 2.
  EXPECT_EQ(r.Valeurs(), (V{2 - 4, 4, -2})) << "2.5 rounds to 2 and 3.5 to 4 before the subtraction";
  const TIndicateursNodaux& e = r.m.IndicateursNodaux;
  // Both arrays have a slot 0 that stays 0, then one entry per node A, B, C; they hold the rounded
  // half-degrees the valence subtracted.
  EXPECT_EQ(e.DemiDegresInterieurs, (std::vector<int32_t>{0, 2, 4, 0}));
  EXPECT_EQ(e.DemiDegresExterieurs, (std::vector<int32_t>{0, 4, 0, 2}));
}

TEST(Degres, LaValenceTientAuDelaDe32767) {
  TReseauNodal r(2);
  // Three parallel one-way arcs of 20000.5 km each, summed to 60001.5, a total beyond the 16-bit
  // range.
  for (int k = 0; k < 3; ++k) r.ArcValue(1, 2, kRue, 20000.5f);
  r.Choisit({"Distance"});
  CalculeValence(r.m);
  EXPECT_EQ(r.Valeurs(), (V{-60002, 60002})) << "60001.5 rounds to the even 60002";
}

// The messages of the runs, in order, without the clearing of the panel.
std::vector<std::string> Messages(const TPlateformeTest& p) {
  // Empty entries are the panel clearings; dropping them leaves only the progress texts.
  std::vector<std::string> messages;
  for (const std::string& t : p.historiquePanneau5)
    if (!t.empty()) messages.push_back(t);
  return messages;
}

TEST(Degres, ProgressionParNoeud) {
  TReseauNodal r(3);
  r.Arc(1, 2, kRoute);
  // The message repeats the indicator name as passed, capital letters included.
  CalculeDegreOuDemiDegre(r.m, "Demi-degré extérieur");
  EXPECT_EQ(Messages(r.plateforme), (std::vector<std::string>{"Calcul du Demi-degré extérieur..."}));
  EXPECT_FALSE(r.plateforme.barre.back().first) << "the bar goes away at the last node";
  r.plateforme.historiquePanneau5.clear();
  CalculeValence(r.m);
  // The valence runs both half-degrees first, in this order, then prints its own message.
  EXPECT_EQ(Messages(r.plateforme),
            (std::vector<std::string>{"Calcul du demi-degré intérieur...", "Calcul du demi-degré extérieur...",
                                      "Calcul de la valence..."}));
}

// ArrondiEntier rounds halves to the even integer and clamps at the 32-bit limits: 1e12 gives
// 2147483647 and −1e12 gives −2147483648.
TEST(Degres, ArrondiAuPairDansLesTrenteDeuxBits) {
  const std::pair<double, int32_t> cas[] = {{2.5, 2},   {3.5, 4},   {-2.5, -2},         {0.49, 0},
                                            {1e12, 2147483647}, {-1e12, -2147483647 - 1}, {32767.5, 32768}};
  for (const auto& [v, attendu] : cas) EXPECT_EQ(ArrondiEntier(v), attendu) << v;
}

}  // namespace

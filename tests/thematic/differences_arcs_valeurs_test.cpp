/*
 * Checks CalculeDifferenceAbsolueArcVal and CalculeDifferenceRelativeArcVal, which compare
 * arc-value slot 1 with slot 2 and write the result into slot 1. DifferenceReference is the plain
 * nested-loop form of that comparison. Remplit loads a slot from records, and AttendsMemesSlots
 * compares two models field by field. The tests cover typical cases, the fields of appended
 * records, repeated runs, the NbArcsValMax refusal, and a random check that the indexed form
 * matches the reference.
 */
#include "thematic/differences_arcs_valeurs.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "support/modele_test.h"

namespace {

// The comparison as plain loops over both slots: each record of slot 1
// scans slot 2 for the first free record of its pair. The indexed form must
// give the same slots, bit for bit.
void DifferenceReference(TModele& m, bool absolue) {
  TValeurs& v = m.Valeurs;
  const int32_t n1 = v.NbArcsVal1;
  // Flags are cleared first, so pairs from an earlier run cannot block this one.
  for (int32_t i = 1; i <= n1; ++i) v.ArcsVal1[i].Apparie = false;
  for (int32_t j = 1; j <= v.NbArcsVal2; ++j) v.ArcsVal2[j].Apparie = false;
  for (int32_t i = 1; i <= n1; ++i) {
    TArcValeur& a = v.ArcsVal1[i];
    for (int32_t j = 1; j <= v.NbArcsVal2; ++j) {
      TArcValeur& b = v.ArcsVal2[j];
      // A slot-2 record already taken is skipped, so each record pairs at most once. Repeated
      // slot-1 pairs take successive matches.
      if (b.Apparie) continue;
      const bool paire = (a.dblCodeDe == b.dblCodeDe && a.dblCodeVers == b.dblCodeVers) ||
                         (a.dblCodeDe == b.dblCodeVers && a.dblCodeVers == b.dblCodeDe);
      if (!paire) continue;
      const double f = a.Valeur, ini = b.Valeur;
      if (absolue)
        a.Valeur = ini - f;
      else
        a.Valeur = f != 0 ? (ini - f) / f * 100 : (ini > 0 ? 100.0 : ini < 0 ? -100.0 : 0.0);
      a.Apparie = b.Apparie = true;
      break;
    }
  }
  // Only the first n1 records are seen here, so records appended below are never negated or paired
  // in the same run.
  for (int32_t i = 1; i <= n1; ++i)
    if (!v.ArcsVal1[i].Apparie) v.ArcsVal1[i].Valeur = absolue ? -v.ArcsVal1[i].Valeur : -100.0;
  for (int32_t j = 1; j <= v.NbArcsVal2; ++j) {
    const TArcValeur& b = v.ArcsVal2[j];
    if (b.Apparie) continue;
    TArcValeur r;
    r.dblCodeDe = b.dblCodeDe;
    r.dblCodeVers = b.dblCodeVers;
    r.IndiceDe = b.IndiceDe;
    r.IndiceVers = b.IndiceVers;
    r.Valeur = absolue ? b.Valeur : 100.0;
    // The slot holds one more entry than its count, because index 0 is unused.
    v.ArcsVal1.resize(static_cast<std::size_t>(++v.NbArcsVal1) + 1);
    v.ArcsVal1[v.NbArcsVal1] = r;
  }
}

using TRecord = std::tuple<double, double, double>;  // from, to, value

// Slot 0 stays empty. The node indices are the codes truncated. The nonzero drawing fields show
// whether records keep them or are rebuilt.
void Remplit(std::vector<TArcValeur>& slot, int32_t& nb, const std::vector<TRecord>& r) {
  slot.assign(r.size() + 1, TArcValeur{});
  nb = static_cast<int32_t>(r.size());
  for (std::size_t k = 0; k < r.size(); ++k) {
    auto& a = slot[k + 1];
    std::tie(a.dblCodeDe, a.dblCodeVers, a.Valeur) = r[k];
    a.IndiceDe = static_cast<int16_t>(a.dblCodeDe);
    a.IndiceVers = static_cast<int16_t>(a.dblCodeVers);
    a.Epaisseur = 3;
    a.Couleur = 7;
    a.Affiche = true;
  }
}

std::vector<double> Valeurs1(const TModele& m) {
  std::vector<double> v;
  for (int32_t i = 1; i <= m.Valeurs.NbArcsVal1; ++i) v.push_back(m.Valeurs.ArcsVal1[i].Valeur);
  return v;
}

// Both slots are compared, since pairing also leaves Apparie flags in slot 2.
void AttendsMemesSlots(const TModele& a, const TModele& b) {
  ASSERT_EQ(a.Valeurs.NbArcsVal1, b.Valeurs.NbArcsVal1);
  for (int s = 1; s <= 2; ++s) {
    const auto& x = s == 1 ? a.Valeurs.ArcsVal1 : a.Valeurs.ArcsVal2;
    const auto& y = s == 1 ? b.Valeurs.ArcsVal1 : b.Valeurs.ArcsVal2;
    const int32_t n = s == 1 ? a.Valeurs.NbArcsVal1 : a.Valeurs.NbArcsVal2;
    for (int32_t i = 1; i <= n; ++i) {
      EXPECT_EQ(x[i].dblCodeDe, y[i].dblCodeDe) << s << ":" << i;
      EXPECT_EQ(x[i].dblCodeVers, y[i].dblCodeVers) << s << ":" << i;
      EXPECT_EQ(x[i].IndiceDe, y[i].IndiceDe) << s << ":" << i;
      EXPECT_EQ(x[i].IndiceVers, y[i].IndiceVers) << s << ":" << i;
      EXPECT_EQ(x[i].Valeur, y[i].Valeur) << s << ":" << i;
      EXPECT_EQ(x[i].Apparie, y[i].Apparie) << s << ":" << i;
      EXPECT_EQ(x[i].Epaisseur, y[i].Epaisseur) << s << ":" << i;
      EXPECT_EQ(x[i].Couleur, y[i].Couleur) << s << ":" << i;
      EXPECT_EQ(x[i].Affiche, y[i].Affiche) << s << ":" << i;
    }
  }
}

struct TCasDifference {
  const char* raison;
  std::vector<TRecord> slot1, slot2;
  bool absolue;
  std::vector<double> attendu;
};

TEST(DifferencesArcsValeurs, CasTypes) {
  // In case 2, 1→2 worth 10 pairs with the first match, 2→1 worth 4, giving -6. The record 1→2
  // worth 30 is left over and appended as 30.
  const TCasDifference cas[] = {
      {"a pair written the other way round in slot 2 pairs", {{1, 2, 10}}, {{2, 1, 15}}, true, {5}},
      {"slot 1 a->b takes the first of a->b and b->a, the other is appended",
       {{1, 2, 10}},
       {{2, 1, 4}, {1, 2, 30}},
       true,
       {-6, 30}},
      {"three against two, one pair: unpaired negated, slot 2 alone appended",
       {{1, 2, 10}, {2, 3, 20}, {3, 4, 5}},
       {{3, 2, 26}, {4, 5, 7}},
       true,
       {-10, 6, -5, 7}},
      {"the same, relative: unpaired -100, appended 100",
       {{1, 2, 10}, {2, 3, 20}, {3, 4, 5}},
       {{3, 2, 26}, {4, 5, 7}},
       false,
       {-100, 30, -100, 100}},
      {"relative with F = 0 takes 100 times the sign of I",
       {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}},
       {{1, 2, -3}, {2, 3, 0}, {3, 4, 9}},
       false,
       {-100, 0, 100}},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    Remplit(t.m.Valeurs.ArcsVal1, t.m.Valeurs.NbArcsVal1, c.slot1);
    Remplit(t.m.Valeurs.ArcsVal2, t.m.Valeurs.NbArcsVal2, c.slot2);
    if (c.absolue)
      CalculeDifferenceAbsolueArcVal(t.m);
    else
      CalculeDifferenceRelativeArcVal(t.m);
    EXPECT_EQ(Valeurs1(t.m), c.attendu) << c.raison;
  }
}

TEST(DifferencesArcsValeurs, EnregistrementAjouteEstUnEnregistrementVide) {
  TModeleTest t;
  Remplit(t.m.Valeurs.ArcsVal1, t.m.Valeurs.NbArcsVal1, {{1, 2, 10}});
  Remplit(t.m.Valeurs.ArcsVal2, t.m.Valeurs.NbArcsVal2, {{4, 5, 7}});
  CalculeDifferenceAbsolueArcVal(t.m);
  ASSERT_EQ(t.m.Valeurs.NbArcsVal1, 2);
  const TArcValeur& r = t.m.Valeurs.ArcsVal1[2];
  EXPECT_EQ(r.dblCodeDe, 4);
  EXPECT_EQ(r.IndiceVers, 5);
  EXPECT_FALSE(r.Apparie);
  EXPECT_EQ(r.Epaisseur, 0);
  EXPECT_EQ(r.Couleur, 0u);
  EXPECT_FALSE(r.Affiche);
  EXPECT_TRUE(t.m.Valeurs.ArcsVal1[1].Affiche);  // the records of slot 1 keep their drawing fields
}

// A second run works on the first run's results: the pairs come back to
// their slot-1 values and the appended records pair with their own source.
TEST(DifferencesArcsValeurs, DeuxPassagesPuisRelativeApresAbsolue) {
  TModeleTest t;
  Remplit(t.m.Valeurs.ArcsVal1, t.m.Valeurs.NbArcsVal1, {{1, 2, 10}, {2, 3, 20}, {3, 4, 5}});
  Remplit(t.m.Valeurs.ArcsVal2, t.m.Valeurs.NbArcsVal2, {{3, 2, 26}, {4, 5, 7}});
  CalculeDifferenceAbsolueArcVal(t.m);
  // Second run: (2,3) gives 26-6 = 20, the appended (4,5) worth 7 pairs with slot 2's 7 and gives
  // 0, and -10 and -5 are negated.
  CalculeDifferenceAbsolueArcVal(t.m);
  EXPECT_EQ(Valeurs1(t.m), (std::vector<double>{10, 20, 5, 0}));
  CalculeDifferenceAbsolueArcVal(t.m);
  CalculeDifferenceRelativeArcVal(t.m);
  // After the third absolute run: -10, 6, -5, 7; the pair (2,3) 26 against 6,
  // the appended (4,5) 7 against 7.
  EXPECT_EQ(Valeurs1(t.m), (std::vector<double>{-100, (26.0 - 6) / 6 * 100, -100, 0}));
}

TEST(DifferencesArcsValeurs, DepassementDeLaLimiteRefuseEtLaisseLesSlots) {
  TModeleTest t;
  t.m.NbArcsValMax = 3;
  Remplit(t.m.Valeurs.ArcsVal1, t.m.Valeurs.NbArcsVal1, {{1, 2, 10}, {2, 3, 20}});
  // (3,2) pairs, leaving two slot-2 records to append, so the result would be 2 + 2 = 4 records.
  Remplit(t.m.Valeurs.ArcsVal2, t.m.Valeurs.NbArcsVal2, {{3, 2, 26}, {4, 5, 7}, {5, 6, 8}});
  // The preset flag must survive, which shows that the refusal happens before any flag is cleared.
  t.m.Valeurs.ArcsVal2[1].Apparie = true;
  const TValeurs avant = t.m.Valeurs;
  CalculeDifferenceRelativeArcVal(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "La différence donnerait 4 arcs-valeurs, plus que la limite NbArcsValMax (3) : elle n'est pas calculée.");
  EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Exclamation);
  EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur");
  TModeleTest ref;
  ref.m.Valeurs = avant;
  AttendsMemesSlots(t.m, ref.m);

  t.m.NbArcsValMax = 4;  // exactly at the limit is allowed
  CalculeDifferenceRelativeArcVal(t.m);
  EXPECT_EQ(t.m.Valeurs.NbArcsVal1, 4);
}

// Random slots over few codes, so that pairs repeat, run crosswise and share
// codes; both forms on copies of the same slots.
TEST(DifferencesArcsValeurs, IndexeCommeLesBouclesSimples) {
  // A fixed seed makes every trial reproducible.
  std::mt19937 alea(26);
  for (int essai = 0; essai < 200; ++essai) {
    // When essai%6 is 0, every record uses code 1, so all records are the same pair. A count of 0
    // also gives empty slots.
    std::uniform_int_distribution<int> code(1, 1 + essai % 6), nb(0, 12), valeur(-3, 3);
    auto tire = [&] {
      std::vector<TRecord> r(static_cast<std::size_t>(nb(alea)));
      for (auto& x : r) x = {code(alea), code(alea), valeur(alea)};
      return r;
    };
    TModeleTest rapide, simple;
    const auto s1 = tire(), s2 = tire();
    for (TModeleTest* t : {&rapide, &simple}) {
      Remplit(t->m.Valeurs.ArcsVal1, t->m.Valeurs.NbArcsVal1, s1);
      Remplit(t->m.Valeurs.ArcsVal2, t->m.Valeurs.NbArcsVal2, s2);
    }
    // Two runs in a row, of either kind, so that appended records pair too.
    for (int passe = 0; passe < 2; ++passe) {
      // The pattern runs absolute and relative in varied orders across trials.
      const bool absolue = (essai + passe) % 3 != 0;
      if (absolue)
        CalculeDifferenceAbsolueArcVal(rapide.m);
      else
        CalculeDifferenceRelativeArcVal(rapide.m);
      DifferenceReference(simple.m, absolue);
      AttendsMemesSlots(rapide.m, simple.m);
    }
  }
}

}  // namespace

// The timetable Floyd passes and the interval update, on three-node
// fixtures, and the program's threaded passes against the plain ones.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "support/modele_test.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/floyd_horaire.h"
#include "timetable_paths/reseau_horaire.h"

namespace {


// Seeds at `reference` and runs the passes of the constraint.
int32_t Calcule(TModele& m, bool arrivee, int16_t reference) {
  // Arrival runs call DebuteHeuresRun before seeding; departure runs seed at once. The pass count
  // of the Floyd run is returned, so seeding is checked with EXPECT_TRUE rather than ASSERT_TRUE.
  ChoisitFloyd(m);
  m.HeureReference = reference;
  if (arrivee) {
    DebuteHeuresRun(m);
    EXPECT_TRUE(PrepareFloydHorairesArrivee(m));
    return CalculeFloydHorairesArrivee(m);
  }
  EXPECT_TRUE(PrepareFloydHorairesDepart(m));
  return CalculeFloydHorairesDepart(m);
}

// One composition through node 2: the expected times, wait, change count, point and value of path
// 1 -> 3.
struct TCasPasse {
  std::initializer_list<TArcT> arcs;  // i = 1, k = 2, j = 3
  bool arrivee;
  int16_t reference;
  int dep, arr;  // of the path 1 -> 3; 32000: none
  int attente, changements;
  int pointK;    // wait recorded at k, -1: no point
  float valeur;
  const char* raison;
};

// Traced at reference 480: a 5-minute walk before the 520 train leaves at 515, with value 5 + 1 =
// 6. A 2-minute gap between different trains gives no path, while 3 minutes give a path with wait
// 3 and one change. The same train number continues with 1 minute and no change, but number 0
// never continues. An equal arrival at 550 keeps the direct train, value 100, while arriving at
// 549 replaces it with wait 10. Under the arrival constraint at 540, a right part arriving at 540
// gives no path, and of two departures at 510 the 530 arrival is kept.
TEST(CalculeFloydHoraires, CompositionsATravers2) {
  const TCasPasse cas[] = {
      {{{1, 2, kModeMarche, 5}, {2, 3, kModeTGV, 30, 520, 550, 7}}, false, 480, 515, 550, 0, 0, 0, 6,
       "the walk is moved to end as the train leaves"},
      {{{1, 2, kModeTGV, 40, 500, 540, 7}, {2, 3, kModeMarche, 7}}, false, 480, 500, 547, 0, 0, 0, 8,
       "a walk after the train, whatever its own times"},
      {{{1, 2, kModeMarche, 5}, {2, 3, kModeMarche, 7}}, false, 480, 480, 492, 0, 0, 0, 12,
       "two walks leave at the reference time"},
      {{{1, 2, kModeTGV, 10, 490, 500, 11}, {2, 3, kModeTGV, 28, 502, 530, 12}}, false, 480, 32000, 32000, 0, 0, -1, 0,
       "2 minutes are short of the rail connection"},
      {{{1, 2, kModeTGV, 10, 490, 500, 11}, {2, 3, kModeTGV, 27, 503, 530, 12}}, false, 480, 490, 530, 3, 1, 3, 2,
       "3 minutes are enough; a change of train"},
      {{{1, 2, kModeTGV, 10, 490, 500, 11}, {2, 3, kModeTGV, 29, 501, 530, 11}}, false, 480, 490, 530, 1, 0, 1, 2,
       "the train continues"},
      {{{1, 2, kModeTGV, 10, 490, 500, 0}, {2, 3, kModeTGV, 29, 501, 530, 0}}, false, 480, 32000, 32000, 0, 0, -1, 0,
       "train number 0 is no continuing train"},
      {{{1, 2, kModeTGV, 10, 490, 500, 0}, {2, 3, kModeTGV, 27, 503, 530, 0}}, false, 480, 490, 530, 3, 1, 3, 2,
       "two trains numbered 0 count a change"},
      {{{1, 3, kModeTGV, 60, 490, 550, 5, 100}, {1, 2, kModeTGV, 10, 490, 500, 7}, {2, 3, kModeTGV, 40, 510, 550, 7}},
       false, 480, 490, 550, 0, 0, -1, 100, "an equal arrival keeps the direct train"},
      {{{1, 3, kModeTGV, 60, 490, 550, 5, 100}, {1, 2, kModeTGV, 10, 490, 500, 7}, {2, 3, kModeTGV, 39, 510, 549, 7}},
       false, 480, 490, 549, 10, 0, 10, 2, "an earlier arrival replaces it"},
      {{{1, 2, kModeTGV, 20, 480, 500, 1}, {2, 3, kModeTGV, 20, 510, 530, 2}}, true, 540, 480, 530, 10, 1, 10, 2,
       "arrival constraint: a change at k"},
      {{{1, 2, kModeTGV, 20, 480, 500, 1}, {2, 3, kModeTGV, 30, 510, 540, 2}}, true, 540, 32000, 32000, 0, 0, -1, 0,
       "arrival constraint: a right part arriving at the reference time"},
      {{{1, 2, kModeTGV, 20, 480, 500, 1}, {2, 3, kModeTGV, 25, 510, 535, 2}, {2, 3, kModeTGV, 20, 510, 530, 3}}, true,
       540, 480, 530, 10, 1, 10, 2, "arrival constraint: on an equal departure the earlier arrival"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    ConstruitReseau(t.m, 3, c.arcs);
    Calcule(t.m, c.arrivee, c.reference);
    const auto& e = Slot(t.m, 1, 3);
    EXPECT_EQ(e.HeureDepart, c.dep) << c.raison;
    EXPECT_EQ(e.HeureArrivee, c.arr) << c.raison;
    // A case without a path checks only its times.
    if (c.dep == 32000) continue;
    EXPECT_EQ(e.TempsCorrespondances, c.attente) << c.raison;
    EXPECT_EQ(e.NbChangements, c.changements) << c.raison;
    EXPECT_EQ(e.Valeur, c.valeur) << c.raison;
    EXPECT_EQ(e.NoeudDe, 1);
    EXPECT_EQ(e.NoeudVers, 3);
    // Only the first connection entry is checked: empty when no point is expected, otherwise node
    // 2 with the wait at k.
    if (c.pointK < 0) {
      EXPECT_EQ(e.NoeudsCorrespondance[0], 0) << c.raison;
    } else {
      EXPECT_EQ(e.NoeudsCorrespondance[0], 2) << c.raison;
      EXPECT_EQ(e.HeuresCorrespondance[0], c.pointK) << c.raison;
    }
  }
}

// With one arc nothing composes, so the run ends after one pass; the calculation window is shown
// once and hidden by the end.
TEST(CalculeFloydHoraires, UnePasseQuandRienNeChange) {
  TModeleTest t;
  ConstruitReseau(t.m, 3, {{1, 2, kModeTGV, 20, 490, 510, 1}});
  EXPECT_EQ(Calcule(t.m, false, 480), 1);
  EXPECT_FALSE(t.plateforme.fenetreCalculVisible);
  EXPECT_EQ(t.plateforme.fenetresCalcul.size(), 1u);  // shown once, before the pass
}

TEST(CalculeFloydHoraires, ChaineSurPlusieursPasses) {
  // 1 -> 2 -> 3 -> 4 by one train, number 9: the first pass composes the
  // whole line, the second finds nothing more.
  TModeleTest t;
  ConstruitReseau(t.m, 4, {{3, 4, kModeTGV, 10, 520, 530, 9}, {2, 3, kModeTGV, 10, 510, 520, 9},
                           {1, 2, kModeTGV, 10, 500, 510, 9}});
  const int32_t passes = Calcule(t.m, false, 480);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(Slot(t.m, 1, 4).HeureDepart, 500);
  EXPECT_EQ(Slot(t.m, 1, 4).HeureArrivee, 530);
  // Train 9 runs throughout, so PremierTrain is 9 and no change is counted.
  EXPECT_EQ(Slot(t.m, 1, 4).NbChangements, 0);
  EXPECT_EQ(Slot(t.m, 1, 4).PremierTrain, 9);
}

// 1380 + 32000 = 33380 minutes, above 32767, the largest int16_t, so seeding throws
// TDepassementHeures.
TEST(CalculeFloydHoraires, DepassementDesHeures) {
  TModeleTest t;
  // A permanent link of 32000 minutes from 23:00 leaves the 16-bit times.
  ConstruitReseau(t.m, 2, {{1, 2, kModeMarche, 32000}});
  ChoisitFloyd(t.m);
  t.m.HeureReference = 1380;
  EXPECT_THROW(PrepareFloydHorairesDepart(t.m), TDepassementHeures);
}

// ---------------------------------------------------------------- update

// Every slot names a record of its own pair, and every record in use is
// held by exactly one slot.
void VerifieSlots(const TModele& m) {
  const auto& h = m.CheminsHoraires;
  std::map<int32_t, int> tenus;
  for (int i = 1; i <= m.NbNoeuds; ++i)
    for (int j = 1; j <= m.NbNoeuds; ++j)
      for (int s = 1; s <= h.NbCheminsParPaire(i, j); ++s) {
        const int32_t r = m.TablesHoraires.pCheMin(i, j, s);
        // Indices 1 and 2 are left out of the count; only records from 3 up must each be held
        // once.
        if (r <= 2) continue;
        ASSERT_LE(r, h.DernierEnregistrementChemin);
        ++tenus[r];
        EXPECT_EQ(h.EnregistrementsChemins[r].NoeudDe, i);
        EXPECT_EQ(h.EnregistrementsChemins[r].NoeudVers, j);
      }
  // With each held record counted once, the number of distinct indices must reach
  // DernierEnregistrementChemin - 2, so every record from 3 up is held by some slot.
  EXPECT_EQ(static_cast<int32_t>(tenus.size()), h.DernierEnregistrementChemin - 2);
  for (auto [r, n] : tenus) EXPECT_EQ(n, 1) << "record " << r;
}

// Trains at 490, 520 and 560 run 1 -> 2, and a walk runs 2 -> 3. Traced: updating to 519, the 490
// train is gone, so slot 1 takes 520-560 and the train's own slot moves a day to 1930-1970. At 520
// the 520 train counts as gone too. At 1935 the 490 train's next day, 1930, has gone as well, so
// its slot moves to 3370 and slot 1 takes 1960, the 520 train's next day. The walk always starts
// at the new time.
TEST(ActualisePCheMin, MarcheDeplaceeTrainsDuLendemain) {
  struct TCas {
    int16_t t;
    int dep1, arr1;
    int dep2, arr2;  // the 8:10 train's slot
    const char* raison;
  } cas[] = {
      {519, 520, 560, 1930, 1970, "the 8:10 train is gone: the 8:40 one is best"},
      {520, 560, 600, 1930, 1970, "a train leaving at the new time is gone too"},
      {489, 490, 530, 490, 530, "nothing has left yet"},
      {1935, 1960, 2000, 3370, 3410, "the 8:10 train's next day is gone too: the day after is taken"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    ConstruitReseau(t.m, 3, {{1, 2, kModeTGV, 40, 490, 530, 1}, {1, 2, kModeTGV, 40, 520, 560, 2},
                             {1, 2, kModeTGV, 40, 560, 600, 3}, {2, 3, kModeMarche, 12}});
    Calcule(t.m, false, 480);
    t.m.HeureReference = c.t;
    ActualisePCheMin(t.m);
    EXPECT_EQ(Slot(t.m, 1, 2).HeureDepart, c.dep1) << c.raison;
    EXPECT_EQ(Slot(t.m, 1, 2).HeureArrivee, c.arr1) << c.raison;
    EXPECT_EQ(Slot(t.m, 1, 2, 2).HeureDepart, c.dep2) << c.raison;
    EXPECT_EQ(Slot(t.m, 1, 2, 2).HeureArrivee, c.arr2) << c.raison;
    EXPECT_EQ(Slot(t.m, 2, 3).HeureDepart, c.t) << c.raison;
    EXPECT_EQ(Slot(t.m, 2, 3).HeureArrivee, c.t + 12) << c.raison;
    VerifieSlots(t.m);
  }
}

// Seeding at 480 gives 1 -> 3 by metro and bus at 480-492 as a permanent path, which each update
// must move to the new time.
TEST(ActualisePCheMin, CheminsComposesAbandonnesOuDeplaces) {
  // 1 ==TGV 8:20-8:40 (train 1)==> 2 ==TGV 8:50-9:20 (train 1)==> 3,
  // 1 --Métro 24, 5 min-- 4 --Bus 8, 7 min-- 3
  for (int16_t t : {500, 501}) {
    TModeleTest m;
    ConstruitReseau(m.m, 4, {{1, 2, kModeTGV, 20, 500, 520, 1}, {2, 3, kModeTGV, 30, 530, 560, 1}});
    AjouteArc(m.m, "Arcs", 10, 40, 1, 4, m.m.ModeMetro24().Code, 1, 5, 0, 0, "1111111", 0, 0, 0, 0);
    AjouteArc(m.m, "Arcs", 40, 30, 4, 3, m.m.ModeBus8().Code, 1, 7, 0, 0, "1111111", 0, 0, 0, 0);
    Calcule(m.m, false, 480);
    ASSERT_EQ(Slot(m.m, 1, 3).HeureArrivee, 492);  // by metro and bus
    ASSERT_EQ(Slot(m.m, 1, 3).ModeChemin, m.m.CheminPermanent);
    // (4, 2) by metro then the 8:20 train, leaving at 8:15, is gone either way.
    ASSERT_EQ(Slot(m.m, 4, 2).HeureDepart, 495);
    // Kept to check that dropping the (4, 2) path gives records back to the pool.
    const int32_t avant = m.m.CheminsHoraires.DernierEnregistrementChemin;
    m.m.HeureReference = t;
    ActualisePCheMin(m.m);
    EXPECT_EQ(Slot(m.m, 1, 3).HeureDepart, t) << "the permanent path is moved";
    EXPECT_EQ(Slot(m.m, 1, 3).HeureArrivee, t + 12);
    // The slot of the gone (4, 2) path falls back to record 1, the no-path record.
    EXPECT_EQ(m.m.TablesHoraires.pCheMin(4, 2, 1), 1);
    EXPECT_LT(m.m.CheminsHoraires.DernierEnregistrementChemin, avant);
    // A copy of a train leaving exactly at the new time stays; its own
    // slot is the next day's.
    EXPECT_EQ(Slot(m.m, 1, 2).HeureDepart, t == 500 ? 500 : 1940);
    EXPECT_EQ(Slot(m.m, 1, 2, 2).HeureDepart, 1940);
    VerifieSlots(m.m);
  }
}

// ---------------------------------------------------------------- both forms

struct TEtat {
  // Snapshot of the pool up to its last index and of every pCheMin cell.
  int32_t dernier;
  std::vector<TEnregistrementChemin> enregistrements;
  std::vector<int32_t> slots;
};

TEtat Etat(const TModele& m) {
  TEtat e;
  const auto& h = m.CheminsHoraires;
  e.dernier = h.DernierEnregistrementChemin;
  // Records 0 to dernier are copied, so slack past the last index is not compared.
  e.enregistrements.assign(h.EnregistrementsChemins.begin(), h.EnregistrementsChemins.begin() + e.dernier + 1);
  const auto& p = m.TablesHoraires.pCheMin;
  // The loops include index 0 of every dimension, so the whole table is compared.
  for (std::size_t i = 0; i <= p.N(); ++i)
    for (std::size_t j = 0; j <= p.N(); ++j)
      for (std::size_t s = 0; s <= p.S(); ++s) e.slots.push_back(p(i, j, s));
  return e;
}

void Compare(const TModele& a, const TModele& b, const std::string& ou) {
  const TEtat ea = Etat(a), eb = Etat(b);
  // ASSERT_EQ stops the comparison here, so the record loop only runs on two pools of the same
  // length.
  ASSERT_EQ(ea.dernier, eb.dernier) << ou;
  for (std::size_t r = 0; r < ea.enregistrements.size(); ++r)
    EXPECT_TRUE(ea.enregistrements[r] == eb.enregistrements[r]) << ou << ", record " << r;
  EXPECT_EQ(ea.slots, eb.slots) << ou;
}

// Sixty random trials alternate departure and arrival, with 40 nodes on every third trial and 10
// otherwise. Model a runs the Simple passes and model b the threaded ones, over three steps whose
// reference grows by 1 to 25 minutes. Departure trials seed once and then update with
// ActualisePCheMin, comparing the update on its own as well; arrival trials seed afresh at each
// step. Records must match field by field and slots cell by cell.
TEST(CalculeFloydHoraires, MemesResultatsQueLaFormeSimple) {
  std::mt19937 alea(20261215);
  for (int essai = 0; essai < 60; ++essai) {
    const bool arrivee = essai % 2 == 1;
    TModeleTest a, b;
    // Both generators start from the same seed, so the two networks are identical.
    std::mt19937 graine(alea());
    std::mt19937 copie = graine;
    ReseauAleatoire(a.m, graine, essai % 3 == 0 ? 40 : 10);
    ReseauAleatoire(b.m, copie, essai % 3 == 0 ? 40 : 10);
    for (TModele* m : {&a.m, &b.m}) {
      ChoisitFloyd(*m);
      DebuteHeuresRun(*m);
    }
    // Arrival references fall in 500-559, departure references in 460-499.
    auto reference = static_cast<int16_t>(arrivee ? 500 + alea() % 60 : 460 + alea() % 40);
    for (int pas = 0; pas < 3; ++pas) {
      const std::string ou = "trial " + std::to_string(essai) + " step " + std::to_string(pas);
      a.m.HeureReference = b.m.HeureReference = reference;
      if (arrivee) {
        ASSERT_TRUE(PrepareFloydHorairesArrivee(a.m));
        ASSERT_TRUE(PrepareFloydHorairesArrivee(b.m));
      } else if (pas == 0) {
        ASSERT_TRUE(PrepareFloydHorairesDepart(a.m));
        ASSERT_TRUE(PrepareFloydHorairesDepart(b.m));
      } else {
        ActualisePCheMin(a.m);
        ActualisePCheMin(b.m);
        Compare(a.m, b.m, ou + " update");
      }
      // The Simple forms on a and the threaded forms on b must give the same pass count.
      const int32_t pa = arrivee ? CalculeFloydHorairesArriveeSimple(a.m) : CalculeFloydHorairesDepartSimple(a.m);
      const int32_t pb = arrivee ? CalculeFloydHorairesArrivee(b.m) : CalculeFloydHorairesDepart(b.m);
      EXPECT_EQ(pa, pb) << ou;
      Compare(a.m, b.m, ou);
      reference = static_cast<int16_t>(reference + 1 + alea() % 25);
    }
  }
}

}  // namespace

/*
 * Tests the path-record helpers: inserting and merging connection points in a record's four
 * node/wait pairs, adding a letter to a modal sequence, initialising and growing the record pool,
 * moving the last record into a freed index, and cutting text to an eight-letter sequence. Most
 * tests are table-driven: each case starts from a fresh record or model, calls one function,
 * compares the result with the expected state and streams its reason so a failure names the case.
 * AvecPoints and Points convert between a record's parallel arrays and a list of pairs. Pool tests
 * first build a network with ConstruitReseau and then call InitialiseEnregistrementsChemins, whose
 * pool size depends on the node count.
 */
#include "timetable_paths/enregistrements_chemins.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/texte.h"
#include "support/modele_test.h"
#include "timetable_paths/reseau_horaire.h"

namespace {

using TPoints = std::vector<std::pair<int, int>>;  // (node, wait) by position, empty ones left out

// Writes pair k into entry k of both arrays, so callers must pass at most four points; entries
// past the list keep what a fresh record holds.
TEnregistrementChemin AvecPoints(const TPoints& points) {
  TEnregistrementChemin e;
  for (std::size_t k = 0; k < points.size(); ++k) {
    e.NoeudsCorrespondance[k] = static_cast<int16_t>(points[k].first);
    e.HeuresCorrespondance[k] = static_cast<int16_t>(points[k].second);
  }
  return e;
}

// Scans all four entries in order and keeps each one whose node is non-zero, whatever its wait, so
// an entry with node 0 counts as empty and drops out of the list.
TPoints Points(const TEnregistrementChemin& e) {
  TPoints p;
  for (int k = 0; k < 4; ++k)
    if (e.NoeudsCorrespondance[k] != 0) p.emplace_back(e.NoeudsCorrespondance[k], e.HeuresCorrespondance[k]);
  return p;
}

// The cases show the rules: a zero wait or a zero node records nothing; "Avant" puts the point
// first and shifts the others back; "Après" puts it after the last one; on a full record "Après"
// drops the new point while "Avant" pushes the fourth one out; any other word leaves the record as
// it was.
TEST(InserePointCorrespondance, RangsEtRefus) {
  struct TCas {
    TPoints avant;
    int noeud, attente;
    const char* position;
    TPoints apres;
    const char* raison;
  } cas[] = {
      {{{3, 4}}, 5, 0, "Avant", {{3, 4}}, "no wait: nothing recorded"},
      {{{3, 4}}, 0, 12, "Après", {{3, 4}}, "no node: nothing recorded"},
      {{{3, 4}}, 5, 7, "Avant", {{5, 7}, {3, 4}}, "in front"},
      {{{3, 4}}, 5, 7, "Après", {{3, 4}, {5, 7}}, "behind"},
      {{{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 5, 7, "Après", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, "full: dropped behind"},
      {{{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 5, 7, "Avant", {{5, 7}, {1, 1}, {2, 2}, {3, 3}}, "full: fourth pushed out"},
      {{{3, 4}}, 5, 7, "Milieu", {{3, 4}}, "unknown position word"},
  };
  for (const auto& k : cas) {
    TEnregistrementChemin e = AvecPoints(k.avant);
    InserePointCorrespondance(e, k.noeud, k.attente, k.position);
    EXPECT_EQ(Points(e), k.apres) << k.raison;
  }
}

// The target ends up with the left record's points, then its own, then the right record's, in that
// order until four are held, so {5,5} and {6,6} are dropped behind four left points; a left point
// whose wait is 0 is not carried over.
TEST(FusionnePointsCorrespondance, GaucheCibleDroite) {
  struct TCas {
    TPoints gauche, cible, droite, resultat;
    const char* raison;
  } cas[] = {
      {{{12, 8}}, {{25, 10}}, {{40, 5}}, {{12, 8}, {25, 10}, {40, 5}}, "left, target, right"},
      {{{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {}, {{5, 5}, {6, 6}}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, "four earliest kept"},
      {{{1, 0}}, {}, {{6, 6}}, {{6, 6}}, "a point without wait is skipped"},
  };
  for (const auto& k : cas) {
    TEnregistrementChemin cible = AvecPoints(k.cible);
    // Only cible is changed; the left and right records are temporaries built for each case.
    FusionnePointsCorrespondance(cible, AvecPoints(k.gauche), AvecPoints(k.droite));
    EXPECT_EQ(Points(cible), k.resultat) << k.raison;
  }
}

// The cases show that a letter equal to its neighbour is normally merged; with
// IndiqueChangementMission set, a repeated T is still added only when train1 and train2 differ,
// while a repeated A is added even for the same train. The sequence is trimmed of blanks before
// the letter goes in front or behind, and an unknown position word returns the trimmed sequence
// unchanged.
TEST(AjouteLettreSequenceModale, LettresEtChangementsDeMission) {
  struct TCas {
    const char* sequence;
    const char* lettre;
    int32_t train1, train2;
    const char* position;
    int option;
    const char* resultat;
    const char* raison;
  } cas[] = {
      {"TB", "T", 1, 2, "Avant", 0, "TB", "same letter, option clear"},
      {"TB", "T", 1, 2, "Avant", 1, "TTB", "option set, trains differ"},
      {"TB", "T", 1, 1, "Avant", 1, "TB", "option set, same train"},
      {"A", "A", 1, 1, "Avant", 1, "AA", "every further air leg shows"},
      {"A", "A", 1, 1, "Avant", 0, "A", "air legs merge without the option"},
      {"", "T", 0, 0, "Avant", 0, "T", "empty sequence in front"},
      {"        ", "T", 0, 0, "Après", 0, "T", "blank sequence behind"},
      {" TB ", "C", 0, 0, "Après", 0, "TBC", "trimmed, then behind"},
      {"TB", "C", 0, 0, "Dessus", 0, "TB", "unknown position word"},
  };
  for (const auto& k : cas) {
    TModeleTest t;
    // A network with no nodes and no arcs only gives the model its options.
    ConstruitReseau(t.m, 0, {});
    t.m.Options.IndiqueChangementMission = k.option;
    std::string sequence = k.sequence;
    EXPECT_EQ(AjouteLettreSequenceModale(t.m, sequence, k.lettre, k.train1, k.train2, k.position), k.resultat)
        << k.raison;
    // The caller's string comes back trimmed, not holding the result: " TB " becomes "TB" while
    // the function returns "TBC".
    EXPECT_EQ(sequence, SansBlancs(k.sequence)) << k.raison;
  }
}

// For three nodes the pool starts with DernierEnregistrementChemin at 2 and 3 × 3 + 1 + 1 = 11
// records; record 1 is the no-path record, with 32000 in its value, times and waits, and mode 0.
TEST(InitialiseEnregistrementsChemins, ReservesEtSequencesBlanches) {
  TModeleTest t;
  ConstruitReseau(t.m, 3, {{1, 2, kModeMarche, 5}});
  ASSERT_TRUE(InitialiseEnregistrementsChemins(t.m));
  const TCheminsHoraires& h = t.m.CheminsHoraires;
  EXPECT_EQ(h.DernierEnregistrementChemin, 2);
  EXPECT_EQ(h.EnregistrementsChemins.size(), 3u * 3u + 1u + 1u);
  const TEnregistrementChemin& sans = h.EnregistrementsChemins[1];
  EXPECT_EQ(sans.Valeur, 32000);
  EXPECT_EQ(sans.HeureDepart, 32000);
  EXPECT_EQ(sans.HeureArrivee, 32000);
  EXPECT_EQ(sans.TempsCorrespondances, 32000);
  EXPECT_EQ(sans.ModeChemin, 0);
  // No file or label may show NUL characters for an empty sequence.
  for (const auto& e : h.EnregistrementsChemins) EXPECT_EQ(TexteSequence(e.SequenceModale), "        ");
}

// Starting from DernierEnregistrementChemin 2, taille + 5 requests hand out indices 3 to taille +
// 7, more than the pool held, so each call must grow the vector before it returns an index.
TEST(NouvelEnregistrementChemin, LePoolGranditAuLieuDeDeborder) {
  TModeleTest t;
  ConstruitReseau(t.m, 1, {});
  ASSERT_TRUE(InitialiseEnregistrementsChemins(t.m));
  TCheminsHoraires& h = t.m.CheminsHoraires;
  const std::size_t taille = h.EnregistrementsChemins.size();
  for (std::size_t k = 0; k < taille + 5; ++k) {
    const int32_t i = NouvelEnregistrementChemin(h);
    h.EnregistrementsChemins[i].NoeudDe = 1;  // would fault under ASan past the end
  }
  EXPECT_EQ(h.DernierEnregistrementChemin, static_cast<int32_t>(taille + 7));
  EXPECT_GT(h.EnregistrementsChemins.size(), static_cast<std::size_t>(h.DernierEnregistrementChemin));
}

// Pool after the set-up: 3 (1,2) in slot 1, 4 (2,3) in slot 1, 5 (1,2) in
// slot 3, 6 (1,2) in slot 2.
struct TPoolDeplace {
  TModeleTest t;
  // Hands out records 3 to 6 in the order of places and stores each in pCheMin at its pair and
  // slot, with a distinct value (30 to 60) that tells them apart after a move.
  TPoolDeplace() {
    ConstruitReseau(t.m, 3, {});
    InitialiseEnregistrementsChemins(t.m);
    // Both dimensions are 3, enough for nodes 1 to 3 and for slots 1 to 3 used below.
    t.m.TablesHoraires.pCheMin.Dimensionne(3, 3);
    auto& s = t.m.TablesHoraires.pCheMin;
    auto& h = t.m.CheminsHoraires;
    const struct {
      int de, vers, tranche;
      float valeur;
    } places[] = {{1, 2, 1, 30}, {2, 3, 1, 40}, {1, 2, 3, 50}, {1, 2, 2, 60}};
    for (const auto& p : places) {
      const int32_t i = NouvelEnregistrementChemin(h);
      h.EnregistrementsChemins[i].NoeudDe = static_cast<int16_t>(p.de);
      h.EnregistrementsChemins[i].NoeudVers = static_cast<int16_t>(p.vers);
      h.EnregistrementsChemins[i].Valeur = p.valeur;
      s(p.de, p.vers, p.tranche) = i;
    }
  }
};

// Moving record 6 into index 4 copies its value 60 there, repoints slot (1, 2, 2) from 6 to 4,
// lowers the last index to 5 and blanks index 6 (value 0, eight-blank sequence).
TEST(DeplaceDernierEnregistrement, ChaqueTrancheSuitSonChemin) {
  {
    TPoolDeplace p;  // the last record (6, slot 2 of (1, 2)) moves into 4
    DeplaceDernierEnregistrement(p.t.m, 4);
    const auto& s = p.t.m.TablesHoraires.pCheMin;
    const auto& h = p.t.m.CheminsHoraires;
    EXPECT_EQ(h.DernierEnregistrementChemin, 5);
    EXPECT_EQ(s(1, 2, 1), 3);
    EXPECT_EQ(s(1, 2, 2), 4);
    EXPECT_EQ(s(1, 2, 3), 5);
    EXPECT_EQ(h.EnregistrementsChemins[4].Valeur, 60);
    EXPECT_EQ(h.EnregistrementsChemins[6].Valeur, 0);
    EXPECT_EQ(TexteSequence(h.EnregistrementsChemins[6].SequenceModale), "        ");
  }
  {
    TPoolDeplace p;  // freeing the last record drops it
    // When the freed index is the last one, nothing moves: the last index drops to 5, record 5
    // keeps 50 and index 6 is cleared.
    DeplaceDernierEnregistrement(p.t.m, 6);
    const auto& h = p.t.m.CheminsHoraires;
    EXPECT_EQ(h.DernierEnregistrementChemin, 5);
    EXPECT_EQ(h.EnregistrementsChemins[6].Valeur, 0);
    EXPECT_EQ(h.EnregistrementsChemins[5].Valeur, 50);
    EXPECT_EQ(p.t.m.TablesHoraires.pCheMin(1, 2, 2), 6);  // the caller resets the slot it freed
  }
}

// Longer text is cut to its first eight letters and shorter text is padded with blanks to eight,
// so an empty string gives eight blanks.
TEST(SequenceDeTexte, CoupeAHuitLettres) {
  EXPECT_EQ(TexteSequence(SequenceDeTexte("TCTCTCTCTC")), "TCTCTCTC");
  EXPECT_EQ(TexteSequence(SequenceDeTexte("TC")), "TC      ");
  EXPECT_EQ(TexteSequence(SequenceDeTexte("")), "        ");
}

}  // namespace

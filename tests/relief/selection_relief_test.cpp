/*
 * Checks SelectionneArcsMinimauxRelief, which sets every arc's Retenu flag to 0, 1 or 2 and, with
 * minimal modes ticked, fills the three ModeMinimalRelief slots from the TGV, motorway and train
 * options. A case table pins single behaviours, and two tests read the progress texts of panel 5.
 * A randomised test compares every flag and slot with SelectionPlaine, a plain set of loops over
 * all arcs defined here.
 */
#include "relief/selection_relief.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "relief/relief_test_support.h"
#include "support/graphe_test.h"

namespace {

// Mode codes of the standard table.
constexpr int16_t R = 7, R60 = 71, VE = 61, TGV = 3, A = 6, C = 4, PL = 702, METRO = 8;

// The four ticks in the order minimal modes, TGV, motorway, train, as Prepare copies them into the
// options.
struct TBoites {
  int minimaux = 1, tgv = 0, autoroute = 0, train = 0;
};

struct TArcCas {
  double de, vers;
  int16_t mode;
};

// retenus lists the expected flag of each arc in creation order, and slots the expected
// ModeMinimalRelief1 to 3.
struct TCas {
  const char* raison;
  TBoites boites;
  std::vector<TArcCas> arcs;
  std::vector<int16_t> retenus;
  std::array<int16_t, 3> slots;
};

void Prepare(TGrapheTest& g, const TBoites& b) {
  FixeVitessesStandard(g.m);
  g.m.Options.chkRModesMinimaux = b.minimaux;
  g.m.Options.chkRTGV = b.tgv;
  g.m.Options.chkRAutoroute = b.autoroute;
  g.m.Options.chkRTrain = b.train;
}

// The selection as the plain loops make it, every candidate scanned over
// every arc: the fast selection must give the same flags.
void SelectionPlaine(TModele& m) {
  const TOptions& o = m.Options;
  TRelief& r = m.Relief;
  const int32_t n = m.NbArcs;
  auto& a = m.Arcs;
  // Every flag starts at 0, so arcs of other modes stay dropped unless promoted below.
  for (int32_t i = 1; i <= n; ++i) a[i].Retenu = 0;
  // The ticked modes fill the slots in the order 3, 6, 4, packed to the front and padded with 0.
  // Without minimal modes the slots are left as they were.
  if (o.chkRModesMinimaux == 1) {
    std::vector<int16_t> s;
    if (o.chkRTGV == 1) s.push_back(3);
    if (o.chkRAutoroute == 1) s.push_back(6);
    if (o.chkRTrain == 1) s.push_back(4);
    s.resize(3, 0);
    r.ModeMinimalRelief1 = s[0];
    r.ModeMinimalRelief2 = s[1];
    r.ModeMinimalRelief3 = s[2];
  }
  // Road codes are kept whatever the options.
  const int16_t routes[] = {7, 71, 72, 61, 63, 62, 74, 75};
  for (int32_t i = 1; i <= n; ++i)
    for (int16_t c : routes)
      if (a[i].Mode == c) a[i].Retenu = 1;
  if (o.chkRModesMinimaux != 1) return;
  // Two arcs pair when they join the same two node codes in either direction.
  auto paire = [&](int32_t i, int32_t j) {
    return (a[i].dblCodeDe == a[j].dblCodeDe && a[i].dblCodeVers == a[j].dblCodeVers) ||
           (a[i].dblCodeDe == a[j].dblCodeVers && a[i].dblCodeVers == a[j].dblCodeDe);
  };
  auto vitesse = [&](int16_t code) {
    TMode mode;
    ChercheModeParCode(m, code, mode);
    return mode.Vitesse;
  };
  // Two full passes. A kept arc gives way to the first unkept arc, in index order, that has a slot
  // mode, joins the same pair and is strictly faster. An arc promoted at a lower index than the
  // one scanning it is only scanned itself in the second pass, where a still faster twin can take
  // over.
  for (int passe = 0; passe < 2; ++passe)
    for (int32_t i = 1; i <= n; ++i) {
      if (a[i].Retenu != 1) continue;
      const float v = vitesse(a[i].Mode);
      for (int32_t j = 1; j <= n; ++j)
        if (a[j].Retenu != 1 &&
            (a[j].Mode == r.ModeMinimalRelief1 || a[j].Mode == r.ModeMinimalRelief2 ||
             a[j].Mode == r.ModeMinimalRelief3) &&
            paire(i, j) && vitesse(a[j].Mode) > v) {
          a[j].Retenu = 1;
          a[i].Retenu = 0;
          break;
        }
    }
  // Unkept TGV arcs become 2 when TGV is ticked; unkept motorway arcs become 2 only when motorway
  // is ticked without TGV.
  for (int32_t i = 1; i <= n; ++i) {
    if (o.chkRTGV == 1 && a[i].Mode == 3 && a[i].Retenu == 0) a[i].Retenu = 2;
    if (o.chkRTGV != 1 && o.chkRAutoroute == 1 && a[i].Mode == 6 && a[i].Retenu == 0) a[i].Retenu = 2;
  }
  // With both ticked, each still unkept motorway becomes 2 unless a TGV arc joins its pair. In
  // that case the motorway drops to 0 and the first such TGV is set to 1, even if it was 2.
  if (o.chkRTGV == 1 && o.chkRAutoroute == 1)
    for (int32_t i = 1; i <= n; ++i) {
      if (a[i].Mode != 6 || a[i].Retenu != 0) continue;
      a[i].Retenu = 2;
      for (int32_t j = 1; j <= n; ++j)
        if (a[j].Mode == 3 && paire(i, j)) {
          a[i].Retenu = 0;
          a[j].Retenu = 1;
          break;
        }
    }
}

}  // namespace

TEST(SelectionneArcsMinimauxRelief, Cas) {
  const std::vector<TCas> cas = {
      {"minimal modes off: exactly the road arcs, the motorway and heavy goods out",
       {0, 1, 1, 1},
       {{1, 2, R}, {1, 2, TGV}, {2, 3, A}, {2, 3, VE}, {3, 4, PL}, {3, 4, R60}},
       {1, 0, 0, 1, 0, 1},
       {0, 0, 0}},
      {"train alone: the reversed rail twin replaces the road, TGV and motorway stay out",
       {1, 0, 0, 1},
       {{1, 2, R}, {2, 1, C}, {2, 3, TGV}, {3, 4, A}},
       {0, 1, 0, 0},
       {C, 0, 0}},
      {"TGV and motorway: rail never replaces a road",
       {1, 1, 1, 0},
       {{1, 2, R}, {1, 2, C}},
       {1, 0},
       {TGV, A, 0}},
      {"no mode ticked: the road-only selection",
       {1, 0, 0, 0},
       {{1, 2, R}, {1, 2, TGV}, {1, 2, A}},
       {1, 0, 0},
       {0, 0, 0}},
      {"equal speeds never replace",
       {1, 0, 1, 1},
       {{1, 2, VE}, {1, 2, VE}, {3, 4, R}, {3, 4, A}, {3, 4, C}},
       {1, 1, 0, 1, 0},
       {A, C, 0}},
      {"motorway after the road: replaced by the TGV in the first pass, step 8 drops it",
       {1, 1, 1, 0},
       {{1, 2, R}, {1, 2, A}, {2, 1, TGV}},
       {0, 0, 1},
       {TGV, A, 0}},
      {"motorway before the road: the second pass promotes the TGV",
       {1, 1, 1, 0},
       {{2, 1, A}, {1, 2, R}, {1, 2, TGV}},
       {0, 0, 1},
       {TGV, A, 0}},
      {"the lowest index among faster candidates wins",
       {1, 0, 0, 1},
       {{1, 2, R}, {1, 2, C}, {2, 1, C}},
       {0, 1, 0},
       {C, 0, 0}},
      {"tie-break: a lone TGV takes 1 beside a motorway twin, a lone motorway stays 2",
       {1, 1, 1, 0},
       {{5, 6, TGV}, {6, 5, A}, {7, 8, A}, {8, 9, TGV}},
       {1, 0, 2, 2},
       {TGV, A, 0}},
      {"motorway alone ticked: spare motorways kept beside, TGV out",
       {1, 0, 1, 0},
       {{1, 2, A}, {3, 4, TGV}, {5, 6, R}, {5, 6, A}},
       {2, 0, 0, 1},
       {A, 0, 0}},
      {"metro is no minimal mode of the selection",
       {1, 0, 0, 0},
       {{1, 2, METRO}},
       {0},
       {0, 0, 0}},
  };
  for (const TCas& c : cas) {
    TGrapheTest g(9);
    Prepare(g, c.boites);
    g.m.Relief.ModeMinimalRelief1 = 99;  // what a former options run left
    for (const TArcCas& a : c.arcs) g.Arc(a.de, a.vers, a.mode);
    SelectionneArcsMinimauxRelief(g.m);
    std::vector<int16_t> retenus;
    for (int32_t i = 1; i <= g.m.NbArcs; ++i) retenus.push_back(g.m.Arcs[i].Retenu);
    EXPECT_EQ(retenus, c.retenus) << c.raison;
    // With minimal modes ticked the 99 must be overwritten by the expected slots; otherwise it
    // must survive.
    if (c.boites.minimaux == 1) {
      const TRelief& r = g.m.Relief;
      EXPECT_EQ((std::array<int16_t, 3>{r.ModeMinimalRelief1, r.ModeMinimalRelief2, r.ModeMinimalRelief3}),
                c.slots)
          << c.raison;
    } else {
      EXPECT_EQ(g.m.Relief.ModeMinimalRelief1, 99) << "slots untouched without minimal modes";
    }
  }
}

TEST(SelectionneArcsMinimauxRelief, TextesDeProgression) {
  TGrapheTest g(2);
  Prepare(g, {1, 1, 1, 0});
  g.Arc(1, 2, R);
  g.Arc(1, 2, A);
  SelectionneArcsMinimauxRelief(g.m);
  const auto& p = g.plateforme.historiquePanneau5;
  ASSERT_FALSE(p.empty());
  EXPECT_NE(std::find(p.begin(), p.end(), "Selectionne les arcs minimaux..."), p.end());
  EXPECT_NE(std::find(p.begin(), p.end(), "Selectionne les arcs minimaux (second passage)..."), p.end());
  EXPECT_NE(std::find(p.begin(), p.end(), "Départage le TGV et l'autoroute..."), p.end());
}

TEST(SelectionneArcsMinimauxRelief, GrapheVideNeRapporteQueLaFin) {
  TGrapheTest g(0);
  Prepare(g, {1, 1, 1, 1});
  SelectionneArcsMinimauxRelief(g.m);
  EXPECT_EQ(g.plateforme.historiquePanneau5, std::vector<std::string>{"Départage le TGV et l'autoroute..."})
      << "only the closing report";
}

// Parallel arcs of every mode pair, both orientations, equal speeds among
// them: every flag and slot equals the plain loops'.
TEST(SelectionneArcsMinimauxRelief, EgaleLaSelectionPlaine) {
  std::mt19937 alea(28);
  const int16_t modes[] = {R, R60, VE, 72, 62, 63, 74, 75, TGV, 31, A, C, 41, PL, METRO};
  for (int essai = 0; essai < 16; ++essai) {
    TGrapheTest g(60);
    // Trials 7 and 15, whose low bits tick all three modes, run with minimal modes off. The other
    // fourteen cover the remaining seven tick combinations twice each.
    const TBoites b{essai % 8 == 7 ? 0 : 1, essai & 1, (essai >> 1) & 1, (essai >> 2) & 1};
    Prepare(g, b);
    // Only nodes 1 to 25 get arcs, so 3000 arcs give many parallel arcs, loops and reversed twins.
    std::uniform_int_distribution<int> noeud(1, 25), mode(0, std::size(modes) - 1);
    for (int k = 0; k < 3000; ++k) {
      const int de = noeud(alea), vers = noeud(alea);
      g.Arc(de, vers, modes[mode(alea)]);
    }
    TGrapheTest plain(60);
    Prepare(plain, b);
    // The plain model gets a copy of the same arc array and count, so both selections start from
    // identical arcs.
    plain.m.Arcs = g.m.Arcs;
    plain.m.NbArcs = g.m.NbArcs;
    SelectionneArcsMinimauxRelief(g.m);
    SelectionPlaine(plain.m);
    for (int32_t i = 1; i <= g.m.NbArcs; ++i)
      ASSERT_EQ(g.m.Arcs[i].Retenu, plain.m.Arcs[i].Retenu) << "essai " << essai << " arc " << i;
    EXPECT_EQ(g.m.Relief.ModeMinimalRelief1, plain.m.Relief.ModeMinimalRelief1);
    EXPECT_EQ(g.m.Relief.ModeMinimalRelief2, plain.m.Relief.ModeMinimalRelief2);
    EXPECT_EQ(g.m.Relief.ModeMinimalRelief3, plain.m.Relief.ModeMinimalRelief3);
  }
}

// The anamorphosis against the loops it replaces, run as they stand: each
// arc compared with every arc, each level pass over every arc, each
// adjustment over every arc of every node of the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "display/initialisation.h"
#include "display/menus_vyrzek.h"
#include "relief/anamorphose.h"
#include "relief/rapport_anamorphose.h"
#include "relief/relief_test_support.h"
#include "relief/vecteurs.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"

namespace {

// Looks up the arc's mode by its code and returns that mode's speed; the sort and every speed test
// below go through it.
float Vitesse(TModele& m, const TArc& a) {
  TMode mode;
  ChercheModeParCode(m, a.Mode, mode);
  return mode.Vitesse;
}

// True when two arcs join the same two node codes in either direction, so an arc always matches
// itself.
bool MemesNoeuds(const TArc& a, const TArc& b) {
  return (a.dblCodeDe == b.dblCodeDe && a.dblCodeVers == b.dblCodeVers) ||
         (a.dblCodeDe == b.dblCodeVers && a.dblCodeVers == b.dblCodeDe);
}

// Returns Vmax.
float AnamorphoseSimple(TModele& m, int32_t depart) {
  // Arcs and nodes are indexed from 1, so each vector below has an unused slot 0.
  const int32_t N = m.NbArcs, M = m.NbNoeuds;
  auto& A = m.Arcs;
  auto& S = m.Noeuds;
  // Stable sort, fastest first: arcs of equal speed keep their file order, and that order decides
  // which parallel arc is kept below.
  std::stable_sort(A.begin() + 1, A.begin() + 1 + N,
                   [&](const TArc& a, const TArc& b) { return Vitesse(m, a) > Vitesse(m, b); });
  std::vector<float> v(N + 1);
  for (int32_t i = 1; i <= N; ++i) v[i] = Vitesse(m, A[i]);

  for (int32_t i = 1; i <= N; ++i) A[i].Retenu = 1;
  // Keeps one arc per node pair. Scanning j upwards, the first match is the fastest of the pair (i
  // itself always matches), and later matches of equal speed move d on. So d ends at the highest
  // index among the fastest: parallel speeds 110, 110, 55 at indexes 1, 2, 3 keep only arc 2.
  // Every i of the pair clears itself and sets d again, so the result does not depend on which i
  // comes last.
  for (int32_t i = 1; i <= N; ++i) {
    float f = v[i];
    int32_t d = 0;
    for (int32_t j = 1; j <= N; ++j)
      if (MemesNoeuds(A[i], A[j]) && v[j] >= f) {
        A[i].Retenu = 0;
        d = j;
        f = v[j];
      }
    A[d].Retenu = 1;
  }
  // Drops arcs of zero or negative speed, loops, and arcs with an end outside 1..M.
  for (int32_t i = 1; i <= N; ++i) {
    const TArc& a = A[i];
    const bool joint = a.IndiceDe >= 1 && a.IndiceDe <= M && a.IndiceVers >= 1 && a.IndiceVers <= M &&
                       a.IndiceDe != a.IndiceVers;
    if (!(v[i] > 0 && joint)) A[i].Retenu = 0;
  }

  // M stands for not reached, since levels along a chain of M nodes run only from 0 to M-1; step
  // -1 marks an arc not yet given a step.
  std::vector<int32_t> niveau(M + 1, M), etape(N + 1, -1);
  // Placement starts from the drawn positions and writes only the anamorphosis coordinates, which
  // the test compares with the X and Y of the other run.
  for (int32_t i = 1; i <= M; ++i) {
    S[i].XAnamorphose = S[i].X;
    S[i].YAnamorphose = S[i].Y;
    S[i].Deplace = false;
  }
  float vmax = 0;
  float& vmin = m.Relief.VitesseMinimale;
  // The minimum starts at the reference speed, so it falls below that only through a slower kept
  // arc.
  vmin = m.VitesseReference;
  for (int32_t i = 1; i <= N; ++i) {
    if (A[i].Retenu != 1) continue;
    if (v[i] < vmin) vmin = v[i];
    if (v[i] > vmax) vmax = v[i];
    const TNoeud &o = S[A[i].IndiceDe], &d = S[A[i].IndiceVers];
    // Only kept arcs get a fresh straight length; the others keep theirs.
    A[i].Longueur = static_cast<float>(CalculeDistanceEuclidienne(o.X, o.Y, 0, d.X, d.Y, 0));
  }
  niveau[depart] = 0;

  int32_t pas = 0;
  bool atteint, restant;
  // Breadth-first levels over kept arcs in either direction. Pass n gives level n+1 to the far end
  // of each unstaged arc touching level n, then stages arcs whose two ends both sit at the new
  // level. It stops once no kept arc is left unstaged or a pass staged nothing, so arcs cut off
  // from the start keep step -1.
  do {
    const int32_t n = pas++;
    atteint = false;
    for (int32_t i = 1; i <= N; ++i) {
      if (A[i].Retenu != 1 || etape[i] != -1) continue;
      if (niveau[A[i].IndiceDe] == n) {
        niveau[A[i].IndiceVers] = pas;
        etape[i] = pas;
        atteint = true;
      } else if (niveau[A[i].IndiceVers] == n) {
        niveau[A[i].IndiceDe] = pas;
        etape[i] = pas;
        atteint = true;
      }
    }
    restant = false;
    for (int32_t i = 1; i <= N; ++i) {
      if (A[i].Retenu != 1 || etape[i] != -1) continue;
      if (niveau[A[i].IndiceDe] == pas && niveau[A[i].IndiceVers] == pas) {
        etape[i] = pas;
        atteint = true;
      } else {
        restant = true;
      }
    }
  } while (restant && atteint);
  // P is the deepest step reached; unreached arcs stay at -1 and do not count.
  int32_t P = 0;
  for (int32_t i = 1; i <= N; ++i)
    if (A[i].Retenu == 1) P = std::max(P, etape[i]);

  float s = vmax, precedente;
  do {
    // For each level, arcs of the current speed first place their far end from the drawn vector,
    // scaled by vmax against the arc speed. Then every unmoved node of that level is adjusted
    // against all its arcs of that step at this speed or faster, and is marked moved once an
    // adjustment says so.
    for (int32_t n = 0; n <= P; ++n) {
      const int32_t p = n + 1;
      for (int32_t i = 1; i <= N; ++i) {
        const TArc& a = A[i];
        if (a.Retenu != 1 || a.Longueur == 0 || v[i] != s || etape[i] != p) continue;
        int32_t de, vers;
        // The end at level p is the one placed, and only while it is unmoved; an arc whose ends
        // are not at levels n and p places nothing.
        if (niveau[a.IndiceVers] == p && !S[a.IndiceVers].Deplace && niveau[a.IndiceDe] == n) {
          de = a.IndiceDe;
          vers = a.IndiceVers;
        } else if (niveau[a.IndiceDe] == p && !S[a.IndiceDe].Deplace && niveau[a.IndiceVers] == n) {
          de = a.IndiceVers;
          vers = a.IndiceDe;
        } else {
          continue;
        }
        PlaceNoeudAnamorphose(S[vers].XAnamorphose, S[vers].YAnamorphose, S[de].XAnamorphose, S[de].YAnamorphose,
                              S[vers].X - S[de].X, S[vers].Y - S[de].Y, vmax, v[i]);
      }
      for (int32_t i = 1; i <= M; ++i) {
        if (niveau[i] != p || S[i].Deplace) continue;
        for (int32_t j = 1; j <= N; ++j) {
          const TArc& a = A[j];
          if (a.Retenu != 1 || a.Longueur == 0 || etape[j] != p || v[j] < s) continue;
          if (a.IndiceDe != i && a.IndiceVers != i) continue;
          const int32_t o = a.IndiceDe == i ? a.IndiceVers : a.IndiceDe;
          if (AjusteNoeudAnamorphose(S[i].XAnamorphose, S[i].YAnamorphose, S[o].XAnamorphose, S[o].YAnamorphose,
                                     vmax, v[j], a.Longueur))
            S[i].Deplace = true;
        }
      }
    }
    // Next class: the fastest kept speed below the current one, or 0 when none is left. With a
    // reference speed under every kept speed, vmin stays at it, so a last pass at 0 runs and
    // adjusts against every arc.
    precedente = s;
    s = 0;
    for (int32_t i = 1; i <= N; ++i)
      if (A[i].Retenu == 1 && v[i] < precedente && v[i] > s) s = v[i];
  } while (precedente > vmin && precedente > 0);

  // Levels are written for every node, steps only for kept arcs, so dropped arcs keep whatever
  // step they had.
  for (int32_t i = 1; i <= M; ++i) S[i].Niveau = static_cast<int16_t>(niveau[i]);
  for (int32_t i = 1; i <= N; ++i)
    if (A[i].Retenu == 1) A[i].Etape = static_cast<int16_t>(etape[i]);
  return vmax;
}

// Test graph with the standard speeds, Route 60 VI lowered to 55 and Métro 24 to 0 so that its
// arcs are dropped, a temporary work folder for the report and a decimal comma.
struct TReseau : TGrapheTest {
  TDossierTemporaire dossier;
  explicit TReseau(int nbNoeuds) : TGrapheTest(nbNoeuds) {
    InitialiseAffichage(m);
    DeclareMenusVyrZek(m.Menus);
    FixeVitessesStandard(m);
    m.ModeRoute60VI().Vitesse = 55;
    m.ModeMetro24().Vitesse = 0;
    m.RepertoireTravail = dossier.Chemin();
    m.Locale.SeparateurDecimal = ",";
  }
};

// Nodes on a coarse grid (some share a place), arcs between random nodes
// with repeated pairs both ways, a few loops, a few ends missing, modes of
// equal, different and zero speed.
void Genere(TReseau& r, std::mt19937& alea, int nbNoeuds, int nbArcs) {
  const int16_t modes[] = {3, 31, 4, 6, 41, 61, 7, 71, 72, 62, 75, 8, 999};
  std::uniform_int_distribution<int> grille(0, 30), noeud(1, nbNoeuds), mode(0, 12), cent(0, 99);
  for (int i = 1; i <= nbNoeuds; ++i) {
    r.m.Noeuds[i].X = 2.5f * grille(alea);
    r.m.Noeuds[i].Y = 1.5f * grille(alea) - 7;
  }
  std::vector<std::pair<int, int>> paires;
  for (int k = 0; k < nbArcs; ++k) {
    int de = noeud(alea), vers = noeud(alea);
    const int c = cent(alea);
    // Out of each hundred draws: 0 to 11 reuse an earlier pair reversed, 12 to 24 reuse it as is,
    // 25 and 26 make a loop, and 27 sends the arc past the last node; the rest keep two random
    // ends.
    if (c < 25 && !paires.empty()) {
      std::tie(de, vers) = paires[std::uniform_int_distribution<std::size_t>(0, paires.size() - 1)(alea)];
      if (c < 12) std::swap(de, vers);
    } else if (c < 27) {
      vers = de;
    } else if (c < 28) {
      vers = nbNoeuds + 5;
    }
    // Loops and broken pairs go into the list too, so they can be repeated.
    paires.emplace_back(de, vers);
    r.Arc(de, vers, modes[mode(alea)]);
  }
}

TEST(AnamorphoseReference, IdentiqueAuxBouclesSimples) {
  std::mt19937 alea(45);
  for (int essai = 0; essai < 10; ++essai) {
    SCOPED_TRACE(essai);
    const int nbNoeuds = 40 + 30 * essai;
    const int nbArcs = nbNoeuds * (2 + essai % 3);
    // One seed per trial builds both graphs, so the two runs see identical graphs.
    const auto graine = alea();
    const float reference = essai % 3 == 1 ? 20.0f : 220.0f;  // below every speed: a last pass at 0
    TReseau rapide(nbNoeuds), simple(nbNoeuds);
    for (TReseau* r : {&rapide, &simple}) {
      std::mt19937 g(graine);
      Genere(*r, g, nbNoeuds, nbArcs);
      r->m.VitesseReference = reference;
    }
    // The start node is drawn from the same seed, in 1..nbNoeuds.
    const int32_t depart = 1 + static_cast<int32_t>(graine % static_cast<unsigned>(nbNoeuds));

    CalculeAnamorphoseDepuis(rapide.m, depart);
    const float vmax = AnamorphoseSimple(simple.m, depart);
    // The report for the loops is written from their own model and vmax, then compared byte for
    // byte with the one left by the fast run.
    ASSERT_TRUE(EcritRapportAnamorphose(simple.m, simple.dossier / "nAAnam000.dat", vmax));

    EXPECT_EQ(rapide.m.Relief.VitesseMinimale, simple.m.Relief.VitesseMinimale);
    for (int32_t i = 1; i <= nbNoeuds; ++i) {
      const TNoeud &a = rapide.m.Noeuds[i], &b = simple.m.Noeuds[i];
      // Coordinates and lengths are compared as bit patterns, so any rounding difference or a
      // different sign of zero fails the trial.
      ASSERT_EQ(std::bit_cast<uint32_t>(a.X), std::bit_cast<uint32_t>(b.XAnamorphose)) << i;
      ASSERT_EQ(std::bit_cast<uint32_t>(a.Y), std::bit_cast<uint32_t>(b.YAnamorphose)) << i;
      ASSERT_EQ(a.Niveau, b.Niveau) << i;
      ASSERT_EQ(a.Deplace, b.Deplace) << i;
    }
    for (int32_t i = 1; i <= nbArcs; ++i) {
      const TArc &a = rapide.m.Arcs[i], &b = simple.m.Arcs[i];
      ASSERT_EQ(a.dblCodeDe, b.dblCodeDe) << i;
      ASSERT_EQ(a.dblCodeVers, b.dblCodeVers) << i;
      ASSERT_EQ(a.Mode, b.Mode) << i;
      ASSERT_EQ(a.Retenu, b.Retenu) << i;
      ASSERT_EQ(a.Etape, b.Etape) << i;
      ASSERT_EQ(std::bit_cast<uint32_t>(a.Longueur), std::bit_cast<uint32_t>(b.Longueur)) << i;
    }
    EXPECT_EQ(rapide.dossier.Lit("nAAnam000.dat"), simple.dossier.Lit("nAAnam000.dat"));
  }
}

}  // namespace

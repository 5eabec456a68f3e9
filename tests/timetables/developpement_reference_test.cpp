// The end-to-start development against the loops it replaces, run as they
// stand: every leg compared with every leg before it, the direct arcs so
// far searched one by one.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "model/arc_horaire.h"
#include "model/graphe.h"
#include "model/modes.h"
#include "support/graphe_test.h"
#include "timetables/developpement_horaire.h"

namespace {

// Returns the code of the node at indice when indice is a node index from 1 to NbNoeuds; otherwise
// the code stored on the arc is kept, so an end that is no node keeps its own code.
double CodeNoeud(const TModele& m, int16_t indice, double codeArc) {
  return indice >= 1 && indice <= m.NbNoeuds ? m.Noeuds[indice].Code : codeArc;
}

void DeveloppeBoutABoutSimple(TModele& m) {
  const int32_t n0 = m.NbArcs;
  const int16_t modeDirect = m.ModeAutorail75().Code;
  using TCle = std::tuple<double, double, int16_t, int16_t, int32_t>;
  // Keys of direct-mode arcs already in the graph. A leg whose key is here is not added, so a
  // second run on the result adds only what the first missed. Each new leg's key goes in too, with
  // its arrival as first found.
  std::set<TCle> presents;
  for (int32_t k = 1; k <= n0; ++k) {
    const TArc& a = m.Arcs[k];
    if (a.Mode == modeDirect) presents.emplace(a.dblCodeDe, a.dblCodeVers, a.HeureDepart, a.HeureArrivee, a.NumeroLigne);
  }
  // A working copy of the 1-based arc array, slot 0 included. It grows with each new leg, so the
  // legs found become candidates later in the scan; the model itself changes only at the end.
  std::vector<TArc> arcs(m.Arcs.begin(), m.Arcs.begin() + n0 + 1);
  // The fields of one new leg as later passed to AjouteArc; directs[k] matches arcs[n0 + 1 + k].
  struct TDirect {
    double codeDe, codeVers;
    int16_t indiceDe, indiceVers;
    double longueur, temps;
    int16_t depart, arrivee;
    int32_t numero, capacite;
    double vitesse;
    int16_t vitesseMax;
  };
  std::vector<TDirect> directs;
  TMode mode;
  // The bound is reread each time round, so legs appended during the scan are visited as A too, if
  // their mode passes EstModeHoraireDeveloppable.
  for (int32_t a = 1; a < static_cast<int32_t>(arcs.size()); ++a) {
    if (!EstModeHoraireDeveloppable(m, arcs[a].Mode) || !EstHoraire(arcs[a])) continue;
    const TArc A = arcs[a];
    const int32_t fin = static_cast<int32_t>(arcs.size()) - 1;
    for (int32_t i = 1; i <= fin; ++i) {
      const TArc I = arcs[i];
      if (I.IndiceVers != A.IndiceDe || I.NumeroLigne != A.NumeroLigne || !EstModeHoraireDeveloppable(m, I.Mode) ||
          !EstHoraire(I) || I.HeureArrivee != A.HeureDepart || I.IndiceDe == A.IndiceVers)
        continue;
      bool deja = false;
      // A leg of the same line, ends and departure already made keeps the earlier arrival, in both
      // its record and its copy in arcs, and nothing is added. E.g. a leg made arriving at 610 is
      // lowered to 605 by a later A arriving at 605.
      for (std::size_t k = 0; k < directs.size() && !deja; ++k) {
        TDirect& d = directs[k];
        if (d.numero == I.NumeroLigne && d.indiceDe == I.IndiceDe && d.indiceVers == A.IndiceVers &&
            d.depart == I.HeureDepart) {
          deja = true;
          if (A.HeureArrivee < d.arrivee) d.arrivee = arcs[n0 + 1 + k].HeureArrivee = A.HeureArrivee;
        }
      }
      if (deja) continue;
      // The new leg takes the speeds of A's mode.
      ChercheModeParCode(m, A.Mode, mode);
      // Length and time are summed in double; the copy in arcs keeps them as float, while
      // AjouteArc receives the doubles.
      TDirect d{CodeNoeud(m, I.IndiceDe, I.dblCodeDe), CodeNoeud(m, A.IndiceVers, A.dblCodeVers), I.IndiceDe,
                A.IndiceVers, double(I.Longueur) + A.Longueur, double(I.Temps) + A.Temps, I.HeureDepart,
                A.HeureArrivee, I.NumeroLigne, I.Capacite, mode.Vitesse, mode.VitesseMax};
      // Skips a leg whose key is already in the graph or was added earlier in this run.
      if (!presents.emplace(d.codeDe, d.codeVers, d.depart, d.arrivee, d.numero).second) continue;
      TArc direct;
      direct.dblCodeDe = d.codeDe;
      direct.dblCodeVers = d.codeVers;
      direct.IndiceDe = d.indiceDe;
      direct.IndiceVers = d.indiceVers;
      direct.Mode = modeDirect;
      direct.Longueur = static_cast<float>(d.longueur);
      direct.Temps = static_cast<float>(d.temps);
      direct.HeureDepart = d.depart;
      direct.HeureArrivee = d.arrivee;
      direct.NumeroLigne = d.numero;
      direct.Capacite = d.capacite;
      directs.push_back(d);
      arcs.push_back(direct);
    }
  }
  // The legs reach the model only now, in the order found and with any lowered arrival.
  for (const TDirect& d : directs)
    AjouteArc(m, "Arcs", d.codeDe, d.codeVers, d.indiceDe, d.indiceVers, modeDirect, d.longueur, d.temps, d.depart,
              d.arrivee, "", d.numero, d.capacite, d.vitesse, d.vitesseMax);
}

// Gives the three modes nonzero speeds, which developed legs take on and the test compares bit for
// bit.
struct THoraires : TGrapheTest {
  explicit THoraires(int n) : TGrapheTest(n) {
    m.ModeAutorail75().Vitesse = 75;
    m.ModeCorail110().Vitesse = 110;
    m.ModeTGV220().Vitesse = 220;
  }
};

// Runs of legs that follow each other minute to minute, some coming back
// to a stop they served, some across midnight, some by bus (not
// developed), legs of different runs meeting at a station at the same
// minute, each leg with its capacity, and permanent arcs carrying flows.
void Genere(THoraires& t, std::mt19937& alea, int nbNoeuds, int nbCourses) {
  std::uniform_int_distribution<int> noeud(1, nbNoeuds), cent(0, 99), duree(1, 25), longueur(2, 6);
  // Code 4 is drawn twice as often as each of the other codes.
  const int16_t modes[] = {4, 4, 3, 41, 811};
  for (int c = 0; c < nbCourses; ++c) {
    // About 15% of runs start between 1380 and 1429, so with legs of up to 25 minutes they cross
    // midnight. The others start between 300 and 1290, in steps of 10.
    int16_t heure = static_cast<int16_t>(cent(alea) < 15 ? 1380 + cent(alea) / 2 : 300 + 10 * cent(alea));
    int de = noeud(alea);
    const int16_t mode = modes[cent(alea) % 5];
    const int premier = de;
    for (int k = 0, nb = longueur(alea); k < nb; ++k) {
      // On the third leg, one time in five, the run goes back to its first stop.
      int vers = k == 2 && cent(alea) < 20 ? premier : noeud(alea);
      // No leg goes from a stop to itself: the stop moves to the next node, wrapping, e.g. with 6
      // nodes 6 becomes 1.
      if (vers == de) vers = de % nbNoeuds + 1;
      int16_t arrivee = static_cast<int16_t>(heure + duree(alea));
      // Times stay minutes of the day: 1420 plus 25 becomes 5.
      if (arrivee >= 1440) arrivee = static_cast<int16_t>(arrivee - 1440);
      const int32_t a = t.Arc(de, vers, mode, heure, arrivee);
      t.m.Arcs[a].Capacite = 100 + cent(alea);
      de = vers;
      heure = arrivee;
    }
  }
  for (int k = 0; k < nbNoeuds; ++k) {
    // Arcs without times, in mode 4 or 7, whose NumeroLigne holds 100 to 199.
    const int32_t a = t.Arc(noeud(alea), noeud(alea), cent(alea) < 50 ? 4 : 7);
    t.m.Arcs[a].NumeroLigne = 100 + cent(alea);
  }
}

TEST(DeveloppementBoutABoutReference, IdentiqueAuxBouclesSimples) {
  std::mt19937 alea(39);
  for (int essai = 0; essai < 12; ++essai) {
    SCOPED_TRACE(essai);
    const int nbNoeuds = 6 + 4 * essai;
    // One seed per trial feeds both builds, so the two graphs start identical.
    const auto graine = alea();
    THoraires rapide(nbNoeuds), simple(nbNoeuds);
    for (THoraires* t : {&rapide, &simple}) {
      std::mt19937 g(graine);
      Genere(*t, g, nbNoeuds, 10 + 8 * essai);
    }
    // A second development of the result appends only what the first missed.
    for (int passe = 0; passe < 2; ++passe) {
      ASSERT_TRUE(DeveloppeHorairesArcs(rapide.m));
      DeveloppeBoutABoutSimple(simple.m);
      ASSERT_EQ(rapide.m.NbArcs, simple.m.NbArcs) << passe;
    }
    ASSERT_GT(rapide.m.NbArcs, 10 + 8 * essai) << "the case develops something";
    // Every field that development sets is compared at every index, so order matters as much as
    // content.
    for (int32_t k = 1; k <= simple.m.NbArcs; ++k) {
      const TArc &a = rapide.m.Arcs[k], &b = simple.m.Arcs[k];
      ASSERT_EQ(a.dblCodeDe, b.dblCodeDe) << k;
      ASSERT_EQ(a.dblCodeVers, b.dblCodeVers) << k;
      ASSERT_EQ(a.IndiceDe, b.IndiceDe) << k;
      ASSERT_EQ(a.IndiceVers, b.IndiceVers) << k;
      ASSERT_EQ(a.Mode, b.Mode) << k;
      ASSERT_EQ(a.HeureDepart, b.HeureDepart) << k;
      ASSERT_EQ(a.HeureArrivee, b.HeureArrivee) << k;
      ASSERT_EQ(a.NumeroLigne, b.NumeroLigne) << k;
      ASSERT_EQ(a.Capacite, b.Capacite) << k;
      ASSERT_EQ(a.VitesseMax, b.VitesseMax) << k;
      // Floats are compared by their bits, so a difference in rounding or in the order of a sum
      // fails too.
      ASSERT_EQ(std::bit_cast<uint32_t>(a.Longueur), std::bit_cast<uint32_t>(b.Longueur)) << k;
      ASSERT_EQ(std::bit_cast<uint32_t>(a.Temps), std::bit_cast<uint32_t>(b.Temps)) << k;
      ASSERT_EQ(std::bit_cast<uint32_t>(a.Vitesse), std::bit_cast<uint32_t>(b.Vitesse)) << k;
      ASSERT_EQ(a.Oriente, b.Oriente) << k;
    }
  }
}

}  // namespace

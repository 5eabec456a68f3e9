// The index of the arcs by train and by node against plain scans of the
// arc array, on random graphs with roads (whose number field holds a
// flow), trains of number 0, numbers shared by two modes and ends that are
// no node.
#include "timetables/index_trains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <vector>

#include "model/arc_horaire.h"
#include "support/graphe_test.h"

namespace {

std::vector<int32_t> Vecteur(std::span<const int32_t> p) { return {p.begin(), p.end()}; }

template <typename F>
std::vector<int32_t> Balaye(const TModele& m, F garde) {
  std::vector<int32_t> v;
  for (int32_t k = 1; k <= m.NbArcs; ++k)
    if (garde(m.Arcs[k])) v.push_back(k);
  return v;
}

TEST(IndexTrains, CommeLesBalayages) {
  std::mt19937 alea(53);
  const int16_t modes[] = {3, 7};
  for (int graphe = 0; graphe < 15; ++graphe) {
    // Codes 1 to 5 are nodes; code 6 is none.
    TGrapheTest t(5);
    TModele& m = t.m;
    for (int k = 0; k < 80; ++k) {
      const double de = 1 + static_cast<int>(alea() % 6), vers = 1 + static_cast<int>(alea() % 6);
      const bool horaire = alea() % 5 != 0;
      const int16_t depart = horaire ? static_cast<int16_t>(30 * (alea() % 4)) : 0;
      const int16_t arrivee = horaire ? static_cast<int16_t>(30 * (1 + alea() % 4)) : 0;
      const int32_t a = t.Arc(de, vers, modes[alea() % 2], depart, arrivee);
      m.Arcs[a].NumeroLigne = static_cast<int32_t>(alea() % 4);
    }
    MarqueGrapheModifie(m);
    const TIndexTrains& index = TIndexTrains::Prend(m);

    for (int32_t n = 0; n <= 4; ++n)
      EXPECT_EQ(Vecteur(index.Train(n)), Balaye(m, [n](const TArc& a) { return n != 0 && NumeroTrain(a) == n; }))
          << "train " << n;

    for (int32_t noeud = 0; noeud <= 5; ++noeud) {
      for (const bool arrivees : {false, true}) {
        const auto bout = [arrivees](const TArc& a) { return arrivees ? a.IndiceVers : a.IndiceDe; };
        const auto heure = [arrivees](const TArc& a) { return arrivees ? a.HeureArrivee : a.HeureDepart; };
        // The whole node: by mode, then minute, then index.
        std::vector<int32_t> attendu = Balaye(m, [&](const TArc& a) { return bout(a) == noeud; });
        std::stable_sort(attendu.begin(), attendu.end(), [&](int32_t x, int32_t y) {
          const TArc &a = m.Arcs[x], &b = m.Arcs[y];
          return std::pair(a.Mode, heure(a)) < std::pair(b.Mode, heure(b));
        });
        EXPECT_EQ(Vecteur(arrivees ? index.Arrivees(noeud) : index.Departs(noeud)), attendu) << noeud << arrivees;
        for (const int16_t mode : modes) {
          std::vector<int32_t> duMode;
          for (const int32_t k : attendu)
            if (m.Arcs[k].Mode == mode) duMode.push_back(k);
          EXPECT_EQ(Vecteur(arrivees ? index.Arrivees(noeud, mode) : index.Departs(noeud, mode)), duMode)
              << noeud << arrivees << mode;
          for (int16_t minute = 0; minute <= 150; minute += 30)
            EXPECT_EQ(
                Vecteur(arrivees ? index.Arrivees(noeud, mode, minute) : index.Departs(noeud, mode, minute)),
                Balaye(m, [&](const TArc& a) { return bout(a) == noeud && a.Mode == mode && heure(a) == minute; }))
                << noeud << arrivees << mode << minute;
        }
      }
    }
  }
}

}  // namespace

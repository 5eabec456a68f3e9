// Times the difference of two arc-value slots of 100000 records each, half
// of them paired (crosswise for one pair in two), and the distribution and
// class strips over 100000 arc values.
//
//   differences_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/modele.h"
#include "platform/surface.h"
#include "thematic/bandes_statistiques.h"
#include "thematic/differences_arcs_valeurs.h"

#include "plateforme_muette.h"
#include "surface_muette.h"

namespace {

constexpr int kNbArcs = 100000;

// Slot 1 joins nodes (k, k + 1); slot 2 holds the pairs of the even k of
// slot 1 (one in two written the other way round) and as many of its own.
void RemplitSlots(TModele& m) {
  std::mt19937 g(26);
  std::uniform_real_distribution<double> v(1, 1000);
  TValeurs& val = m.Valeurs;
  val.ArcsVal1.assign(kNbArcs + 1, TArcValeur{});
  val.ArcsVal2.assign(kNbArcs + 1, TArcValeur{});
  val.NbArcsVal1 = val.NbArcsVal2 = kNbArcs;
  std::vector<int> ordre(kNbArcs);
  for (int k = 0; k < kNbArcs; ++k) ordre[k] = k + 1;
  std::shuffle(ordre.begin(), ordre.end(), g);
  for (int i = 1; i <= kNbArcs; ++i) {
    val.ArcsVal1[i].dblCodeDe = i;
    val.ArcsVal1[i].dblCodeVers = i + 1;
    val.ArcsVal1[i].Valeur = v(g);
  }
  for (int j = 1; j <= kNbArcs; ++j) {
    const int k = ordre[j - 1];
    TArcValeur& r = val.ArcsVal2[j];
    const bool apparie = k % 2 == 0;
    const double de = apparie ? k : 1e6 + k, vers = apparie ? k + 1 : 1e6 + k + 1;
    r.dblCodeDe = k % 4 == 0 ? vers : de;
    r.dblCodeVers = k % 4 == 0 ? de : vers;
    r.Valeur = v(g);
  }
}

void BM_DifferenceAbsolue(benchmark::State& state) {
  TPlateformeMuette p;
  TModele m{p};
  m.NbArcsValMax = 2 * kNbArcs;
  for (auto _ : state) {
    state.PauseTiming();
    RemplitSlots(m);
    state.ResumeTiming();
    CalculeDifferenceAbsolueArcVal(m);
    benchmark::DoNotOptimize(m.Valeurs.NbArcsVal1);
  }
  state.counters["arcs1_apres"] = m.Valeurs.NbArcsVal1;
}
BENCHMARK(BM_DifferenceAbsolue)->Unit(benchmark::kMillisecond);

void BM_BandesArcs(benchmark::State& state) {
  TPlateformeMuette p;
  TModele m{p};
  RemplitSlots(m);
  TSurfaceMuette classes, distribution;
  m.Valeurs.Statistiques.Picture1 = &classes;
  m.Valeurs.Statistiques.Picture2 = &distribution;
  m.Valeurs.Statistiques.ArcVale1 = true;
  m.Affichage.NbClasses = 10;
  for (int k = 1; k <= 10; ++k) {
    m.Affichage.Classes[k].BorneInf = 100.0f * (k - 1);
    m.Affichage.Classes[k].BorneSup = 100.0f * k;
  }
  for (auto _ : state) {
    DessineDistributionArcVal1(m);
    DessineClasses(m);
    benchmark::DoNotOptimize(classes.somme_);
  }
}
BENCHMARK(BM_BandesArcs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

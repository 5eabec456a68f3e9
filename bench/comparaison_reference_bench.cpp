// The comparison with a reference routes file: 100 000 arcs of one mode
// against a 100 000-line file, half of whose pairs the graph holds (some
// reversed), the other half appended; the target is under one second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "display/trace_arcs.h"
#include "model/modele.h"
#include "model/modes.h"

#include "plateforme_muette.h"

static void ComparaisonReference(benchmark::State& etat) {
  const int nb = static_cast<int>(etat.range(0));
  std::mt19937 alea(1);
  std::uniform_int_distribution<int> code(1, 9999999);
  std::vector<TArc> arcs(1);
  for (int i = 0; i < nb; ++i) {
    TArc a;
    a.dblCodeDe = code(alea), a.dblCodeVers = code(alea), a.Mode = 7;
    arcs.push_back(a);
  }
  std::vector<std::string> lignes;
  for (int i = 0; i < nb; ++i) {
    int o = code(alea), d = code(alea);
    if (i % 2 == 0) {
      const TArc& a = arcs[1 + alea() % nb];
      o = static_cast<int>(i % 4 == 0 ? a.dblCodeDe : a.dblCodeVers);
      d = static_cast<int>(i % 4 == 0 ? a.dblCodeVers : a.dblCodeDe);
    }
    char b[40];
    std::snprintf(b, sizeof b, "%7d %7d   %4d   75", o, d, i % 10000);
    lignes.push_back(b);
  }
  for (auto _ : etat) {
    etat.PauseTiming();
    TPlateformeMuette plateforme;
    TModele m(plateforme);
    InitialiseModes(m);
    m.NbArcsMax = 2 * nb;
    m.Arcs = arcs;
    m.NbArcs = nb;
    etat.ResumeTiming();
    benchmark::DoNotOptimize(CompareLignesDeReference(m, lignes, 7).laisses);
    benchmark::DoNotOptimize(m.NbArcs);
  }
}
BENCHMARK(ComparaisonReference)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();

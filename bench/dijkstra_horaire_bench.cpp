// Times the timetable Dijkstra runs over all nodes (from every node at
// 08:00, to every node at 09:00) on generated timetable networks, threaded
// and on one thread, and the plain form against the program's form on the
// smallest one, once on a fresh model and again on a model already run.
//
//   dijkstra_horaire_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

#include "model/modele.h"
#include "model/modes.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"

#include "plateforme_muette.h"
#include "reseau_horaire_genere.h"

namespace {

struct TTaille {
  int gares, lignes;
};
constexpr TTaille kTailles[] = {{300, 15}, {1000, 50}, {2000, 100}, {10000, 75}};

void AffichePic(benchmark::State& etat) {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  etat.counters["pic_Mo"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

template <class Lance>
void TousNoeuds(benchmark::State& etat, Lance&& lance) {
  const TTaille t = kTailles[etat.range(0)];
  TPlateformeMuette p;
  TModele m(p);
  InitialiseModes(m);
  GenereReseauHoraire(m, t.gares, t.lignes);
  for (auto _ : etat) benchmark::DoNotOptimize(lance(m));
  etat.counters["arcs"] = m.NbArcs;
  etat.counters["chemins"] = m.CheminsHoraires.DernierEnregistrementChemin - 2;
  AffichePic(etat);
}

void BM_DepuisTousNoeuds(benchmark::State& etat) {
  const auto fils = static_cast<int>(etat.range(1));
  TousNoeuds(etat, [fils](TModele& m) { return PrepareDijkstra(m) && CalculeDijkstraDepuisTousNoeuds(m, 480, fils); });
}

void BM_VersTousNoeuds(benchmark::State& etat) {
  const auto fils = static_cast<int>(etat.range(1));
  TousNoeuds(etat, [fils](TModele& m) {
    return PrepareDijkstraArrivee(m) && CalculeDijkstraVersTousNoeuds(m, 540, fils);
  });
}

// The plain procedures of every node, as the Parts write them: the star
// scanned from every arc for every node, the existence tests over every
// arc, the candidate list scanned.
void BM_DepuisTousNoeudsSimple(benchmark::State& etat) {
  TPlateformeMuette p;
  TModele m(p);
  InitialiseModes(m);
  GenereReseauHoraire(m, 300, 15);
  for (auto _ : etat)
    benchmark::DoNotOptimize(PrepareDijkstra(m, true) &&
                             CalculeDijkstraTousNoeudsEnSerie(m, 480, TSensRecherche::DepuisNoeud, true));
}

// The same model prepared and run again, as at every reference time of an
// interval run: the storage and the threads of the run before are there.
// Argument: -1 the plain procedures, otherwise the threads as above.
void BM_RepriseDepuisTousNoeuds(benchmark::State& etat) {
  TPlateformeMuette p;
  TModele m(p);
  InitialiseModes(m);
  GenereReseauHoraire(m, 300, 15);
  const auto fils = static_cast<int>(etat.range(0));
  auto lance = [&] {
    return PrepareDijkstra(m, fils < 0) &&
           (fils < 0 ? CalculeDijkstraTousNoeudsEnSerie(m, 480, TSensRecherche::DepuisNoeud, true)
                     : CalculeDijkstraDepuisTousNoeuds(m, 480, fils));
  };
  lance();
  for (auto _ : etat) benchmark::DoNotOptimize(lance());
}

}  // namespace

// Arguments: the size, then the threads (0: one per processor; 1 shows
// what the threads gain).
BENCHMARK(BM_DepuisTousNoeuds)
    ->ArgsProduct({{0, 1, 2, 3}, {0}})
    ->Args({0, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_VersTousNoeuds)
    ->ArgsProduct({{0, 1, 2, 3}, {0}})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_DepuisTousNoeudsSimple)->Unit(benchmark::kMillisecond)->Iterations(1);
// Wall time, then the processor time of every thread: on a loaded machine
// the second tells the work apart from the waiting.
BENCHMARK(BM_RepriseDepuisTousNoeuds)
    ->Arg(-1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_RepriseDepuisTousNoeuds)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->MeasureProcessCPUTime();
BENCHMARK_MAIN();

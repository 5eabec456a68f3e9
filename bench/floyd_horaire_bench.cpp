// Times the timetable Floyd passes at one reference time, the program's
// threaded form against the plain one, on generated timetable networks;
// prints the passes made, the records in use and the peak memory.
//
//   floyd_horaire_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "model/modele.h"
#include "model/modes.h"
#include "timetable_paths/floyd_horaire.h"

#include "plateforme_muette.h"
#include "reseau_horaire_genere.h"

namespace {

// Station and line counts of one generated network; the benchmark argument, 0 or 1 through
// DenseRange(0, 1), picks the entry of kTailles.
struct TTaille {
  int gares, lignes;
};
constexpr TTaille kTailles[] = {{300, 15}, {1000, 50}};

// The network is built once, outside the timed loop. Each iteration pauses the timer while
// DebuteHeuresRun and the arrival or departure preparation reset the run, so only the passes are
// timed. If preparation fails, nothing is timed and nbPasses keeps its last value, 0 when every
// preparation failed.
template <class Passes>
void Floyd(benchmark::State& etat, bool arrivee, Passes&& passes) {
  const TTaille t = kTailles[etat.range(0)];
  TPlateformeMuette p;
  TModele m(p);
  InitialiseModes(m);
  GenereReseauHoraire(m, t.gares, t.lignes);
  m.Valuation = "Horaires";
  m.Options.AlgoDijkstra = false;
  m.Options.AlgoFloyd = true;
  m.HeureReference = arrivee ? 540 : 480;
  int32_t nbPasses = 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    DebuteHeuresRun(m);
    const bool pret = arrivee ? PrepareFloydHorairesArrivee(m) : PrepareFloydHorairesDepart(m);
    etat.ResumeTiming();
    if (pret) nbPasses = passes(m);
  }
  // ru_maxrss is the peak of the whole process in kilobytes on Linux, so it also covers any
  // benchmark that ran earlier; dividing by 1024 gives megabytes.
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  etat.counters["passes"] = nbPasses;
  etat.counters["enregistrements"] = m.CheminsHoraires.DernierEnregistrementChemin;
  etat.counters["pic_Mo"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

// Each benchmark pairs a direction with its pass function: the threaded form, or the Simple one.
void BM_Depart(benchmark::State& e) { Floyd(e, false, CalculeFloydHorairesDepart); }
void BM_Arrivee(benchmark::State& e) { Floyd(e, true, CalculeFloydHorairesArrivee); }
void BM_DepartSimple(benchmark::State& e) { Floyd(e, false, CalculeFloydHorairesDepartSimple); }
void BM_ArriveeSimple(benchmark::State& e) { Floyd(e, true, CalculeFloydHorairesArriveeSimple); }

}  // namespace

BENCHMARK(BM_Depart)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Arrivee)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DepartSimple)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ArriveeSimple)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();

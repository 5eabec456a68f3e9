// The timetable development on the generated network of 15000 nodes and
// 87500 arcs (4000 trains, 36000 legs): by train runs, and end to
// start when the legs carry no train number. Each under one second.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/support/reseau_horaire_routier.h"
#include "../tests/support/vitesses_modes.h"
#include "model/modele.h"
#include "model/modes.h"
#include "timetables/developpement_horaire.h"

#include "plateforme_muette.h"

namespace {

void Developpe(benchmark::State& state, bool numeros) {
  TPlateformeMuette plateforme;
  TModele m(plateforme);
  InitialiseModes(m);
  FixeVitessesDesNoms(m);
  GenereReseauHoraireRoutier(m, numeros);
  const std::vector<TArc> arcs = m.Arcs;
  const int32_t nbArcs = m.NbArcs;
  for (auto _ : state) {
    state.PauseTiming();
    m.Arcs = arcs;
    m.NbArcs = nbArcs;
    state.ResumeTiming();
    if (!DeveloppeHorairesArcs(m)) state.SkipWithError("le développement n'a pas abouti");
  }
  state.counters["arcs"] = nbArcs;
  state.counters["directs"] = m.NbArcs - nbArcs;
}

void BM_DeveloppementParCourses(benchmark::State& state) { Developpe(state, true); }
void BM_DeveloppementBoutABout(benchmark::State& state) { Developpe(state, false); }

}  // namespace

BENCHMARK(BM_DeveloppementParCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeveloppementBoutABout)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

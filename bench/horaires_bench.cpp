// The timetable development on the generated network of 15000 nodes and
// 87500 arcs (4000 trains, 36000 legs): by train runs, and end to
// start when the legs carry no train number, each under one second; then the
// optimisation of the network developed by train runs, answering "Non" to
// the first question, under five seconds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/support/reseau_horaire_routier.h"
#include "../tests/support/vitesses_modes.h"
#include "model/modele.h"
#include "model/modes.h"
#include "timetables/developpement_horaire.h"
#include "timetables/optimisation_horaire.h"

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

// "Non" to the question whether to ask before each removal.
class TPlateformeNon : public TPlateformeMuette {
 public:
  TReponse MsgBox(const std::string&, TBoutons, TIcone, const std::string&) override { return TReponse::Non; }
};

void BM_OptimisationDuReseauDeveloppe(benchmark::State& state) {
  TPlateformeNon plateforme;
  TModele m(plateforme);
  InitialiseModes(m);
  FixeVitessesDesNoms(m);
  GenereReseauHoraireRoutier(m, true);
  DeveloppeHorairesArcs(m);
  const std::vector<TNoeud> noeuds = m.Noeuds;
  const std::vector<TArc> arcs = m.Arcs;
  const int32_t nbNoeuds = m.NbNoeuds, nbArcs = m.NbArcs;
  for (auto _ : state) {
    state.PauseTiming();
    m.Noeuds = noeuds;
    m.Arcs = arcs;
    m.NbNoeuds = nbNoeuds;
    m.NbArcs = nbArcs;
    m.OrdreNoeuds.assign(static_cast<std::size_t>(nbNoeuds) + 1, 0);
    state.ResumeTiming();
    OptimiseHoraires(m);
  }
  state.counters["arcs"] = nbArcs;
  state.counters["noeuds_elimines"] = nbNoeuds - m.NbNoeuds;
}

}  // namespace

BENCHMARK(BM_DeveloppementParCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeveloppementBoutABout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimisationDuReseauDeveloppe)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();

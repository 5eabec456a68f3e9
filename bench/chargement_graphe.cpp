// Loading a graph of the default limits: 15000 nodes and 100000 arcs lines
// (99999 kept), read, installed, oriented, counted and the minimal-arc
// matrix built.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "../tests/support/reseau_genere.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"

#include "plateforme_muette.h"

namespace fs = std::filesystem;

namespace {


}  // namespace

static void ChargementGrandGraphe(benchmark::State& etat) {
  const fs::path dossier = fs::temp_directory_path() / "vyr_bench_chargement";
  fs::create_directories(dossier);
  const TReseauGenere r =
      EcritReseauGenere(dossier.string(), static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)));
  for (auto _ : etat) {
    TPlateformeMuette plateforme;
    TModele m(plateforme);
    InitialiseModes(m);
    m.FichierNoeuds = r.FichierNoeuds;
    m.FichierArcs = r.FichierArcs;
    if (!ChargeGraphe(m)) etat.SkipWithError("load failed");
    benchmark::DoNotOptimize(m.NbArcs);
  }
  fs::remove_all(dossier);
}
BENCHMARK(ChargementGrandGraphe)->Args({15000, 100000})->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();

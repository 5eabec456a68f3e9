// The relief arc selection with the three minimal modes on the generated
// network of 15000 nodes and 100000 arcs: well under a tenth of a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>

#include "../tests/support/reseau_genere.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"
#include "relief/selection_relief.h"

#include "plateforme_muette.h"

namespace fs = std::filesystem;

static void BM_SelectionneArcsMinimauxRelief(benchmark::State& state) {
  const fs::path dossier = fs::temp_directory_path() / "vyr_bench_relief";
  fs::create_directories(dossier);
  const TReseauGenere r = EcritReseauGenere(dossier.string(), 15000, 100000);
  TPlateformeMuette plateforme;
  TModele m(plateforme);
  InitialiseModes(m);
  m.FichierNoeuds = r.FichierNoeuds;
  m.FichierArcs = r.FichierArcs;
  ChargeGraphe(m);
  fs::remove_all(dossier);
  m.ModeTGV220().Vitesse = 220;
  m.ModeAutoRoute110VI().Vitesse = 110;
  m.ModeCorail110().Vitesse = 110;
  m.ModeRoute70VI().Vitesse = 70;
  // Every tenth road gets a parallel minimal-mode arc, alternately reversed.
  const int32_t nbRoutes = m.NbArcs;
  const int16_t minimaux[] = {3, 6, 4};
  for (int32_t i = 1; i <= nbRoutes; i += 10) {
    TArc a = m.Arcs[i];
    a.Mode = minimaux[(i / 10) % 3];
    if ((i / 10) % 2 == 1) std::swap(a.dblCodeDe, a.dblCodeVers);
    m.Arcs.push_back(a);
    ++m.NbArcs;
  }
  m.Options.chkRModesMinimaux = 1;
  m.Options.chkRTGV = m.Options.chkRAutoroute = m.Options.chkRTrain = 1;
  for (auto _ : state) SelectionneArcsMinimauxRelief(m);
}
BENCHMARK(BM_SelectionneArcsMinimauxRelief)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// On the generated network of 15000 nodes and 100000 arcs: the relief arc
// selection with the three minimal modes, well under a tenth of a second;
// the relief tracing of every node into the vector image and the facet
// store, silent surfaces, under two seconds; the anamorphosis from a middle
// node, report included, under one second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "../tests/support/reseau_genere.h"
#include "../tests/support/vitesses_modes.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"
#include "display/vue.h"
#include "relief/anamorphose.h"
#include "relief/selection_relief.h"
#include "relief/trace_relief.h"

#include "plateforme_muette.h"

namespace fs = std::filesystem;

namespace {

void ChargeGrille(TModele& m) {
  const fs::path dossier = fs::temp_directory_path() / "vyr_bench_relief";
  fs::create_directories(dossier);
  const TReseauGenere r = EcritReseauGenere(dossier.string(), 15000, 100000);
  InitialiseModes(m);
  FixeVitessesDesNoms(m);
  m.FichierNoeuds = r.FichierNoeuds;
  m.FichierArcs = r.FichierArcs;
  ChargeGraphe(m);
  fs::remove_all(dossier);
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
}

}  // namespace

static void BM_SelectionneArcsMinimauxRelief(benchmark::State& state) {
  TPlateformeMuette plateforme;
  TModele m(plateforme);
  ChargeGrille(m);
  for (auto _ : state) SelectionneArcsMinimauxRelief(m);
}
BENCHMARK(BM_SelectionneArcsMinimauxRelief)->Unit(benchmark::kMillisecond);
static void BM_TraceRelief(benchmark::State& state) {
  TPlateformeMuette plateforme;
  TModele m(plateforme);
  ChargeGrille(m);
  SelectionneArcsMinimauxRelief(m);
  m.Affichage.TypeRelief = "Temps";
  m.Affichage.AngleVertical = 0.6;
  ProjetteNoeuds(m);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) m.Noeuds[i].Dessine = true;
  m.Menus.Coche("menImageVectorielle", true);
  for (auto _ : state) TraceRelief(m, 1, m.NbNoeuds);
}
BENCHMARK(BM_TraceRelief)->Unit(benchmark::kMillisecond);

// Each run starts from the graph as loaded: the anamorphosis moves the
// nodes and reorders the arcs for good.
static void BM_CalculeAnamorphose(benchmark::State& state) {
  TPlateformeMuette plateforme;
  TModele m(plateforme);
  ChargeGrille(m);
  m.RepertoireTravail = fs::temp_directory_path().string();
  const std::vector<TNoeud> noeuds = m.Noeuds;
  const std::vector<TArc> arcs = m.Arcs;
  for (auto _ : state) {
    state.PauseTiming();
    m.Noeuds = noeuds;
    m.Arcs = arcs;
    state.ResumeTiming();
    CalculeAnamorphoseDepuis(m, m.NbNoeuds / 2);
  }
  fs::remove(fs::temp_directory_path() / kFichierRapportAnamorphose);
}
BENCHMARK(BM_CalculeAnamorphose)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// The nodal time loss (three path runs) on the generated road graph with
// flows on one arc in three, and the nodal connection times on the
// generated grid of 100000 arc lines, indexed and pairwise.
//
//   congestion_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "indicators/pertes_temps.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "model/modes.h"

#include "grille_generee.h"
#include "memoire_bench.h"
#include "plateforme_muette.h"
#include "reseau_routier.h"

namespace fs = std::filesystem;

namespace {

struct TModeleDebits {
  TPlateformeMuette plateforme;
  std::unique_ptr<TModele> m = std::make_unique<TModele>(plateforme);

  explicit TModeleDebits(int n) {
    TModele& mo = *m;
    InitialiseModes(mo);
    FixeVitessesDesNoms(mo);
    for (int i = 1; i <= n; ++i) AjouteNoeud(mo, "V" + std::to_string(i), i, 1000, 0, 0, 0);
    int k = 0;
    for (const auto& a : ReseauRoutier(n)) {
      const int32_t debit = ++k % 3 == 0 ? 200 + (k % 7) * 150 : 0;
      AjouteArc(mo, "Arcs", a.de, a.vers, static_cast<int16_t>(a.de), static_cast<int16_t>(a.vers), 7,
                a.minutes * 70.0 / 60.0, a.minutes, 0, 0, "1111111", debit, 0, 70, 90);
    }
    mo.Valuation = "Temps";
    mo.RepertoireTravail = fs::temp_directory_path().string();
  }
};

void BM_PerteTempsNodale(benchmark::State& etat) {
  TModeleDebits g(static_cast<int>(etat.range(0)));
  for (auto _ : etat)
    if (!CalculePerteTempsNodale(*g.m)) etat.SkipWithError("le calcul n'a pas abouti");
  etat.counters["pic_Mo"] = PicMemoireMo();
}
BENCHMARK(BM_PerteTempsNodale)->Arg(3000)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ConnexionsNodales(benchmark::State& etat) {
  static TGrilleGeneree g("vyr_bench_connexions");
  for (auto _ : etat) {
    if (etat.range(0))
      AjouteTempsConnexionsNodalesParPaires(g.m);
    else
      AjouteTempsConnexionsNodales(g.m);
  }
  etat.counters["arcs"] = g.m.NbArcs;
}
BENCHMARK(BM_ConnexionsNodales)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

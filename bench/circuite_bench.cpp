// Times each per-node circuity and mean-speed indicator on the generated
// road graph, and "Dont enchaînements d'arcs" (a two-value run and a
// straight-line run) on the biggest graph, with the peak memory.
//
//   circuite_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "indicators/circuite.h"
#include "indicators/vitesses.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "model/modes.h"

#include "memoire_bench.h"
#include "plateforme_muette.h"
#include "reseau_routier.h"

namespace {

// The road graph of n nodes, km from the minutes at 70 km/h, the nodes
// scattered so that the straight lines are not all 0.
struct TModeleCircuite {
  TPlateformeMuette plateforme;
  std::unique_ptr<TModele> m = std::make_unique<TModele>(plateforme);

  explicit TModeleCircuite(int n) {
    TModele& mo = *m;
    InitialiseModes(mo);
    std::mt19937 alea(35 + n);
    std::uniform_real_distribution<double> coordonnee(0, 300);
    for (int i = 1; i <= n; ++i) AjouteNoeud(mo, "V" + std::to_string(i), i, 1000, coordonnee(alea), coordonnee(alea), 0);
    for (const auto& a : ReseauRoutier(n))
      AjouteArc(mo, "Arcs", a.de, a.vers, static_cast<int16_t>(a.de), static_cast<int16_t>(a.vers), 7,
                a.minutes * 70.0 / 60.0, a.minutes, 0, 0, "1111111", 0, 0, 70, 0);
    mo.Valuation = "Temps";
    CalculeDistancesEuclidiennesArcs(mo);
  }
};

bool (*const kIndicateurs[])(TModele&) = {
    CalculeCircuiteVolOiseauKm,        CalculeCircuiteSinuositeKm,          CalculeCircuiteEnchainementsKm,
    CalculeCircuiteVolOiseauTemps,     CalculeCircuiteSinuositeTemps,       CalculeCircuiteEnchainementsTemps,
    CalculeEcartLogiquesTempsKm,       LanceVitesseMoyenneEffectiveTemps,   LanceVitesseMoyenneEffectiveKm,
    LanceMoyenneVitessesMoyennesTemps, LanceMoyenneVitessesMoyennesKm,      LanceVitesseMoyenneEuclidienneTemps,
    LanceVitesseMoyenneEuclidienneKm,
};

void BM_IndicateurParNoeud(benchmark::State& etat) {
  TModeleCircuite g(static_cast<int>(etat.range(0)));
  const auto indicateur = kIndicateurs[etat.range(1)];
  for (auto _ : etat)
    if (!indicateur(*g.m)) etat.SkipWithError("le calcul n'a pas abouti");
  etat.counters["pic_Mo"] = PicMemoireMo();
}

void Indicateurs(benchmark::internal::Benchmark* b) {
  for (int k = 0; k < 13; ++k) b->Args({3000, k});
}

BENCHMARK(BM_IndicateurParNoeud)->Apply(Indicateurs)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IndicateurParNoeud)->Args({15000, 5})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

// "&Respect des critères (50 km/45 min)" on the generated road graph with
// one arc in fifty a motorway (two path runs and the selection), and the
// selection alone on the generated grid of 100000 arc lines, indexed and by
// plain scans; and the command against its plain form, which always makes
// both runs.
//
//   criteres_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "indicators/criteres_accessibilite.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "model/modes.h"

#include "grille_generee.h"
#include "memoire_bench.h"
#include "plateforme_muette.h"
#include "reseau_routier.h"

namespace {

struct TModeleCriteres {
  TPlateformeMuette plateforme;
  std::unique_ptr<TModele> m = std::make_unique<TModele>(plateforme);

  explicit TModeleCriteres(int n) {
    TModele& mo = *m;
    InitialiseModes(mo);
    FixeVitessesDesNoms(mo);
    for (int i = 1; i <= n; ++i) AjouteNoeud(mo, "V" + std::to_string(i), i, 1000, 0, 0, 0);
    int k = 0;
    for (const auto& a : ReseauRoutier(n)) {
      const int16_t mode = ++k % 50 == 0 ? 6 : 7;
      AjouteArc(mo, "Arcs", a.de, a.vers, static_cast<int16_t>(a.de), static_cast<int16_t>(a.vers), mode,
                a.minutes * 70.0 / 60.0, a.minutes, 0, 0, "1111111", 0, 0, 70, 0);
    }
  }
};

void BM_RespectCriteres(benchmark::State& etat) {
  TModeleCriteres g(static_cast<int>(etat.range(0)));
  for (auto _ : etat) {
    SelectionneNoeudsCriteres(*g.m);
    if (!CalculeRespectCriteres(*g.m)) etat.SkipWithError("le calcul n'a pas abouti");
  }
  etat.counters["arcs"] = g.m->NbArcs;
  etat.counters["pic_Mo"] = PicMemoireMo();
}
BENCHMARK(BM_RespectCriteres)->Arg(3000)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The command, then its plain form with both runs on the same graph: the
// time of both, and the nodes whose codes differ ("ecarts", always 0).
void BM_RechercheContreDeuxCalculs(benchmark::State& etat) {
  TModeleCriteres g(static_cast<int>(etat.range(0)));
  double ecarts = 0;
  for (auto _ : etat) {
    SelectionneNoeudsCriteres(*g.m);
    if (!CalculeRespectCriteres(*g.m)) etat.SkipWithError("le calcul n'a pas abouti");
    const std::vector<double> recherche = g.m->CalculChemins.ValeursIndicateur;
    SelectionneNoeudsCriteres(*g.m);
    if (!CalculeRespectCriteresDeuxCalculs(*g.m)) etat.SkipWithError("le calcul n'a pas abouti");
    const std::vector<double>& deuxCalculs = g.m->CalculChemins.ValeursIndicateur;
    for (std::size_t i = 1; i < recherche.size(); ++i) ecarts += recherche[i] != deuxCalculs.at(i);
  }
  etat.counters["ecarts"] = ecarts;
}
BENCHMARK(BM_RechercheContreDeuxCalculs)->Arg(3000)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);

struct TGrille : TGrilleGeneree {
  TGrille() : TGrilleGeneree("vyr_bench_criteres") {
    for (int32_t a = 1; a <= m.NbArcs; a += 37) m.Arcs[a].Mode = 6;
  }
};

void BM_Selection(benchmark::State& etat) {
  static TGrille g;
  for (auto _ : etat) {
    const TMarquesModes r = etat.range(0) ? MarqueNoeudsDesModesParBalayage(g.m, {6, 61}, {3, 31})
                                          : MarqueNoeudsDesModes(g.m, {6, 61}, {3, 31});
    benchmark::DoNotOptimize(r.A.data());
  }
  etat.counters["arcs"] = g.m.NbArcs;
}
BENCHMARK(BM_Selection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

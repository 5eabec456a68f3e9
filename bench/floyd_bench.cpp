// Times the fast and the plain oriented Floyd on road-like graphs (each
// node joined to its nearest neighbours), the fast two-value Floyd, and a whole plain run of the
// model (minimal-arc matrix, initialisation, Floyd) for its peak memory.
//
//   floyd_bench [--exporte=DOSSIER] [benchmark flags]
// --exporte writes each generated graph as "graphe_N.txt" (one arc "i j
// minutes" per line, nodes from 0) for comparison with other tools.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/graphe.h"
#include "model/modele.h"
#include "model/modes.h"
#include "paths/arcs_minimaux.h"
#include "paths/deux_valeurs.h"
#include "paths/floyd.h"
#include "paths/floyd_rapide.h"

#include "memoire_bench.h"
#include "plateforme_muette.h"
#include "reseau_routier.h"

namespace {

std::string gDossierExport;

const std::vector<TArcGenere>& Reseau(int n) { return ReseauRoutier(n, gDossierExport); }

TMatriceDense<float> MatriceDeTravail(int n) {
  TMatriceDense<float> d(static_cast<std::size_t>(n), 32000.0f);
  for (const auto& a : Reseau(n)) d(a.de, a.vers) = d(a.vers, a.de) = a.minutes;
  for (int i = 1; i <= n; ++i) d(i, i) = 0;
  return d;
}

void BM_FloydRapide(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  const TMatriceDense<float> depart = MatriceDeTravail(n);
  for (auto _ : etat) {
    etat.PauseTiming();
    TMatriceDense<float> d = depart;
    etat.ResumeTiming();
    FloydOrienteRapide(d, [](int32_t) {});
    benchmark::DoNotOptimize(d.Ligne(1));
  }
  etat.counters["pic_Mo"] = PicMemoireMo();
}

void BM_FloydSimple(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  const TMatriceDense<float> depart = MatriceDeTravail(n);
  for (auto _ : etat) {
    etat.PauseTiming();
    TMatriceDense<float> d = depart;
    etat.ResumeTiming();
    FloydOrienteReference(d, [](int32_t) {});
    benchmark::DoNotOptimize(d.Ligne(1));
  }
}

// The two-value run (time, and the length of the fastest path): the
// second value is the time rounded to the minute, so that ties are many.
void BM_FloydCircuiteRapide(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  const TMatriceDense<float> departP = MatriceDeTravail(n);
  TMatriceDense<float> departS = departP;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) departS(i, j) = std::round(departS(i, j));
  for (auto _ : etat) {
    etat.PauseTiming();
    TMatriceDense<float> p = departP, s = departS;
    etat.ResumeTiming();
    if (!FloydCircuiteRapide(p, s, [](int32_t) {})) etat.SkipWithError("forme rapide refusée");
    benchmark::DoNotOptimize(p.Ligne(1));
  }
}

// The plain run of the program under "Temps": minimal-arc matrix,
// initialisation of the path matrices, oriented Floyd into CheMin.
void BM_CheminsMinimauxModele(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  for (auto _ : etat) {
    etat.PauseTiming();
    TPlateformeMuette plateforme;
    auto m = std::make_unique<TModele>(plateforme);
    InitialiseModes(*m);
    for (int i = 1; i <= n; ++i) AjouteNoeud(*m, std::to_string(i), i, 0, 0, 0, 0);
    for (const auto& a : Reseau(n))
      AjouteArc(*m, "Arcs", a.de, a.vers, static_cast<int16_t>(a.de), static_cast<int16_t>(a.vers), 7, 1, a.minutes,
                0, 0, "1111111", 0, 0, 70, 0);
    m->Valuation = "Temps";
    etat.ResumeTiming();
    PrepareMatriceArcsMinimaux(*m);
    if (!InitialiseMatricesFloyd(*m) || !CalculeFloydOriente(*m)) etat.SkipWithError("matrices refusées");
    benchmark::DoNotOptimize(m->Chemins.CheMin.Ligne(1));
    etat.PauseTiming();
    m.reset();
    etat.ResumeTiming();
  }
  etat.counters["pic_Mo"] = PicMemoireMo();
}

BENCHMARK(BM_FloydRapide)->Arg(1000)->Arg(3000)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FloydCircuiteRapide)->Arg(1000)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FloydSimple)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CheminsMinimauxModele)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--exporte=", 0) == 0)
      gDossierExport = a.substr(10);
    else
      args.push_back(argv[i]);
  }
  int nb = static_cast<int>(args.size());
  benchmark::Initialize(&nb, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("Pic de mémoire du processus : %.0f Mo\n", PicMemoireMo());
  return 0;
}

// Times the fast and the plain oriented Floyd on road-like graphs (each
// node joined to its nearest neighbours), and a whole plain run of the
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
#include "paths/floyd.h"
#include "paths/floyd_rapide.h"

#include "plateforme_muette.h"

namespace {

constexpr int kVoisins = 4;          // nearest neighbours joined to each node
constexpr double kVitesse = 70;      // km/h, so the values carry decimals
constexpr double kDensite = 0.05;    // nodes per km2: about 4.5 km between neighbours

std::string gDossierExport;

struct TArcGenere {
  int de, vers;
  float minutes;
};

// Nodes at random in a square; each joined both ways to its kVoisins
// nearest neighbours, valued by the time at kVitesse.
std::vector<TArcGenere> GenereReseauRoutier(int n) {
  std::mt19937 g(12345 + n);
  const double cote = std::sqrt(n / kDensite);
  std::uniform_real_distribution<double> u(0, cote);
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = u(g), y[i] = u(g);
  // A grid of cells of about one neighbour distance finds the neighbours.
  const int cases = std::max(1, static_cast<int>(cote / 10));
  const double taille = cote / cases;
  std::vector<std::vector<int>> grille(static_cast<std::size_t>(cases) * cases);
  auto caseDe = [&](double v) { return std::min(cases - 1, static_cast<int>(v / taille)); };
  for (int i = 0; i < n; ++i) grille[caseDe(x[i]) * cases + caseDe(y[i])].push_back(i);
  std::map<std::pair<int, int>, float> paires;
  for (int i = 0; i < n; ++i) {
    std::vector<std::pair<double, int>> proches;
    for (int rayon = 1; proches.size() < kVoisins + 1 && rayon <= cases; ++rayon) {
      proches.clear();
      const int cx = caseDe(x[i]), cy = caseDe(y[i]);
      for (int a = std::max(0, cx - rayon); a <= std::min(cases - 1, cx + rayon); ++a)
        for (int b = std::max(0, cy - rayon); b <= std::min(cases - 1, cy + rayon); ++b)
          for (int j : grille[a * cases + b])
            if (j != i) proches.emplace_back(std::hypot(x[i] - x[j], y[i] - y[j]), j);
    }
    std::sort(proches.begin(), proches.end());
    for (int v = 0; v < kVoisins && v < static_cast<int>(proches.size()); ++v) {
      const int j = proches[v].second;
      paires[{std::min(i, j), std::max(i, j)}] = static_cast<float>(proches[v].first * 60 / kVitesse);
    }
  }
  std::vector<TArcGenere> arcs;
  for (const auto& [p, minutes] : paires) arcs.push_back({p.first + 1, p.second + 1, minutes});
  if (!gDossierExport.empty()) {
    std::ofstream f(gDossierExport + "/graphe_" + std::to_string(n) + ".txt");
    f.precision(9);
    for (const auto& a : arcs) f << a.de - 1 << ' ' << a.vers - 1 << ' ' << a.minutes << '\n';
  }
  return arcs;
}

const std::vector<TArcGenere>& Reseau(int n) {
  static std::map<int, std::vector<TArcGenere>> reseaux;
  auto it = reseaux.find(n);
  if (it == reseaux.end()) it = reseaux.emplace(n, GenereReseauRoutier(n)).first;
  return it->second;
}

TMatriceDense<float> MatriceDeTravail(int n) {
  TMatriceDense<float> d(static_cast<std::size_t>(n), 32000.0f);
  for (const auto& a : Reseau(n)) d(a.de, a.vers) = d(a.vers, a.de) = a.minutes;
  for (int i = 1; i <= n; ++i) d(i, i) = 0;
  return d;
}

double PicMemoireMo() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("VmHWM:", 0) == 0) return std::stod(ligne.substr(6)) / 1024;
  return 0;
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

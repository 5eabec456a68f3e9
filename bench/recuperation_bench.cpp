// Times the path recovery and the connection times on road-like graphs
// valued by distance (each node joined to its nearest neighbours), and
// counts the reachable pairs for which no candidate matches the path value
// to the hundredth, the pairs the nearest candidate decides.
//
//   recuperation_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "model/graphe.h"
#include "model/modele.h"
#include "model/modes.h"
#include "paths/arcs_minimaux.h"
#include "paths/comparaison.h"
#include "paths/flux.h"
#include "paths/lancement.h"
#include "paths/recuperation.h"
#include "platform/texte.h"

#include "plateforme_muette.h"

namespace {

constexpr int kVoisins = 4;
constexpr double kDensite = 0.05;  // nodes per km2

struct TArcGenere {
  int de, vers;
  float km;
};

std::vector<TArcGenere> GenereReseauRoutier(int n) {
  std::mt19937 g(4242 + n);
  const double cote = std::sqrt(n / kDensite);
  std::uniform_real_distribution<double> u(0, cote);
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = u(g), y[i] = u(g);
  std::map<std::pair<int, int>, float> paires;
  for (int i = 0; i < n; ++i) {
    std::vector<std::pair<double, int>> proches;
    for (int j = 0; j < n; ++j)
      if (j != i) proches.emplace_back(std::hypot(x[i] - x[j], y[i] - y[j]), j);
    std::partial_sort(proches.begin(), proches.begin() + kVoisins, proches.end());
    for (int v = 0; v < kVoisins; ++v) {
      const int j = proches[v].second;
      // Roads wind: 1.25 times the straight line, to the metre.
      paires[{std::min(i, j), std::max(i, j)}] = static_cast<float>(std::round(proches[v].first * 1250) / 1000);
    }
  }
  std::vector<TArcGenere> arcs;
  for (const auto& [p, km] : paires) arcs.push_back({p.first + 1, p.second + 1, km});
  return arcs;
}


struct TBanc {
  TPlateformeMuette plateforme;
  TModele m{plateforme};
  explicit TBanc(int n) {
    InitialiseModes(m);
    for (int i = 1; i <= n; ++i) AjouteNoeud(m, std::to_string(i), i, 0, 0, 0, 0);
    for (const auto& a : GenereReseauRoutier(n))
      AjouteArc(m, "Arcs", a.de, a.vers, static_cast<int16_t>(a.de), static_cast<int16_t>(a.vers), 7, a.km,
                a.km * 60 / 70, 0, 0, "1111111", 0, 0, 70, 0);
    m.Valuation = "Distance";
    PrepareMatriceArcsMinimaux(m);
    LanceCalculCheminsMinimaux(m);
  }
};

// Reachable pairs off the diagonal, and those of them that no direct arc
// closes with a sum equal to the path value to the hundredth.
std::pair<int64_t, int64_t> PairesSansCorrespondance(const TModele& m) {
  const int n = m.NbNoeuds;
  const auto& a = m.Chemins.MatArcsMin;
  const auto& c = m.Chemins.CheMin;
  int64_t atteintes = 0, sans = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (i == j || c(i, j).Valeur >= 32000) continue;
      ++atteintes;
      const int64_t cle = CentiemesAuMotif(c(i, j).Valeur, false);
      bool trouve = false;
      for (int k = 1; k <= n && !trouve; ++k)
        if (a(k, j).Valeur != 0)
          trouve = CentiemesAuMotif(a(k, j).Valeur + (k == i ? 0.0 : c(i, k).Valeur), false) == cle;
      if (!trouve) ++sans;
    }
  return {atteintes, sans};
}

void BM_RecupereTraces(benchmark::State& etat) {
  TBanc b(static_cast<int>(etat.range(0)));
  for (auto _ : etat) {
    if (!RecupereTracesCheminsMinimaux(b.m)) etat.SkipWithError("refusée");
    benchmark::DoNotOptimize(b.m.Chemins.MatPrec.Ligne(1));
  }
  const auto [atteintes, sans] = PairesSansCorrespondance(b.m);
  etat.counters["paires"] = static_cast<double>(atteintes);
  etat.counters["sans_correspondance_pct"] = 100.0 * static_cast<double>(sans) / static_cast<double>(atteintes);
  etat.counters["arcs"] = b.m.NbArcs;
}

// The recovery by the texts alone: for each k from N down to 1 and every
// pair (i, j) with an arc k -> j, both values written with the picture and
// compared. For comparison only.
void BM_RecupereTracesParLeTexte(benchmark::State& etat) {
  TBanc b(static_cast<int>(etat.range(0)));
  const int n = b.m.NbNoeuds;
  const auto& a = b.m.Chemins.MatArcsMin;
  const auto& c = b.m.Chemins.CheMin;
  auto& p = b.m.Chemins.MatPrec;
  for (auto _ : etat) {
    for (int k = n; k >= 1; --k)
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
          if (a(k, j).Valeur == 0) continue;
          if (FormatNombre(a(k, j).Valeur + c(i, k).Valeur, kMotifCentieme) == FormatNombre(c(i, j).Valeur, kMotifCentieme))
            p(i, j) = TPredecesseur{static_cast<int16_t>(k), a(k, j).Mode, a(k, j).Valeur};
        }
    benchmark::DoNotOptimize(p.Ligne(1));
  }
}

void BM_TempsConnexionParArc(benchmark::State& etat) {
  TBanc b(static_cast<int>(etat.range(0)));
  RecupereTracesCheminsMinimaux(b.m);
  for (auto _ : etat) {
    if (!CalculeTempsConnexionParArc(b.m)) etat.SkipWithError("refusée");
    benchmark::DoNotOptimize(b.m.Chemins.MatArcsMin.Ligne(1));
  }
}

BENCHMARK(BM_RecupereTraces)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecupereTracesParLeTexte)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TempsConnexionParArc)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

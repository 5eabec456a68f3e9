#include "indicators/gravite_rapide.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "paths/pool_calcul.h"

namespace {

// Rows per slice: enough to keep a thread busy between two looks at the
// shared counter, few enough that the last slices even the threads out.
constexpr int32_t kLignesParTranche = 8;

}  // namespace

int NbFilsGravite() {
  const int n = static_cast<int>(std::thread::hardware_concurrency());
  return n > 0 ? n : 1;
}

void PourLesLignesGravite(int32_t n, const std::function<void(int32_t, int)>& ligne,
                          const std::function<void(int32_t)>& progression) {
  if (n <= 0) return;
  TPoolCalcul pool(NbFilsGravite());
  std::atomic<int32_t> suivante{1};
  std::atomic<int32_t> faites{0};
  pool.Execute([&](int fil) {
    for (int32_t debut; (debut = suivante.fetch_add(kLignesParTranche)) <= n;) {
      const int32_t fin = std::min(debut + kLignesParTranche, n + 1);
      for (int32_t i = debut; i < fin; ++i) ligne(i, fil);
      const int32_t total = faites.fetch_add(fin - debut) + (fin - debut);
      if (fil == 0 && progression) progression(total);
    }
  });
}

void PourLesTranchesGravite(int32_t n, int32_t largeur, const std::function<void(int32_t, int32_t)>& tranche) {
  if (n <= 0) return;
  TPoolCalcul pool(NbFilsGravite());
  std::atomic<int32_t> suivante{1};
  pool.Execute([&](int) {
    for (int32_t debut; (debut = suivante.fetch_add(largeur)) <= n;) tranche(debut, std::min(debut + largeur, n + 1));
  });
}

/*
 * Runs row-indexed work on several threads. Execute publishes a task under a new generation
 * number, the sleeping workers and the calling thread (number 0) each run it, and Execute returns
 * once every worker has finished. The row helpers hand out rows through an atomic counter, and the
 * block form finishes each block before calling its callback.
 */
#include "paths/pool_calcul.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>

TPoolCalcul::TPoolCalcul(int nbFils) {
  // Zero or less asks for one thread per hardware thread, the caller counted as one; when that
  // count is unknown, the caller works alone.
  if (nbFils <= 0) nbFils = static_cast<int>(std::thread::hardware_concurrency());
  if (nbFils <= 0) nbFils = 1;
  fils_.reserve(static_cast<std::size_t>(nbFils - 1));
  for (int n = 1; n < nbFils; ++n) {
    try {
      // A thread that cannot be started ends the loop, and the pool runs with the workers it
      // already has.
      fils_.emplace_back([this, n] { Boucle(n); });
    } catch (const std::system_error&) {
      break;
    }
  }
}

TPoolCalcul::~TPoolCalcul() {
  {
    std::lock_guard<std::mutex> g(verrou_);
    arret_ = true;
  }
  depart_.notify_all();
  for (auto& f : fils_) f.join();
}

void TPoolCalcul::Execute(const std::function<void(int)>& tache) {
  {
    std::lock_guard<std::mutex> g(verrou_);
    tache_ = &tache;
    // Only the workers are counted; the caller runs its own share and then waits for this to reach
    // zero.
    enCours_ = static_cast<int>(fils_.size());
    ++generation_;
  }
  depart_.notify_all();
  tache(0);
  std::unique_lock<std::mutex> g(verrou_);
  fin_.wait(g, [this] { return enCours_ == 0; });
  tache_ = nullptr;
}

void TPoolCalcul::Boucle(int numero) {
  std::uint64_t vue = 0;
  for (;;) {
    const std::function<void(int)>* tache;
    {
      std::unique_lock<std::mutex> g(verrou_);
      // A worker runs a task only when the generation differs from the last one it ran, so it runs
      // each Execute once even if woken late.
      depart_.wait(g, [&] { return arret_ || generation_ != vue; });
      if (arret_) return;
      vue = generation_;
      tache = tache_;
    }
    (*tache)(numero);
    {
      std::lock_guard<std::mutex> g(verrou_);
      if (--enCours_ == 0) fin_.notify_one();
    }
  }
}

void PourToutesLesLignes(int32_t premier, int32_t dernier, const std::function<void(int32_t, int32_t)>& f,
                         int32_t lignesParTranche) {
  if (dernier < premier) return;
  // Below a few hundred rows the whole pass takes less than starting and
  // stopping the threads: a hierarchy makes hundreds of such passes.
  constexpr int32_t kLignesSansPool = 256;
  if (dernier - premier < std::max(lignesParTranche, kLignesSansPool)) {
    f(premier, dernier + 1);
    return;
  }
  TPoolCalcul pool;
  std::atomic<int32_t> suivante{premier};
  pool.Execute([&](int) {
    // With premier 1, dernier 1000 and 64 rows a slice, the slices are [1,65), [65,129), … up to
    // [961,1001).
    for (int32_t debut; (debut = suivante.fetch_add(lignesParTranche)) <= dernier;)
      f(debut, std::min(debut + lignesParTranche, dernier + 1));
  });
}

void PourLesLignesParBlocs(int32_t n, const std::function<void(int32_t)>& ligne,
                           const std::function<void(int32_t)>& apresBloc, TPoolCalcul* fils) {
  constexpr int32_t kBloc = 256;
  constexpr int32_t kLignesParPrise = 4;
  // One set of threads for the whole pass: a hierarchy makes hundreds of
  // passes, and starting threads for every block would cost more than a
  // small graph's rows.
  std::unique_ptr<TPoolCalcul> propre;
  if (fils == nullptr && n > kBloc) {
    propre = std::make_unique<TPoolCalcul>();
    fils = propre.get();
  }
  TPoolCalcul* const pool = fils;
  for (int32_t debut = 1; debut <= n; debut += kBloc) {
    const int32_t fin = std::min(n, debut + kBloc - 1);
    if (pool) {
      std::atomic<int32_t> suivante{debut};
      pool->Execute([&](int) {
        for (int32_t d; (d = suivante.fetch_add(kLignesParPrise)) <= fin;)
          for (int32_t i = d; i <= std::min(fin, d + kLignesParPrise - 1); ++i) ligne(i);
      });
    } else {
      for (int32_t i = debut; i <= fin; ++i) ligne(i);
    }
    // Runs only after every row of the block is done, because Execute waits for all threads; with
    // n 600 it gets 256, 512, then 600.
    apresBloc(fin);
  }
}

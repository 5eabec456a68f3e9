// A few worker threads that share one task at a time with the calling
// thread: the Floyd steps of a block are cut among them, and the caller
// stays the only thread that talks to the user.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TPoolCalcul {
 public:
  // nbFils counts the calling thread; 0 takes one per processor. A thread
  // the system refuses only makes the pool smaller.
  explicit TPoolCalcul(int nbFils = 0);
  ~TPoolCalcul();
  TPoolCalcul(const TPoolCalcul&) = delete;
  TPoolCalcul& operator=(const TPoolCalcul&) = delete;

  int NbFils() const { return static_cast<int>(fils_.size()) + 1; }

  // Runs tache(numero) on every thread, the caller being number 0, and
  // returns once all have finished. The task must not throw.
  void Execute(const std::function<void(int)>& tache);

 private:
  void Boucle(int numero);

  std::vector<std::thread> fils_;
  std::mutex verrou_;
  std::condition_variable depart_, fin_;
  const std::function<void(int)>* tache_ = nullptr;
  std::uint64_t generation_ = 0;
  int enCours_ = 0;
  bool arret_ = false;
};

// f(debut, fin) over slices of `tranche` items of [0, nb), shared among the
// threads given (if any) when there are enough slices to pay for waking
// them.
template <class F>
void ParTranches(TPoolCalcul* fils, std::size_t nb, std::size_t tranche, F&& f) {
  if (fils == nullptr || nb < 2 * tranche) {
    f(std::size_t{0}, nb);
    return;
  }
  std::atomic<std::size_t> suivante{0};
  fils->Execute([&](int) {
    for (std::size_t d; (d = suivante.fetch_add(tranche)) < nb;) f(d, std::min(nb, d + tranche));
  });
}

// Sets the nb values from `debut` to `valeur`, the threads given (if any)
// sharing a block of several megabytes by slices.
template <class T>
void RemplitParTranches(TPoolCalcul* fils, T* debut, std::size_t nb, const T& valeur) {
  ParTranches(fils, nb, (256u << 10) / sizeof(T) + 1,
              [&](std::size_t d, std::size_t f) { std::fill(debut + d, debut + f, valeur); });
}

// Runs f(debut, fin) over consecutive slices of the rows premier..dernier,
// the slices shared among one thread per processor. Used for the passes
// over whole matrices, whose first writes are what costs: the system gives
// the pages as they are first touched, several threads at once go faster.
// f must not throw nor talk to the user. Fewer rows than one slice, or than
// a few hundred, run on the calling thread alone.
void PourToutesLesLignes(int32_t premier, int32_t dernier, const std::function<void(int32_t, int32_t)>& f,
                         int32_t lignesParTranche = 32);

// Runs ligne(i) for every row 1..n, the rows of each block of a few hundred
// shared among one thread per processor, then apresBloc(last row of the
// block) on the calling thread: the progress of a long pass is told from
// there, once a block. Each row is one thread's alone, so a row computed
// in order gives the plain loop's result to the bit. ligne must not throw
// nor talk to the user. With `fils` the rows are shared among those
// threads whatever their number, none being started.
void PourLesLignesParBlocs(int32_t n, const std::function<void(int32_t)>& ligne,
                           const std::function<void(int32_t)>& apresBloc, TPoolCalcul* fils = nullptr);

#include "paths/bloc_memoire.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "paths/pages_memoire.h"
#include "paths/pool_calcul.h"

namespace {

// Below this the heap serves the block as well.
constexpr std::size_t kSeuilProjection = 4u << 20;
constexpr std::size_t kPage = 4096;

}  // namespace

void PrepareBlocAEcrire(void* debut, std::size_t octets) {
  if (octets < kSeuilProjection) return;
  // Huge pages only where whole ones fit, and only as a wish.
  const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
  constexpr std::uintptr_t kGrandePage = 2u << 20;
  const std::uintptr_t premiere = (adresse + kGrandePage - 1) & ~(kGrandePage - 1);
  const std::uintptr_t fin = (adresse + octets) & ~(kGrandePage - 1);
  if (fin > premiere) madvise(reinterpret_cast<void*>(premiere), fin - premiere, MADV_HUGEPAGE);
  // By huge pages, taken in turn by one thread per processor.
  const std::size_t morceaux = (octets + kGrandePage - 1) / kGrandePage;
  std::atomic<std::size_t> suivant{0};
  TPoolCalcul pool;
  pool.Execute([&](int) {
    for (std::size_t k; (k = suivant.fetch_add(1)) < morceaux;) {
      const std::size_t bout = std::min(octets, (k + 1) * kGrandePage);
      for (std::size_t o = k * kGrandePage; o < bout; o += kPage) static_cast<volatile char*>(debut)[o] = 0;
    }
  });
}

TBlocMemoire::TBlocMemoire(std::size_t octets) {
  if (octets == 0) return;
  if (octets >= kSeuilProjection) {
    void* p = mmap(nullptr, octets, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    // The system zeroes each page at its first touch: the threads share
    // that rather than leave it to the first pass over the matrix, which
    // may well run on one thread.
    PrepareBlocAEcrire(p, octets);
    donnees_ = p;
    projete_ = true;
  } else {
    donnees_ = std::calloc(octets, 1);
    if (donnees_ == nullptr) throw std::bad_alloc();
  }
  octets_ = octets;
}

void TBlocMemoire::Libere() {
  if (donnees_ == nullptr) return;
  if (projete_)
    munmap(donnees_, octets_);
  else
    std::free(donnees_);
  donnees_ = nullptr;
  octets_ = 0;
  projete_ = false;
}

/*
 * Replaces the global operator new and delete with malloc and free around a size threshold. While
 * a TEchecAllocation lives, gSeuil holds its size and every request at least that large fails. The
 * throwing forms of new then raise std::bad_alloc, and the nothrow forms return nullptr. gEchecs
 * counts these failures from the moment a TEchecAllocation is constructed. Every delete form calls
 * free, which matches the malloc behind every new.
 */
#include "support/echec_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The test programs replace the plain forms of operator new and delete;
// the aligned forms stay the library's own, and pair among themselves.
namespace {

// Relaxed ordering suffices: these are lone counters, read with no other data depending on them.
std::atomic<std::size_t> gSeuil{0};  // 0: nothing fails
std::atomic<std::size_t> gEchecs{0};

void* Alloue(std::size_t octets) {
  const std::size_t seuil = gSeuil.load(std::memory_order_relaxed);
  // With seuil 1024, a request of 1024 bytes fails and one of 1023 succeeds.
  if (seuil != 0 && octets >= seuil) {
    gEchecs.fetch_add(1, std::memory_order_relaxed);
    return nullptr;
  }
  // A zero-byte request asks malloc for one byte, so it is never mistaken for a failure.
  return std::malloc(octets == 0 ? 1 : octets);
}

void* AlloueOuLeve(std::size_t octets) {
  void* p = Alloue(octets);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

TEchecAllocation::TEchecAllocation(std::size_t octets) {
  // The count is reset before the threshold is armed, so NbEchecs reports only failures under this
  // object.
  gEchecs = 0;
  gSeuil = octets;
}
TEchecAllocation::~TEchecAllocation() { gSeuil = 0; }
std::size_t TEchecAllocation::NbEchecs() { return gEchecs.load(); }

void* operator new(std::size_t octets) { return AlloueOuLeve(octets); }
void* operator new[](std::size_t octets) { return AlloueOuLeve(octets); }
void* operator new(std::size_t octets, const std::nothrow_t&) noexcept { return Alloue(octets); }
void* operator new[](std::size_t octets, const std::nothrow_t&) noexcept { return Alloue(octets); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// One zeroed block of memory for a big matrix. Blocks of a few megabytes
// and more are mapped straight from the system and asked for in huge pages:
// the system hands them out already zeroed, and a 2 MB page costs one fault
// where 4 KB pages cost five hundred, which on a virtual machine is the
// difference between a fraction of a second and a minute for the path
// matrices of 15000 nodes.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

class TBlocMemoire {
 public:
  TBlocMemoire() = default;
  // Throws std::bad_alloc when the system refuses.
  explicit TBlocMemoire(std::size_t octets);
  ~TBlocMemoire() { Libere(); }
  TBlocMemoire(const TBlocMemoire& autre) : TBlocMemoire(autre.octets_) {
    if (octets_ != 0) std::memcpy(donnees_, autre.donnees_, octets_);
  }
  TBlocMemoire& operator=(const TBlocMemoire& autre) {
    if (this != &autre) {
      TBlocMemoire copie(autre);
      Echange(copie);
    }
    return *this;
  }
  TBlocMemoire(TBlocMemoire&& autre) noexcept { Echange(autre); }
  TBlocMemoire& operator=(TBlocMemoire&& autre) noexcept {
    if (this != &autre) {
      Libere();
      Echange(autre);
    }
    return *this;
  }

  void* Donnees() { return donnees_; }
  const void* Donnees() const { return donnees_; }
  std::size_t Octets() const { return octets_; }
  void Libere();

 private:
  void Echange(TBlocMemoire& autre) noexcept {
    std::swap(donnees_, autre.donnees_);
    std::swap(octets_, autre.octets_);
    std::swap(projete_, autre.projete_);
  }
  void* donnees_ = nullptr;
  std::size_t octets_ = 0;
  bool projete_ = false;  // mapped from the system rather than from the heap
};

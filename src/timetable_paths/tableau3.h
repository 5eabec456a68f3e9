// A dense three-index table (node, node, slot) in one contiguous block, the
// slots of a pair side by side; every index counts from 0.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "paths/bloc_memoire.h"

template <class T>
class TTableau3 {
 public:
  // Dimensions anew 0..n x 0..n x 0..s, every cell zero.
  void Dimensionne(std::size_t n, std::size_t s) {
    Vide();
    bloc_ = TBlocMemoire((n + 1) * (n + 1) * (s + 1) * sizeof(T));
    cote_ = n + 1;
    tranches_ = s + 1;
  }
  void Vide() {
    bloc_.Libere();
    cote_ = tranches_ = 0;
  }
  // Every cell back to zero, the dimensions kept.
  void Efface() { std::fill_n(Cellules(), cote_ * cote_ * tranches_, T{}); }

  T& operator()(std::size_t i, std::size_t j, std::size_t k) { return Cellules()[(i * cote_ + j) * tranches_ + k]; }
  const T& operator()(std::size_t i, std::size_t j, std::size_t k) const {
    return Cellules()[(i * cote_ + j) * tranches_ + k];
  }

  std::size_t N() const { return cote_ == 0 ? 0 : cote_ - 1; }        // highest node index
  std::size_t S() const { return tranches_ == 0 ? 0 : tranches_ - 1; }  // highest slot
  std::size_t Cote() const { return cote_; }
  std::size_t NbCellules() const { return cote_ * cote_ * tranches_; }
  bool EstVide() const { return cote_ == 0; }
  std::uint64_t OctetsOccupes() const { return bloc_.Octets(); }

  // Keeps slots 0..s of every pair, their contents unchanged. With
  // `rendMemoire` the pairs move to a block of the new size and the old one
  // is given back; without it (no room for both at once) they are packed
  // in place and the block keeps its size.
  void CoupeTranches(std::size_t s, bool rendMemoire) {
    const std::size_t nouvelles = s + 1;
    if (nouvelles >= tranches_) return;
    const std::size_t paires = cote_ * cote_;
    TBlocMemoire nouveau;
    if (rendMemoire) {
      try {
        nouveau = TBlocMemoire(paires * nouvelles * sizeof(T));
      } catch (const std::bad_alloc&) {
      }
    }
    T* cible = nouveau.Octets() != 0 ? static_cast<T*>(nouveau.Donnees()) : Cellules();
    for (std::size_t p = 0; p < paires; ++p) std::copy_n(Cellules() + p * tranches_, nouvelles, cible + p * nouvelles);
    tranches_ = nouvelles;
    if (nouveau.Octets() != 0) bloc_ = std::move(nouveau);
  }

  static std::uint64_t Octets(std::size_t n, std::size_t s) {
    return static_cast<std::uint64_t>(n + 1) * (n + 1) * (s + 1) * sizeof(T);
  }

 private:
  T* Cellules() { return static_cast<T*>(bloc_.Donnees()); }
  const T* Cellules() const { return static_cast<const T*>(bloc_.Donnees()); }

  TBlocMemoire bloc_;
  std::size_t cote_ = 0;
  std::size_t tranches_ = 0;
};

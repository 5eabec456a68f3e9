// A dense node x node matrix of the minimal paths, in one zeroed block
// indexed (origin, destination) from 0 to N; row and column 0 are unused.
// Same use as TMatrice, with the block taken in huge pages (bloc_memoire.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "paths/bloc_memoire.h"
#include "paths/pool_calcul.h"

template <class T>
class TMatriceDense {
  static_assert(std::is_trivially_copyable_v<T>, "cells are copied as bytes");

 public:
  TMatriceDense() = default;
  explicit TMatriceDense(std::size_t n) { Dimensionne(n); }
  TMatriceDense(std::size_t n, const T& valeur) { Dimensionne(n, valeur); }

  // Dimensions anew 0..n x 0..n, every field of every cell zero; earlier
  // contents are lost, and their block is given back before the new one is
  // taken. The block comes zeroed, so nothing is written.
  void Dimensionne(std::size_t n) {
    Vide();
    bloc_ = TBlocMemoire((n + 1) * (n + 1) * sizeof(T));
    cote_ = n + 1;
  }
  // The same with every cell set to `valeur`.
  void Dimensionne(std::size_t n, const T& valeur) {
    Dimensionne(n);
    std::fill_n(Cellules(), cote_ * cote_, valeur);
  }
  // What Dimensionne(N()) gives, every field of every cell zero, with the
  // block kept: given back, its pages would be taken back by the system and
  // zeroed anew one by one at their first touch, far slower on a virtual
  // machine. A large block is zeroed by the threads given, or else by one
  // thread per processor started for it.
  void RemetAZero(TPoolCalcul* fils = nullptr) {
    auto* octets = static_cast<unsigned char*>(bloc_.Donnees());
    const std::size_t nb = bloc_.Octets();
    const auto zero = [&](std::size_t d, std::size_t f) { std::fill(octets + d, octets + f, 0); };
    constexpr std::size_t kTranche = std::size_t{4} << 20;
    if (fils != nullptr) {
      ParTranches(fils, nb, kTranche, zero);
      return;
    }
    if (nb < 4 * kTranche) {
      zero(0, nb);
      return;
    }
    TPoolCalcul propres;
    ParTranches(&propres, nb, kTranche, zero);
  }
  void Vide() {
    bloc_.Libere();
    cote_ = 0;
  }

  T& operator()(std::size_t i, std::size_t j) { return Cellules()[i * cote_ + j]; }
  const T& operator()(std::size_t i, std::size_t j) const { return Cellules()[i * cote_ + j]; }
  T* Ligne(std::size_t i) { return Cellules() + i * cote_; }
  const T* Ligne(std::size_t i) const { return Cellules() + i * cote_; }

  std::size_t N() const { return cote_ == 0 ? 0 : cote_ - 1; }  // highest index
  std::size_t Cote() const { return cote_; }
  bool EstVide() const { return cote_ == 0; }
  std::uint64_t OctetsOccupes() const { return bloc_.Octets(); }

  // Bytes the matrix would need for n nodes, to check before dimensioning.
  static std::uint64_t Octets(std::size_t n) { return static_cast<std::uint64_t>(n + 1) * (n + 1) * sizeof(T); }

 private:
  T* Cellules() { return static_cast<T*>(bloc_.Donnees()); }
  const T* Cellules() const { return static_cast<const T*>(bloc_.Donnees()); }

  TBlocMemoire bloc_;
  std::size_t cote_ = 0;
};

// Each matrix dimensioned anew for n, every cell zero, as Dimensionne does:
// one already of that size is zeroed where it stands, the others are given
// back before any new block is taken, so that the peak is no higher.
template <class... TMatrices>
void RedimensionneAZero(std::size_t n, TMatrices&... matrices) {
  const auto memeTaille = [n](const auto& x) { return x.Cote() == n + 1; };
  (
      [&] {
        if (!memeTaille(matrices)) matrices.Vide();
      }(),
      ...);
  (
      [&] {
        if (memeTaille(matrices))
          matrices.RemetAZero();
        else
          matrices.Dimensionne(n);
      }(),
      ...);
}

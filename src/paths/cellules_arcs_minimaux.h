// The cells a minimal-arc builder writes, kept by pair rather than in the
// N x N block: two builds of a large graph compared in a few megabytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "paths/matrices.h"

class TCellulesArcsMinimaux {
 public:
  // The cell (i, j), zero until written, as in a fresh matrix.
  TArcMinimal& operator()(std::size_t i, std::size_t j) { return cellules_[Cle(i, j)]; }

  // Whether both hold arcs on the same pairs with the same values to the
  // bit; a cell of value 0 is no arc, in either.
  bool MemesValeurs(const TCellulesArcsMinimaux& autre) const { return Inclus(*this, autre) && Inclus(autre, *this); }

  // The cell (i, j) if written, else nullptr.
  const TArcMinimal* Cherche(std::size_t i, std::size_t j) const {
    const auto it = cellules_.find(Cle(i, j));
    return it == cellules_.end() ? nullptr : &it->second;
  }
  // f(i, j, cell) for every cell written, in no given order.
  template <class F>
  void PourChaqueCellule(F&& f) const {
    for (const auto& [cle, cellule] : cellules_)
      f(static_cast<std::size_t>(cle >> 32), static_cast<std::size_t>(cle & 0xffffffffu), cellule);
  }

 private:
  static std::uint64_t Cle(std::size_t i, std::size_t j) { return (static_cast<std::uint64_t>(i) << 32) | j; }
  static bool Inclus(const TCellulesArcsMinimaux& a, const TCellulesArcsMinimaux& b) {
    for (const auto& [cle, cellule] : a.cellules_) {
      if (cellule.Valeur == 0) continue;
      const auto it = b.cellules_.find(cle);
      if (it == b.cellules_.end() ||
          std::bit_cast<std::uint32_t>(it->second.Valeur) != std::bit_cast<std::uint32_t>(cellule.Valeur))
        return false;
    }
    return true;
  }

  std::unordered_map<std::uint64_t, TArcMinimal> cellules_;
};

// A dense node x node matrix in one contiguous block, indexed
// (origin, destination) from 0 to N; row and column 0 are unused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
class TMatrice {
 public:
  TMatrice() = default;
  explicit TMatrice(std::size_t n, const T& valeur = T{}) { Dimensionne(n, valeur); }

  // Dimensions anew 0..n x 0..n; earlier contents are lost.
  void Dimensionne(std::size_t n, const T& valeur = T{}) {
    cote_ = n + 1;
    cellules_.assign(cote_ * cote_, valeur);
  }
  void Vide() {
    cote_ = 0;
    cellules_.clear();
    cellules_.shrink_to_fit();
  }

  T& operator()(std::size_t i, std::size_t j) { return cellules_[i * cote_ + j]; }
  const T& operator()(std::size_t i, std::size_t j) const { return cellules_[i * cote_ + j]; }
  T* Ligne(std::size_t i) { return cellules_.data() + i * cote_; }
  const T* Ligne(std::size_t i) const { return cellules_.data() + i * cote_; }

  std::size_t N() const { return cote_ == 0 ? 0 : cote_ - 1; }  // highest index
  std::size_t Cote() const { return cote_; }
  bool EstVide() const { return cote_ == 0; }

  // Bytes the matrix would need for n nodes, to check before allocating.
  static std::uint64_t Octets(std::size_t n) { return static_cast<std::uint64_t>(n + 1) * (n + 1) * sizeof(T); }

 private:
  std::size_t cote_ = 0;
  std::vector<T> cellules_;
};

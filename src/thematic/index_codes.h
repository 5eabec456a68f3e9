// Finding working nodes by code. Codes are compared exactly, and a code may
// be carried by several nodes: the look-ups give them in index order, so a
// caller that keeps "the first node of the code" keeps the lowest index.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class TIndexCodes {
 public:
  using TEntree = std::pair<double, int32_t>;  // code, index

  // Indexes entries 1..nb of a 1-based array of records with a `Code`.
  template <class TRecord>
  TIndexCodes(const std::vector<TRecord>& records, int32_t nb) {
    const int32_t n = std::min<int32_t>(nb, static_cast<int32_t>(records.size()) - 1);
    entrees_.reserve(n > 0 ? n : 0);
    for (int32_t j = 1; j <= n; ++j) entrees_.emplace_back(records[j].Code, j);
    Trie();
  }

  // The indices carrying the code, in increasing order.
  std::span<const TEntree> Indices(double code) const;
  // The lowest index carrying the code; 0 when none does.
  int32_t Premier(double code) const;

 private:
  void Trie();
  std::vector<TEntree> entrees_;
};

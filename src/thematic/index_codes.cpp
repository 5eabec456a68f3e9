/*
 * Keeps (code, index) pairs sorted by code with a stable sort, so each code's entries keep the
 * increasing index order in which they were built, and finds a code's run by binary search.
 */
#include "thematic/index_codes.h"

#include <algorithm>

namespace {

// 0 and -0 are one code, as they are for the equality the files rely on.
bool CodeAvant(const TIndexCodes::TEntree& a, double code) { return a.first < code; }
bool CodeApres(double code, const TIndexCodes::TEntree& a) { return code < a.first; }

}  // namespace

void TIndexCodes::Trie() {
  std::stable_sort(entrees_.begin(), entrees_.end(),
                   [](const TEntree& a, const TEntree& b) { return a.first < b.first; });
}

std::span<const TIndexCodes::TEntree> TIndexCodes::Indices(double code) const {
  const auto debut = std::lower_bound(entrees_.begin(), entrees_.end(), code, CodeAvant);
  // The search for the end starts at the run's beginning; an absent code gives an empty span, so
  // Premier returns 0.
  const auto fin = std::upper_bound(debut, entrees_.end(), code, CodeApres);
  return {debut, fin};
}

int32_t TIndexCodes::Premier(double code) const {
  const auto s = Indices(code);
  return s.empty() ? 0 : s.front().second;
}

// When the two-value Floyd of a non-oriented graph may take the oriented
// fast form (in floyd_rapide.cpp, beside the one-value run).
#include <bit>
#include <cmath>
#include <cstdint>

#include "paths/deux_valeurs.h"

namespace {

// Half the rounding step of 32000 in single precision: a smaller leg added
// to 32000 gives 32000 again.
constexpr float kDemiPas32000 = 0.0009765625f;

}  // namespace

bool NonOrienteCommeOriente(const TMatriceDense<float>& p, const TMatriceDense<float>& s) {
  const std::size_t n = p.N();
  if (s.N() != n) return false;
  for (std::size_t i = 1; i <= n; ++i) {
    if (p(i, i) != 0 || std::signbit(p(i, i))) return false;
    for (std::size_t j = i; j <= n; ++j) {
      const float v = p(i, j), w = s(i, j);
      if (std::signbit(v) || !(v <= kSansChemin) || std::signbit(w)) return false;
      if (j != i && !(v > kDemiPas32000)) return false;
      if (std::bit_cast<uint32_t>(v) != std::bit_cast<uint32_t>(p(j, i))) return false;
      if (std::bit_cast<uint32_t>(w) != std::bit_cast<uint32_t>(s(j, i))) return false;
    }
  }
  return true;
}

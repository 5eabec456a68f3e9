// The two-value Floyd by blocks of steps. With no negative value, row k and
// column k cannot change during step k; the steps of a block are then
// taken by the block's own rows first, step by step, keeping a copy of
// each row k as it stood at its step, and every other row takes all the
// block's steps at once from those copies: first on its own columns of the
// block, which gives the values its cells (i, k) had at each step, then on
// its other columns panel by panel. Each cell sees the same sums in the
// same order as in the plain loop, so ends bit for bit the same.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "paths/deux_valeurs.h"
#include "paths/pool_calcul.h"

namespace {

// Half the rounding step of 32000 in single precision: a smaller leg added
// to 32000 gives 32000 again.
constexpr float kDemiPas32000 = 0.0009765625f;
constexpr int kTailleBlocDefaut = 64;
constexpr int kTailleBlocMax = 256;
constexpr int32_t kLargeurPanneau = 1024;  // columns a row takes through all the block's steps at once
constexpr int32_t kLignesParTache = 8;
constexpr int32_t kSeuilFils = 384;        // below this node count threads cost more than they give

typedef float THuitReels __attribute__((vector_size(32)));
typedef int32_t THuitEntiers __attribute__((vector_size(32)));

// One step on the cells [debut, fin) of a row (p primary, q secondary):
// rp, rq are row k as it stood at the step, a and b the row's cells (i, k).
// Eight cells at a time, each with the plain loop's arithmetic: the same
// single-precision sums and the same strict comparisons, the secondary sum
// kept only where the path is shorter, or as short and better on the
// second value. Compiled for AVX2 as well, chosen when the processor has it.
__attribute__((target_clones("avx2", "default"))) void RelaxeSegment(
    float* __restrict p, float* __restrict q, const float* __restrict rp, const float* __restrict rq, float a,
    float b, int32_t debut, int32_t fin) {
  int32_t j = debut;
  const THuitReels va = THuitReels{} + a, vb = THuitReels{} + b;
  for (; j + 8 <= fin; j += 8) {
    THuitReels lp, lq, kp, kq;
    std::memcpy(&lp, p + j, sizeof lp);
    std::memcpy(&lq, q + j, sizeof lq);
    std::memcpy(&kp, rp + j, sizeof kp);
    std::memcpy(&kq, rq + j, sizeof kq);
    const THuitReels somme = va + kp, t = vb + kq;
    const THuitEntiers plusCourt = somme < lp;
    const THuitEntiers mieux = plusCourt | ((somme == lp) & (t < lq));
    lp = plusCourt ? somme : lp;
    lq = mieux ? t : lq;
    std::memcpy(p + j, &lp, sizeof lp);
    std::memcpy(q + j, &lq, sizeof lq);
  }
  for (; j < fin; ++j) {
    const float somme = a + rp[j];
    if (somme < p[j]) {
      p[j] = somme;
      q[j] = b + rq[j];
    } else if (somme == p[j]) {
      const float t = b + rq[j];
      if (t < q[j]) q[j] = t;
    }
  }
}

bool SansNegatif(const TMatriceDense<float>& d) {
  const std::size_t n = d.N();
  for (std::size_t i = 1; i <= n; ++i) {
    const float* l = d.Ligne(i);
    bool negatif = false;
    for (std::size_t j = 1; j <= n; ++j) negatif |= std::signbit(l[j]);
    if (negatif) return false;
  }
  return true;
}

struct TBloc {
  int32_t k0 = 0, k1 = 0;       // steps [k0, k1)
  const float* const* rp = nullptr;  // rows k as at their steps
  const float* const* rq = nullptr;
};

// All the block's steps on one row outside the block.
void RelaxeLigne(float* p, float* q, const TBloc& bloc, int32_t n, float* a, float* b) {
  const int32_t nb = bloc.k1 - bloc.k0;
  for (int32_t t = 0; t < nb; ++t) {
    a[t] = p[bloc.k0 + t];
    b[t] = q[bloc.k0 + t];
    if (a[t] >= kSansChemin) continue;
    RelaxeSegment(p, q, bloc.rp[t], bloc.rq[t], a[t], b[t], bloc.k0, bloc.k1);
  }
  auto panneaux = [&](int32_t debut, int32_t fin) {
    for (int32_t j0 = debut; j0 < fin; j0 += kLargeurPanneau) {
      const int32_t j1 = std::min(j0 + kLargeurPanneau, fin);
      for (int32_t t = 0; t < nb; ++t)
        if (a[t] < kSansChemin) RelaxeSegment(p, q, bloc.rp[t], bloc.rq[t], a[t], b[t], j0, j1);
    }
  };
  panneaux(1, bloc.k0);
  panneaux(bloc.k1, n + 1);
}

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

bool FloydCircuiteRapide(TMatriceDense<float>& p, TMatriceDense<float>& s, const std::function<void(int32_t)>& avantEtape,
                         const TOptionsFloydCircuite& options) {
  const int32_t n = static_cast<int32_t>(p.N());
  if (s.N() != p.N()) return false;
  if (!SansNegatif(p) || !SansNegatif(s)) return false;
  const int taille = std::clamp(options.TailleBloc > 0 ? options.TailleBloc : kTailleBlocDefaut, 1, kTailleBlocMax);
  const std::size_t cote = static_cast<std::size_t>(n) + 1;

  std::vector<float> copiesP, copiesS;
  try {
    copiesP.resize(static_cast<std::size_t>(taille) * cote);
    copiesS.resize(static_cast<std::size_t>(taille) * cote);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::vector<const float*> rp(taille), rq(taille);
  for (int t = 0; t < taille; ++t) {
    rp[t] = copiesP.data() + static_cast<std::size_t>(t) * cote;
    rq[t] = copiesS.data() + static_cast<std::size_t>(t) * cote;
  }
  std::unique_ptr<TPoolCalcul> pool;
  if (options.NbFils > 1 || (options.NbFils == 0 && n >= kSeuilFils))
    pool = std::make_unique<TPoolCalcul>(options.NbFils);
  const int nbFils = pool ? pool->NbFils() : 1;
  // Per thread, the row's cells (i, k) at each step of the block.
  std::vector<float> etapes(static_cast<std::size_t>(nbFils) * 2 * taille);

  for (int32_t k0 = 1; k0 <= n; k0 += taille) {
    const int32_t k1 = std::min(k0 + taille, n + 1);
    // The block's own rows, step by step.
    for (int32_t k = k0; k < k1; ++k) {
      avantEtape(k);
      const int t = k - k0;
      std::copy_n(p.Ligne(k), cote, copiesP.data() + static_cast<std::size_t>(t) * cote);
      std::copy_n(s.Ligne(k), cote, copiesS.data() + static_cast<std::size_t>(t) * cote);
      for (int32_t r = k0; r < k1; ++r) {
        if (r == k) continue;
        const float a = p(r, k);
        if (a >= kSansChemin) continue;
        RelaxeSegment(p.Ligne(r), s.Ligne(r), rp[t], rq[t], a, s(r, k), 1, n + 1);
      }
    }
    // Every other row, all the block's steps at once.
    const TBloc bloc{k0, k1, rp.data(), rq.data()};
    const int32_t nbTaches = (n + kLignesParTache - 1) / kLignesParTache;
    std::atomic<int32_t> suivante{0};
    auto tache = [&](int numero) {
      float* a = etapes.data() + static_cast<std::size_t>(numero) * 2 * taille;
      float* b = a + taille;
      for (int32_t x; (x = suivante.fetch_add(1, std::memory_order_relaxed)) < nbTaches;) {
        const int32_t fin = std::min((x + 1) * kLignesParTache, n);
        for (int32_t i = x * kLignesParTache + 1; i <= fin; ++i)
          if (i < k0 || i >= k1) RelaxeLigne(p.Ligne(i), s.Ligne(i), bloc, n, a, b);
      }
    };
    if (pool)
      pool->Execute(tache);
    else
      tache(0);
  }
  return true;
}

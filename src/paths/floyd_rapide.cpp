#include "paths/floyd_rapide.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <new>
#include <vector>

#include "paths/deux_valeurs.h"
#include "paths/floyd_noyau.h"
#include "paths/pool_calcul.h"

namespace {

constexpr int32_t kTailleBlocFloydDefaut = 64;
constexpr int32_t kTailleBlocFloydMax = 256;
constexpr int32_t kLargeurMorceau = 512;  // columns per piece of a block's own rows
// Columns per panel of the other rows, for one value (half as many for two):
// the copies of a panel stay in L1.
constexpr int32_t kLargeurPanneauFloyd = 128;
constexpr int32_t kLignesParGroupe = 16;  // rows that share a panel of the block's copies

TNoyauFloyd ChoisitNoyau(TJeuInstructions jeu) {
  if (jeu == TJeuInstructions::Auto) {
    if (JeuDisponible(TJeuInstructions::AVX512)) return NoyauFloydAVX512();
    if (JeuDisponible(TJeuInstructions::AVX2)) return NoyauFloydAVX2();
    return NoyauFloydSSE2();
  }
  if (jeu == TJeuInstructions::AVX512) return NoyauFloydAVX512();
  if (jeu == TJeuInstructions::AVX2) return NoyauFloydAVX2();
  return NoyauFloydSSE2();
}

// The columns (or rows) outside the block [k0, k1), as at most two ranges.
struct TPlages {
  int32_t debut[2], fin[2];
  int n = 0;
  TPlages(int32_t n1, int32_t k0, int32_t k1) {
    if (k0 > 1) { debut[n] = 1; fin[n] = k0; ++n; }
    if (k1 <= n1) { debut[n] = k1; fin[n] = n1 + 1; ++n; }
  }
};

// Cuts the ranges into pieces of at most `largeur`, in order.
void Decoupe(const TPlages& p, int32_t largeur, std::vector<std::pair<int32_t, int32_t>>& morceaux) {
  morceaux.clear();
  for (int r = 0; r < p.n; ++r)
    for (int32_t j = p.debut[r]; j < p.fin[r]; j += largeur)
      morceaux.emplace_back(j, std::min(j + largeur, p.fin[r]));
}

// Whether some cell in use satisfies the test, row by row without a branch
// per cell.
template <class FTest>
bool UneCelluleFloyd(const TMatriceDense<float>& d, FTest test) {
  const std::size_t n = d.N();
  for (std::size_t i = 1; i <= n; ++i) {
    const float* l = d.Ligne(i);
    bool trouve = false;
    for (std::size_t j = 1; j <= n; ++j) trouve |= test(l[j]);
    if (trouve) return true;
  }
  return false;
}

}  // namespace

bool JeuDisponible(TJeuInstructions jeu) {
  __builtin_cpu_init();
  switch (jeu) {
    case TJeuInstructions::AVX512: return __builtin_cpu_supports("avx512f");
    case TJeuInstructions::AVX2: return __builtin_cpu_supports("avx2");
    default: return true;
  }
}

bool PermetFloydRapide(const TMatriceDense<float>& d) {
  return !UneCelluleFloyd(d, [](float v) { return std::signbit(v); });
}

bool ContientNaN(const TMatriceDense<float>& d) {
  return UneCelluleFloyd(d, [](float v) { return std::isnan(v); });
}

bool EstSymetriqueSansDepassement(const TMatriceDense<float>& d) {
  const std::size_t n = d.N();
  // Tile by tile, so that the cells (j, i) of a tile are read from cache.
  constexpr std::size_t kTuile = 64;
  for (std::size_t i0 = 1; i0 <= n; i0 += kTuile) {
    const std::size_t i1 = std::min(n + 1, i0 + kTuile);
    for (std::size_t j0 = i0; j0 <= n; j0 += kTuile) {
      const std::size_t j1 = std::min(n + 1, j0 + kTuile);
      for (std::size_t i = i0; i < i1; ++i) {
        for (std::size_t j = std::max(i, j0); j < j1; ++j) {
          const float v = d(i, j);
          if (std::signbit(v) || !(v <= kSansChemin)) return false;
          if (std::bit_cast<uint32_t>(v) != std::bit_cast<uint32_t>(d(j, i))) return false;
        }
      }
    }
  }
  return true;
}

namespace {

// The matrices a run relaxes together: one, or a primary and its secondary
// (V = 2), whose sums follow the primary's comparisons. Row i of matrix v,
// and the kernel calls for V values.
template <int V>
struct TRangees {
  float* base[V];
  std::size_t cote;
  float* Ligne(int v, int32_t i) const { return base[v] + static_cast<std::size_t>(i) * cote; }
};

// One step on the cells [j0, j1) of row i: r[v], row k of each matrix as at
// the step, a[v] the row's values (i, k).
template <int V>
void RelaxeUneEtape(const TNoyauFloyd& noyau, const TRangees<V>& m, int32_t i, const float* const* r, const float* a,
                    int32_t j0, int32_t j1) {
  if constexpr (V == 1)
    noyau.RelaxeSegment(m.Ligne(0, i), r[0], a[0], j0, j1);
  else
    noyau.RelaxeSegmentDeux(m.Ligne(0, i), m.Ligne(1, i), r[0], r[1], a[0], a[1], j0, j1);
}

// Several steps at once on the cells [j0, j1) of row i: r[e], row k of
// its e-th step (as pairs of values for V = 2), a[v][e] its value (i, k).
template <int V>
void RelaxeEtapes(const TNoyauFloyd& noyau, const TRangees<V>& m, int32_t i, const float* const* r,
                  const float* const* a, int32_t nb, int32_t j0, int32_t j1) {
  if constexpr (V == 1)
    noyau.RelaxeSegmentEtapes(m.Ligne(0, i), r, a[0], nb, j0, j1);
  else
    noyau.RelaxeSegmentDeuxEtapes(m.Ligne(0, i), m.Ligne(1, i), r, a[0], a[1], nb, j0, j1);
}

template <int V>
bool FloydParBlocs(const TRangees<V>& m, int32_t n, const std::function<void(int32_t)>& avantEtape,
                   const TOptionsFloydRapide& options) {
  const TNoyauFloyd noyau = ChoisitNoyau(options.Jeu);
  const int32_t demande = options.TailleBloc > 0 ? options.TailleBloc : kTailleBlocFloydDefaut;
  const int32_t b = std::min({demande, kTailleBlocFloydMax, n});
  const std::size_t cote = m.cote;

  // Everything is obtained before the first cell changes, so that a refusal
  // leaves the matrices for the plain loop.
  std::vector<float> copies[V], valeursIK[V];
  // For two values, row k of each step also as pairs (secondary, primary)
  // column by column, as the kernel of several steps reads it.
  std::vector<float> paires;
  std::vector<std::pair<int32_t, int32_t>> morceaux, groupes;
  try {
    for (int v = 0; v < V; ++v) {
      copies[v].resize(static_cast<std::size_t>(b) * cote);
      valeursIK[v].resize(static_cast<std::size_t>(b) * b);
    }
    if constexpr (V == 2) paires.resize(static_cast<std::size_t>(b) * 2 * cote);
    morceaux.reserve(static_cast<std::size_t>(n / std::min(kLargeurMorceau, kLargeurPanneauFloyd) + 3));
    groupes.reserve(static_cast<std::size_t>(n / kLignesParGroupe + 3));
  } catch (const std::bad_alloc&) {
    return false;
  }
  auto copie = [&](int v, int32_t t) { return copies[v].data() + static_cast<std::size_t>(t) * cote; };
  // Row k of each matrix as at step k0 + t, and the values (k0 + u, k) met
  // by the block's own row u at that step.
  auto copiesEtape = [&](int32_t t, const float** r) {
    for (int v = 0; v < V; ++v) r[v] = copie(v, t);
  };
  auto paire = [&](int32_t t) { return paires.data() + static_cast<std::size_t>(t) * 2 * cote; };
  // Row k's cells [j0, j1) into the copies of step t.
  auto copieLigne = [&](int32_t k, int32_t t, int32_t j0, int32_t j1) {
    for (int v = 0; v < V; ++v) std::copy(m.Ligne(v, k) + j0, m.Ligne(v, k) + j1, copie(v, t) + j0);
    if constexpr (V == 2) {
      float* pt = paire(t);
      const float* lp = m.Ligne(0, k);
      const float* lq = m.Ligne(1, k);
      for (int32_t j = j0; j < j1; ++j) {
        pt[2 * static_cast<std::size_t>(j)] = lq[j];
        pt[2 * static_cast<std::size_t>(j) + 1] = lp[j];
      }
    }
  };
  // What the kernel of several steps reads of row k at step t.
  auto ligneEtapes = [&](int32_t t) -> const float* {
    if constexpr (V == 1)
      return copie(0, t);
    else
      return paire(t);
  };
  auto valeurIK = [&](int v, int32_t u, int32_t t) -> float& {
    return valeursIK[v][static_cast<std::size_t>(u) * b + t];
  };

  // A small graph's steps take less than the threads would to start: a
  // hierarchy runs Floyd once per element removed.
  constexpr int32_t kNoeudsSansPool = 256;
  TPoolCalcul pool(options.NbFils != 0 ? options.NbFils : n < kNoeudsSansPool ? 1 : 0);

  for (int32_t k0 = 1; k0 <= n; k0 += b) {
    const int32_t nb = std::min(b, n - k0 + 1);
    const int32_t k1 = k0 + nb;
    for (int32_t k = k0; k < k1; ++k) avantEtape(k);

    // The block's own rows on the block's columns, step by step; each
    // value (i, k) met at step k is kept for the rest of those rows.
    for (int32_t t = 0; t < nb; ++t) {
      const int32_t k = k0 + t;
      const float* r[V];
      copiesEtape(t, r);
      copieLigne(k, t, k0, k1);
      for (int32_t u = 0; u < nb; ++u) {
        float a[V];
        for (int v = 0; v < V; ++v) a[v] = valeurIK(v, u, t) = m.Ligne(v, k0 + u)[k];
        if (a[0] < kSansChemin) RelaxeUneEtape<V>(noyau, m, k0 + u, r, a, k0, k1);
      }
    }

    // The block's own rows on the other columns, piece by piece: a column
    // depends on no other.
    const TPlages autres(n, k0, k1);
    Decoupe(autres, kLargeurMorceau, morceaux);
    std::atomic<std::size_t> suivant{0};
    pool.Execute([&](int) {
      for (std::size_t c; (c = suivant.fetch_add(1, std::memory_order_relaxed)) < morceaux.size();) {
        const auto [j0, j1] = morceaux[c];
        for (int32_t t = 0; t < nb; ++t) {
          const int32_t k = k0 + t;
          const float* r[V];
          copiesEtape(t, r);
          copieLigne(k, t, j0, j1);
          for (int32_t u = 0; u < nb; ++u) {
            float a[V];
            for (int v = 0; v < V; ++v) a[v] = valeurIK(v, u, t);
            if (a[0] < kSansChemin) RelaxeUneEtape<V>(noyau, m, k0 + u, r, a, j0, j1);
          }
        }
      }
    });

    // Every other row: first its columns of the block, step by step, which
    // gives its value (i, k) at each step; then all the steps at once on
    // its other columns, panel by panel, the rows of a group one after the
    // other so that the copies of a panel are read from the nearest cache.
    Decoupe(autres, kLignesParGroupe, groupes);
    Decoupe(autres, kLargeurPanneauFloyd / V, morceaux);
    suivant = 0;
    pool.Execute([&](int) {
      float valeurs[kLignesParGroupe][V][kTailleBlocFloydMax];
      const float* lignesK[kLignesParGroupe][kTailleBlocFloydMax];
      int32_t nbEtapes[kLignesParGroupe];
      for (std::size_t g; (g = suivant.fetch_add(1, std::memory_order_relaxed)) < groupes.size();) {
        const auto [i0, i1] = groupes[g];
        bool active = false;
        for (int32_t i = i0; i < i1; ++i) {
          int32_t& e = nbEtapes[i - i0];
          e = 0;
          for (int32_t t = 0; t < nb; ++t) {
            float a[V];
            for (int v = 0; v < V; ++v) a[v] = m.Ligne(v, i)[k0 + t];
            if (!(a[0] < kSansChemin)) continue;
            const float* r[V];
            copiesEtape(t, r);
            RelaxeUneEtape<V>(noyau, m, i, r, a, k0, k1);
            for (int v = 0; v < V; ++v) valeurs[i - i0][v][e] = a[v];
            lignesK[i - i0][e] = ligneEtapes(t);
            ++e;
          }
          active |= e > 0;
        }
        if (!active) continue;
        for (const auto& [j0, j1] : morceaux)
          for (int32_t i = i0; i < i1; ++i) {
            if (nbEtapes[i - i0] == 0) continue;
            const float* a[V];
            for (int v = 0; v < V; ++v) a[v] = valeurs[i - i0][v];
            RelaxeEtapes<V>(noyau, m, i, lignesK[i - i0], a, nbEtapes[i - i0], j0, j1);
          }
      }
    });
  }
  return true;
}

}  // namespace

bool FloydOrienteRapide(TMatriceDense<float>& d, const std::function<void(int32_t)>& avantEtape,
                        const TOptionsFloydRapide& options) {
  const int32_t n = static_cast<int32_t>(d.N());
  if (!PermetFloydRapide(d)) return false;
  if (n == 0) return true;
  return FloydParBlocs<1>(TRangees<1>{{d.Ligne(0)}, d.Cote()}, n, avantEtape, options);
}

bool FloydCircuiteRapide(TMatriceDense<float>& p, TMatriceDense<float>& s, const std::function<void(int32_t)>& avantEtape,
                         const TOptionsFloydRapide& options) {
  const int32_t n = static_cast<int32_t>(p.N());
  if (s.N() != p.N()) return false;
  if (!PermetFloydRapide(p) || !PermetFloydRapide(s) || ContientNaN(p) || ContientNaN(s)) return false;
  if (n == 0) return true;
  return FloydParBlocs<2>(TRangees<2>{{p.Ligne(0), s.Ligne(0)}, p.Cote()}, n, avantEtape, options);
}

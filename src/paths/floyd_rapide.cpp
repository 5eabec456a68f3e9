#include "paths/floyd_rapide.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <new>
#include <vector>

#include "paths/floyd_noyau.h"
#include "paths/pool_calcul.h"

namespace {

constexpr int32_t kTailleBlocFloydDefaut = 64;
constexpr int32_t kTailleBlocFloydMax = 256;
constexpr int32_t kLargeurMorceau = 512;  // columns per piece of a block's own rows
constexpr int32_t kLargeurPanneauFloyd = 128;  // columns per panel of the other rows: the copies of a panel stay in L1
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
  const std::size_t n = d.N();
  for (std::size_t i = 1; i <= n; ++i) {
    const float* l = d.Ligne(i);
    bool negatif = false;
    for (std::size_t j = 1; j <= n; ++j) negatif |= std::signbit(l[j]);
    if (negatif) return false;
  }
  return true;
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

bool FloydOrienteRapide(TMatriceDense<float>& d, const std::function<void(int32_t)>& avantEtape,
                        const TOptionsFloydRapide& options) {
  const int32_t n = static_cast<int32_t>(d.N());
  if (!PermetFloydRapide(d)) return false;
  if (n == 0) return true;

  const TNoyauFloyd noyau = ChoisitNoyau(options.Jeu);
  const int32_t demande = options.TailleBloc > 0 ? options.TailleBloc : kTailleBlocFloydDefaut;
  const int32_t b = std::min({demande, kTailleBlocFloydMax, n});
  const std::size_t cote = d.Cote();
  float* const base = d.Ligne(0);
  auto ligne = [&](int32_t i) { return base + static_cast<std::size_t>(i) * cote; };

  // Everything is obtained before the first cell changes, so that a refusal
  // leaves d for the plain loop.
  std::vector<float> copies, valeursIK;
  std::vector<std::pair<int32_t, int32_t>> morceaux, groupes;
  try {
    copies.resize(static_cast<std::size_t>(b) * cote);
    valeursIK.resize(static_cast<std::size_t>(b) * b);
    morceaux.reserve(static_cast<std::size_t>(n / std::min(kLargeurMorceau, kLargeurPanneauFloyd) + 3));
    groupes.reserve(static_cast<std::size_t>(n / kLignesParGroupe + 3));
  } catch (const std::bad_alloc&) {
    return false;
  }
  auto copie = [&](int32_t t) { return copies.data() + static_cast<std::size_t>(t) * cote; };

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
      std::copy(ligne(k) + k0, ligne(k) + k1, copie(t) + k0);
      for (int32_t u = 0; u < nb; ++u) {
        float* di = ligne(k0 + u);
        const float a = di[k];
        valeursIK[static_cast<std::size_t>(u) * b + t] = a;
        if (a < kSansChemin) noyau.RelaxeSegment(di, copie(t), a, k0, k1);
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
          std::copy(ligne(k) + j0, ligne(k) + j1, copie(t) + j0);
          for (int32_t u = 0; u < nb; ++u) {
            const float a = valeursIK[static_cast<std::size_t>(u) * b + t];
            if (a < kSansChemin) noyau.RelaxeSegment(ligne(k0 + u), copie(t), a, j0, j1);
          }
        }
      }
    });

    // Every other row: first its columns of the block, step by step, which
    // gives its value (i, k) at each step; then all the steps at once on
    // its other columns, panel by panel, the rows of a group one after the
    // other so that the copies of a panel are read from the nearest cache.
    Decoupe(autres, kLignesParGroupe, groupes);
    Decoupe(autres, kLargeurPanneauFloyd, morceaux);
    suivant = 0;
    pool.Execute([&](int) {
      float valeurs[kLignesParGroupe][kTailleBlocFloydMax];
      const float* lignesK[kLignesParGroupe][kTailleBlocFloydMax];
      int32_t nbEtapes[kLignesParGroupe];
      for (std::size_t g; (g = suivant.fetch_add(1, std::memory_order_relaxed)) < groupes.size();) {
        const auto [i0, i1] = groupes[g];
        bool active = false;
        for (int32_t i = i0; i < i1; ++i) {
          float* di = ligne(i);
          int32_t& e = nbEtapes[i - i0];
          e = 0;
          for (int32_t t = 0; t < nb; ++t) {
            const float a = di[k0 + t];
            if (!(a < kSansChemin)) continue;
            noyau.RelaxeSegment(di, copie(t), a, k0, k1);
            valeurs[i - i0][e] = a;
            lignesK[i - i0][e] = copie(t);
            ++e;
          }
          active |= e > 0;
        }
        if (!active) continue;
        for (const auto& [j0, j1] : morceaux)
          for (int32_t i = i0; i < i1; ++i)
            if (nbEtapes[i - i0] > 0)
              noyau.RelaxeSegmentEtapes(ligne(i), lignesK[i - i0], valeurs[i - i0], nbEtapes[i - i0], j0, j1);
      }
    });
  }
  return true;
}

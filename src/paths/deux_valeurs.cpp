/*
 * Two-value minimal paths run in a fixed order. InitialiseMatricesCircuite fills the primary
 * MatFloyd and the secondary MatFloydSecondaire from MatArcsMin; then one of the two Calcule
 * functions relaxes them in place and copies both into CheMin. The Calcule functions check only
 * that the three matrices have side NbNoeuds + 1, so they refuse when initialisation was not run
 * or the graph was resized since. Each tries FloydCircuiteRapide first and falls back to the
 * reference loop when memory is short or the fast form declines; the non-oriented run also needs
 * NonOrienteCommeOriente.
 */
#include "paths/deux_valeurs.h"

#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "paths/memoire.h"
#include "paths/pool_calcul.h"

namespace {


// Only these four valuation names let a size mismatch rebuild MatArcsMin; with any other it is
// left as it is and initialisation fails.
bool EstPaireDeValeurs(const std::string& v) {
  return v == "Distance2Temps" || v == "Temps2Distance" || v == "Distance2DistEuclid" || v == "Temps2DistEuclid";
}

bool MatricesDeuxValeursPretes(const TModele& m) {
  const auto cote = static_cast<std::size_t>(m.NbNoeuds) + 1;
  // The side is NbNoeuds + 1 because rows and columns are indexed from 1.
  return m.Chemins.MatFloyd.Cote() == cote && m.Chemins.CheMin.Cote() == cote &&
         m.DeuxValeurs.MatFloydSecondaire.Cote() == cote;
}

// The fast form's copies of the rows of one block, both values.
bool PlacePourFloydCircuite(const TModele& m) {
  // For n = 999 this asks 2 × 256 × 4 × 1000 = 2 048 000 bytes.
  return MemoireSuffisante(m, 2ull * 256 * 4 * static_cast<std::uint64_t>(m.NbNoeuds + 1));
}

// Both values into CheMin, then 1 and 1 on its diagonal: the callers
// divide by these values and a two-value run must never give 0 there.
void CopieDansCheMin(TModele& m) {
  TMatricesChemins& c = m.Chemins;
  const TMatriceDense<float>& s = m.DeuxValeurs.MatFloydSecondaire;
  const int32_t n = m.NbNoeuds;
  const char* const message = "Implémentation de CheMin...";
  // With no node there is nothing to copy and no progression is shown.
  if (n < 1) return;
  AfficheProgression(m, n, 1, message);
  PourLesLignesParBlocs(
      n,
      [&](int32_t i) {
        const float* pi = c.MatFloyd.Ligne(i);
        const float* si = s.Ligne(i);
        TCheminMinimal* ci = c.CheMin.Ligne(i);
        for (int32_t j = 1; j <= n; ++j) {
          ci[j].Valeur = pi[j];
          ci[j].Valeur2 = si[j];
        }
        // These are written after the row loop, so they replace the diagonal values just copied.
        ci[i].Valeur = 1;
        ci[i].Valeur2 = 1;
      },
      [&](int32_t fin) { AfficheProgression(m, n, fin, message); });
}

}  // namespace

bool InitialiseMatricesCircuite(TModele& m) {
  TMatricesChemins& c = m.Chemins;
  TMatriceDense<float>& secondaire = m.DeuxValeurs.MatFloydSecondaire;
  const int32_t n = m.NbNoeuds;
  const auto taille = static_cast<std::size_t>(n);

  // The graph changed since the two-value build, or an indicator released
  // the matrix: built again for the pair in use rather than read outside
  // its bounds.
  if (c.MatArcsMin.Cote() != taille + 1 && EstPaireDeValeurs(m.Valuation))
    RemplitMatriceArcsMinimauxCircuite(m, m.Valuation);
  // The side is still wrong: either the valuation is not a pair, or the rebuild did not give this
  // size.
  if (c.MatArcsMin.Cote() != taille + 1) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  const std::uint64_t besoin = TMatriceDense<TCheminMinimal>::Octets(taille) + 2 * TMatriceDense<float>::Octets(taille);
  if (!MemoireSuffisante(m, besoin, c.CheMin.OctetsOccupes() + c.MatFloyd.OctetsOccupes() + secondaire.OctetsOccupes())) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  // Matrices of this size, left by a run before, are zeroed where they stand.
  RedimensionneAZero(taille, c.CheMin, c.MatFloyd, secondaire);

  PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i) {
      const TArcMinimal* ai = c.MatArcsMin.Ligne(i);
      float* pi = c.MatFloyd.Ligne(i);
      float* si = secondaire.Ligne(i);
      for (int32_t j = 1; j <= n; ++j) {
        // A zero primary value is read as no arc, so both values get kSansChemin, which the
        // relaxation loops skip as a leg.
        if (ai[j].Valeur == 0) {
          pi[j] = kSansChemin;
          si[j] = kSansChemin;
        } else {
          pi[j] = ai[j].Valeur;
          si[j] = ai[j].Valeur2;
        }
      }
      // Zero on the diagonal is set after the row, so it overrides any arc from i to itself.
      pi[i] = 0;
      si[i] = 0;
    }
  });
  return true;
}

void FloydCircuiteOrienteReference(TMatriceDense<float>& p, TMatriceDense<float>& s,
                                   const std::function<void(int32_t)>& avantEtape) {
  const int32_t n = static_cast<int32_t>(p.N());
  for (int32_t k = 1; k <= n; ++k) {
    avantEtape(k);
    for (int32_t i = 1; i <= n; ++i) {
      if (p(i, k) >= kSansChemin) continue;
      for (int32_t j = 1; j <= n; ++j) {
        const float somme = p(i, k) + p(k, j);
        // A strictly smaller primary sum replaces both cells, the secondary value taken from the
        // same two legs, so s stays the secondary value of the path that p holds.
        if (somme < p(i, j)) {
          p(i, j) = somme;
          s(i, j) = s(i, k) + s(k, j);
        } else if (somme == p(i, j)) {
          // Equal primary values: the secondary one decides.
          const float t = s(i, k) + s(k, j);
          if (t < s(i, j)) s(i, j) = t;
        }
      }
    }
  }
}

void FloydCircuiteNonOrienteReference(TMatriceDense<float>& p, TMatriceDense<float>& s,
                                      const std::function<void(int32_t)>& avantEtape) {
  const int32_t n = static_cast<int32_t>(p.N());
  for (int32_t k = 1; k <= n; ++k) {
    avantEtape(k);
    for (int32_t i = 1; i <= n; ++i) {
      if (p(i, k) >= kSansChemin) continue;
      // Only j > i is relaxed: p(k, j) below the diagonal is read from cells that every change
      // keeps equal to their mirror.
      for (int32_t j = i + 1; j <= n; ++j) {
        const float somme = p(i, k) + p(k, j);
        if (somme < p(i, j)) {
          p(i, j) = somme;
          s(i, j) = s(i, k) + s(k, j);
          p(j, i) = p(i, j);
          s(j, i) = s(i, j);
        } else if (somme == p(i, j)) {
          const float t = s(i, k) + s(k, j);
          if (t < s(i, j)) {
            s(i, j) = t;
            s(j, i) = s(i, j);
          }
        }
      }
    }
  }
}

bool CalculeFloydCircuiteOriente(TModele& m) {
  // This fails when initialisation was not run, failed, or the graph was resized since.
  if (!MatricesDeuxValeursPretes(m)) return false;
  const int32_t n = m.NbNoeuds;
  TMatriceDense<float>& p = m.Chemins.MatFloyd;
  TMatriceDense<float>& s = m.DeuxValeurs.MatFloydSecondaire;
  auto progression = [&](int32_t k) { AfficheTempsDeCalcul(m, n, k, "Floyd circuité orienté..."); };
  // The fast form leaves the matrices untouched when it returns false, so the reference loop
  // starts from the initial values.
  if (!PlacePourFloydCircuite(m) || !FloydCircuiteRapide(p, s, progression))
    FloydCircuiteOrienteReference(p, s, progression);
  CopieDansCheMin(m);
  return true;
}

bool CalculeFloydCircuiteNonOriente(TModele& m) {
  if (!MatricesDeuxValeursPretes(m)) return false;
  const int32_t n = m.NbNoeuds;
  TMatriceDense<float>& p = m.Chemins.MatFloyd;
  TMatriceDense<float>& s = m.DeuxValeurs.MatFloydSecondaire;
  auto progression = [&](int32_t k) { AfficheTempsDeCalcul(m, n, k, "Floyd circuité non orienté..."); };
  // The symmetry check comes first, and any one failing test falls back to the non-oriented
  // reference loop.
  if (!NonOrienteCommeOriente(p, s) || !PlacePourFloydCircuite(m) || !FloydCircuiteRapide(p, s, progression))
    FloydCircuiteNonOrienteReference(p, s, progression);
  // Row by row over the whole matrix: the same cells as the upper
  // triangle and its mirror, the diagonal being set to 1 just after.
  CopieDansCheMin(m);
  return true;
}

#include "paths/floyd.h"

#include "model/modele.h"
#include "paths/floyd_rapide.h"
#include "paths/memoire.h"
#include "paths/pool_calcul.h"

namespace {


bool MatricesFloydPretes(const TModele& m) {
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  return m.Chemins.MatFloyd.Cote() == n + 1 && m.Chemins.CheMin.Cote() == n + 1;
}

// The fast form's copies of the rows of one block.
bool PlacePourFloydRapide(const TModele& m) {
  return MemoireSuffisante(m, 256ull * 4 * static_cast<std::uint64_t>(m.NbNoeuds + 1));
}

}  // namespace

void FloydOrienteReference(TMatriceDense<float>& d, const std::function<void(int32_t)>& avantEtape) {
  const int32_t n = static_cast<int32_t>(d.N());
  for (int32_t k = 1; k <= n; ++k) {
    avantEtape(k);
    const float* dk = d.Ligne(k);
    for (int32_t i = 1; i <= n; ++i) {
      float* di = d.Ligne(i);
      const float dik = di[k];
      // With no negative value a leg through an unreachable k never
      // improves a cell, so the row is skipped.
      if (!(dik < kSansChemin)) continue;
      for (int32_t j = 1; j <= n; ++j) {
        const float s = dik + dk[j];
        if (s < di[j]) di[j] = s;
      }
    }
  }
}

void FloydNonOrienteReference(TMatriceDense<float>& d, const std::function<void(int32_t)>& avantEtape) {
  const int32_t n = static_cast<int32_t>(d.N());
  for (int32_t k = 1; k <= n; ++k) {
    avantEtape(k);
    for (int32_t i = 1; i <= n; ++i) {
      const float dik = d(i, k);
      if (!(dik < kSansChemin)) continue;
      for (int32_t j = i + 1; j <= n; ++j) {
        const float s = dik + d(k, j);
        if (s < d(i, j)) {
          d(i, j) = s;
          d(j, i) = s;
        }
      }
    }
  }
}

bool CalculeFloydOriente(TModele& m) {
  if (!MatricesFloydPretes(m)) return false;
  TMatricesChemins& c = m.Chemins;
  const int32_t n = m.NbNoeuds;
  auto progression = [&](int32_t k) { AfficheTempsDeCalcul(m, n, k, "Calcul Floyd orienté..."); };
  if (!PlacePourFloydRapide(m) || !FloydOrienteRapide(c.MatFloyd, progression))
    FloydOrienteReference(c.MatFloyd, progression);

  TSablier sablier(m.Plateforme);
  PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i) {
      const float* di = c.MatFloyd.Ligne(i);
      TCheminMinimal* ci = c.CheMin.Ligne(i);
      for (int32_t j = 1; j <= n; ++j) ci[j].Valeur = di[j];
    }
  });
  m.Affichage.Fenetre.Rafraichit();
  return true;
}

bool CalculeFloydNonOriente(TModele& m) {
  if (!MatricesFloydPretes(m)) return false;
  TMatricesChemins& c = m.Chemins;
  const int32_t n = m.NbNoeuds;
  auto progression = [&](int32_t k) { AfficheTempsDeCalcul(m, n, k, "Calcul Floyd non orienté..."); };
  // On a symmetric matrix within 0..32000 the oriented steps give the
  // non-oriented result to the bit; anything else keeps the plain loop.
  if (!EstSymetriqueSansDepassement(c.MatFloyd) || !PlacePourFloydRapide(m) ||
      !FloydOrienteRapide(c.MatFloyd, progression))
    FloydNonOrienteReference(c.MatFloyd, progression);

  TSablier sablier(m.Plateforme);
  // Every pair off the diagonal, each from its own cell: the diagonal of
  // CheMin keeps what it was dimensioned with.
  PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i) {
      const float* di = c.MatFloyd.Ligne(i);
      TCheminMinimal* ci = c.CheMin.Ligne(i);
      for (int32_t j = 1; j <= n; ++j)
        if (j != i) ci[j].Valeur = di[j];
    }
  });
  m.Affichage.Fenetre.Rafraichit();
  return true;
}

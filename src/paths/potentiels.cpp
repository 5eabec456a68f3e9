/*
 * Turns each row i of the path matrix into one node value: a sum over every node j of its
 * population, either counted whole within a threshold or weighted by a decreasing function of d(i,
 * j). Each function first checks that the matrix covers the graph, clearing the values otherwise,
 * then writes v[i] for i from 1 to n. Only the threshold count reports progress, once per row.
 */
#include "paths/potentiels.h"

#include <cmath>
#include <vector>

#include "model/progression.h"
#include "paths/indicateurs_communs.h"

namespace {

// Distance decay of the power potential: the term is P(j) at distance 0
// and about P(j) × 0.0022 at the no-path value.
constexpr double kDistancePuissance = 25;
constexpr double kExposantPuissance = 0.8557;

}  // namespace

bool CalculeQuantiteAccessible(TModele& m) {
  if (!CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m), false;
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  const double seuil = m.IndicateursChemins.SeuilQuantiteAccessible;
  for (int32_t i = 1; i <= n; ++i) {
    AfficheTempsDeCalcul(m, n, i, "Calcul de la quantité accessible en un temps donné");
    const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(i);
    double s = 0;
    for (int32_t j = 1; j <= n; ++j)
      if (ligne[j].Valeur <= seuil) s += m.Noeuds[j].Population;
    v[i] = s;
  }
  return true;
}

bool CalculePotentielExponentiel(TModele& m) {
  if (!CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m), false;
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  const double alpha = m.IndicateursChemins.AlphaPotentiel;
  for (int32_t i = 1; i <= n; ++i) {
    const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(i);
    double s = 0;
    for (int32_t j = 1; j <= n; ++j) {
      const double d = ligne[j].Valeur;
      // The squared distance makes the decay quicken with distance: α = 0.01 and d = 10 give
      // exp(−1), about 0.37 of P(j).
      s += m.Noeuds[j].Population * std::exp(-alpha * std::pow(d, 2));
    }
    v[i] = s;
  }
  return true;
}

bool CalculePotentielPuissance(TModele& m) {
  if (!CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m), false;
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  // echelle cancels the power at distance 0, so d = 0 gives P(j) exactly and d = 1 gives P(j) ×
  // (25/26)^0.8557, about 0.967 P(j).
  const double echelle = std::pow(kDistancePuissance, kExposantPuissance);
  for (int32_t i = 1; i <= n; ++i) {
    const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(i);
    double s = 0;
    for (int32_t j = 1; j <= n; ++j) {
      const double d = ligne[j].Valeur;
      s += m.Noeuds[j].Population * echelle * std::pow(d + kDistancePuissance, -kExposantPuissance);
    }
    v[i] = s;
  }
  return true;
}

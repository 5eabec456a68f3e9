/*
 * Fills ValeursIndicateur with one value per node, from index 1, using either the path matrix
 * CheMin or straight-line distances between node coordinates. Each path-based indicator first
 * checks that CheMin covers the graph, then takes a zeroed result vector and reads CheMin row by
 * row, a row being the paths leaving one origin. Arrival indicators add each row into every
 * destination's slot, while departure indicators work within a single row. The weighted variants
 * write 1.0 into the diagonal of CheMin itself, so any later reader sees it. The straight-line
 * indicators skip the coverage check and rebuild one distance row per node.
 */
#include "paths/indicateurs_chemins.h"

#include <algorithm>
#include <vector>

#include "model/progression.h"
#include "paths/distances_euclidiennes.h"
#include "paths/indicateurs_communs.h"

namespace {

constexpr int32_t kSeuilCentralite = 2000;  // inhabitants, strictly above
constexpr int32_t kSeuilPondere = 50000;    // inhabitants, strictly above
constexpr const char* kMessageEuclidien = "Création de la matrice des distances euclidiennes...";

// Gives 0 instead of dividing by zero; the indicators rely on this for the nodes they cannot
// measure, such as a node whose column sum is 0.
double Ratio(double numerateur, double denominateur) { return denominateur == 0 ? 0.0 : numerateur / denominateur; }

// Column sums of CheMin, taken row by row so the matrix is read in memory
// order; each column still adds its cells from origin 1 to origin N.
std::vector<double> SommesColonnes(const TModele& m) {
  const int32_t n = m.NbNoeuds;
  std::vector<double> a(n + 1, 0.0);
  for (int32_t j = 1; j <= n; ++j) {
    const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(j);
    // a[i] collects CheMin(j, i), the path from origin j to destination i; a[0] stays 0 and is
    // never read.
    for (int32_t i = 1; i <= n; ++i) a[i] += ligne[i].Valeur;
  }
  return a;
}

void DiagonaleAUn(TModele& m) {
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) m.Chemins.CheMin(i, i).Valeur = 1.0;
}

// Counts the nodes strictly above seuil; the weighted means divide by this count less one, leaving
// out the node's own path.
int32_t CompteNoeudsAuDessus(const TModele& m, int32_t seuil) {
  int32_t k = 0;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i)
    if (m.Noeuds[i].Population > seuil) ++k;
  return k;
}

}  // namespace

bool CalculeCentraliteArrivee(TModele& m) {
  if (!CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  // An empty graph keeps its single element 0, which also keeps the mean below from dividing by
  // zero.
  if (n == 0) return true;
  const std::vector<double> a = SommesColonnes(m);
  double total = 0;
  for (int32_t k = 1; k <= n; ++k) total += a[k];
  const double moyenne = total / n;
  // Example: column sums 10, 20 and 30 give a mean of 20 and values of 200, 100 and about 66.7, so
  // a node reached by shorter paths than average scores above 100.
  for (int32_t i = 1; i <= n; ++i) v[i] = Ratio(100.0 * moyenne, a[i]);
  return true;
}

bool CalculeCentraliteDepart(TModele& m) {
  if (!CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  std::vector<char> dansQ(n + 1, 0);
  int32_t tailleQ = 0;
  for (int32_t i = 1; i <= n; ++i) {
    // Nodes at or below the threshold stay outside Q and keep the 0 that the dimensioning set.
    if (m.Noeuds[i].Population <= kSeuilCentralite) continue;
    dansQ[i] = 1;
    ++tailleQ;
  }
  // No node qualifies, so every value stays 0.
  if (tailleQ == 0) return true;
  std::vector<double> e(n + 1, 0.0);
  double total = 0;
  for (int32_t i = 1; i <= n; ++i) {
    if (!dansQ[i]) continue;
    // Only paths between two members of Q are added, and the node's own diagonal cell is one of
    // them.
    const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(i);
    for (int32_t j = 1; j <= n; ++j)
      if (dansQ[j]) e[i] += ligne[j].Valeur;
    total += e[i];
  }
  // Example: Q row sums of 4 and 12 give a mean of 8 and values of 2 and about 0.67.
  const double moyenne = total / tailleQ;
  for (int32_t i = 1; i <= n; ++i)
    if (dansQ[i]) v[i] = Ratio(moyenne, e[i]);
  return true;
}

bool CalculeCentraliteEuclidienne(TModele& m) {
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  std::vector<float> d(static_cast<std::size_t>(n) + 1);
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageEuclidien);
    RemplitLigneDistancesEuclidiennes(m, i, d.data());
    float plusGrande = 0;
    // plusGrande starts at 0, so the result is never below 0.
    for (int32_t j = 1; j <= n; ++j) plusGrande = std::max(plusGrande, d[j]);
    v[i] = plusGrande;
  }
  return true;
}

bool CalculeSommeCheminsArrivee(TModele& m) {
  if (!CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  const TIndicateursChemins& ic = m.IndicateursChemins;
  // This branch takes precedence over Pond: each origin row j adds Population(j) times its path to
  // every destination i.
  if (ic.PonderationParPopulation) {
    // A node's own inhabitants count at path value 1.
    DiagonaleAUn(m);
    for (int32_t j = 1; j <= n; ++j) {
      const double p = m.Noeuds[j].Population;
      const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(j);
      for (int32_t i = 1; i <= n; ++i) v[i] += p * ligne[i].Valeur;
    }
    return true;
  }
  if (ic.ZekForCM.Pond) DiagonaleAUn(m);
  const std::vector<double> a = SommesColonnes(m);
  // With Pond, a node of 0 inhabitants gets 0 through Ratio instead of a division by zero.
  for (int32_t i = 1; i <= n; ++i) v[i] = ic.ZekForCM.Pond ? Ratio(a[i], m.Noeuds[i].Population) : a[i];
  return true;
}

bool CalculeSommeCheminsDepart(TModele& m) {
  if (!CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  const bool pondere = m.IndicateursChemins.ZekForCM.Pond;
  // k is needed only for the weighted mean; it counts the nodes above 50000.
  const int32_t k = pondere ? CompteNoeudsAuDessus(m, kSeuilPondere) : 0;
  for (int32_t i = 1; i <= n; ++i) {
    const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(i);
    if (!pondere) {
      for (int32_t j = 1; j <= n; ++j) v[i] += ligne[j].Valeur;
      continue;
    }
    // Nodes at or below the threshold keep 0.
    if (m.Noeuds[i].Population <= kSeuilPondere) continue;
    double s = 0;
    for (int32_t j = 1; j <= n; ++j)
      if (m.Noeuds[j].Population > kSeuilPondere) s += ligne[j].Valeur;
    // Example: with k = 4 large nodes, s is divided by 3; with k = 1 the denominator is 0 and
    // Ratio gives 0.
    v[i] = Ratio(s, k - 1);
  }
  return true;
}

bool CalculeSommeDistancesEuclidiennes(TModele& m) {
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  const bool pondere = m.IndicateursChemins.ZekForCM.Pond;
  const int32_t k = pondere ? CompteNoeudsAuDessus(m, kSeuilPondere) : 0;
  // D(j, i) is D(i, j): the differences only change sign.
  std::vector<float> d(static_cast<std::size_t>(n) + 1);
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageEuclidien);
    const bool grand = m.Noeuds[i].Population > kSeuilPondere;
    // Under Pond, the rows of small nodes are skipped without computing their distances, so those
    // nodes keep 0.
    if (pondere && !grand) continue;
    RemplitLigneDistancesEuclidiennes(m, i, d.data());
    // The weighted mean leaves the node's own cell out.
    if (pondere) d[i] = 0;
    // Straight-line values are added in single precision.
    float s = 0;
    for (int32_t j = 1; j <= n; ++j) {
      if (pondere && m.Noeuds[j].Population <= kSeuilPondere) continue;
      s += d[j];
    }
    v[i] = pondere ? Ratio(s, k - 1) : s;
  }
  return true;
}

bool CalculeEquiteArrivee(TModele& m) {
  if (!CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  for (int32_t j = 1; j <= n; ++j) {
    const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(j);
    // v starts at 0, so each slot ends as the maximum of 0 and every path arriving at i.
    for (int32_t i = 1; i <= n; ++i) v[i] = std::max(v[i], static_cast<double>(ligne[i].Valeur));
  }
  return true;
}

bool CalculeEquiteDepart(TModele& m) {
  if (!CheMinCouvreLeGraphe(m)) return RetireValeursIndicateur(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  for (int32_t i = 1; i <= n; ++i) {
    const TCheminMinimal* ligne = m.Chemins.CheMin.Ligne(i);
    for (int32_t j = 1; j <= n; ++j) v[i] = std::max(v[i], static_cast<double>(ligne[j].Valeur));
  }
  return true;
}

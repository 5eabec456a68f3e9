// What the indicators drawn from the path matrices share: the readiness of
// the path matrix for the graph in use, the result vector dimensioned anew,
// and the straight-line distance between two nodes.
#pragma once

#include <cmath>
#include <vector>

#include "model/modele.h"

// The path matrix covers every node of the graph in use. A graph edited
// since the last path run may have more nodes than the matrix: no indicator
// reads beyond it.
inline bool CheMinCouvreLeGraphe(const TModele& m) {
  return m.NbNoeuds <= 0 || static_cast<int32_t>(m.Chemins.CheMin.N()) >= m.NbNoeuds;
}

// ValeursIndicateur dimensioned anew for the nodes, all 0.
inline std::vector<double>& RedimensionneValeursIndicateur(TModele& m) {
  std::vector<double>& v = m.IndicateursChemins.ValeursIndicateur;
  v.assign(static_cast<std::size_t>(m.NbNoeuds > 0 ? m.NbNoeuds : 0) + 1, 0.0);
  return v;
}

// No result: element 0 alone, which the node-value writer refuses.
inline void RetireValeursIndicateur(TModele& m) { m.IndicateursChemins.ValeursIndicateur.assign(1, 0.0); }

// The differences of coordinates in single precision, squares, sum and root
// in double precision, kept in single precision as the straight-line
// matrix holds it.
inline float DistanceEuclidienneNoeuds(const TNoeud& a, const TNoeud& b) {
  const float dx = a.X - b.X;
  const float dy = a.Y - b.Y;
  return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

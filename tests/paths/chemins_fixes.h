// Nodes and a path matrix given cell by cell, as a path run would have left
// them, for the indicators that read CheMin and MatPrec.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/graphe.h"
#include "model/modele.h"

// Nodes 1..N coded 10, 20, ... with these populations (and coordinates).
inline void FixeNoeuds(TModele& m, const std::vector<int32_t>& populations, const std::vector<double>& x = {},
                       const std::vector<double>& y = {}) {
  for (std::size_t i = 0; i < populations.size(); ++i)
    AjouteNoeud(m, "Noeud " + std::to_string(i + 1), 10.0 * (i + 1), populations[i], i < x.size() ? x[i] : 0,
                i < y.size() ? y[i] : 0, 0);
}

// CheMin from its rows, origin 1 first.
inline void FixeCheMin(TModele& m, const std::vector<std::vector<double>>& lignes) {
  const auto n = lignes.size();
  m.Chemins.CheMin.Dimensionne(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) m.Chemins.CheMin(i + 1, j + 1).Valeur = lignes[i][j];
}

// MatPrec from its rows of predecessors, origin 1 first, as path recovery
// left it after a run under "Temps".
inline void FixeMatPrec(TModele& m, const std::vector<std::vector<int16_t>>& lignes) {
  const auto n = lignes.size();
  m.Chemins.MatPrec.Dimensionne(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) m.Chemins.MatPrec(i + 1, j + 1).Precedent = lignes[i][j];
  m.Chemins.MatArcsMin.Dimensionne(n);
  TCalculEffectue& e = m.CalculChemins.Calcul;
  e.Valuation = "Temps";
  e.NbNoeuds = static_cast<int32_t>(n);
  e.GenerationArcsMin = m.Chemins.MatArcsMin.Generation();
  e.TracesRecuperes = true;
}

inline std::vector<double> Valeurs(const TModele& m) {
  const auto& v = m.CalculChemins.ValeursIndicateur;
  return std::vector<double>(v.begin() + (v.empty() ? 0 : 1), v.end());
}

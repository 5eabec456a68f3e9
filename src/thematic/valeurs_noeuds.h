// One value per working node for the value mode chosen, ordered by
// decreasing absolute value, and the size factor of each node's circle.
// Callers run the three in this order.
#pragma once

#include <string>

struct TModele;

// Keys: "Valeur1", "Valeur2", "Multiplication", "Différences absolues",
// "Différences relatives", "Populations"; any other key gives zeros.
void CalculeValeursNoeuds(TModele& m, const std::string& cle);
// Stable: equal absolute values keep node order. The factors move along.
void TrieValeursNoeuds(TModele& m);
// Reports its own failure ("Erreur dans le dimensionnement des ronds").
void DimensionneRonds(TModele& m, const std::string& cle);

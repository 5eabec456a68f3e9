// Population reachable within a threshold and the two population
// potentials, from the path matrix of the last path run and the node
// populations. Each dimensions ValeursIndicateur anew and fills it; the node
// itself is always among the nodes summed. Each returns false, leaving no
// values, when the path matrix does not cover the graph in use.
#pragma once

struct TModele;

// Σ P(j) over the nodes j with d(i, j) ≤ SeuilQuantiteAccessible; a
// threshold of 32000 or more also counts the unreachable nodes.
bool CalculeQuantiteAccessible(TModele& m);
// Σ P(j) · exp(−α · d(i, j)²), α = AlphaPotentiel.
bool CalculePotentielExponentiel(TModele& m);
// Σ P(j) · 25^0.8557 · (d(i, j) + 25)^−0.8557: P(j) at distance 0.
bool CalculePotentielPuissance(TModele& m);

// Paths rebuilt from the path values: the predecessor matrix completed for
// every pair, one path listed step by step into ArcsChemin, and the
// predecessor matrix written as a text file.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// Completes MatPrec from CheMin and MatArcsMin: for each pair, the lowest
// node k whose direct arc k -> j closes the path, the sum of the path to k
// and of that arc matching the path value to the hundredth; when none
// matches, the k whose sum comes nearest. A pair without a path gets no
// predecessor; the diagonal gets (i, 1.0). Refused with a message when no
// "Distance" or "Temps" run made the matrices of the graph in use.
bool RecupereTracesCheminsMinimaux(TModele& m);

// For the commands that walk MatPrec: true when it is completed for the
// last run, running the recovery when it is not yet; false, with the
// recovery's message, when no run allows it.
bool AssureTracesCheminsMinimaux(TModele& m);

// Lists in ArcsChemin, from record 1, the steps of the path from origine to
// destination read backwards, each from a node to its predecessor, with the
// mode and value of the arc the path uses there; at most 1000 steps. Lists
// nothing for two nodes with the same code or a pair without a path, and
// stops at a predecessor left at 0.
void ExtraitCheminMinimal(TModele& m, int32_t origine, int32_t destination, int32_t& nombre);

// "MatPrec0.dat": one line per ordered pair, names, predecessor, mode and
// value of the last arc. False, with a message, when it cannot be written.
bool EcritFichierMatricePredecesseurs(TModele& m, const std::string& chemin);

// 32000 and more cannot be told from no path.
inline bool EstSansChemin(double valeur) { return valeur >= 32000.0; }

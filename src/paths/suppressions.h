// The hierarchies run the paths once per element taken out of the graph.
// Those runs do not depend on one another: on a graph small enough for a
// copy of the model to cost little, they are shared among the processors,
// each thread working on its own copy.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TModele;

// One removal made on model w: takes element i out of the graph, runs the
// paths, puts the graph back as it was and gives the element's value.
// False when a run could not be made, its message shown by w's platform.
// Must reach the model only through w.
using TSuppression = std::function<bool(TModele& w, int32_t i, double& valeur)>;

// Makes the removals 1..nb and fills valeurs[1..nb], the progress shown
// under `libelle` as each one is taken in order. A removal that fails or
// wants to speak to the user is made again on m itself, where the user
// sees it, and the following ones after it there: the result is the same
// as removing them all on m in turn. False at the first that fails.
bool ParcourtSuppressions(TModele& m, int32_t nb, const std::string& libelle, const TSuppression& suppression,
                          std::vector<double>& valeurs);

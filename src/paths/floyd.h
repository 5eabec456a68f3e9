// Floyd on the oriented and the non-oriented graph: from the working matrix
// MatFloyd prepared by InitialiseMatricesFloyd to the path values of CheMin.
#pragma once

#include <cstdint>
#include <functional>

#include "paths/matrice_dense.h"

struct TModele;

// The plain triple loops, step k outermost; avantEtape(k) before step k.
// Kept as the reference the fast form must match to the bit.
void FloydOrienteReference(TMatriceDense<float>& d, const std::function<void(int32_t)>& avantEtape);
// Relaxes the upper triangle only and mirrors each change; exact when the
// matrix is symmetric.
void FloydNonOrienteReference(TMatriceDense<float>& d, const std::function<void(int32_t)>& avantEtape);

// MatFloyd relaxed in place, then its values copied into CheMin.Valeur.
// False, nothing computed, when the matrices do not match the graph (their
// initialisation failed or was not run).
bool CalculeFloydOriente(TModele& m);
bool CalculeFloydNonOriente(TModele& m);

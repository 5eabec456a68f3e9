// The two-value minimal-arc matrix built the plain way: the ends of each
// arc found by a scan of the nodes, arc after arc. The indexed build must
// give the same matrix, cell for cell.
#pragma once

#include <string>

struct TModele;

bool RemplitMatriceArcsMinimauxCircuiteParBalayage(TModele& m, const std::string& paire);

// The facet file: one triangle per line by the codes of its three corner
// nodes, in columns 1-10, 12-21 and 23-32.
#pragma once

#include <string>

struct TModele;

// Reads the whole file into a new table, installed only once read; false,
// with the file-error message and the table unchanged, when it cannot be read.
bool LitFichierFacettes(TModele& m, const std::string& chemin);
// Each corner's code becomes the index of the first node that bears it.
void ImplementeFacettes(TModele& m);

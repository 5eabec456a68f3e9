// Existence of a data file, and opening a result file in the external editor.
#pragma once

#include <string>

struct TModele;

// True when the path names an ordinary file (a path ending with a separator:
// a folder holding one). A missing file is reported to the user here, so
// callers add no message of their own.
bool ExisteFichier(TModele& m, const std::string& chemin);

// Starts the editor of the options, with the path as its one argument.
void OuvreEditeurTexte(TModele& m, const std::string& chemin);

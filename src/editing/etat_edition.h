// The editing state of the drawing: no editor ("Rien"), node editing
// ("Noeuds") or arc editing ("Arcs"). It switches the editing flags the
// mouse handlers read, the pressed state of toolbar buttons 12 and 13 and
// the pointer of Ima; the editors hook their windows in through
// TOutilsSouris::FenetresEdition.
#pragma once

#include <string>

struct TModele;

// Any other word changes nothing.
void ChangeEtatEdition(TModele& m, const std::string& etat);

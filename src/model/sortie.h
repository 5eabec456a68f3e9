// The end of the program ("&Quitter" and the closing of the main window):
// nodes and arcs that the user changed and did not write are offered for
// saving first.
#pragma once

struct TModele;

// True when the program may end: nothing to save, "Non", or both files
// written after "Oui"; false on "Annuler" or a cancelled chooser.
bool ConfirmeSortie(TModele& m);

// Opening node-value files, and the transfers of values into the graph:
// value 1 into the nodes' heights, arc values into the road travel times.
#pragma once

#include <string>

struct TModele;

// 1 or 2: the user chooses node-value file 1 or 2; both files are read, the
// per-node values of "Valeur1" or "Valeur2" built, sorted and sized, and the
// statistics dialog shown.
// The node-value records emptied before a file is read into them: they grow
// with the file, never sized by the limit.
void VideValeursNoeuds(TModele& m);
void OuvreFichierNoeudValeur(TModele& m, int numero);
// A node-value file just written becomes file 1, without a dialog.
void OuvreFichierNoeudValeur(TModele& m, const std::string& chemin);

// File 2 is still the start-up default ("...stm313.dat"): no file 2 has
// been chosen, and the default is not read as one.
bool FichierNoeudVal2ParDefaut(const TModele& m);

// The reaction of the statistics dialog to its time-value controls: shows
// or hides the unit frame, clears the node values and reads the files again
// under the new units (file 2 only when one was chosen).
void RelitFichiersNoeudValeur(TModele& m);

// Height of every node of a record's code: |value 1 + 1.00001| / 25000.
void IntegreValeursAuZ(TModele& m);

// Values of arc-value file 1 into the travel times of the arcs of mode
// "Route 70 VI", and the reference speed of the relief from the smallest.
void AffecteArcValAuRelief(TModele& m);

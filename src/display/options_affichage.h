// What the options dialog does to the drawing: the test of the name display
// and the arrows switch it shares with the arc look dialog.
#pragma once

struct TModele;

// "Test d'affichage": the name thresholds and the letter count as the three
// boxes read now, then the nodes and names drawn on cleared pictures. The
// settings file is not read; the boxes have already written their keys.
void btnTestAffichage_Click(TModele& m);

// Turns the arrowheads on one-way arcs on or off and sets the arrows boxes
// of the options dialog and of the arc look dialog to the new state. A
// flag other than 0 or 1 is left alone.
void BasculeFleches(TModele& m);

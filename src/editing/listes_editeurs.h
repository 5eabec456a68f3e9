// The node lists and mode lists shared by the editors and dialogs.
#pragma once

struct TModele;

// Every node list of the editors and dialogs: " " at position 0, then node
// k at position k (15 characters of its name in the editors, the view
// angles and the anamorphosis, the whole 50 elsewhere), no entry chosen.
void RemplitListesNoeuds(TModele& m);

// The node-timetable window's mode list at the arc editor's position; the
// arc-look dialog's colour box and "Arc commun" for the mode it shows.
void SynchroniseModeCourant(TModele& m);

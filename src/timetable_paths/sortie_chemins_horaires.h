// The outputs of the timetable paths dialog: the indicator of every node
// from or to the selected node written as NTM000.dat, then the modes of the
// paths, one path drawn, or the values opened or drawn.
#pragma once

struct TModele;

// Reads the dialog's state and the results dialog's output choice
// ("Carte" or "Fichier").
void EcritResultatsCheminsHoraires(TModele& m);

// Leaving the graph in memory: "&Quitter", the closing of the main window
// and every command that puts another graph in its place (a load, a reload,
// a zoom). Nodes and arcs that the user changed and did not write are
// offered for saving first.
#pragma once

struct TModele;

// What the user is about to do with the graph in memory: the question names it.
enum class TAbandonGraphe { Sortie, Chargement };

// True when the graph in memory may go: nothing to save, "Non", or both
// files written after "Oui" (the choosers propose FichierNoeuds and
// FichierArcs, so the caller asks before it names the next graph's files);
// false on "Annuler" or a cancelled chooser.
bool ConfirmeAbandonGraphe(TModele& m, TAbandonGraphe motif);

// The question of "&Quitter".
bool ConfirmeSortie(TModele& m);

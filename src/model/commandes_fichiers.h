// The main window's graph-file commands: "Fichiers du &graphe... " (choose
// the node and arc files, load, redraw) and the two "Enregistrer" items that
// write the working nodes or arcs.
#pragma once

struct TModele;

// The node file then the arc file, each with its chooser; false when either
// was cancelled (the names in use are kept).
bool ChoisitFichiersGraphe(TModele& m);

void menOuvrir_Click(TModele& m);
void menEditNoeuds_Click(TModele& m);
void menEditArcs_Click(TModele& m);

void InstalleCommandesFichiers(TModele& m);

// Loading a graph: the one load sequence, the installer of the copy as read,
// the short reload of the hierarchies, and the valuation applied to the
// options dialog and the menus.
#pragma once

#include <cstdint>

struct TModele;

// Reads FichierNoeuds and FichierArcs and installs them as the working graph,
// then brings up to date everything that depends on the graph: the settings
// keys naming the files, the mode lists, the minimal-arc matrix, the node
// modes, the arc orientation, the menus and the view. When a file cannot be
// read (already reported by the reader) the graph in use, the settings and
// the menus stay as they were, and the answer is false.
bool ChargeGraphe(TModele& m);

// Reads the files of the graph in use again into the working arrays, with
// the arcs in their file order; no settings, lists, orientation or view.
// False, with the graph left as it was, when a file cannot be read.
bool RechargeGraphe(TModele& m);

// Installs the copy as read (NoeudsLus, ArcsLus): code 0 replaces the graph;
// any other code splices the read network in place of the first node with
// that code, whose arcs go. The counts are those the readers reported. False,
// with a message and nothing changed, when the copy does not hold that many
// records or the graph would pass the 16-bit node indices.
bool IntegreReseauLu(TModele& m, double code, int32_t nbNoeudsLus, int32_t nbArcsLus);

// Registers ChargeGraphe as the command the main window's handlers run
// once the graph files are chosen.
void InstalleCommandesChargement(TModele& m);

// The options dialog's valuation button and the path menus made to follow
// Valuation.
void AppliqueValuation(TModele& m);

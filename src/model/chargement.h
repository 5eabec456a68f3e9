// Loading a graph: the one load sequence, the installer of the copy as read,
// the short reload of the hierarchies, and the valuation applied to the
// options dialog and the menus.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// Reads FichierNoeuds and FichierArcs and installs them as the working graph,
// then brings up to date everything that depends on the graph: the settings
// keys naming the files, the mode lists, the minimal-arc matrix, the node
// modes, the arc orientation, the menus and the view. When a file cannot be
// read (already reported by the reader) the graph in use, the settings and
// the menus stay as they were, and the answer is false.
bool ChargeGraphe(TModele& m);

// The graph in memory replaced by the files noeuds and arcs: the question
// on unsaved edits first (ConfirmeAbandonGraphe), then ChargeGraphe. False
// with the graph, its names and its view as they were on "Annuler" or when
// a file cannot be read.
bool RemplaceGraphe(TModele& m, const std::string& noeuds, const std::string& arcs);

// The question alone, for a command whose own loader runs next: true, with
// noeuds and arcs put in FichierNoeuds and FichierArcs, when the graph in
// memory may go; false with nothing changed.
bool AccepteFichiersGraphe(TModele& m, const std::string& noeuds, const std::string& arcs);

// True when FichierNoeuds and FichierArcs are not the files of the graph in
// use, so that their load shows the new graph whole; false at start-up,
// before any graph, and for a reload of the same files.
bool ChargeUnAutreGraphe(TModele& m);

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

// The node and arc counts of the graph in memory in the status bar's first
// two panels, with the files they were read from.
void AfficheTailleGraphe(TModele& m);

// Registers ChargeGraphe as the command the main window's handlers run
// once the graph files are chosen.
void InstalleCommandesChargement(TModele& m);

// The options dialog's valuation button and the path menus made to follow
// Valuation.
void AppliqueValuation(TModele& m);

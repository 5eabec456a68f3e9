// The main window's graph-file commands: "Fichiers du &graphe... " (choose
// the node and arc files, load, redraw) and the two "Enregistrer" items that
// write the working nodes or arcs.
#pragma once

struct TModele;

#include <string>

// The open dialog for a node file or an arc file, starting in `depart` with
// `nom` proposed; `nom` becomes the chosen full path, or "" when the user
// cancels or the start folder does not exist (no dialog then). The chosen
// file's folder is remembered: RepertoireNoeuds for a node file;
// RepertoireArcs93 under "Format 1993", else RepertoireArcs, for an arc file.
void ChoisitFichierNoeuds(TModele& m, std::string& nom, const std::string& depart);
void ChoisitFichierArcs(TModele& m, std::string& nom, const std::string& depart);

// FichierNoeuds from RepertoireNoeuds, then FichierArcs from RepertoireArcs,
// the second even when the first was cancelled. True when both were chosen.
bool ChoisitFichiersGraphe(TModele& m);

void menOuvrir_Click(TModele& m);
void menEditNoeuds_Click(TModele& m);
void menEditArcs_Click(TModele& m);
// Writes the working nodes (arcs) to `nom`, in the working folder unless it
// is a full path, asking before replacing a file, and opens it in the editor.
void EnregistreNoeudsSous(TModele& m, const std::string& nom);
void EnregistreArcsSous(TModele& m, const std::string& nom);

void InstalleCommandesFichiers(TModele& m);

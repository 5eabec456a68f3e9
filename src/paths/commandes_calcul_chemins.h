// The main window's commands around the path runs, registered by control
// name: the runs, the sum, the hierarchies, the recovery, the connection
// times and the assignment's flow file.
#pragma once

#include <string>

struct TModele;

void InstalleCommandesCalculChemins(TModele& m);

void menUneFois_Click(TModele& m);
void menAdaptationFloydPL_Click(TModele& m);
void menSomChem_Click(TModele& m);
void menDestructionRes_Click(TModele& m);
void menHiérarchNoeuds_Click(TModele& m);
void menRécupTracés_Click(TModele& m);
void menConnexions_Click(TModele& m);

// A run of the minimal paths, with or without the heavy-goods rules, then
// the items that use its results enabled: the main window's (`fenetre`
// "") or the hidden analysis window's (its prefix "Zek.").
void CalculeCheminsMinimaux(TModele& m, bool adaptationPL, const std::string& fenetre);
// The traces recovered, then the items that show them enabled.
void RecupereTraces(TModele& m, const std::string& fenetre);
void menEdition_Click(TModele& m);

// The main window's commands around the path runs, registered by control
// name: the runs, the sum, the hierarchies, the recovery, the connection
// times and the assignment's flow file.
#pragma once

struct TModele;

void InstalleCommandesCalculChemins(TModele& m);

void menUneFois_Click(TModele& m);
void menAdaptationFloydPL_Click(TModele& m);
void menSomChem_Click(TModele& m);
void menDestructionRes_Click(TModele& m);
void menHiérarchNoeuds_Click(TModele& m);
void menRécupTracés_Click(TModele& m);
void menConnexions_Click(TModele& m);
void menEdition_Click(TModele& m);

// "Espaces de référence": the user picks a bundled data set, or any node and
// arc files, as the graph to load; the choice also decides which zoom
// commands are offered. "&Espace... " shows it and loads what was chosen.
#pragma once

struct TModele;

// Click of a data-set option (1..7).
void JeuDonnees_Click(TModele& m, int n);
// The option's second event (a double click): for sets 1 to 5 another arc
// file of the set may be picked; for the regional sets the frame shows again.
void JeuDonnees_Event10(TModele& m, int n);
void Cochmissions_Click(TModele& m, bool coche);
void CochJH_Click(TModele& m, bool coche);
void OkTC_Click(TModele& m);
void AnnulTC_Click(TModele& m);
void TousFichiers_Click(TModele& m);
void FormatFich95_Click(TModele& m);
void FormatFich93_Click(TModele& m);
void ZekOp_LectFich_Click(TModele& m);
void ZekOp_Annuler_Click(TModele& m);

// "&Espace... ": the dialog, then, after "Lecture", the files chosen loaded
// as the graph in use and drawn. A name left empty or "*.dat" loads nothing
// and says which file is missing; a failed load keeps the previous names.
void menNoeudsEtArcs_Click(TModele& m);
// The files FichierNoeudsACharger and FichierArcsACharger loaded as the
// graph in use and drawn; false, the previous names kept, when one is not
// chosen or the load fails.
bool ChargeJeuChoisi(TModele& m);

void InstalleCommandesZekOp(TModele& m);

// The hidden items of the menu "&Fichiers": the node file and the arc file
// remembered for the next load, and the relief facet file read at once.
// No command shows them; they run by name.
#pragma once

struct TModele;

void menFichierVilles_Click(TModele& m);
void menFichierOriginesDestinations_Click(TModele& m);
void menLectFichFacettes_Click(TModele& m);

void InstalleCommandesFichiersMasques(TModele& m);

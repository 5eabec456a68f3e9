// The gravity commands under "Indicateurs &nodaux" > "&Attractions":
// "&Paramétrage...", "&Options..." and "&Démarrage", and the start-up of
// the model's options.
#pragma once

#include <string>

struct TModele;

// "&Démarrage": the chosen computations and files, in run order, from the
// paths of the last complete path run on the graph in use. Each file ticked
// for the editor is opened once; a file that cannot be written ends the run.
void menDémarrageGravit_Click(TModele& m);

// True when both the paths and the gravity run belong to the graph in use;
// otherwise says which run is missing, under the given title.
bool GraviteDuGrapheCalculee(TModele& m, const char* titre);

// "&Démarrage" under "&Distance": refused without the flows of persons of
// the graph in use.
void menDémarrageDistance_Click(TModele& m);

// Registers the commands and plugs the start-up hook.
void InstalleCommandesGravite(TModele& m);

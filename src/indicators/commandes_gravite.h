// The gravity commands under "Indicateurs &nodaux" > "&Attractions":
// "&Paramétrage...", "&Options..." and "&Démarrage", and the start-up of
// the model's options.
#pragma once

struct TModele;

// "&Démarrage": the chosen computations and files, in run order, from the
// paths of the last complete path run on the graph in use. Each file ticked
// for the editor is opened once; a file that cannot be written ends the run.
void menDémarrageGravit_Click(TModele& m);

// Registers the three commands and plugs the start-up hook.
void InstalleCommandesGravite(TModele& m);

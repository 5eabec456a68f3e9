// "&Calcul..." under "&Nodalité": the nodal indicators dialog, the indicator
// it chose, and the node-value file opened in the editor.
#pragma once

struct TModele;

void menCalculNodalité_Click(TModele& m);

// Runs the indicator chosen in the dialog into ValeursIndicateur; false,
// with the reason shown, when nothing was computed.
bool CalculeIndicateurNodal(TModele& m);

void InstalleCommandesNodalite(TModele& m);

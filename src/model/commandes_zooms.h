// The three zoom commands of "&Zoom" under "&Fichier": "&Nodal...",
// "Nodal &Inverse..." and "&Multinodal...". Each shows "Zooms" on its own
// frame, then splices every ticked preset, in the order of the boxes, into
// the graph the previous one left.
#pragma once

struct TModele;

void menNodal_Click(TModele& m);
void menNodalInv_Click(TModele& m);
void menMultinodal_Click(TModele& m);

void InstalleCommandesZooms(TModele& m);

// The handlers of the main window VyrZek that are not the command of
// another subsystem: the toolbar switch, the zoom-cursor item, the surface
// switch, the clearing, the status-bar panels. InstalleCommandesVyrZek
// registers them by control name; each subsystem adds its own there.
#pragma once

struct TModele;

void InstalleCommandesVyrZek(TModele& m);

void menZoomBarreOutils_Click(TModele& m);
void menZoomSouris_Click(TModele& m);
void menImageVectorielle_Click(TModele& m);
void menEffaceImage_Click(TModele& m);
void menCopieImage_Click(TModele& m);
void BarreDOutils_ButtonClick(TModele& m, int index);
// A double click on status-bar panel 1..5.
void StatusBar_PanelDblClick(TModele& m, int panneau);

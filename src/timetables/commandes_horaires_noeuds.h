#pragma once

struct TModele;

// The node editor's timetable button, the missions window's "Corresp." and
// its rebuilds, and the change of editing state that puts the node
// timetable and the connections away.
void InstalleHorairesNoeuds(TModele& m);

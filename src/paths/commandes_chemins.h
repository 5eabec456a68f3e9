// The commands of this subsystem that the main window and the options
// dialog run by control name.
#pragma once

struct TModele;

// "menVisuMatArcsMin" (the listing of the minimal arcs), "RemplisArcsMini"
// (the valuation chosen in the options) and "PrepareMatriceArcsMinimaux"
// (for the graph loading).
void InstalleCommandesChemins(TModele& m);

// Plugs the view transform and the node drawing into what loading a graph
// asks of the display.
#pragma once

struct TModele;

void InstalleServicesAffichage(TModele& m);

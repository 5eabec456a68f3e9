// The full redraw of the network: arcs by mode family, then the present
// modes, then nodes and names, each layer switched by a box of the options
// tab "Redessiner". It draws from the screen positions already computed:
// callers project first when the view has changed.
#pragma once

struct TModele;

void RedessineCarte(TModele& m);

// "&Redessine" (F4): the full redraw under the hourglass, then the DXF file
// of node-coloured arcs when the arc drawing dialog asks for it.
void menRedessine_Click(TModele& m);

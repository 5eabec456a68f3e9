// The full redraw of the network: arcs by mode family, then the present
// modes, then nodes and names, each layer switched by a box of the options
// tab "Redessiner". It draws from the screen positions already computed:
// callers project first when the view has changed.
#pragma once

struct TModele;

void RedessineCarte(TModele& m);

// The picture the program opens on: every mode present in the graph, then
// the nodes and their names, whatever the boxes of "Redessiner" say; the
// boxes keep their settings, and F4 and the other redraws follow them.
void DessineCarteAuDemarrage(TModele& m);

// "&Redessine" (F4): the full redraw under the hourglass, then the DXF file
// of node-coloured arcs when the arc drawing dialog asks for it.
void menRedessine_Click(TModele& m);

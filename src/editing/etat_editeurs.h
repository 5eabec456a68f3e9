// The editors of the graph: the shared node lists, the node editor and the
// arc editor. They live as long as the model, whether or not a window
// shows them.
#pragma once

#include "editing/etat_modif_arcs.h"
#include "editing/etat_modif_noeuds.h"
#include "editing/listes_noeuds.h"

struct TEditeurs {
  TListesNoeuds ListesNoeuds;
  TEtatModifNoeuds ModifNoeuds;
  TEtatModifArcs ModifArcs;
};

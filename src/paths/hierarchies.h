// The arcs and the nodes ranked by what the network loses without them:
// each element removed in turn, the paths computed again and summed, the
// graph put back as it was.
#pragma once

struct TModele;

// True under "Distance" and "Temps", the valuations whose minimal-arc
// matrix the hierarchies can build; otherwise says so and answers false.
bool HierarchiePermise(TModele& m);

// "Par destruction du réseau": per arc, the sum of the paths without it
// less the sum with every arc ("ArcVal.dat", opened in the editor). False
// when refused or when a run could not be made; the graph is then back
// and no file is written.
bool HierarchiseArcs(TModele& m);

// "Hiérarchisation des noeuds par suppression": per node, the sum of the
// paths without it and its arcs ("NoeudVal.dat", opened in the editor).
bool HierarchiseNoeuds(TModele& m);

// What congestion costs: the change of each node's summed path times and
// of its straight-line mean speed between the arcs at their maximum speed
// and congested, their sums over the network, and the mean connection time
// added to the arcs leaving each node.
#pragma once

#include <cstdint>
#include <vector>

struct TModele;

// Each fills ValeursIndicateur and writes "NoeudVal.dat" in the working
// folder, opened in the editor; the global forms then write their one sum
// there. False, nothing written, when a run could not be had or the flows
// were refused.
bool CalculePerteTempsNodale(TModele& m);
bool CalculePerteTempsGlobale(TModele& m);
// The nodal loss by its three runs (free, congested, lengths of the free
// paths) every time: the plain form the command's must match, which makes
// one two-value run serve for the first and the last when it may.
bool CalculePerteTempsNodaleTroisCalculs(TModele& m);
bool CalculePerteVitesseMoyenneEuclidienne(TModele& m);
bool CalculePerteVitesseMoyenneEuclidienneGlobale(TModele& m);

// Per arc, the summed transfer times of the connections leading onto it and
// their count (TempsConnexionsArcs, NbConnexionsArcs), then the mean added
// to its time. The arcs leaving each node are found through an index by
// origin code.
void AjouteTempsConnexionsNodales(TModele& m);
// Every pair of arcs compared: the plain form the indexed one must match.
void AjouteTempsConnexionsNodalesParPaires(TModele& m);

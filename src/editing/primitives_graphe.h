// Removing arcs and nodes of the working graph in place, and rebuilding the
// arc end indices from the node codes.
#pragma once

#include <cstdint>

struct TModele;

// The last arc moves into slot i and NbArcs drops by one; the arc order is
// not kept. The fields the arc's derived state lives in (Oriente, Etape,
// Vitesse, VitesseMax, DistanceEuclidienne, Texte1, Texte2) stay those of
// the slot: callers derive them again.
void SupprimeArc(TModele& m, int32_t i);
// The later nodes move down one place and the arc end indices above k are
// lowered; arcs that named node k itself are the caller's to remove first.
// OrdreNoeuds is left as it is.
void SupprimeNoeud(TModele& m, int32_t k);
// Every arc end index greater than k lowered by one.
void DecaleIndicesArcs(TModele& m, int32_t k);
// Every arc's end indices from the node codes (0 and 0 when an end is
// missing), with the count of disconnected arcs in status panel 5.
void ImplementeIndicesArcs(TModele& m);

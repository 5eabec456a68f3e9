// Removing arcs and nodes of the working graph in place, and rebuilding the
// arc end indices from the node codes.
#pragma once

#include <cstdint>
#include <vector>

struct TModele;
struct TArc;
struct TNoeud;

// The last arc moves into slot i and NbArcs drops by one; the arc order is
// not kept. The fields the arc's derived state lives in (Oriente, Etape,
// Vitesse, VitesseMax, DistanceEuclidienne, Texte1, Texte2) stay those of
// the slot: callers derive them again.
void SupprimeArc(TModele& m, int32_t i);
// Removes the arcs at these slots (increasing), the last first, so that an
// arc moved into a freed slot is always one that stays. A moved arc keeps
// its own direction and speeds: the computations that remove arcs while
// they run read them afterwards.
void SupprimeArcsIndiques(TModele& m, const std::vector<int32_t>& indices);
// The fields a removal moves into a freed slot; the derived ones stay
// those of the slot.
void DeplaceChampsArc(TArc& d, const TArc& s);
void DeplaceChampsNoeud(TNoeud& d, const TNoeud& s);
// The later nodes move down one place and the arc end indices above k are
// lowered; arcs that named node k itself are the caller's to remove first.
// OrdreNoeuds is left as it is.
void SupprimeNoeud(TModele& m, int32_t k);
// Every arc end index greater than k lowered by one.
void DecaleIndicesArcs(TModele& m, int32_t k);
// Every arc end index equal to `supprime` becomes `garde`; the codes stay
// (the two nodes share one when the cleaning of double nodes calls it).
void RemplaceNoeudDansArcs(TModele& m, int32_t garde, int32_t supprime);
// Every arc end code equal to `ancien` (exactly) becomes `nouveau`; the
// indices stay, since the node whose code changes keeps its index.
void RemplaceCodeNoeudDansArcs(TModele& m, double ancien, double nouveau);
// Every arc's end indices from the node codes (0 and 0 when an end is
// missing), with the count of disconnected arcs in status panel 5.
void ImplementeIndicesArcs(TModele& m);
// What that pass shows over `nbArcs` arcs of which `connectes` found both
// ends, for a caller that knows the outcome without the pass: its progress
// from start to end, then the count in panel 5.
void RapporteIndicesArcs(TModele& m, int32_t nbArcs, int32_t connectes);

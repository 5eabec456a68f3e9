// The connections at a node: its departures sorted into directions, and for
// an arrival the number of directions it offers and of those it can reach
// within a margin.
#pragma once

#include <cstdint>

struct TModele;

// How a train is followed: through the index of trains and nodes, or by
// scans of the whole arc array. Both give the same directions and counts.
enum class TParcours { Indexe, Simple };

// The table emptied, the node's two lists filled when empty, and the
// record behind each of their lines.
void InitialiseTableCorrespondances(TModele& m);
// The train of the departure `arc` into a direction; `seuil` is the first
// departure minute an arrival can take.
void ClasseDepartParDirection(TModele& m, int32_t arc, int32_t seuil, TParcours p = TParcours::Indexe);
// The direction holding the stop the arrival `arc` comes from; 0 when none.
int32_t TrouveDirectionDeProvenance(const TModele& m, int32_t arc);
// The direction holding the stop where the train of `arc` goes next; 0
// when none, or when the arc is of no train.
int32_t TrouveDirectionDeContinuation(TModele& m, int32_t arc, TParcours p = TParcours::Indexe);
// The arrival line at `ligne` (0-based) analysed and its counts appended;
// false, and the line left as it is, when it leads to no record.
bool AnalyseCorrespondancesPourArrivee(TModele& m, int ligne, int nbDeparts, int nbArrivees, double marge,
                                       TParcours p = TParcours::Indexe);
// "Correspond.": every arrival line of the node, and the number of
// directions on the panel.
void AnalyseCorrespondancesNoeud(TModele& m, TParcours p = TParcours::Indexe);

// The accessibility criteria of law 95-115 (50 km and 45 minutes to the
// nearest motorway or expressway interchange or high-speed station) and the
// nearest place of the kinds the user ticks.
#pragma once

#include <cstdint>
#include <vector>

struct TModele;

// Which nodes carry an arc of one of modes A, and of one of modes B: a node
// carries an arc when its code is the arc's origin or destination code.
struct TMarquesModes {
  std::vector<int16_t> A = std::vector<int16_t>(1);  // 0..N, 1 when found
  std::vector<int16_t> B = std::vector<int16_t>(1);
};
// One pass over the arcs in arc order, nodes found by their code.
TMarquesModes MarqueNoeudsDesModes(TModele& m, const std::vector<int16_t>& modesA,
                                   const std::vector<int16_t>& modesB);
// Every arc scanned for every node: the plain form the indexed one must match.
TMarquesModes MarqueNoeudsDesModesParBalayage(TModele& m, const std::vector<int16_t>& modesA,
                                              const std::vector<int16_t>& modesB);

// NoeudsSelectionnes: -1 for a node with an arc of mode 6, 61, 3 or 31.
// Then "Réseaux empruntés" with "Lecture", and the graph read again when
// the user asked for it.
void SelectionneNoeudsCriteres(TModele& m);
// NoeudsSelectionnes: 1 for an interchange of a ticked kind, 2 for a
// station, 3 for both; then "Réseaux empruntés" as above.
void SelectionneNoeudsDestination(TModele& m);

// The criterion code of each node in ValeursIndicateur (10, 8, 6, 4, 2),
// from a run under "Distance" and one under "Temps"; Valuation is left at
// "Temps". False, nothing computed, when the graph changed since the
// selection (message shown) or a run could not be had. The distance bound
// is decided by a search from the criterion nodes wherever the run's
// rounding cannot turn it, the run being made otherwise; the time run
// stands as a path run for the results and the gravity model.
bool CalculeRespectCriteres(TModele& m);
// The same with both runs always made: the plain form the search must match.
bool CalculeRespectCriteresDeuxCalculs(TModele& m);
// The value of the path to each node's nearest selected place under the
// valuation in force in ValeursIndicateur, its kind in ClassesDestination.
// False as above.
bool CalculeAccesNoeudsDestination(TModele& m);

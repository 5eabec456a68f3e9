// Timetable shortest paths by a label-setting search: from a node under a
// departure time (earliest arrivals) or to a node under an arrival time
// (latest departures), over timetabled arcs joined by the connection rules
// and permanent arcs usable at any time. The star of the direction must
// have been prepared (dijkstra_preparation.h).
#pragma once

#include <cstdint>
#include <vector>

#include "timetable_paths/etat_chemins_horaires.h"

struct TModele;
class TFileCandidats;
class TReglesModes;
class TEtoileRapide;
class TPoolCalcul;

inline constexpr const char* kMessageDijkstraTousNoeuds = "Dijkstra...";

// The searches; they throw TDepassementHeures when a time leaves 16 bits.
void CalculeDijkstraDepuisNoeud(TModele& m, int32_t source, int32_t heure);
void CalculeDijkstraVersNoeud(TModele& m, int32_t destination, int32_t heure);
// Ranks candidates by arrival, then changes, then the third criterion.
void CalculeDijkstraMulticritereDepuisNoeud(TModele& m, int32_t source, int32_t heure);

// The program's form of the same searches: the candidate list held as a
// heap (candidats_rapides.h), the same labels, predecessors and ties. The
// forward search reports its progress only when asked.
void CalculeDijkstraDepuisNoeudRapide(TModele& m, int32_t source, int32_t heure, bool progression);
void CalculeDijkstraVersNoeudRapide(TModele& m, int32_t destination, int32_t heure);
void CalculeDijkstraMulticritereDepuisNoeudRapide(TModele& m, int32_t source, int32_t heure);

// Positions in Candidats, 0 when none can be taken.
int32_t ChercheCandidatMinimal(const TModele& m);
int32_t ChercheCandidatMaximal(const TModele& m);
int32_t ChercheCandidatMulticritere(const TModele& m);

void RelacheArcsSortants(TModele& m, int32_t noeud);
void RelacheArcsEntrants(TModele& m, int32_t noeud);
// The candidate of the arc's far node to overwrite (> 0), none to append
// (0), or a better one already there (-1).
int32_t PositionCandidat(const TModele& m, int32_t arc, int32_t nbChangements);
int32_t PositionCandidatArrivee(const TModele& m, int32_t arc, int32_t nbChangements);
void RetireCandidatsNoeud(TModele& m, int32_t noeud);

bool ExisteDepartDuNoeud(TModele& m, int32_t noeud, int32_t heure);
bool ExisteArriveeAuNoeud(TModele& m, int32_t noeud, int32_t heure);

// One node, as the paths dialog asks it: the test (with its message), the
// search and the tracing. False when nothing was computed.
bool CheminsMinimauxHorairesDepuisNoeud(TModele& m, int32_t noeud, int32_t heure);
bool CheminsMinimauxHorairesVersNoeud(TModele& m, int32_t noeud, int32_t heure);

// Every node, skipping silently those the test refuses. False when a time
// left 16 bits: the message is shown and no path is kept. The origins are
// shared among threads (nbFils counts the calling one, 0 takes one per
// processor); the records are numbered, and the model left, as by the
// plain loop below.
bool CalculeDijkstraDepuisTousNoeuds(TModele& m, int32_t heure, int nbFils = 0);
bool CalculeDijkstraVersTousNoeuds(TModele& m, int32_t heure, int nbFils = 0);
// The loop one node after the other: with the plain searches (`simple`,
// kept to check the threaded runs), or with the program's searches where
// the tracings cannot run side by side.
bool CalculeDijkstraTousNoeudsEnSerie(TModele& m, int32_t heure, TSensRecherche sens, bool simple);
// The threads of the runs over all nodes once a run has started them, for
// the preparation of the next run to share its zeroing; null before.
TPoolCalcul* FilsDesRuns(TModele& m);

// What the last search was, for the dialog and the drawings; the journeys
// of an earlier exact search dropped.
void NoteRechercheHoraire(TModele& m, int32_t noeud, int32_t heure, TSensRecherche sens);

// Whether the options ask the multicriteria forward search.
bool RechercheMulticritere(const TModele& m);

// ---- What the threaded runs over all nodes share with the searches ----

// The arrays one search fills: the model's for the searches the dialog
// asks, a worker's own in the runs over all nodes.
struct TRechercheHoraire {
  std::vector<char>& NoeudsFixes;
  std::vector<int32_t>& HeuresNoeuds;
  std::vector<TPredecesseurHoraire>& Predecesseurs;  // of the search's direction
};
void DebuteRecherche(const TRechercheHoraire& e, int32_t nbNoeuds, int32_t noeud, int32_t heure);
// The program's searches into `e`, with a candidate list kept from one
// search to the next; the list's rank chooses the forward search.
void RechercheDepuisNoeud(const TModele& m, const TRechercheHoraire& e, TFileCandidats& f,
                          const TReglesModes& regles, const TEtoileRapide& etoile, int32_t source, int32_t heure);
void RechercheVersNoeud(const TModele& m, const TRechercheHoraire& e, TFileCandidats& f,
                        const TReglesModes& regles, const TEtoileRapide& etoile, int32_t destination, int32_t heure);
// A time beyond 16 bits: every path slot and record of the run wiped, the
// model's search arrays left as a search that reached nothing, the message.
void AbandonneCalculHoraire(TModele& m);

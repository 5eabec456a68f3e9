// "Correspondances": the stops of the listed train run where a traveller
// can change, the trains arriving before and leaving after the run at the
// stop chosen, on foot to other modes when asked, and "Analyse", the
// directions offered at each stop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "timetables/analyse_correspondances.h"

struct TModele;

// The stop line: time HH:MM, node code, train number, " (arc piéton)" when
// the stop is served on foot, the node's name.
std::string FormateLigneArret(const TModele& m, int32_t noeud, int32_t minutes, int32_t numero, bool pieton);
// Readers of a stop line: its time in minutes, its train number, its node
// (0 when the code names no node any more).
int32_t LitHeureLigne(const std::string& ligne);
int32_t LitNumeroMissionArret(const std::string& ligne);
int32_t LitNoeudArret(const TModele& m, const std::string& ligne);
int32_t TrouveIndiceNoeudParCode(const TModele& m, double code);

// The arc records of the run listed in the missions window, in running
// order; lines whose record has gone are left out.
std::vector<int32_t> ArcsMissionListee(TModele& m);

// The stops of the run `mission` (arc records in running order) where a
// train arrives that does not go on at that minute, or, with the box
// ticked, that a walking arc serves.
void RemplitArretsAvecCorrespondances(TModele& m, const std::vector<int32_t>& mission,
                                      TParcours p = TParcours::Indexe);
void RemplitArretsAvecCorrespondances(TModele& m);
// The trains before and after the run at the chosen stop line.
void AfficheCorrespondancesPourArret(TModele& m, const std::vector<int32_t>& mission,
                                     TParcours p = TParcours::Indexe);
void AfficheCorrespondancesPourArret(TModele& m);
// A click on stop line `position` (0-based).
void frmCorrespondances_ListeGaresCorres_Click(TModele& m, int position);
// "Analyse": each stop but the first gets the counts of the arrival of the
// run's train there.
void AnalyseCorrespondancesMission(TModele& m, TParcours p = TParcours::Indexe);
// "Corresp." of the missions window: the window shown and filled.
void MontreCorrespondances(TModele& m);

// The heights, in twips, the three lists share in a window of the given
// height: a third to the stops, half the rest before, the rest after, each
// cut to what its lines need.
struct THauteursCorrespondances {
  int32_t Gares = 0, Avant = 0, Apres = 0;
};
THauteursCorrespondances DisposeCorrespondances(int32_t hauteurFenetre, int32_t hauteurEtiquette, int32_t nbGares,
                                                int32_t nbAvant, int32_t nbApres);

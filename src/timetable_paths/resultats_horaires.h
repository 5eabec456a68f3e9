// From the path records to the results: the result list Chem at each
// reference time of an interval, the selection of the least travel time per
// pair, and the minimal-time matrix CheMin.
#pragma once

#include <cstdint>
#include <string>

#include "model/ecrivains.h"
#include "timetable_paths/etat_chemins_horaires.h"

struct TModele;

// Chem back to its two reserved entries, 1 the no-path entry.
void VideTableauChem(TModele& m);

// The best path of every pair departing (arriving) no later than
// HeureReference, appended or replacing the entry of the same pair and
// arrival. The rows are shared among the threads of the runs over all
// nodes, and the entries are found through an index of Chem kept in the
// model from one call to the next (OublieIndexChem gives it back).
void RemplitTableauChem(TModele& m);
void RemplitTableauChemArrivee(TModele& m);
// The same, each entry looked up by a linear scan as the list was always
// read; kept to check the program's form against.
void RemplitTableauChemSimple(TModele& m);
void RemplitTableauChemArriveeSimple(TModele& m);
// The index of Chem given back once the last reference time is done.
void OublieIndexChem(TModele& m);

// One record per pair from Chem: the entry of least travel time arriving
// between HeureDebut and HeureReference, the first on ties. False, with the
// memory message and nothing changed, when the pool does not fit.
bool SelectionneTempsMinimaux(TModele& m, int32_t heureDebut);

// CheMin from slot 1 of every pair: travel time and path mode, 32000 and
// mode 0 without a path, 0 on the diagonal. False when CheMin does not fit.
bool RemplitMatriceTempsMinimaux(TModele& m);

// The slot-1 record of a pair as its readers see it: the no-path record
// when the slot holds 2 or less, or when the records belong to another
// graph than the working one.
const TEnregistrementChemin& PremierEnregistrement(const TModele& m, int32_t de, int32_t vers);

// The modal sequence of a pair's slot-1 path for the timetable node-value
// file; "" for a pair without a path.
TModesCheminHoraire ModesCheminsHoraires(const TModele& m);

// Plugs the readers of the other subsystems into these records.
void InstalleServicesCheminsHoraires(TModele& m);

// The result files of the timetable runs: the paths of an interval (the
// chem file), the rail passages counted per node, and the best path of
// every pair (the per-pair file of the results dialog). Each goes through
// a temporary file renamed over the target; false, with the message, when
// it could not be written.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// Entries 3 to NbChem of Chem, one fixed-column line each, those of no
// path left out. The lines are made by the threads of the runs over all
// nodes, when a run has started them.
bool CreeFichierChem(TModele& m, const std::string& chemin);
// The same one line after the other, kept to check the program's form.
bool CreeFichierChemSimple(TModele& m, const std::string& chemin);

// Distinct rail passages (node, minute) per node into ValeursIndicateur:
// arrivals at the paths' destinations, departures from their origins.
void CalculeTrainsEntrants(TModele& m);
void CalculeTrainsSortants(TModele& m);

// The slot-1 path of every pair joined by the last timetable run. Refused,
// with a message and nothing written, when the records are not the working
// graph's.
bool EcritFichierCheminsParPaire(TModele& m, const std::string& chemin);

// A time of the files: hhmm of the minutes as "09:20" ("25:10" the next
// day), and as "0920".
std::string HeureAvecDeuxPoints(int32_t minutes);
std::string HeureHhmm(int32_t minutes);

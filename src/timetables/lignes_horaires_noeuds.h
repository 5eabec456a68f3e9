// The lines of a node's timetable: one arc record leaving or reaching the
// node, with the other end and where the train comes from or goes next, and
// the way back from such a line to its record.
#pragma once

#include <cstdint>
#include <string>

#include "timetables/etat_horaires.h"

struct TModele;
class TIndexTrains;

// The line of record i in the departures (`depart`) or the arrivals of its
// node. With an index the train is followed through it; without, through
// the whole arc array.
std::string FormateLigneHoraireNoeud(const TModele& m, int32_t i, bool depart, const TIndexTrains* index);

// The record behind a line read from its text alone: its times, the other
// end found by the name it shows, the node editor's node at the other end.
int32_t LitLigneHoraireNoeud(TModele& m, const std::string& ligne);
// The record behind a listed line: by the key it was written from, and,
// among records of one key, the one whose fields the line shows.
int32_t LitLigneHoraireNoeud(TModele& m, const TLigneHoraire& ligne);
// Whether the line, of any of the timetable lists, was written from record k.
bool EcritDepuis(const TModele& m, int32_t k, const std::string& ligne);

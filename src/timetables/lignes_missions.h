// The lines of the missions list: one arc record each, in fixed columns,
// and the ways back from a line to its record.
//
//   1-5 departure HH:MM, 8-12 arrival HH:MM, 15-18 duration, 20-29 origin
//   code, 31-40 destination code, 43-52 origin name, 55-64 destination name
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "timetables/etat_horaires.h"

struct TModele;
struct TArc;

std::string FormateLigneMission(const TModele& m, int32_t i);
// The line and, unseen, the key of record i.
TLigneHoraire LigneMission(const TModele& m, int32_t i);

// The record behind a line read from its text alone, in the arc editor's
// mode; 0 when none matches any more.
int32_t LitLigneMission(TModele& m, const std::string& ligne);
// The record behind a mission line: by the key it was written from, so a
// leg of another mode than the editor's reads back too. Identical records
// come in turn, as the key look-up gives them.
int32_t LitLigneMission(TModele& m, const TLigneHoraire& ligne);
// The record behind line `position` of the missions list, not one of
// `exclus`: of the records of its key, one of the train it was listed for,
// so that of two trains sharing a link at the same times each line leads to
// its own; 0 when it has gone.
int32_t LitLigneMission(TModele& m, int position, std::span<const int32_t> exclus = {});

// The last line of the link timetable that shows record k; -1 when the
// link listed holds none.
int LigneHoraireDeArc(TModele& m, int32_t k);

// True when more than two lines of the missions list stand for arcs that
// share an end node with the line's arc; a listed line counts itself.
bool CompteArcsMissionAdjacents(TModele& m, const std::string& ligne);

// When no line of the missions list is selected, selects them all.
void SelectionneTousHorairesMission(TModele& m);

// The first ten characters of node i's name, blank-filled; blanks for no node.
std::string NomNoeud10(const TModele& m, int32_t i);

// The minutes a leg runs, across midnight when it arrives the next day.
int32_t DureeTrajet(const TArc& a);

// The lines of the timetable lists: one arc record each, in fixed columns,
// and the ways back from a line to its record.
#pragma once

#include <cstdint>
#include <string>

#include "timetables/etat_horaires.h"

struct TModele;

// A clock time in minutes as HH:MM (no wrap at 24 hours: 1510 is 25:10).
std::string TexteHeure(double minutes);
// A number as "###" writes it: rounded, no leading zeros, nothing for 0.
std::string TexteDieses(double valeur);

// Departure, arrival, days, duration and train number of record i.
std::string FormateLigneHoraire(const TModele& m, int32_t i);
// The line of record i in the link list: a one-way record adds the stop
// the train came from, or, when none, its own origin as where it starts.
std::string FormateLigneHoraireArc(TModele& m, int32_t i);

// The line of record i in a node's lists: its departures (`arrivee`
// false: the other end is the destination and the stop field where the
// train came from) or its arrivals (the origin, and where it goes next).
// A train is followed by its number, which only timetabled records carry:
// 0 is none.
std::string FormateLigneHoraireNoeud(TModele& m, int32_t i, bool arrivee);

// "0903" gives 543: two digits of hours, two of minutes, read by position.
double ConvertitTexteHhmmEnMinutes(const std::string& texte);
// A typed clock time: four digits from 0000 to 2359, blanks around allowed.
bool EstHeureValide(const std::string& texte);

// The two times a line shows, in minutes; false when they do not fit.
bool LitHeuresLigne(const std::string& ligne, int16_t& depart, int16_t& arrivee);

// The record of the key, 0 when none. Scans upwards and downwards in turn,
// so of identical records the lowest and the highest come in turn.
int32_t TrouveArcHoraire(TModele& m, const TCleArc& cle);

// The current mode from the arc editor's mode list, as every reader sets it.
void PrendModeCourant(TModele& m);

// The record behind a line read from its text alone: the ends from the arc
// editor ("" ), or, for "Départs" and "Arrivées", from the node editor's
// node and the first arc of the line's times leaving or reaching it.
int32_t LitLigneHoraire(TModele& m, const std::string& ligne, const std::string& genre);
// The record behind a node line read from its text alone: the other end
// found by name from column 41 on, the node editor's node at the near end
// (the destination when `arrivees`).
int32_t LitLigneHoraireNoeud(TModele& m, const std::string& ligne, bool arrivees);
// Whether a listed line was written from record k as it stands: its key
// and its text.
bool LigneMontreArc(const TModele& m, const TLigneHoraire& ligne, int32_t k);
// The record behind a listed line, link or node line alike: by the key it
// was written from, among the records of that key the one the line shows;
// 0 when it is gone.
int32_t LitLigneHoraire(TModele& m, const TLigneHoraire& ligne);

// Road congestion: the arcs slowed by their flow against their capacity,
// the daily flows turned into hourly ones, the global congestion ratio and
// the two arc-value outputs (local congestion, real speed).
#pragma once

#include <cstdint>
#include <optional>

struct TModele;
struct TArc;

// The hourly capacity of a road mode; 0 for a mode that has none.
float RendCapaciteMode(int16_t mode);
// The speed factor of a road mode at the ratio flow / capacity (each bound
// belongs to the class below it); nothing for a mode outside the three
// speed-flow rows.
std::optional<float> CalculeFacteurVitesse(int16_t mode, double ratio);

// Every arc with a flow slowed by the speed-flow row of its road class, and
// the ferries' 15 minutes added once. Every arc is checked first: a flow on
// an arc without capacity is refused with its index, and no arc changes
// (false). Only road arcs with a maximum speed are slowed. When the graph
// carries train numbers, a timetabled arc's field is its train's number and
// no flow.
bool CalculeVitessesCongestionnees(TModele& m);

// The flow of each arc of the three road groups times the group's hourly
// percentage / 100, rounded; a train number stays as it is.
void ConvertitDebitsJournaliers(TModele& m);

// The length-weighted ratio of current to maximum speed, written alone to
// "NoeudVal.dat" and opened. Refused with a message when no arc has a
// maximum speed.
void CalculeCongestionGlobale(TModele& m);
// Per arc: speed / maximum speed (0 without maximum speed), or the speed;
// written to "ArcVal.dat" and opened.
void CalculeCongestionLocale(TModele& m);
void RemplisArcValVitesseReelle(TModele& m);

// Temps from the maximum speed; an arc without one keeps its own time, the
// ferry's minutes taken off when congestion had added them.
void DonneTempsVitesseMaximale(TModele& m);

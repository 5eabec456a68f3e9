// The path-run dispatcher: one entry point that runs the computation the
// valuation, the orientation of the graph and the heavy-goods option call
// for, and the sum of all minimal paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TModele;

// Leaves the minimal paths of the graph in CheMin: the plain Floyd under
// "Distance" and "Temps" (oriented or not, heavy goods vehicles with
// AdaptationPL), the two-value Floyd under "Distance2Temps", the timetable
// run under "Horaires"; under "JoursEtHeures" it only asks the departure
// hour and day. True when a run completed and its matrices stand.
bool LanceCalculCheminsMinimaux(TModele& m);

// SommeCheminsMinimaux: the sum of every path value, diagonal included;
// 0 when some pair has no path.
void CalculeSommeCheminsMinimaux(TModele& m);

// The departure hour typed as hhmm ("0920"), 0000 to 2359; nothing for
// any other text.
std::optional<int16_t> LitHeureDepart(const std::string& texte);

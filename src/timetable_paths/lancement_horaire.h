// One timetable path run from start to finish: the reference times asked,
// the Dijkstra or Floyd computation at one time or across an interval, the
// interval files, the minimal-time matrix and the results dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TModele;

extern const char* const kMessageHeureHhmm;

// The run, by the constraint flags of TAnalyseReseau. True when it
// completed and CheMin holds its minimal times; false when a prompt was
// cancelled (nothing changed) or the computation stopped (no file written).
bool LanceCheminsMinimauxHoraires(TModele& m);

// HeureReference moved to the minute before the next departure of a kept
// record (Floyd) or of an arc of the last star built (Dijkstra); forward by
// one minute at least, 31999 when none leaves later.
void ChercheProchainDepart(TModele& m);
void AvanceAuProchainDepartArc(TModele& m);

// One reference-time prompt: the minutes answered, nothing on Cancel or an
// empty answer. An answer that is not one to four digits is refused and
// the prompt shown again.
std::optional<int16_t> DemandeHeureHoraire(TModele& m, const std::string& invite, const std::string& titre,
                                           int32_t defautMinutes);

// The interval files' folder and name stem, "0700-0930".
std::string RacineFichiersIntervalle(const TModele& m);

// Plugs the run into the path-run dispatcher and the per-pair file into
// the results dialog.
void InstalleServicesLancementHoraire(TModele& m);

// The Floyd runs on timetables: the seeding of the one-arc paths from the
// timetable tables, the passes that compose the records through every node
// until nothing improves, and the update that brings the records of one
// reference time of a departure interval to the next.
//
// Every time a run writes goes through 16-bit fields: one that leaves them
// throws TDepassementHeures (enregistrements_chemins.h), which the caller
// turns into its message; nothing wraps to a time of another day.
#pragma once

#include <cstdint>
#include <functional>

struct TModele;

// The run's own copy of every arc's departure and arrival, which the
// seeding and the update shift by a day; the arcs themselves keep theirs.
// The departure seeding starts from it; an arrival run calls it once
// before its first reference time.
void DebuteHeuresRun(TModele& m);

// Whether the timetable tables of the Floyd runs were built for the
// working graph and MatArcsMin still holds that build.
bool TablesHorairesFloydCourantes(const TModele& m);

// The one-arc paths of every pair at HeureReference, departing after it or
// arriving before it. The tables are built first when they are not the
// working graph's. False, with a message and nothing computed, when the
// tables or the records cannot be had.
bool PrepareFloydHorairesDepart(TModele& m);
bool PrepareFloydHorairesArrivee(TModele& m);

// The passes as the program runs them: the origins of each intermediate
// node shared among threads, the records numbered as the plain passes
// number them. Returns the number of passes made.
int32_t CalculeFloydHorairesDepart(TModele& m);
int32_t CalculeFloydHorairesArrivee(TModele& m);
// The same compositions one at a time, kept to check the program's form.
int32_t CalculeFloydHorairesDepartSimple(TModele& m);
int32_t CalculeFloydHorairesArriveeSimple(TModele& m);

// Brings the records to the new HeureReference of a departure interval:
// paths already gone dropped, permanent ones moved to leave now, trains
// gone taken the next day, each pair's best train taken again.
void ActualisePCheMin(TModele& m);

// A train that leaves at or before the reference time under a departure
// constraint is taken a day later, and again until it leaves after it: a
// reference typed past midnight ("2431") can lie more than a day after the
// train's own time. Before midnight one day is always enough.
void RepousseAuLendemain(int16_t& depart, int16_t& arrivee, int32_t reference);

// ---- Shared by the two forms of the passes ----

// The pass loop with its progress texts; `etape`(k, passe) runs the
// compositions through k and returns the records it wrote.
using TEtapeFloydHoraire = std::function<int64_t(int32_t k, int32_t passe)>;
int32_t EnchaineePassesFloydHoraires(TModele& m, bool arrivee, const TEtapeFloydHoraire& etape);

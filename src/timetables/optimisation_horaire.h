// The timetable optimisation: the stops that every train passes through
// are removed with their arcs, the developed direct arcs carrying the
// trains across them.
#pragma once

struct TModele;

// Asks whether to ask before each removal, then examines each node once in
// index order. A node stays when one of its arcs is of an untimetabled mode
// or runs to no timetable, when it has no arc, or when a direct-mode arc
// arrives there with no direct-mode arc leaving at its arrival minute.
void OptimiseHoraires(TModele& m);

// "Op&timisation horaire".
void menOptimisationHoraire_Click(TModele& m);

// The fields a removal leaves to the slot an arc moves into, derived again
// as the load derives them: speeds from each arc's mode, then orientation.
void RederiveChampsArcs(TModele& m);

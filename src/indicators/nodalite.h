// The nodality property of every node: 0 without arcs, 2 for one ordinary
// arc, 3 for more, capped at 3; in "Missions" timetables an arc of mode 3
// weighs 1 instead of 2. Fills ValeursIndicateur anew.
#pragma once

#include <cstdint>

struct TModele;

// mode 0: every arc; any other code: the arcs of that mode only.
void CalculeProprieteNodalite(TModele& m, int16_t mode);
// The same by a scan of the arcs for every node: the reference of the fast
// form.
void CalculeProprieteNodaliteSimple(TModele& m, int16_t mode);

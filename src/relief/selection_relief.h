// The arcs that carry the relief: every car road arc, each replaced where
// asked by a faster parallel arc of a minimal mode (high-speed rail,
// motorway, conventional rail).
#pragma once

struct TModele;

// Writes Retenu of every arc (0 none, 1 carries the relief, 2 kept beside
// it) and, with "Avec les modes minimaux" ticked, the three minimal-mode slots.
void SelectionneArcsMinimauxRelief(TModele& m);

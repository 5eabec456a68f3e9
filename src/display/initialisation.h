// The display's start state, set once at start-up after the settings are
// read and before the valuation is applied and anything is drawn.
#pragma once

struct TModele;

void InitialiseAffichage(TModele& m);

// The congestion and time-loss commands: the two flow items under
// "&Calculer le temps en fonction de la congestion routière", the global
// and local congestion, the real speed, the four time-loss indicators and
// the nodal connection times.
#pragma once

struct TModele;

// The three hourly percentages asked one after the other, each proposing the
// last answer; false when the user cancelled one of them (nothing kept).
bool DemandePourcentagesHoraires(TModele& m);

void InstalleCommandesCongestion(TModele& m);

// "Vérifier" of the link timetable window: every timetabled link of the
// arc editor's mode listed in turn, and each service whose travel time lies
// too far from its link's mean shown for correction.
#pragma once

struct TModele;

// Asks the three settings (a Cancel ends the check), then walks the links.
// "Oui" to a flagged service stops on its line.
void DetecteErreursHoraires(TModele& m);

// A service of `duree` minutes on a link whose mean is `moyenne`, with the
// settings given: outside the relative band and farther than the gap.
bool HoraireAberrant(double duree, double moyenne, double margeSup, double margeInf, double ecartMax);

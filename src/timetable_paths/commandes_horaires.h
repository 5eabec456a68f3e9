// The timetable commands under "&Chemins minimaux", "&Calcul": each sets
// the constraint flags and runs the timetable path run, only while the
// valuation "Horaires" is chosen.
#pragma once

struct TModele;

void menHoraireContrainteDépart_Click(TModele& m);
void menHoraireContrainteArrivée_Click(TModele& m);
void menCheminsSurIntervalleHoraire_Click(TModele& m);
void menTMSurIntervalleHoraire_Click(TModele& m);
// The minimal times over an interval, without the results dialog; false
// when the valuation "Horaires" is not chosen (nothing runs then).
bool CalculeTempsMinimauxSurIntervalle(TModele& m);

void InstalleCommandesHoraires(TModele& m);

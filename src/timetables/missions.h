// "Missions (trains)": the handlers of the dialog that shows one train's
// run and copies it at another time, shifts it later or earlier, or
// deletes it. Each action reads every selected line back to its record
// before it changes any.
#pragma once

struct TModele;

// "Dupliquer": a copy of each selected leg at the typed number of minutes.
void frmMissions_BtnDupliquer_Click(TModele& m);
// The button that shows "Retarder": the selected legs later.
void frmMissions_BtnAvancer_Click(TModele& m);
// The button that shows "Avancer": the selected legs earlier.
void frmMissions_BtnReculer_Click(TModele& m);
// "Supprimer", after its confirmation.
void frmMissions_BtnSupprimer_Click(TModele& m);
// The link of the current line listed in the link timetable, with the
// line's record chosen there.
void frmMissions_ListeMissions_DblClick(TModele& m);
void frmMissions_btnCorrespondances_Click(TModele& m);
void frmMissions_BtnQuitter_Click(TModele& m);

// The dialog hidden, as the link timetable's "Quitter" and the editing
// state hide it.
void MasqueMissions(TModele& m);

// The link timetable's "Mission" button rebuilds the chosen line's train.
void InstalleMissions(TModele& m);

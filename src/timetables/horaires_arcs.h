// "Horaires (arcs)": the timetable of the link chosen in the arc editor, in
// its mode, one line per arc record, and the buttons that add, change and
// remove records.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// Lists the link of the arc editor's two nodes in its mode and shows the
// window.
void AfficheHorairesArc(TModele& m);
// The listing alone, the window left as it is.
void RemplitHorairesArc(TModele& m);

// A click on line `position` of the list.
void HorairesArcs_ListeHoraires_Click(TModele& m, int position);
// Asks both times, then appends the record and selects its line. A Cancel
// changes nothing.
void HorairesArcs_btnNouveau_Click(TModele& m);
// New times for the record of the selected line, asked first; the record
// keeps everything else.
void HorairesArcs_btnModifier_Click(TModele& m);
// Removes the record of the selected line, and only it.
void HorairesArcs_BtnSupprimer_Click(TModele& m);
void HorairesArcs_btnAfficheTrain_Click(TModele& m);
void HorairesArcs_bntOptions_Click(TModele& m);
void HorairesArcs_btnDetecteErreurs_Click(TModele& m);
void HorairesArcs_btnDévHor_Click(TModele& m);
void HorairesArcs_btnOptimise_Click(TModele& m);
void HorairesArcs_btnQuitter_Click(TModele& m);

// The travel time of a timetabled record from its two clock times, as the
// arc files give it: an arrival earlier than the departure is on the next
// day; two places at one minute get a time a path can tell from none.
float TempsHoraire(int16_t depart, int16_t arrivee, bool memeNoeud);

// The timetable windows' part of a change of editing state: "Noeuds"
// hides them, "Arcs" and "Rien" too unless the options dialog is open.
void FenetresEditionHoraires(TModele& m, const std::string& etat);

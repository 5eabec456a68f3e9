// The arc editor's handlers: look at the arc joining the two chosen nodes in
// the editor's mode, create, destroy or reverse it, change its length,
// duration, flow, capacity or mode, and the editor's other buttons.
#pragma once

#include <string>

struct TModele;

// The refresh: the proposed length of the pair, then the first arc of the
// mode joining the two nodes, with the buttons that suit it.
void ModifArcs_listeOrigines_Click(TModele& m);
void ModifArcs_listeDestinations_Click(TModele& m);
// The duration of the length at the mode's speed, unless a duration is
// being confirmed.
void ModifArcs_Longueur_Change(TModele& m);
void ModifArcs_BtnCréer_Click(TModele& m);
void ModifArcs_BtnDétruire_Click(TModele& m);
void ModifArcs_BtnDoubleArc_Click(TModele& m);
// The changes by a press on a box: they change the arc shown, in place.
void ModifArcs_Longueur_MouseDown(TModele& m);
void ModifArcs_Heures_MouseDown(TModele& m);
void ModifArcs_Débit_MouseDown(TModele& m);
void ModifArcs_Capacité_MouseDown(TModele& m);
void ModifArcs_listeModes_Click(TModele& m);
void ModifArcs_btnOptions_Click(TModele& m);
void ModifArcs_btnRedess_Click(TModele& m);
void ModifArcs_btnEnregistreFichier_Click(TModele& m);
void ModifArcs_btnHoraires_Click(TModele& m);
void ModifArcs_btnQuitter_Click(TModele& m);
// "Longeur arcs": the arc-length test, then the refresh.
void ModifArcs_btnTestLongueursArcs_Click(TModele& m);

// The arc editor's part of a change of editing state: its lists filled when
// empty, its action buttons hidden, its window shown or hidden.
void FenetresEditionArcs(TModele& m, const std::string& etat);

// The proposed length of a new arc between two nodes: the straight line
// stretched by 203/188, km.
double LongueurProposee(const TModele& m, int32_t o, int32_t d);

// "Horaires (noeud)": the departures or the arrivals of the node chosen in
// the node editor, in the arc editor's mode; a double click leads to the
// link and the train run of a line, "Correspond." to the directions.
#pragma once

#include <string>

struct TModele;

// Fills the list of the chosen option for the node editor's node and shows
// the window; nothing when no node is chosen.
void AfficheHorairesNoeud(TModele& m);
// The heading, the list brought to the front, and its refill.
void MontreDeparts(TModele& m);
void MontreArrivees(TModele& m);

// The node editor's timetable button: both lists emptied, then the listing.
void HorairesNoeudDepuisEditeur(TModele& m);

void frmHorairesNoeuds_HDéparts_Click(TModele& m);
void frmHorairesNoeuds_HArrivées_Click(TModele& m);
// A double click on line `position` (0-based) of the list.
void frmHorairesNoeuds_ListeDéparts_DblClick(TModele& m, int position);
void frmHorairesNoeuds_ListeArrivées_DblClick(TModele& m, int position);
// A choice in the mode list; the lists change at the next option click.
void frmHorairesNoeuds_ListeDesModes_Click(TModele& m, int position);
void frmHorairesNoeuds_btnAnalyseCorres_Click(TModele& m);
void frmHorairesNoeuds_btnQuitter_Click(TModele& m);

// The node timetable's and the connections' part of a change of editing
// state.
void FenetresEditionHorairesNoeuds(TModele& m, const std::string& etat);

// "&Edition..." under "&Attractions": one view of the attraction matrix,
// chosen in "Fichiers Gravitaires", written in the working folder and sent
// to the editor, the spreadsheet or the cartography program.
#pragma once

#include <string>

struct TEtatFichGrav;
struct TModele;

inline constexpr const char* kTitreFichGrav = "Fichiers Gravitaires";

// A click on an option button (it becomes the chosen one of its frame) or
// on a check box (`coche` its new value), then what the control shows,
// hides and clears.
void ClicFichGrav(TEtatFichGrav& e, const std::string& nom, bool coche = true);

// "Fichier", "Graphique", "Vyr" or "Annule": the output of the button that
// closes the form.
void SortieFichGrav(TEtatFichGrav& e, const std::string& choix);

// The spreadsheet-object test button.
void Commande1_Click(TModele& m);

// The whole edition with the choices kept in m.Gravite.FichGrav: refused
// unless the gravity run belongs to the graph in use; the form, then the
// chosen list written and sent to its output. Nothing is written when the
// choice is incomplete, nor when no form is there to choose.
void menEditionFichGravit_Click(TModele& m);

// The three principal attractions of every node as a flow list: one record
// per node and rank that has a node, valued as the 3AA file (absolute) or
// the 3AR file (relative) before their formatting. False, nothing filled,
// when the last gravity run did not rank them.
bool RemplisAV3Att(TModele& m, bool relatif);

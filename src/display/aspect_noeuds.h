// "Paramétres d'affichage des noeuds": the radius, outline and colours of
// the node circle and the font and colour of the names. Every choice takes
// effect in the display at once; radius, outline width and outline colour
// are written to the settings as they change.
#pragma once

#include <string>

struct TModele;

// "Paramétres d'affichage des n&oeuds...": loads the dialog the first time
// and shows it beside the window.
void menOptionsAffichageVilles_Click(TModele& m);

// Fills both boxes from the display, once per run; later openings keep
// what the boxes showed.
void ChargeAspectVisuelNoeuds(TModele& m);

// A box changed, typed or picked. Only a whole number from 1 to 60 is
// applied and written: anything else (the empty text met while the user
// retypes, a 0 that is no pen) stays in the box without effect.
void AspectVisuelNoeuds_Combo1_Change(TModele& m, const std::string& texte);
void AspectVisuelNoeuds_Combo2_Change(TModele& m, const std::string& texte);

void AspectVisuelNoeuds_btnBord_Click(TModele& m);
void AspectVisuelNoeuds_btnIntérieur_Click(TModele& m);
void AspectVisuelNoeuds_btnPolice_Click(TModele& m);
void AspectVisuelNoeuds_btnSeuils_Click(TModele& m);
void AspectVisuelNoeuds_btnOK_Click(TModele& m);
void AspectVisuelNoeuds_btnAnnuler_Click(TModele& m);

// One node with the current look in the middle of the preview.
void AspectVisuelNoeuds_DessineApercu(TModele& m);

// The two dialogs that set the view: "Paramètres d'affichage" (the scale
// and origin, typed or taken from a display space) and "Angles de vue de
// la représentation" (the vertical and horizontal rotations).
#pragma once

#include <string>

#include "display/affichage.h"

struct TModele;

// "Zoom et &taille de l'image...": fills the boxes from the view, shows the
// dialog modally, and on "Ok" applies, saves and redraws the nodes.
void AppliqueParamAffichage(TModele& m);
// Copies the first display space of that name (25 characters, blank
// padded) into `espace`; leaves it as it was when none has the name.
void ChercheEspace(TModele& m, const std::string& nom, TEspace& espace);
void ParamAffichage_ListeDesEspaces_Click(TModele& m, const std::string& nom);
// False, with a message, while a box holds no number or the coefficient
// is 0: the dialog then stays open.
bool ParamAffichage_btnOK_Click(TModele& m);
void ParamAffichage_btnAnnuler_Click(TModele& m);

// "&Angles de vue...": the angles as they stand, shown beside the window.
void menAngles_Click(TModele& m);
void Angles_SliderHorizontal_Change(TModele& m, int valeur);
void Angles_SliderVertical_Scroll(TModele& m, int valeur);
void Angles_Texte1_Change(TModele& m, const std::string& texte);
void Angles_Texte3_Change(TModele& m, const std::string& texte);
// False, with a message, while an angle is no number (1e39 as the
// horizontal one, 1e309 as either): nothing is applied and the dialog
// stays open.
bool Angles_btnOK_Click(TModele& m);
void Angles_btnAnnuler_Click(TModele& m);
// The centre list: a blank entry, then the first 15 characters of each
// node name in node order. Chained after the load's node-list hook.
void RemplitListeCentresRotation(TModele& m);

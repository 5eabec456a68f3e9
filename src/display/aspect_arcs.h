// "Aspect visuel des arcs": the line width, the white background width and
// the colours of one transport mode, stored into the mode's record and its
// two settings keys; the arrows switch of one-way arcs; a preview of three
// strokes.
#pragma once

#include <string>

#include "display/dialogues_affichage.h"

struct TModele;

// "Aspect des a&rcs...": shows the dialog beside the window and, the first
// time, loads the last mode of its list.
void menArcsTrajets_Click(TModele& m);

// Fills both width boxes from the preview values, once per run.
void ChargeAspectVisuelArcs(TModele& m);

// A pick in the list: stores the look shown into the mode being edited when
// the dialog is visible, then loads the picked mode.
void AspectVisuelArcs_ListeDesModes_Click(TModele& m, int index);

void AspectVisuelArcs_Text1_Change(TModele& m, const std::string& texte);
void AspectVisuelArcs_Text2_Change(TModele& m, const std::string& texte);
void AspectVisuelArcs_Text3_Change(TModele& m, const std::string& texte);
void AspectVisuelArcs_SliderEpTraitBlanc_Scroll(TModele& m, int valeur);
void AspectVisuelArcs_SliderEpTrait_Scroll(TModele& m, int valeur);
// Ticks one variant button (Aucune unticks all three); changes neither the
// sample nor the preview.
void AspectVisuelArcs_Variante_Click(TModele& m, TVarianteArc v);
void AspectVisuelArcs_btnChangeCouleur_Click(TModele& m);
void AspectVisuelArcs_Flèches_MouseUp(TModele& m);
void AspectVisuelArcs_btnOK_Click(TModele& m);
void AspectVisuelArcs_btnAnnuler_Click(TModele& m);

// Copies the look of the mode being edited into the controls.
void ChargeAspectMode(TModele& m);
// Stores the look shown into the mode being edited, with the ticked variant.
void SauveVal(TModele& m);
// The store itself: widths and colours into the record of the mode of that
// code, then its ".Epaisseur" and ".Couleur" keys. A heavy-goods mode has
// no row and keeps everything.
void EnregistreAspectMode(TModele& m, int16_t code, TVarianteArc variante);

// One stroke of the preview: the white background line under the coloured one.
void AspectVisuelArcs_DessineApercu(TModele& m, double x1, double y1, double x2, double y2);

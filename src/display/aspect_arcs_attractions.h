// The "Arcs des attractions" dialog: an attraction order, the widths of a
// coloured line and of the white line under it, the colour, and a preview
// of three strokes drawn on the dialog's own small surface. No drawing of
// the program reads its choices.
#pragma once

#include <string>

#include "display/etat_aspect_arcs_attractions.h"
#include "platform/surface.h"

struct TModele;

// The dialog's state `e` is the form's; the two widths go to the display's
// shared preview widths.

// The preview cleared and drawn again from both width boxes.
void RafraichitApercuArcsAttr(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu);
// One stroke: the white background line, then the coloured one over it.
void DessineApercuArcsAttr(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, double x1, double y1, double x2, double y2);

// A box typed into, or a slider moved (which writes its box).
void EcritText1ArcsAttr(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, const std::string& texte);
void EcritText2ArcsAttr(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, const std::string& texte);
void SliderEpTraitBlanc_Change(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, int valeur);
void SliderEpTrait_Change(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu, int valeur);

// The colour chooser on its last colour; a cancel changes nothing.
void btnChangeCouleur_Click(TModele& m, TEtatAspectVisuelArcsAttr& e, TSurface& apercu);

inline constexpr TCouleur kFondApercuArcsAttr = RGB(0, 255, 0);

// The display's own dialogs as the core keeps them: the node look, the arc
// look and the arc drawing choice. Each Qt form mirrors one of these
// structs; the handlers live in the core beside the drawings they set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/surface.h"

// "Paramétres d'affichage des noeuds": modeless, loaded once, hidden and
// shown again with its boxes as they stood.
struct TEtatAspectVisuelNoeuds {
  bool Charge = false;
  bool Visible = false;
  std::string Combo1;  // "Rayon du cercle"
  std::string Combo2;  // "Epaisseur du cercle"
  // The last colour the dialog's chooser returned, by either colour button
  // or the font chooser: the next chooser opens on it.
  TCouleur DerniereCouleur = 0;
  // The preview picture box; the Qt form plugs its surface in.
  TSurface* Apercu = nullptr;
};

enum class TVarianteArc { Aucune, Commun, EnPlus, EnMoins };

// "Aspect visuel des arcs": modeless, edits one mode at a time.
struct TEtatAspectVisuelArcs {
  bool Charge = false;
  bool Visible = false;
  std::string Text1;  // "Epaisseur du trait blanc de fond :"
  std::string Text2;  // "Epaisseur du trait :"
  std::string Text3;  // the sample colour as a decimal number
  int SliderEpTraitBlanc = 0;
  int SliderEpTrait = 0;
  TVarianteArc Variante = TVarianteArc::Commun;
  TCouleur Echantillon = 0;  // background of the sample "Couleur du trait :"
  // The mode the dialog loaded last, by code: the store reaches it even
  // when ModeCourant holds another mode by then.
  bool ModeEdite = false;
  int16_t CodeModeEdite = 0;
  TCouleur DerniereCouleur = 0;  // the colour chooser opens on its own last colour
  TSurface* Apercu = nullptr;
  // Preview values shared with the attraction arcs look dialog.
  TCouleur CouleurArcsApercu = 0;
  float LargeurApercu = 0;
  float HauteurApercu = 0;
};

enum class TChoixTraceArcs { TousModesRoute, TousModesUrbains, CollectifsUrbains, ModesMinimaux, ModesPresents, UnMode };

// "Arcs": modal, hidden between openings so its choices stay.
struct TEtatTraceArcs {
  TChoixTraceArcs Choix = TChoixTraceArcs::ModesPresents;
  int ModeChoisi = 0;  // element 1..NbBoutonsModes of the mode buttons when Choix is UnMode
  double EpaisseurArcsDXF = 0;  // width of the arcs in the DXF export
};

struct TDialoguesAffichage {
  TEtatAspectVisuelNoeuds AspectVisuelNoeuds;
  TEtatAspectVisuelArcs AspectVisuelArcs;
  TEtatTraceArcs TraceArcs;
  // The Qt forms plug in here: show the modeless look dialogs (and bring
  // them to the front), run the arc choice modally.
  std::function<void()> MontreAspectVisuelNoeuds;
  std::function<void()> MontreAspectVisuelArcs;
  std::function<void()> MontreTraceArcs;
  // Reads the core's state back into an open form after a handler changed it.
  std::function<void()> ActualiseAspectVisuelNoeuds;
  std::function<void()> ActualiseAspectVisuelArcs;
};

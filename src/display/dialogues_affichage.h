// The display's own dialogs as the core keeps them: the node look, the arc
// look, the arc drawing choice, the display spaces and the view angles. Each Qt form mirrors one of these
// structs; the handlers live in the core beside the drawings they set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "display/affichage.h"
#include "model/liste.h"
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

// "Paramètres d'affichage": modal; its boxes are refilled from the view at
// each opening, its chosen space stays.
struct TEtatParamAffichage {
  std::string CoefficientZoom, xZoom, yZoom;  // in the user's decimal notation
  std::string ListeDesEspaces = "Espace";     // the list's text
  TEspace EspaceChoisi;
  int PasDeRecalcul = 0;
};

// "Angles de vue de la représentation": modeless, lives for the whole run.
struct TEtatAngles {
  bool Visible = false;
  std::string Texte1, Texte3;  // vertical and horizontal angles, "<n> deg"
  int SliderVertical = 0;      // 0..180
  int SliderHorizontal = 0;    // -180..180
  int Coche1 = 0;              // "Seulement les données"
  int Option1 = 0;             // "Trie les villes"
  double AngleVerticalDegres = 0;
  float AngleHorizontalDegres = 0;
  TListe ListeModifiable1;     // the rotation centre: a blank, then the node names
};

struct TDialoguesAffichage {
  TEtatAspectVisuelNoeuds AspectVisuelNoeuds;
  TEtatAspectVisuelArcs AspectVisuelArcs;
  TEtatTraceArcs TraceArcs;
  TEtatParamAffichage ParamAffichage;
  TEtatAngles Angles;
  // The Qt forms plug in here: show the modeless look dialogs (and bring
  // them to the front), run the arc choice modally.
  std::function<void()> MontreAspectVisuelNoeuds;
  std::function<void()> MontreAspectVisuelArcs;
  std::function<void()> MontreTraceArcs;
  std::function<void()> MontreParamAffichage;
  std::function<void()> MontreAngles;
  std::function<void()> ActualiseAngles;
  // Reads the core's state back into an open form after a handler changed it.
  std::function<void()> ActualiseAspectVisuelNoeuds;
  std::function<void()> ActualiseAspectVisuelArcs;
};

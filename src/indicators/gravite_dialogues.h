// The two modeless dialogs of the gravity model as the core sees them:
// "Paramétrage de Gravit" (GvPa), eight boxes for the parameters, and
// "Options du modèle Gravitaire" (GvOp), which outputs a run writes, which
// of them open in the editor, and their file names. The Qt forms mirror
// m.Gravite.GvPa and m.Gravite.GvOp and hand every click here.
#pragma once

#include <array>
#include <string>

#include "indicators/gravite.h"

struct TModele;

// One frame of GvOp: its option pair, its editor box, its total box, its
// file button and its name box (nullptr where the frame has none), and the
// result file it names.
struct TCadreGvOp {
  const char* Cadre;
  const char* Caption;
  const char* Non;
  const char* Oui;
  const char* Ecran;
  const char* Tot;
  const char* Bouton;
  const char* Texte;
  TFichierGravite TFichiersGravite::*Fichier;
};
const std::array<TCadreGvOp, 6>& CadresGvOp();

// The labels of GvPa's boxes Texte1 to Texte8 (index 1..8).
extern const char* const kLibellesGvPa[9];

// Start-up: the default parameters, the result folders under the data
// directory's value folders with their default names, and GvOp with every
// output refused.
void InitialiseOptionsGravitaires(TModele& m);

// ---- GvPa ----
// "&Paramétrage...": the seven first parameters into their boxes (the
// eighth keeps its text), the dialog shown.
void menParamétrageGravit_Click(TModele& m);
// "&Ok": the eight boxes read as numbers into the parameters, and the
// dialog hidden. A zero scale of accessibility or length, or a zero number
// of persons per job, would divide every attraction or flow by zero: it is
// refused with a message, nothing is stored and the dialog stays.
void GvPa_Ok_Click(TModele& m);
void GvPa_Annuler_Click(TModele& m);

// ---- GvOp ----
// "&Options...": the file names into their boxes, the dialog shown.
void menOptionsGravit_Click(TModele& m);
// A click on an option button: it becomes the chosen one of its pair, and
// the controls of its frame are enabled ("Oui") or disabled ("Non").
void ClicOptionGvOp(TModele& m, const std::string& nom);
// A tick or untick of a check box.
void CocheGvOp(TModele& m, const std::string& nom, bool coche);
// "Changer de fichier": the file chooser starts in the frame's folder on
// its name; the name chosen (without its folder) becomes the frame's file.
// A cancelled chooser keeps the name. The program's current folder stays.
void BoutonFichierGvOp(TModele& m, const std::string& bouton);
// A name box lost the focus: its text is the frame's file name.
void TexteGvOpQuitte(TModele& m, const std::string& boite, const std::string& valeur);
// "Ok": the dialog hidden, "&Démarrage" enabled.
void GvOp_Ok_Click(TModele& m);
// "Paramétres par défaut": every output but the flow matrix, each opened in
// the editor, no total shown.
void GvOp_Defaut_Click(TModele& m);

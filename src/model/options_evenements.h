// What the controls of the options dialog do when their value changes: the
// keyed controls write their key at once (the dialog has no apply step).
// The dialog puts the user's value into TOptions, then calls the handler;
// code that fills a control goes through AffecteTexte / AffecteCase, which
// run the handler only when the value really changes, as a form does.
#pragma once

#include <array>
#include <string>

#include "model/options.h"

struct TModele;

using TGestionnaireOption = void (*)(TModele&);

void AffecteTexte(TModele& m, std::string& controle, const std::string& texte, TGestionnaireOption surChange);
void AffecteCase(TModele& m, int& controle, int valeur, TGestionnaireOption surClic);

// ---- Limit boxes: write the key and reload every setting. Only a whole
// number the limit can hold is stored; a box being retyped (empty, a sign,
// letters) writes nothing and reloads nothing. ----
void NbNoeudsMax_Change(TModele& m);
void NbArcsMax_Change(TModele& m);
void NbArcsValMax_Change(TModele& m);
void NbPIndMax_Change(TModele& m);
void ValeursParDéfaut_Click(TModele& m);

// ---- Name display: the text exactly as typed goes to the key; the drawing
// takes it at the next settings load or "Test d'affichage". ----
void SeuilSupAffNoms_Change(TModele& m);
void SeuilInfAffNoms_Change(TModele& m);
void texteNbLettres_Change(TModele& m);

// ---- Check boxes: the box's value in number form (" 1", " 0"). ----
void chkHorairesIdTrains_Click(TModele& m);
void chkRedessModesPrésents_Click(TModele& m);
void chkRedessAfficheNoeuds_Click(TModele& m);
void chkRedessAfficheNomsNoeuds_Click(TModele& m);
void chkRedessEffaceImage_Click(TModele& m);
// On release of the mouse over the box, after the arrows flag has been
// switched and the box set to it.
void Flèches_MouseUp(TModele& m);

// "Parcourir..." of the editor tab: choose the editor program and save it.
void Command1_Click(TModele& m);

// True and the value when the text is a whole number from 1 to maximum
// (blanks around it allowed).
bool EstLimiteValide(const std::string& texte, long long maximum, long long& valeur);

// ---- Connection minimums of the "Horaires" tab: minutes that the searches
// read at every call. A negative one would board a train that left before
// the traveller came, and one beyond any number means nothing: such a text
// is refused as the box is left and when the dialog closes. ----
struct TBoiteMinimum {
  const char* Nom;      // the control's name
  const char* Libelle;  // its caption
  const char* Court;    // the caption as a message names the box
  std::string TOptions::*Texte;
};
extern const std::array<TBoiteMinimum, 4> kBoitesMinimums;

// Whether a box's text is a minimum the searches can take: a finite number
// of minutes, zero or more; a text without digits reads 0 as in every box.
bool EstMinimumConnexionValide(const std::string& texte);
// The box's text in TOptions checked: refused, it gets `precedent` back and
// the message names the box; false then.
bool VerifieMinimumConnexion(TModele& m, const TBoiteMinimum& boite, const std::string& precedent);

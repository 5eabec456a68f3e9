// The frame "Classes" of the statistics dialog: the number of classes, the
// bound boxes and their three rules, the colour and width of each class.
// A text written into "classes", a bound box or "Echelle graphique" that
// differs from the one it replaces runs that box's handling, as typing does.
#pragma once

#include <string>
#include <string_view>

struct TModele;

// The number at the start of a box's text ("." the only separator); false
// when the text does not begin with one (the number is then 0).
bool NombreEnTete(std::string_view texte, double& valeur);
// Plain number text of the bound boxes, the amplitude and the scale: "."
// whatever the locale, so that they read back to the same value.
std::string TexteNombre(double valeur);

void EcritText5(TModele& m, const std::string& texte);
void EcritBorne(TModele& m, int k, const std::string& texte);
void EcritEch(TModele& m, const std::string& texte);

// The number of classes read from "classes" (1..10): the class table
// resized, the bound boxes and class boxes shown or hidden, the strips redrawn.
void Text5_Change(TModele& m);
// One bound: 1 the lower bound of class 1, 11 the upper bound of class 10,
// k in between the lower bound of class k and the upper one of class k - 1.
void AffecteBorne(TModele& m, int k, double valeur);

void btnIsoAmplitude_Click(TModele& m);
void btnIsoEffectifs_Click(TModele& m);
void btnIntervallesRéguliers_Click(TModele& m);

// Click on the box of class k: its width first (tab "Arcs" with
// "Epaisseur proportionnelle" ticked), then its colour.
void PicClasse_Click(TModele& m, int k);
void ChoisitEpaisseurClasse(TModele& m, int k);
void ChoisitCouleurClasse(TModele& m, int k);

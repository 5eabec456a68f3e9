// Node values drawn as circles filled with the colour of their class, and
// the values written beside them, on the bitmap picture and, while the
// vector image is on, into it.
#pragma once

#include <string>

struct TModele;

// Circles of every position of ValeursNoeuds, largest first. The key only
// says whether the class difference may colour them ("Valeur1", "Valeur2",
// "Différences absolues" may; "Comme d'hab" and the others colour by value).
void AfficheRonds(TModele& m, const std::string& cle);
// The label of every node that received a value.
void AfficheValeurs(TModele& m);
// One label at (x, y); a time in minutes is written as hours and minutes
// while "Données horaires" is ticked. `simple`: single precision.
void EcritValeur(TModele& m, double x, double y, double valeur, bool simple = true);
// The text EcritValeur writes: " 1234.5", "-3", " .25", or " 2:05".
std::string TexteValeur(double valeur, bool horaire, bool simple = true);
// The redraw asked for by the statistics dialog: clears both pictures and,
// on its node tab, draws the circles alone.
void RedessineRonds(TModele& m);
// Value 1 from the values to the circles.
void AfficheValeur1(TModele& m);

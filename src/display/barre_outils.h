// The toolbar dispatcher: zoom steps, pans, the fit to the whole graph and
// the mouse modes (zoom cursor, hand, node editing, arc editing) by button
// index, and key 99 that the picking dialogs send to release every mouse
// tool. It keeps the pressed state of buttons 8 and 10 and the pictures'
// pointers in step with the modes.
#pragma once

struct TModele;

inline constexpr int kToucheOutilsRelaches = 99;
// Fraction of the picture's width or height that a pan button moves.
inline constexpr double kPasDeplacement = 0.02;

void ExecuteBoutonBarreDOutils(TModele& m, int cle);

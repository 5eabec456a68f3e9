// Clicks on the drawing: the node nearest to the click, routed to the window
// that waits for it.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// The node whose screen position is nearest to (x, y), pixels; the lower
// index on a tie, however far the click; 0 without nodes.
int32_t NoeudLePlusProche(const TModele& m, float x, float y);

// Button 1 left, 2 right; any other picks nothing. The first of: arc editor,
// node editor, minimal-path results dialog.
void TraiteClicCarte(TModele& m, float x, float y, int bouton);

// The node editor's part of a change of editing state: its list filled
// when empty, its buttons and its window.
void FenetresEditionNoeuds(TModele& m, const std::string& etat);

// The editors take the clicks on the drawing, the editing-state changes,
// the node-list refills and the mode census's choice of mode.
void InstalleEditeurs(TModele& m);

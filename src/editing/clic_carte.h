// Clicks on the drawing: the node nearest to the click, routed to the window
// that waits for it, and the node lists those windows choose from.
#pragma once

#include <cstdint>
#include <string>

struct TModele;
struct TEtatModifNoeuds;

// The node whose screen position is nearest to (x, y), pixels; the lower
// index on a tie, however far the click; 0 without nodes.
int32_t NoeudLePlusProche(const TModele& m, float x, float y);

// Button 1 left, 2 right; any other picks nothing. The first of: arc editor,
// node editor, minimal-path results dialog.
void TraiteClicCarte(TModele& m, TEtatModifNoeuds& e, float x, float y, int bouton);

// The node editor's list: " " at position 0, then the first 15 characters
// of node k's name at position k, no entry chosen; the results dialog's
// lists left with no node chosen.
void RemplitListesNoeuds(TModele& m, TEtatModifNoeuds& e);

// The node editor's part of a change of editing state: its list filled
// when empty, its buttons and its window.
void FenetresEditionNoeuds(TModele& m, TEtatModifNoeuds& e, const std::string& etat);

// The editor takes the clicks on the drawing, the editing-state changes and
// the node-list refills; the editor state outlives the model's hooks.
void InstalleEditeurNoeuds(TModele& m, TEtatModifNoeuds& e);

// Zoom and pan: moves of the view's origin, scale steps about the node
// nearest to a point, and fits of a dragged rectangle or of the whole graph
// into the bitmap picture Ima. Picture coordinates are pixels of Ima, y
// growing downwards; before rotation a world point (X, Y) lies at
// (AbscisseZoom + X / CoeffZoom, OrdonnéeZoom - Y / CoeffZoom).
#pragma once

struct TModele;

// The picture point (x1, y1) moves to (x2, y2); reprojects, draws nothing.
void DeplaceVue(TModele& m, float x1, float y1, float x2, float y2);

// Scale factor of one zoom step by the mouse button (1 left, 2 right,
// 4 middle) and the key state (Shift 1, Ctrl 2, Alt 4): only Ctrl alone
// makes the large step.
double FacteurZoom(int bouton, int shift);

// One zoom step about the node nearest to (x, y), which stays under the
// point; draws nodes and names and saves the view.
void ZoomeAutourDuPoint(TModele& m, float x, float y, int bouton, int shift);

// Pans until the first node with that code lies within 5 pixels of (x, y);
// draws nodes and names and saves the view.
void RecentreSurNoeud(TModele& m, double code, float x, float y);

// The rectangle's diagonal fills the picture's diagonal and its upper left
// corner comes to the picture's origin; full redraw.
void ZoomeSurRectangle(TModele& m, float x1, float y1, float x2, float y2);

// Every node inside the picture: the scale that fits the box of the nodes'
// world positions in both width and height, with a small margin, the box
// centred. One node, or nodes on one point, keep the current scale.
// Reprojects and saves the view; the caller redraws.
void ZoomeSurTousLesNoeuds(TModele& m);

// True when at least half the nodes lie on the bitmap picture under the
// current view.
bool VueMontreLeGraphe(const TModele& m);
// True when at least one node does (or there is no node or no picture).
bool VueMontreUnNoeud(const TModele& m);

// At start-up, once the remembered graph is loaded: a first start (no view
// in the settings) or a saved view that misses the graph shows the whole
// graph instead of an empty picture.
void AjusteVueAuDemarrage(TModele& m);

// The three view keys of [Affichage], in the plain number notation.
void EcritReglagesZoom(TModele& m);

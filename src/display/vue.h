// The view transform: world coordinates of the nodes to positions on the
// drawing surfaces (XEcran, YEcran, ZEcran) and the back-to-front drawing
// order OrdreNoeuds. Drawing routines never project on the fly; commands
// that change the view or the nodes run this chain, then draw.
#pragma once

#include <array>
#include <string>
#include <utility>

struct TModele;
struct TAffichage;

// The largest scale a view may take, in world units per pixel: the widest
// graph the node files can hold (eight-digit coordinates) still fits a
// small picture whole.
inline constexpr double kCoeffZoomMax = 10000000;
// Not 0, not a number, nor beyond ±kCoeffZoomMax.
bool CoeffZoomUtilisable(double coeff);

// Guards CoeffZoom (an unusable one gives 1), writes the three view keys of
// [Affichage], projects every node.
void CalculeCoordonneesEcran(TModele& m);
// The projection alone, for loops that move the view step by step and
// store it once at their end.
void ProjetteSansEnregistrer(TModele& m);

// Turns (XEcran, YEcran) by the angle (radians; clockwise on the screen)
// about the first node whose name begins with the centre's first four
// characters; about the middle of Ima when none does.
void AppliqueRotationHorizontale(TModele& m, double angle, const std::string& centre);

// Tilts the drawing about the screen's top edge: YEcran from YEcran and ZEcran.
void AppliqueRotationVerticale(TModele& m, double angle);

// OrdreNoeuds back to front (ascending YEcran - ZEcran sin AngleVertical);
// from 10000 nodes on, the index order.
void TrieNoeudsParProfondeur(TModele& m);

// The whole chain with the current angles and centre.
void ProjetteNoeuds(TModele& m);

// The three view keys and their texts in the plain number notation.
std::array<std::pair<std::string, std::string>, 3> ReglagesVue(const TAffichage& a);

// The mouse tools of the drawing: which tool a release on the pictures goes
// to (hand, zoom cursor, node or arc editing, calibration, node picking),
// the press point, and the procedures of later subsystems that take the
// clicks. The toolbar dispatcher and the editing state set the flags; the
// mouse handlers only read them, in a fixed order of precedence.
#pragma once

#include <functional>
#include <string>

struct TModele;

struct TOutilsSouris {
  // "Main" while the hand tool is on; "Aucun" (or empty, as at start-up) otherwise.
  std::string OutilSouris;

  // Editing state, set only by ChangeEtatEdition.
  bool ModificationNoeudsActive = false;
  bool ModificationArcsActive = false;
  // A click picks a node for the minimal-path results dialog or for the
  // timetable paths dialog.
  bool SelectionNoeudsCM = false;
  bool SelectionNoeudsHoraires = false;
  // A calibration of the background picture is running.
  bool RecalageDigitalisation = false;
  bool PremiereDigitalisation = false;

  // Point of the last press on a picture, pixels.
  float XAppui = 0;
  float YAppui = 0;

  // ---- Taken by later subsystems; nothing happens while they are empty ----
  // The editors and the picking dialogs: the node nearest to the click.
  std::function<void(float x, float y, int bouton)> TraiteClicCarte;
  std::function<void()> MontreModifArcs;
  std::function<void()> MontreModifNoeuds;
  // One calibration click; it sets the pointer itself.
  std::function<void(float x, float y)> CaleImageDeFond;
  // What the editors do when the editing state changes (their windows
  // shown or hidden); called last by ChangeEtatEdition.
  std::function<void(const std::string& etat)> FenetresEdition;
};

// A mouse event on either picture, Ima or ImaVec: the button is 1 (left),
// 2 (right) or 4 (middle), the key state a sum of Shift 1, Ctrl 2, Alt 4,
// the point in pixels of the picture.
enum class TGenreSouris { Appui, Deplacement, Relache };

// A press remembers its point, a move writes the world coordinates under
// the cursor in status panel 3, a release runs the active tool.
void EvenementSouris(TModele& m, TGenreSouris genre, int bouton, int shift, float x, float y);

void Ima_MouseDown(TModele& m, int bouton, int shift, float x, float y);
void Ima_MouseMove(TModele& m, int bouton, int shift, float x, float y);
void Ima_MouseUp(TModele& m, int bouton, int shift, float x, float y);

// Text of status panel 3 for a point: the unrotated inverse of the view,
// each coordinate taken down to a whole number.
std::string TexteCoordonneesSouris(const TModele& m, float x, float y);

// Below this many pixels (|dx| + |dy|) from the press, a release of the
// zoom cursor is a click (a zoom step); from it on, the end of a box.
inline constexpr float kSeuilClicBoite = 50;

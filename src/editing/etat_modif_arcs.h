// The arc editor "Modification des arcs": its two node lists, its boxes,
// its four action buttons and the mode it edits. The mode list, the list of
// added files and the window height are in TDialoguesGraphe::ModifArcs,
// which loading fills. The Qt form mirrors this state; the handlers in
// editing/modif_arcs.h change it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/modes.h"

struct TEtatModifArcs {
  // Node indices chosen (-1: none, 0: the blank entry).
  int32_t listeOrigines = -1;
  int32_t listeDestinations = -1;
  // Duration in the user's locale; length, flow and capacity in the
  // invariant form.
  std::string Heures, Minutes, Longueur, Débit, Capacité;
  bool BtnCréer = false;
  bool BtnDétruire = false;  // an arc is shown exactly when it is visible
  bool BtnDoubleArc = false;
  bool btnHoraires = false;
  // "Détruire" beside the timetable or reverse-arc button: narrow, 10 points.
  bool BtnDétruireEtroit = false;
  bool Visible = false;

  TMode ModeEdite;
  int16_t CodeModeEdite = 0;
  float LongueurEditee = 0;
  bool DureeEnConfirmation = false;
  // The arc shown (0: none): the changes by a press on a box act on it.
  int32_t ArcAffiche = 0;

  // ---- Taken by the form and later subsystems; nothing happens while empty ----
  std::function<void()> Actualise;
  // The timetable window of the arcs between the editor's two nodes in its mode.
  std::function<void()> AfficheHorairesArc;
  // The options dialog, modal, on the tab already set.
  std::function<void()> MontreOptions;
};

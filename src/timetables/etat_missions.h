// "Missions (trains)": the run of one train, one line per arc record in
// running order, each line keeping the key of its record. The Qt form
// mirrors this state; the handlers in timetables/missions.h change it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/modes.h"
#include "timetables/etat_horaires.h"

struct TEtatMissions {
  // Several lines may be selected; Courante is the line a double click names.
  TListeHoraires ListeMissions{.Lignes = {}, .Multiple = true, .Courante = -1};
  // The train number of each line's record, beside the lines: of two trains
  // that share a link at the same times, each line leads back to its own.
  std::vector<int32_t> NumerosTrains;
  // The caption under the list: train, days, ends, stops and duration.
  std::string Info;
  bool Visible = false;
  // The mode of the arc editor when a train button was last pressed.
  TMode ModeMissions;

  // ---- Taken by the form and later subsystems; nothing happens while empty ----
  std::function<void()> Actualise;
  // "Corresp.": the connections dialog for the train listed.
  std::function<void()> MontreCorrespondances;
  // After each rebuild: the connections dialog, when it is shown, follows
  // the new train; it does nothing while that dialog is hidden.
  std::function<void()> ActualiseCorrespondances;
};

// No longer built: the rebuild of a train asks TIndexTrains. The member
// goes with the next change of the model's layout.
class TIndexMissions;

struct TMissions {
  TEtatMissions frmMissions;
  std::shared_ptr<TIndexMissions> Index;
};

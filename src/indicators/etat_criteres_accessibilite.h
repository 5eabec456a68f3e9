// What the law 95-115 criteria and the nearest-place search keep: the
// selected places of the run in progress, the class of each node's nearest
// place, and the four kinds of place. The kinds are also the four boxes of
// "SélecNoeudsDest": whatever sets a kind ticks its box, so the dialog
// always shows what its "Ok" will use.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct TEtatSelecNoeudsDest {
  bool Visible = false;
  // The dialog was left by "Ok": the command computes.
  bool Ok = false;
  // Shows the form modally and returns once "Ok" or "Annuler" hid it; the
  // Qt form plugs it.
  std::function<void()> MontreModal;
};

struct TCriteresAccessibilite {
  // 0..N, used from 1; reduced to element 0 once a computation has read it.
  std::vector<int16_t> NoeudsSelectionnes = std::vector<int16_t>(1);
  std::vector<int16_t> MarquesCritere1 = std::vector<int16_t>(1);
  std::vector<int16_t> MarquesCritere2 = std::vector<int16_t>(1);
  std::vector<int16_t> ClassesDestination = std::vector<int16_t>(1);
  // Check boxes "Echangeurs autoroutiers", "Echangeurs de voies express",
  // "Gares TGV sur voie rapide", "Gares TGV sur voie classique".
  bool DestinationsEchangeursAutoroute = false;
  bool DestinationsEchangeursVoieExpress = false;
  bool DestinationsGaresTGVVoieRapide = false;
  bool DestinationsGaresTGVVoieClassique = false;
  TEtatSelecNoeudsDest SelecNoeudsDest;
};

// State of the dialog "Zooms" and of the zoom sub-networks: which presets
// are offered and ticked, the arc file each preset was given, and the node
// codes that the multinodal and inverse installers take out. The Qt form
// mirrors it; the handlers and installers live in model/zooms.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Presets are numbered as their boxes, ZoneZoom01 to ZoneZoom18.
inline constexpr int kNbZonesZoom = 18;

struct TEtatZooms {
  // " " when the dialog was closed by its OK button, "Annule" when cancelled.
  std::string ChoixZoom = " ";
  // The three frames lie at one place; each command shows its own.
  bool NodalInverseVisible = false;
  bool NodalVisible = false;
  bool MultinodalVisible = false;
  std::array<bool, kNbZonesZoom + 1> Coche{};
  std::array<bool, kNbZonesZoom + 1> Visible{};
  // The arc file chosen for each preset (full path, empty after a cancelled
  // choice). Each preset keeps its own: the nodal and inverse presets of one
  // area must not read each other's choice.
  std::array<std::string, kNbZonesZoom + 1> FichiersZoomPredefinis{};

  int16_t NbCodesZoomMultinodal = 0;
  std::vector<double> CodesZoomMultinodal = std::vector<double>(1);
  int16_t NbCodesZoomInverse = 0;
  std::vector<double> CodesZoomInverse = std::vector<double>(1);

  bool Montre = false;
  // Shows the form modally and returns once a handler has hidden it; the Qt
  // form plugs it.
  std::function<void()> MontreModal;

  TEtatZooms();
};

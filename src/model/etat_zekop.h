// State of the dialog "Espaces de référence", in which the user picks one of
// the bundled data sets, or any node and arc files in one of two folder
// layouts, as the graph to load. The Qt form mirrors it; the handlers live
// in model/zekop.h. The zoom commands read which set is chosen.
#pragma once

#include <functional>
#include <string>

inline constexpr int kNbJeuxDonnees = 7;
inline constexpr int kTousFichiers = 8;

struct TEtatZekOp {
  // The option set in "Niveau n ": 1..7 a data set (JeuDonnees1..7),
  // kTousFichiers "Tous fichiers", 0 none yet. It stays between showings.
  int JeuDonnees = 0;
  bool NiveaunVisible = true;
  // Panel of the two folder layouts, shown by "Tous fichiers".
  bool ChoixFormatFichiersVisible = false;
  bool FormatFich95 = false;
  bool FormatFich93 = false;
  // Frame of the regional sets: the kind of timetable data to bring.
  bool CochoplectVisible = false;
  bool Cochmissions = false;
  bool CochJH = false;
  bool CochJHVisible = true;
  bool InfoRegionVisible = false;
  std::string InfoRegion;
  bool AnnulerVisible = true;
  bool LectFichVisible = false;
  bool Visible = false;
  // Shows the form modally and returns once a handler has hidden it; the Qt
  // form plugs it.
  std::function<void()> MontreModal;
};

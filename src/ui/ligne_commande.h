// The program's command line, read before any window exists: --help and
// --version answer on the terminal without a display, an option the program
// does not know stops it at once rather than being ignored, and a start with
// nowhere to show the windows is refused with a word on how to run it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The environment variables by which Qt finds a display, empty when unset.
struct TEnvironnementEcran {
  std::string Display;         // DISPLAY (X11)
  std::string WaylandDisplay;  // WAYLAND_DISPLAY
  std::string TypeSession;     // XDG_SESSION_TYPE
  std::string PlateformeQt;    // QT_QPA_PLATFORM
};

struct TLigneCommande {
  // false: the command line was answered on the terminal and the program ends.
  bool Demarre = true;
  int CodeSortie = 0;
  std::string Sortie;  // for standard output
  std::string Erreur;  // for standard error, one line
  // What QApplication is to read, without the program's name: Qt's options,
  // each "-option=valeur" given as "-option valeur", the one form Qt reads for
  // all of them.
  std::vector<std::string> ArgumentsQt;
};

// Exit code of a start refused for want of a display.
inline constexpr int kCodeSansEcran = 1;

// arguments: the command line without the program's name. Qt's own options
// (-platform, -style...) are let through for QApplication to take.
TLigneCommande LitLigneCommande(const std::vector<std::string>& arguments, std::string_view version,
                                const TEnvironnementEcran& ecran);

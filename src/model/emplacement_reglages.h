// Where the settings file lives. A program run from a folder its user may
// write (a build folder, a copy unpacked in a home folder) keeps it beside
// the executable; an installed program, whose folders belong to the system,
// keeps one per user in the user's configuration folder.
#pragma once

#include <functional>
#include <string>

struct TEmplacementReglages {
  std::string Executable;
  // The executable belongs to an installation under a prefix (its data
  // under share/vyrzek): nothing is written there, even by a user who could.
  bool Installe = false;
  // $XDG_CONFIG_HOME as the environment gives it, "" when unset.
  std::string ConfigXdg;
  // The user's home folder ($HOME).
  std::string DossierPersonnel;
  std::function<bool(const std::string& dossier)> DossierInscriptible;
};

// Whether this process may create and rename files in the folder. A folder
// on a disk mounted read-only is refused also to the administrator.
bool DossierInscriptibleParLeProcessus(const std::string& dossier);

// The settings file: CheminFichierIni beside the executable when its folder
// can be written and it is not installed; otherwise the same name in
// "vyrzek" under $XDG_CONFIG_HOME (when absolute), else under ~/.config,
// that folder being made when missing. Without a home folder either, the
// file beside the executable: its writes fail and say so.
std::string ChoisitFichierIni(const TEmplacementReglages& e);

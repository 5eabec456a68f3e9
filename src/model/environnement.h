// What the machine gives the program at start: where the data may live and
// the user's decimal separator. The Qt program fills it before start-up;
// tests set it directly, so nothing in the core reads the real home folder
// or the real locale.
#pragma once

#include <string>
#include <vector>

struct TEnvironnement {
  // The two places searched for a "data" folder, in this order. The first
  // is the user's own folder (standing for the first hard disk), the second
  // the installation folder, which holds the bundled data. An empty one is
  // not searched. The second hard disk has no equivalent here.
  std::string DossierUtilisateur;
  std::string DossierInstallation;

  // Decimal separator of the user's numeric locale (LC_NUMERIC): the result
  // files carry it, a comma under French settings.
  char SeparateurDecimal = '.';

  // The user's home folder, and the folders of the PATH in their order:
  // where the options' editor chooser opens for a program named without
  // its folder ("xdg-open").
  std::string DossierPersonnel;
  std::vector<std::string> CheminsProgrammes;
};

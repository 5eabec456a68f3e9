// The program's command line, read before any window exists: --help and
// --version answer on the terminal without a display, and an option the
// program does not know stops it at once rather than being ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TLigneCommande {
  // false: the command line was answered on the terminal and the program ends.
  bool Demarre = true;
  int CodeSortie = 0;
  std::string Sortie;  // for standard output
  std::string Erreur;  // for standard error, one line
};

// arguments: the command line without the program's name. Qt's own options
// (-platform, -style...) are let through for QApplication to take.
TLigneCommande LitLigneCommande(const std::vector<std::string>& arguments, std::string_view version);

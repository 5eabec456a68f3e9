// A list or drop-down list of a dialog: its entries in order and the
// position chosen (0-based, -1 for none), as the controls count them.
#pragma once

#include <string>
#include <vector>

struct TListe {
  std::vector<std::string> Elements;
  int Selection = -1;

  void Vide() {
    Elements.clear();
    Selection = -1;
  }
  void Ajoute(const std::string& texte) { Elements.push_back(texte); }
};

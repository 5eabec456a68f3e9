// The node lists of the editors and dialogs: position k is node k, position
// 0 the blank entry. The entries are built once per refill and shared; each
// list keeps only its chosen position (-1: no entry chosen).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TListesNoeuds {
  // The first 15 characters of each 50-character name (the arc editor, the
  // node editor, the view angles and the anamorphosis) ...
  std::vector<std::string> Noms15;
  // ... and the whole field, trailing blanks included (the results
  // dialog, the gravity files and the timetable paths).
  std::vector<std::string> Noms50;

  // Positions of the lists whose dialogs hold no state of their own yet.
  int32_t AnglesListeModifiable1 = -1;
  int32_t frmAnamorphoseListeModifiable1 = -1;
  int32_t ListeNValGrav = -1, ListeAValGrav1 = -1, ListeAValGrav2 = -1, ListeAValGrav3 = -1;
  int32_t frmCheminsHorairesListeNoeuds = -1;
  int32_t listeNoeudsOri = -1, listeNoeudsDest = -1;
};

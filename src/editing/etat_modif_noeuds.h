// The node editor "Modifie les noeuds": its list, its eight boxes and the
// state of its four action buttons. The Qt form mirrors this state; the
// handlers in editing/modif_noeuds.h change it.
#pragma once

#include <functional>
#include <string>

#include <cstdint>

struct TEtatModifNoeuds {
  // Node chosen in the list (its entries are TListesNoeuds::Noms15); -1: none.
  int32_t ListeModifiable1 = -1;
  // Name, code, population, x, y, z, links (the node's mode), value.
  std::string Texte1, Texte2, Texte3, Texte4, Texte5, Texte6, Texte7, Texte8;
  bool btnCréerNoeud = false;
  bool btnModifierNoeud = false;
  bool btnSupprimerNoeud = false;
  bool btnHoraires = false;
  bool Visible = false;

  // ---- Taken by the form and later subsystems; nothing happens while empty ----
  // The form reads the state back after a handler changed it.
  std::function<void()> Actualise;
  // The node's timetables (the timetable window lists them and shows itself).
  std::function<void()> AfficheHorairesNoeud;
  // The options dialog, modal, on the tab already set.
  std::function<void()> MontreOptions;
};

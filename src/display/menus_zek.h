// The menu tree of the hidden analysis window Zek, and where each of its
// items leads: most run the main window's command of the same name, some
// are commands of Zek's own, a few run nothing. Several names are those of
// the main window with other meanings ("menValuation", "menArcs"), so its
// items' states and its own commands are kept in the model under names of
// their own: "Zek." before the control name.
#pragma once

#include <string>
#include <vector>

#include "display/menus_vyrzek.h"

// The name under which Zek's item `nom` keeps its state in m.Menus and its
// own command in m.Commandes.
inline std::string NomZek(const std::string& nom) { return "Zek." + nom; }
inline constexpr const char* kPrefixeZek = "Zek.";

// In display order, each sub-item after its parent.
const std::vector<TElementMenu>& ArbreMenusZek();

enum class TRouteZek {
  Aucune,  // a menu that only opens, a separator, or an item without command
  VyrZek,  // the main window's command of the same name, on its menus
  Zek,     // a command of Zek's own, registered under NomZek
};
TRouteZek RouteMenuZek(const std::string& nom);

// The items whose commands are Zek's own, by name.
const std::vector<std::string>& CommandesPropresZek();

// The menu tree and the toolbar of the main window VyrZek as designed:
// every item by control name with its caption, accelerator key and design
// state. The Qt window builds its menus from this table; the core declares
// the same items in TMenus, the state every command reads and writes.
#pragma once

#include <span>
#include <string>
#include <vector>

class TMenus;

// A line of a menu table as designed. Design state: ' ' visible and
// enabled, 'm' hidden, 'd' disabled, 'c' check mark.
struct TLigneMenu {
  const char* nom;
  const char* parent;
  const char* caption;
  const char* touche;
  char etat;
};

struct TElementMenu {
  std::string Nom;      // control name
  std::string Parent;   // control name of the menu holding it; "" on the menu bar
  std::string Caption;  // "-" for a separator
  std::string Touche;   // "F12", "Del", or ""
  bool Visible = true;
  bool Actif = true;
  bool Coche = false;
  bool SousMenu = false;  // opens sub-items only

  bool EstSeparateur() const { return Caption == "-"; }
};

// The items of a table, each knowing whether it opens sub-items.
std::vector<TElementMenu> ConstruitArbreMenus(std::span<const TLigneMenu> lignes);
// Declares every item of a tree with its design state.
void DeclareMenus(TMenus& menus, const std::vector<TElementMenu>& arbre);

// In display order, each sub-item after its parent.
const std::vector<TElementMenu>& ArbreMenusVyrZek();

// Declares every item with its design state.
void DeclareMenusVyrZek(TMenus& menus);

// Tooltip of toolbar button 1..13; "" for the two separators (3 and 11).
std::string InfobulleBarreDOutils(int index);
bool EstSeparateurBarreDOutils(int index);

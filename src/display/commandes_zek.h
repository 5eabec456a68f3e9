// The hidden analysis window Zek: its menu states, its own commands, and
// the routing of a click on one of its items.
#pragma once

#include <string>

struct TModele;

// Declares Zek's items with their design states and registers the commands
// of its own ("&Quitter", which ends the program, is left to the window).
void InstalleCommandesZek(TModele& m);

// A click on Zek's item `nom` (its control name): its own command, the main
// window's command of the same name, or nothing, as the item is designed.
void ExecuteCommandeZek(TModele& m, const std::string& nom);

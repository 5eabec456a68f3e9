// The commands of the main window by control name ("menUneFois",
// "menImageVectorielle"...): a click on a menu item runs the command
// registered under the item's name, a click on a toolbar button runs the
// toolbar dispatcher with the button's index. Each subsystem registers its
// commands; an item with nothing registered does nothing and says nothing.
// Procedures that the window's handlers call before their subsystem is
// built ("ChoisitFichiersGraphe", "ChargeGraphe") are registered the same way.
#pragma once

#include <functional>
#include <map>
#include <string>

class TCommandes {
 public:
  using TCommande = std::function<void()>;

  void Definit(const std::string& nom, TCommande commande) { commandes_[nom] = std::move(commande); }
  bool Existe(const std::string& nom) const {
    auto it = commandes_.find(nom);
    return it != commandes_.end() && it->second;
  }
  // Runs the command; false when none is registered under that name.
  bool Execute(const std::string& nom) {
    auto it = commandes_.find(nom);
    if (it == commandes_.end() || !it->second) return false;
    TCommande c = it->second;  // a command may register others while it runs
    c();
    return true;
  }

  // The toolbar dispatcher: button index 1..13, or 99 for "every mouse tool off".
  std::function<void(int)> BoutonBarreDOutils;
  bool ExecuteBouton(int index) {
    if (!BoutonBarreDOutils) return false;
    auto b = BoutonBarreDOutils;
    b(index);
    return true;
  }

 private:
  std::map<std::string, TCommande> commandes_;
};

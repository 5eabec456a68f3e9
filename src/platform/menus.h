// The state of the main window's menu items, by control name ("menUneFois",
// "menRécupTracés"...). The core sets it; the Qt window mirrors it through
// the observer and writes user clicks back as commands.
#pragma once

#include <functional>
#include <map>
#include <string>

struct TEtatMenu {
  bool Enabled = true;
  bool Checked = false;
  bool Visible = true;
  std::string Caption;
};

class TMenus {
 public:
  using TObservateur = std::function<void(const std::string& nom, const TEtatMenu& etat)>;

  void Active(const std::string& nom, bool actif) { Modifie(nom, [&](TEtatMenu& e) { e.Enabled = actif; }); }
  void Coche(const std::string& nom, bool coche) { Modifie(nom, [&](TEtatMenu& e) { e.Checked = coche; }); }
  void Montre(const std::string& nom, bool visible) { Modifie(nom, [&](TEtatMenu& e) { e.Visible = visible; }); }
  void FixeCaption(const std::string& nom, const std::string& c) { Modifie(nom, [&](TEtatMenu& e) { e.Caption = c; }); }

  // Declares an item with its initial state, without notifying.
  void Declare(const std::string& nom, const TEtatMenu& etat) { items_[nom] = etat; }

  const TEtatMenu& Etat(const std::string& nom) { return items_[nom]; }
  bool EstActif(const std::string& nom) { return items_[nom].Enabled; }
  bool EstCoche(const std::string& nom) { return items_[nom].Checked; }
  bool EstVisible(const std::string& nom) { return items_[nom].Visible; }
  const std::map<std::string, TEtatMenu>& Items() const { return items_; }

  void FixeObservateur(TObservateur o) { observateur_ = std::move(o); }

 private:
  template <class F>
  void Modifie(const std::string& nom, F f) {
    TEtatMenu& e = items_[nom];
    f(e);
    if (observateur_) observateur_(nom, e);
  }
  std::map<std::string, TEtatMenu> items_;
  TObservateur observateur_;
};

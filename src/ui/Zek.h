// The hidden analysis window Zek: made hidden at the first fill of the
// configuration panels and never shown. It draws its frame "CONFIGURATION
// DU GRAPHE" from the core's panel, mirrors its own menu states, and hands
// every click to the core's routing.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>

#include "platform/menus.h"

class QAction;
class QPushButton;
struct TModele;
class TGardeCommandes;

class TZek : public QMainWindow {
  Q_OBJECT
 public:
  // The main window's guard: both windows take one command at a time.
  TZek(TModele& m, TGardeCommandes& garde, QWidget* parent);
  ~TZek() override;

  QAction* Action(const std::string& nom) const;
  QPushButton* Print() const { return print_; }
  // Mirrors the state of item `nom` (its control name, without prefix).
  void AppliqueMenu(const std::string& nom, const TEtatMenu& etat);

 private:
  void ConstruitMenus();
  void Execute(const std::string& nom);

  TModele& m_;
  TGardeCommandes& garde_;
  QWidget* cadre_ = nullptr;
  QPushButton* print_ = nullptr;
  std::map<std::string, QAction*> actions_;
};

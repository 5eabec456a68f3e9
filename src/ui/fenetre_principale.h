// The program's window. For now an empty drawing area under the title; the
// main window with its menus, toolbar and status bar replaces it.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <memory>

#include "model/modele.h"
#include "platform/qt/plateforme_qt.h"

class TFenetrePrincipale : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFenetrePrincipale(QWidget* parent = nullptr);
  TModele& Modele() { return *modele_; }

 private:
  TPlateformeQt plateforme_;
  std::unique_ptr<TModele> modele_;
};

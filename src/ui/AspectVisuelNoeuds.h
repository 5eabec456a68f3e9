// "Paramétres d'affichage des noeuds" (the core keeps TAspectVisuelNoeuds, the
// boxes the drawing reads): modeless beside the main window;
// every change goes to the core at once, which applies and writes it.
#pragma once

#include <QDialog>

#include "platform/qt/surface_qt.h"

class QCheckBox;
class QComboBox;
class TImageSurface;
struct TModele;

class TAspectVisuelNoeudsQt : public QDialog {
  Q_OBJECT
 public:
  explicit TAspectVisuelNoeudsQt(TModele& m, QWidget* parent = nullptr);
  ~TAspectVisuelNoeudsQt() override;

  // Reads the core's state into the controls.
  void Actualise();

 public slots:
  void reject() override;

 private:
  TModele& m_;
  TSurfaceQt apercu_{120, 90};
  QCheckBox* couleursModes_ = nullptr;
  QCheckBox* minuscules_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QComboBox* combo2_ = nullptr;
  bool actualise_ = false;
};

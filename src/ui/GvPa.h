// "Paramétrage de Gravit": the eight parameters of the gravity model,
// modeless beside the main window. The texts of its boxes live in the
// core's TGvPa; its buttons go to the core.
#pragma once

#include <QDialog>

class QLineEdit;
struct TModele;

class TGvPa : public QDialog {
  Q_OBJECT
 public:
  explicit TGvPa(TModele& m, QWidget* parent = nullptr);
  ~TGvPa() override;

  // Reads the core's state into the boxes and shows or hides the dialog.
  void Actualise();

 public slots:
  // The title bar's close button cancels, as "&Annuler" does.
  void reject() override;

 private:
  TModele& m_;
  QLineEdit* textes_[9] = {};
  bool actualise_ = false;
};

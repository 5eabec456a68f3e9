// "Paramètres d'affichage": modal, shown by "Zoom et &taille de l'image...".
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
struct TModele;

// The dialog's values live in the core's state; the widgets only mirror them.
class TParamAffichage : public QDialog {
  Q_OBJECT
 public:
  explicit TParamAffichage(TModele& m, QWidget* parent = nullptr);
  ~TParamAffichage() override;

  void Actualise();

 public slots:
  // Escape and the close box run the core's cancel handler first.
  void reject() override;

 private:
  // The space list's text is not read here.
  void Lit();

  TModele& m_;
  QLineEdit* coeff_ = nullptr;
  QLineEdit* x_ = nullptr;
  QLineEdit* y_ = nullptr;
  QComboBox* liste_ = nullptr;
  QCheckBox* pasDeRecalcul_ = nullptr;
};

// The start-up form "Présentation": the splash "Chargement de VYRZEK..."
// while the loader runs, then the about box "A propos de VYRZEK...". Its
// state and the start-up sequence live in the core; this form shows them.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
struct TModele;

class TFormePresentation : public QDialog {
  Q_OBJECT
 public:
  // The main window is the form's owner and the window start-up shows.
  TFormePresentation(TModele& m, QWidget* fenetrePrincipale);

  // The load event of the form: the whole start-up.
  void Demarre();

  QPushButton* btnOK() const { return btnOK_; }

 private:
  void Actualise();

  TModele& m_;
  QWidget* fenetrePrincipale_;
  QPushButton* btnOK_;
};

// What the machine gives the core: the settings file beside the executable,
// the user's folder (~/vyrzek) and the installation folder as data roots,
// and the decimal separator of the user's numeric locale.
void PrepareEnvironnement(TModele& m);

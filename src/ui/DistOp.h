// "Options du modèle Distance": which of the two totals a distance run
// writes, which open in the editor, and their file names; modeless beside
// the main window. Its choices live in the core's TEtatDistOp; every click
// goes to the core.
#pragma once

#include <QDialog>
#include <map>
#include <string>

class QAbstractButton;
class QLineEdit;
struct TModele;

class TDistOp : public QDialog {
  Q_OBJECT
 public:
  explicit TDistOp(TModele& m, QWidget* parent = nullptr);
  ~TDistOp() override;

  // Reads the core's state into the controls and shows or hides the dialog.
  void Actualise();

 public slots:
  // The title bar's close button hides it, as "Ok" does without enabling
  // the run.
  void reject() override;

 private:
  TModele& m_;
  std::map<std::string, QAbstractButton*> boutons_;
  QLineEdit *texteOrig_ = nullptr, *texteDest_ = nullptr;
  QWidget *boutonOrig_ = nullptr, *boutonDest_ = nullptr;
  bool actualise_ = false;
};

// "&Options..." under "&Distance" shows the form with the names of the day.
void InstalleCommandeOptionsDistance(TModele& m, TDistOp& forme);

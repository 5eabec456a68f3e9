// "Edition des indicateurs de nodalité": modal, shown by "&Calcul..." under
// "&Nodalité". Its choices and shown controls live in the core; every click
// goes there, and the form reads back what to show.
#pragma once

#include <QDialog>
#include <map>
#include <string>

class QComboBox;
class QRadioButton;
struct TModele;

class TIndicZek : public QDialog {
  Q_OBJECT
 public:
  explicit TIndicZek(TModele& m, QWidget* parent = nullptr);
  ~TIndicZek() override;

  // Reads the core's state and the mode list into the controls.
  void Actualise();

 public slots:
  // The close box cancels, as "Annuler" does.
  void reject() override;

 private:
  TModele& m_;
  std::map<std::string, QWidget*> controles_;
  std::map<std::string, QRadioButton*> options_;
  QComboBox* liste_ = nullptr;
};

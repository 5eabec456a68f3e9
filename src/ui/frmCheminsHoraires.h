// "Chemins minimaux horaires": the modeless timetable paths dialog. Its
// direction, node lists, reference time, options and the enabled and shown
// state of its controls live in the core's TFormCheminsHoraires; every
// event goes to the core, which says what to enable and show.
#pragma once

#include <QDialog>
#include <map>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct TModele;

class TfrmCheminsHoraires : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCheminsHoraires(TModele& m, QWidget* parent = nullptr);
  ~TfrmCheminsHoraires() override;

  // Reads the core's state into the controls.
  void Actualise();
  // The three node lists: " " then each node's whole name.
  void RemplitListesNoeuds();

 private:
  template <class F>
  void Protege(F f);
  QRadioButton* Option(QWidget* parent, const char* nom, const char* caption, const char* bulle = nullptr);
  QComboBox* Liste(QWidget* parent, const char* nom);

  TModele& m_;
  bool actualise_ = false;
  std::map<std::string, QWidget*> controles_;
  std::map<std::string, QRadioButton*> options_;
  QRadioButton* optAPartir_ = nullptr;
  QRadioButton* optVers_ = nullptr;
  QComboBox* listeNoeuds_ = nullptr;
  QComboBox* listeDest_ = nullptr;
  QComboBox* listeOri_ = nullptr;
  QLabel* etiquetteHeure_ = nullptr;
  QLineEdit* heure_ = nullptr;
};

// "Coûts": the trip and traveller parameters of the generalised costs,
// modeless, hidden by "Quitter" and kept with its choices; and beside it
// "Coûts kilométriques", the costs per km of the three cost sets. Both
// mirror the core's TEtatCouts; every click goes to the core.
#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;
struct TModele;

class TCoutsKilometriques : public QDialog {
  Q_OBJECT
 public:
  explicit TCoutsKilometriques(TModele& m, QWidget* parent = nullptr);
  void Actualise();

 private:
  TModele& m_;
  std::array<QLineEdit*, 9> textes_{};
};

class TCouts : public QDialog {
  Q_OBJECT
 public:
  explicit TCouts(TModele& m, QWidget* parent = nullptr);
  ~TCouts() override;
  // Reads the core's state into the controls and shows or hides both windows.
  void Actualise();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  TModele& m_;
  std::array<QComboBox*, 4> listes_{};
  std::array<QRadioButton*, 13> options_{};
  TCoutsKilometriques* kilometriques_ = nullptr;
  bool actualise_ = false;
};

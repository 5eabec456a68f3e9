// "Horaires (noeud)": the departures or the arrivals of one node, modeless,
// hidden rather than closed; it shows the state the core keeps for it.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
struct TModele;
class TListeHorairesQt;

class TfrmHorairesNoeuds : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmHorairesNoeuds(TModele& m, QWidget* parent = nullptr);
  ~TfrmHorairesNoeuds() override;

  void Actualise();

 protected:
  // Escape or a close request hides nothing: "Quitter" does.
  void reject() override {}

 private:
  TListeHorairesQt* NouvelleListe(const char* nom, bool arrivees);

  TModele& m_;
  bool actualise_ = false;
  QLabel *etiquette_ = nullptr, *departDe_ = nullptr;
  QStackedWidget* pile_ = nullptr;
  TListeHorairesQt *departs_ = nullptr, *arrivees_ = nullptr;
  QRadioButton *hDeparts_ = nullptr, *hArrivees_ = nullptr;
  QLineEdit* marge_ = nullptr;
  QComboBox* modes_ = nullptr;
};

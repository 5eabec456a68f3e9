// "Missions (trains)": one train's run, modeless, without a close box,
// hidden by "Quitter"; it shows the state the core keeps for it.
#pragma once

#include <QDialog>

class QLabel;
struct TModele;
class TListeHorairesQt;

class TfrmMissions : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMissions(TModele& m, QWidget* parent = nullptr);
  ~TfrmMissions() override;

  void Actualise();

 protected:
  // Escape or a close request hides nothing: "Quitter" does.
  void reject() override {}

 private:
  TModele& m_;
  bool actualise_ = false;
  TListeHorairesQt* liste_ = nullptr;
  QLabel* info_ = nullptr;
};

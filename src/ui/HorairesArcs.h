// "Horaires (arcs)": the timetable of one link, modeless, hidden rather
// than closed; it shows the state the core keeps for it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
struct TModele;
class TListeHorairesQt;

class THorairesArcs : public QDialog {
  Q_OBJECT
 public:
  explicit THorairesArcs(TModele& m, QWidget* parent = nullptr);
  ~THorairesArcs() override;

  void Actualise();

 protected:
  // Escape or a close request hides nothing: "Quitter" does.
  void reject() override {}

 private:
  TModele& m_;
  bool actualise_ = false;
  TListeHorairesQt* liste_ = nullptr;
  QLabel* panOriDest_ = nullptr;
  QPushButton *modifier_ = nullptr, *afficheTrain_ = nullptr, *optimise_ = nullptr;
};

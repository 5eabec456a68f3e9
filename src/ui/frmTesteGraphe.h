// "Teste la validité du graphe": modeless, one instance for the whole run;
// its five boxes mirror TEliminations::TesteGraphe and stay as the user left
// them between showings.
#pragma once

#include <QDialog>

class QCheckBox;
struct TModele;

class TfrmTesteGraphe : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTesteGraphe(TModele& m, QWidget* parent = nullptr);
  ~TfrmTesteGraphe() override;

 private:
  void Actualise();

  TModele& m_;
  QCheckBox* chkNDbles_ = nullptr;
  QCheckBox* chkNIsolés_ = nullptr;
  QCheckBox* chkBoucles_ = nullptr;
  QCheckBox* chkADeconnectés_ = nullptr;
  QCheckBox* chkADoubles_ = nullptr;
};

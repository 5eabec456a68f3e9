// "Correspondances": the stops of the listed train run where a traveller can
// change, and the trains before and after it at the stop chosen; modeless,
// a sizable tool window.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
struct TModele;
class TListeHorairesQt;

class TfrmCorrespondances : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCorrespondances(TModele& m, QWidget* parent = nullptr);
  ~TfrmCorrespondances() override;

  void Actualise();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // Its close box and Escape hide it, and the core knows.
  void reject() override;

 private:
  // The three lists share the height as the core reckons it.
  void Dispose();

  TModele& m_;
  bool actualise_ = false;
  QCheckBox* autresModes_ = nullptr;
  TListeHorairesQt *gares_ = nullptr, *avant_ = nullptr, *apres_ = nullptr;
  QLabel *labelAvant_ = nullptr, *labelApres_ = nullptr, *statut_ = nullptr;
};

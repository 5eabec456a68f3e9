// "Critères d'optimisation pour la hiérarchisation": modal, shown by the two
// hierarchy commands before they run.
#pragma once

#include <QDialog>

class QRadioButton;
struct TModele;

class TCritOptArcs : public QDialog {
  Q_OBJECT
 public:
  explicit TCritOptArcs(TModele& m, QWidget* parent = nullptr);
  ~TCritOptArcs() override;

 public slots:
  // The title bar's close button cancels, as "Annuler" does.
  void reject() override;

 private:
  TModele& m_;
  QRadioButton* somCheMin_ = nullptr;
};

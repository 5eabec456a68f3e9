// "Anamorphose": the start node of the anamorphosis, chosen in a list the
// core keeps (a blank entry, then entry k for node k). Modeless, hidden
// rather than closed: it keeps its list and its choice.
#pragma once

#include <QDialog>

class QComboBox;
struct TModele;

class TfrmAnamorphose : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAnamorphose(TModele& m, QWidget* parent = nullptr);
  ~TfrmAnamorphose() override;

  void Actualise();

 public slots:
  void reject() override;

 private:
  TModele& m_;
  QComboBox* liste_ = nullptr;
  bool actualise_ = false;
};

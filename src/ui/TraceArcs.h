// "Arcs": modal, shown by "Trace les &arcs..."; hidden between openings so
// its choices stay. One option per listed mode, rebuilt from the census.
#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QRadioButton;
class QVBoxLayout;
struct TModele;

class TTraceArcs : public QDialog {
  Q_OBJECT
 public:
  explicit TTraceArcs(TModele& m, QWidget* parent = nullptr);
  ~TTraceArcs() override;

  void Actualise();

 public slots:
  void reject() override;

 private:
  void Lit();

  TModele& m_;
  QRadioButton* fixes_[5] = {};
  std::vector<QRadioButton*> modes_;  // elements 1.. of the mode buttons
  QVBoxLayout* lignesModes_ = nullptr;
  QCheckBox* compare_ = nullptr;
  QCheckBox* dxf_ = nullptr;
};

// "Arcs des attractions": modal, closed by "OK" only; it keeps its values
// for the whole run and hands every change to the core, which draws the
// preview on the form's own small surface.
#pragma once

#include <QDialog>
#include <memory>

#include "display/etat_aspect_arcs_attractions.h"

class QLineEdit;
class QRadioButton;
class QSlider;
class QLabel;
class TSurfaceQt;
struct TModele;

class TAspectVisuelArcsAttr : public QDialog {
  Q_OBJECT
 public:
  explicit TAspectVisuelArcsAttr(TModele& m, QWidget* parent = nullptr);
  ~TAspectVisuelArcsAttr() override;
  TSurfaceQt& Picture1() { return *picture1_; }
  const TEtatAspectVisuelArcsAttr& Etat() const { return etat_; }
  // Modal until "OK" hides it.
  void Montre();

 public slots:
  // Escape does not close it: "OK" alone does.
  void reject() override {}

 private:
  void MontreEtat();
  TModele& m_;
  TEtatAspectVisuelArcsAttr etat_;
  std::unique_ptr<TSurfaceQt> picture1_;
  QRadioButton* ordres_[3] = {};
  QLineEdit *text1_ = nullptr, *text2_ = nullptr;
  QSlider *sliderBlanc_ = nullptr, *sliderTrait_ = nullptr;
  QLabel* image1_ = nullptr;
};

// "Arcs des attract&ions..." shows the form.
void InstalleCommandeArcsAttractions(TModele& m, TAspectVisuelArcsAttr& forme);

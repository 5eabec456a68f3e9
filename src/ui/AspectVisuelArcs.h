// "Aspect visuel des arcs": modeless beside the main window. The core keeps
// the mode being edited, the boxes and the sample; the form mirrors them.
#pragma once

#include <QDialog>

#include "platform/qt/surface_qt.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class QLabel;
struct TModele;

class TAspectVisuelArcsQt : public QDialog {
  Q_OBJECT
 public:
  explicit TAspectVisuelArcsQt(TModele& m, QWidget* parent = nullptr);
  ~TAspectVisuelArcsQt() override;

  void Actualise();

 public slots:
  void reject() override;

 private:
  TModele& m_;
  TSurfaceQt apercu_{160, 100};
  QComboBox* liste_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QSlider* sliderBlanc_ = nullptr;
  QSlider* slider_ = nullptr;
  QRadioButton* variantes_[3] = {};
  QLabel* echantillon_ = nullptr;
  QCheckBox* fleches_ = nullptr;
  bool actualise_ = false;
};

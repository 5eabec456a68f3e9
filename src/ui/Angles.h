// "Angles de vue de la représentation": modeless beside the main window;
// the core keeps the angles' texts, the sliders and the centre list.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
struct TModele;

class TAngles : public QDialog {
  Q_OBJECT
 public:
  explicit TAngles(TModele& m, QWidget* parent = nullptr);
  ~TAngles() override;

  void Actualise();

 public slots:
  void reject() override;

 private:
  TModele& m_;
  QLineEdit* texte1_ = nullptr;
  QLineEdit* texte3_ = nullptr;
  QSlider* vertical_ = nullptr;
  QSlider* horizontal_ = nullptr;
  QCheckBox* coche1_ = nullptr;
  QCheckBox* option1_ = nullptr;
  QComboBox* centres_ = nullptr;
  bool actualise_ = false;
};

// "Sortie DXF", modeless and hidden by "Quitter", and its colour picker
// "Double cliquez sur une couleur...", modal. Both mirror the core's
// TSortieDXFQt; every click and every typed text goes to the core.
#pragma once

#include <QDialog>
#include <array>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
struct TModele;

class TCouleursDXFQt : public QDialog {
  Q_OBJECT
 public:
  explicit TCouleursDXFQt(TModele& m, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  TModele& m_;
  std::array<QLineEdit*, 8> couleurs_{};
};

class TSortieDXFQt : public QDialog {
  Q_OBJECT
 public:
  explicit TSortieDXFQt(TModele& m, QWidget* parent = nullptr);
  ~TSortieDXFQt() override;
  void Actualise();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  TModele& m_;
  QPushButton *coche3DFace_ = nullptr, *cocheArcs_ = nullptr, *cocheNoeud0_ = nullptr, *cocheNoms_ = nullptr,
              *cocheCircle_ = nullptr;
  std::array<QRadioButton*, 5> optionsArcs_{};
  std::array<QRadioButton*, 3> objets_{};
  std::array<QRadioButton*, 3> rayons_{};
  QAbstractButton *aPlat_ = nullptr, *couleursClasses_ = nullptr, *coulNVal2_ = nullptr;
  std::array<QAbstractButton*, 4> cocheNoeud_{};
  std::array<QLineEdit*, 2> tube_{};
  std::array<QLineEdit*, 4> nomVille_{};
  std::array<QLineEdit*, 3> cadcircle_{};
  std::array<QLabel*, 4> etiquettes_{};  // Etiquette2..5 at 0..3
  QGroupBox *frame1_ = nullptr, *frame2_ = nullptr;
  std::array<QLineEdit*, 15> plancad_{}, epaisseurcad_{}, couleurCad_{};
  TCouleursDXFQt* couleurs_ = nullptr;
  QScrollArea* zone_ = nullptr;
  QWidget *contenu_ = nullptr, *boutons_ = nullptr;
};

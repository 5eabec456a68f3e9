// "Statistiques": the modeless statistics dialog. Made once by the main
// window and afterwards only hidden and shown again ("Fermer" or Escape),
// so that every control keeps its value. It mirrors the core's state both
// ways: each click or typed text goes to the core's handler, and the core
// asks the form to read its state again.
#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <memory>
#include <string>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TImageSurface;
class TSurfaceQt;
struct TModele;

class QChartView;
class QBarSeries;

class TStatistiques : public QDialog {
  Q_OBJECT
 public:
  explicit TStatistiques(TModele& m, QWidget* parent = nullptr);
  ~TStatistiques() override;

  // The chart and its one series, one bar per class.
  QChartView* Graph1() const { return graph1_; }
  QBarSeries* Serie() const { return serie_; }
  TSurfaceQt& Picture1() { return *picture1_; }
  TSurfaceQt& Picture2() { return *picture2_; }

  // Reads the core's state into the controls, running no handler.
  void Actualise();

 public slots:
  // Escape closes as "Fermer" does.
  void reject() override;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Construit();
  template <class F>
  void Execute(F f);
  void DessineGraphe();

  TModele& m_;
  std::unique_ptr<TSurfaceQt> picture1_, picture2_;
  QTabWidget* onglets_ = nullptr;
  std::map<std::string, QLineEdit*> textes_;
  std::array<QLineEdit*, 12> bornes_{};
  std::array<QLabel*, 11> picClasse_{};
  std::map<std::string, QRadioButton*> optionsNoeuds_;
  std::map<std::string, QAbstractButton*> boutons_;  // check boxes and options mirrored
  std::map<std::string, QWidget*> cadres_;
  std::map<std::string, QLabel*> etiquettes_;
  QChartView* graph1_ = nullptr;
  QBarSeries* serie_ = nullptr;
};

// "Espaces de référence": modal, shown by "&Espace... ". Mirrors TEtatZekOp
// both ways; the rules are in model/zekop.h. A double click on a data-set
// option raises its second event.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct TModele;

class TZekOp : public QDialog {
  Q_OBJECT
 public:
  explicit TZekOp(TModele& m, QWidget* parent = nullptr);
  ~TZekOp() override;

  void Synchronise();
  // The option of data set n (1..7), or of "Tous fichiers" (8).
  QRadioButton* Option(int n) const { return options_[static_cast<size_t>(n)]; }

 public slots:
  // The dialog has no control box; Escape leaves as "Annuler" does.
  void reject() override;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // Runs a handler, then shows the new state or closes.
  template <class F>
  void Agit(F f);

  TModele& m_;
  QGroupBox* niveaun_ = nullptr;
  std::array<QRadioButton*, 9> options_{};
  QFrame* format_ = nullptr;
  QRadioButton* format95_ = nullptr;
  QRadioButton* format93_ = nullptr;
  QGroupBox* cochoplect_ = nullptr;
  QCheckBox* missions_ = nullptr;
  QCheckBox* joursHeures_ = nullptr;
  QLabel* infoRegion_ = nullptr;
  QPushButton* annuler_ = nullptr;
  QPushButton* lecture_ = nullptr;
};

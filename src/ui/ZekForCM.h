// "Fichiers Chemins Minimaux": the modeless minimal-path results dialog.
// Its options, shown parts, typed numbers and chosen nodes live in the
// core's TFormCM; every click goes to the core, which says what to show.
#pragma once

#include <QDialog>
#include <map>
#include <string>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QCheckBox;
class QScrollArea;
struct TModele;

class TZekForCM : public QDialog {
  Q_OBJECT
 public:
  explicit TZekForCM(TModele& m, QWidget* parent = nullptr);
  ~TZekForCM() override;

  // Reads the core's state into the controls.
  void Actualise();
  // The four node lists: " " then the first 15 characters of each name.
  void RemplitListesNoeuds();

 private:
  template <class F>
  void Protege(F f);
  QRadioButton* Option(QWidget* parent, const char* nom, const char* caption);
  // The size the visible frames need, within the screen's working area;
  // beyond its height the frames scroll above the buttons.
  void Ajuste();

  TModele& m_;
  QScrollArea* zone_ = nullptr;
  QWidget* contenu_ = nullptr;
  QWidget* boutons_ = nullptr;
  std::map<std::string, QWidget*> controles_;
  std::map<std::string, QRadioButton*> options_;
  std::map<std::string, QComboBox*> listes_;
  QLineEdit* nbEq_ = nullptr;
  QLineEdit* nbMin_ = nullptr;
  QLineEdit* alpha_ = nullptr;
  QCheckBox* pond_ = nullptr;
  bool actualise_ = false;
};

// "Modifie les noeuds": the node editor, modeless, one for the whole run;
// the editing state shows and hides it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "editing/etat_modif_noeuds.h"

class QComboBox;
class QLineEdit;
class QPushButton;
struct TModele;

class TModifNoeuds : public QDialog {
  Q_OBJECT
 public:
  explicit TModifNoeuds(TModele& m, QWidget* parent = nullptr);
  ~TModifNoeuds() override;

  TEtatModifNoeuds& Etat() { return e_; }
  // The state shown in the widgets.
  void Actualise();

 private:
  TModele& m_;
  TEtatModifNoeuds& e_;
  bool actualise_ = false;
  std::vector<std::string> affichees_;  // the list's entries as shown
  QComboBox* liste_ = nullptr;
  QLineEdit* textes_[9] = {};
  QPushButton *creer_ = nullptr, *supprimer_ = nullptr, *modifier_ = nullptr, *horaires_ = nullptr;
};

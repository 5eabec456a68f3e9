// "Modification des arcs": the arc editor, modeless, one for the whole run;
// the editing state shows and hides it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
struct TModele;
struct TEtatModifArcs;

class TModifArcs : public QDialog {
  Q_OBJECT
 public:
  explicit TModifArcs(TModele& m, QWidget* parent = nullptr);
  ~TModifArcs() override;

  // The state shown in the widgets.
  void Actualise();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  TModele& m_;
  TEtatModifArcs& e_;
  bool actualise_ = false;
  std::vector<std::string> noeuds_, modes_, fichiers_;  // the lists' entries as shown
  QComboBox *origines_ = nullptr, *destinations_ = nullptr, *modes_l_ = nullptr;
  QLineEdit *heures_ = nullptr, *minutes_ = nullptr, *longueur_ = nullptr, *debit_ = nullptr, *capacite_ = nullptr;
  QPushButton *creer_ = nullptr, *detruire_ = nullptr, *double_ = nullptr, *horaires_ = nullptr;
  QListWidget* fichiersArcs_ = nullptr;
};

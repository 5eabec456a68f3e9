// "SélecNoeudsDest": modal, shown by "&Noeud le plus proche...". Its four
// boxes are the kinds of place kept in the core: a tick goes there at once,
// and the boxes show the kinds as they stand each time the dialog opens.
#pragma once

#include <QDialog>
#include <map>
#include <string>

class QCheckBox;
struct TModele;

class TSelecNoeudsDest : public QDialog {
  Q_OBJECT
 public:
  explicit TSelecNoeudsDest(TModele& m, QWidget* parent = nullptr);
  ~TSelecNoeudsDest() override;

  void Synchronise();

 public slots:
  // The close box leaves as "Annuler" does.
  void reject() override;

 private:
  TModele& m_;
  std::map<std::string, QCheckBox*> cases_;
};

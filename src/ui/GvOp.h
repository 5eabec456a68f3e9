// "Options du modèle Gravitaire": which files a gravity run writes, which
// open in the editor, and their names; modeless beside the main window.
// Its choices, enabled states and name boxes live in the core's TEtatGvOp;
// every click goes to the core.
#pragma once

#include <QDialog>
#include <map>
#include <string>

class QAbstractButton;
class QLineEdit;
struct TModele;

class TGvOp : public QDialog {
  Q_OBJECT
 public:
  explicit TGvOp(TModele& m, QWidget* parent = nullptr);
  ~TGvOp() override;

  // Reads the core's state into the controls and shows or hides the dialog.
  void Actualise();

 protected:
  // A name box that loses the focus hands its text to the core.
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  template <class F>
  void Protege(F f);

  TModele& m_;
  std::map<std::string, QAbstractButton*> boutons_;  // options and check boxes
  std::map<std::string, QWidget*> controles_;        // every named control
  std::map<std::string, QLineEdit*> textes_;
  bool actualise_ = false;
};

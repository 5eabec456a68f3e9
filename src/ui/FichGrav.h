// "Fichiers Gravitaires": modal, without a close box; one of its four output
// buttons hides it (Escape acts as "Annuler"), so its choices stay for the
// next edition. The state is the core's (m.Gravite.FichGrav), and so is the
// command "&Edition..." under "&Attractions"; every click goes to the core's
// rules, and the form then shows that state: options, ticks, what is shown
// and the chosen nodes.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "indicators/etat_fichgrav.h"

class QAbstractButton;
class QComboBox;
class QWidget;
struct TModele;

class TFichGrav : public QDialog {
  Q_OBJECT
 public:
  explicit TFichGrav(TModele& m, QWidget* parent = nullptr);
  ~TFichGrav() override;

  void Actualise();
  const TEtatFichGrav& Etat() const { return etat_; }

 public slots:
  void reject() override;

 private:
  void Sortie(const char* choix);
  void RemplitListes();
  void VideListes();

  TModele& m_;
  TEtatFichGrav& etat_;
  bool actualise_ = false;
  std::map<std::string, QAbstractButton*> boutons_;  // options and check boxes
  std::map<std::string, QWidget*> controles_;        // whatever the core shows or hides
  std::map<std::string, QComboBox*> listes_;
  std::vector<std::string> noms_;  // the node names the lists hold
};

// The progress window "Calcul en cours": a label, a bar drawn in a box
// 100 units wide, the percentage in blue, the estimated total and the
// elapsed time. It has no code of its own: AfficheTempsDeCalcul fills it.
#pragma once

#include <QDialog>

#include "platform/plateforme.h"
#include "platform/qt/cadence_affichage.h"

class QLabel;

class TempsDeCalcul : public QDialog {
  Q_OBJECT
 public:
  explicit TempsDeCalcul(QWidget* parent = nullptr);
  void Affiche(const TPlateforme::TFenetreCalcul& etat);
  double Pourcentage() const { return pourcentage_; }

 private:
  class TBarre;
  QLabel* etiquette1_;
  TBarre* image1_;
  QLabel* texte1_;
  QLabel* texte2_;
  QLabel* texte3_;
  double pourcentage_ = 0;
  TCadenceAffichage cadence_;
};

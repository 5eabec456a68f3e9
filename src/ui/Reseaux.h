// "Réseaux empruntés": modal, shown by "&Paramètres du graphe..." (with
// "Lecture") and by "&Réseaux..." of the nodality indicators (with "Ok").
// Mirrors TEtatReseaux both ways; the rules are in model/reseaux_partiels.h.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
struct TModele;

class TReseaux : public QDialog {
  Q_OBJECT
 public:
  explicit TReseaux(TModele& m, QWidget* parent = nullptr);
  ~TReseaux() override;

  // Shows the state as it stands in the core.
  void Synchronise();

 public slots:
  // The title bar's close button leaves as "Annuler" does.
  void reject() override;

 private:
  void LitSaisies();
  void Ferme();

  TModele& m_;
  QComboBox* liste_ = nullptr;
  QGroupBox* caract_ = nullptr;
  QLineEdit* nom_ = nullptr;
  QLineEdit* vitesse_ = nullptr;
  QLineEdit* vitMax_ = nullptr;
  QCheckBox* selectionne_ = nullptr;
  QCheckBox* oriente_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* lecture_ = nullptr;
};

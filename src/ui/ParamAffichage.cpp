/*
 * Builds the modal zoom-and-space dialog over the core's ParamAffichage state in TModele.
 * Actualise copies that state into the widgets, and Lit copies the typed zoom values and the check
 * box back. Each action reads first and then calls its core handler, so the core sees what is on
 * screen. The constructor installs MontreParamAffichage, the callback the core uses to open the
 * dialog, and the destructor clears it so the core cannot reach a destroyed dialog.
 */
#include "ui/ParamAffichage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "display/parametres_vue.h"
#include "model/modele.h"
#include "ui/elements_liste.h"

TParamAffichage::TParamAffichage(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("ParamAffichage"));
  setWindowTitle(QStringLiteral("Paramètres d'affichage"));
  setModal(true);
  auto* racine = new QVBoxLayout(this);
  auto* zoom = new QGroupBox(QStringLiteral("Zoom"), this);
  auto* f = new QFormLayout(zoom);
  auto boite = [this](const char* nom) {
    auto* b = new QLineEdit(this);
    b->setObjectName(QString::fromUtf8(nom));
    return b;
  };
  coeff_ = boite("CoefficientZoom");
  x_ = boite("xZoom");
  y_ = boite("yZoom");
  f->addRow(QStringLiteral("Coefficient"), coeff_);
  f->addRow(QStringLiteral("Abscisse (x)"), x_);
  f->addRow(QStringLiteral("Ordonnée (y)"), y_);
  racine->addWidget(zoom);
  auto* predefinis = new QGroupBox(QStringLiteral("Paramètres prédéfinis"), this);
  auto* fp = new QFormLayout(predefinis);
  liste_ = new QComboBox(this);
  liste_->setObjectName(QStringLiteral("ListeDesEspaces"));
  // Editable so a stored space name shows even when it is not an item; NoInsert keeps typed text
  // out of the list.
  liste_->setEditable(true);
  liste_->setInsertPolicy(QComboBox::NoInsert);
  fp->addRow(QStringLiteral("Espace"), liste_);
  racine->addWidget(predefinis);
  pasDeRecalcul_ = new QCheckBox(QStringLiteral("ne re-calcule pas les coordonnées"), this);
  pasDeRecalcul_->setObjectName(QStringLiteral("PasDeRecalcul"));
  racine->addWidget(pasDeRecalcul_);
  auto* ligne = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("btnAnnuler"));
  ligne->addStretch();
  ligne->addWidget(ok);
  ligne->addWidget(annuler);
  racine->addLayout(ligne);

  // Typed zoom values are saved before the core handles the chosen space, then every widget is
  // refreshed with what the handler left.
  connect(liste_, &QComboBox::activated, this, [this](int i) {
    Lit();
    ParamAffichage_ListeDesEspaces_Click(m_, liste_->itemText(i).toStdString());
    Actualise();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    Lit();
    // The dialog stays open when the handler returns false, so the user can correct the values.
    if (ParamAffichage_btnOK_Click(m_)) hide();
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    ParamAffichage_btnAnnuler_Click(m_);
    hide();
  });
  // Refreshes before exec so the fields show the current state; exec blocks until the dialog is
  // hidden or rejected.
  m_.DialoguesAffichage.MontreParamAffichage = [this] {
    Actualise();
    exec();
  };
}

TParamAffichage::~TParamAffichage() { m_.DialoguesAffichage.MontreParamAffichage = nullptr; }

void TParamAffichage::Actualise() {
  const auto& e = m_.DialoguesAffichage.ParamAffichage;
  coeff_->setText(QString::fromStdString(e.CoefficientZoom));
  x_->setText(QString::fromStdString(e.xZoom));
  y_->setText(QString::fromStdString(e.yZoom));
  MontreElements(liste_, m_.Affichage.ListeDesEspaces);
  // Set after the list is refilled, so the stored text wins over whatever item the refill left
  // current.
  liste_->setEditText(QString::fromStdString(e.ListeDesEspaces));
  // PasDeRecalcul is an integer flag: any non-zero value ticks the box, and Lit writes back only 0
  // or 1.
  pasDeRecalcul_->setChecked(e.PasDeRecalcul != 0);
}

void TParamAffichage::Lit() {
  auto& e = m_.DialoguesAffichage.ParamAffichage;
  e.CoefficientZoom = coeff_->text().toStdString();
  e.xZoom = x_->text().toStdString();
  e.yZoom = y_->text().toStdString();
  e.PasDeRecalcul = pasDeRecalcul_->isChecked() ? 1 : 0;
}

// Escape and the title bar's close run the same core cancel handler as Annuler before closing.
void TParamAffichage::reject() {
  ParamAffichage_btnAnnuler_Click(m_);
  QDialog::reject();
}

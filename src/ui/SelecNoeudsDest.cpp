/*
 * Builds a modal dialog with one check box per entry of kCasesSelecNoeudsDest, each kept in cases_
 * under its entry name. A click goes to the core at once. Synchronise runs each time MontreModal
 * opens the dialog and reads every box back from the core. Ok and Annuler call their handlers and
 * close with done, so reject does not run the cancel handler again.
 */
#include "ui/SelecNoeudsDest.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "indicators/commandes_criteres.h"
#include "model/modele.h"

TSelecNoeudsDest::TSelecNoeudsDest(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("SelecNoeudsDest"));
  setWindowTitle(QString::fromUtf8(kTitreSelecNoeudsDest));
  setModal(true);
  auto* l = new QVBoxLayout(this);
  auto* etiquette = new QLabel(QString::fromUtf8(kLibelleSelecNoeuds), this);
  etiquette->setObjectName(QStringLiteral("SelecNoeuds"));
  etiquette->setAlignment(Qt::AlignHCenter);
  l->addWidget(etiquette);
  for (const TCaseDestination& k : kCasesSelecNoeudsDest) {
    auto* c = new QCheckBox(QString::fromUtf8(k.Libelle), this);
    c->setObjectName(QString::fromUtf8(k.Nom));
    l->addWidget(c);
    cases_[k.Nom] = c;
    // The name is copied into the lambda; clicked fires only for user clicks, so Synchronise's
    // setChecked does not call back into the core.
    connect(c, &QCheckBox::clicked, this, [this, nom = std::string(k.Nom)](bool coche) {
      ClicCaseSelecNoeudsDest(m_, nom, coche);
    });
  }
  auto* boutons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QString::fromUtf8("SélecOk"));
  auto* annule = new QPushButton(QStringLiteral("Annuler"), this);
  annule->setObjectName(QString::fromUtf8("SélecAnnule"));
  boutons->addWidget(ok);
  boutons->addWidget(annule);
  l->addLayout(boutons);
  connect(ok, &QPushButton::clicked, this, [this] {
    SélecOk_Click(m_);
    QDialog::done(QDialog::Accepted);
  });
  connect(annule, &QPushButton::clicked, this, [this] {
    SélecAnnule_Click(m_);
    QDialog::done(QDialog::Rejected);
  });
  m_.CriteresAccessibilite.SelecNoeudsDest.MontreModal = [this] {
    Synchronise();
    exec();
  };
}

TSelecNoeudsDest::~TSelecNoeudsDest() { m_.CriteresAccessibilite.SelecNoeudsDest.MontreModal = nullptr; }

void TSelecNoeudsDest::Synchronise() {
  for (auto& [nom, c] : cases_) c->setChecked(CaseSelecNoeudsDestCochee(m_, nom));
}

// Escape and the close box come here.
void TSelecNoeudsDest::reject() {
  SélecAnnule_Click(m_);
  QDialog::reject();
}

/*
 * Runs a modal choice of optimisation criterion that the core opens through the AfficheCritOptArcs
 * hook, with exec() blocking until Ok, Annuler or the title bar close. The radio button writes
 * SomCheMin straight into the core as it toggles; Ok and Annuler then call the core's handlers and
 * hide the dialog, which ends exec().
 */
#include "ui/CritOptArcs.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/modele.h"
#include "paths/critere_hierarchie.h"

TCritOptArcs::TCritOptArcs(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("CritOptArcs"));
  setWindowTitle(QStringLiteral("Critères d'optimisation pour la hiérarchisation"));
  auto* l = new QVBoxLayout(this);
  auto* choix = new QLabel(QStringLiteral("Choisissez votre critère d'optimisation "), this);
  choix->setObjectName(QStringLiteral("ChoixCritère"));
  choix->setFrameStyle(QFrame::Box);
  QFont gras = choix->font();
  gras.setBold(true);
  gras.setPointSizeF(gras.pointSizeF() * 1.3);
  choix->setFont(gras);
  l->addWidget(choix);
  somCheMin_ =
      new QRadioButton(QStringLiteral("Somme des chemins minimaux (en km ou min selon la valuation choisie)"), this);
  somCheMin_->setObjectName(QStringLiteral("SomCheMin"));
  l->addWidget(somCheMin_);
  auto* boutons = new QHBoxLayout;
  auto* annule = new QPushButton(QStringLiteral("Annuler"), this);
  annule->setObjectName(QStringLiteral("CritAnnule"));
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("CritOptOk"));
  ok->setDefault(true);
  boutons->addWidget(annule);
  boutons->addStretch();
  boutons->addWidget(ok);
  l->addLayout(boutons);
  // The core's handler runs before hide(), so exec() returns only after the choice is recorded.
  connect(ok, &QPushButton::clicked, this, [this] {
    CritOptOk_Click(m_);
    hide();
  });
  connect(annule, &QPushButton::clicked, this, [this] {
    CritAnnule_Click(m_);
    hide();
  });
  // Because this is the only radio button, auto-exclusivity stops a click from unchecking it; once
  // set, SomCheMin stays true until the core changes it.
  connect(somCheMin_, &QRadioButton::toggled, this, [this](bool v) { m_.CritOptArcs.SomCheMin = v; });
  // The hook ignores its TModele argument and uses m_; the destructor clears it.
  m_.CalculChemins.Services.AfficheCritOptArcs = [this](TModele&) { exec(); };
}

TCritOptArcs::~TCritOptArcs() { m_.CalculChemins.Services.AfficheCritOptArcs = nullptr; }

// Calls the core's cancel first, then the base class hides the dialog and ends exec().
void TCritOptArcs::reject() {
  CritAnnule_Click(m_);
  QDialog::reject();
}

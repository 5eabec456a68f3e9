/*
 * Builds the parameter dialog with eight label and box rows, labelled from kLibellesGvPa[1..8],
 * over an Ok/Annuler row. Box k is bound to the core's GvPa.Texte[k]. Edits are written to the
 * core unless Actualise is refreshing. Both buttons call their core handler, report any
 * std::exception, then refresh. The constructor registers Actualise as ActualiseGvPa, and the
 * destructor clears it.
 */
#include "ui/GvPa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "indicators/gravite_dialogues.h"
#include "model/modele.h"
#include "ui/visibilite_dialogue.h"

TGvPa::TGvPa(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("GvPa"));
  setWindowTitle(QStringLiteral("Paramétrage de Gravit"));
  setModal(false);
  auto* grille = new QGridLayout(this);
  // k runs from 1 to 8 so it matches kLibellesGvPa and Texte, which leaves textes_[0] null. Box k
  // sits on grid row k-1.
  for (int k = 1; k <= 8; ++k) {
    auto* libelle = new QLabel(QString::fromUtf8(kLibellesGvPa[k]), this);
    libelle->setObjectName(QStringLiteral("Label%1").arg(k));
    auto* texte = new QLineEdit(this);
    texte->setObjectName(QStringLiteral("Texte%1").arg(k));
    texte->setMaximumWidth(70);
    grille->addWidget(libelle, k - 1, 0);
    grille->addWidget(texte, k - 1, 1);
    textes_[k] = texte;
    connect(texte, &QLineEdit::textChanged, this, [this, k](const QString& t) {
      // textChanged also fires on setText in Actualise, and the guard keeps that from being
      // echoed.
      if (!actualise_) m_.Gravite.GvPa.Texte[k] = t.toStdString();
    });
  }
  auto* boutons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
  ok->setObjectName(QStringLiteral("Ok"));
  ok->setDefault(true);
  auto* annuler = new QPushButton(QStringLiteral("&Annuler"), this);
  annuler->setObjectName(QStringLiteral("Annuler"));
  annuler->setAutoDefault(false);
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  boutons->addStretch();
  // The button row takes grid row 8, under the eighth parameter, and spans both columns.
  grille->addLayout(boutons, 8, 0, 1, 2);
  auto protege = [this](void (*clic)(TModele&)) {
    try {
      clic(m_);
    } catch (const std::exception& e) {
      m_.Plateforme.MsgBox(e.what(), TBoutons::OK, TIcone::Critique, "Erreur");
    }
    // The refresh runs after an error too, so the boxes show whatever the core kept.
    Actualise();
  };
  connect(ok, &QPushButton::clicked, this, [protege] { protege(GvPa_Ok_Click); });
  connect(annuler, &QPushButton::clicked, this, [protege] { protege(GvPa_Annuler_Click); });
  m_.Gravite.Services.ActualiseGvPa = [this] { Actualise(); };
  Actualise();
}

TGvPa::~TGvPa() { m_.Gravite.Services.ActualiseGvPa = nullptr; }

void TGvPa::Actualise() {
  actualise_ = true;
  const TEtatGvPa& etat = m_.Gravite.GvPa;
  for (int k = 1; k <= 8; ++k) {
    const QString t = QString::fromStdString(etat.Texte[k]);
    // Setting only changed texts avoids resetting the cursor of a box the user is typing in.
    if (textes_[k]->text() != t) textes_[k]->setText(t);
  }
  actualise_ = false;
  SuitVisibilite(*this, etat.Visible);
}

// Escape and the close box run the core's cancel handler before the dialog hides, as the Annuler
// button does.
void TGvPa::reject() {
  GvPa_Annuler_Click(m_);
  QDialog::reject();
}

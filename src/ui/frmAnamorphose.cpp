/*
 * Modeless dialog for choosing the anamorphosis start node from the node name list the core keeps.
 * The chosen index is written straight into the core's ListesNoeuds field, and OK and "Annuler"
 * hide the dialog before calling their core handlers. The core shows it through the
 * "frmAnamorphose" command, and the list is refreshed each time the chained RemplitListesNoeuds
 * service runs.
 */
#include "ui/frmAnamorphose.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/modele.h"
#include "relief/anamorphose.h"
#include "ui/elements_liste.h"

TfrmAnamorphose::TfrmAnamorphose(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("frmAnamorphose"));
  setWindowTitle(QStringLiteral("Anamorphose"));
  setModal(false);
  auto* racine = new QVBoxLayout(this);
  racine->addWidget(new QLabel(QStringLiteral("Choix du noeud de départ de l'anamorphose"), this));
  racine->addWidget(new QLabel(QStringLiteral("Noeuds existants :"), this));
  liste_ = new QComboBox(this);
  liste_->setObjectName(QStringLiteral("ListeModifiable1"));
  racine->addWidget(liste_);
  auto* ligne = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  auto* annuler = new QPushButton(QStringLiteral("&Annuler"), this);
  annuler->setObjectName(QStringLiteral("cmdAnnuler"));
  annuler->setAutoDefault(false);
  ligne->addStretch();
  ligne->addWidget(ok);
  ligne->addWidget(annuler);
  racine->addLayout(ligne);

  // Refilling or positioning the list in Actualise also emits this signal; the guard keeps those
  // changes, such as the -1 index left by clear, from being written back into the core.
  connect(liste_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!actualise_) m_.Editeurs.ListesNoeuds.frmAnamorphoseListeModifiable1 = i;
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    hide();
    frmAnamorphose_cmdOK_Click(m_);
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    hide();
    frmAnamorphose_cmdAnnuler_Click(m_);
  });
  // The command refreshes the list before showing, so it opens on the core's current names and
  // choice.
  m_.Commandes.Definit("frmAnamorphose", [this] {
    Actualise();
    show();
    raise();
    activateWindow();
  });
  // The loads and the editors refill the node lists; whatever was plugged
  // in before goes on being run.
  auto precedent = m_.ServicesChargement.RemplitListesNoeuds;
  m_.ServicesChargement.RemplitListesNoeuds = [this, precedent] {
    if (precedent) precedent();
    Actualise();
  };
  Actualise();
}

TfrmAnamorphose::~TfrmAnamorphose() { m_.Commandes.Definit("frmAnamorphose", nullptr); }

// actualise_ is raised for the whole refresh; MontreElements leaves the list alone when the names
// are unchanged, so only the selected index is set again.
void TfrmAnamorphose::Actualise() {
  actualise_ = true;
  MontreElements(liste_, m_.Editeurs.ListesNoeuds.Noms15);
  liste_->setCurrentIndex(m_.Editeurs.ListesNoeuds.frmAnamorphoseListeModifiable1);
  actualise_ = false;
}

// Escape and the close button hide the dialog as QDialog::reject does, then report it to the core
// the same way "Annuler" does.
void TfrmAnamorphose::reject() {
  QDialog::reject();
  frmAnamorphose_cmdAnnuler_Click(m_);
}

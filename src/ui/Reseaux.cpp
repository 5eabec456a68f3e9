/*
 * Builds the modal dialog for choosing partial networks and editing each one's speeds and flags.
 * The dialog keeps no state of its own: every action writes into the core's TEtatReseaux and calls
 * the matching core handler. It then either redraws everything through Synchronise or asks Ferme
 * whether the core has closed it. The core opens the dialog through MontreModal, which is
 * installed here and cleared in the destructor.
 */
#include "ui/Reseaux.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/modele.h"
#include "model/reseaux_partiels.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TReseaux::TReseaux(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("Reseaux"));
  setWindowTitle(QStringLiteral("Réseaux empruntés"));
  setModal(true);
  auto* l = new QVBoxLayout(this);
  liste_ = new QComboBox(this);
  liste_->setObjectName(QStringLiteral("ListeRéseauxPartiels"));
  liste_->setEditable(true);
  liste_->setInsertPolicy(QComboBox::NoInsert);
  l->addWidget(liste_);

  caract_ = new QGroupBox(QStringLiteral("Caractéristiques"), this);
  caract_->setObjectName(QStringLiteral("CaractRésPart"));
  auto* g = new QGridLayout(caract_);
  auto boite = [this](const char* nom) {
    auto* e = new QLineEdit(caract_);
    e->setObjectName(QString::fromUtf8(nom));
    return e;
  };
  nom_ = boite("NomRésPart");
  // The name is only shown; LitSaisies never reads it back.
  nom_->setReadOnly(true);
  vitesse_ = boite("VitesseRésPart");
  vitMax_ = boite("VitMaxRésPart");
  g->addWidget(nom_, 0, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Vitesse :"), caract_), 1, 0);
  g->addWidget(vitesse_, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("km/h"), caract_), 1, 2);
  g->addWidget(new QLabel(QStringLiteral("VMax :"), caract_), 2, 0);
  g->addWidget(vitMax_, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("km/h"), caract_), 2, 2);
  selectionne_ = new QCheckBox(QStringLiteral("Sélectionné"), caract_);
  selectionne_->setObjectName(QStringLiteral("SélectionnéOuiNon"));
  oriente_ = new QCheckBox(QStringLiteral("Orienté"), caract_);
  oriente_->setObjectName(QStringLiteral("OrientéOuiNon"));
  g->addWidget(selectionne_, 3, 0, 1, 2);
  g->addWidget(oriente_, 4, 0, 1, 2);
  auto* valid = new QPushButton(QStringLiteral("Valider"), caract_);
  valid->setObjectName(QStringLiteral("Valid"));
  g->addWidget(valid, 5, 0, 1, 3);
  l->addWidget(caract_);

  auto* boutons = new QHBoxLayout;
  auto bouton = [this, boutons](const char* nom, const char* texte) {
    auto* b = new QPushButton(QString::fromUtf8(texte), this);
    b->setObjectName(QString::fromUtf8(nom));
    // Keeps Enter typed in a speed box from pressing one of these buttons.
    b->setAutoDefault(false);
    boutons->addWidget(b);
    return b;
  };
  auto* annule = bouton("ResAnnule", "Annuler");
  auto* defaut = bouton("ResValDéfaut", "Valeurs par défaut");
  ok_ = bouton("ResOk", "Ok");
  lecture_ = bouton("LectFich", "Lecture");
  l->addLayout(boutons);

  connect(liste_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    // The chosen index is stored in the core first, then its handler runs and the whole dialog is
    // redrawn from the result.
    m_.Dialogues.Reseaux.ListeRéseauxPartiels.Selection = i;
    ListeRéseauxPartiels_Click(m_);
    Synchronise();
  });
  connect(valid, &QPushButton::clicked, this, [this] {
    // The typed speeds and ticks are saved before validating; "Valeurs par défaut" below skips
    // this, so unsaved typing there is overwritten by the redraw.
    LitSaisies();
    Valid_Click(m_);
    Synchronise();
  });
  connect(defaut, &QPushButton::clicked, this, [this] {
    ResValDéfaut_Click(m_);
    Synchronise();
  });
  connect(annule, &QPushButton::clicked, this, [this] {
    ResAnnule_Click(m_);
    // Ferme closes only if the handler has cleared Visible, so the core can keep the dialog open.
    Ferme();
  });
  connect(ok_, &QPushButton::clicked, this, [this] {
    ResOk_Click(m_);
    Ferme();
  });
  connect(lecture_, &QPushButton::clicked, this, [this] {
    Reseaux_LectFich_Click(m_);
    Ferme();
  });
  m_.Dialogues.Reseaux.MontreModal = [this] {
    Synchronise();
    exec();
  };
}

TReseaux::~TReseaux() { m_.Dialogues.Reseaux.MontreModal = nullptr; }

void TReseaux::LitSaisies() {
  TEtatReseaux& r = m_.Dialogues.Reseaux;
  r.VitesseRésPart = vitesse_->text().toStdString();
  r.VitMaxRésPart = vitMax_->text().toStdString();
  r.SélectionnéOuiNon = selectionne_->isChecked();
  r.OrientéOuiNon = oriente_->isChecked();
}

void TReseaux::Synchronise() {
  const TEtatReseaux& r = m_.Dialogues.Reseaux;
  {
    // Blocks the combo box's signals while it is emptied and refilled.
    const QSignalBlocker bloque(liste_);
    liste_->clear();
    for (const auto& e : r.ListeRéseauxPartiels.Elements) liste_->addItem(Q(e));
    // Selection picks the item, then the edit text is overwritten with TexteListe, which may
    // differ from that item's text.
    liste_->setCurrentIndex(r.ListeRéseauxPartiels.Selection);
    liste_->setEditText(Q(r.TexteListe()));
  }
  caract_->setVisible(r.CaractRésPartVisible);
  nom_->setText(Q(r.NomRésPart));
  vitesse_->setText(Q(r.VitesseRésPart));
  vitMax_->setText(Q(r.VitMaxRésPart));
  selectionne_->setChecked(r.SélectionnéOuiNon);
  oriente_->setChecked(r.OrientéOuiNon);
  ok_->setVisible(r.ResOkVisible);
  lecture_->setVisible(r.LectFichVisible);
}

void TReseaux::Ferme() {
  // Uses done(Accepted) rather than reject, since reject would run the cancel handler a second
  // time.
  if (!m_.Dialogues.Reseaux.Visible) QDialog::done(QDialog::Accepted);
}

// The core's cancel handler runs once, then the exec started by MontreModal ends.
void TReseaux::reject() {
  ResAnnule_Click(m_);
  QDialog::reject();
}

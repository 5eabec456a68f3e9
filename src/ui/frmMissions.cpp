/*
 * Shows the core's TEtatMissions for one train's run: a timetable list, six buttons and an info
 * panel. Each button and a double click on the list call a core handler that takes only the model,
 * then call Actualise. Actualise refreshes the list, the info text and the visibility while
 * actualise_ is set. The constructor registers Actualise as the core's refresh callback, and the
 * destructor removes it.
 */
#include "ui/frmMissions.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/modele.h"
#include "timetables/missions.h"
#include "ui/liste_horaires_qt.h"
#include "ui/visibilite_dialogue.h"

TfrmMissions::TfrmMissions(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("frmMissions"));
  setWindowTitle(QStringLiteral("Missions (trains)"));
  setModal(false);
  // No close box: the window goes with "Quitter".
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(466, 398);

  auto* racine = new QVBoxLayout(this);
  auto* corps = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  auto* etiquette = new QLabel(QStringLiteral("H dép., H arr., Durée, Départ, Arrivée"), this);
  etiquette->setObjectName(QStringLiteral("Etiquette1"));
  QFont gras = etiquette->font();
  gras.setBold(true);
  etiquette->setFont(gras);
  gauche->addWidget(etiquette);
  liste_ = new TListeHorairesQt(m_.Missions.frmMissions.ListeMissions, actualise_, true, true, "ListeMissions", this);
  liste_->setToolTip(QStringLiteral("Double cliquez pour afficher les horaires sur une liaison"));
  // The row clicked is not passed on; the handler receives only the model.
  liste_->DoubleClic = [this](int) {
    frmMissions_ListeMissions_DblClick(m_);
    Actualise();
  };
  gauche->addWidget(liste_, 1);
  corps->addLayout(gauche, 1);

  auto* boutons = new QVBoxLayout;
  // Builds one button wired to a core handler followed by a refresh, and stacks it in the
  // right-hand column.
  auto bouton = [this, boutons](const char* nom, const QString& texte, const QString& bulle,
                                void (*gestionnaire)(TModele&)) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QString::fromUtf8(nom));
    // With auto-default off, the button does not become the default when it gets the focus, so
    // Return pressed in the dialog does not click it.
    b->setAutoDefault(false);
    // An empty tooltip, as for "Quitter", sets none.
    if (!bulle.isEmpty()) b->setToolTip(bulle);
    connect(b, &QPushButton::clicked, this, [this, gestionnaire] {
      gestionnaire(m_);
      Actualise();
    });
    boutons->addWidget(b);
  };
  bouton("BtnReculer", QStringLiteral("Avancer"), QStringLiteral("Faire partir le train sélectionné plus tôt"),
         frmMissions_BtnReculer_Click);
  bouton("BtnAvancer", QStringLiteral("Retarder"), QStringLiteral("Faire le train sélectionné plus tard"),
         frmMissions_BtnAvancer_Click);
  bouton("BtnDupliquer", QStringLiteral("Dupliquer"), QStringLiteral("Dupliquer le train sélectionné"),
         frmMissions_BtnDupliquer_Click);
  bouton("BtnSupprimer", QStringLiteral("Supprimer"), QStringLiteral("Supprimer le train sélectionné"),
         frmMissions_BtnSupprimer_Click);
  bouton("btnCorrespondances", QStringLiteral("Corresp."),
         QStringLiteral("Affiche les correspondances avant et après ce train"), frmMissions_btnCorrespondances_Click);
  bouton("BtnQuitter", QStringLiteral("Quitter"), {}, frmMissions_BtnQuitter_Click);
  boutons->addStretch(1);
  corps->addLayout(boutons);
  racine->addLayout(corps, 1);
  info_ = NouveauPanneau("Info", this);
  racine->addWidget(info_);

  // Cleared in the destructor so the core never calls back into a destroyed dialog.
  m_.Missions.frmMissions.Actualise = [this] { Actualise(); };
  Actualise();
}

TfrmMissions::~TfrmMissions() { m_.Missions.frmMissions.Actualise = nullptr; }

void TfrmMissions::Actualise() {
  actualise_ = true;
  const TEtatMissions& e = m_.Missions.frmMissions;
  liste_->Montre();
  info_->setText(QString::fromStdString(e.Info));
  SuitVisibilite(*this, e.Visible);
  actualise_ = false;
}

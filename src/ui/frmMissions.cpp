#include "ui/frmMissions.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/modele.h"
#include "timetables/missions.h"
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
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("ListeMissions"));
  liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  liste_->setToolTip(QStringLiteral("Double cliquez pour afficher les horaires sur une liaison"));
  // The lines are fixed columns.
  QFont fixe(QStringLiteral("Monospace"));
  fixe.setStyleHint(QFont::TypeWriter);
  fixe.setBold(true);
  liste_->setFont(fixe);
  gauche->addWidget(liste_, 1);
  corps->addLayout(gauche, 1);

  auto* boutons = new QVBoxLayout;
  auto bouton = [this, boutons](const char* nom, const QString& texte, const QString& bulle,
                                void (*gestionnaire)(TModele&)) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QString::fromUtf8(nom));
    b->setAutoDefault(false);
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
  info_ = new QLabel(this);
  info_->setObjectName(QStringLiteral("Info"));
  info_->setFrameShape(QFrame::Panel);
  info_->setFrameShadow(QFrame::Sunken);
  racine->addWidget(info_);

  connect(liste_, &QListWidget::itemSelectionChanged, this, [this] {
    if (!actualise_) PrendSelection();
  });
  connect(liste_, &QListWidget::currentRowChanged, this, [this] {
    if (!actualise_) PrendSelection();
  });
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (actualise_) return;
    PrendSelection();
    m_.Missions.frmMissions.ListeMissions.Courante = liste_->row(item);
    frmMissions_ListeMissions_DblClick(m_);
    Actualise();
  });

  m_.Missions.frmMissions.Actualise = [this] { Actualise(); };
  Actualise();
}

TfrmMissions::~TfrmMissions() { m_.Missions.frmMissions.Actualise = nullptr; }

void TfrmMissions::PrendSelection() {
  TListeHoraires& l = m_.Missions.frmMissions.ListeMissions;
  for (int i = 0; i < liste_->count() && i < static_cast<int>(l.Lignes.size()); ++i)
    l.Lignes[static_cast<std::size_t>(i)].Selectionnee = liste_->item(i)->isSelected();
  l.Courante = liste_->currentRow();
}

void TfrmMissions::Actualise() {
  actualise_ = true;
  const TEtatMissions& e = m_.Missions.frmMissions;
  const std::vector<TLigneHoraire>& lignes = e.ListeMissions.Lignes;
  bool memes = liste_->count() == static_cast<int>(lignes.size());
  for (int i = 0; memes && i < liste_->count(); ++i)
    memes = liste_->item(i)->text() == QString::fromStdString(lignes[static_cast<std::size_t>(i)].Texte);
  if (!memes) {
    liste_->clear();
    for (const TLigneHoraire& l : lignes) liste_->addItem(QString::fromStdString(l.Texte));
  }
  liste_->setCurrentRow(e.ListeMissions.Courante, QItemSelectionModel::NoUpdate);
  for (int i = 0; i < liste_->count(); ++i) liste_->item(i)->setSelected(lignes[static_cast<std::size_t>(i)].Selectionnee);
  info_->setText(QString::fromStdString(e.Info));
  SuitVisibilite(*this, e.Visible);
  actualise_ = false;
}

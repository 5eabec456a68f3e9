#include "ui/HorairesArcs.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/modele.h"
#include "timetables/horaires_arcs.h"
#include "ui/visibilite_dialogue.h"

THorairesArcs::THorairesArcs(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("HorairesArcs"));
  setWindowTitle(QStringLiteral("Horaires (arcs)"));
  setModal(false);
  // No close box: the window goes with "Quitter".
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont police = font();
  police.setBold(true);
  setFont(police);
  resize(385, 313);

  auto* racine = new QVBoxLayout(this);
  auto* corps = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  gauche->addWidget(new QLabel(QStringLiteral("H dép., H arr., Jours dép., Durée, Num. train, Vient de..."), this));
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("ListeHoraires"));
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  QFont fixe(QStringLiteral("Monospace"));
  fixe.setStyleHint(QFont::TypeWriter);
  liste_->setFont(fixe);
  gauche->addWidget(liste_, 1);
  corps->addLayout(gauche, 1);

  auto* boutons = new QVBoxLayout;
  auto bouton = [this, boutons](const char* nom, const QString& texte, const QString& bulle,
                                void (*gestionnaire)(TModele&)) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QString::fromUtf8(nom));
    if (!bulle.isEmpty()) b->setToolTip(bulle);
    connect(b, &QPushButton::clicked, this, [this, gestionnaire] {
      gestionnaire(m_);
      Actualise();
    });
    boutons->addWidget(b);
    return b;
  };
  bouton("btnNouveau", QStringLiteral("Nouveau"), {}, HorairesArcs_btnNouveau_Click);
  modifier_ = bouton("btnModifier", QStringLiteral("Modifier"), QStringLiteral("Pour modifier un horaire"),
                     HorairesArcs_btnModifier_Click);
  bouton("BtnSupprimer", QStringLiteral("Supprimer"), {}, HorairesArcs_BtnSupprimer_Click);
  afficheTrain_ = bouton("btnAfficheTrain", QStringLiteral("Mission"),
                         QStringLiteral("Affiche l'ensemble d'une mission (train) à partir d'un arc horaire sélectionné"),
                         HorairesArcs_btnAfficheTrain_Click);
  bouton("btnQuitter", QStringLiteral("Quitter"), {}, HorairesArcs_btnQuitter_Click);
  bouton("bntOptions", QStringLiteral("Options"), {}, HorairesArcs_bntOptions_Click);
  bouton("btnDetecteErreurs", QStringLiteral("Vérifier"), QStringLiteral("Vérifie les erreurs d'horaires dans le fichier"),
         HorairesArcs_btnDetecteErreurs_Click);
  bouton("btnDévHor", QStringLiteral("Dév. hor."),
         QStringLiteral("Reconstruit tous les arcs horaires directs possibles (graphe maximum) "),
         HorairesArcs_btnDévHor_Click);
  optimise_ = bouton("btnOptimise", QStringLiteral("Optimise"),
                     QStringLiteral("Supprime les arcs horaires redondants (graphe minimum) et supprime les noeuds "
                                    "non terminus"),
                     HorairesArcs_btnOptimise_Click);
  boutons->addStretch(1);
  corps->addLayout(boutons);
  racine->addLayout(corps, 1);
  panOriDest_ = new QLabel(this);
  panOriDest_->setObjectName(QStringLiteral("panOriDest"));
  panOriDest_->setFrameShape(QFrame::Panel);
  panOriDest_->setFrameShadow(QFrame::Sunken);
  racine->addWidget(panOriDest_);

  // A line chosen by the mouse or the keys; the current row alone moves
  // when the list takes the focus, which chooses nothing.
  connect(liste_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> choisies = liste_->selectedItems();
    if (actualise_ || choisies.isEmpty()) return;
    HorairesArcs_ListeHoraires_Click(m_, liste_->row(choisies.front()));
  });

  m_.Horaires.HorairesArcs.Actualise = [this] { Actualise(); };
  Actualise();
}

THorairesArcs::~THorairesArcs() {
  m_.Horaires.HorairesArcs.Actualise = nullptr;
  m_.Horaires.HorairesArcs.MontreOptions = nullptr;
}

void THorairesArcs::Actualise() {
  actualise_ = true;
  const TEtatHorairesArcs& e = m_.Horaires.HorairesArcs;
  const std::vector<TLigneHoraire>& lignes = e.ListeHoraires.Lignes;
  bool memes = liste_->count() == static_cast<int>(lignes.size());
  for (int i = 0; memes && i < liste_->count(); ++i)
    memes = liste_->item(i)->text() == QString::fromStdString(lignes[static_cast<std::size_t>(i)].Texte);
  if (!memes) {
    liste_->clear();
    for (const TLigneHoraire& l : lignes) liste_->addItem(QString::fromStdString(l.Texte));
  }
  if (e.ListeHoraires.Courante < 0) liste_->clearSelection();
  liste_->setCurrentRow(e.ListeHoraires.Courante);
  panOriDest_->setText(QString::fromStdString(e.panOriDest));
  modifier_->setEnabled(e.btnModifier);
  afficheTrain_->setEnabled(e.btnAfficheTrain);
  optimise_->setVisible(m_.Eliminations.BoutonOptimiseHorairesVisible);
  SuitVisibilite(*this, e.Visible);
  actualise_ = false;
}

/*
 * Builds the link timetable window. It has a timetable list bound to the core's
 * HorairesArcs.ListeHoraires, a column of buttons that each call one core handler, and an origin
 * and destination panel below. After every button the window calls Actualise, which redraws the
 * list and reads TEtatHorairesArcs: the panel text, the enabled state of Modifier and Mission, and
 * the window's visibility. Whether Optimise is shown comes from Eliminations, not from this
 * window's state. Actualise is registered as the core's HorairesArcs.Actualise callback, and the
 * destructor clears it together with MontreOptions.
 */
#include "ui/HorairesArcs.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/modele.h"
#include "timetables/horaires_arcs.h"
#include "ui/liste_horaires_qt.h"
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
  liste_ =
      new TListeHorairesQt(m_.Horaires.HorairesArcs.ListeHoraires, actualise_, false, false, "ListeHoraires", this);
  // Choosing a row hands its index to the core. No refresh follows here, unlike after the buttons.
  liste_->Choisie = [this](int ligne) { HorairesArcs_ListeHoraires_Click(m_, ligne); };
  gauche->addWidget(liste_, 1);
  corps->addLayout(gauche, 1);

  auto* boutons = new QVBoxLayout;
  // Creates a button, sets a tooltip only when the text is non-empty, and returns the button so
  // the ones whose state changes can be kept.
  auto bouton = [this, boutons](const char* nom, const QString& texte, const QString& bulle,
                                void (*gestionnaire)(TModele&)) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QString::fromUtf8(nom));
    if (!bulle.isEmpty()) b->setToolTip(bulle);
    connect(b, &QPushButton::clicked, this, [this, gestionnaire] {
      // The handler runs first, then the window re-reads the core. Exceptions are not caught here.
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
  panOriDest_ = NouveauPanneau("panOriDest", this);
  racine->addWidget(panOriDest_);

  // Once registered, the core can redraw the window. The call that follows fills it straight away.
  m_.Horaires.HorairesArcs.Actualise = [this] { Actualise(); };
  Actualise();
}

THorairesArcs::~THorairesArcs() {
  // Both callbacks are cleared, so the core calls nothing on a destroyed window.
  m_.Horaires.HorairesArcs.Actualise = nullptr;
  m_.Horaires.HorairesArcs.MontreOptions = nullptr;
}

void THorairesArcs::Actualise() {
  // The flag stays set through the whole refresh, including the change of visibility.
  actualise_ = true;
  const TEtatHorairesArcs& e = m_.Horaires.HorairesArcs;
  liste_->Montre();
  panOriDest_->setText(QString::fromStdString(e.panOriDest));
  modifier_->setEnabled(e.btnModifier);
  afficheTrain_->setEnabled(e.btnAfficheTrain);
  // Visibility depends on the elimination settings, not on the timetable state.
  optimise_->setVisible(m_.Eliminations.BoutonOptimiseHorairesVisible);
  SuitVisibilite(*this, e.Visible);
  actualise_ = false;
}

/*
 * Builds the arc editor. It has origin, destination and mode combos, five value boxes (hours,
 * minutes, length, flow, capacity), four action buttons whose visibility the core decides, utility
 * buttons, and a list of arc files. Choices and typed text are written into the core's
 * TEtatModifArcs (e_) or its dialog lists, and then passed to the matching handler where there is
 * one. Actualise reads everything back and refills the node and file lists only when their entries
 * changed. The core refreshes and shows the dialog through e_.Actualise, which the constructor
 * registers and the destructor clears. While an arc is shown, a press on a value box asks the core
 * for the value instead of letting the user type.
 */
#include "ui/ModifArcs.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/ajout_fichier_arcs.h"
#include "editing/modif_arcs.h"
#include "model/modele.h"
#include "ui/liste_deroulante.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// e_ refers to the core's arc editor state for the dialog's whole life.
TModifArcs::TModifArcs(TModele& m, QWidget* parent) : QDialog(parent), m_(m), e_(m.Editeurs.ModifArcs) {
  setObjectName(QStringLiteral("ModifArcs"));
  setWindowTitle(QStringLiteral("Modification des arcs"));
  setModal(false);
  auto* racine = new QVBoxLayout(this);
  auto* grille = new QGridLayout;
  auto liste = [this](const char* nom) {
    auto* l = new QComboBox(this);
    l->setObjectName(QString::fromUtf8(nom));
    return l;
  };
  origines_ = liste("listeOrigines");
  destinations_ = liste("listeDestinations");
  modes_l_ = liste("listeModes");
  // Sets red for both the popup text and the closed combo's text.
  QPalette rouge = modes_l_->palette();
  rouge.setColor(QPalette::Text, Qt::red);
  rouge.setColor(QPalette::ButtonText, Qt::red);
  modes_l_->setPalette(rouge);
  modes_l_->setToolTip(QStringLiteral(
      "Pour afficher les modes non présents aller dans le menu Options puis dans l'onglet Arcs"));
  grille->addWidget(new QLabel(QStringLiteral("De"), this), 0, 0);
  grille->addWidget(origines_, 0, 1, 1, 3);
  grille->addWidget(new QLabel(QStringLiteral("à"), this), 1, 0);
  grille->addWidget(destinations_, 1, 1, 1, 3);
  grille->addWidget(new QLabel(QStringLiteral("mode"), this), 2, 0);
  grille->addWidget(modes_l_, 2, 1, 1, 3);
  auto boite = [this](const char* nom) {
    auto* b = new QLineEdit(this);
    b->setObjectName(QString::fromUtf8(nom));
    // Each value box is watched by eventFilter, which can take over mouse presses.
    b->installEventFilter(this);
    return b;
  };
  heures_ = boite("Heures");
  minutes_ = boite("Minutes");
  longueur_ = boite("Longueur");
  debit_ = boite("Débit");
  capacite_ = boite("Capacité");
  auto* duree = new QHBoxLayout;
  duree->addWidget(new QLabel(QStringLiteral("en"), this));
  duree->addWidget(heures_);
  duree->addWidget(new QLabel(QStringLiteral("h"), this));
  duree->addWidget(minutes_);
  duree->addWidget(new QLabel(QStringLiteral("min"), this));
  duree->addWidget(longueur_);
  duree->addWidget(new QLabel(QStringLiteral("km"), this));
  // The duration and length row spans all four grid columns, with unit labels between the boxes.
  grille->addLayout(duree, 3, 0, 1, 4);
  auto* valeurs = new QHBoxLayout;
  valeurs->addWidget(new QLabel(QStringLiteral("Débit"), this));
  valeurs->addWidget(debit_);
  valeurs->addWidget(new QLabel(QStringLiteral("Capa."), this));
  valeurs->addWidget(capacite_);
  grille->addLayout(valeurs, 4, 0, 1, 4);
  racine->addLayout(grille);

  auto bouton = [this](const char* nom, const QString& texte, void (*gestionnaire)(TModele&)) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QString::fromUtf8(nom));
    // No refresh follows a button. Changes show only when the core calls e_.Actualise.
    connect(b, &QPushButton::clicked, this, [this, gestionnaire] { gestionnaire(m_); });
    return b;
  };
  creer_ = bouton("BtnCréer", QStringLiteral("Créer"), ModifArcs_BtnCréer_Click);
  detruire_ = bouton("BtnDétruire", QStringLiteral("Détruire"), ModifArcs_BtnDétruire_Click);
  double_ = bouton("BtnDoubleArc", QStringLiteral("⇄"), ModifArcs_BtnDoubleArc_Click);
  double_->setToolTip(QStringLiteral("Double l'arc en sens inverse"));
  horaires_ = bouton("btnHoraires", QStringLiteral("Horaires"), ModifArcs_btnHoraires_Click);
  auto* actions = new QHBoxLayout;
  // The row order differs from the creation order: Créer, Horaires, ⇄, Détruire.
  for (QPushButton* b : {creer_, horaires_, double_, detruire_}) actions->addWidget(b);
  racine->addLayout(actions);
  auto* bas = new QHBoxLayout;
  bas->addWidget(bouton("btnOptions", QStringLiteral("Options"), ModifArcs_btnOptions_Click));
  bas->addWidget(bouton("btnRedess", QStringLiteral("Redessiner"), ModifArcs_btnRedess_Click));
  bas->addWidget(
      bouton("btnEnregistreFichier", QStringLiteral("Enregistrer fichier arcs"), ModifArcs_btnEnregistreFichier_Click));
  bas->addWidget(bouton("btnAjouteFichier", QStringLiteral("Ajoute fichier"), ModifArcs_btnAjouteFichier_Click));
  bas->addWidget(bouton("btnQuitter", QStringLiteral("Quitter"), ModifArcs_btnQuitter_Click));
  auto* longueurs = bouton("btnTestLongueursArcs", QStringLiteral("Longeur arcs"), ModifArcs_btnTestLongueursArcs_Click);
  longueurs->setToolTip(QStringLiteral("Compare les longueurs des arcs avec les longueurs euclidiennes"));
  bas->addWidget(longueurs);
  racine->addLayout(bas);
  fichiersArcs_ = new QListWidget(this);
  fichiersArcs_->setObjectName(QStringLiteral("ListeFichArcs"));
  racine->addWidget(fichiersArcs_);

  connect(origines_, &QComboBox::activated, this, [this](int position) {
    // activated comes only from the user, and the guard also ignores choices made during a
    // refresh. The position is stored before the handler runs so the handler can read it.
    if (actualise_) return;
    e_.listeOrigines = position;
    ModifArcs_listeOrigines_Click(m_);
  });
  connect(destinations_, &QComboBox::activated, this, [this](int position) {
    if (actualise_) return;
    e_.listeDestinations = position;
    ModifArcs_listeDestinations_Click(m_);
  });
  connect(modes_l_, &QComboBox::activated, this, [this](int position) {
    if (actualise_) return;
    // The mode selection lives in the dialog list state, not in e_.
    m_.Dialogues.ModifArcs.listeModes.Selection = position;
    ModifArcs_listeModes_Click(m_);
  });
  // textEdited fires only when the user types, never on setText. A new length goes to the core at
  // once and is followed by a refresh.
  connect(longueur_, &QLineEdit::textEdited, this, [this](const QString& t) {
    e_.Longueur = t.toStdString();
    ModifArcs_Longueur_Change(m_);
    Actualise();
  });
  // The other boxes are only stored, for later handlers to read.
  connect(heures_, &QLineEdit::textEdited, this, [this](const QString& t) { e_.Heures = t.toStdString(); });
  connect(minutes_, &QLineEdit::textEdited, this, [this](const QString& t) { e_.Minutes = t.toStdString(); });
  connect(debit_, &QLineEdit::textEdited, this, [this](const QString& t) { e_.Débit = t.toStdString(); });
  connect(capacite_, &QLineEdit::textEdited, this, [this](const QString& t) { e_.Capacité = t.toStdString(); });

  // The constructor does not refresh. The dialog stays hidden until the core calls this with
  // e_.Visible set.
  e_.Actualise = [this] { Actualise(); };
}

TModifArcs::~TModifArcs() {
  e_.Actualise = nullptr;
  e_.MontreOptions = nullptr;
}

bool TModifArcs::eventFilter(QObject* objet, QEvent* evenement) {
  // A press on a box asks its new value while an arc is shown; otherwise
  // the box is typed into.
  if (evenement->type() == QEvent::MouseButtonPress && e_.BtnDétruire) {
    if (objet == longueur_) {
      ModifArcs_Longueur_MouseDown(m_);
      return true;
    }
    // Hours and minutes share one handler.
    if (objet == heures_ || objet == minutes_) {
      ModifArcs_Heures_MouseDown(m_);
      return true;
    }
    if (objet == debit_) {
      ModifArcs_Débit_MouseDown(m_);
      return true;
    }
    if (objet == capacite_) {
      ModifArcs_Capacité_MouseDown(m_);
      return true;
    }
  }
  // All other events, and presses when no arc is shown, pass on unchanged.
  return QDialog::eventFilter(objet, evenement);
}

void TModifArcs::Actualise() {
  actualise_ = true;
  const std::vector<std::string>& noeuds = m_.Editeurs.ListesNoeuds.Noms15;
  // The node names are compared with the cached copy so that both combos are refilled only when
  // the names changed. Each combo is given an empty shown-entries record.
  if (noeuds != noeuds_) {
    std::vector<std::string> affichees;
    RemplitListeDeroulante(origines_, affichees, noeuds);
    affichees.clear();
    RemplitListeDeroulante(destinations_, affichees, noeuds);
    noeuds_ = noeuds;
  }
  // The mode combo is refilled on each refresh, with modes_ as its record of shown entries.
  RemplitListeDeroulante(modes_l_, modes_, m_.Dialogues.ModifArcs.listeModes.Elements);
  // Indices are set after any refill so they point into the current entries.
  origines_->setCurrentIndex(e_.listeOrigines);
  destinations_->setCurrentIndex(e_.listeDestinations);
  modes_l_->setCurrentIndex(m_.Dialogues.ModifArcs.listeModes.Selection);
  // Pairs each box with the core string it shows. Only differing texts are set, which leaves a box
  // being typed in alone. setText does not emit textEdited, so this does not loop.
  const std::pair<QLineEdit*, const std::string*> boites[] = {
      {heures_, &e_.Heures}, {minutes_, &e_.Minutes}, {longueur_, &e_.Longueur}, {debit_, &e_.Débit},
      {capacite_, &e_.Capacité}};
  for (const auto& [b, texte] : boites)
    if (b->text() != Q(*texte)) b->setText(Q(*texte));
  creer_->setVisible(e_.BtnCréer);
  detruire_->setVisible(e_.BtnDétruire);
  double_->setVisible(e_.BtnDoubleArc);
  horaires_->setVisible(e_.btnHoraires);
  QFont police = detruire_->font();
  // Détruire uses a 10-point font when the core asks for a narrow button and 12 points otherwise.
  police.setPointSize(e_.BtnDétruireEtroit ? 10 : 12);
  detruire_->setFont(police);
  const std::vector<std::string>& fichiers = m_.Dialogues.ModifArcs.ListeFichArcs.Elements;
  // The file list is rebuilt only when its entries differ from the cached copy.
  if (fichiers != fichiers_) {
    fichiers_ = fichiers;
    fichiersArcs_->clear();
    for (const std::string& s : fichiers) fichiersArcs_->addItem(Q(s));
  }
  // The file list shows only when the stored dialog height exceeds kHauteurModifArcs.
  fichiersArcs_->setVisible(m_.Dialogues.ModifArcs.Height > kHauteurModifArcs);
  if (e_.Visible) {
    show();
    // A visible editor is brought to the front on every refresh.
    raise();
  } else {
    hide();
  }
  actualise_ = false;
}

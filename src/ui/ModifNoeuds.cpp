/*
 * Builds the node editor. It has a combo of node names, eight text boxes for the chosen node's
 * fields, four action buttons, and Options, Save and Quit. Boxes 1 to 6 write typed text straight
 * into e_.Texte1 to Texte6, while boxes 7 and 8 are read-only. Buttons and combo choices call core
 * handlers with the model and e_. Actualise, registered as e_.Actualise, reads back the names, the
 * selection, the texts, the enabled states and the visibility.
 */
#include "ui/ModifNoeuds.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/modif_noeuds.h"
#include "model/modele.h"
#include "ui/liste_deroulante.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TModifNoeuds::TModifNoeuds(TModele& m, QWidget* parent) : QDialog(parent), m_(m), e_(m.Editeurs.ModifNoeuds) {
  setObjectName(QStringLiteral("ModifNoeuds"));
  setWindowTitle(QStringLiteral("Modifie les noeuds"));
  setModal(false);
  auto* racine = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  haut->addWidget(new QLabel(QStringLiteral("Noeuds:"), this));
  liste_ = new QComboBox(this);
  liste_->setObjectName(QStringLiteral("ListeModifiable1"));
  haut->addWidget(liste_);
  racine->addLayout(haut);

  auto* cadre = new QGroupBox(QStringLiteral("Caractéristiques"), this);
  auto* grille = new QGridLayout(cadre);
  const char* libelles[] = {"Nom", "Code", "Population", "Coord. (x, y, z)", "Liens", "Valeur"};
  // Box i stands for e_.Texte<i>. Boxes 4 to 6 are the right-aligned coordinates, and 7 and 8 only
  // display values.
  for (int i = 1; i <= 8; ++i) {
    textes_[i] = new QLineEdit(cadre);
    textes_[i]->setObjectName(QStringLiteral("Texte%1").arg(i));
    if (i >= 4 && i <= 6) textes_[i]->setAlignment(Qt::AlignRight);
    if (i >= 7) textes_[i]->setReadOnly(true);
  }
  // Name, code and population each take a row. The three coordinates share one row in columns i-3,
  // so box 5 sits in column 2. Links and value follow.
  int ligne = 0;
  for (int i : {1, 2, 3}) {
    grille->addWidget(new QLabel(QString::fromUtf8(libelles[i - 1]), cadre), ligne, 0);
    grille->addWidget(textes_[i], ligne++, 1, 1, 3);
  }
  grille->addWidget(new QLabel(QString::fromUtf8(libelles[3]), cadre), ligne, 0);
  for (int i : {4, 5, 6}) grille->addWidget(textes_[i], ligne, i - 3);
  ++ligne;
  grille->addWidget(new QLabel(QString::fromUtf8(libelles[4]), cadre), ligne, 0);
  grille->addWidget(textes_[7], ligne++, 1, 1, 3);
  grille->addWidget(new QLabel(QString::fromUtf8(libelles[5]), cadre), ligne, 0);
  grille->addWidget(textes_[8], ligne++, 1, 1, 3);
  racine->addWidget(cadre);

  // Unlike the arc editor, these handlers receive e_ as well as the model.
  auto bouton = [this](const char* nom, const QString& texte, void (*gestionnaire)(TModele&, TEtatModifNoeuds&)) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QString::fromUtf8(nom));
    connect(b, &QPushButton::clicked, this, [this, gestionnaire] { gestionnaire(m_, e_); });
    return b;
  };
  creer_ = bouton("btnCréerNoeud", QStringLiteral("Créer"), ModifNoeuds_btnCréerNoeud_Click);
  creer_->setToolTip(QStringLiteral("Pour créer un noeud cliquer droit à l'emplacement voulu dans le graphe"));
  supprimer_ = bouton("btnSupprimerNoeud", QStringLiteral("Supprimer"), ModifNoeuds_btnSupprimerNoeud_Click);
  modifier_ = bouton("btnModifierNoeud", QStringLiteral("Modifier"), ModifNoeuds_btnModifierNoeud_Click);
  horaires_ = bouton("btnHoraires", QStringLiteral("Horaires"), ModifNoeuds_btnHoraires_Click);
  auto* actions = new QHBoxLayout;
  for (QPushButton* b : {creer_, supprimer_, modifier_, horaires_}) actions->addWidget(b);
  racine->addLayout(actions);
  auto* bas = new QHBoxLayout;
  bas->addWidget(bouton("Command3D6", QStringLiteral("Options"), ModifNoeuds_Command3D6_Click));
  bas->addWidget(bouton("Command3D4", QStringLiteral("Enregistrer le fichier"), ModifNoeuds_Command3D4_Click));
  bas->addWidget(bouton("Command3D3", QStringLiteral("Quitter"), ModifNoeuds_Command3D3_Click));
  racine->addLayout(bas);

  // The null first entry keeps the index equal to the box number.
  std::string* champs[] = {nullptr,     &e_.Texte1, &e_.Texte2, &e_.Texte3, &e_.Texte4,
                           &e_.Texte5, &e_.Texte6, &e_.Texte7, &e_.Texte8};
  for (int i = 1; i <= 6; ++i)
    connect(textes_[i], &QLineEdit::textEdited, this,
            [champ = champs[i]](const QString& t) { *champ = t.toStdString(); });
  connect(liste_, &QComboBox::activated, this, [this](int position) {
    // Choices made while Actualise refills the combo are ignored. The position is stored before
    // the handler reads it.
    if (actualise_) return;
    e_.ListeModifiable1 = position;
    ModifNoeuds_ListeModifiable1_Click(m_, e_);
  });

  // The constructor does not refresh. The window stays hidden until the core calls this with
  // e_.Visible set.
  e_.Actualise = [this] { Actualise(); };
}

TModifNoeuds::~TModifNoeuds() {
  e_.Actualise = nullptr;
  e_.MontreOptions = nullptr;
}

void TModifNoeuds::Actualise() {
  actualise_ = true;
  const auto& elements = m_.Editeurs.ListesNoeuds.Noms15;
  // The node names are passed on every refresh, with affichees_ as the record of shown entries.
  RemplitListeDeroulante(liste_, affichees_, elements);
  liste_->setCurrentIndex(e_.ListeModifiable1);
  const std::string* champs[] = {nullptr,     &e_.Texte1, &e_.Texte2, &e_.Texte3, &e_.Texte4,
                                 &e_.Texte5, &e_.Texte6, &e_.Texte7, &e_.Texte8};
  for (int i = 1; i <= 8; ++i)
    if (textes_[i]->text() != Q(*champs[i])) textes_[i]->setText(Q(*champs[i]));
  // Action buttons are disabled rather than hidden, unlike those of the arc editor.
  creer_->setEnabled(e_.btnCréerNoeud);
  modifier_->setEnabled(e_.btnModifierNoeud);
  supprimer_->setEnabled(e_.btnSupprimerNoeud);
  horaires_->setEnabled(e_.btnHoraires);
  if (e_.Visible) {
    show();
    raise();
  } else {
    hide();
  }
  actualise_ = false;
}

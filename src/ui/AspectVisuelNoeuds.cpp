/*
 * Builds the modeless node-display dialog. The check boxes write straight into
 * m_.Affichage.AspectVisuelNoeuds. Changes to the combo texts and the colour, font, threshold, OK
 * and Cancel buttons call AspectVisuelNoeuds_ core functions. Actualise reads the check boxes from
 * m_.Affichage and the combo texts from m_.DialoguesAffichage, with actualise_ set so the combos'
 * own text changes are not sent back. The constructor lends the preview surface apercu_ and
 * installs refresh and show callbacks in the model, which the destructor clears. Unlike the angle
 * and arc forms, it also refreshes once at construction.
 */
#include "ui/AspectVisuelNoeuds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "display/aspect_noeuds.h"
#include "model/modele.h"
#include "ui/image_surface.h"

TAspectVisuelNoeudsQt::TAspectVisuelNoeudsQt(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("AspectVisuelNoeuds"));
  setWindowTitle(QStringLiteral("Paramétres d'affichage des noeuds"));
  setModal(false);
  auto* racine = new QVBoxLayout(this);
  auto* grille = new QGridLayout;
  racine->addLayout(grille);
  // Every button here has autoDefault turned off, so pressing Enter in a combo's edit field
  // presses none of them.
  auto bouton = [this](const char* nom, const char* texte) {
    auto* b = new QPushButton(QString::fromUtf8(texte), this);
    b->setObjectName(QString::fromUtf8(nom));
    b->setAutoDefault(false);
    return b;
  };
  couleursModes_ = new QCheckBox(QStringLiteral("Couleurs des modes"), this);
  couleursModes_->setObjectName(QStringLiteral("CouleursModes"));
  minuscules_ = new QCheckBox(QStringLiteral("Noms en minuscules"), this);
  minuscules_->setObjectName(QStringLiteral("Minuscules"));
  grille->addWidget(couleursModes_, 0, 0);
  grille->addWidget(minuscules_, 1, 0);
  auto* police = bouton("btnPolice", "Police");
  auto* seuils = bouton("btnSeuils", "Seuils d'aff. noms");
  grille->addWidget(police, 0, 1);
  grille->addWidget(seuils, 1, 1);
  // Each combo lists the values 1 to 60. With NoInsert, a typed value is not added to the list, so
  // the list stays 1 to 60 while the edit text can hold anything.
  auto combo = [this](const char* nom) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromUtf8(nom));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 1; i <= 60; ++i) c->addItem(QString::number(i));
    return c;
  };
  combo1_ = combo("Combo1");
  combo2_ = combo("Combo2");
  grille->addWidget(new QLabel(QStringLiteral("Rayon du cercle"), this), 2, 0);
  grille->addWidget(combo1_, 2, 1);
  grille->addWidget(new QLabel(QStringLiteral("Epaisseur du cercle"), this), 3, 0);
  grille->addWidget(combo2_, 3, 1);
  auto* cadre = new QGroupBox(QStringLiteral("Couleurs"), this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  auto* lc = new QHBoxLayout(cadre);
  auto* bord = bouton("btnBord", "Bord");
  auto* interieur = bouton("btnIntérieur", "Intérieur");
  lc->addWidget(bord);
  lc->addWidget(interieur);
  grille->addWidget(cadre, 4, 0);
  auto* image = new TImageSurface(apercu_, this);
  image->setObjectName(QStringLiteral("Picture1"));
  image->setFixedSize(120, 90);
  grille->addWidget(image, 4, 1);
  auto* ligne = new QHBoxLayout;
  auto* ok = bouton("btnOK", "OK");
  auto* annuler = bouton("btnAnnuler", "Annuler");
  ligne->addStretch();
  ligne->addWidget(ok);
  ligne->addWidget(annuler);
  racine->addLayout(ligne);

  // toggled also fires for setChecked in Actualise. These handlers have no guard, so a refresh
  // writes back the same value it has just read.
  connect(couleursModes_, &QCheckBox::toggled, this,
          [this](bool v) { m_.Affichage.AspectVisuelNoeuds.CouleursModes = v ? 1 : 0; });
  connect(minuscules_, &QCheckBox::toggled, this,
          [this](bool v) { m_.Affichage.AspectVisuelNoeuds.Minuscules = v ? 1 : 0; });
  // editTextChanged fires both for typing and for picking an item from the list, so both kinds of
  // change reach the core. The guard drops the changes made by setEditText in Actualise.
  connect(combo1_, &QComboBox::editTextChanged, this, [this](const QString& t) {
    if (!actualise_) AspectVisuelNoeuds_Combo1_Change(m_, t.toStdString());
  });
  connect(combo2_, &QComboBox::editTextChanged, this, [this](const QString& t) {
    if (!actualise_) AspectVisuelNoeuds_Combo2_Change(m_, t.toStdString());
  });
  // These four buttons call the core with no refresh of their own.
  connect(bord, &QPushButton::clicked, this, [this] { AspectVisuelNoeuds_btnBord_Click(m_); });
  connect(interieur, &QPushButton::clicked, this, [this] { AspectVisuelNoeuds_btnIntérieur_Click(m_); });
  connect(police, &QPushButton::clicked, this, [this] { AspectVisuelNoeuds_btnPolice_Click(m_); });
  connect(seuils, &QPushButton::clicked, this, [this] { AspectVisuelNoeuds_btnSeuils_Click(m_); });
  connect(ok, &QPushButton::clicked, this, [this] {
    AspectVisuelNoeuds_btnOK_Click(m_);
    hide();
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    AspectVisuelNoeuds_btnAnnuler_Click(m_);
    hide();
  });

  auto& d = m_.DialoguesAffichage;
  // The model gets the address of this dialog's member surface, which is valid only until the
  // destructor resets it.
  d.AspectVisuelNoeuds.Apercu = &apercu_;
  d.ActualiseAspectVisuelNoeuds = [this] { Actualise(); };
  d.MontreAspectVisuelNoeuds = [this] {
    Actualise();
    show();
    raise();
    activateWindow();
  };
  // Fills the controls from the model once, so they are right before the form is first shown.
  Actualise();
}

TAspectVisuelNoeudsQt::~TAspectVisuelNoeudsQt() {
  auto& d = m_.DialoguesAffichage;
  d.AspectVisuelNoeuds.Apercu = nullptr;
  d.ActualiseAspectVisuelNoeuds = nullptr;
  d.MontreAspectVisuelNoeuds = nullptr;
}

void TAspectVisuelNoeudsQt::Actualise() {
  actualise_ = true;
  const auto& e = m_.DialoguesAffichage.AspectVisuelNoeuds;
  couleursModes_->setChecked(m_.Affichage.AspectVisuelNoeuds.CouleursModes != 0);
  minuscules_->setChecked(m_.Affichage.AspectVisuelNoeuds.Minuscules != 0);
  // Only the combo texts are compared before writing. Setting an equal text would fire
  // editTextChanged for nothing, even though the guard would drop it.
  if (combo1_->currentText().toStdString() != e.Combo1) combo1_->setEditText(QString::fromStdString(e.Combo1));
  if (combo2_->currentText().toStdString() != e.Combo2) combo2_->setEditText(QString::fromStdString(e.Combo2));
  actualise_ = false;
}

// Escape or the close button sends the same cancel call as Annuler, then QDialog::reject hides the
// dialog.
void TAspectVisuelNoeudsQt::reject() {
  AspectVisuelNoeuds_btnAnnuler_Click(m_);
  QDialog::reject();
}

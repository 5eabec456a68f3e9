/*
 * Builds two frames for origin and destination from the cadres table and keeps their buttons in
 * boutons_, keyed by object name. Radio clicks and buttons go by name to ClicDistOp or
 * BoutonFichierDistOp and are followed by Actualise. Tick changes go to CocheDistOp. Actualise
 * reads TEtatDistOp and the file names from m_.Gravite.Distances back into the controls and shows
 * or hides the dialog through SuitVisibilite. InstalleCommandeOptionsDistance registers the menu
 * command that runs the core's handler and then redraws.
 */
#include "ui/DistOp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "indicators/distances_parcourues.h"
#include "model/modele.h"
#include "ui/visibilite_dialogue.h"

TDistOp::TDistOp(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("DistOp"));
  setWindowTitle(QStringLiteral("Options du modèle Distance"));
  setModal(false);
  auto* racine = new QVBoxLayout(this);

  // Object names of one frame's widgets; total is null in the origin frame, and that null is what
  // tells the two frames apart below.
  struct TCadre {
    const char *nom, *caption, *non, *oui, *ecran, *bouton, *texte, *total;
  };
  const TCadre cadres[] = {
      {"Frame3D1", "Distance parcourue à partir de ...", "NonOrig", "OuiOrig", "EcranOrig", "Command3D1", "TexteOrig",
       nullptr},
      {"Frame3D2", "Distance parcourue à destination de ...", "NonDest", "OuiDest", "EcranDest", "Command3D2",
       "TexteDest", "Distot"},
  };
  for (const TCadre& c : cadres) {
    auto* cadre = new QGroupBox(QString::fromUtf8(c.caption), this);
    cadre->setObjectName(QString::fromUtf8(c.nom));
    racine->addWidget(cadre);
    auto* l = new QVBoxLayout(cadre);
    auto* options = new QHBoxLayout;
    l->addLayout(options);
    // The caption is picked by comparing the pointers, so "Non" goes to the c.non button.
    for (const char* nom : {c.non, c.oui}) {
      auto* o = new QRadioButton(nom == c.non ? QStringLiteral("Non") : QStringLiteral("Oui"), cadre);
      o->setObjectName(QString::fromUtf8(nom));
      options->addWidget(o);
      boutons_[nom] = o;
      connect(o, &QRadioButton::clicked, this, [this, n = std::string(nom)] {
        ClicDistOp(m_, n);
        Actualise();
      });
    }
    auto coche = [&](const char* nom, const QString& caption, QBoxLayout* dans) {
      auto* b = new QCheckBox(caption, cadre);
      b->setObjectName(QString::fromUtf8(nom));
      dans->addWidget(b);
      boutons_[nom] = b;
      // toggled also fires on the setChecked calls in Actualise, so actualise_ keeps those from
      // being sent back to the core.
      connect(b, &QCheckBox::toggled, this, [this, n = std::string(nom)](bool v) {
        if (!actualise_) CocheDistOp(m_, n, v);
      });
    };
    if (c.total) coche(c.total, QStringLiteral("Distance Totale"), options);
    options->addStretch();
    coche(c.ecran, QStringLiteral("Sortie Bloc-Notes"), l);
    auto* fichier = new QHBoxLayout;
    l->addLayout(fichier);
    auto* bouton = new QPushButton(QStringLiteral("Changer de fichier"), cadre);
    bouton->setObjectName(QString::fromUtf8(c.bouton));
    bouton->setAutoDefault(false);
    fichier->addWidget(bouton);
    connect(bouton, &QPushButton::clicked, this, [this, n = std::string(c.bouton)] {
      BoutonFichierDistOp(m_, n);
      Actualise();
    });
    // Shows the name only: what is typed there is never read.
    auto* texte = new QLineEdit(cadre);
    texte->setObjectName(QString::fromUtf8(c.texte));
    fichier->addWidget(texte);
    (c.total ? texteDest_ : texteOrig_) = texte;
    (c.total ? boutonDest_ : boutonOrig_) = bouton;
  }
  auto* ligne = new QHBoxLayout;
  racine->addLayout(ligne);
  // Ok and "Paramètres par défaut" reach the core by object name through ClicDistOp, like the
  // radios.
  for (auto [nom, caption] : {std::pair{"Command3D3", "Ok"}, std::pair{"Command3D4", "Paramètres par défaut"}}) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromUtf8(nom));
    b->setAutoDefault(false);
    ligne->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, n = std::string(nom)] {
      ClicDistOp(m_, n);
      Actualise();
    });
  }
  ligne->addStretch();

  // Runs last, once every widget Actualise touches exists; it also applies the initial Visible
  // flag.
  Actualise();
}

TDistOp::~TDistOp() = default;

// Both m and forme are captured by reference, so both must outlive the registered command.
void InstalleCommandeOptionsDistance(TModele& m, TDistOp& forme) {
  m.Commandes.Definit("menOptionsDistance", [&m, &forme] {
    menOptionsDistance_Click(m);
    forme.Actualise();
  });
}

// Does not call QDialog::reject; the dialog hides through the core's Visible flag, which Actualise
// applies.
void TDistOp::reject() {
  m_.Gravite.Distances.DistOp.Visible = false;
  Actualise();
}

void TDistOp::Actualise() {
  actualise_ = true;
  const TDistancesParcourues& d = m_.Gravite.Distances;
  const TEtatDistOp& o = d.DistOp;
  // Every key of boutons_ must appear here, because at() throws std::out_of_range for a missing
  // name; the seven entries match the four radios and three ticks built above.
  const std::map<std::string, bool> choix = {{"NonOrig", !o.OuiOrig}, {"OuiOrig", o.OuiOrig},
                                             {"NonDest", !o.OuiDest}, {"OuiDest", o.OuiDest},
                                             {"EcranOrig", o.EcranOrig}, {"EcranDest", o.EcranDest},
                                             {"Distot", o.Distot}};
  for (auto& [nom, b] : boutons_) b->setChecked(choix.at(nom));
  // The origin frame's file widgets follow ActifsOrig and the destination frame's follow
  // ActifsDest.
  for (const char* nom : {"EcranOrig"}) boutons_[nom]->setEnabled(o.ActifsOrig);
  for (const char* nom : {"EcranDest", "Distot"}) boutons_[nom]->setEnabled(o.ActifsDest);
  texteOrig_->setEnabled(o.ActifsOrig);
  boutonOrig_->setEnabled(o.ActifsOrig);
  texteDest_->setEnabled(o.ActifsDest);
  boutonDest_->setEnabled(o.ActifsDest);
  const QString orig = QString::fromStdString(d.FichierDistOrig), dest = QString::fromStdString(d.FichierDistDest);
  // Written only when the text differs, so an unchanged name does not reset the field's cursor or
  // undo history.
  if (texteOrig_->text() != orig) texteOrig_->setText(orig);
  if (texteDest_->text() != dest) texteDest_->setText(dest);
  actualise_ = false;
  // Runs after actualise_ is cleared, since only visibility is left to change.
  SuitVisibilite(*this, o.Visible);
}

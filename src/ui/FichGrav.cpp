/*
 * Builds the modal edition dialog from named controls kept in three maps: boutons_ for options and
 * ticks, listes_ for the node lists, and controles_ for everything whose visibility the core
 * decides. Option and tick clicks go to ClicFichGrav on etat_, which refers to m.Gravite.FichGrav,
 * and Actualise then redraws checks, list positions and visibility from that state. List choices
 * are written straight into m.Editeurs.ListesNoeuds through Position. The core opens the dialog
 * through the MontreModal hook, and each output button ends it through SortieFichGrav. Loading
 * hooks chained onto ServicesChargement refill and empty the node lists.
 */
#include "ui/FichGrav.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "indicators/edition_gravite.h"
#include "model/modele.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Maps a list's object name to its stored index; any name other than the first three gives
// ListeAValGrav3.
int32_t* Position(TModele& m, const std::string& liste) {
  TListesNoeuds& l = m.Editeurs.ListesNoeuds;
  if (liste == "ListeNValGrav") return &l.ListeNValGrav;
  if (liste == "ListeAValGrav1") return &l.ListeAValGrav1;
  if (liste == "ListeAValGrav2") return &l.ListeAValGrav2;
  return &l.ListeAValGrav3;
}

}  // namespace

// etat_ refers to the core's state, so changes the core makes there appear at the next Actualise.
TFichGrav::TFichGrav(TModele& m, QWidget* parent) : QDialog(parent), m_(m), etat_(m.Gravite.FichGrav) {
  setObjectName(QStringLiteral("FichGrav"));
  setWindowTitle(Q(kTitreFichGrav));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  // Each frame gets a vertical layout here because option, caseACocher and liste add to
  // parent->layout() and need one.
  auto cadre = [this](QWidget* parent, const char* nom, const char* titre) {
    auto* g = new QGroupBox(Q(titre), parent);
    g->setObjectName(Q(nom));
    controles_[nom] = g;
    new QVBoxLayout(g);
    return g;
  };
  auto option = [this](QWidget* parent, const char* nom, const char* libelle) {
    auto* b = new QRadioButton(Q(libelle), parent);
    // The core decides which options exclude one another.
    b->setAutoExclusive(false);
    b->setObjectName(Q(nom));
    parent->layout()->addWidget(b);
    boutons_[nom] = b;
    controles_[nom] = b;
    connect(b, &QRadioButton::clicked, this, [this, nom = std::string(nom)] {
      if (actualise_) return;
      ClicFichGrav(etat_, nom);
      Actualise();
    });
  };
  auto caseACocher = [this](QWidget* parent, const char* nom, const char* libelle) {
    auto* b = new QCheckBox(Q(libelle), parent);
    b->setObjectName(Q(nom));
    parent->layout()->addWidget(b);
    boutons_[nom] = b;
    controles_[nom] = b;
    // clicked passes the tick's new state, which the core receives with the name.
    connect(b, &QCheckBox::clicked, this, [this, nom = std::string(nom)](bool coche) {
      if (actualise_) return;
      ClicFichGrav(etat_, nom, coche);
      Actualise();
    });
  };
  auto liste = [this](QWidget* parent, const char* nom) {
    auto* l = new QComboBox(parent);
    l->setObjectName(Q(nom));
    parent->layout()->addWidget(l);
    listes_[nom] = l;
    controles_[nom] = l;
    // currentIndexChanged also fires on clear, addItems and setCurrentIndex, so the guard keeps
    // those from overwriting stored positions. For example, clear() would otherwise store -1. A
    // user choice is stored without calling Actualise.
    connect(l, &QComboBox::currentIndexChanged, this, [this, nom = std::string(nom)](int index) {
      if (!actualise_) *Position(m_, nom) = index;
    });
  };

  auto* racine = new QVBoxLayout(this);
  auto* formats = new QWidget(this);
  formats->setLayout(new QHBoxLayout);
  formats->layout()->setContentsMargins(0, 0, 0, 0);
  option(formats, "NoeudVal", "Format Noeud - Valeur");
  option(formats, "ArcVal", "Format Arc - Valeur ");
  racine->addWidget(formats);

  auto* cadres = new QHBoxLayout;
  QGroupBox* nv = cadre(this, "cadreNoeudValeur", " Noeud-valeur de type :");
  option(nv, "NVFichAttAbs", "Attractions Absolues (A.A)");
  option(nv, "NVFichAttRel", "Attractions Relatives (A.R)");
  // The untitled inner frames are registered by name only so that the core can show or hide each
  // group.
  QGroupBox* nvAbs = cadre(nv, "NVAttAbs", "");
  nv->layout()->addWidget(nvAbs);
  option(nvAbs, "FichSomAttAbs", "Somme des Attractions Absolues");
  option(nvAbs, "FichNVAttAbsGén", "A.A.-Générées par...");
  option(nvAbs, "FichNVAttAbsRes", "A.A.-Ressenties par...");
  caseACocher(nvAbs, "NVAttAbsHorsAutoAtt", "Hors Auto-Attraction");
  QGroupBox* nvRel = cadre(nv, "NVAttRel", "");
  nv->layout()->addWidget(nvRel);
  option(nvRel, "FichNVAttRelGén", "A.R.-Générées par...");
  option(nvRel, "FichNVAttRelRes", "A.R.-Ressenties par...");
  caseACocher(nvRel, "NVAttRelHorsAutoAtt", "Hors Auto-Attraction");
  liste(nv, "ListeNValGrav");
  static_cast<QVBoxLayout*>(nv->layout())->addStretch();
  cadres->addWidget(nv);

  QGroupBox* av = cadre(this, "ArcValeur", "Arc-valeur de type :");
  option(av, "AVFichAttAbs", "Attractions Absolues (A.A)");
  option(av, "AVFichAttRel", "Attractions Relatives (A.R)");
  QGroupBox* avAbsRel = cadre(av, "AVAttAbsAttRel", "");
  av->layout()->addWidget(avAbsRel);
  QGroupBox* avAbs = cadre(avAbsRel, "AVAttAbs", "");
  avAbsRel->layout()->addWidget(avAbs);
  option(avAbs, "FichAV3AttAbs", "3 Principales Attractions Absolues");
  option(avAbs, "FichAVAttAbsGén", "A.A.-Générées par...");
  option(avAbs, "FichAVAttAbsRes", "A.A.-Ressenties par...");
  caseACocher(avAbs, "AVAttAbsHorsAutoAtt", "Hors Auto-Attraction");
  QGroupBox* avRel = cadre(avAbsRel, "AVAttRel", "");
  avAbsRel->layout()->addWidget(avRel);
  option(avRel, "FichAV3AttRel", "3 Principales Attractions Relatives");
  option(avRel, "FichAVAttRelGén", "A.R.-Générées par...");
  option(avRel, "FichAVAttRelRes", "A.R.-Ressenties par...");
  caseACocher(avRel, "AVAttRelHorsAutoAtt", "Hors Auto-Attraction");
  liste(avAbsRel, "ListeAValGrav1");
  caseACocher(avAbsRel, "Noeud2", "Deuxième noeud");
  liste(avAbsRel, "ListeAValGrav2");
  caseACocher(avAbsRel, "Noeud3", "Troisième noeud");
  liste(avAbsRel, "ListeAValGrav3");
  static_cast<QVBoxLayout*>(av->layout())->addStretch();
  cadres->addWidget(av);
  racine->addLayout(cadres);

  // Registered only in controles_, so the core decides only whether it is shown.
  auto* lien = new QLineEdit(QStringLiteral("LienDDE"), this);
  lien->setObjectName(QStringLiteral("LienDDE"));
  controles_["LienDDE"] = lien;
  racine->addWidget(lien);

  auto* boutons = new QHBoxLayout;
  auto bouton = [this, boutons](const char* nom, const char* libelle) {
    auto* b = new QPushButton(Q(libelle), this);
    b->setObjectName(Q(nom));
    b->setAutoDefault(false);
    boutons->addWidget(b);
    controles_[nom] = b;
    return b;
  };
  // Each output button passes its choice to Sortie; "Annule" is also what Escape and reject send.
  connect(bouton("SortieFichier", "Fichier"), &QPushButton::clicked, this, [this] { Sortie("Fichier"); });
  connect(bouton("SortieGraphique", "Graphe"), &QPushButton::clicked, this, [this] { Sortie("Graphique"); });
  connect(bouton("Vyr", "Vyr"), &QPushButton::clicked, this, [this] { Sortie("Vyr"); });
  connect(bouton("Annuler", "Annuler"), &QPushButton::clicked, this, [this] { Sortie("Annule"); });
  // Commande1 calls the core without Actualise and leaves the dialog open.
  connect(bouton("Commande1", "Commande1"), &QPushButton::clicked, this, [this] { Commande1_Click(m_); });
  racine->addLayout(boutons);

  // Actualise runs before exec so the dialog opens showing the core's current choices.
  etat_.MontreModal = [this] {
    Actualise();
    exec();
  };
  // The loads and the path runs fill the node lists and empty them; what
  // was plugged in before goes on being run. The form may go before the
  // model.
  QPointer<TFichGrav> moi(this);
  auto remplit = m_.ServicesChargement.RemplitListesNoeuds;
  m_.ServicesChargement.RemplitListesNoeuds = [moi, remplit] {
    if (remplit) remplit();
    if (moi) moi->RemplitListes();
  };
  auto vide = m_.ServicesChargement.VideListesNoeudsResultats;
  m_.ServicesChargement.VideListesNoeudsResultats = [moi, vide] {
    if (vide) vide();
    if (moi) moi->VideListes();
  };
  // Fills the lists at once in case names were already loaded before the form was built.
  RemplitListes();
}

// Without its form the edition has no choice to read: it writes nothing.
TFichGrav::~TFichGrav() { etat_.MontreModal = nullptr; }

// done(Accepted) is called for every choice, including "Annule", so exec()'s result does not carry
// the choice; the core keeps it from SortieFichGrav.
void TFichGrav::Sortie(const char* choix) {
  SortieFichGrav(etat_, choix);
  done(QDialog::Accepted);
}

void TFichGrav::reject() { Sortie("Annule"); }

// noms_ keeps a copy of Noms50. The guard covers clear and addItems, which emit
// currentIndexChanged, and Actualise then puts back the stored positions.
void TFichGrav::RemplitListes() {
  noms_ = m_.Editeurs.ListesNoeuds.Noms50;
  QStringList entrees;
  entrees.reserve(static_cast<int>(noms_.size()));
  for (const std::string& n : noms_) entrees << QString::fromStdString(n);
  actualise_ = true;
  for (auto& [nom, l] : listes_) {
    l->clear();
    l->addItems(entrees);
  }
  actualise_ = false;
  Actualise();
}

// Resets all four stored positions to -1 before clearing, so a later refill starts with nothing
// chosen.
void TFichGrav::VideListes() {
  for (const char* nom : {"ListeNValGrav", "ListeAValGrav1", "ListeAValGrav2", "ListeAValGrav3"})
    *Position(m_, nom) = -1;
  noms_.clear();
  actualise_ = true;
  for (auto& [nom, l] : listes_) l->clear();
  actualise_ = false;
}

void TFichGrav::Actualise() {
  const TEtatFichGrav& e = etat_;
  actualise_ = true;
  for (auto& [nom, b] : boutons_) {
    // Blocks the button's signals so that setting the state cannot trigger any handler.
    QSignalBlocker bloque(b);
    b->setChecked(e.Choisi(nom));
  }
  for (auto& [nom, l] : listes_) {
    const int32_t position = *Position(m_, nom);
    // A stored position past the list shows no choice: with 5 names, stored 7 becomes -1. The
    // stored value is left unchanged because the guard is on, and -1 passes through as "none".
    l->setCurrentIndex(position < l->count() ? position : -1);
  }
  for (auto& [nom, w] : controles_) w->setVisible(e.Visible(nom));
  actualise_ = false;
  // Resized because showing or hiding frames changes the space the dialog needs.
  adjustSize();
}

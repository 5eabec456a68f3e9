/*
 * Modeless dialog for timetable minimal paths, kept as a copy of the core's TFormCheminsHoraires.
 * Every user action goes through Protege, which runs the core handler, shows any std::exception in
 * an error box and then rereads the whole state with Actualise, so no control keeps a value the
 * core refused. Buttons, frames, lists and value options are registered by object name, and
 * Actualise asks the core, name by name, whether each one is checked, enabled and visible. The
 * core shows, hides and refreshes the dialog through three services set in the constructor and
 * cleared in the destructor.
 */
#include "ui/frmCheminsHoraires.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

#include "model/modele.h"
#include "platform/texte.h"
#include "timetable_paths/dialogue_chemins_horaires.h"
#include "ui/dans_ecran.h"

namespace {

// Converts a UTF-8 literal into a QString.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Each frame gets a vertical layout and is appended to its parent's layout, so frames appear in
// the order they are created.
QGroupBox* Cadre(QWidget* parent, const char* nom, const char* caption) {
  auto* g = new QGroupBox(Q(caption), parent);
  g->setObjectName(Q(nom));
  new QVBoxLayout(g);
  if (parent && parent->layout()) parent->layout()->addWidget(g);
  return g;
}

}  // namespace

TfrmCheminsHoraires::TfrmCheminsHoraires(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("frmCheminsHoraires"));
  setWindowTitle(QStringLiteral("Chemins minimaux horaires"));
  setModal(false);
  auto* racine = new QVBoxLayout(this);

  // activated fires only on a user choice, including picking the same entry again, so this list
  // needs no actualise_ guard, unlike the two lists whose changes come through
  // currentIndexChanged.
  listeNoeuds_ = Liste(this, "ListeNoeuds");
  connect(listeNoeuds_, &QComboBox::activated, this,
          [this](int i) { Protege([&] { CheminsHoraires_ListeNoeuds_Click(m_, i); }); });

  QGroupBox* sens = Cadre(this, "Frame1", "Calculer les chemins minimaux");
  optAPartir_ = new QRadioButton(QStringLiteral("A partir du noeud sélectionné"), sens);
  optAPartir_->setObjectName(QStringLiteral("optAPartir"));
  optVers_ = new QRadioButton(QStringLiteral("Vers le noeud sélectionné"), sens);
  optVers_->setObjectName(QStringLiteral("optVers"));
  sens->layout()->addWidget(optAPartir_);
  sens->layout()->addWidget(optVers_);
  connect(optAPartir_, &QRadioButton::clicked, this,
          [this] { Protege([&] { CheminsHoraires_optAPartir_Click(m_); }); });
  connect(optVers_, &QRadioButton::clicked, this, [this] { Protege([&] { CheminsHoraires_optVers_Click(m_); }); });

  auto* ligneHeure = new QHBoxLayout;
  racine->addLayout(ligneHeure);
  etiquetteHeure_ = new QLabel(this);
  etiquetteHeure_->setObjectName(QStringLiteral("EtiquetteHeure"));
  heure_ = new QLineEdit(this);
  heure_->setObjectName(QStringLiteral("HRéférence"));
  auto* format = new QLabel(QStringLiteral("(HHMM)"), this);
  format->setObjectName(QStringLiteral("Label1"));
  ligneHeure->addWidget(etiquetteHeure_);
  ligneHeure->addWidget(heure_);
  ligneHeure->addWidget(format);
  // textChanged also fires on setText, so the guard keeps Actualise's own writes from being sent
  // back as typing.
  connect(heure_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!actualise_) Protege([&] { CheminsHoraires_HRéférence_Change(m_, t.toStdString()); });
  });

  // The handler is passed as a plain function pointer and captured by value; registering the
  // button under its name lets Actualise enable and show it as the core says.
  auto bouton = [this](QLayout* ligne, const char* nom, const char* caption, void (*clic)(TModele&)) {
    auto* b = new QPushButton(Q(caption), this);
    b->setObjectName(Q(nom));
    b->setAutoDefault(false);
    ligne->addWidget(b);
    controles_[nom] = b;
    connect(b, &QPushButton::clicked, this, [this, clic] { Protege([&] { clic(m_); }); });
  };
  auto* ligneCalcul = new QHBoxLayout;
  racine->addLayout(ligneCalcul);
  bouton(ligneCalcul, "btnCalcul", "Calculer", CheminsHoraires_btnCalcul_Click);
  bouton(ligneCalcul, "btnOptions", "Options", CheminsHoraires_btnOptions_Click);

  QGroupBox* aPartir = Cadre(this, "cadAPartir", "Indicateur à partir du noeud");
  controles_["cadAPartir"] = aPartir;
  // One tooltip text is shared by the two connection-time options.
  const char* bulleCorresp = "Somme des temps passés en correspondance (hors attente initiale et finale)";
  Option(aPartir, "ValTMDépartNoeudSélec", "Tps minimal sur le réseau");
  Option(aPartir, "ValTTotalDépartNoeudSélec", "Temps total du déplacement");
  Option(aPartir, "ValSomTpsCorrespDépart", "Tps de correspondance", bulleCorresp);
  Option(aPartir, "ModesDuCheminDépart", "Modes empruntés");
  Option(aPartir, "ValHArrDépartNoeudSélec", "Heure d'arrivée HHMM");
  Option(aPartir, "ValHArrDépartNoeudSélecEnMinutes", "Heure d'arrivée en minutes");
  Option(aPartir, "ValHDepDépartNoeudSélec", "Heure de départ HHMM");
  Option(aPartir, "optCheminVers", "Chemin vers :");
  listeDest_ = Liste(aPartir, "listeNoeudsDest");
  connect(listeDest_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!actualise_) Protege([&] { CheminsHoraires_listeNoeudsDest_Change(m_, i); });
  });

  QGroupBox* vers = Cadre(this, "cadVers", "Indicateur vers le noeud");
  controles_["cadVers"] = vers;
  Option(vers, "ValTMVersNoeudSélec", "Temps minimal sur le réseau");
  Option(vers, "ValTTotalVersNoeudSélec", "Temps total du déplacement");
  Option(vers, "ValSomTpsCorrespVers", "Tps de correspondance", bulleCorresp);
  Option(vers, "ModesDuCheminVers", "Modes empruntés", "Mode ou association de modes du chemin minimal");
  Option(vers, "ValHArrVersNoeudSélec", "Heure d'arrivée HHMM");
  Option(vers, "ValHDepVersNoeudSélec", "Heure de départ HHMM");
  Option(vers, "ValHDepVersNoeudSélecEnMinutes", "Heure de départ en minutes");
  Option(vers, "optCheminDe", "Chemin à partir de");
  listeOri_ = Liste(vers, "listeNoeudsOri");
  connect(listeOri_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!actualise_) Protege([&] { CheminsHoraires_listeNoeudsOri_Change(m_, i); });
  });

  auto* ligneSorties = new QHBoxLayout;
  racine->addLayout(ligneSorties);
  bouton(ligneSorties, "btnRedessine", "Redessiner", CheminsHoraires_btnRedessine_Click);
  bouton(ligneSorties, "btnEfface", "Effacer", CheminsHoraires_btnEfface_Click);
  bouton(ligneSorties, "btnStatistiques", "Stat. et carto.", CheminsHoraires_btnStatistiques_Click);
  auto* ligneFin = new QHBoxLayout;
  racine->addLayout(ligneFin);
  bouton(ligneFin, "btnCarte", "Carte", CheminsHoraires_btnCarte_Click);
  bouton(ligneFin, "btnFichier", "Fichier...", CheminsHoraires_btnFichier_Click);
  bouton(ligneFin, "Command1", "Quitter", CheminsHoraires_Command1_Click);

  TServicesFormCheminsHoraires& s = m_.CheminsHoraires.Dialogue.Services;
  // The state is reread before showing, and GardeDansLEcran runs after show, when the frame
  // geometry is known, moving the dialog up or left so its buttons stay on screen.
  s.Montre = [this] {
    Actualise();
    show();
    GardeDansLEcran(this);
    raise();
    activateWindow();
  };
  s.Masque = [this] { hide(); };
  s.Actualise = [this] { Actualise(); };
  // The loads and the path runs fill the node lists; whatever was plugged
  // in before goes on being run.
  auto precedent = m_.ServicesChargement.RemplitListesNoeuds;
  // Each form that chains the service captures the one before it, so the earlier forms refill
  // first and this dialog's lists are rebuilt last.
  m_.ServicesChargement.RemplitListesNoeuds = [this, precedent] {
    if (precedent) precedent();
    RemplitListesNoeuds();
  };
  // The core's dialog state is loaded first; RemplitListesNoeuds then fills the lists, resets
  // their positions and finishes with InitialiseBoîteCheminsMinimaux.
  ChargeCheminsHoraires(m_);
  RemplitListesNoeuds();
}

// Clearing the three services keeps the core from showing, hiding or refreshing a dialog that no
// longer exists.
TfrmCheminsHoraires::~TfrmCheminsHoraires() {
  TServicesFormCheminsHoraires& s = m_.CheminsHoraires.Dialogue.Services;
  s.Montre = nullptr;
  s.Masque = nullptr;
  s.Actualise = nullptr;
}

template <class F>
void TfrmCheminsHoraires::Protege(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    m_.Plateforme.MsgBox(e.what(), TBoutons::OK, TIcone::Critique, "Erreur");
  }
  Actualise();
}

// Every value option goes into both maps: options_ for its checked state and controles_ for being
// enabled and visible.
QRadioButton* TfrmCheminsHoraires::Option(QWidget* parent, const char* nom, const char* caption, const char* bulle) {
  auto* o = new QRadioButton(Q(caption), parent);
  o->setObjectName(Q(nom));
  if (bulle) o->setToolTip(Q(bulle));
  // The core keeps the groups: a value option goes with the modes or the
  // path, which Qt's grouping by frame would not allow.
  o->setAutoExclusive(false);
  parent->layout()->addWidget(o);
  controles_[nom] = o;
  options_[nom] = o;
  connect(o, &QRadioButton::clicked, this,
          [this, n = std::string(nom)] { Protege([&] { CheminsHoraires_Option_Click(m_, n); }); });
  return o;
}

QComboBox* TfrmCheminsHoraires::Liste(QWidget* parent, const char* nom) {
  auto* l = new QComboBox(parent);
  l->setObjectName(Q(nom));
  parent->layout()->addWidget(l);
  controles_[nom] = l;
  return l;
}

// actualise_ stays raised for the whole body, so the index and text changes made here do not call
// the core back.
void TfrmCheminsHoraires::Actualise() {
  actualise_ = true;
  const TFormCheminsHoraires& d = m_.CheminsHoraires.Dialogue;
  optAPartir_->setChecked(d.optAPartir);
  optVers_->setChecked(d.optVers);
  for (auto& [nom, o] : options_) o->setChecked(d.Choisie(nom));
  // An index past the end of a list shows no entry: a core index of 5 in a list of 3 entries
  // becomes -1.
  auto position = [](QComboBox* l, int32_t i) { l->setCurrentIndex(i < l->count() ? i : -1); };
  position(listeNoeuds_, d.ListeNoeuds);
  position(listeDest_, d.listeNoeudsDest);
  position(listeOri_, d.listeNoeudsOri);
  etiquetteHeure_->setText(QString::fromStdString(d.EtiquetteHeure));
  // The text is written only when it differs, so a refresh during typing does not reset the field
  // and move the cursor.
  if (heure_->text().toStdString() != d.HRéférence) heure_->setText(QString::fromStdString(d.HRéférence));
  // Only controls made through bouton, Option and Liste, and the two indicator frames, are in this
  // map; the two direction options and the hour field are never hidden or disabled here.
  for (auto& [nom, c] : controles_) {
    c->setEnabled(d.Actif(nom));
    c->setVisible(d.Visible(nom));
  }
  actualise_ = false;
}

// Entry 0 is a blank and entry i is node i's name in fixed width 50, so 3 nodes give 4 entries and
// a list index equals a node number.
void TfrmCheminsHoraires::RemplitListesNoeuds() {
  // One batch per list: an item at a time costs a model signal each.
  QStringList entrees{QStringLiteral(" ")};
  entrees.reserve(m_.NbNoeuds + 1);
  for (int32_t i = 1; i <= m_.NbNoeuds; ++i) entrees << QString::fromStdString(TexteFixe(m_.Noeuds[i].Nom, 50));
  // clear and addItems emit currentIndexChanged (to -1, then to 0); without the guard the
  // destination and origin lists would send those indices to the core.
  actualise_ = true;
  for (QComboBox* l : {listeNoeuds_, listeDest_, listeOri_}) {
    l->clear();
    l->addItems(entrees);
  }
  TFormCheminsHoraires& d = m_.CheminsHoraires.Dialogue;
  // The old positions may point at different nodes in the new lists, so all three are reset to no
  // choice.
  d.ListeNoeuds = d.listeNoeudsDest = d.listeNoeudsOri = -1;
  actualise_ = false;
  InitialiseBoîteCheminsMinimaux(m_);
}

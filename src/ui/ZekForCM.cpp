/*
 * Builds the non-modal dialog for the minimal-path files: option buttons, node lists, text fields
 * and a weighting box, grouped in frames that scroll above a fixed row of three buttons. All state
 * lives in the model's FormCM and IndicateursChemins, and the widgets only mirror it. User edits
 * write straight back to the model unless actualise_ is set. Option and button clicks go through
 * Protege to the core's handlers, after which Actualise reloads every widget and its visibility.
 * The constructor plugs its show, hide and refresh routines into the model's services, and the
 * destructor unplugs them.
 */
#include "ui/ZekForCM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "model/modele.h"
#include "paths/resultats_chemins.h"
#include "platform/texte.h"
#include "ui/dans_ecran.h"
#include "ui/zone_defilante.h"

namespace {

// Converts from UTF-8, which the accented control names and captions such as "Précarto" need.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Gives the frame its own vertical layout so Option and the lambdas below can append to it. The
// frame is added to the parent's layout only when the parent has one. Callers still register the
// frame in controles_ so its visibility follows the model.
QGroupBox* Cadre(QWidget* parent, const char* nom, const char* caption) {
  auto* g = new QGroupBox(Q(caption), parent);
  g->setObjectName(Q(nom));
  new QVBoxLayout(g);
  if (parent && parent->layout()) parent->layout()->addWidget(g);
  return g;
}


}  // namespace

TZekForCM::TZekForCM(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("ZekForCM"));
  setWindowTitle(QStringLiteral("Fichiers Chemins Minimaux"));
  setModal(false);
  // The frames scroll when they need more height than the screen has; the
  // three buttons stay below them, always in view.
  contenu_ = new QWidget;
  auto* racine = new QHBoxLayout(contenu_);
  racine->setContentsMargins(0, 0, 0, 0);
  boutons_ = new QWidget(this);
  auto* ligneBoutons = new QHBoxLayout(boutons_);
  ligneBoutons->setContentsMargins(0, 0, 0, 0);
  ligneBoutons->addStretch();
  zone_ = CreeZoneDefilante(*this, contenu_, boutons_);

  // Built by hand rather than through Cadre so that its layout, colonne, can get the closing
  // stretch further down.
  QGroupBox* format = new QGroupBox(QStringLiteral("Format"), contenu_);
  format->setObjectName(QStringLiteral("Format"));
  auto* colonne = new QVBoxLayout(format);
  racine->addWidget(format);
  controles_["Format"] = format;
  Option(format, "MatriceChem", "Matrice des chemins");
  Option(format, "EditMatPreced", "Description des chemins");
  Option(format, "Précarto", "Format Pré-cartographique");
  Option(format, "Consult", "Format Consultation");
  Option(format, "Loceq", "Problèmes de localisation");

  // Nested inside Format, so hiding Format also hides this frame and everything in it.
  QGroupBox* type = Cadre(format, "TypeFormatPrécarto", "");
  controles_["TypeFormatPrécarto"] = type;
  Option(type, "Arc", "Format - Arc");
  Option(type, "ArcVal", "Format Arc - Valeur");
  Option(type, "NoeudVal", "Format Noeud - Valeur");
  Option(type, "EquitéEq", "Equité (Critère maximin)");
  Option(type, "EfficacitéEq", "Efficacité (Somme des distances)");
  auto* nbEq = new QLabel(QStringLiteral("Nombre d'équipements à localiser (maximum 3) :"), type);
  nbEq->setObjectName(QStringLiteral("NbEq"));
  type->layout()->addWidget(nbEq);
  controles_["NbEq"] = nbEq;
  nbEq_ = new QLineEdit(type);
  nbEq_->setObjectName(QStringLiteral("EntréeNbEq"));
  type->layout()->addWidget(nbEq_);
  controles_["EntréeNbEq"] = nbEq_;

  // Registers each combo box by name in listes_, for refilling, and in controles_, for visibility.
  // A user change stores the index in FormCM.Listes under that name. The index -1 that an emptied
  // list reports is stored as 0.
  auto liste = [this](QWidget* parent, const char* nom) {
    auto* l = new QComboBox(parent);
    l->setObjectName(Q(nom));
    parent->layout()->addWidget(l);
    controles_[nom] = l;
    listes_[nom] = l;
    connect(l, &QComboBox::currentIndexChanged, this, [this, n = std::string(nom)](int i) {
      if (!actualise_) m_.FormCM.Listes[n] = i < 0 ? 0 : i;
    });
  };
  // Read-only grey fields used as labels. They appear only in controles_, so the model drives
  // their visibility but they carry no data.
  auto gris = [this](QWidget* parent, const char* nom, const char* texte) {
    auto* e = new QLineEdit(Q(texte), parent);
    e->setObjectName(Q(nom));
    e->setReadOnly(true);
    e->setStyleSheet(QStringLiteral("background: lightgray"));
    parent->layout()->addWidget(e);
    controles_[nom] = e;
  };

  QGroupBox* arc = Cadre(type, "cadreTypeArc", "Arc de type :");
  controles_["cadreTypeArc"] = arc;
  Option(arc, "DescriptionChemins", "Description des Chemins");
  gris(arc, "De", "De");
  liste(arc, "ListeNoeudsFormatArc1");
  gris(arc, "à", "  à");
  liste(arc, "ListeNoeudsFormatArc2");

  QGroupBox* arcVal = Cadre(type, "cadreTypeArcValeur", "Arc-valeur de type :");
  controles_["cadreTypeArcValeur"] = arcVal;
  Option(arcVal, "Uni_polaire", "Uni-polaire");
  liste(arcVal, "ListeNoeudsFormatArcVal");
  Option(arcVal, "MultipolaireNbRelations", "Multipolaire");

  // Sits directly in racine, forming a second column beside Format.
  QGroupBox* noeudVal = Cadre(contenu_, "cadreTypeNoeudValeur", "Noeud-valeur de type :");
  racine->addWidget(noeudVal);
  controles_["cadreTypeNoeudValeur"] = noeudVal;
  Option(noeudVal, "Unipolaire", "Unipolaire");
  liste(noeudVal, "ListeNoeudsFormatNoeudVal");
  Option(noeudVal, "Multipolaire", "Multipolaire");

  QGroupBox* valeur = Cadre(noeudVal, "ValeurDuNoeudVal", "Valeur");
  controles_["ValeurDuNoeudVal"] = valeur;
  valeur->layout()->addWidget(new QLabel(QStringLiteral("A partir du noeud sélectionné :"), valeur));
  const char* captions[] = {"Tps minimal sur le réseau", "Temps total du déplacement", "Heure d'arrivée HHMM",
                            "Heure d'arrivée en minutes", "Heure de départ HHMM", "Tps de correspondance",
                            "Modes empruntés", "Temps minimal sur le réseau", "Temps total du déplacement",
                            "Heure d'arrivée HHMM", "Heure de départ HHMM", "Heure de départ en minutes",
                            "Tps de correspondance", "Modes empruntés"};
  // Creates fourteen buttons: the first seven are "from" values and the last seven are "to"
  // values, with a label inserted before index 7. Names come from OptionsValeur() by index, so its
  // order must match captions. Indices 5 and 12 are the transfer times, and 6 and 13 are the
  // modes.
  for (int i = 0; i < 14; ++i) {
    if (i == 7) valeur->layout()->addWidget(new QLabel(QStringLiteral("Vers le noeud sélectionné :"), valeur));
    QRadioButton* o = Option(valeur, OptionsValeur()[i].first, captions[i]);
    if (i == 5 || i == 12)
      o->setToolTip(QStringLiteral("Somme des temps passés en correspondance (hors attente initiale et finale)"));
    if (i == 6 || i == 13) o->setToolTip(QStringLiteral("Mode ou association de modes du chemin minimal"));
  }

  QGroupBox* indics = Cadre(noeudVal, "IndicsCheminsMultipolaires", "");
  controles_["IndicsCheminsMultipolaires"] = indics;
  Option(indics, "SVME", "SVM-Emission");
  Option(indics, "SVMA", "SVM-Attraction");
  Option(indics, "SVE", "SVEuclid");
  // Writes straight into IndicateursChemins rather than running a command.
  pond_ = new QCheckBox(QStringLiteral("Pondéré"), indics);
  pond_->setObjectName(QStringLiteral("Pond"));
  indics->layout()->addWidget(pond_);
  controles_["Pond"] = pond_;
  connect(pond_, &QCheckBox::toggled, this, [this](bool v) {
    if (!actualise_) m_.IndicateursChemins.ZekForCM.Pond = v;
  });
  Option(indics, "Centralité_E", "Centralité-Emission");
  Option(indics, "Centralité_A", "Centralité-Attraction");
  Option(indics, "CentralitéEuclid", "Centralité euclidienne");
  Option(indics, "NbConnex", "Nb Connexions");
  Option(indics, "Equité_E", "Equité-Emission (MaxiMin)");
  Option(indics, "Equité_A", "Equité-Attraction (MaxiMin)");
  // Keeps the QtéAccess option and its minutes field on one row.
  auto* ligneQte = new QWidget(indics);
  auto* l = new QHBoxLayout(ligneQte);
  l->setContentsMargins(0, 0, 0, 0);
  indics->layout()->addWidget(ligneQte);
  QRadioButton* qte = Option(ligneQte, "QtéAccess", "Qté accessible en");
  Q_UNUSED(qte);
  nbMin_ = new QLineEdit(ligneQte);
  nbMin_->setObjectName(QStringLiteral("EntréeNbMin"));
  nbMin_->setMaximumWidth(60);
  l->addWidget(nbMin_);
  l->addWidget(new QLabel(QStringLiteral("minutes"), ligneQte));
  Option(indics, "PotentielExpon", "Potentiel (exponentielle négative)");
  auto* ligneAlpha = new QWidget(indics);
  auto* la = new QHBoxLayout(ligneAlpha);
  la->setContentsMargins(0, 0, 0, 0);
  indics->layout()->addWidget(ligneAlpha);
  auto* alpha = new QLabel(QStringLiteral("Alpha :"), ligneAlpha);
  alpha->setObjectName(QStringLiteral("Alpha"));
  la->addWidget(alpha);
  alpha_ = new QLineEdit(ligneAlpha);
  alpha_->setObjectName(QStringLiteral("ValeurDeAlphaExpon"));
  la->addWidget(alpha_);
  Option(indics, "PotentielPuiss", "Potentiel (puissance négative)");

  // Takes a pointer to a string member of TFormCM, so each field copies its text into its own
  // member on every keystroke.
  auto texte = [this](QLineEdit* e, std::string TFormCM::*champ) {
    connect(e, &QLineEdit::textChanged, this, [this, champ](const QString& t) {
      if (!actualise_) m_.FormCM.*champ = t.toStdString();
    });
  };
  texte(nbEq_, &TFormCM::EntréeNbEq);
  texte(nbMin_, &TFormCM::EntréeNbMin);
  texte(alpha_, &TFormCM::ValeurDeAlphaExpon);

  // With auto-default off, pressing Enter in a text field does not press one of these dialog
  // buttons.
  auto bouton = [&](const char* nom, const char* caption, void (*clic)(TModele&)) {
    auto* b = new QPushButton(Q(caption), boutons_);
    b->setObjectName(Q(nom));
    b->setAutoDefault(false);
    ligneBoutons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, clic] { Protege([&] { clic(m_); }); });
  };
  colonne->addStretch();
  racine->addStretch();
  bouton("Ok", "Fichier", ZekForCM_Ok_Click);
  bouton("Carte", "Carte", ZekForCM_Carte_Click);
  bouton("Annuler", "Annuler", ZekForCM_Annuler_Click);

  // Montre refreshes the widgets before showing the dialog, and calls Ajuste again once the dialog
  // is visible.
  TServicesFormCM& s = m_.FormCM.Services;
  s.Montre = [this] {
    Actualise();
    show();
    Ajuste();
    raise();
    activateWindow();
  };
  s.Masque = [this] { hide(); };
  s.Actualise = [this] { Actualise(); };
  // The path runs and the loads fill the node lists; whatever was plugged
  // in before goes on being run.
  auto precedent = m_.ServicesChargement.RemplitListesNoeuds;
  // Chains onto the earlier handler, so that handler still runs first.
  m_.ServicesChargement.RemplitListesNoeuds = [this, precedent] {
    if (precedent) precedent();
    RemplitListesNoeuds();
  };
  m_.Demarrage.Services.MasqueCadresResultats = [this] { InitialiseFormCM(m_); };
  // Sets the model's initial form state; RemplitListesNoeuds then ends with Actualise, so the
  // widgets match it.
  InitialiseFormCM(m_);
  RemplitListesNoeuds();
}

// Clears the services that capture this, so the model no longer calls into the destroyed dialog.
TZekForCM::~TZekForCM() {
  TServicesFormCM& s = m_.FormCM.Services;
  s.Montre = nullptr;
  s.Masque = nullptr;
  s.Actualise = nullptr;
  m_.Demarrage.Services.MasqueCadresResultats = nullptr;
}

// Shows any exception's message, then always runs Actualise, so the widgets reflect whatever state
// the command left, even a partial one.
template <class F>
void TZekForCM::Protege(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    m_.Plateforme.MsgBox(e.what(), TBoutons::OK, TIcone::Critique, "Erreur");
  }
  Actualise();
}

QRadioButton* TZekForCM::Option(QWidget* parent, const char* nom, const char* caption) {
  auto* o = new QRadioButton(Q(caption), parent);
  o->setObjectName(Q(nom));
  // The core chooses within each group; Qt's own grouping would follow the
  // frames, which do not match the groups.
  o->setAutoExclusive(false);
  if (parent->layout()) parent->layout()->addWidget(o);
  controles_[nom] = o;
  options_[nom] = o;
  // Listens to clicked, not toggled, so setChecked in Actualise never runs ClicOptionCM.
  connect(o, &QRadioButton::clicked, this, [this, n = std::string(nom)] { Protege([&] { ClicOptionCM(m_, n); }); });
  return o;
}

// The flag stops the signals raised by setChecked, setCurrentIndex and setText from writing back
// into the model.
void TZekForCM::Actualise() {
  actualise_ = true;
  const TFormCM& f = m_.FormCM;
  const TEtatZekForCM& v = m_.IndicateursChemins.ZekForCM;
  for (auto& [nom, o] : options_) o->setChecked(f.Choisie(nom));
  // Value options are read from boolean members of TEtatZekForCM, overriding what Choisie gave for
  // those names.
  for (const auto& [nom, membre] : OptionsValeur()) options_[nom]->setChecked(v.*membre);
  pond_->setChecked(v.Pond);
  for (auto& [nom, l] : listes_) {
    const int i = f.Noeud(nom);
    // An out-of-range stored index falls back to 0, the blank entry. For example, node 12 in a
    // list of 10 entries shows blank.
    l->setCurrentIndex(i < l->count() ? i : 0);
  }
  // The text is set only when it differs, so a field the user is typing in keeps its text and
  // cursor.
  if (nbEq_->text().toStdString() != f.EntréeNbEq) nbEq_->setText(QString::fromStdString(f.EntréeNbEq));
  if (nbMin_->text().toStdString() != f.EntréeNbMin) nbMin_->setText(QString::fromStdString(f.EntréeNbMin));
  if (alpha_->text().toStdString() != f.ValeurDeAlphaExpon)
    alpha_->setText(QString::fromStdString(f.ValeurDeAlphaExpon));
  // Hidden before shown: a frame shown with its parent still hidden waits for it.
  for (auto& [nom, c] : controles_) c->setVisible(f.Visible(nom));
  actualise_ = false;
  // Runs after visibility changes, since showing or hiding frames changes the height the scroll
  // area needs.
  Ajuste();
}

void TZekForCM::Ajuste() { AjusteZoneDefilante(*this, *zone_, *boutons_); }

void TZekForCM::RemplitListesNoeuds() {
  // One batch per list: an item at a time costs a model signal each.
  const std::vector<std::string>& noms = m_.Editeurs.ListesNoeuds.Noms50;
  // The blank first entry replaces noms[0], so list index i maps to noms[i]. For example, noms {x,
  // "A", "B"} gives " ", "A", "B", and index 2 is "B".
  QStringList entrees{QStringLiteral(" ")};
  entrees.reserve(static_cast<qsizetype>(noms.size()));
  for (std::size_t i = 1; i < noms.size(); ++i) entrees << QString::fromStdString(noms[i]);
  // Clearing reports index -1; the flag keeps that out of the model, and Actualise afterwards
  // restores the stored selections.
  actualise_ = true;
  for (auto& [nom, l] : listes_) {
    l->clear();
    l->addItems(entrees);
  }
  actualise_ = false;
  Actualise();
}

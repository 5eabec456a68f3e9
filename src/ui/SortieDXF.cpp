/*
 * Builds the DXF export window and its colour picker, both mirrors of the core's TSortieDXF state.
 * Most controls write their own field as the user edits them, through textEdited, clicked or
 * idClicked, which Qt emits only for user action. Core handlers are called directly for three
 * toggles, the write and quit buttons and colour double-clicks. The core calls back through
 * SortieDXF.Actualise, installed by the constructor and cleared by the destructor, to push values,
 * enabled states and both windows' visibility into the widgets. Closing therefore only clears a
 * flag.
 */
#include "ui/SortieDXF.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "export/fichier_dxf.h"
#include "export/sortie_dxf.h"
#include "model/modele.h"
#include "ui/zone_defilante.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Literal texts are read as UTF-8 so accented labels display correctly.
QString Q(const char* s) { return QString::fromUtf8(s); }

// A checkable push button stays pressed or released like a toggle and reports its new state
// through clicked.
QPushButton* Poussoir(const char* nom, const char* texte, QWidget* parent) {
  auto* b = new QPushButton(Q(texte), parent);
  b->setObjectName(Q(nom));
  b->setCheckable(true);
  return b;
}

// Skips setText when the text is unchanged, so a refresh does not move the cursor of a box being
// typed in.
void FixeTexte(QLineEdit* e, const std::string& t) {
  if (e->text() != Q(t)) e->setText(Q(t));
}

}  // namespace

// ---- "Double cliquez sur une couleur..." ----

TCouleursDXFQt::TCouleursDXFQt(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("CouleursDXF"));
  setWindowTitle(QStringLiteral("Double cliquez sur une couleur..."));
  setModal(true);
  auto* l = new QHBoxLayout(this);
  // One background per colour box; an entry with no text keeps the box's default look, and box 7
  // gets white text.
  const char* fonds[8] = {"#ff0000", "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff", "", "#400000"};
  for (int i = 0; i < 8; ++i) {
    auto* e = new QLineEdit(Q(kCouleursDXF[i]), this);
    e->setObjectName(QStringLiteral("CouleurCad%1").arg(i));
    e->setReadOnly(true);
    if (*fonds[i])
      e->setStyleSheet(QStringLiteral("background: %1; color: %2").arg(Q(fonds[i]), i == 7 ? "white" : "black"));
    // The filter turns a double-click on a box into the core's choice of colour index i.
    e->installEventFilter(this);
    l->addWidget(e);
    couleurs_[i] = e;
  }
}

bool TCouleursDXFQt::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int i = 0; i < 8; ++i)
      if (objet == couleurs_[i]) {
        CouleursDXF_CouleurCad_DblClick(m_, i);
        // Returning true consumes the double-click so the box does not handle it as well.
        return true;
      }
  return QDialog::eventFilter(objet, e);
}

// ---- "Sortie DXF" ----

TSortieDXFQt::TSortieDXFQt(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("SortieDXF"));
  setWindowTitle(QStringLiteral("Sortie DXF"));
  setModal(false);
  // A child dialog, so it is a window of its own; Actualise shows or hides it from
  // CouleursDXFVisible.
  couleurs_ = new TCouleursDXFQt(m, this);
  // Taller than a laptop's screen: the frames scroll, the buttons stay in view.
  contenu_ = new QWidget;
  auto* racine = new QVBoxLayout(contenu_);
  racine->setContentsMargins(0, 0, 0, 0);
  auto* haut = new QHBoxLayout;
  racine->addLayout(haut);

  // "Eléments linéiques"
  auto* lineiques = new QGroupBox(QStringLiteral("Eléments linéiques"), this);
  lineiques->setObjectName(QStringLiteral("Frame3D3"));
  auto* ll = new QVBoxLayout(lineiques);
  cocheArcs_ = Poussoir("CocheArcs0", "Arcs", lineiques);
  ll->addWidget(cocheArcs_);
  // QButtonGroup is exclusive, so only one option of each set is checked at a time.
  auto* groupeArcs = new QButtonGroup(this);
  const char* nomsArcs[5] = {"Arcs", "Minimaux", "ArcValeur", "ArcValeurBiColor", "ArcValCouleurModes"};
  const char* textesArcs[5] = {"Arcs", "Arcs minimaux", "Arc-Valeur (ArcVal1)", "Couleur des noeuds",
                               "Arc-Valeur avec Couleur-Modes"};
  for (int i = 0; i < 5; ++i) {
    optionsArcs_[i] = new QRadioButton(Q(textesArcs[i]), lineiques);
    optionsArcs_[i]->setObjectName(Q(nomsArcs[i]));
    // Button ids equal array indices and the enum values, so idClicked's cast and Actualise's
    // indexing round-trip.
    groupeArcs->addButton(optionsArcs_[i], i);
    ll->addWidget(optionsArcs_[i]);
  }
  // Disabled as a whole from ObjetDXFActif, which greys the objects, A plat and the tube fields
  // together.
  frame1_ = new QGroupBox(QStringLiteral("Objet DXF"), lineiques);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* lo = new QGridLayout(frame1_);
  auto* groupeObjets = new QButtonGroup(this);
  const char* nomsObjets[3] = {"PolyLignes", "TroisDFaces", "TroisDTubes"};
  const char* textesObjets[3] = {"PolyLignes (2D)", "3DFaces", "3DTubes"};
  for (int i = 0; i < 3; ++i) {
    objets_[i] = new QRadioButton(Q(textesObjets[i]), frame1_);
    objets_[i]->setObjectName(Q(nomsObjets[i]));
    groupeObjets->addButton(objets_[i], i);
    lo->addWidget(objets_[i], i, 0);
  }
  aPlat_ = new QCheckBox(QStringLiteral("A plat"), frame1_);
  aPlat_->setObjectName(QStringLiteral("APlat"));
  lo->addWidget(aPlat_, 1, 1);
  const char* textesTube[2] = {"Section : ", "Nbre Facettes"};
  for (int i = 0; i < 2; ++i) {
    etiquettes_[2 + i] = new QLabel(Q(textesTube[i]), frame1_);
    etiquettes_[2 + i]->setObjectName(QStringLiteral("Etiquette%1").arg(4 + i));
    tube_[i] = new QLineEdit(frame1_);
    tube_[i]->setObjectName(QStringLiteral("Tube%1").arg(i));
    lo->addWidget(etiquettes_[2 + i], 3 + i, 0);
    lo->addWidget(tube_[i], 3 + i, 1);
    // textEdited is not emitted by setText, so Actualise's refresh never echoes a value back into
    // the core.
    connect(tube_[i], &QLineEdit::textEdited, this,
            [this, i](const QString& t) { m_.ExportDXF.SortieDXF.Tube[i] = t.toStdString(); });
  }
  ll->addWidget(frame1_);
  haut->addWidget(lineiques);

  // "Eléments ponctuels"
  auto* ponctuels = new QGroupBox(QStringLiteral("Eléments ponctuels"), this);
  ponctuels->setObjectName(QStringLiteral("Frame3D1"));
  auto* lp = new QGridLayout(ponctuels);
  cocheNoeud0_ = Poussoir("CocheNoeud0", "Noeuds", ponctuels);
  cocheNoms_ = Poussoir("CocheNoms0", "Noms", ponctuels);
  cocheCircle_ = Poussoir("cochecircle0", "Circle", ponctuels);
  lp->addWidget(cocheNoeud0_, 0, 0);
  lp->addWidget(cocheNoms_, 0, 1);
  lp->addWidget(cocheCircle_, 0, 2);
  // Slot 0 is the Noeuds toggle above, so the loop starts at 1 and the first text of textesNom is
  // never shown.
  cocheNoeud_[0] = cocheNoeud0_;
  const char* textesNom[4] = {"", "Nom", "Code", "Population"};
  for (int i = 1; i <= 3; ++i) {
    cocheNoeud_[i] = new QCheckBox(Q(textesNom[i]), ponctuels);
    cocheNoeud_[i]->setObjectName(QStringLiteral("CocheNoeud%1").arg(i));
    lp->addWidget(cocheNoeud_[i], 1, i - 1);
    connect(cocheNoeud_[i], &QAbstractButton::clicked, this,
            [this, i](bool v) { m_.ExportDXF.SortieDXF.CocheNoeud[i] = v; });
  }
  const char* textesVille[4] = {"Police", "Alignement", "Angle de rotation ", "Hauteur du texte"};
  for (int i = 0; i < 4; ++i) {
    nomVille_[i] = new QLineEdit(ponctuels);
    nomVille_[i]->setObjectName(QStringLiteral("NomVilleDxf%1").arg(i));
    lp->addWidget(new QLabel(Q(textesVille[i]), ponctuels), 2 + i, 0);
    lp->addWidget(nomVille_[i], 2 + i, 1, 1, 2);
    // NomVilleDxf holds four texts, in the order police, alignement, angle, hauteur.
    connect(nomVille_[i], &QLineEdit::textEdited, this,
            [this, i](const QString& t) { m_.ExportDXF.SortieDXF.NomVilleDxf[i] = t.toStdString(); });
  }
  frame2_ = new QGroupBox(QStringLiteral("Rayon"), ponctuels);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto* lr = new QGridLayout(frame2_);
  auto* groupeRayons = new QButtonGroup(this);
  const char* nomsRayons[3] = {"RayonFixe", "FonctionPopulation", "FonctionNoeudVal"};
  const char* textesRayons[3] = {"Fixe", "f (population)", "f (Noeud-Valeur)"};
  for (int i = 0; i < 3; ++i) {
    rayons_[i] = new QRadioButton(Q(textesRayons[i]), frame2_);
    rayons_[i]->setObjectName(Q(nomsRayons[i]));
    groupeRayons->addButton(rayons_[i], i);
    lr->addWidget(rayons_[i], i, 0);
  }
  couleursClasses_ = new QCheckBox(QStringLiteral("Couleur Classes"), frame2_);
  couleursClasses_->setObjectName(QStringLiteral("CouleursClasses"));
  lr->addWidget(couleursClasses_, 0, 1);
  coulNVal2_ = new QCheckBox(QStringLiteral("Couleur Noeud-Valeur 2"), frame2_);
  coulNVal2_->setObjectName(QStringLiteral("CoulNVal2"));
  lr->addWidget(coulNVal2_, 2, 1);
  const char* textesCercle[2] = {"Valeur de R", "Facteur d'échelle"};
  for (int k = 0; k < 2; ++k) {
    // For example, k=0 gives i=2 with "Valeur de R" on row 3, and k=1 gives i=1 with "Facteur
    // d'échelle" on row 4. Slot 0 of cadcircle_ is never created or read.
    const int i = 2 - k;  // cadcircle(2) then cadcircle(1)
    etiquettes_[k] = new QLabel(Q(textesCercle[k]), frame2_);
    // Labels 0 and 1 are named Etiquette2 and Etiquette3; the tube labels above fill slots 2 and 3
    // as Etiquette4 and Etiquette5.
    etiquettes_[k]->setObjectName(QStringLiteral("Etiquette%1").arg(2 + k));
    cadcircle_[i] = new QLineEdit(frame2_);
    cadcircle_[i]->setObjectName(QStringLiteral("cadcircle%1").arg(i));
    lr->addWidget(etiquettes_[k], 3 + k, 0);
    lr->addWidget(cadcircle_[i], 3 + k, 1);
    connect(cadcircle_[i], &QLineEdit::textEdited, this,
            [this, i](const QString& t) { m_.ExportDXF.SortieDXF.cadcircle[i] = t.toStdString(); });
  }
  lp->addWidget(frame2_, 6, 0, 1, 3);
  haut->addWidget(ponctuels);

  // "Gestion des Plans AutoCad"
  auto* cadre = new QGroupBox(QStringLiteral("Gestion des Plans AutoCad"), this);
  cadre->setObjectName(QStringLiteral("Cadre1"));
  auto* lg = new QGridLayout(cadre);
  lg->setVerticalSpacing(1);
  // Rows run from 0 to kNbLignesPlansDXF inclusive, so each array needs kNbLignesPlansDXF + 1
  // slots. Row 0 has no label, and row r's label is named Etiquette1 followed by r-1; row 3, for
  // example, gives Etiquette12.
  for (int r = 0; r <= kNbLignesPlansDXF; ++r) {
    if (r > 0) {
      auto* e = new QLabel(Q(std::string(EtiquettePlanDXF(r))), cadre);
      e->setObjectName(QStringLiteral("Etiquette1%1").arg(r - 1));
      lg->addWidget(e, r, 0);
    }
    plancad_[r] = new QLineEdit(cadre);
    plancad_[r]->setObjectName(QStringLiteral("plancad%1").arg(r));
    plancad_[r]->setAlignment(Qt::AlignCenter);
    epaisseurcad_[r] = new QLineEdit(cadre);
    epaisseurcad_[r]->setObjectName(QStringLiteral("epaisseurcad%1").arg(r));
    epaisseurcad_[r]->setAlignment(Qt::AlignCenter);
    couleurCad_[r] = new QLineEdit(cadre);
    couleurCad_[r]->setObjectName(QStringLiteral("CouleurCad%1").arg(r));
    // A double-click on a plan's colour box goes to the core through eventFilter below.
    couleurCad_[r]->installEventFilter(this);
    lg->addWidget(plancad_[r], r, 1);
    lg->addWidget(epaisseurcad_[r], r, 2);
    lg->addWidget(couleurCad_[r], r, 3);
    connect(plancad_[r], &QLineEdit::textEdited, this,
            [this, r](const QString& t) { m_.ExportDXF.SortieDXF.plancad[r] = t.toStdString(); });
    connect(epaisseurcad_[r], &QLineEdit::textEdited, this,
            [this, r](const QString& t) { m_.ExportDXF.SortieDXF.epaisseurcad[r] = t.toStdString(); });
    connect(couleurCad_[r], &QLineEdit::textEdited, this,
            [this, r](const QString& t) { m_.ExportDXF.SortieDXF.CouleurCad[r] = t.toStdString(); });
  }
  racine->addWidget(cadre);

  boutons_ = new QWidget(this);
  auto* bas = new QHBoxLayout(boutons_);
  bas->setContentsMargins(0, 0, 0, 0);
  coche3DFace_ = Poussoir("Coche3DFace", "Le relief en 3DFacettes", this);
  auto* ecrit = new QPushButton(QStringLiteral("Ecrit le fichier DXF"), this);
  ecrit->setObjectName(QStringLiteral("ecritleDXF"));
  auto* quitter = new QPushButton(QStringLiteral("Quitter"), this);
  quitter->setObjectName(QStringLiteral("Command3D1"));
  bas->addWidget(coche3DFace_);
  bas->addStretch();
  bas->addWidget(ecrit);
  bas->addWidget(quitter);
  zone_ = CreeZoneDefilante(*this, contenu_, boutons_);

  // These three toggles call core handlers; the controls below store their new value straight into
  // SortieDXF.
  connect(coche3DFace_, &QAbstractButton::clicked, this, [this](bool v) { SortieDXF_Coche3DFace_Click(m_, v); });
  connect(cocheArcs_, &QAbstractButton::clicked, this, [this](bool v) { SortieDXF_CocheArcs_Click(m_, v); });
  connect(cocheCircle_, &QAbstractButton::clicked, this, [this](bool v) { SortieDXF_cochecircle_Click(m_, v); });
  connect(cocheNoeud0_, &QAbstractButton::clicked, this, [this](bool v) { m_.ExportDXF.SortieDXF.CocheNoeud[0] = v; });
  connect(cocheNoms_, &QAbstractButton::clicked, this, [this](bool v) { m_.ExportDXF.SortieDXF.CocheNoms = v; });
  connect(groupeArcs, &QButtonGroup::idClicked, this,
          [this](int i) { m_.ExportDXF.SortieDXF.OptionArcs = static_cast<TOptionArcsDXF>(i); });
  connect(groupeObjets, &QButtonGroup::idClicked, this,
          [this](int i) { m_.ExportDXF.SortieDXF.Objet = static_cast<TObjetDXF>(i); });
  connect(groupeRayons, &QButtonGroup::idClicked, this,
          [this](int i) { m_.ExportDXF.SortieDXF.Rayon = static_cast<TRayonDXF>(i); });
  connect(aPlat_, &QAbstractButton::clicked, this, [this](bool v) { m_.ExportDXF.SortieDXF.APlat = v; });
  connect(couleursClasses_, &QAbstractButton::clicked, this,
          [this](bool v) { m_.ExportDXF.SortieDXF.CouleursClasses = v; });
  connect(coulNVal2_, &QAbstractButton::clicked, this, [this](bool v) { m_.ExportDXF.SortieDXF.CoulNVal2 = v; });
  connect(ecrit, &QPushButton::clicked, this, [this] { SortieDXF_ecritleDXF_Click(m_); });
  connect(quitter, &QPushButton::clicked, this, [this] { SortieDXF_Command3D1_Click(m_); });

  // Installed before the first Actualise; the destructor clears it so the core never calls a
  // destroyed dialog.
  m_.ExportDXF.SortieDXF.Actualise = [this] { Actualise(); };
  Actualise();
}

TSortieDXFQt::~TSortieDXFQt() { m_.ExportDXF.SortieDXF.Actualise = nullptr; }

void TSortieDXFQt::Actualise() {
  const ::TSortieDXF& s = m_.ExportDXF.SortieDXF;
  coche3DFace_->setChecked(s.Coche3DFace);
  cocheArcs_->setChecked(s.CocheArcs);
  cocheNoeud0_->setChecked(s.CocheNoeud[0]);
  cocheNoms_->setChecked(s.CocheNoms);
  cocheCircle_->setChecked(s.cochecircle);
  // The stored enum is used as the index, so it must lie within 0 to 4, 0 to 2 and 0 to 2
  // respectively.
  optionsArcs_[static_cast<int>(s.OptionArcs)]->setChecked(true);
  objets_[static_cast<int>(s.Objet)]->setChecked(true);
  rayons_[static_cast<int>(s.Rayon)]->setChecked(true);
  for (QRadioButton* o : optionsArcs_) o->setEnabled(s.OptionsArcsActives);
  frame1_->setEnabled(s.ObjetDXFActif);
  // frame2_ below follows CadreRayonActif, and a disabled frame disables these too, so both flags
  // must be true for them to work.
  for (QRadioButton* o : rayons_) o->setEnabled(s.OptionsCerclesActives);
  couleursClasses_->setEnabled(s.OptionsCerclesActives);
  coulNVal2_->setEnabled(s.OptionsCerclesActives);
  frame2_->setEnabled(s.CadreRayonActif);
  aPlat_->setChecked(s.APlat);
  couleursClasses_->setChecked(s.CouleursClasses);
  coulNVal2_->setChecked(s.CoulNVal2);
  for (int i = 1; i <= 3; ++i) cocheNoeud_[i]->setChecked(s.CocheNoeud[i]);
  for (int i = 0; i < 2; ++i) FixeTexte(tube_[i], s.Tube[i]);
  for (int i = 0; i < 4; ++i) FixeTexte(nomVille_[i], s.NomVilleDxf[i]);
  for (int i = 1; i <= 2; ++i) FixeTexte(cadcircle_[i], s.cadcircle[i]);
  for (int r = 0; r <= kNbLignesPlansDXF; ++r) {
    FixeTexte(plancad_[r], s.plancad[r]);
    FixeTexte(epaisseurcad_[r], s.epaisseurcad[r]);
    FixeTexte(couleurCad_[r], s.CouleurCad[r]);
  }
  if (s.Visible) {
    // Read before show, so the scroll area is sized only when the dialog goes from hidden to
    // shown, not on every refresh.
    const bool ouverture = !isVisible();
    show();
    if (ouverture) AjusteZoneDefilante(*this, *zone_, *boutons_);
    raise();
  } else {
    hide();
  }
  // The colour dialog follows its own flag, whatever the main dialog's visibility.
  if (s.CouleursDXFVisible) {
    couleurs_->show();
    couleurs_->raise();
  } else {
    couleurs_->hide();
  }
}

bool TSortieDXFQt::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int r = 0; r <= kNbLignesPlansDXF; ++r)
      if (objet == couleurCad_[r]) {
        // r picks the plan row whose colour is being chosen.
        SortieDXF_CouleurCad_DblClick(m_, r);
        return true;
      }
  return QDialog::eventFilter(objet, e);
}

// The title bar's close hides the dialog as "Quitter" does; its choices stay.
void TSortieDXFQt::closeEvent(QCloseEvent* e) {
  // Only the flag is cleared, so later refreshes keep the dialog hidden; the Quitter handler is
  // not called.
  m_.ExportDXF.SortieDXF.Visible = false;
  QDialog::closeEvent(e);
}

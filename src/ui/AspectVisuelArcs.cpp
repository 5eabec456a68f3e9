/*
 * Builds the modeless arc-appearance dialog, a front end for settings kept in the model. Each user
 * action goes to an AspectVisuelArcs_ core function, and most handlers then call Actualise.
 * Actualise reads the mode list from m_.Dialogues, and the boxes, variant and sample colour from
 * m_.DialoguesAffichage, and the arrow flag from m_.DessinArcs. The dialog owns the surface
 * apercu_, shows it through a TImageSurface and lends its address to the model as
 * DialoguesAffichage.AspectVisuelArcs.Apercu. The destructor clears that pointer along with the
 * refresh and show callbacks set in the constructor.
 */
#include "ui/AspectVisuelArcs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "display/aspect_arcs.h"
#include "model/modele.h"
#include "ui/elements_liste.h"
#include "ui/image_surface.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Builds a style sheet that paints a widget's background with c, split by Rouge, Vert and Bleu.
// For parts 255, 0 and 0 it gives "background-color: rgb(255, 0, 0);".
QString Fond(TCouleur c) {
  return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(Rouge(c)).arg(Vert(c)).arg(Bleu(c));
}

}  // namespace

TAspectVisuelArcsQt::TAspectVisuelArcsQt(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("AspectVisuelArcs"));
  setWindowTitle(QStringLiteral("Aspect visuel des arcs"));
  setModal(false);
  auto* racine = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  haut->addWidget(new QLabel(QStringLiteral("Arcs en :"), this));
  liste_ = new QComboBox(this);
  liste_->setObjectName(QStringLiteral("ListeDesModes"));
  haut->addWidget(liste_, 1);
  racine->addLayout(haut);

  auto* cadre = new QGroupBox(QStringLiteral("Caractéristiques du trait"), this);
  cadre->setObjectName(QStringLiteral("Cadre1"));
  auto* g = new QGridLayout(cadre);
  // Makes one thickness row: a text box at most 50 pixels wide and a slider from 0 to 10, in steps
  // of 1 and pages of 5. Both widgets are stored through the reference parameters into the given
  // members.
  auto largeur = [this](const char* nomTexte, const char* nomCurseur, QLineEdit*& texte, QSlider*& curseur) {
    texte = new QLineEdit(this);
    texte->setObjectName(QString::fromUtf8(nomTexte));
    texte->setMaximumWidth(50);
    curseur = new QSlider(Qt::Horizontal, this);
    curseur->setObjectName(QString::fromUtf8(nomCurseur));
    curseur->setRange(0, 10);
    curseur->setSingleStep(1);
    curseur->setPageStep(5);
    curseur->setTickInterval(1);
    curseur->setTickPosition(QSlider::TicksBelow);
  };
  largeur("Text1", "SliderEpTraitBlanc", text1_, sliderBlanc_);
  largeur("Text2", "SliderEpTrait", text2_, slider_);
  g->addWidget(new QLabel(QStringLiteral("Epaisseur du trait blanc de fond :"), cadre), 0, 0);
  g->addWidget(text1_, 0, 1);
  g->addWidget(sliderBlanc_, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Epaisseur du trait :"), cadre), 1, 0);
  g->addWidget(text2_, 1, 1);
  g->addWidget(slider_, 1, 2);
  auto* frame = new QGroupBox(QStringLiteral("Comparaison des hypothèses"), cadre);
  frame->setObjectName(QStringLiteral("Frame3D1"));
  auto* lf = new QVBoxLayout(frame);
  // The three arrays run in parallel: button i shows textes[i] and sends valeurs[i]. Actualise
  // ticks the buttons in the same order.
  const char* noms[3] = {"Option3D6", "Option3D7", "Option3D8"};
  const char* textes[3] = {"Arc commun", "Arc en plus", "Arc en moins"};
  const TVarianteArc valeurs[3] = {TVarianteArc::Commun, TVarianteArc::EnPlus, TVarianteArc::EnMoins};
  for (int i = 0; i < 3; ++i) {
    variantes_[i] = new QRadioButton(QString::fromUtf8(textes[i]), frame);
    variantes_[i]->setObjectName(QString::fromUtf8(noms[i]));
    // The core may untick all three: Qt's exclusivity would refuse it.
    variantes_[i]->setAutoExclusive(false);
    lf->addWidget(variantes_[i]);
    // Each button captures its own variant by value. After the core handles the click, Actualise
    // sets every button's tick from e.Variante, so what is shown follows the core's state and not
    // the click.
    connect(variantes_[i], &QRadioButton::clicked, this, [this, v = valeurs[i]] {
      AspectVisuelArcs_Variante_Click(m_, v);
      Actualise();
    });
  }
  g->addWidget(frame, 2, 0);
  auto* lc = new QVBoxLayout;
  lc->addWidget(new QLabel(QStringLiteral("Couleur du trait :"), cadre));
  echantillon_ = new QLabel(cadre);
  echantillon_->setObjectName(QStringLiteral("Image1"));
  echantillon_->setFixedSize(80, 30);
  // text3_ sits inside the sample label through the label's own layout. Actualise paints both of
  // them with the sample colour, so the box appears over the colour.
  auto* le = new QHBoxLayout(echantillon_);
  text3_ = new QLineEdit(echantillon_);
  text3_->setObjectName(QStringLiteral("Text3"));
  le->addWidget(text3_);
  lc->addWidget(echantillon_);
  auto* changer = new QPushButton(QStringLiteral("Changer la couleur"), cadre);
  changer->setObjectName(QStringLiteral("btnChangeCouleur"));
  changer->setAutoDefault(false);
  lc->addWidget(changer);
  g->addLayout(lc, 2, 1);
  // The preview shows apercu_, the member surface of 160 by 100, at the same fixed size.
  auto* image = new TImageSurface(apercu_, cadre);
  image->setObjectName(QStringLiteral("Picture1"));
  image->setFixedSize(160, 100);
  g->addWidget(image, 2, 2);
  racine->addWidget(cadre);

  fleches_ = new QCheckBox(QStringLiteral("Trace des flèches sur les arcs orientés"), this);
  fleches_->setObjectName(QStringLiteral("Flèches"));
  racine->addWidget(fleches_);
  auto* ligne = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("btnAnnuler"));
  annuler->setAutoDefault(false);
  ligne->addStretch();
  ligne->addWidget(ok);
  ligne->addWidget(annuler);
  racine->addLayout(ligne);

  // activated fires only for a user's choice. The refresh that follows reloads every control for
  // the newly chosen mode.
  connect(liste_, &QComboBox::activated, this, [this](int i) {
    AspectVisuelArcs_ListeDesModes_Click(m_, i);
    Actualise();
  });
  // textEdited ignores Actualise's setText calls. Each edit still refreshes the whole form, so the
  // core's reply to one box can change the others and the sliders.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& t) {
    AspectVisuelArcs_Text1_Change(m_, t.toStdString());
    Actualise();
  });
  connect(text2_, &QLineEdit::textEdited, this, [this](const QString& t) {
    AspectVisuelArcs_Text2_Change(m_, t.toStdString());
    Actualise();
  });
  connect(text3_, &QLineEdit::textEdited, this, [this](const QString& t) {
    AspectVisuelArcs_Text3_Change(m_, t.toStdString());
    Actualise();
  });
  // sliderMoved fires only while the user drags the handle, not for setValue in Actualise. The
  // actualise_ check is a second guard against a refresh feeding back into the core.
  connect(sliderBlanc_, &QSlider::sliderMoved, this, [this](int v) {
    if (actualise_) return;
    AspectVisuelArcs_SliderEpTraitBlanc_Scroll(m_, v);
    Actualise();
  });
  connect(slider_, &QSlider::sliderMoved, this, [this](int v) {
    if (actualise_) return;
    AspectVisuelArcs_SliderEpTrait_Scroll(m_, v);
    Actualise();
  });
  // No Actualise follows the colour button, unlike the other handlers here.
  connect(changer, &QPushButton::clicked, this, [this] { AspectVisuelArcs_btnChangeCouleur_Click(m_); });
  // clicked is used rather than toggled, so Actualise's setChecked does not call the core. The
  // box's tick is then reread from m_.DessinArcs.AspectVisuelArcsFlèches.
  connect(fleches_, &QCheckBox::clicked, this, [this] {
    AspectVisuelArcs_Flèches_MouseUp(m_);
    Actualise();
  });
  // OK hides the dialog whatever the core's handler does; nothing is returned to check.
  connect(ok, &QPushButton::clicked, this, [this] {
    AspectVisuelArcs_btnOK_Click(m_);
    hide();
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    AspectVisuelArcs_btnAnnuler_Click(m_);
    hide();
  });

  auto& d = m_.DialoguesAffichage;
  // The pointer targets a member of this dialog, so it is valid only for the dialog's lifetime.
  // The destructor resets it to nullptr.
  d.AspectVisuelArcs.Apercu = &apercu_;
  d.ActualiseAspectVisuelArcs = [this] { Actualise(); };
  d.MontreAspectVisuelArcs = [this] {
    Actualise();
    show();
    raise();
    activateWindow();
  };
}

TAspectVisuelArcsQt::~TAspectVisuelArcsQt() {
  auto& d = m_.DialoguesAffichage;
  d.AspectVisuelArcs.Apercu = nullptr;
  d.ActualiseAspectVisuelArcs = nullptr;
  d.MontreAspectVisuelArcs = nullptr;
}

// The mode list and its selection come from m_.Dialogues, not from DialoguesAffichage like the
// other fields.
void TAspectVisuelArcsQt::Actualise() {
  actualise_ = true;
  const auto& e = m_.DialoguesAffichage.AspectVisuelArcs;
  const TListe& l = m_.Dialogues.AspectVisuelArcs.ListeDesModes;
  MontreElements(liste_, l.Elements);
  liste_->setCurrentIndex(l.Selection);
  if (text1_->text() != Q(e.Text1)) text1_->setText(Q(e.Text1));
  if (text2_->text() != Q(e.Text2)) text2_->setText(Q(e.Text2));
  if (text3_->text() != Q(e.Text3)) text3_->setText(Q(e.Text3));
  sliderBlanc_->setValue(e.SliderEpTraitBlanc);
  slider_->setValue(e.SliderEpTrait);
  const TVarianteArc valeurs[3] = {TVarianteArc::Commun, TVarianteArc::EnPlus, TVarianteArc::EnMoins};
  // At most one button matches e.Variante. If it matches none of the three, all stay unticked,
  // which the non-exclusive buttons allow.
  for (int i = 0; i < 3; ++i) variantes_[i]->setChecked(e.Variante == valeurs[i]);
  echantillon_->setStyleSheet(Fond(e.Echantillon));
  text3_->setStyleSheet(Fond(e.Echantillon));
  fleches_->setChecked(m_.DessinArcs.AspectVisuelArcsFlèches != 0);
  actualise_ = false;
}

// Escape or the close button cancels through the same core call as Annuler before QDialog::reject
// hides the form.
void TAspectVisuelArcsQt::reject() {
  AspectVisuelArcs_btnAnnuler_Click(m_);
  QDialog::reject();
}

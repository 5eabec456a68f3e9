/*
 * Builds the modal attraction-arc dialog. Unlike the other forms, it keeps its settings in its own
 * member etat_, not in the model. Text and colour changes go to core functions together with m_,
 * etat_ and the form's private surface picture1_, which the preview widget shows. The sliders
 * update etat_ and write their value into the text boxes, whose change signals then reach the
 * core. MontreEtat copies etat_ into the controls with their signals blocked. Montre refreshes the
 * form and then runs it modally until OK hides it.
 */
#include "ui/AspectVisuelArcsAttr.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "display/aspect_arcs_attractions.h"
#include "model/modele.h"
#include "platform/qt/surface_qt.h"
#include "ui/image_surface.h"

namespace {

// Q and S both convert through UTF-8, so a text read back with S can be compared with the
// std::string it was shown from.
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Sets the object name and returns the same pointer with its own type, so a widget can be created,
// named and stored in one expression.
template <class W>
W* Nomme(W* w, const char* nom) {
  w->setObjectName(QString::fromUtf8(nom));
  return w;
}

// Horizontal thickness slider from 0 to 10, in steps of 1 and pages of 5, with a tick at every
// unit.
QSlider* Curseur(QWidget* parent, const char* nom) {
  auto* s = Nomme(new QSlider(Qt::Horizontal, parent), nom);
  s->setRange(0, 10);
  s->setSingleStep(1);
  s->setPageStep(5);
  s->setTickInterval(1);
  s->setTickPosition(QSlider::TicksBelow);
  return s;
}

}  // namespace

TAspectVisuelArcsAttr::TAspectVisuelArcsAttr(TModele& m, QWidget* parent)
    : QDialog(parent), m_(m), picture1_(std::make_unique<TSurfaceQt>(120, 60)) {
  setObjectName(QStringLiteral("AspectVisuelArcsAttr"));
  setWindowTitle(QStringLiteral("Arcs des attractions"));
  // CustomizeWindowHint with only WindowTitleHint leaves the title bar without a close button.
  // Together with the empty reject, this makes OK the only way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  auto* l = new QVBoxLayout(this);

  auto* ordre = new QHBoxLayout;
  ordre->addWidget(Nomme(new QLabel(QStringLiteral("Attraction d'ordre :"), this), "Label1"));
  const char* noms[3] = {"Option3D1", "Option3D2", "Option3D3"};
  for (int k = 0; k < 3; ++k) {
    ordres_[k] = Nomme(new QRadioButton(QString::number(k + 1), this), noms[k]);
    ordre->addWidget(ordres_[k]);
    // toggled fires both for the button losing its tick and for the one gaining it, and only the
    // latter writes its 1-based order: the third button (k = 2) sets Ordre to 3.
    connect(ordres_[k], &QRadioButton::toggled, this, [this, k](bool v) {
      if (v) etat_.Ordre = k + 1;
    });
  }
  l->addLayout(ordre);

  auto* cadre = Nomme(new QGroupBox(QStringLiteral("Caractéristiques du trait"), this), "Cadre1");
  auto* g = new QGridLayout(cadre);
  g->addWidget(new QLabel(QStringLiteral("Epaisseur du trait blanc de fond :"), cadre), 0, 0);
  text1_ = Nomme(new QLineEdit(cadre), "Text1");
  g->addWidget(text1_, 0, 1);
  sliderBlanc_ = Curseur(cadre, "SliderEpTraitBlanc");
  g->addWidget(sliderBlanc_, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Epaisseur du trait :"), cadre), 1, 0);
  text2_ = Nomme(new QLineEdit(cadre), "Text2");
  g->addWidget(text2_, 1, 1);
  sliderTrait_ = Curseur(cadre, "SliderEpTrait");
  g->addWidget(sliderTrait_, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Couleur du trait :"), cadre), 2, 0);
  image1_ = Nomme(new QLabel(cadre), "Image1");
  image1_->setFixedSize(40, 20);
  image1_->setAutoFillBackground(true);
  g->addWidget(image1_, 2, 1);
  auto* change = Nomme(new QPushButton(QStringLiteral("Changer la couleur"), cadre), "btnChangeCouleur");
  g->addWidget(change, 2, 2);
  auto* apercu = Nomme(new TImageSurface(*picture1_, cadre), "Picture1");
  apercu->setFixedSize(120, 60);
  // The preview surface is cleared to kFondApercuArcsAttr once, here in the constructor.
  picture1_->Efface(kFondApercuArcsAttr);
  g->addWidget(apercu, 3, 0, 1, 3);
  l->addWidget(cadre);

  auto* ok = Nomme(new QPushButton(QStringLiteral("OK"), this), "btnOK");
  ok->setDefault(true);
  l->addWidget(ok, 0, Qt::AlignRight);

  // s refers to the surface owned by picture1_. The lambdas capture it by reference, which holds
  // as long as the dialog, the receiver context of these connections, exists.
  TSurface& s = *picture1_;
  // textChanged fires for setText as well as for typing, so a value written by a slider reaches
  // the core through these handlers. MontreEtat blocks them while it fills the form.
  connect(text1_, &QLineEdit::textChanged, this, [this, &s](const QString& t) { EcritText1ArcsAttr(m_, etat_, s, S(t)); });
  connect(text2_, &QLineEdit::textChanged, this, [this, &s](const QString& t) { EcritText2ArcsAttr(m_, etat_, s, S(t)); });
  // A slider writes its box; the box's change redraws.
  connect(sliderBlanc_, &QSlider::valueChanged, this, [this](int v) {
    // For example, dragging to 4 stores 4 in etat_ and writes "4" into Text1. Text1's textChanged
    // then calls EcritText1ArcsAttr with "4".
    etat_.SliderEpTraitBlanc = v;
    text1_->setText(QString::number(v));
  });
  connect(sliderTrait_, &QSlider::valueChanged, this, [this](int v) {
    etat_.SliderEpTrait = v;
    text2_->setText(QString::number(v));
  });
  connect(change, &QPushButton::clicked, this, [this, &s] {
    // MontreEtat rereads etat_ afterwards, so the sample label takes the colour the core has just
    // stored.
    btnChangeCouleur_Click(m_, etat_, s);
    MontreEtat();
  });
  connect(ok, &QPushButton::clicked, this, [this] { hide(); });
}

TAspectVisuelArcsAttr::~TAspectVisuelArcsAttr() = default;

// exec blocks until OK calls hide; the refresh first puts etat_'s current values on the controls.
void TAspectVisuelArcsAttr::Montre() {
  MontreEtat();
  exec();
}

void InstalleCommandeArcsAttractions(TModele& m, TAspectVisuelArcsAttr& forme) {
  // The command captures the form by reference, so the form has to outlive any use of the command.
  m.Commandes.Definit("menArcsAttractions", [&forme] { forme.Montre(); });
}

void TAspectVisuelArcsAttr::MontreEtat() {
  const TEtatAspectVisuelArcsAttr& e = etat_;
  // The blockers last until the function returns, so no setter below reaches etat_ or the core.
  // Without them, a slider's setValue would rewrite its text box and redraw.
  QSignalBlocker b0(ordres_[0]), b1(ordres_[1]), b2(ordres_[2]), b3(text1_), b4(text2_), b5(sliderBlanc_),
      b6(sliderTrait_);
  // An Ordre outside 1 to 3 leaves every radio button as it was.
  if (e.Ordre >= 1 && e.Ordre <= 3) ordres_[e.Ordre - 1]->setChecked(true);
  if (S(text1_->text()) != e.Text1) text1_->setText(Q(e.Text1));
  if (S(text2_->text()) != e.Text2) text2_->setText(Q(e.Text2));
  sliderBlanc_->setValue(e.SliderEpTraitBlanc);
  sliderTrait_->setValue(e.SliderEpTrait);
  QPalette p = image1_->palette();
  // The colour is set as the Window role of the label's palette, which the label fills because of
  // setAutoFillBackground.
  p.setColor(QPalette::Window, QColor(Rouge(e.CouleurEchantillon), Vert(e.CouleurEchantillon), Bleu(e.CouleurEchantillon)));
  image1_->setPalette(p);
}

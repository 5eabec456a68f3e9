/*
 * Builds the modeless view-angle dialog and keeps it in step with the angle state held in
 * m_.DialoguesAffichage.Angles. An edit of a text box or slider goes to a core Angles_ function
 * with the model, and most of these handlers then call Actualise, which reads the whole state back
 * into the controls. The check boxes and the centre list write their fields directly. The
 * constructor installs refresh and show callbacks in the model and the destructor resets them, so
 * the model keeps no callback into a destroyed dialog. The actualise_ flag marks a refresh so the
 * setters it calls are not taken for user edits.
 */
#include "ui/Angles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "display/parametres_vue.h"
#include "model/modele.h"
#include "ui/elements_liste.h"

TAngles::TAngles(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("Angles"));
  setWindowTitle(QStringLiteral("Angles de vue de la représentation"));
  setModal(false);
  auto* racine = new QVBoxLayout(this);
  // Both sliders share this setup. A tick every 90 puts marks at 0, 90 and 180 on the vertical
  // range and at -180, -90, 0, 90 and 180 on the horizontal one.
  auto curseur = [this](const char* nom, int min, int max) {
    auto* s = new QSlider(Qt::Horizontal, this);
    s->setObjectName(QString::fromUtf8(nom));
    s->setRange(min, max);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(90);
    return s;
  };
  auto* cadreV = new QGroupBox(QStringLiteral("Rotation verticale"), this);
  auto* gv = new QGridLayout(cadreV);
  gv->addWidget(new QLabel(QStringLiteral("Angle perpendiculaire au plan des villes (plan géographique)"), cadreV), 0, 0);
  texte1_ = new QLineEdit(cadreV);
  texte1_->setObjectName(QStringLiteral("Texte1"));
  gv->addWidget(texte1_, 0, 1);
  gv->addWidget(new QLabel(QStringLiteral("Angle vertical"), cadreV), 1, 0);
  vertical_ = curseur("SliderVertical", 0, 180);
  gv->addWidget(vertical_, 1, 1);
  coche1_ = new QCheckBox(QStringLiteral("Seulement les données"), cadreV);
  coche1_->setObjectName(QStringLiteral("Coche1"));
  gv->addWidget(coche1_, 2, 0);
  racine->addWidget(cadreV);

  auto* cadreH = new QGroupBox(QStringLiteral("Rotation horizontale"), this);
  auto* gh = new QGridLayout(cadreH);
  gh->addWidget(new QLabel(QStringLiteral("Angle s'inscrivant dans le plan géographique"), cadreH), 0, 0);
  texte3_ = new QLineEdit(cadreH);
  texte3_->setObjectName(QStringLiteral("Texte3"));
  gh->addWidget(texte3_, 0, 1);
  gh->addWidget(new QLabel(QStringLiteral("Angle horizontal"), cadreH), 1, 0);
  horizontal_ = curseur("SliderHorizontal", -180, 180);
  gh->addWidget(horizontal_, 1, 1);
  gh->addWidget(new QLabel(QStringLiteral("Rotation centrée sur :"), cadreH), 2, 0);
  centres_ = new QComboBox(cadreH);
  centres_->setObjectName(QStringLiteral("ListeModifiable1"));
  gh->addWidget(centres_, 2, 1);
  gh->addWidget(new QLabel(QStringLiteral("Effectue à nouveau le tri des villes :"), cadreH), 3, 0);
  option1_ = new QCheckBox(QStringLiteral("Trie les villes"), cadreH);
  option1_->setObjectName(QStringLiteral("Option1"));
  gh->addWidget(option1_, 3, 1);
  racine->addWidget(cadreH);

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

  // textEdited fires only for typing, not for setText in Actualise, so neither text box needs the
  // actualise_ guard. Texte1's edit is passed on with no Actualise afterwards, unlike Texte3's.
  connect(texte1_, &QLineEdit::textEdited, this,
          [this](const QString& t) { Angles_Texte1_Change(m_, t.toStdString()); });
  connect(texte3_, &QLineEdit::textEdited, this, [this](const QString& t) {
    Angles_Texte3_Change(m_, t.toStdString());
    Actualise();
  });
  // valueChanged also fires for setValue inside Actualise. The guard keeps that from reaching the
  // core as a user scroll and from calling Actualise again from within Actualise.
  connect(vertical_, &QSlider::valueChanged, this, [this](int v) {
    if (actualise_) return;
    Angles_SliderVertical_Scroll(m_, v);
    Actualise();
  });
  connect(horizontal_, &QSlider::valueChanged, this, [this](int v) {
    if (actualise_) return;
    Angles_SliderHorizontal_Change(m_, v);
    Actualise();
  });
  // toggled also fires for setChecked in Actualise. The guard stores only a user's click, as 1 or
  // 0.
  connect(coche1_, &QCheckBox::toggled, this, [this](bool v) {
    if (!actualise_) m_.DialoguesAffichage.Angles.Coche1 = v ? 1 : 0;
  });
  connect(option1_, &QCheckBox::toggled, this, [this](bool v) {
    if (!actualise_) m_.DialoguesAffichage.Angles.Option1 = v ? 1 : 0;
  });
  // activated fires only for a user's choice, not for setCurrentIndex, so the chosen index is
  // stored without a guard.
  connect(centres_, &QComboBox::activated, this,
          [this](int i) { m_.DialoguesAffichage.Angles.ListeModifiable1.Selection = i; });
  // The dialog hides only when Angles_btnOK_Click returns true. On false it stays open with its
  // current values.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (Angles_btnOK_Click(m_)) hide();
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    Angles_btnAnnuler_Click(m_);
    hide();
  });
  // Both callbacks capture this, so they are usable only while the dialog lives. The destructor
  // sets them back to nullptr for that reason.
  auto& d = m_.DialoguesAffichage;
  d.ActualiseAngles = [this] { Actualise(); };
  // The refresh comes before show so the form opens with the core's current values. raise and
  // activateWindow bring a form that is already open to the front.
  d.MontreAngles = [this] {
    Actualise();
    show();
    raise();
    activateWindow();
  };
}

TAngles::~TAngles() {
  m_.DialoguesAffichage.ActualiseAngles = nullptr;
  m_.DialoguesAffichage.MontreAngles = nullptr;
}

void TAngles::Actualise() {
  // The flag stays set for the whole refresh, so any guarded handler fired by the setters below
  // returns at once.
  actualise_ = true;
  const auto& e = m_.DialoguesAffichage.Angles;
  // A text is rewritten only when it differs from the core's, so a box being typed in is not reset
  // to the same text.
  if (texte1_->text().toStdString() != e.Texte1) texte1_->setText(QString::fromStdString(e.Texte1));
  if (texte3_->text().toStdString() != e.Texte3) texte3_->setText(QString::fromStdString(e.Texte3));
  vertical_->setValue(e.SliderVertical);
  horizontal_->setValue(e.SliderHorizontal);
  coche1_->setChecked(e.Coche1 != 0);
  option1_->setChecked(e.Option1 != 0);
  // The centre list is rebuilt from the core's elements before its selection is set, so the index
  // refers to the new items.
  MontreElements(centres_, e.ListeModifiable1.Elements);
  centres_->setCurrentIndex(e.ListeModifiable1.Selection);
  actualise_ = false;
}

// Escape and the window's close button reach the core as the same cancel call that the Annuler
// button makes. QDialog::reject then hides the dialog.
void TAngles::reject() {
  Angles_btnAnnuler_Click(m_);
  QDialog::reject();
}

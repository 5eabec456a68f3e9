/*
 * Builds the modal zoom dialog: three frames of check boxes, one box per predefined zone, then an
 * OK button and "Annuler". As in the other state copies, every click goes through Agit to a core
 * handler, after which the dialog closes if the core cleared Montre, and otherwise redraws from
 * TEtatZooms. The core opens it through MontreModal, which is set here and cleared in the
 * destructor.
 */
#include "ui/Zooms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "model/modele.h"
#include "model/zooms.h"
#include "model/zooms_predefinis.h"

namespace {

// The boxes of each frame, top to bottom.
constexpr int kInverses[] = {3, 7, 11};
// Together the three lists hold each zone number from 1 to 18 exactly once; Synchronise
// dereferences cases_[n] for every n up to kNbZonesZoom, so each such number must appear in one of
// them.
constexpr int kNodaux[] = {2, 6, 8, 9, 10, 13, 15, 16, 17, 18};
constexpr int kMultinodaux[] = {5, 12, 4, 1, 14};

}  // namespace

TZooms::TZooms(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("Zooms"));
  setWindowTitle(QStringLiteral("Zooms"));
  setModal(true);
  auto* l = new QVBoxLayout(this);
  l->setSizeConstraint(QLayout::SetFixedSize);

  // g is taken by reference so that the member pointer is set, and each box is stored in cases_
  // under its zone number, not under its place in the frame.
  const auto cadre = [&](QGroupBox*& g, const char* nom, const char* titre, const auto& numeros) {
    g = new QGroupBox(QString::fromUtf8(titre), this);
    g->setObjectName(QString::fromUtf8(nom));
    auto* lc = new QVBoxLayout(g);
    for (int n : numeros) {
      auto* c = new QCheckBox(QString::fromUtf8(ZonePredefinie(n).Libelle), g);
      // The number is padded to two digits: zone 3 becomes "ZoneZoom03", zone 14 "ZoneZoom14".
      c->setObjectName(QStringLiteral("ZoneZoom%1").arg(n, 2, 10, QLatin1Char('0')));
      lc->addWidget(c);
      cases_[static_cast<size_t>(n)] = c;
      connect(c, &QCheckBox::clicked, this, [this, n](bool v) { Agit([this, n, v] { ZoneZoom_Click(m_, n, v); }); });
    }
    l->addWidget(g);
  };
  cadre(nodalInverse_, "NodalInverse", "Zoom nodal inverse", kInverses);
  cadre(nodal_, "Nodal", "Zoom nodal", kNodaux);
  cadre(multinodal_, "Multinodal", "Zoom multinodal", kMultinodaux);

  auto* bas = new QHBoxLayout;
  // The OK button shows only the style's standard icon, with no text.
  auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
  ok->setObjectName(QStringLiteral("ZoomsOk"));
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("Annuler"));
  for (auto* b : {ok, annuler}) b->setAutoDefault(false);
  bas->addWidget(ok);
  bas->addStretch();
  bas->addWidget(annuler);
  l->addLayout(bas);
  connect(ok, &QPushButton::clicked, this, [this] { Agit([this] { Zooms_Ok_Click(m_); }); });
  connect(annuler, &QPushButton::clicked, this, [this] { Agit([this] { Zooms_Annuler_Click(m_); }); });

  // Synchronising first shows any change made while the dialog was hidden; exec returns when Agit
  // calls done.
  m_.Zooms.MontreModal = [this] {
    Synchronise();
    exec();
  };
  Synchronise();
}

TZooms::~TZooms() { m_.Zooms.MontreModal = nullptr; }

template <class F>
void TZooms::Agit(F f) {
  f();
  if (!m_.Zooms.Montre && isVisible()) {
    QDialog::done(QDialog::Accepted);
    return;
  }
  Synchronise();
}

void TZooms::Synchronise() {
  const TEtatZooms& z = m_.Zooms;
  nodalInverse_->setVisible(z.NodalInverseVisible);
  nodal_->setVisible(z.NodalVisible);
  multinodal_->setVisible(z.MultinodalVisible);
  // Each box takes both its checked state and its visibility from the state, so a box can be
  // hidden inside a frame that stays shown.
  for (int n = 1; n <= kNbZonesZoom; ++n) {
    QCheckBox* c = cases_[static_cast<size_t>(n)];
    c->setChecked(z.Coche[static_cast<size_t>(n)]);
    c->setVisible(z.Visible[static_cast<size_t>(n)]);
  }
}

// Escape and the window's close button always go to the core as "Annuler"; the dialog stays open
// if the core keeps Montre set.
void TZooms::reject() { Agit([this] { Zooms_Annuler_Click(m_); }); }

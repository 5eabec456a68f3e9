/*
 * A modal dialog that chooses which arcs are drawn: five fixed choices plus one radio button for
 * each mode the core lists. The core opens it through MontreTraceArcs, which refreshes the
 * controls and runs exec(). OK copies the checked choice into m_.DialoguesAffichage.TraceArcs
 * through Lit before calling the core, while Annuler and Escape call the core's cancel handler.
 * The comparison box writes the state on every toggle, and the DXF box goes to a handler.
 */
#include "ui/TraceArcs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "display/trace_arcs.h"
#include "model/modele.h"

namespace {

// Ordered like fixes_: button i stands for kChoixFixes[i], both in Actualise and in Lit.
constexpr TChoixTraceArcs kChoixFixes[5] = {TChoixTraceArcs::TousModesRoute, TChoixTraceArcs::TousModesUrbains,
                                            TChoixTraceArcs::CollectifsUrbains, TChoixTraceArcs::ModesMinimaux,
                                            TChoixTraceArcs::ModesPresents};

}  // namespace

TTraceArcs::TTraceArcs(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("TraceArcs"));
  setWindowTitle(QStringLiteral("Arcs"));
  setModal(true);
  auto* racine = new QVBoxLayout(this);
  racine->addWidget(new QLabel(QStringLiteral("Trace les arcs en :"), this));
  const char* noms[5] = {"TousModesRoute", "TousModesUrbains", "CollectifsUrbains", "Option3D6", "ModesPrésents"};
  const char* textes[5] = {"Tous modes route", "Voiries urbaines", "Collectifs urbains", "Modes minimaux",
                           "Modes présents"};
  for (int i = 0; i < 5; ++i) {
    fixes_[i] = new QRadioButton(QString::fromUtf8(textes[i]), this);
    fixes_[i]->setObjectName(QString::fromUtf8(noms[i]));
    racine->addWidget(fixes_[i]);
  }
  auto* ligneCompare = new QHBoxLayout;
  compare_ = new QCheckBox(QStringLiteral("Compare avec"), this);
  compare_->setObjectName(QStringLiteral("Check3D1"));
  ligneCompare->addWidget(compare_);
  ligneCompare->addWidget(new QLabel(QStringLiteral("le fichier de référence des arcs"), this));
  racine->addLayout(ligneCompare);
  dxf_ = new QCheckBox(QStringLiteral("DXF couleurs noeuds"), this);
  dxf_->setObjectName(QStringLiteral("btnDXFCouleurNoeuds"));
  racine->addWidget(dxf_);
  lignesModes_ = new QVBoxLayout;
  racine->addLayout(lignesModes_);
  auto* ligne = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("btnAnnuler"));
  ligne->addStretch();
  ligne->addWidget(ok);
  ligne->addWidget(annuler);
  racine->addLayout(ligne);

  // toggled also fires when Actualise calls setChecked, which only writes back the value just
  // read.
  connect(compare_, &QCheckBox::toggled, this, [this](bool v) { m_.DessinArcs.Check3D1 = v ? 1 : 0; });
  connect(dxf_, &QCheckBox::clicked, this, [this](bool v) { TraceArcs_btnDXFCouleurNoeuds_Click(m_, v ? 1 : 0); });
  // Lit runs first so that the core's OK handler sees the choice. hide() ends the exec() loop.
  connect(ok, &QPushButton::clicked, this, [this] {
    Lit();
    TraceArcs_btnOK_Click(m_);
    hide();
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    TraceArcs_btnAnnuler_Click(m_);
    hide();
  });
  // The refresh runs at each opening, so the mode buttons follow the core's latest list.
  m_.DialoguesAffichage.MontreTraceArcs = [this] {
    Actualise();
    exec();
  };
}

// Leaves the core no service that captures a destroyed dialog.
TTraceArcs::~TTraceArcs() { m_.DialoguesAffichage.MontreTraceArcs = nullptr; }

void TTraceArcs::Actualise() {
  // The mode buttons follow the last census: one per listed mode.
  const auto& noms = m_.Dialogues.TraceArcs.Option3DMode;
  // Element 0 of Option3DMode is not used: a list of size 4 gives 3 buttons, and an empty list
  // gives none.
  const std::size_t nb = noms.empty() ? 0 : noms.size() - 1;
  // Surplus buttons are deleted from the end, and existing ones are reused with their text
  // rewritten.
  while (modes_.size() > nb) {
    delete modes_.back();
    modes_.pop_back();
  }
  for (std::size_t k = 1; k <= nb; ++k) {
    if (modes_.size() < k) {
      auto* b = new QRadioButton(this);
      b->setObjectName(QStringLiteral("Option3DMode%1").arg(k));
      lignesModes_->addWidget(b);
      modes_.push_back(b);
    }
    modes_[k - 1]->setText(QString::fromStdString(noms[k]));
  }
  const auto& e = m_.DialoguesAffichage.TraceArcs;
  // All options, the fixed ones and the mode buttons, are one group.
  for (int i = 0; i < 5; ++i) fixes_[i]->setChecked(e.Choix == kChoixFixes[i]);
  for (std::size_t k = 0; k < modes_.size(); ++k)
    if (e.Choix == TChoixTraceArcs::UnMode && e.ModeChoisi == static_cast<int>(k + 1)) modes_[k]->setChecked(true);
  compare_->setChecked(m_.DessinArcs.Check3D1 == 1);
  dxf_->setChecked(m_.DessinArcs.btnDXFCouleurNoeuds == 1);
}

// If several buttons read as checked, the last one scanned wins. If none does, the state is left
// as it was.
void TTraceArcs::Lit() {
  auto& e = m_.DialoguesAffichage.TraceArcs;
  for (int i = 0; i < 5; ++i)
    if (fixes_[i]->isChecked()) e.Choix = kChoixFixes[i];
  for (std::size_t k = 0; k < modes_.size(); ++k)
    if (modes_[k]->isChecked()) {
      e.Choix = TChoixTraceArcs::UnMode;
      e.ModeChoisi = static_cast<int>(k + 1);
    }
}

// Escape or closing the window cancels through the core, then the base reject hides the dialog and
// ends exec().
void TTraceArcs::reject() {
  TraceArcs_btnAnnuler_Click(m_);
  QDialog::reject();
}

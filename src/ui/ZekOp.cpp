/*
 * Builds the modal reference-space dialog and keeps it a copy of the core's TEtatZekOp. Every
 * control signal goes through Agit, which calls the matching core handler and then either closes
 * the dialog, if the core has cleared Visible, or redraws every control from the state through
 * Synchronise. The core opens the dialog only through the MontreModal callback set in the
 * constructor and cleared in the destructor. A double click on a data-set option is caught by the
 * event filter and reaches the core as a separate event.
 */
#include "ui/ZekOp.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/jeux_donnees.h"
#include "model/modele.h"
#include "model/zekop.h"

namespace {

// Converts a core string, read as UTF-8, into a QString.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The options top to bottom, as the study areas go from the smallest scale
// to the regional ones.
constexpr int kOrdreOptions[] = {5, 3, 1, 2, 4, 6, 7, kTousFichiers};

}  // namespace

// Builds the controls top to bottom and wires each one to its core handler through Agit; the
// closing Synchronise gives them their first state before the dialog is ever shown.
TZekOp::TZekOp(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("ZekOp"));
  setWindowTitle(QStringLiteral("Espaces de référence"));
  // CustomizeWindowHint without a close-button hint leaves only the title bar, so the dialog is
  // left through its buttons or through Escape, which reject turns into "Annuler".
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  auto* l = new QVBoxLayout(this);
  // The dialog takes the layout's size each time Synchronise shows or hides a frame, so hidden
  // frames leave no gap.
  l->setSizeConstraint(QLayout::SetFixedSize);

  niveaun_ = new QGroupBox(QStringLiteral("Niveau n "), this);
  niveaun_->setObjectName(QStringLiteral("Niveaun"));
  auto* ln = new QVBoxLayout(niveaun_);
  // options_ is indexed by data-set number, not by screen position: set 5 is drawn first but is
  // stored in options_[5], and "Tous fichiers" is stored in options_[kTousFichiers].
  for (int n : kOrdreOptions) {
    const bool tous = n == kTousFichiers;
    auto* o = new QRadioButton(tous ? QStringLiteral("Tous fichiers") : Q(LibelleJeuDonnees(n)), niveaun_);
    o->setObjectName(tous ? QStringLiteral("TousFichiers") : QStringLiteral("JeuDonnees%1").arg(n));
    // The filter is what lets eventFilter see double clicks; it handles them only for the numbered
    // sets.
    o->installEventFilter(this);
    ln->addWidget(o);
    options_[static_cast<size_t>(n)] = o;
    // n is captured by value, so each option's lambda keeps its own number after the loop moves
    // on.
    connect(o, &QRadioButton::clicked, this, [this, n] {
      Agit([this, n] {
        if (n == kTousFichiers)
          TousFichiers_Click(m_);
        else
          JeuDonnees_Click(m_, n);
      });
    });
  }
  l->addWidget(niveaun_);

  format_ = new QFrame(this);
  format_->setObjectName(QStringLiteral("ChoixFormatFichiers"));
  auto* lf = new QHBoxLayout(format_);
  format95_ = new QRadioButton(QStringLiteral("Format 1995"), format_);
  format95_->setObjectName(QStringLiteral("FormatFich95"));
  format93_ = new QRadioButton(QStringLiteral("Format 1993"), format_);
  format93_->setObjectName(QStringLiteral("FormatFich93"));
  lf->addWidget(format95_);
  lf->addWidget(format93_);
  l->addWidget(format_);
  // The core may refuse a format; Agit's Synchronise then puts back the buttons the state holds.
  connect(format95_, &QRadioButton::clicked, this, [this] { Agit([this] { FormatFich95_Click(m_); }); });
  connect(format93_, &QRadioButton::clicked, this, [this] { Agit([this] { FormatFich93_Click(m_); }); });

  infoRegion_ = new QLabel(this);
  infoRegion_->setObjectName(QStringLiteral("InfoRegion"));
  infoRegion_->setWordWrap(true);
  infoRegion_->setMaximumWidth(360);
  l->addWidget(infoRegion_);

  cochoplect_ = new QGroupBox(this);
  cochoplect_->setObjectName(QStringLiteral("Cochoplect"));
  auto* lc = new QVBoxLayout(cochoplect_);
  missions_ = new QCheckBox(QStringLiteral("Missions"), cochoplect_);
  missions_->setObjectName(QStringLiteral("Cochmissions"));
  joursHeures_ = new QCheckBox(QStringLiteral("Jours et Heures"), cochoplect_);
  joursHeures_->setObjectName(QStringLiteral("CochJH"));
  lc->addWidget(missions_);
  lc->addWidget(joursHeures_);
  auto* lb = new QHBoxLayout;
  auto* annulTC = new QPushButton(QStringLiteral("Annuler"), cochoplect_);
  annulTC->setObjectName(QStringLiteral("AnnulTC"));
  auto* okTC = new QPushButton(QStringLiteral("Ok"), cochoplect_);
  okTC->setObjectName(QStringLiteral("OkTC"));
  lb->addWidget(annulTC);
  lb->addWidget(okTC);
  lc->addLayout(lb);
  l->addWidget(cochoplect_);
  // v is the checked state after the user's toggle; the core decides, and Synchronise then writes
  // back whatever value it kept.
  connect(missions_, &QCheckBox::clicked, this, [this](bool v) { Agit([this, v] { Cochmissions_Click(m_, v); }); });
  connect(joursHeures_, &QCheckBox::clicked, this, [this](bool v) { Agit([this, v] { CochJH_Click(m_, v); }); });
  connect(okTC, &QPushButton::clicked, this, [this] { Agit([this] { OkTC_Click(m_); }); });
  connect(annulTC, &QPushButton::clicked, this, [this] { Agit([this] { AnnulTC_Click(m_); }); });

  auto* bas = new QHBoxLayout;
  annuler_ = new QPushButton(QStringLiteral("Annuler"), this);
  annuler_->setObjectName(QStringLiteral("Annuler"));
  lecture_ = new QPushButton(QStringLiteral("Lecture"), this);
  lecture_->setObjectName(QStringLiteral("LectFich"));
  // Without auto-default, pressing Enter in the dialog triggers neither "Lecture" nor "Annuler".
  for (auto* b : {annuler_, lecture_}) b->setAutoDefault(false);
  bas->addWidget(annuler_);
  bas->addStretch();
  bas->addWidget(lecture_);
  l->addLayout(bas);
  connect(annuler_, &QPushButton::clicked, this, [this] { Agit([this] { ZekOp_Annuler_Click(m_); }); });
  connect(lecture_, &QPushButton::clicked, this, [this] { Agit([this] { ZekOp_LectFich_Click(m_); }); });

  // Synchronising before exec shows any state the core changed while the dialog was hidden; exec
  // blocks until Agit calls done.
  m_.ZekOp.MontreModal = [this] {
    Synchronise();
    exec();
  };
  Synchronise();
}

// Clearing the callback keeps the core from calling into a dialog that no longer exists.
TZekOp::~TZekOp() { m_.ZekOp.MontreModal = nullptr; }

template <class F>
void TZekOp::Agit(F f) {
  f();
  // Only a dialog that is on screen is ended; done(Accepted) returns from the exec started by
  // MontreModal, and the redraw is skipped because the next MontreModal redraws anyway.
  if (!m_.ZekOp.Visible && isVisible()) {
    QDialog::done(QDialog::Accepted);
    return;
  }
  Synchronise();
}

void TZekOp::Synchronise() {
  const TEtatZekOp& z = m_.ZekOp;
  // The options are set from the state alone: none may stay set by a click
  // the core did not take.
  for (int n : kOrdreOptions) options_[static_cast<size_t>(n)]->setAutoExclusive(false);
  for (int n : kOrdreOptions) options_[static_cast<size_t>(n)]->setChecked(z.JeuDonnees == n);
  for (int n : kOrdreOptions) options_[static_cast<size_t>(n)]->setAutoExclusive(true);
  // The same lifting lets both formats be unchecked, or both checked, when the state says so.
  for (auto* o : {format95_, format93_}) o->setAutoExclusive(false);
  format95_->setChecked(z.FormatFich95);
  format93_->setChecked(z.FormatFich93);
  for (auto* o : {format95_, format93_}) o->setAutoExclusive(true);
  niveaun_->setVisible(z.NiveaunVisible);
  format_->setVisible(z.ChoixFormatFichiersVisible);
  cochoplect_->setVisible(z.CochoplectVisible);
  // setChecked does not emit clicked, so writing the state back never calls a core handler again.
  missions_->setChecked(z.Cochmissions);
  joursHeures_->setChecked(z.CochJH);
  // "Jours et Heures" has its own visibility inside the frame, so the frame can show with
  // "Missions" alone.
  joursHeures_->setVisible(z.CochJHVisible);
  infoRegion_->setText(Q(z.InfoRegion));
  infoRegion_->setVisible(z.InfoRegionVisible);
  annuler_->setVisible(z.AnnulerVisible);
  lecture_->setVisible(z.LectFichVisible);
}

// The press and release of the first click have already emitted clicked, so the core gets
// JeuDonnees_Click before JeuDonnees_Event10. Returning true consumes the double click, so the
// button does not treat it as a second press.
bool TZekOp::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    // Only sets 1 to kNbJeuxDonnees are checked; a double click on "Tous fichiers" falls through
    // to the default handling.
    for (int n = 1; n <= kNbJeuxDonnees; ++n)
      if (objet == options_[static_cast<size_t>(n)]) {
        Agit([this, n] { JeuDonnees_Event10(m_, n); });
        return true;
      }
  }
  return QDialog::eventFilter(objet, e);
}

// QDialog::reject is never called: while "Annuler" is hidden, Escape does nothing, and otherwise
// the dialog closes only if the core's handler clears Visible.
void TZekOp::reject() {
  // Escape stands for "Annuler" only while that button is offered.
  if (m_.ZekOp.AnnulerVisible) Agit([this] { ZekOp_Annuler_Click(m_); });
}

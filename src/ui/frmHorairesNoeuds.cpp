/*
 * Shows the core's TEtatHorairesNoeuds for one node. The window holds a stacked pair of timetable
 * lists, departures and arrivals, with radio buttons, a margin box, a mode list, an analysis
 * button and "Quitter". Each user event calls the matching core handler and then Actualise, except
 * the margin box, which stores its text directly. Actualise copies the state back into every
 * control while actualise_ is set, so the handlers that check it ignore the signals this raises.
 * The constructor registers Actualise as the core's refresh callback, and the destructor removes
 * it.
 */
#include "ui/frmHorairesNoeuds.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "model/modele.h"
#include "timetables/horaires_noeuds.h"
#include "ui/liste_horaires_qt.h"
#include "ui/visibilite_dialogue.h"

namespace {

TEtatHorairesNoeuds& Etat(TModele& m) { return m.HorairesNoeuds.frmHorairesNoeuds; }

}  // namespace

TfrmHorairesNoeuds::TfrmHorairesNoeuds(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("frmHorairesNoeuds"));
  setWindowTitle(QStringLiteral("Horaires (noeud)"));
  setModal(false);
  // No close box: the window goes with "Quitter".
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(407, 328);
  QFont gras = font();
  gras.setBold(true);

  auto* racine = new QVBoxLayout(this);
  auto* corps = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  etiquette_ = new QLabel(this);
  etiquette_->setObjectName(QStringLiteral("Etiquette1"));
  etiquette_->setFont(gras);
  gauche->addWidget(etiquette_);
  // Made before the two lists, since NouvelleListe adds each list to it: departures go at index 0,
  // arrivals at index 1.
  pile_ = new QStackedWidget(this);
  departs_ = NouvelleListe("ListeDéparts", false);
  arrivees_ = NouvelleListe("ListeArrivées", true);
  gauche->addWidget(pile_, 1);
  corps->addLayout(gauche, 1);

  auto* droite = new QVBoxLayout;
  auto* cadre = new QGroupBox(QStringLiteral("Horaires"), this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  cadre->setFont(gras);
  auto* options = new QVBoxLayout(cadre);
  hDeparts_ = new QRadioButton(QStringLiteral("Départs"), cadre);
  hDeparts_->setObjectName(QStringLiteral("HDéparts"));
  hArrivees_ = new QRadioButton(QStringLiteral("Arrivées"), cadre);
  hArrivees_->setObjectName(QStringLiteral("HArrivées"));
  options->addWidget(hDeparts_);
  options->addWidget(hArrivees_);
  droite->addWidget(cadre);
  connect(hDeparts_, &QRadioButton::clicked, this, [this] {
    // setChecked from Actualise does not emit clicked, but the guard also drops any click that
    // arrives while a refresh runs.
    if (actualise_) return;
    frmHorairesNoeuds_HDéparts_Click(m_);
    Actualise();
  });
  connect(hArrivees_, &QRadioButton::clicked, this, [this] {
    if (actualise_) return;
    frmHorairesNoeuds_HArrivées_Click(m_);
    Actualise();
  });

  auto* analyse = new QPushButton(QStringLiteral("Correspond."), this);
  analyse->setObjectName(QStringLiteral("btnAnalyseCorres"));
  analyse->setToolTip(QStringLiteral("Analyse des correspondances"));
  connect(analyse, &QPushButton::clicked, this, [this] {
    frmHorairesNoeuds_btnAnalyseCorres_Click(m_);
    Actualise();
  });
  droite->addWidget(analyse);
  auto* ligneMarge = new QHBoxLayout;
  auto* labelMarge = new QLabel(QStringLiteral("Marge:"), this);
  labelMarge->setObjectName(QStringLiteral("LabelMarge"));
  marge_ = new QLineEdit(this);
  marge_->setObjectName(QStringLiteral("MargeMin"));
  marge_->setToolTip(QStringLiteral("Durée en minutes pour l'analyse des correspondances"));
  marge_->setMaximumWidth(40);
  // Stored as typed, with no core call and no refresh; setText does not emit textEdited, so
  // Actualise's own update of the box does not come back here.
  connect(marge_, &QLineEdit::textEdited, this, [this](const QString& t) { Etat(m_).MargeMin = t.toStdString(); });
  ligneMarge->addWidget(labelMarge);
  ligneMarge->addWidget(marge_);
  droite->addLayout(ligneMarge);
  auto* quitter = new QPushButton(QStringLiteral("Quitter"), this);
  quitter->setObjectName(QStringLiteral("btnQuitter"));
  connect(quitter, &QPushButton::clicked, this, [this] {
    frmHorairesNoeuds_btnQuitter_Click(m_);
    Actualise();
  });
  droite->addWidget(quitter);
  modes_ = new QComboBox(this);
  modes_->setObjectName(QStringLiteral("ListeDesModes"));
  // activated comes only from the user, never from setCurrentIndex or from the rebuild in
  // Actualise.
  connect(modes_, &QComboBox::activated, this, [this](int i) {
    if (actualise_) return;
    frmHorairesNoeuds_ListeDesModes_Click(m_, i);
    Actualise();
  });
  droite->addWidget(modes_);
  droite->addStretch(1);
  corps->addLayout(droite);
  racine->addLayout(corps, 1);

  departDe_ = NouveauPanneau("DépartDe", this);
  racine->addWidget(departDe_);

  Etat(m_).Actualise = [this] { Actualise(); };
  Actualise();
}

TfrmHorairesNoeuds::~TfrmHorairesNoeuds() { Etat(m_).Actualise = nullptr; }

TListeHorairesQt* TfrmHorairesNoeuds::NouvelleListe(const char* nom, bool arrivees) {
  TEtatHorairesNoeuds& e = Etat(m_);
  auto* liste = new TListeHorairesQt(arrivees ? e.ListeArrivées : e.ListeDéparts, actualise_, true, false, nom, this);
  pile_->addWidget(liste);
  // One lambda serves both lists; the captured arrivees picks the core handler, and the row
  // double-clicked goes with it.
  liste->DoubleClic = [this, arrivees](int ligne) {
    if (arrivees)
      frmHorairesNoeuds_ListeArrivées_DblClick(m_, ligne);
    else
      frmHorairesNoeuds_ListeDéparts_DblClick(m_, ligne);
    Actualise();
  };
  return liste;
}

void TfrmHorairesNoeuds::Actualise() {
  actualise_ = true;
  const TEtatHorairesNoeuds& e = Etat(m_);
  etiquette_->setText(QString::fromStdString(e.Etiquette1));
  departs_->Montre();
  arrivees_->Montre();
  // Both lists get Montre above whichever is in front; ArrivéesDevant alone picks the visible
  // page, apart from HArrivées, which sets the radio buttons.
  pile_->setCurrentWidget(e.ArrivéesDevant ? arrivees_ : departs_);
  hDeparts_->setChecked(!e.HArrivées);
  hArrivees_->setChecked(e.HArrivées);
  // Set only when the text differs, so a refresh while the user types leaves the cursor in place.
  if (marge_->text() != QString::fromStdString(e.MargeMin)) marge_->setText(QString::fromStdString(e.MargeMin));
  // The mode names come from m_.Dialogues, not from the state read above.
  const TListe& modes = m_.Dialogues.frmHorairesNoeuds.ListeDesModes;
  // The combo is rebuilt only when its items differ from the core's in count or in any name; with
  // the same three names in the same order, it is kept as it is.
  bool memes = modes_->count() == static_cast<int>(modes.Elements.size());
  for (int i = 0; memes && i < modes_->count(); ++i)
    memes = modes_->itemText(i) == QString::fromStdString(modes.Elements[static_cast<std::size_t>(i)]);
  if (!memes) {
    modes_->clear();
    for (const std::string& nom : modes.Elements) modes_->addItem(QString::fromStdString(nom));
  }
  // A Selection of -1 leaves no item current, as QComboBox defines for that index.
  modes_->setCurrentIndex(modes.Selection);
  departDe_->setText(QString::fromStdString(e.DépartDe));
  SuitVisibilite(*this, e.Visible);
  actualise_ = false;
}

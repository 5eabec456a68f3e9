/*
 * Shows and edits the core's TEtatCorrespondances. The constructor builds a checkbox, an "Analyse"
 * button, three timetable lists and a status panel, then registers Actualise as the core's refresh
 * callback. Each user event either writes one field of that state or calls a core handler and then
 * Actualise. Actualise copies the state back into the controls while actualise_ is set. Dispose
 * sizes the three lists from heights the core computes in its own units, fifteen to a pixel, on
 * every resize and refresh.
 */
#include "ui/frmCorrespondances.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/modele.h"
#include "timetables/correspondances.h"
#include "ui/liste_horaires_qt.h"
#include "ui/visibilite_dialogue.h"

namespace {

constexpr int kTwipsParPixel = 15;

// All the dialog's state sits in this one member of the model, which the core handlers share.
TEtatCorrespondances& Etat(TModele& m) { return m.HorairesNoeuds.frmCorrespondances; }

}  // namespace

TfrmCorrespondances::TfrmCorrespondances(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("frmCorrespondances"));
  setWindowTitle(QStringLiteral("Correspondances"));
  setModal(false);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Sizes are given in the core's units: 7035 / 15 = 469 and 6675 / 15 = 445 pixels.
  resize(7035 / kTwipsParPixel, 6675 / kTwipsParPixel);
  QFont gras = font();
  gras.setBold(true);

  auto* racine = new QVBoxLayout(this);
  const auto etiquette = [&](const char* nom, const QString& texte) {
    auto* l = new QLabel(texte, this);
    l->setObjectName(QString::fromUtf8(nom));
    l->setFont(gras);
    racine->addWidget(l);
    return l;
  };
  const auto liste = [&](const char* nom, TListeHoraires& lignes) {
    auto* l = new TListeHorairesQt(lignes, actualise_, true, true, nom, this);
    racine->addWidget(l);
    return l;
  };
  etiquette("Label1", QStringLiteral("Arrêts avec correspondances"));
  autresModes_ = new QCheckBox(QStringLiteral("Correspondances vers d'autres modes"), this);
  autresModes_->setObjectName(QStringLiteral("CorresAutresModes"));
  autresModes_->setToolTip(
      QStringLiteral("Pour afficher les correspondances vers d'autres modes horaires via arcs pédestres"));
  connect(autresModes_, &QCheckBox::toggled, this, [this](bool coche) {
    // Checking the box from Actualise also emits toggled; the flag keeps that echo from writing
    // back into the state being read.
    if (!actualise_) Etat(m_).CorresAutresModes = coche;
  });
  racine->addWidget(autresModes_);
  auto* analyse = new QPushButton(QStringLiteral("Analyse"), this);
  analyse->setObjectName(QStringLiteral("AnalyseCorresMission"));
  connect(analyse, &QPushButton::clicked, this, [this] {
    AnalyseCorrespondancesMission(m_);
    Actualise();
  });
  racine->addWidget(analyse, 0, Qt::AlignLeft);
  gares_ = liste("ListeGaresCorres", Etat(m_).ListeGaresCorres);
  gares_->setToolTip(QStringLiteral("Sélectionnez une gare pour afficher les correspondances"));
  connect(gares_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    frmCorrespondances_ListeGaresCorres_Click(m_, gares_->row(item));
    Actualise();
  });
  labelAvant_ = etiquette("LabelAvant", QStringLiteral("Missions (trains) arrivant"));
  avant_ = liste("ListeCorresAvant", Etat(m_).ListeCorresAvant);
  labelApres_ = etiquette("LabelAprès", QStringLiteral("Missions (trains) partant"));
  apres_ = liste("ListeCorresAprès", Etat(m_).ListeCorresAprès);
  racine->addStretch(1);
  statut_ = NouveauPanneau("StatusBarCorres", this);
  racine->addWidget(statut_);

  // The core calls this to redraw the dialog after it changes the state; the destructor clears it
  // so no call reaches a destroyed dialog.
  Etat(m_).Actualise = [this] { Actualise(); };
  Actualise();
}

TfrmCorrespondances::~TfrmCorrespondances() { Etat(m_).Actualise = nullptr; }

void TfrmCorrespondances::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  Dispose();
}

void TfrmCorrespondances::reject() {
  Etat(m_).Visible = false;
  QDialog::reject();
}

void TfrmCorrespondances::Dispose() {
  // Pixel heights go to the core multiplied by 15 and come back divided by 15, truncated: a
  // 20-pixel label is passed as 300, and a list height of 1510 becomes 100 pixels.
  const int hauteurEtiquette = labelApres_->sizeHint().height() * kTwipsParPixel;
  const THauteursCorrespondances h = DisposeCorrespondances(height() * kTwipsParPixel, hauteurEtiquette,
                                                            gares_->count(), avant_->count(), apres_->count());
  gares_->setFixedHeight(h.Gares / kTwipsParPixel);
  avant_->setFixedHeight(h.Avant / kTwipsParPixel);
  apres_->setFixedHeight(h.Apres / kTwipsParPixel);
}

void TfrmCorrespondances::Actualise() {
  // Held through the whole refresh, so signals raised by setting the controls are not taken as
  // user changes.
  actualise_ = true;
  const TEtatCorrespondances& e = Etat(m_);
  autresModes_->setChecked(e.CorresAutresModes);
  gares_->Montre();
  avant_->Montre();
  apres_->Montre();
  avant_->setEnabled(e.ListeCorresAvantActive);
  labelAvant_->setEnabled(e.LabelAvantActif);
  apres_->setEnabled(e.ListeCorresAprèsActive);
  labelApres_->setEnabled(e.LabelAprèsActif);
  statut_->setText(QString::fromStdString(e.StatusBarCorres));
  // Runs after Montre on the three lists, so the counts Dispose passes to the core are those of
  // the lists as just refreshed.
  Dispose();
  SuitVisibilite(*this, e.Visible);
  actualise_ = false;
}

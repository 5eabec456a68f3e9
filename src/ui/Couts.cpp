/*
 * Builds the "Coûts" window and its read-only "Coûts kilométriques" companion, and sends each user
 * action to the core. Radio clicks go to ChoisitOptionCouts, list choices go to ChoisitListeCouts,
 * and the two buttons go to btnCoutsKm_Click and btnQuitter_Click. After a radio click or list
 * choice, Actualise reads TEtatCouts back into the controls. The core reaches the window through
 * the Actualise hook in m_.Relief.Couts, which the constructor sets and the destructor clears. The
 * showing of both windows follows the core's Visible and KilometriquesVisible flags each time
 * Actualise runs.
 */
#include "ui/Couts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/modele.h"
#include "relief/dialogue_couts.h"

namespace {

// fromStdString reads the std::string as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Row 0 holds the column headings and column 0 holds the country names, so the eight fields occupy
// rows 1 to 3 and columns 1 to 4; the fields are read-only because only Actualise writes them.
TCoutsKilometriques::TCoutsKilometriques(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("CoûtsKilométriques"));
  setWindowTitle(QStringLiteral("Coûts kilométriques"));
  auto* g = new QGridLayout(this);
  const char* colonnes[] = {"Coût :", "Autoroute", "Route", "TGV", "Train"};
  for (int c = 0; c < 5; ++c) g->addWidget(new QLabel(QString::fromUtf8(colonnes[c]), this), 0, c);
  const char* lignes[] = {"France", "Allemagne", "Espagne"};
  for (int l = 0; l < 3; ++l) g->addWidget(new QLabel(QString::fromUtf8(lignes[l]), this), l + 1, 0);
  // Texte1..4 on the France row, 5 and 6 Germany, 7 and 8 Spain.
  const int places[9][2] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
  // Index 0 of textes_ and places is unused so that k matches the TexteN object name; for example,
  // k = 6 lands at places[6] = {2, 2}, which is the Allemagne row under "Route".
  for (int k = 1; k <= 8; ++k) {
    textes_[k] = new QLineEdit(this);
    textes_[k]->setObjectName(QStringLiteral("Texte%1").arg(k));
    textes_[k]->setReadOnly(true);
    g->addWidget(textes_[k], places[k][0], places[k][1]);
  }
}

void TCoutsKilometriques::Actualise() {
  // Copies the core's Texte[1..8] as they stand; the dialog never computes a cost itself.
  for (int k = 1; k <= 8; ++k) textes_[k]->setText(Q(m_.Relief.Couts.Texte[k]));
}

TCouts::TCouts(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("Coûts"));
  setWindowTitle(QStringLiteral("Coûts"));
  setModal(false);
  // Given the same parent as TCouts rather than TCouts itself; its showing is decided separately,
  // from KilometriquesVisible in Actualise.
  kilometriques_ = new TCoutsKilometriques(m, parent);
  auto* l = new QVBoxLayout(this);

  // The number, 1 to 12, indexes both options_ and the core's Option3D. Auto-exclusivity is off so
  // that the checked states come only from Option3D, which the core sets after each click.
  auto option = [this](QGroupBox* cadre, QLayout* dans, int numero, const char* caption) {
    auto* b = new QRadioButton(QString::fromUtf8(caption), cadre);
    b->setObjectName(QStringLiteral("Option3D%1").arg(numero));
    b->setAutoExclusive(false);
    dans->addWidget(b);
    options_[numero] = b;
    connect(b, &QRadioButton::clicked, this, [this, numero] {
      if (actualise_) return;
      ChoisitOptionCouts(m_, numero);
      Actualise();
    });
  };
  // activated is emitted only for a user choice, not for setCurrentIndex, so the writes made by
  // Actualise cannot reach ChoisitListeCouts and this handler needs no actualise_ guard.
  auto liste = [this](QGroupBox* cadre, QLayout* dans, int numero, const char* etiquette) {
    dans->addWidget(new QLabel(QString::fromUtf8(etiquette), cadre));
    auto* c = new QComboBox(cadre);
    c->setObjectName(QStringLiteral("Combo%1").arg(numero));
    dans->addWidget(c);
    listes_[numero] = c;
    connect(c, &QComboBox::activated, this, [this, numero](int index) {
      ChoisitListeCouts(m_, numero, index);
      Actualise();
    });
  };
  auto* deplacement = new QGroupBox(QStringLiteral("Déplacement"), this);
  auto* ld = new QVBoxLayout(deplacement);
  // The list number picks the core list and index: 3 reads Affichage.Coûts.Combo3 and
  // Relief.Couts.Combo3 in Actualise, 2 the vehicle pair, 1 the passenger pair.
  liste(deplacement, ld, 3, "Longueur du déplace-\nment en Km :");
  option(deplacement, ld, 8, "Coût direct");
  option(deplacement, ld, 9, "Coût généralisé");
  ld->addWidget(new QLabel(QStringLiteral("(temps+taxes)"), deplacement));
  option(deplacement, ld, 10, "Coût généralisé pro.");
  ld->addWidget(new QLabel(QStringLiteral("(temps)"), deplacement));
  l->addWidget(deplacement);

  auto* vehicule = new QGroupBox(QStringLiteral("Véhicule"), this);
  auto* lv = new QVBoxLayout(vehicule);
  liste(vehicule, lv, 2, "Puissance de la voiture en\nchevaux fiscaux :");
  lv->addWidget(new QLabel(QStringLiteral("Classe du mode ferroviaire équivalent (1ére si voiture>10 ch) :"), vehicule));
  auto* classes = new QHBoxLayout;
  lv->addLayout(classes);
  option(vehicule, classes, 6, "1ére");
  option(vehicule, classes, 7, "2ème");
  l->addWidget(vehicule);

  auto* passager = new QGroupBox(QStringLiteral("Passager"), this);
  auto* lp = new QVBoxLayout(passager);
  liste(passager, lp, 1, "Niveau de revenu en\nnombre de SMIC :");
  lp->addWidget(new QLabel(QStringLiteral("Nombre de passagers (conducteur compris) :"), passager));
  auto* nombres = new QHBoxLayout;
  lp->addLayout(nombres);
  const char* chiffres[] = {"", "1", "2", "3", "4", "5"};
  // chiffres[0] is empty so that k indexes the caption directly; options 1 to 5 are the passenger
  // counts.
  for (int k = 1; k <= 5; ++k) option(passager, nombres, k, chiffres[k]);
  l->addWidget(passager);

  auto* nationalite = new QGroupBox(QStringLiteral("Nationalité"), this);
  auto* ln = new QHBoxLayout(nationalite);
  option(nationalite, ln, 11, "Français");
  option(nationalite, ln, 12, "Allemand");
  l->addWidget(nationalite);

  auto* boutons = new QHBoxLayout;
  auto* km = new QPushButton(QStringLiteral("Coûts au km"), this);
  km->setObjectName(QStringLiteral("btnCoutsKm"));
  auto* quitter = new QPushButton(QStringLiteral("Quitter"), this);
  quitter->setObjectName(QStringLiteral("btnQuitter"));
  boutons->addWidget(km);
  boutons->addStretch();
  boutons->addWidget(quitter);
  l->addLayout(boutons);
  connect(km, &QPushButton::clicked, this, [this] { btnCoutsKm_Click(m_); });
  connect(quitter, &QPushButton::clicked, this, [this] { btnQuitter_Click(m_); });

  // The core calls this hook to redraw the window after it changes TEtatCouts.
  m_.Relief.Couts.Actualise = [this] { Actualise(); };
}

// Cleared so the core cannot call into a destroyed window.
TCouts::~TCouts() { m_.Relief.Couts.Actualise = nullptr; }

void TCouts::Actualise() {
  const TEtatCouts& c = m_.Relief.Couts;
  actualise_ = true;
  // The lists are filled by the display's start-up, which may come after
  // the window is built.
  const TListesCouts& items = m_.Affichage.Coûts;
  const std::vector<std::string>* contenus[] = {nullptr, &items.Combo1, &items.Combo2, &items.Combo3};
  // A combo is rebuilt only when its item count differs from the core's list, for example 0 items
  // before the display's start-up against a filled list afterwards.
  for (int k = 1; k <= 3; ++k)
    if (listes_[k]->count() != static_cast<int>(contenus[k]->size())) {
      listes_[k]->clear();
      for (const auto& i : *contenus[k]) listes_[k]->addItem(Q(i));
    }
  listes_[1]->setCurrentIndex(c.Combo1);
  listes_[2]->setCurrentIndex(c.Combo2);
  listes_[3]->setCurrentIndex(c.Combo3);
  for (int k = 1; k <= 12; ++k) options_[k]->setChecked(c.Option3D[k]);
  actualise_ = false;
  kilometriques_->Actualise();
  // Show and raise run on every refresh while Visible is set, so each update brings the window to
  // the front.
  if (c.Visible) {
    show();
    raise();
  } else {
    hide();
  }
  if (c.KilometriquesVisible) {
    kilometriques_->show();
    kilometriques_->raise();
  } else {
    kilometriques_->hide();
  }
}

// The title bar's close hides the window, as the forms of the program are
// never unloaded; the parameters change only at "Quitter".
void TCouts::closeEvent(QCloseEvent* e) {
  // Set before the base handler hides the window, so the next Actualise keeps it hidden instead of
  // showing it again.
  m_.Relief.Couts.Visible = false;
  QDialog::closeEvent(e);
}

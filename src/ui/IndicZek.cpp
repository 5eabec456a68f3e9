/*
 * Builds the modal nodality dialog from OptionsIndicZek(). Each option becomes a radio button,
 * either in the left column (format group) or in one of three frames on the right. A mode combo
 * sits under "Unimodal" and a green label sits beside "Ferroviaire". A click goes to ClicIndicZek,
 * then Actualise reads the checks from ChoisieIndicZek and the visibility of every named control
 * from VisibleIndicZek. The core opens the dialog through AfficheIndicZek, which refreshes and
 * runs exec(). Fichier and Annuler call their core handler and hide, which ends exec.
 */
#include "ui/IndicZek.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "indicators/dialogue_nodalite.h"
#include "model/modele.h"

namespace {

QString Q(const char* texte) { return QString::fromUtf8(texte); }

}  // namespace

TIndicZek::TIndicZek(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("IndicZek"));
  setWindowTitle(Q(kTitreIndicZek));
  setModal(true);
  auto* l = new QVBoxLayout(this);
  auto* format = new QGroupBox(Q("Format Noeud - Valeur"), this);
  format->setObjectName(QStringLiteral("FormatNV"));
  l->addWidget(format);
  auto* grille = new QHBoxLayout(format);
  auto* gauche = new QVBoxLayout;
  auto* droite = new QVBoxLayout;
  grille->addLayout(gauche);
  grille->addLayout(droite);

  // Labels are registered in controles_ so the core can hide them by name.
  auto etiquette = [&](QBoxLayout* dans, QWidget* parentWidget, const char* nom, const char* texte) {
    auto* e = new QLabel(Q(texte), parentWidget);
    e->setObjectName(Q(nom));
    dans->addWidget(e);
    controles_[nom] = e;
    return e;
  };
  // Each frame gets its own vertical layout, which the option loop later reaches through layout().
  auto cadre = [&](const char* nom, const char* titre) {
    auto* c = new QGroupBox(Q(titre), format);
    c->setObjectName(Q(nom));
    new QVBoxLayout(c);
    droite->addWidget(c);
    controles_[nom] = c;
    return c;
  };
  // A braced list is evaluated left to right, so the frames stack from the top as Contiguïté,
  // Valuation, Modes.
  std::map<TGroupeIndicZek, QWidget*> conteneurs = {{TGroupeIndicZek::FormatNV, format},
                                                    {TGroupeIndicZek::Contiguïté, cadre("Contiguïté", "Contiguïté")},
                                                    {TGroupeIndicZek::OptionValuation, cadre("OptionValuation", "Valuation")},
                                                    {TGroupeIndicZek::OptionModes, cadre("OptionModes", "Modes")}};
  droite->addStretch();

  etiquette(gauche, format, "Propriétés", "PROPRIETES DE NODALITE");
  for (const TOptionIndicZek& o : OptionsIndicZek()) {
    QWidget* conteneur = conteneurs[o.Groupe];
    auto* b = new QRadioButton(Q(o.Libelle), conteneur);
    b->setObjectName(Q(o.Nom));
    // The core chooses within each group.
    b->setAutoExclusive(false);
    options_[o.Nom] = b;
    controles_[o.Nom] = b;
    // clicked fires only for user clicks, never for setChecked, so no refresh guard is needed.
    connect(b, &QRadioButton::clicked, this, [this, n = std::string(o.Nom)] {
      ClicIndicZek(m_, n);
      Actualise();
    });
    if (o.Groupe != TGroupeIndicZek::FormatNV) {
      // Only the frames hold a QVBoxLayout. The format group holds the QHBoxLayout and is excluded
      // by the test above.
      auto* dans = static_cast<QBoxLayout*>(conteneur->layout());
      if (std::string(o.Nom) == "Ferroviaire") {
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(b);
        auto* h = etiquette(ligne, conteneur, "Horaires", "(Horaires TGV)");
        h->setStyleSheet(QStringLiteral("color: green"));
        dans->addLayout(ligne);
      } else {
        dans->addWidget(b);
      }
      // The combo goes directly under the Unimodal button, in the same frame.
      if (std::string(o.Nom) == "Unimodal") {
        liste_ = new QComboBox(conteneur);
        liste_->setObjectName(QStringLiteral("ListeModesTransport"));
        liste_->setEditable(false);
        dans->addWidget(liste_);
        controles_["ListeModesTransport"] = liste_;
        connect(liste_, &QComboBox::activated, this,
                [this](int i) { m_.Dialogues.IndicZek.ListeModesTransport.Selection = i; });
      }
      continue;
    }
    gauche->addWidget(b);
    // A second heading after this option splits the left column into properties and indices.
    if (std::string(o.Nom) == "NodalitéAntiNodalité") etiquette(gauche, format, "Indices", "INDICES DE NODALITE");
  }
  gauche->addStretch();

  auto* boutons = new QHBoxLayout;
  auto* ok = new QPushButton(Q("Fichier"), this);
  ok->setObjectName(QStringLiteral("Ok"));
  ok->setAutoDefault(false);
  controles_["Ok"] = ok;
  auto* annul = new QPushButton(Q("Annuler"), this);
  annul->setObjectName(QStringLiteral("Annul"));
  annul->setAutoDefault(false);
  boutons->addWidget(ok);
  boutons->addStretch();
  boutons->addWidget(annul);
  l->addLayout(boutons);
  connect(ok, &QPushButton::clicked, this, [this] {
    IndicZek_Ok_Click(m_);
    // hide() ends exec without reject(), so Ok does not also run the cancel handler that reject()
    // calls.
    hide();
  });
  connect(annul, &QPushButton::clicked, this, [this] {
    IndicZek_Annul_Click(m_);
    hide();
  });

  // The core shows the dialog through this hook, so the form is up to date before exec() blocks.
  m_.IndicateursNodaux.AfficheIndicZek = [this](TModele&) {
    Actualise();
    exec();
  };
  Actualise();
}

TIndicZek::~TIndicZek() { m_.IndicateursNodaux.AfficheIndicZek = nullptr; }

void TIndicZek::Actualise() {
  const TEtatIndicZek& e = m_.IndicateursNodaux.IndicZek;
  // Refreshing needs no guard: setChecked, addItem and setCurrentIndex emit neither clicked nor
  // activated.
  for (auto& [nom, o] : options_) o->setChecked(ChoisieIndicZek(e, nom));
  // The list follows the graph installed since the last showing.
  const TListe& l = m_.Dialogues.IndicZek.ListeModesTransport;
  // The combo is rebuilt on every refresh.
  liste_->clear();
  for (const std::string& n : l.Elements) liste_->addItem(QString::fromStdString(n));
  // A selection past the end shows no current item. For example, Selection 5 with 3 modes gives
  // -1.
  liste_->setCurrentIndex(l.Selection < liste_->count() ? l.Selection : -1);
  // Visibility is applied last, once checks and list are set.
  for (auto& [nom, c] : controles_) c->setVisible(VisibleIndicZek(e, nom));
}

void TIndicZek::reject() {
  // The close box and Escape run the core's cancel before the dialog hides.
  IndicZek_Annul_Click(m_);
  QDialog::reject();
}

/*
 * Builds the gravity options dialog from the frame table CadresGvOp(). Each frame gets a Non/Oui
 * pair of radio buttons, up to two check boxes, a file button and a file name box. Every control
 * is indexed by its object name in boutons_, controles_ and textes_, and Actualise uses those same
 * names to read the core's TEtatGvOp back into them. Radio and push buttons go through Protege,
 * which reports exceptions and then refreshes. Check boxes and name boxes write straight to the
 * core unless actualise_ marks a refresh. The constructor registers Actualise as the core's
 * ActualiseGvOp service, and the destructor clears it.
 */
#include "ui/GvOp.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

#include "indicators/gravite_dialogues.h"
#include "model/modele.h"
#include "ui/visibilite_dialogue.h"

namespace {

// Turns the core's UTF-8 literals, such as accented captions and names, into QString.
QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TGvOp::TGvOp(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("GvOp"));
  setWindowTitle(QStringLiteral("Options du modèle Gravitaire"));
  setModal(false);
  QFont gras = font();
  gras.setBold(true);
  gras.setPointSize(8);
  // The bold 8-point font is inherited by every child widget that does not set its own.
  setFont(gras);
  auto* racine = new QVBoxLayout(this);
  auto* grille = new QGridLayout;
  racine->addLayout(grille);

  // Frames and their outer layouts are kept by name, so the placement after the loop can pick them
  // and one frame can be nested inside another.
  std::map<std::string, QGroupBox*> cadres;
  std::map<std::string, QHBoxLayout*> exterieurs;
  for (const TCadreGvOp& c : CadresGvOp()) {
    auto* cadre = new QGroupBox(Q(c.Caption), this);
    cadre->setObjectName(Q(c.Cadre));
    cadre->setStyleSheet(QStringLiteral("QGroupBox { color: darkblue; }"));
    cadres[c.Cadre] = cadre;
    auto* exterieur = new QHBoxLayout(cadre);
    exterieurs[c.Cadre] = exterieur;
    auto* l = new QVBoxLayout;
    exterieur->addLayout(l);
    auto* ligneOptions = new QHBoxLayout;
    l->addLayout(ligneOptions);
    for (const char* nom : {c.Non, c.Oui}) {
      // The caption is chosen by comparing pointers with c.Non, so Non comes first and Oui second.
      auto* o = new QRadioButton(nom == c.Non ? QStringLiteral("Non") : QStringLiteral("Oui"), cadre);
      o->setObjectName(Q(nom));
      // The core keeps each pair; Qt's grouping would join the AP pair
      // with the auto pair of the frame around it.
      o->setAutoExclusive(false);
      ligneOptions->addWidget(o);
      // The same name goes into both maps: boutons_ takes the checked state and controles_ takes
      // the enabled state.
      boutons_[nom] = o;
      controles_[nom] = o;
      // Since the pair is not auto-exclusive, the Actualise that Protege runs afterwards sets both
      // buttons to the core's choice.
      connect(o, &QRadioButton::clicked, this, [this, n = std::string(nom)] {
        Protege([&] { ClicOptionGvOp(m_, n); });
      });
    }
    auto coche = [&](const char* nom, const QString& caption, QBoxLayout* dans) {
      auto* b = new QCheckBox(caption, cadre);
      b->setObjectName(Q(nom));
      dans->addWidget(b);
      boutons_[nom] = b;
      controles_[nom] = b;
      connect(b, &QCheckBox::toggled, this, [this, n = std::string(nom)](bool v) {
        // toggled also fires when Actualise calls setChecked, so the guard keeps a refresh from
        // being written back as a user choice.
        if (!actualise_) CocheGvOp(m_, n, v);
      });
    };
    // The total box sits on the option row before the stretch; the notepad box gets its own row
    // below it.
    if (c.Tot) coche(c.Tot, QStringLiteral("Total des sommations"), ligneOptions);
    ligneOptions->addStretch();
    if (c.Ecran) coche(c.Ecran, QStringLiteral("Sortie Bloc-Notes"), l);
    auto* ligneFichier = new QHBoxLayout;
    l->addLayout(ligneFichier);
    auto* bouton = new QPushButton(QStringLiteral("Changer de fichier"), cadre);
    bouton->setObjectName(Q(c.Bouton));
    bouton->setAutoDefault(false);
    ligneFichier->addWidget(bouton);
    controles_[c.Bouton] = bouton;
    connect(bouton, &QPushButton::clicked, this, [this, n = std::string(c.Bouton)] {
      Protege([&] { BoutonFichierGvOp(m_, n); });
    });
    auto* texte = new QLineEdit(cadre);
    texte->setObjectName(Q(c.Texte));
    ligneFichier->addWidget(texte);
    controles_[c.Texte] = texte;
    textes_[c.Texte] = texte;
    texte->installEventFilter(this);
    connect(texte, &QLineEdit::textChanged, this, [this, n = std::string(c.Texte)](const QString& t) {
      // textChanged also fires on setText during a refresh, hence the guard. Typed text is stored
      // under the box's name at once, and the core is told on focus-out through eventFilter.
      if (!actualise_) m_.Gravite.GvOp.Textes[n] = t.toStdString();
    });
  }
  // Cadre1 to Cadre4 fill a two-by-two grid, and Cadre5 spans both columns of the third row.
  grille->addWidget(cadres["Cadre1"], 0, 0);
  grille->addWidget(cadres["Cadre2"], 1, 0);
  grille->addWidget(cadres["Cadre3"], 0, 1);
  grille->addWidget(cadres["Cadre4"], 1, 1);
  grille->addWidget(cadres["Cadre5"], 2, 0, 1, 2);
  // The flow matrix belongs to the auto-attractions: its frame sits in the
  // right half of theirs.
  cadres["Cadre6"]->setParent(cadres["Cadre5"]);
  // After the reparenting, adding the frame to Cadre5's outer row puts it to the right of that
  // frame's own column.
  exterieurs["Cadre5"]->addWidget(cadres["Cadre6"]);

  auto* ligneBoutons = new QHBoxLayout;
  racine->addLayout(ligneBoutons);
  auto bouton = [&](const char* nom, const char* caption, void (*clic)(TModele&)) {
    auto* b = new QPushButton(Q(caption), this);
    b->setObjectName(Q(nom));
    b->setAutoDefault(false);
    ligneBoutons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, clic] { Protege([&] { clic(m_); }); });
  };
  bouton("Command3D5", "Ok", GvOp_Ok_Click);
  bouton("Command3D4", "Paramétres par défaut", GvOp_Defaut_Click);
  ligneBoutons->addStretch();

  m_.Gravite.Services.ActualiseGvOp = [this] { Actualise(); };
  Actualise();
}

// Clearing the service means the core no longer calls Actualise on a dialog that is gone.
TGvOp::~TGvOp() { m_.Gravite.Services.ActualiseGvOp = nullptr; }

// Runs the action, shows any std::exception in a critical message box, then refreshes in both
// cases. After a failed click the controls therefore return to the state the core still holds.
template <class F>
void TGvOp::Protege(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    m_.Plateforme.MsgBox(e.what(), TBoutons::OK, TIcone::Critique, "Erreur");
  }
  Actualise();
}

bool TGvOp::eventFilter(QObject* objet, QEvent* evenement) {
  // On focus-out outside a refresh, the box is found by pointer and its name and current text are
  // handed to TexteGvOpQuitte. The event is always passed on, never consumed.
  if (evenement->type() == QEvent::FocusOut && !actualise_) {
    for (auto& [nom, texte] : textes_)
      if (texte == objet) TexteGvOpQuitte(m_, nom, texte->text().toStdString());
  }
  return QDialog::eventFilter(objet, evenement);
}

void TGvOp::Actualise() {
  // Set for the whole refresh, so the toggled and textChanged signals raised by setChecked and
  // setText do not write back to the core.
  actualise_ = true;
  const TEtatGvOp& o = m_.Gravite.GvOp;
  for (auto& [nom, b] : boutons_) b->setChecked(o.Choisi(nom));
  for (auto& [nom, t] : textes_) {
    auto it = o.Textes.find(nom);
    // A name missing from Textes shows an empty box.
    const QString texte = it == o.Textes.end() ? QString() : QString::fromStdString(it->second);
    // Only a changed text is set, so a box being edited keeps its cursor when nothing changed.
    if (t->text() != texte) t->setText(texte);
  }
  // Enabled states come by name from controles_, which includes the file buttons and name boxes.
  for (auto& [nom, c] : controles_) c->setEnabled(o.Actif(nom));
  actualise_ = false;
  SuitVisibilite(*this, o.Visible);
}

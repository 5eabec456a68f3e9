/*
 * Builds the modeless dialog whose five check boxes write straight into TEliminations::TesteGraphe
 * as they toggle, while Ok and Annuler hand the model to btnOK_Click and btnAnnuler_Click. The
 * constructor also installs the state's Montre and Masque callbacks, so core code can show or hide
 * this dialog; showing first reloads the boxes from the state through Actualise.
 */
#include "ui/frmTesteGraphe.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editing/teste_graphe.h"
#include "model/modele.h"

TfrmTesteGraphe::TfrmTesteGraphe(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("frmTesteGraphe"));
  setWindowTitle(QStringLiteral("Teste la validité du graphe"));
  setModal(false);
  auto* l = new QVBoxLayout(this);
  TEtatTesteGraphe& t = m_.Eliminations.TesteGraphe;
  // Each box is tied to its field by a pointer to member; the handler copies champ and this, not
  // the constructor's locals, so it stays valid after construction.
  auto ajoute = [&](const char* nom, const char* caption, bool TEtatTesteGraphe::*champ) {
    auto* c = new QCheckBox(QString::fromUtf8(caption), this);
    c->setObjectName(QString::fromUtf8(nom));
    l->addWidget(c);
    connect(c, &QCheckBox::toggled, this, [this, champ](bool v) { m_.Eliminations.TesteGraphe.*champ = v; });
    return c;
  };
  chkNDbles_ = ajoute("chkNDbles", "Elimine les noeuds doubles", &TEtatTesteGraphe::chkNDbles);
  chkNIsolés_ = ajoute("chkNIsolés", "Elimine les noeuds isolés", &TEtatTesteGraphe::chkNIsolés);
  l->addSpacing(12);
  chkBoucles_ = ajoute("chkBoucles", "Elimine les boucles du graphe", &TEtatTesteGraphe::chkBoucles);
  chkADeconnectés_ = ajoute("chkADeconnectés", "Elimine les arcs déconnectés", &TEtatTesteGraphe::chkADeconnectés);
  chkADoubles_ = ajoute("chkADoubles", "Elimine les arcs doubles", &TEtatTesteGraphe::chkADoubles);
  auto* boutons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("btnAnnuler"));
  boutons->addStretch();
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  l->addLayout(boutons);
  connect(ok, &QPushButton::clicked, this, [this] { btnOK_Click(m_); });
  connect(annuler, &QPushButton::clicked, this, [this] { btnAnnuler_Click(m_); });
  // Montre reloads the boxes first, because other code may have changed the state while the dialog
  // was hidden; raise brings an already visible dialog to the front.
  t.Montre = [this] {
    Actualise();
    show();
    raise();
  };
  t.Masque = [this] { hide(); };
  // Initial sync, so the boxes open showing the state as it stands.
  Actualise();
}

TfrmTesteGraphe::~TfrmTesteGraphe() {
  // Cleared so the core never calls into a destroyed dialog.
  m_.Eliminations.TesteGraphe.Montre = nullptr;
  m_.Eliminations.TesteGraphe.Masque = nullptr;
}

void TfrmTesteGraphe::Actualise() {
  const TEtatTesteGraphe& t = m_.Eliminations.TesteGraphe;
  const std::pair<QCheckBox*, bool> cases[] = {{chkNDbles_, t.chkNDbles},
                                               {chkNIsolés_, t.chkNIsolés},
                                               {chkBoucles_, t.chkBoucles},
                                               {chkADeconnectés_, t.chkADeconnectés},
                                               {chkADoubles_, t.chkADoubles}};
  for (const auto& [c, v] : cases) {
    // Blocking signals keeps setChecked from running the toggled handler, so a reload writes
    // nothing back into the state.
    const QSignalBlocker b(c);
    c->setChecked(v);
  }
}

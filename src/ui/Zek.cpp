#include "ui/Zek.h"

#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <exception>

#include "display/commandes_zek.h"
#include "display/menus_zek.h"
#include "model/modele.h"
#include "platform/garde_commandes.h"
#include "ui/Config.h"
#include "ui/menus_qt.h"

namespace {

constexpr double kTwipsParPouce = 1440;

// The frame "CONFIGURATION DU GRAPHE" at the window's top left corner,
// drawn in twips from the core's panel as last filled.
class TCadreZek : public QWidget {
 public:
  TCadreZek(const TPanneauConfiguration& panneau, QWidget* parent) : QWidget(parent), panneau_(panneau) {
    setObjectName(QStringLiteral("Configraphe"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.scale(logicalDpiX() / kTwipsParPouce, logicalDpiY() / kTwipsParPouce);
    DessinePanneauConfiguration(p, panneau_);
  }

 private:
  const TPanneauConfiguration& panneau_;
};

}  // namespace

TZek::TZek(TModele& m, TGardeCommandes& garde, QWidget* parent) : QMainWindow(parent), m_(m), garde_(garde) {
  setObjectName(QStringLiteral("Zek"));
  setWindowTitle(QStringLiteral("ZEK : LOGICIEL D'AIDE A LA DECISION EN PLANIFICATION DES TRANSPORTS"));
  // No control box: neither system menu nor close button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QPalette couleurs = palette();
  couleurs.setColor(QPalette::Window, Qt::white);
  couleurs.setColor(QPalette::WindowText, QColor(128, 128, 128));
  setPalette(couleurs);
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(8.25);
  police.setBold(true);
  setFont(police);
  auto twips = [](double t, double dpi) { return static_cast<int>(t * dpi / kTwipsParPouce + 0.5); };
  resize(twips(11820, logicalDpiX()), twips(8250, logicalDpiY()));

  auto* zone = new QWidget(this);
  zone->setAutoFillBackground(true);
  setCentralWidget(zone);
  const TPanneauConfiguration& panneau = m_.ConfigurationGraphe.Zek;
  cadre_ = new TCadreZek(panneau, zone);
  cadre_->setGeometry(twips(panneau.CadreGauche, logicalDpiX()), twips(panneau.CadreHaut, logicalDpiY()),
                      twips(panneau.CadreLargeur, logicalDpiX()), twips(panneau.CadreHauteur, logicalDpiY()));
  print_ = new QPushButton(QStringLiteral("Imprimer configuration"), cadre_);
  print_->setObjectName(QStringLiteral("Print"));
  print_->setGeometry(twips(1080, logicalDpiX()), twips(6960, logicalDpiY()), twips(2085, logicalDpiX()),
                      twips(825, logicalDpiY()));
  // The same command as "&Imprimer Configuration".
  connect(print_, &QPushButton::clicked, this, [this] { Execute("menPrintConfig"); });

  ConstruitMenus();
  // Maximised, as designed, for the day it would be shown.
  setWindowState(Qt::WindowMaximized);
}

TZek::~TZek() = default;

void TZek::ConstruitMenus() {
  actions_ = ConstruitBarreMenus(menuBar(), ArbreMenusZek(), [this](const std::string& nom) { Execute(nom); });
  for (const TElementMenu& e : ArbreMenusZek()) AppliqueMenu(e.Nom, m_.Menus.Etat(NomZek(e.Nom)));
}

QAction* TZek::Action(const std::string& nom) const {
  auto it = actions_.find(nom);
  return it == actions_.end() ? nullptr : it->second;
}

void TZek::AppliqueMenu(const std::string& nom, const TEtatMenu& e) {
  QAction* a = Action(nom);
  if (!a) return;
  a->setEnabled(e.Enabled);
  a->setVisible(e.Visible);
}

void TZek::Execute(const std::string& nom) {
  // An error that a command does not trap is reported, and the program goes on.
  try {
    garde_.LanceSeule([&] { ExecuteCommandeZek(m_, nom); });
  } catch (const std::exception& e) {
    m_.Plateforme.MsgBox(e.what(), TBoutons::OK, TIcone::Critique, "Erreur");
  }
  // The commands of the main window lay its controls out anew.
  m_.Affichage.Fenetre.Rafraichit();
}

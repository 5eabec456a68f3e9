#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/redessin.h"
#include "display/zoom.h"

#include "ui/Presentation.h"
#include "ui/VyrZek.h"
#include "ui/ligne_commande.h"
#include "ui/traduction_qt.h"

namespace {

std::string Variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? v : "";
}

}  // namespace

int main(int argc, char** argv) {
  // Read before QApplication exists, which needs a display.
  char** const fin = argv + argc;
  TLigneCommande ligne = LitLigneCommande({argc > 0 ? argv + 1 : fin, fin}, VYR_VERSION,
                                          {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
                                           Variable("XDG_SESSION_TYPE"), Variable("QT_QPA_PLATFORM")});
  if (!ligne.Demarre) {
    std::fputs(ligne.Sortie.c_str(), stdout);
    std::fputs(ligne.Erreur.c_str(), stderr);
    return ligne.CodeSortie;
  }
  // QApplication keeps the command line it is given for its whole life.
  std::vector<std::string>& argumentsQt = ligne.ArgumentsQt;
  argumentsQt.insert(argumentsQt.begin(), argc > 0 && argv[0] ? argv[0] : "vyrzek");
  std::vector<char*> argvQt;
  for (std::string& a : argumentsQt) argvQt.push_back(a.data());
  argvQt.push_back(nullptr);
  int argcQt = static_cast<int>(argumentsQt.size());
  QApplication app(argcQt, argvQt.data());
  // Every window, the dialogs too, carries the program's icon, drawn from
  // its SVG at build time in the sizes window managers ask for.
  QIcon icone;
  for (const int taille : {16, 32, 48, 64, 128, 256}) icone.addFile(QStringLiteral(":/icones/%1.png").arg(taille));
  QApplication::setWindowIcon(icone);
  QApplication::setApplicationName(QStringLiteral("vyrzek"));
  // The desktop finds the menu entry's name and icon for the window by it.
  QGuiApplication::setDesktopFileName(QStringLiteral("vyrzek"));
  InstalleTraductionsQt(app);

  VyrZek fenetre;
  // Without a window manager a maximised window keeps its own size: give it
  // the screen's working area first.
  if (const QScreen* ecran = fenetre.screen()) fenetre.setGeometry(ecran->availableGeometry());
  PrepareEnvironnement(fenetre.Modele());
  // The start-up form runs the whole start-up, then stays as the about box.
  TFormePresentation presentation(fenetre.Modele(), &fenetre);
  presentation.Demarre();
  // The remembered graph is shown whole: the arcs of every mode it holds,
  // arrows, nodes, names.
  TModele& m = fenetre.Modele();
  if (m.NbNoeuds > 0) {
    AjusteVueAuDemarrage(m);
    DessineCarteAuDemarrage(m);
  }
  return app.exec();
}

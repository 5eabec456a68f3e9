#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "display/disposition.h"
#include "display/initialisation.h"
#include "model/modes.h"
#include "ui/VyrZek.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vyrzek"));
  // The standard dialogs speak French, as the rest of the program does.
  QTranslator traduction;
  if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traduction);

  VyrZek fenetre;
  // Without a window manager a maximised window keeps its own size: give it
  // the screen's working area first.
  if (const QScreen* ecran = fenetre.screen()) fenetre.setGeometry(ecran->availableGeometry());
  fenetre.showMaximized();
  QApplication::processEvents();
  TModele& m = fenetre.Modele();
  // The image mode toggled four times leaves the tick as it was and sets
  // panel 4 and the layout.
  for (int i = 0; i < 4; ++i) BasculeImageVectorielle(m);
  InitialiseModes(m);
  InitialiseAffichage(m);
  // The vector surface the display starts with is the one shown.
  DisposeImages(m);
  return app.exec();
}

#include <QApplication>

#include "ui/fenetre_principale.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vyrzek"));
  TFenetrePrincipale fenetre;
  fenetre.showMaximized();
  return app.exec();
}

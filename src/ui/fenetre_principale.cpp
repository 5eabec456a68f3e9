/*
 * Creates the main window: the Qt platform object, then the model built on it, a white central
 * label, and the mode setup run on the new model.
 */
#include "ui/fenetre_principale.h"

#include "model/modes.h"

// plateforme_ is declared before modele_, so it is built first and exists when TModele receives
// it.
TFenetrePrincipale::TFenetrePrincipale(QWidget* parent)
    : QMainWindow(parent), plateforme_(this), modele_(std::make_unique<TModele>(plateforme_)) {
  setWindowTitle(QStringLiteral("VYRZEK - Aide à la décision en planification des transports"));
  setObjectName(QStringLiteral("VyrZek"));
  auto* zone = new QLabel(this);
  zone->setObjectName(QStringLiteral("Ima"));
  zone->setAutoFillBackground(true);
  zone->setStyleSheet(QStringLiteral("background: white"));
  setCentralWidget(zone);
  resize(1024, 768);
  InitialiseModes(*modele_);
}

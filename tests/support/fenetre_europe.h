// The main window on the bundled Europe network, shown, with clicks on its
// drawing: what the editors' widget tests share.
#pragma once

#include <QApplication>
#include <QTest>
#include <cmath>

#include "support/dossier_temporaire.h"
#include "display/redessin.h"
#include "display/zoom.h"
#include "model/reglages_modes.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"
#include "ui/image_surface.h"

struct TFenetreEurope {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  TFenetreEurope() {
    // The program reads the modes' settings at start-up, before any graph:
    // without them every mode has speed 0, and the arc editor's length rule
    // leaves the hours box empty.
    ChargeReglagesModes(m);
    EXPECT_TRUE(ChargeReseauEurope(m, d.Chemin()));
    f.show();
    QApplication::processEvents();
    // A load from the core alone leaves the nodes unplaced: fit and draw them
    // as the window does after opening a graph, so clicks find them.
    ZoomeSurTousLesNoeuds(m);
    RedessineCarte(m);
    QApplication::processEvents();
  }
  QWidget* Image() { return f.Ima()->isVisible() ? static_cast<QWidget*>(f.Ima()) : f.ImaVec(); }
  // Node i's place on the drawing.
  QPoint Position(int32_t i) const {
    return {static_cast<int>(std::lround(m.Noeuds[i].XEcran)), static_cast<int>(std::lround(m.Noeuds[i].YEcran))};
  }
  void Clique(Qt::MouseButton bouton, QPoint p) {
    QTest::mousePress(Image(), bouton, {}, p);
    QTest::mouseRelease(Image(), bouton, {}, p);
    QApplication::processEvents();
  }
};

// What the widget tests share: finding a control by its name, and the
// model of a window loaded on the bundled Europe network.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>

#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"

template <class T>
T* Controle(QWidget* w, const char* nom) {
  T* c = w->findChild<T*>(QString::fromUtf8(nom));
  EXPECT_NE(c, nullptr) << nom;
  return c;
}

// The bundled network loaded into the window's model, results in `travail`.
inline bool ChargeReseauEurope(TModele& m, const std::string& travail, const std::string& valuation = "Temps") {
  InitialiseModes(m);
  m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
  m.FichierArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";
  m.RepertoireTravail = travail;
  m.Valuation = valuation;
  return ChargeGraphe(m);
}

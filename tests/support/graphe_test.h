// A small working graph built directly in a fresh model: nodes coded 1..n
// (so a node's code is its index) and arcs between codes.
#pragma once

#include <cstdint>
#include <string>

#include "support/modele_test.h"

struct TGrapheTest : TModeleTest {
  explicit TGrapheTest(int nbNoeuds = 0) {
    for (int i = 1; i <= nbNoeuds; ++i) {
      TNoeud n;
      n.Nom = "N" + std::to_string(i);
      n.Code = i;
      m.Noeuds.push_back(n);
    }
    m.NbNoeuds = nbNoeuds;
    m.OrdreNoeuds.resize(nbNoeuds + 1);
  }

  // Returns the arc's index.
  int32_t Arc(double de, double vers, int16_t mode, int16_t depart = 0, int16_t arrivee = 0) {
    TArc a;
    a.dblCodeDe = de;
    a.dblCodeVers = vers;
    a.IndiceDe = (de >= 1 && de <= m.NbNoeuds) ? static_cast<int16_t>(de) : 0;
    a.IndiceVers = (vers >= 1 && vers <= m.NbNoeuds) ? static_cast<int16_t>(vers) : 0;
    a.Mode = mode;
    a.HeureDepart = depart;
    a.HeureArrivee = arrivee;
    a.Longueur = 10;
    a.Temps = 10;
    m.Arcs.push_back(a);
    return ++m.NbArcs;
  }
};

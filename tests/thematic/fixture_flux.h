// The five-node picture the arc-value drawings are tested on.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "support/surface_test_trait.h"
#include "thematic/commandes_valeurs.h"
#include "thematic/fixtures_valeurs.h"

//   N1 (100,100) ---- N2 (200,100)
//                        |
//                     N3 (200,200)      N4 at (0,0) and N5 at (40,-40)
//                                       carry no segment (x + y = 0)
// Codes 1..5; the commands installed; the vector image off.
struct TFlux {
  TModeleValeurs t;
  TSurfaceTestTrait ima{400, 300};
  TSurfaceTest imaVec{400, 300};
  TFlux() {
    t.m.Affichage.Ima = &ima;
    t.m.Affichage.ImaVec = &imaVec;
    t.m.Menus.Coche("menImageVectorielle", false);
    AjouteNoeuds(t.m, {1, 2, 3, 4, 5});
    const float xy[6][2] = {{0, 0}, {100, 100}, {200, 100}, {200, 200}, {0, 0}, {40, -40}};
    for (int j = 1; j <= 5; ++j) {
      t.m.Noeuds[j].XEcran = xy[j][0];
      t.m.Noeuds[j].YEcran = xy[j][1];
    }
    InstalleCommandesValeurs(t.m);
  }
  // Records as read: red, one-way; a code of no node gets index 0.
  void Records(const std::vector<std::tuple<double, double, double>>& r) {
    auto& v = t.m.Valeurs;
    v.ArcsVal1.assign(r.size() + 1, TArcValeur{});
    v.NbArcsVal1 = static_cast<int32_t>(r.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
      TArcValeur& a = v.ArcsVal1[i + 1];
      std::tie(a.dblCodeDe, a.dblCodeVers, a.Valeur) = r[i];
      a.IndiceDe = static_cast<int16_t>(a.dblCodeDe >= 1 && a.dblCodeDe <= 5 ? a.dblCodeDe : 0);
      a.IndiceVers = static_cast<int16_t>(a.dblCodeVers >= 1 && a.dblCodeVers <= 5 ? a.dblCodeVers : 0);
      a.Couleur = RGB(255, 0, 0);
      a.Affiche = true;
    }
  }
  void Classes(const std::vector<TClasse>& c) {
    t.m.Affichage.NbClasses = static_cast<int16_t>(c.size());
    for (std::size_t k = 0; k < c.size(); ++k) t.m.Affichage.Classes[k + 1] = c[k];
  }
  void Execute(const char* item) { ASSERT_TRUE(t.m.Commandes.Execute(item)) << item; }
  // The segments drawn, without the inflow discs of the oriented flows.
  std::vector<TTrait> Lignes() const {
    std::vector<TTrait> l;
    for (const TTrait& tr : ima.traits)
      if (tr.genre == "Ligne") l.push_back(tr);
    return l;
  }
  std::vector<int> Largeurs() const {
    std::vector<int> l;
    for (const TTrait& tr : Lignes()) l.push_back(tr.epaisseur);
    return l;
  }
};

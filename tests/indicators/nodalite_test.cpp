// The nodality property: 0, 2 or 3 by the arcs at the node, mode 3 weighing
// 1 in "Missions" timetables.
#include "indicators/nodalite.h"

#include <gtest/gtest.h>

#include "indicators/reseau_nodal.h"

namespace {

// Node 1 gets the arcs of the case, each from a node of its own.
TEST(Nodalite, ValeurParNoeud) {
  // Mode 0 counts arcs of every mode, while any other mode counts only its own arcs.
  struct TCas {
    const char* typeHoraires;
    int16_t mode;  // 0: multimodal
    std::vector<int16_t> arcs;
    double attendu;
    const char* raison;
  };
  const TCas cas[] = {
      {"Base", 0, {}, 0, "no arc"},
      {"Base", 0, {kRoute}, 2, "one arc"},
      {"Base", 0, {kRoute, kRoute}, 3, "two arcs"},
      {"Base", 0, std::vector<int16_t>(10, kRoute), 3, "capped at 3"},
      {"Base", 0, {kTGV220}, 2, "mode 3 weighs 2 outside Missions"},
      {"JoursEtHeures", 0, {kTGV220}, 2, ""},
      {"Missions", 0, {kTGV220}, 1, "mode 3 weighs 1"},
      {"Missions", 0, {kTGV220, kTGV220}, 2, ""},
      {"Missions", 0, {kTGV220, kTGV220, kTGV220}, 3, ""},
      {"Missions", 0, {kTGV220, kAutoroute}, 3, ""},
      {"Missions", 0, {kTGV120}, 2, "only code 3 is light"},
      {"Missions", kAutoroute, {kTGV220, kTGV220, kAutoroute}, 2, "unimodal passes the other modes over"},
      {"Base", kRue, {kRoute, kRoute}, 0, "unimodal for a mode without arc at the node"},
  };
  // Per the cases, each arc weighs 1 when it is mode 3 under "Missions" and 2 otherwise, and the
  // sum is capped at 3. Two Missions TGV arcs give 2, and a TGV arc plus a motorway arc gives 1 +
  // 2 = 3.
  for (const TCas& c : cas) {
    TReseauNodal r(12);
    r.m.AnalyseReseau.TypeHoraires = c.typeHoraires;
    // Each arc comes from its own neighbour 2, 3 and so on, and the ten arcs of the largest case
    // fit within the 12 nodes.
    double voisin = 2;
    for (const int16_t mode : c.arcs) r.Arc(1, voisin++, mode);
    CalculeProprieteNodalite(r.m, c.mode);
    EXPECT_EQ(r.m.CalculChemins.ValeursIndicateur[1], c.attendu) << c.raison;
  }
}

TEST(Nodalite, UneBoucleCompteUneFois) {
  TReseauNodal r(2);
  r.Arc(1, 1, kRoute);
  CalculeProprieteNodalite(r.m, 0);
  // A loop on node 1 counts as a single arc, giving 2, and node 2 without arcs gets 0.
  EXPECT_EQ(r.Valeurs(), (std::vector<double>{2, 0}));
  EXPECT_EQ(r.plateforme.historiquePanneau5.front(), "Calcul propriété de nodalité...");
}

}  // namespace

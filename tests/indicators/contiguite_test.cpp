// Contiguity of order 2 and the nodes one arc away.
#include "indicators/contiguite.h"

#include <gtest/gtest.h>

#include "indicators/reseau_nodal.h"

namespace {

using V = std::vector<double>;

struct TArcCas {
  double de, vers;
  int16_t mode;
};

// Copies the arcs into the selection arrays, runs the order-2 contiguity and returns the values of
// nodes 1 to n.
V Ordre2(TReseauNodal& r) {
  CopieArcs(r.m);
  CalculeContiguiteOrdre2(r.m);
  return r.Valeurs();
}

//   A(1) --- B(2) --- C(3)      D(4) joined to B by a motorway, not selected
TEST(Contiguite, OrdreDeuxSurUnChemin) {
  // Each node gets its own base plus the base of each distinct neighbour, counted once however
  // many arcs join them. Neighbours come from every arc, selected or not, and a loop makes a node
  // its own neighbour. Bases count selected arcs only, and a node whose base is 0 stays 0.
  struct TCas {
    std::vector<TArcCas> arcs;
    const char* indicateur;
    V attendu;
    const char* raison;
  };
  const std::vector<TArcCas> chemin = {{1, 2, kRoute}, {2, 3, kRoute}};
  const TCas cas[] = {
      {chemin, "Degré", {6, 8, 6, 0}, "bases 2, 4, 2"},
      {chemin, "DemiDegréExt", {3, 4, 3, 0}, "bases 1, 2, 1"},
      {chemin, "DemiDegréInt", {3, 4, 3, 0}, ""},
      {{{1, 2, kRoute}, {2, 1, kRoute}, {2, 3, kRoute}}, "Degré", {10, 12, 8, 0},
       "two arcs between A and B add d(B) to A once: bases 4, 6, 2"},
      {{{1, 2, kRoute}, {2, 3, kRoute}, {2, 4, kAutoroute}}, "Degré", {6, 8, 6, 0},
       "D's base is 0: it gets 0 and adds nothing to B"},
      {{{1, 2, kRoute}, {2, 3, kRoute}, {3, 4, kRoute}, {1, 4, kAutoroute}}, "Degré", {8, 10, 10, 8},
       "A and D, joined only by an unselected arc, add each other's base"},
      {{{1, 1, kRoute}, {1, 2, kRoute}}, "Degré", {4 + 4 + 2, 2 + 4, 0, 0}, "a loop makes A its own neighbour"},
      {{{1, 2, kRue}}, "DemiDegréExt", {1, 0, 0, 0}, "B's out half-degree is 0: it adds nothing to A"},
  };
  for (const TCas& c : cas) {
    TReseauNodal r(4);
    r.Selectionne(kAutoroute, false);
    for (const TArcCas& a : c.arcs) r.Arc(a.de, a.vers, a.mode);
    r.Choisit({c.indicateur, "Ordre2", "Booléenne"});
    EXPECT_EQ(Ordre2(r), c.attendu) << c.raison;
  }
}

// The running sum is held as a rounded integer: 1.5 + 1.5 + 2.5.
TEST(Contiguite, SommeArrondieAChaquePas) {
  TReseauNodal r(3);
  r.ArcValue(1, 2, kRue, 1.5f);
  r.ArcValue(1, 3, kRue, 1.0f);
  r.ArcValue(2, 3, kRue, 1.5f);
  r.Choisit({"Degré", "Ordre2", "Distance"});
  // d: A 2.5, B 3, C 2.5. A: round(2.5) = 2, + 3 = 5, + 2.5 = 7.5 -> 8.
  // B: 3, + 2.5 = 5.5 -> 6, + 2.5 = 8.5 -> 8. C: 2, + 2.5 = 4.5 -> 4, + 3 = 7.
  EXPECT_EQ(Ordre2(r), (V{8, 8, 7}));
}

// One two-way arc of 20000 gives each node a base of 40000 and a total of 80000, past the 32767 a
// 16-bit count could hold.
TEST(Contiguite, AuDelaDe32767) {
  TReseauNodal r(2);
  r.ArcValue(1, 2, kRoute, 20000);
  r.Choisit({"Degré", "Ordre2", "Distance"});
  EXPECT_EQ(Ordre2(r), (V{80000, 80000}));
}

//   A(1) --> B(2) --> C(3)    records of one direction only
TEST(Contiguite, HorairesJoursEtHeuresRestreignentLeSens) {
  struct TCas {
    const char* typeHoraires;
    const char* modes;
    int16_t mode;
    V attendu;
  };
  // Under JoursEtHeures, neighbours follow the arc's direction only for the Ferroviaire choice,
  // whatever the mode, and for the Multimodal choice on the two rail modes: B then adds C but not
  // A, and C adds nothing. The Unimodal choice and the Base and Missions schedules count both
  // ways.
  const TCas cas[] = {
      // A record from B back to A is refused: B adds only C.
      {"JoursEtHeures", "Ferroviaire", kRoute, {6, 6, 2}},
      {"JoursEtHeures", "Multimodal", kTGV220, {6, 6, 2}},
      {"JoursEtHeures", "Multimodal", kTGV120, {6, 6, 2}},
      {"JoursEtHeures", "Multimodal", kRoute, {6, 8, 6}},
      {"JoursEtHeures", "Unimodal", kTGV220, {6, 8, 6}},
      {"Base", "Ferroviaire", kRoute, {6, 8, 6}},
      {"Missions", "Multimodal", kTGV220, {6, 8, 6}},
  };
  for (const TCas& c : cas) {
    TReseauNodal r(3);
    r.m.AnalyseReseau.TypeHoraires = c.typeHoraires;
    r.Arc(1, 2, c.mode);
    r.Arc(2, 3, c.mode);
    r.Choisit({"Degré", "Ordre2", "Booléenne", c.modes});
    EXPECT_EQ(Ordre2(r), c.attendu) << c.typeHoraires << " " << c.modes << " " << c.mode;
  }
}

// CopieArcs copies every arc, selected or not, into slots starting at 1, taking origin,
// destination, mode, length, time, hours, days and line number. Capacity, speed, text and node
// indices stay empty.
TEST(Contiguite, LaCopieGardeLesChampsLusEtTousLesArcs) {
  TReseauNodal r(2);
  r.Selectionne(kAutoroute, false);
  const int32_t a = r.Arc(1, 2, kRoute, 700, 805);
  TArc& arc = r.m.Arcs[a];
  arc.Jours = "1111100";
  arc.NumeroLigne = 4242;
  arc.Capacite = 12;
  arc.Vitesse = 90;
  arc.Texte1 = "AAAAAAAA";
  r.Arc(2, 1, kAutoroute);
  CopieArcs(r.m);
  ASSERT_EQ(r.m.NbArcsSelection, 2);
  ASSERT_EQ(r.m.ArcsSelection.size(), 3u);
  const TArc& c = r.m.ArcsSelection[1];
  EXPECT_EQ(c.dblCodeDe, 1);
  EXPECT_EQ(c.dblCodeVers, 2);
  EXPECT_EQ(c.Mode, kRoute);
  EXPECT_EQ(c.Longueur, 10);
  EXPECT_EQ(c.Temps, 10);
  EXPECT_EQ(c.HeureDepart, 700);
  EXPECT_EQ(c.HeureArrivee, 805);
  EXPECT_EQ(c.Jours, "1111100");
  EXPECT_EQ(c.NumeroLigne, 4242);
  EXPECT_EQ(c.IndiceDe, 0) << "the other fields stay empty";
  EXPECT_EQ(c.Capacite, 0);
  EXPECT_EQ(c.Vitesse, 0);
  EXPECT_EQ(c.Texte1, "");
  EXPECT_EQ(r.m.ArcsSelection[2].Mode, kAutoroute) << "every mode is copied";
}

// 40000 arcs, past 32767: both the count and the last slot still hold.
TEST(Contiguite, CopieDePlusDe32767Arcs) {
  TReseauNodal r(2);
  for (int k = 0; k < 40000; ++k) r.Arc(1, 2, kRoute);
  CopieArcs(r.m);
  EXPECT_EQ(r.m.NbArcsSelection, 40000);
  EXPECT_EQ(r.m.ArcsSelection[40000].dblCodeVers, 2);
}

// The progress window carries the order-2 label and is hidden once the run ends.
TEST(Contiguite, ProgressionDansLaFenetreDeCalcul) {
  TReseauNodal r(30);
  for (int i = 1; i < 30; ++i) r.Arc(i, i + 1, kRoute);
  r.Choisit({"Degré", "Ordre2", "Booléenne"});
  Ordre2(r);
  ASSERT_FALSE(r.plateforme.fenetresCalcul.empty());
  EXPECT_EQ(r.plateforme.fenetresCalcul.front().etiquette, "Contiguité d'ordre 2...");
  EXPECT_FALSE(r.plateforme.fenetreCalculVisible);
}

//   A(1) B(2) C(3)
TEST(Contiguite, NoeudsAccessibles) {
  // Counts the distinct other nodes one selected arc away. A one-way street counts only along its
  // direction, a road counts both ways, loops are left out, and the valuation plays no part.
  struct TCas {
    std::vector<TArcCas> arcs;
    V attendu;
    const char* raison;
  };
  const TCas cas[] = {
      {{{1, 2, kRue}}, {1, 0, 0}, "one-way: from the origin only"},
      {{{1, 2, kRoute}, {1, 3, kRoute}}, {2, 1, 1}, "two-way arcs both ways"},
      {{{1, 1, kRoute}}, {0, 0, 0}, "a loop leads nowhere else"},
      {{{1, 2, kAutoroute}}, {0, 0, 0}, "a mode not selected, even as the only arc"},
      {{{1, 2, kRoute}, {2, 1, kRue}, {1, 2, kRue}}, {1, 1, 0}, "parallel and opposite arcs count B once"},
  };
  for (const TCas& c : cas) {
    TReseauNodal r(3);
    r.Selectionne(kAutoroute, false);
    for (const TArcCas& a : c.arcs) r.Arc(a.de, a.vers, a.mode);
    r.Choisit({"NbNoeudsAccess", "Ordre1", "Distance"});
    CalculeNbNoeudsAccessibles(r.m);
    EXPECT_EQ(r.Valeurs(), c.attendu) << c.raison << " (the valuation does not apply)";
    EXPECT_EQ(r.plateforme.historiquePanneau5.front(), "Calcul nb noeuds accessibles directement...");
  }
}

}  // namespace

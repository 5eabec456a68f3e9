/*
 * Tests IntegreReseauLu, which moves the network read into NoeudsLus/ArcsLus into the working
 * graph, and AppliqueValuation. Called with code 0, the read network replaces the whole graph;
 * called with another code, the nodes and arcs of that code are removed and the read network is
 * appended. PoseCopieLue and PoseGraphe lay out a read copy and a working graph with known codes
 * and indices. Codes and Arcs flatten the result for comparison, and PrintTo lets gtest print
 * TExtremites in failures. After integration the read copies are emptied down to slot 0 while
 * their counts stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chargement.h"
#include "support/graphe_test.h"

namespace {

// The copy as read, as the readers leave it: nodes 1..n and arcs whose
// indices name those nodes (0 for an end the file did not hold).
struct TLu {
  // The codes of nodes 1..n, in index order.
  std::vector<double> codes;
  struct TArcLu {
    double de, vers;
    int16_t indiceDe, indiceVers;
  };
  std::vector<TArcLu> arcs;
};

void PoseCopieLue(TModele& m, const TLu& lu) {
  // Slot 0 is a default placeholder, as in the model's arrays.
  m.NoeudsLus.assign(1, TNoeud{});
  for (double c : lu.codes) {
    // Name "Lu …", population 100 and X 1.5 mark a node as coming from the copy, so the tests can
    // check that its fields were carried over.
    TNoeud n;
    n.Nom = "Lu " + std::to_string(static_cast<int>(c));
    n.Code = c;
    n.Population = 100;
    n.X = 1.5f;
    m.NoeudsLus.push_back(n);
  }
  m.ArcsLus.assign(1, TArc{});
  for (const auto& a : lu.arcs) {
    TArc x;
    x.dblCodeDe = a.de;
    x.dblCodeVers = a.vers;
    x.IndiceDe = a.indiceDe;
    x.IndiceVers = a.indiceVers;
    x.Mode = 7;
    x.Jours = "11111  ";
    x.Texte1 = "texte";
    m.ArcsLus.push_back(x);
  }
  // The counts are set from the inputs, while the test may pass other counts to IntegreReseauLu.
  m.NbNoeudsLus = static_cast<int32_t>(lu.codes.size());
  m.NbArcsLus = static_cast<int32_t>(lu.arcs.size());
}

std::vector<double> Codes(const TModele& m) {
  std::vector<double> r;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) r.push_back(m.Noeuds[i].Code);
  return r;
}

struct TExtremites {
  double de, vers;
  int16_t indiceDe, indiceVers;
  // Defaulted equality lets EXPECT_EQ compare whole vectors of ends.
  bool operator==(const TExtremites&) const = default;
};

std::vector<TExtremites> Arcs(const TModele& m) {
  std::vector<TExtremites> r;
  for (int32_t i = 1; i <= m.NbArcs; ++i)
    r.push_back({m.Arcs[i].dblCodeDe, m.Arcs[i].dblCodeVers, m.Arcs[i].IndiceDe, m.Arcs[i].IndiceVers});
  return r;
}

// gtest finds this by argument-dependent lookup and uses it to print a failing arc as "de->vers
// (iDe,iVers)".
void PrintTo(const TExtremites& e, std::ostream* os) {
  *os << e.de << "->" << e.vers << " (" << e.indiceDe << "," << e.indiceVers << ")";
}

// Working graph with nodes of the given codes (index order) and arcs
// between codes, their indices from those codes.
void PoseGraphe(TGrapheTest& g, const std::vector<double>& codes, const std::vector<std::pair<double, double>>& arcs) {
  g.m.Noeuds.assign(1, TNoeud{});
  for (double c : codes) {
    TNoeud n;
    n.Code = c;
    g.m.Noeuds.push_back(n);
  }
  g.m.NbNoeuds = static_cast<int32_t>(codes.size());
  g.m.OrdreNoeuds.assign(codes.size() + 1, 0);
  // Gives the first position holding the code, 1-based, or 0 when no node holds it.
  auto indice = [&](double c) -> int16_t {
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (codes[i] == c) return static_cast<int16_t>(i + 1);
    return 0;
  };
  for (const auto& [de, vers] : arcs) {
    // g.Arc returns the index of the new arc, whose indices are then overwritten with those worked
    // out from the codes.
    const int32_t k = g.Arc(de, vers, 7);
    g.m.Arcs[k].IndiceDe = indice(de);
    g.m.Arcs[k].IndiceVers = indice(vers);
  }
}

// Six nodes and eight arcs are replaced by three read nodes and two arcs. The arc 99→13 keeps the
// reader's 0,3, showing that the indices are copied rather than worked out again.
TEST(IntegreReseauLu, RemplacementGardeLesIndicesDuLecteur) {
  TGrapheTest g(6);
  for (int i = 0; i < 8; ++i) g.Arc(1, 2, 7);
  g.m.FichierNoeuds = "/d/noeuds/n157.dat";
  g.m.FichierArcs = "/d/arcs/a157.dat";
  PoseCopieLue(g.m, {{11, 12, 13}, {{11, 12, 1, 2}, {99, 13, 0, 3}}});
  g.m.NoeudsLus[2].Nom = "Deuxième";

  ASSERT_TRUE(IntegreReseauLu(g.m, 0, 3, 2));

  EXPECT_EQ(Codes(g.m), (std::vector<double>{11, 12, 13}));
  EXPECT_EQ(g.m.Noeuds.size(), 4u);
  EXPECT_EQ(g.m.Noeuds[2].Nom, "Deuxième");
  EXPECT_EQ(g.m.Noeuds[2].Population, 100);
  EXPECT_EQ(g.m.Noeuds[2].X, 1.5f);
  EXPECT_EQ(Arcs(g.m), (std::vector<TExtremites>{{11, 12, 1, 2}, {99, 13, 0, 3}}));
  EXPECT_EQ(g.m.Arcs.size(), 3u);
  EXPECT_EQ(g.m.Arcs[1].Jours, "11111  ");
  EXPECT_EQ(g.m.Arcs[1].Texte1, "texte");
  // The drawing order is rebuilt as 0..3 for the new nodes.
  EXPECT_EQ(g.m.OrdreNoeuds, (std::vector<int16_t>{0, 1, 2, 3}));
  EXPECT_EQ(g.m.NoeudsLus.size(), 1u);
  EXPECT_EQ(g.m.ArcsLus.size(), 1u);
  EXPECT_EQ(g.m.NbNoeudsLus, 3) << "the counts of the last files read stay";
  EXPECT_EQ(g.m.NbArcsLus, 2);
  // Panels 1 and 2 show the new counts with the file paths.
  EXPECT_EQ(g.plateforme.panneaux[1], "3 noeuds (/d/noeuds/n157.dat)  ");
  EXPECT_EQ(g.plateforme.panneaux[2], "2 arcs (/d/arcs/a157.dat)  ");
  EXPECT_TRUE(g.plateforme.historiquePanneau5.empty()) << "no index pass for a replacement";
}

// First case: node 20 goes and the others keep their order. Arc 1 (20→10) is removed, and the last
// arc (40→20) moved into its place also touches 20 and is removed; then 30→40 fills slot 1. Arc 3
// (30→20) is now the last, so the array just shrinks, leaving 30→40 and 10→30.
TEST(IntegreReseauLu, Greffe) {
  struct {
    const char* raison;
    double code;
    std::vector<double> noeuds;
    std::vector<std::pair<double, double>> arcs;
    std::vector<double> noeudsAttendus;
    std::vector<TExtremites> arcsAttendus;
  } const cas[] = {
      {"the arcs of the code go, the last one filling each gap; the nodes keep their order",
       20,
       {10, 20, 30, 40},
       {{20, 10}, {10, 30}, {30, 20}, {30, 40}, {40, 20}},
       {10, 30, 40, 21, 22},
       {{30, 40, 2, 3}, {10, 30, 1, 2}, {21, 22, 4, 5}, {22, 30, 5, 2}, {21, 99, 0, 0}}},
      {"only the first node with the code goes",
       20,
       {20, 10, 20},
       {{10, 20}},
       {10, 20, 21, 22},
       {{21, 22, 3, 4}, {22, 30, 0, 0}, {21, 99, 0, 0}}},
      {"a code no node holds: arcs still go, the network goes after all nodes",
       30,
       {10, 20},
       {{10, 30}, {10, 20}},
       {10, 20, 21, 22},
       {{10, 20, 1, 2}, {21, 22, 3, 4}, {22, 30, 0, 0}, {21, 99, 0, 0}}},
      {"the last node and the last arc only shrink the arrays",
       40,
       {10, 20, 40},
       {{10, 20}, {20, 40}},
       {10, 20, 21, 22},
       {{10, 20, 1, 2}, {21, 22, 3, 4}, {22, 30, 0, 0}, {21, 99, 0, 0}}},
  };
  for (const auto& c : cas) {
    TGrapheTest g;
    PoseGraphe(g, c.noeuds, c.arcs);
    // The read arcs are appended with indices in the new graph. 22→30 gets 5,2 when a node 30 is
    // kept and 0,0 when none is, and 21→99 gets 0,0 in every case, even with 21 present.
    PoseCopieLue(g.m, {{21, 22}, {{21, 22, 1, 2}, {22, 30, 2, 0}, {21, 99, 1, 0}}});
    ASSERT_TRUE(IntegreReseauLu(g.m, c.code, 2, 3)) << c.raison;
    EXPECT_EQ(Codes(g.m), c.noeudsAttendus) << c.raison;
    EXPECT_EQ(Arcs(g.m), c.arcsAttendus) << c.raison;
    EXPECT_EQ(g.m.Noeuds.size(), c.noeudsAttendus.size() + 1) << c.raison;
    EXPECT_EQ(g.m.Arcs.size(), c.arcsAttendus.size() + 1) << c.raison;
    EXPECT_EQ(g.m.OrdreNoeuds.size(), c.noeudsAttendus.size() + 1) << c.raison;
  }
}

// In an empty graph the grafted arcs keep the reader's indices, and panel 5 records no index pass.
TEST(IntegreReseauLu, GreffeDansUnGrapheVideGardeLesIndicesLus) {
  TGrapheTest g(0);
  PoseCopieLue(g.m, {{21, 22}, {{21, 22, 1, 2}}});
  ASSERT_TRUE(IntegreReseauLu(g.m, 5, 2, 1));
  EXPECT_EQ(Arcs(g.m), (std::vector<TExtremites>{{21, 22, 1, 2}}));
  EXPECT_TRUE(g.plateforme.historiquePanneau5.empty());
}

// With an arc file being added, the arc editor grows to kHauteurModifArcsAjoutFichiers and keeps
// its file list. Otherwise an enlarged editor shrinks back and its list is emptied, while one
// already at kHauteurModifArcs keeps its list.
TEST(IntegreReseauLu, FenetreDeLEditeurDArcs) {
  struct {
    bool ajoutEnCours;
    int32_t hauteur;
    int32_t hauteurAttendue;
    std::size_t fichiersAttendus;
  } const cas[] = {
      {true, kHauteurModifArcs, kHauteurModifArcsAjoutFichiers, 1},
      {false, kHauteurModifArcsAjoutFichiers, kHauteurModifArcs, 0},
      {false, kHauteurModifArcs, kHauteurModifArcs, 1},
  };
  for (const auto& c : cas) {
    TGrapheTest g(0);
    auto& e = g.m.Dialogues.ModifArcs;
    e.AjoutFichierArcsEnCours = c.ajoutEnCours;
    e.Height = c.hauteur;
    e.ListeFichArcs.Ajoute("a2.dat  ( 12 arcs)");
    PoseCopieLue(g.m, {{1}, {}});
    ASSERT_TRUE(IntegreReseauLu(g.m, 0, 1, 0));
    EXPECT_EQ(e.Height, c.hauteurAttendue);
    EXPECT_EQ(e.ListeFichArcs.Elements.size(), c.fichiersAttendus);
  }
}

TEST(IntegreReseauLu, CopieVideOuTropCourteRefusee) {
  // A reader that read nothing leaves an empty copy while the counts passed
  // on are the old ones: the graph in use must stay whole.
  TGrapheTest g(4);
  g.Arc(1, 2, 7);
  g.Arc(3, 4, 7);
  g.plateforme.panneaux[1] = "4 noeuds (n.dat)  ";
  struct {
    int32_t noeuds, arcs;
  } const cas[] = {{4, 2}, {1, 5}, {-1, 0}};
  // The copy holds 2 nodes and 1 arc. Counts of 4,2 or 1,5 ask for more than it holds, and -1 is
  // below any count; each call is refused with one message, three in all.
  for (const auto& c : cas) {
    PoseCopieLue(g.m, {{1, 2}, {{1, 2, 1, 2}}});
    EXPECT_FALSE(IntegreReseauLu(g.m, 0, c.noeuds, c.arcs));
  }
  // The working graph and panel 1 are untouched by all three refusals.
  EXPECT_EQ(g.m.NbNoeuds, 4);
  EXPECT_EQ(g.m.NbArcs, 2);
  EXPECT_EQ(g.m.Noeuds.size(), 5u);
  EXPECT_EQ(g.plateforme.panneaux[1], "4 noeuds (n.dat)  ");
  ASSERT_EQ(g.plateforme.messages.size(), 3u);
  EXPECT_EQ(g.plateforme.messages[0].texte,
            "Le réseau lu ne compte pas 4 noeuds et 2 arcs : le graphe en cours est conservé.");
  EXPECT_EQ(g.plateforme.messages[0].titre, "Chargement du graphe");
}

// The indices are int16_t, so they can name at most 32767 nodes. Grafting keeps the 2 current
// nodes, giving 32769, which is refused; replacing with exactly 32767 is accepted.
TEST(IntegreReseauLu, PasPlusDeNoeudsQueLesIndicesNeNomment) {
  TGrapheTest g(2);
  std::vector<double> codes(32767);
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = 1000.0 + static_cast<double>(i);
  PoseCopieLue(g.m, {codes, {}});
  EXPECT_FALSE(IntegreReseauLu(g.m, 99, 32767, 0)) << "two kept nodes plus the network";
  EXPECT_EQ(g.m.NbNoeuds, 2);
  EXPECT_TRUE(IntegreReseauLu(g.m, 0, 32767, 0));
  EXPECT_EQ(g.m.NbNoeuds, 32767);
}

// Each valuation sets only its own option. "Horaires" shows the five timetable menus and hides
// menUneFois; menConnexionsNodales is active except for "Distance"; menConnexions is active only
// for "Temps". ArcsDeveloppesSepares is cleared in every case.
TEST(AppliqueValuation, OptionEtMenusSelonLaValuation) {
  struct {
    const char* valuation;
    bool distance, temps, dist2Tps, chapHeur, chapHeurJour;
    bool horairesVisibles;
  } const cas[] = {
      {"Distance", true, false, false, false, false, false},       {"Temps", false, true, false, false, false, false},
      {"Distance2Temps", false, false, true, false, false, false}, {"Horaires", false, false, false, true, false, true},
      {"JoursEtHeures", false, false, false, false, true, false},
  };
  const char* const horaires[] = {"menHoraireContrainteDépart", "menHoraireContrainteArrivée",
                                  "menCheminsSurIntervalleHoraire", "menTMSurIntervalleHoraire", "menCMHoraires"};
  for (const auto& c : cas) {
    TModeleTest t;
    t.m.ArcsDeveloppesSepares = true;
    // menConnexions starts inactive so that turning it on for "Temps" shows.
    t.m.Menus.Active("menConnexions", false);
    t.m.Valuation = c.valuation;
    AppliqueValuation(t.m);
    const TOptions& o = t.m.Options;
    EXPECT_EQ(o.Distance, c.distance) << c.valuation;
    EXPECT_EQ(o.Temps, c.temps) << c.valuation;
    EXPECT_EQ(o.Dist2Tps, c.dist2Tps) << c.valuation;
    EXPECT_EQ(o.ChapHeur, c.chapHeur) << c.valuation;
    EXPECT_EQ(o.ChapHeurJour, c.chapHeurJour) << c.valuation;
    for (const char* item : horaires) EXPECT_EQ(t.m.Menus.EstVisible(item), c.horairesVisibles) << item;
    EXPECT_EQ(t.m.Menus.EstVisible("menUneFois"), !c.horairesVisibles) << c.valuation;
    EXPECT_EQ(t.m.Menus.EstActif("menConnexionsNodales"), std::string(c.valuation) != "Distance");
    EXPECT_EQ(t.m.Menus.EstActif("menConnexions"), std::string(c.valuation) == "Temps");
    EXPECT_FALSE(t.m.ArcsDeveloppesSepares);
  }
}

// A valuation outside the table only clears ArcsDeveloppesSepares: Temps is still set, and
// menCMHoraires, shown beforehand, stays shown.
TEST(AppliqueValuation, AutreValuationNeChangeQueLesArcsDeveloppes) {
  TModeleTest t;
  t.m.Valuation = "Temps2Distance";
  t.m.ArcsDeveloppesSepares = true;
  t.m.Menus.Montre("menCMHoraires", true);
  AppliqueValuation(t.m);
  EXPECT_FALSE(t.m.ArcsDeveloppesSepares);
  EXPECT_TRUE(t.m.Options.Temps);
  EXPECT_TRUE(t.m.Menus.EstVisible("menCMHoraires"));
}

}  // namespace

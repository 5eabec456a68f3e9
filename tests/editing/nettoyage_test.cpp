// The cleanings on small graphs where each rule shows: which question comes
// when, what goes and what the arcs name afterwards.
#include "editing/nettoyage.h"

#include <gtest/gtest.h>

#include "platform/texte.h"
#include "support/graphe_test.h"

namespace {

// The switch question text, shared by the isolated-node, loop and disconnected-arc cleanings.
const std::string kDemander = "Voulez-vous demander l'accord avant de supprimer ?";

// Replaces the scripted answers with exactly these.
void Repond(TModeleTest& g, std::initializer_list<TReponse> r) { g.plateforme.reponsesMsgBox.assign(r); }

// Node codes in slot order, from 1 to NbNoeuds.
std::vector<double> Codes(const TModele& m) {
  std::vector<double> c;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) c.push_back(m.Noeuds[i].Code);
  return c;
}

//   node:   1 "A" code 1   2 "B" code 2   3 "A" code 1   4 "C" code 3
//   arcs:   2 -> 3 (by index), 3 -> 4, 1 -> 2
// Nodes 1 and 3 share code 1: the arcs of the one removed go to the one kept.
struct TDeuxNoeudsDuCode1 : TGrapheTest {
  // The population of node 3 decides whether the two code-1 nodes are equal in every field.
  explicit TDeuxNoeudsDuCode1(int32_t population3) : TGrapheTest(4) { Remplit(*this, population3); }
  static void Remplit(TGrapheTest& g, int32_t population3);
};

void TDeuxNoeudsDuCode1::Remplit(TGrapheTest& g, int32_t population3) {
  g.m.Noeuds[3].Code = 1;
  g.m.Noeuds[4].Code = 3;
  for (int i = 1; i <= 4; ++i) g.m.Noeuds[i].Nom = TexteFixe(i == 2 ? "B" : (i == 4 ? "C" : "A"), 50);
  g.m.Noeuds[3].Population = population3;
  // Each arc is made from codes, then its indices are set by hand so that two arc ends point at
  // node 3, the double that goes when the fields are equal.
  g.Arc(2, 1, 1);
  g.m.Arcs[1].IndiceVers = 3;
  g.Arc(1, 3, 1);
  g.m.Arcs[2].IndiceDe = 3;
  g.m.Arcs[2].IndiceVers = 4;
  g.Arc(1, 2, 1);
}

// Equal fields: a single question removes node 3; the arc ends that named it now name node 1, and
// node C, formerly 4, is named by index 3.
TEST(ElimineNoeudsDoubles, ChampsEgauxUneSeuleQuestion) {
  TDeuxNoeudsDuCode1 g(0);
  const auto version = g.m.VersionGraphe;
  ElimineNoeudsDoubles(g.m);
  ASSERT_EQ(g.plateforme.Textes(), std::vector<std::string>{"Noeud double : " + TexteFixe("A", 50) +
                                                            "\nVoulez-vous le supprimer ?"});
  EXPECT_EQ(g.plateforme.messages[0].titre, "Erreur dans le fichier des noeuds");
  EXPECT_EQ(g.plateforme.messages[0].icone, TIcone::Question);
  EXPECT_EQ(Codes(g.m), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(g.m.Eliminations.NbNoeudsDoubles, 1);
  EXPECT_EQ(g.m.Arcs[1].IndiceVers, 1) << "named the removed double: now the kept one";
  EXPECT_EQ(g.m.Arcs[2].IndiceDe, 1);
  EXPECT_EQ(g.m.Arcs[2].IndiceVers, 3) << "node C moved down";
  EXPECT_GT(g.m.VersionGraphe, version);
}

// Population 7 makes the fields differ, so a second question chooses. Oui removes node 1, so the
// kept A, formerly node 3, sits in slot 2 and the codes read 2, 1, 3; Non removes node 3, and node
// 1 keeps population 0.
TEST(ElimineNoeudsDoubles, ChampsDifferentsLaSecondeQuestionChoisit) {
  const struct {
    TReponse reponse;
    const char* garde;  // the population of the node kept
    int32_t population;
  } cas[] = {
      {TReponse::Oui, "the first goes", 7},
      {TReponse::Non, "the second goes", 0},
  };
  for (const auto& c : cas) {
    TDeuxNoeudsDuCode1 g(7);
    // A comma separator shows that X = 1.5 is written with the locale, as 1,5.
    g.m.Locale.SeparateurDecimal = ",";
    g.m.Noeuds[1].X = 1.5f;
    // Oui to the double question, then the case's answer to the choice.
    Repond(g, {TReponse::Oui, c.reponse});
    ElimineNoeudsDoubles(g.m);
    ASSERT_EQ(g.plateforme.messages.size(), 2u) << c.garde;
    const std::string a = TexteFixe("A", 50);
    EXPECT_EQ(g.plateforme.messages[1].texte,
              "Le code est identique mais certains paramètres diffèrent : \n\n" + a + "\t1\t0\t1,5\t0\t0\n" + a +
                  "\t1\t7\t0\t0\t0\n\nOui pour supprimer la première ligne ?\nNon pour supprimer la seconde ligne ?");
    EXPECT_EQ(g.m.NbNoeuds, 3) << c.garde;
    const int32_t k = c.population == 7 ? 2 : 1;  // where the kept A stands
    EXPECT_EQ(g.m.Noeuds[k].Population, c.population) << c.garde;
    EXPECT_EQ(Codes(g.m), c.population == 7 ? (std::vector<double>{2, 1, 3}) : (std::vector<double>{1, 2, 3}));
    // Whichever node goes, every arc end must name a node with its code.
    for (int32_t i = 1; i <= g.m.NbArcs; ++i) {
      const TArc& arc = g.m.Arcs[i];
      EXPECT_EQ(g.m.Noeuds[arc.IndiceDe].Code, arc.dblCodeDe) << c.garde << " arc " << i;
      EXPECT_EQ(g.m.Noeuds[arc.IndiceVers].Code, arc.dblCodeVers) << c.garde << " arc " << i;
    }
  }
}

// Three nodes of code 9 equal in every field: after node 2 goes, node 3 moves into slot 2 and is
// compared again, so two questions remove two nodes.
TEST(ElimineNoeudsDoubles, TroisIdentiquesDeuxQuestions) {
  TGrapheTest g(3);
  for (int i = 1; i <= 3; ++i) g.m.Noeuds[i].Code = 9, g.m.Noeuds[i].Nom = "X";
  ElimineNoeudsDoubles(g.m);
  EXPECT_EQ(g.plateforme.messages.size(), 2u);
  EXPECT_EQ(g.m.Eliminations.NbNoeudsDoubles, 2);
  EXPECT_EQ(g.m.NbNoeuds, 1);
}

// A Non to the first question leaves both nodes and asks nothing more.
TEST(ElimineNoeudsDoubles, NonLaisseLeDouble) {
  TDeuxNoeudsDuCode1 g(0);
  Repond(g, {TReponse::Non});
  ElimineNoeudsDoubles(g.m);
  EXPECT_EQ(g.plateforme.messages.size(), 1u);
  EXPECT_EQ(g.m.NbNoeuds, 4);
  EXPECT_EQ(g.m.Eliminations.NbNoeudsDoubles, 0);
}

//   nodes 1..5, arcs 2 -> 4 only: 1, 3 and 5 are isolated.
TEST(ElimineNoeudsIsoles, LaQuestionDuCommutateurVientUneFois) {
  const struct {
    std::initializer_list<TReponse> reponses;
    std::vector<double> restent;
    int nbQuestions;
    const char* raison;
  } cas[] = {
      {{TReponse::Oui, TReponse::Oui, TReponse::Non, TReponse::Oui}, {2, 3, 4}, 4, "asked for each node"},
      {{TReponse::Non, TReponse::Non}, {2, 4}, 2, "No to the node and to the switch: removed all the same"},
      {{TReponse::Non, TReponse::Oui, TReponse::Non, TReponse::Non}, {1, 2, 3, 4, 5}, 4, "No to every node"},
  };
  for (const auto& c : cas) {
    TGrapheTest g(5);
    g.Arc(2, 4, 1);
    g.plateforme.reponsesMsgBox.assign(c.reponses);
    ElimineNoeudsIsoles(g.m);
    EXPECT_EQ(Codes(g.m), c.restent) << c.raison;
    ASSERT_EQ(static_cast<int>(g.plateforme.messages.size()), c.nbQuestions) << c.raison;
    EXPECT_EQ(g.plateforme.messages[0].texte, "Noeud isolé : \n\nN1\t1\t0\t0\t0\t0\n\nVoulez-vous le supprimer ?");
    EXPECT_EQ(g.plateforme.messages[1].texte, kDemander) << c.raison;
    EXPECT_EQ(g.m.Eliminations.NbNoeudsIsoles, 5 - static_cast<int>(c.restent.size()));
    // The arc from node 2 sits at index 2 only while node 1 remains.
    EXPECT_EQ(g.m.Arcs[1].IndiceDe, 1 + (c.restent[0] == 1 ? 1 : 0));
    EXPECT_EQ(g.m.Noeuds[g.m.Arcs[1].IndiceVers].Code, 4) << c.raison;
  }
}

TEST(ElimineBoucles, LeCommutateurSuitChaqueBoucleJusquANon) {
  TGrapheTest g(3);
  g.Arc(1, 1, 1);
  g.Arc(1, 2, 1);
  g.Arc(2, 2, 1);
  g.Arc(3, 3, 1);
  // Loop 1 kept and the switch left on; loop 2 kept but the switch turned
  // off, so it goes, and so does loop 3, moved into its slot, unasked.
  Repond(g, {TReponse::Non, TReponse::Oui, TReponse::Non, TReponse::Non});
  ElimineBoucles(g.m);
  const std::vector<std::string> attendu = {"Boucle : de  1 à 1\n\nVoulez-vous la supprimer ?", kDemander,
                                            "Boucle : de  2 à 2\n\nVoulez-vous la supprimer ?", kDemander};
  // The switch question follows each loop question, not only the first one.
  EXPECT_EQ(g.plateforme.Textes(), attendu);
  EXPECT_EQ(g.plateforme.messages[0].titre, "Erreur dans le fichier des arcs");
  EXPECT_EQ(g.m.NbArcs, 2) << "loop 1 kept, the two others removed";
  EXPECT_EQ(g.m.Arcs[1].dblCodeDe, 1);
  EXPECT_EQ(g.m.Arcs[2].dblCodeVers, 2);
  EXPECT_EQ(g.m.Eliminations.NbBoucles, 2);
}

//   nodes 1, 2, and 2 again; arcs 1 -> 2 (connected though 2 is there twice),
//   1 -> 7 and 8 -> 2 (disconnected).
TEST(SupprimeArcsDeconnectes, LeCommutateurVientAvantToutArc) {
  const struct {
    bool sansDemander;
    std::initializer_list<TReponse> reponses;
    std::vector<std::string> textes;
    int32_t restent;
  } cas[] = {
      {false, {TReponse::Oui, TReponse::Non, TReponse::Oui},
       {kDemander, "Arc déconnecté : \n\n1\t7\t4\t10\t10\n\nVoulez-vous le supprimer ?",
        "Arc déconnecté : \n\n8\t2\t4\t10\t10\n\nVoulez-vous le supprimer ?",
        "Nombre d'arcs déconnectés supprimés : 1"},
       2},
      {false, {TReponse::Non}, {kDemander, "Nombre d'arcs déconnectés supprimés : 2"}, 1},
      {true, {}, {"Nombre d'arcs déconnectés supprimés : 2"}, 1},
  };
  for (const auto& c : cas) {
    TGrapheTest g(3);
    g.m.Noeuds[3].Code = 2;
    g.Arc(1, 2, 4);
    g.Arc(1, 7, 4);
    g.Arc(8, 2, 4);
    g.m.SupprimeArcsSansDemander = c.sansDemander;
    g.plateforme.reponsesMsgBox.assign(c.reponses);
    SupprimeArcsDeconnectes(g.m);
    EXPECT_EQ(g.plateforme.Textes(), c.textes);
    // The closing count has no title and no icon.
    EXPECT_EQ(g.plateforme.messages.back().titre, "");
    EXPECT_EQ(g.plateforme.messages.back().icone, TIcone::Aucune);
    EXPECT_EQ(g.m.NbArcs, c.restent);
    // Arc 1 -> 2 is connected, so it stays first in every case.
    EXPECT_EQ(g.m.Arcs[1].dblCodeVers, 2);
  }
}

// Arc 3 reverses arc 1 and goes; arc 4 slides into slot 3 and differs in mode; arc 5 slides into
// slot 4 and goes; the mode-0 pair is never compared. The slots then hold the arcs first numbered
// 1, 2, 4, 6, 7.
TEST(ElimineArcsDoubles, MemeModeDansLesDeuxSensEtOrdreGarde) {
  TGrapheTest g(3);
  g.Arc(1, 2, 4, 600, 610);  // kept
  g.Arc(2, 3, 4, 700, 710);  // kept
  g.Arc(2, 1, 4, 800, 810);  // the reverse of arc 1: goes
  g.Arc(1, 2, 5, 900, 910);  // another mode: kept
  g.Arc(1, 2, 4, 1000, 1010);  // a third copy: goes
  g.Arc(3, 1, 0);            // mode 0: kept
  g.Arc(3, 1, 0);            // mode 0 again: kept
  for (int i = 1; i <= 7; ++i) g.m.Arcs[i].Texte1 = "slot" + std::to_string(i), g.m.Arcs[i].NumeroLigne = i;
  ElimineArcsDoubles(g.m);
  EXPECT_EQ(g.plateforme.Textes(), std::vector<std::string>{" 2  arc(s) a(ont) été éliminé(s)"});
  EXPECT_EQ(g.plateforme.messages[0].titre, "Résultat du traitement");
  EXPECT_EQ(g.plateforme.messages[0].icone, TIcone::Information);
  ASSERT_EQ(g.m.NbArcs, 5);
  ASSERT_EQ(g.m.Arcs.size(), 6u);
  // NumeroLigne and HeureDepart move down with their arc while Texte1 does not; arcs 6 and 7 were
  // given no departure, so 0 is expected.
  const int32_t lignes[] = {0, 1, 2, 4, 6, 7};
  const int16_t departs[] = {0, 600, 700, 900, 0, 0};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(g.m.Arcs[i].NumeroLigne, lignes[i]) << "the moved arcs keep their own fields";
    EXPECT_EQ(g.m.Arcs[i].HeureDepart, departs[i]);
    EXPECT_EQ(g.m.Arcs[i].Texte1, "slot" + std::to_string(i)) << "the derived fields stay in the slot";
  }
  EXPECT_EQ(g.m.Eliminations.NbArcsDoubles, 2);
}

// A triangle has no double, isolated node, loop, disconnected arc or double arc: only the two
// closing counts are shown and the graph version stays the same.
TEST(Nettoyage, GrapheSainAucuneQuestion) {
  TGrapheTest g(3);
  g.Arc(1, 2, 1);
  g.Arc(2, 3, 1);
  g.Arc(3, 1, 1);
  const auto version = g.m.VersionGraphe;
  ElimineNoeudsDoubles(g.m);
  ElimineNoeudsIsoles(g.m);
  ElimineBoucles(g.m);
  SupprimeArcsDeconnectes(g.m);
  ElimineArcsDoubles(g.m);
  EXPECT_EQ(g.plateforme.Textes(), (std::vector<std::string>{"Nombre d'arcs déconnectés supprimés : 0",
                                                             " 0  arc(s) a(ont) été éliminé(s)"}));
  EXPECT_EQ(g.m.VersionGraphe, version) << "nothing removed, nothing changed";
}

// 40000 loops exceed 32767, the largest int16_t, so the loop count must be kept in a wider type.
// Non to the first loop and Non to the switch remove every loop, the first one included.
TEST(Nettoyage, LesCompteursPassent32767) {
  TGrapheTest g(2);
  for (int i = 0; i < 40000; ++i) g.Arc(1, 1, 1);
  g.m.SupprimeArcsSansDemander = true;
  Repond(g, {TReponse::Non, TReponse::Non});
  ElimineBoucles(g.m);
  EXPECT_EQ(g.m.Eliminations.NbBoucles, 40000);
  EXPECT_EQ(g.m.NbArcs, 0);
}

}  // namespace

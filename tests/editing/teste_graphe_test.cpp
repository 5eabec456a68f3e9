/*
 * Tests the validity-test dialog of the graph editor. btnOK_Click calls the dialog's Masque hook,
 * removes what the ticked boxes ask for, rebuilds indices and node values, and reports five
 * counters in an information box. btnAnnuler_Click only hides the dialog. The edit command
 * installed by InstalleCommandesEdition shows it. Counters whose boxes are unticked are reported
 * with the values they held before, and surviving value records are re-pointed at the node slots.
 */
#include "editing/teste_graphe.h"

#include <gtest/gtest.h>

#include "display/vue.h"
#include "editing/commandes_edition.h"
#include "support/graphe_test.h"

namespace {

const char* const kTitreResultats = "Résultats du test de validité des fichiers...";

TEST(TesteGraphe, LesCompteursDesCasesNonCocheesRestent) {
  TGrapheTest g(3);
  g.Arc(1, 2, 4);
  g.Arc(2, 1, 4);
  g.Arc(2, 3, 4);
  TEliminations& e = g.m.Eliminations;
  // Arbitrary preset counters, so the report shows which ones the run recomputed; 40000 shows a
  // counter is printed whole.
  e.NbNoeudsDoubles = 3, e.NbNoeudsIsoles = 40000, e.NbBoucles = 5, e.NbArcsDoubles = 6, e.NbArcsDeconnectes = 7;
  TEtatTesteGraphe& t = e.TesteGraphe;
  // The double-arc box is not cleared here, and its counter comes out as 1 in place of the preset
  // 6, while the four unticked counters are reported as preset.
  t.chkNDbles = t.chkNIsolés = t.chkBoucles = t.chkADeconnectés = false;
  int masque = 0;
  t.Masque = [&] { ++masque; };
  btnOK_Click(g.m);
  EXPECT_EQ(masque, 1);
  // The results box is the second message of the run.
  ASSERT_EQ(g.plateforme.messages.size(), 2u);
  EXPECT_EQ(g.plateforme.messages[1].texte,
            "Nombre de noeuds doubles éliminés :  3\n"
            "Nombre de noeuds isolés éliminés :  40000\n"
            "Nombre de boucles éliminées :  5\n"
            "Nombre d'arcs doubles éliminés :  1\n"
            "Nombre d'arcs déconnectés éliminés :  7");
  EXPECT_EQ(g.plateforme.messages[1].titre, kTitreResultats);
  EXPECT_EQ(g.plateforme.messages[1].icone, TIcone::Information);
  // The index rebuild run by OK finds both ends of all three arcs.
  EXPECT_EQ(g.plateforme.panneaux[5], "Aucun arc déconnecté");
}

//   nodes 1 "A", 2 "A" again (code 1), 3, 4 (isolated), 5
//   arcs 1 -> 3, 3 -> 5 by the second A's index, a loop 5 -> 5, 5 -> 9
//   (no node 9), 3 -> 1 twice and 3 -> 5.
TEST(TesteGraphe, OkNettoieReconstruitEtProjette) {
  TGrapheTest g(5);
  // Node 2 gets node 1's code and name, which makes it a double of node 1.
  g.m.Noeuds[2].Code = 1;
  g.m.Noeuds[2].Nom = g.m.Noeuds[1].Nom;
  for (int i = 1; i <= 5; ++i) {
    g.m.Noeuds[i].X = static_cast<float>(10 * i);
    g.m.Noeuds[i].Y = static_cast<float>(i);
    // 999 is a screen position no projection of these coordinates gives, so a recomputed slot is
    // visible.
    g.m.Noeuds[i].XEcran = 999;
  }
  g.Arc(1, 3, 4);
  g.Arc(3, 1, 4);
  // Arc 2 keeps code 1 as its end but points at the second "A" by index.
  g.m.Arcs[2].IndiceVers = 2;
  g.Arc(5, 5, 4);
  g.Arc(5, 9, 4);
  g.Arc(3, 1, 4);
  g.Arc(3, 1, 4);
  g.Arc(3, 5, 4);
  TValeurs& v = g.m.Valeurs;
  v.ValeursNoeuds.assign(6, TNoeudValeur{});
  v.FacteursCercles.assign(6, 1.0f);
  // Value record p points at node p, with its code and the value p, so each record can be followed
  // to the slot its node lands in.
  for (int p = 1; p <= 5; ++p) v.ValeursNoeuds[p] = {static_cast<int16_t>(p), g.m.Noeuds[p].Code, 1.0f * p};
  // Yes to everything, as the scripted platform answers by default.
  btnOK_Click(g.m);
  // Nodes 2 (double) and 4 (isolated) go; 1, 3 and 5 move to slots 1 to 3.
  ASSERT_EQ(g.m.NbNoeuds, 3);
  EXPECT_EQ(g.m.Noeuds[1].Code, 1);
  EXPECT_EQ(g.m.Noeuds[2].Code, 3);
  EXPECT_EQ(g.m.Noeuds[3].Code, 5);
  // The loop and the arc to code 9 go. The four arcs joining 1 and 3 in either direction keep one,
  // which gives the 3 doubles, and 3→5 remains.
  ASSERT_EQ(g.m.NbArcs, 2);
  for (int32_t i = 1; i <= g.m.NbArcs; ++i) {
    EXPECT_EQ(g.m.Noeuds[g.m.Arcs[i].IndiceDe].Code, g.m.Arcs[i].dblCodeDe);
    EXPECT_EQ(g.m.Noeuds[g.m.Arcs[i].IndiceVers].Code, g.m.Arcs[i].dblCodeVers);
  }
  for (int p = 1; p <= 5; ++p) {
    const TNoeudValeur& x = v.ValeursNoeuds[p];
    // Each value record either follows a live node with the same code or is cleared to index 0 and
    // value 0.
    EXPECT_TRUE(x.Indice == 0 ? x.Valeur == 0 : g.m.Noeuds[x.Indice].Code == x.Code) << p;
  }
  EXPECT_EQ(v.ValeursNoeuds[2].Indice, 1) << "the double's value on the node kept";
  EXPECT_EQ(v.ValeursNoeuds[4].Indice, 0) << "the isolated node's value gone";
  EXPECT_EQ(g.plateforme.messages.back().texte,
            "Nombre de noeuds doubles éliminés :  1\n"
            "Nombre de noeuds isolés éliminés :  1\n"
            "Nombre de boucles éliminées :  1\n"
            "Nombre d'arcs doubles éliminés :  3\n"
            "Nombre d'arcs déconnectés éliminés :  1");
  // The screen positions are those of the nodes now in the slots.
  std::vector<float> xs;
  for (int i = 1; i <= 3; ++i) xs.push_back(g.m.Noeuds[i].XEcran);
  ProjetteNoeuds(g.m);
  // Projecting again changes nothing, so OK already projected with the nodes now in the slots.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.m.Noeuds[i].XEcran, xs[i - 1]) << i;
  EXPECT_NE(xs[1], 999.0f);
  // Resized to four entries here, whereas SupprimeNoeud alone leaves this order at its old length.
  EXPECT_EQ(g.m.OrdreNoeuds.size(), 4u);
  EXPECT_TRUE(g.m.GrapheAEnregistrer) << "a cleaned graph is asked about when quitting";
}

// The command name is looked up in the table filled by InstalleCommandesEdition; cancelling shows
// no box and removes nothing.
TEST(TesteGraphe, LeMenuMontreAnnulerMasque) {
  TGrapheTest g;
  InstalleCommandesEdition(g.m);
  int montre = 0, masque = 0;
  g.m.Eliminations.TesteGraphe.Montre = [&] { ++montre; };
  g.m.Eliminations.TesteGraphe.Masque = [&] { ++masque; };
  g.m.Commandes.Execute("menTestValiditéFichiers");
  EXPECT_EQ(montre, 1);
  btnAnnuler_Click(g.m);
  EXPECT_EQ(masque, 1);
  EXPECT_TRUE(g.plateforme.messages.empty());
  EXPECT_TRUE(g.m.CalculChemins.Services.SupprimeArcsDeconnectes) << "the node hierarchy's hook";
}

}  // namespace

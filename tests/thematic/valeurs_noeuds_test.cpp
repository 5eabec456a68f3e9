/*
 * Checks how node values are built from the node-value records, ordered, and turned into circle
 * size factors. Records fills NoeudsVal from index 1 and sets the three record counts to the same
 * size; R builds one record. CalculeValeursNoeuds matches each node to a record by code according
 * to a key string, and TrieValeursNoeuds reorders the results. DimensionneRonds derives
 * FacteursCercles against maxima that the model keeps between calls, so the order of calls within
 * a test changes the expected factors.
 */
#include "thematic/valeurs_noeuds.h"

#include <gtest/gtest.h>

#include "support/modele_test.h"
#include "thematic/fixtures_valeurs.h"

namespace {

void Records(TModele& m, const std::vector<TNoeudValeur>& r) {
  // Index 0 is left as an empty record; reads start at 1.
  m.Valeurs.NoeudsVal.assign(r.size() + 1, TNoeudValeur{});
  for (std::size_t i = 0; i < r.size(); ++i) m.Valeurs.NoeudsVal[i + 1] = r[i];
  // The read count and both value counts are made equal, so every key sees the same records.
  m.Valeurs.NbNoeudsVal1 = m.Valeurs.NbNoeudsValLus = m.Valeurs.NbNoeudsVal2 = static_cast<int32_t>(r.size());
}

TNoeudValeur R(double code, float v1, float v2) {
  TNoeudValeur r;
  r.Code = code;
  r.Valeur1 = v1;
  r.Valeur2 = v2;
  return r;
}

TEST(ValeursNoeuds, ValeurEtValeurDeClasseSelonLaCle) {
  struct Cas {
    std::string cle;
    int classesDiff;
    bool abs;
    float valeur, classe;
  };
  // One node, value 1 = 30, value 2 = 10.
  const std::vector<Cas> cas = {
      {"Valeur1", 0, true, 30, 0},
      {"Valeur1", 1, true, 30, 20},
      {"Valeur1", 1, false, 30, 200},
      {"Valeur2", 1, true, 10, 20},
      {"Multiplication", 1, true, 300, 0},
      {"Différences absolues", 0, true, 20, 0},
      {"Différences absolues", 1, true, 20, 30},
      {"Différences absolues", 1, false, 20, 10},
      {"Différences relatives", 0, true, 200, 200},
      {"Différences relatives", 1, true, 200, 20},
      {"Inconnue", 1, true, 0, 0},
  };
  for (const auto& c : cas) {
    TModeleValeurs t;
    AjouteNoeuds(t.m, {5});
    Records(t.m, {R(5, 30, 10)});
    t.m.Valeurs.Statistiques.CocheClassesDifférences = c.classesDiff;
    t.m.Valeurs.Statistiques.ClasseDiffAbs = c.abs;
    CalculeValeursNoeuds(t.m, c.cle);
    const TNoeudValeur& e = t.m.Valeurs.ValeursNoeuds[1];
    EXPECT_FLOAT_EQ(e.Valeur, c.valeur) << c.cle << " " << c.classesDiff << c.abs;
    EXPECT_FLOAT_EQ(e.ValeurClasse, c.classe) << c.cle << " " << c.classesDiff << c.abs;
    // Indice holds the node number, 1 here; an unknown key sets nothing.
    EXPECT_EQ(e.Indice, c.cle == "Inconnue" ? 0 : 1) << c.cle;
  }
}

TEST(ValeursNoeuds, DifferenceRelativeSurValeur2Nulle) {
  TModeleValeurs t;
  AjouteNoeuds(t.m, {5});
  Records(t.m, {R(5, 3, 0)});
  t.m.Valeurs.Statistiques.CocheClassesDifférences = 1;
  t.m.Valeurs.Statistiques.ClasseDiffAbs = false;
  CalculeValeursNoeuds(t.m, "Différences relatives");
  // With value 2 at zero, the relative value is expected to be 0 instead of coming from a division
  // by zero, while the class value is 300.
  EXPECT_EQ(t.m.Valeurs.ValeursNoeuds[1].Valeur, 0);
  EXPECT_EQ(t.m.Valeurs.ValeursNoeuds[1].ValeurClasse, 300);
}

// Nodes: 1:code 1  2:code 2  3:code 1 (same code as node 1)
TEST(ValeursNoeuds, CodesDoublesEtRecordsDoubles) {
  TModeleValeurs t;
  AjouteNoeuds(t.m, {1, 2, 1});
  Records(t.m, {R(1, 10, 0), R(2, 20, 0), R(2, 25, 0)});
  CalculeValeursNoeuds(t.m, "Valeur1");
  const auto& v = t.m.Valeurs.ValeursNoeuds;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[1].Valeur, 10);
  EXPECT_EQ(v[2].Valeur, 25);  // the later record of the code
  EXPECT_EQ(v[3].Indice, 0);   // the higher node of a shared code gets nothing
  EXPECT_EQ(v[3].Valeur, 0);
  // FacteursCercles is sized with ValeursNoeuds: slot 0 plus one per node.
  EXPECT_EQ(t.m.Valeurs.FacteursCercles.size(), 4u);
}

TEST(ValeursNoeuds, CompteDesRecordsNonTrouves) {
  TModeleValeurs t;
  std::vector<double> codes;
  // 117 nodes coded 1 to 117 against 120 records, so codes 118 to 120 match no node.
  for (int i = 1; i <= 117; ++i) codes.push_back(i);
  AjouteNoeuds(t.m, codes);
  std::vector<TNoeudValeur> r;
  for (int i = 1; i <= 120; ++i) r.push_back(R(i, 1, 1));
  Records(t.m, r);
  // Panel 5 is preset, so the test can tell whether a call wrote to it.
  t.plateforme.panneaux[5] = "avant";
  CalculeValeursNoeuds(t.m, "Valeur1");
  EXPECT_EQ(t.plateforme.panneaux[5], "3 sur 120 noeuds valeurs 1 non trouvés");
  CalculeValeursNoeuds(t.m, "Valeur2");
  EXPECT_EQ(t.plateforme.panneaux[5], "3 sur 120 noeuds valeurs 2 non trouvés");
  t.plateforme.panneaux[5] = "avant";
  CalculeValeursNoeuds(t.m, "Multiplication");
  // The Multiplication key writes no count to the panel.
  EXPECT_EQ(t.plateforme.panneaux[5], "avant");

  // With every record matched, no count is written either.
  r.resize(117);
  Records(t.m, r);
  CalculeValeursNoeuds(t.m, "Valeur1");
  EXPECT_EQ(t.plateforme.panneaux[5], "avant");
}

TEST(ValeursNoeuds, PopulationsEtGrapheVide) {
  TModeleValeurs t;
  // The 1500 and 300 given here come back as the Populations values. The record for code 1, with
  // its 9s, plays no part for this key.
  AjouteNoeud(t.m, "A", 1, 1500, 0, 0, 0);
  AjouteNoeud(t.m, "B", 2, 300, 0, 0, 0);
  Records(t.m, {R(1, 9, 9)});
  CalculeValeursNoeuds(t.m, "Populations");
  EXPECT_EQ(t.m.Valeurs.ValeursNoeuds[1].Valeur, 1500);
  EXPECT_EQ(t.m.Valeurs.ValeursNoeuds[2].Indice, 2);
  EXPECT_EQ(t.m.Valeurs.ValeursNoeuds[2].Valeur, 300);

  TModeleValeurs vide;
  Records(vide.m, {R(1, 9, 9)});
  CalculeValeursNoeuds(vide.m, "Valeur1");
  // With no nodes, only the empty slot 0 remains.
  EXPECT_EQ(vide.m.Valeurs.ValeursNoeuds.size(), 1u);
}

TEST(TriValeursNoeuds, DecroissantEnValeurAbsolueEtStable) {
  TModeleValeurs t;
  AjouteNoeuds(t.m, {1, 2, 3, 4, 5, 6});
  auto& v = t.m.Valeurs;
  v.ValeursNoeuds.assign(7, TNoeudValeur{});
  v.FacteursCercles.assign(7, 0.0f);
  // Nodes 1 to 6 get 3, −7, 7, 0, 3, 10; index 0 is unused.
  const float valeurs[] = {0, 3, -7, 7, 0, 3, 10};
  for (int i = 1; i <= 6; ++i) {
    v.ValeursNoeuds[i].Indice = static_cast<int16_t>(i);
    v.ValeursNoeuds[i].Valeur = valeurs[i];
    // A distinct factor per node shows that FacteursCercles moves with its entry during the sort.
    v.FacteursCercles[i] = 100.0f * i;
  }
  TrieValeursNoeuds(t.m);
  // Ties keep their first order: −7 (node 2) comes before 7 (node 3), and node 1 comes before node
  // 5 for the two 3s.
  const int16_t ordre[] = {0, 6, 2, 3, 1, 5, 4};  // 10, -7, 7, 3, 3, 0
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(v.ValeursNoeuds[i].Indice, ordre[i]) << i;
    EXPECT_EQ(v.FacteursCercles[i], 100.0f * ordre[i]) << i;
  }
}

// One sizing case: the reference maximum, the value sized against it, and the expected factor.
struct CasTaille {
  const char* raison;
  float maximum;
  float valeur;
  float facteur;
};

TEST(DimensionnementRonds, BandesDuMaximumDeReference) {
  // Every case fits factor = value × 1000 / maximum, e.g. 10 × 1000 / 50 = 200 and 1 × 1000 / 2 =
  // 500. A zero maximum is taken as 1.
  const std::vector<CasTaille> cas = {
      {"maximum 50 : valeurs x 20", 50, 10, 200},
      {"maximum 1000 : les valeurs", 1000, 10, 10},
      {"maximum 1000,5 : mis à l'échelle", 1000.5f, 10, 10.0f * 1000.0f / 1000.5f},
      {"maximum 0 : pris pour 1", 0, 0, 0},
      {"petit maximum", 2, 1, 500},
  };
  for (const auto& c : cas) {
    TModeleValeurs t;
    AjouteNoeuds(t.m, {1, 2});
    auto& v = t.m.Valeurs;
    v.ValeursNoeuds.assign(3, TNoeudValeur{});
    v.FacteursCercles.assign(3, 0.0f);
    // Node 1 carries the maximum as a negative number, so the maximum is taken by size.
    v.ValeursNoeuds[1].Valeur = -c.maximum;
    v.ValeursNoeuds[2].Valeur = c.valeur;
    DimensionneRonds(t.m, "Valeur1");
    EXPECT_FLOAT_EQ(v.FacteursCercles[2], c.facteur) << c.raison;
    EXPECT_EQ(t.m.Affichage.MaximumValeurs, c.maximum) << c.raison;
    // MaximumValeurs keeps the raw maximum, while MaximumReference replaces 0 by 1.
    EXPECT_EQ(v.MaximumReference, c.maximum == 0 ? 1 : c.maximum) << c.raison;
  }
}

TEST(DimensionnementRonds, ValeursDeuxEtPopulationsSurLEchelleDeLaValeur1) {
  TModeleValeurs t;
  AjouteNoeuds(t.m, {1});
  auto& v = t.m.Valeurs;
  v.ValeursNoeuds.assign(2, TNoeudValeur{});
  v.FacteursCercles.assign(2, 0.0f);
  v.ValeursNoeuds[1].Valeur = 4;
  DimensionneRonds(t.m, "Valeur2");  // before any value-1 drawing: M = 1
  // 4 × 1000 / 1 = 4000.
  EXPECT_EQ(v.FacteursCercles[1], 4000);
  DimensionneRonds(t.m, "Populations");
  EXPECT_EQ(v.FacteursCercles[1], 4000);

  v.ValeursNoeuds[1].Valeur = 2000;
  DimensionneRonds(t.m, "Valeur1");
  v.ValeursNoeuds[1].Valeur = 500;
  DimensionneRonds(t.m, "Populations");
  // After the Valeur1 pass with 2000, populations share that reference: 500 × 1000 / 2000 = 250.
  EXPECT_EQ(v.FacteursCercles[1], 250);
  DimensionneRonds(t.m, "Multiplication");
  // Multiplication is expected to give the value itself, 500, here.
  EXPECT_EQ(v.FacteursCercles[1], 500);
}

TEST(DimensionnementRonds, BlindageDesDifferences) {
  TModeleValeurs t;
  AjouteNoeuds(t.m, {1});
  auto& v = t.m.Valeurs;
  v.ValeursNoeuds.assign(2, TNoeudValeur{});
  v.FacteursCercles.assign(2, 0.0f);
  v.ValeursNoeuds[1].Valeur = 2000;
  DimensionneRonds(t.m, "Différences absolues");
  // The first pass stores its maximum.
  EXPECT_EQ(v.MaximumDiffAbsolues, 2000);
  v.ValeursNoeuds[1].Valeur = 4000;
  DimensionneRonds(t.m, "Différences absolues");
  EXPECT_EQ(v.FacteursCercles[1], 1000);  // unlocked: its own maximum
  // Locking keeps the stored 2000 as the reference: 4000 × 1000 / 2000 = 2000.
  v.Statistiques.BlindageEchDifAbs = 1;
  DimensionneRonds(t.m, "Différences absolues");
  EXPECT_EQ(v.FacteursCercles[1], 2000);  // locked: the first maximum
  EXPECT_EQ(v.MaximumDiffAbsolues, 2000);
  // Relative differences keep a maximum of their own, apart from the absolute one.
  DimensionneRonds(t.m, "Différences relatives");
  EXPECT_EQ(v.MaximumDiffRelatives, 4000);
}

TEST(DimensionnementRonds, TableSansRecordSignaleSonErreur) {
  TModeleValeurs t;
  // With no node and no value table, sizing for Valeur1 reports one error box.
  DimensionneRonds(t.m, "Valeur1");
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Erreur dans le dimensionnement des ronds");
  EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Exclamation);
  EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur");
  DimensionneRonds(t.m, "Valeur2");  // needs no record
  EXPECT_EQ(t.plateforme.messages.size(), 1u);
}

}  // namespace

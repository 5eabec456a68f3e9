/*
 * Checks the build of the minimal-arc matrix for single valuations, and of the matrices that the
 * Floyd runs start from. PrepareMatriceArcsMinimaux fills MatArcsMin from the arcs;
 * InitialiseMatricesFloyd then fills CheMin, CheMinPL, MatPrec and MatFloyd from it. With the
 * heavy-goods option, it adds the ferry time to MatArcsMin, MatFloyd and CheMinPL and a rest rule
 * to CheMinPL alone, and must neither repeat that addition nor misplace it across runs. Reused
 * matrices are spoilt byte by byte to show they are rewritten whole. Memory limits, timetable
 * valuations, and the menus and ini entry that ChoisitValuation sets complete the cases.
 */
#include "paths/arcs_minimaux.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>

#include "paths/floyd.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

TEST(PrepareMatriceArcsMinimaux, DeuxArcsLePlusCourtEtLePremierAEgalite) {
  //  1 --12 (route)--> 2,  1 --10 (autoroute)--> 2 ; 2 --7 (rue)--> 3, 2 --7 (route)--> 3
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRoute, 12, 60);
  Arc(t.m, 1, 2, kAutoroute, 10, 60);
  Arc(t.m, 2, 3, kRue, 7, 60);
  Arc(t.m, 2, 3, kRoute, 7, 60);
  t.m.Valuation = "Distance";
  PrepareMatriceArcsMinimaux(t.m);
  const auto& a = t.m.Chemins.MatArcsMin;
  EXPECT_EQ(a(1, 2).Valeur, 10);
  EXPECT_EQ(a(1, 2).Mode, kAutoroute);
  // The reverse cell of a two-way mode is written with the pair's value.
  EXPECT_EQ(a(2, 1).Valeur, 10);
  EXPECT_EQ(a(2, 1).Mode, kAutoroute);
  // Equal values: the first arc stays; it is one-way, so (3, 2) stays empty.
  EXPECT_EQ(a(2, 3).Mode, kRue);
  EXPECT_EQ(a(3, 2).Valeur, 0);
  EXPECT_TRUE(t.m.Menus.EstActif("menVisuMatArcsMin"));
  EXPECT_TRUE(t.m.Menus.EstActif("menChemins"));
  // The hourglass depth ends back at 0 after the build.
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST(PrepareMatriceArcsMinimaux, ValuationDeuxValeursLaisseeParUnIndicateur) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRoute, 12, 60);
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  t.m.Menus.Active("menVisuMatArcsMin", false);
  t.m.Menus.Active("menChemins", false);
  // A second arc 1 -> 2 of time 1 would win under Temps, yet the cell keeps 60: the two-value
  // valuation does not rebuild the matrix, though it turns both menus back on and hides the
  // arrival-constraint timetable menu.
  t.m.Valuation = "Temps2Distance";
  Arc(t.m, 1, 2, kRoute, 1, 1);
  PrepareMatriceArcsMinimaux(t.m);
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, 60);  // kept as built under "Temps"
  EXPECT_TRUE(t.m.Menus.EstActif("menVisuMatArcsMin"));
  EXPECT_TRUE(t.m.Menus.EstActif("menChemins"));
  EXPECT_FALSE(t.m.Menus.EstVisible("menHoraireContrainteArrivée"));
}

TEST(PrepareMatriceArcsMinimaux, HorairesAvecDijkstraNeTouchePasLaMatrice) {
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRoute, 12, 60);
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  t.m.Menus.Montre("menHoraireContrainteArrivée", true);
  t.m.Valuation = "Horaires";
  t.m.Options.AlgoDijkstra = true;
  Arc(t.m, 2, 3, kRoute, 12, 60);
  // Under Horaires with Dijkstra, the matrix keeps its Temps build ((2,3) stays 0 despite the new
  // arc), and the timetable tables are sized instead: N is 3 nodes, and DebutArcsNoeud has N + 2
  // entries.
  PrepareMatriceArcsMinimaux(t.m);
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, 60);
  EXPECT_EQ(t.m.Chemins.MatArcsMin(2, 3).Valeur, 0);
  EXPECT_EQ(t.m.TablesHoraires.pCheMin.N(), 3u);
  EXPECT_EQ(t.m.TablesHoraires.pCheMin.S(), 1u);
  EXPECT_EQ(t.m.TablesHoraires.DebutArcsNoeud.size(), 5u);  // 0..N + 1
  EXPECT_TRUE(t.m.Menus.EstVisible("menHoraireContrainteArrivée"));
}

TEST(InitialiseMatricesFloyd, PaireSansArcEtBoucle) {
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRoute, 12, 60);
  Arc(t.m, 3, 3, kRoute, 1, 5);  // a loop arc
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  const auto& c = t.m.Chemins;
  // 32000 is what MatFloyd holds for a pair with no arc; CheMin and MatPrec hold zeros there.
  EXPECT_EQ(c.MatFloyd(1, 3), 32000);
  // Without heavy goods nothing reads CheMinPL: it is not built.
  EXPECT_TRUE(c.CheMinPL.EstVide());
  EXPECT_EQ(c.CheMin(1, 3).Mode, 0);
  EXPECT_EQ(c.MatPrec(1, 3).Precedent, 0);
  EXPECT_EQ(c.MatPrec(1, 3).Mode, 0);
  EXPECT_EQ(c.MatPrec(1, 3).Valeur, 0);
  EXPECT_EQ(c.MatFloyd(1, 2), 60);
  EXPECT_EQ(c.CheMin(1, 2).Mode, kRoute);
  // The route is two-way, so the reverse pair 2,1 gets 2 as its predecessor.
  EXPECT_EQ(c.MatPrec(2, 1).Precedent, 2);
  // The loop: diagonals 0, but the predecessor knows the arc.
  EXPECT_EQ(c.MatFloyd(3, 3), 0);
  EXPECT_EQ(c.MatPrec(3, 3).Precedent, 3);
  EXPECT_EQ(c.MatPrec(3, 3).Mode, kRoute);
  EXPECT_EQ(c.MatPrec(3, 3).Valeur, 5);
  EXPECT_EQ(c.CheMin(3, 3).Mode, kRoute);
  EXPECT_EQ(c.MatFloyd(1, 1), 0);
}

// One heavy-goods case: the arc gets its value as both length and time, followed by the values
// expected in each matrix once both builds are done.
struct TCasPoidsLourds {
  const char* valuation;
  bool adaptationPL;
  int16_t mode;
  float valeur;
  float matArcsMin, matFloyd, cheMinPL;
  bool ferryAjuste;
  const char* raison;
};

TEST(InitialiseMatricesFloyd, FerryEtReposDesPoidsLourds) {
  const TCasPoidsLourds cas[] = {
      {"Temps", true, kFerry, 50, 140, 140, 140, true, "a lorry spends 90 more minutes on a ferry"},
      {"Temps", false, kFerry, 50, 50, 50, 50, false, "option off: the built value"},
      {"Distance", true, kFerry, 50, 50, 50, 50, false, "no adjustment under Distance"},
      {"Temps", true, kRoute, 271, 271, 271, 316, false, "rest rule on a long arc"},
      {"Temps", true, kRoute, 270, 270, 270, 270, false, "no break up to 270 minutes"},
      {"Distance", true, kRoute, 700, 700, 700, 700, false, "no rest rule under Distance"},
  };
  // Traced: a ferry of 50 under Temps with the option on becomes 140 (50 + 90) in MatArcsMin,
  // MatFloyd and CheMinPL. A road of 271 minutes, over 270, gets 316 (271 + 45) in CheMinPL only.
  // MatPrec keeps the arc's own value in every case.
  for (const auto& k : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 2);
    Arc(t.m, 1, 2, k.mode, k.valeur, k.valeur);
    t.m.Valuation = k.valuation;
    t.m.AdaptationPL = k.adaptationPL;
    PrepareMatriceArcsMinimaux(t.m);
    ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
    const auto& c = t.m.Chemins;
    EXPECT_EQ(c.MatArcsMin(1, 2).Valeur, k.matArcsMin) << k.raison;
    EXPECT_EQ(c.MatFloyd(1, 2), k.matFloyd) << k.raison;
    if (k.adaptationPL) {
      EXPECT_EQ(c.CheMinPL(1, 2).Valeur, k.cheMinPL) << k.raison;
    } else {
      EXPECT_TRUE(c.CheMinPL.EstVide()) << k.raison;
    }
    EXPECT_EQ(c.MatPrec(1, 2).Valeur, k.valeur) << k.raison;
    EXPECT_EQ(c.FerryAjustePL, k.ferryAjuste) << k.raison;
  }
}

TEST(InitialiseMatricesFloyd, FerryAjusteDepuisLaValeurConstruite) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kFerry, 20, 50);
  t.m.Valuation = "Temps";
  t.m.AdaptationPL = true;
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  // A second initialisation must not add the 90 again: the result is 140, not 230, in both
  // directions.
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  const auto& c = t.m.Chemins;
  EXPECT_EQ(c.MatArcsMin(1, 2).Valeur, 140);
  EXPECT_EQ(c.MatArcsMin(2, 1).Valeur, 140);
  EXPECT_EQ(c.MatFloyd(1, 2), 140);
  EXPECT_EQ(c.CheMinPL(1, 2).Valeur, 140);
  EXPECT_EQ(c.MatPrec(1, 2).Valeur, 50);
  EXPECT_TRUE(c.FerryAjustePL);

  // With the option off, the adjusted cells go back to the built 50.
  t.m.AdaptationPL = false;
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  EXPECT_EQ(c.MatArcsMin(1, 2).Valeur, 50);
  EXPECT_EQ(c.MatFloyd(1, 2), 50);
  // The heavy-goods values of the run before are given back, not left to
  // pass for this run's.
  EXPECT_TRUE(c.CheMinPL.EstVide());
  EXPECT_EQ(c.MatPrec(1, 2).Valeur, 50);
  EXPECT_FALSE(c.FerryAjustePL);
}

TEST(InitialiseMatricesFloyd, MatricesDeLaMemeTailleCommeNeuves) {
  // Matrices of the graph's size left by a run before, every byte spoilt:
  // written over, they must hold what fresh ones would, field by field,
  // row and column 0 included; with heavy goods or without (CheMinPL then
  // given back).
  for (const bool pl : {true, false}) {
    SCOPED_TRACE(pl ? "poids lourds" : "sans poids lourds");
    std::mt19937 alea(62);
    std::uniform_int_distribution<int> noeud(1, 9), valeur(1, 40);
    const int16_t modes[] = {kRoute, kRue, kFerry, kAutoroute};
    TModeleTest neuf, repris;
    for (TModeleTest* t : {&neuf, &repris}) AjouteNoeuds(t->m, 9);
    // Twenty-five arcs are drawn once and each is given to both models, so only the prior state of
    // the matrices differs.
    for (int k = 0; k < 25; ++k) {
      const int de = noeud(alea), vers = noeud(alea);
      const int16_t mode = modes[k % 4];
      const double v = valeur(alea);
      for (TModeleTest* t : {&neuf, &repris}) Arc(t->m, de, vers, mode, v, v);
    }
    for (TModeleTest* t : {&neuf, &repris}) {
      t->m.Valuation = "Temps";
      t->m.AdaptationPL = pl;
      PrepareMatriceArcsMinimaux(t->m);
    }
    auto& r = repris.m.Chemins;
    r.CheMin.Dimensionne(9);
    r.CheMinPL.Dimensionne(9);
    r.MatPrec.Dimensionne(9);
    r.MatFloyd.Dimensionne(9);
    // Every byte is set to 0x5A, so any field the initialisation leaves unwritten differs from the
    // fresh run.
    const auto salit = [](auto& x) {
      for (std::size_t i = 0; i < x.Cote(); ++i)
        std::memset(static_cast<void*>(x.Ligne(i)), 0x5A, x.Cote() * sizeof(*x.Ligne(i)));
    };
    salit(r.CheMin);
    salit(r.CheMinPL);
    salit(r.MatPrec);
    salit(r.MatFloyd);
    ASSERT_TRUE(InitialiseMatricesFloyd(neuf.m));
    ASSERT_TRUE(InitialiseMatricesFloyd(repris.m));
    const auto& n = neuf.m.Chemins;
    for (std::size_t i = 0; i <= 9; ++i)
      for (std::size_t j = 0; j <= 9; ++j) {
        const auto memes = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
        for (const auto* p : {&n.CheMin, &n.CheMinPL}) {
          if (p->EstVide()) continue;
          const auto& q = p == &n.CheMin ? r.CheMin : r.CheMinPL;
          // CheMin values are compared as 64 bits, and second values as 32.
          EXPECT_TRUE(std::bit_cast<uint64_t>((*p)(i, j).Valeur) == std::bit_cast<uint64_t>(q(i, j).Valeur) &&
                      memes((*p)(i, j).Valeur2, q(i, j).Valeur2) && (*p)(i, j).Mode == q(i, j).Mode)
              << i << "," << j;
        }
        EXPECT_TRUE(n.MatPrec(i, j).Precedent == r.MatPrec(i, j).Precedent && n.MatPrec(i, j).Mode == r.MatPrec(i, j).Mode &&
                    memes(n.MatPrec(i, j).Valeur, r.MatPrec(i, j).Valeur))
            << i << "," << j;
        EXPECT_TRUE(memes(n.MatFloyd(i, j), r.MatFloyd(i, j))) << i << "," << j;
        EXPECT_TRUE(memes(n.MatArcsMin(i, j).Valeur, r.MatArcsMin(i, j).Valeur)) << i << "," << j;
      }
    // The spoilt run keeps as many ferry records as the fresh one.
    EXPECT_EQ(n.FerriesAjustes.size(), r.FerriesAjustes.size());
    EXPECT_EQ(n.CheMinPL.EstVide(), !pl);
    EXPECT_EQ(r.CheMinPL.EstVide(), !pl);
  }
}

TEST(PrepareMatriceArcsMinimaux, MatriceDeLaMemeTailleCommeNeuve) {
  // A second build at the same size, every byte of the first spoilt: the
  // cells hold what a first build gives, and the matrix counts as new for
  // the ferry adjustment.
  TModeleTest neuf, repris;
  for (TModeleTest* t : {&neuf, &repris}) {
    AjouteNoeuds(t->m, 4);
    Arc(t->m, 1, 2, kRoute, 12, 60);
    Arc(t->m, 2, 3, kFerry, 30, 90);
    t->m.Valuation = "Distance";
  }
  PrepareMatriceArcsMinimaux(repris.m);
  auto& a = repris.m.Chemins.MatArcsMin;
  for (std::size_t i = 0; i < a.Cote(); ++i) std::memset(static_cast<void*>(a.Ligne(i)), 0x5A, a.Cote() * sizeof(*a.Ligne(i)));
  // The generation must rise on the rebuild, so the ferry adjustment treats the matrix as new.
  const uint64_t generation = a.Generation();
  for (TModeleTest* t : {&neuf, &repris}) {
    t->m.Valuation = "Temps";
    PrepareMatriceArcsMinimaux(t->m);
  }
  EXPECT_GT(a.Generation(), generation);
  const auto& n = neuf.m.Chemins.MatArcsMin;
  ASSERT_EQ(a.Cote(), n.Cote());
  for (std::size_t i = 0; i < a.Cote(); ++i)
    EXPECT_EQ(std::memcmp(a.Ligne(i), n.Ligne(i), a.Cote() * sizeof(*a.Ligne(i))), 0) << "row " << i;
}

TEST(InitialiseMatricesFloyd, UneCelluleReecriteEntreDeuxInitialisationsGardeSaValeur) {
  // Another computation (connection times) adds to the adjusted cell: its
  // value is then the one to start from, not the build's.
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kFerry, 20, 50);
  t.m.Valuation = "Temps";
  t.m.AdaptationPL = true;
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  // Traced: 140 + 5 = 145, and the next initialisation starts from 145 and adds 90 again, giving
  // 235, while the untouched reverse cell stays 140.
  t.m.Chemins.MatArcsMin(1, 2).Valeur += 5;  // 145
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, 235);
  EXPECT_EQ(t.m.Chemins.MatArcsMin(2, 1).Valeur, 140);
}

TEST(InitialiseMatricesFloyd, UnNouveauGrapheOublieLesFerriesDeLAncien) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kFerry, 20, 50);
  t.m.Valuation = "Temps";
  t.m.AdaptationPL = true;
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  // A new build where the ferry takes exactly what the adjusted cell held.
  t.m.Arcs[1].Temps = 140;
  t.m.Arcs[1].Mode = kRoute;
  PrepareMatriceArcsMinimaux(t.m);
  t.m.AdaptationPL = false;
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, 140);
}

TEST(InitialiseMatricesFloyd, MatriceLibereeReconstruite) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRoute, 12, 60);
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  // The matrix is released to size 0, and the initialisation rebuilds it from the arcs without any
  // message.
  t.m.Chemins.MatArcsMin.Dimensionne(0);  // released by an indicator
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  EXPECT_EQ(t.m.Chemins.MatFloyd(1, 2), 60);
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(Memoire, ManqueDeMemoireSignaleSansRienAllouer) {
  TModeleTest t;
  AjouteNoeuds(t.m, 40);
  Arc(t.m, 1, 2, kRoute, 12, 60);
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  ASSERT_TRUE(CalculeFloydOriente(t.m));
  t.m.Menus.Active("menChemins", false);

  // Nothing left but what the matrices of 40 nodes give back.
  t.m.Chemins.MemoireDisponibleImposee = 0;
  AjouteNoeuds(t.m, 1);  // 41 nodes: the old matrices no longer fit the graph
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Erreur dans la création de la matrice des arcs minimaux.\n"
            "Cause possible: graphe trop gros (nombre de noeuds).\n"
            "Essayez de réduire le nombre de noeuds de votre graphe");
  EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OK);
  EXPECT_EQ(t.plateforme.messages[0].titre, "");
  // The failed build turns the path menu off and leaves the matrix empty, not at its old size.
  EXPECT_FALSE(t.m.Menus.EstActif("menChemins"));
  EXPECT_TRUE(t.m.Chemins.MatArcsMin.EstVide());

  // Room for 42 x 42 cells, a matrix of 41 nodes plus slot 0, so this build succeeds.
  t.m.Chemins.MemoireDisponibleImposee = 42 * 42 * sizeof(TArcMinimal);
  PrepareMatriceArcsMinimaux(t.m);
  EXPECT_EQ(t.m.Chemins.MatArcsMin.N(), 41u);
  t.m.Chemins.MemoireDisponibleImposee = 0;
  // With no room left for the Floyd matrices, the initialisation fails and the error text goes to
  // Message.
  EXPECT_FALSE(InitialiseMatricesFloyd(t.m));
  EXPECT_EQ(t.m.Message,
            "Erreur dans la création des matrices des chemins minimaux.\n"
            "Cause possible: graphe trop gros (nombre de noeuds).\n"
            "Essayez de réduire le nombre de noeuds de votre graphe");
  // The run that follows finds matrices of another graph and computes nothing.
  EXPECT_FALSE(CalculeFloydOriente(t.m));
  EXPECT_FALSE(CalculeFloydNonOriente(t.m));
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST(Memoire, HorairesFloydTropGros) {
  TModeleTest t;
  AjouteNoeuds(t.m, 30);
  Arc(t.m, 1, 2, kRoute, 12, 60);
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_FALSE(t.m.Chemins.MatArcsMin.EstVide());
  t.m.Valuation = "Horaires";
  t.m.Options.AlgoDijkstra = false;
  t.m.Options.AlgoFloyd = true;
  // The limit is set below what the timetable build of 30 nodes asks for, so it fails.
  t.m.Chemins.MemoireDisponibleImposee = 31 * 31 * 151 * 4 - 31 * 31 * sizeof(TArcMinimal);  // short of the slots
  t.m.Menus.Active("menChemins", false);
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Erreur dans la création de la matrice des arcs minimaux horaires.\n"
            "Cause possible: graphe trop gros (nombre de noeuds et épaisseur).\n"
            "Essayez de réduire l'épaisseur maximale du graphe, dans les options générales,\n"
            "ou bien réduisez le nombre de noeuds de votre graphe");
  // The text is shown and also kept in Message; the matrix is left empty and menChemins off.
  EXPECT_EQ(t.m.Message, t.plateforme.messages[0].texte);
  EXPECT_FALSE(t.m.Menus.EstActif("menChemins"));
  EXPECT_TRUE(t.m.Chemins.MatArcsMin.EstVide());
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

struct TCasValuation {
  // Pointer to the option field that the case sets on its own.
  bool TOptions::*option;
  const char* valuation;
  bool horairesMontres;
};

TEST(ChoisitValuation, MenusSelonLaValuation) {
  const TCasValuation cas[] = {
      {&TOptions::Distance, "Distance", false}, {&TOptions::Temps, "Temps", false},
      {&TOptions::Dist2Tps, "Distance2Temps", false}, {&TOptions::ChapHeur, "Horaires", true},
      {&TOptions::ChapHeurJour, "JoursEtHeures", false},
  };
  const char* horaires[] = {"menHoraireContrainteArrivée", "menHoraireContrainteDépart",
                            "menCheminsSurIntervalleHoraire", "menTMSurIntervalleHoraire", "menCMHoraires"};
  for (const auto& k : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 2);
    Arc(t.m, 1, 2, kRoute, 12, 60);
    // Options are reset and Temps cleared, so only the case's option is set.
    t.m.Options = TOptions{};
    t.m.Options.Temps = false;
    t.m.Options.*(k.option) = true;
    t.m.Menus.Active("menConnexionsNodales", true);
    t.m.Menus.Active("menConnexions", false);
    // Traced for Horaires: the five timetable menus show and menUneFois hides.
    // menConnexionsNodales stays active except under Distance, and menConnexions only under Temps.
    // The chosen name is written to the ini.
    ChoisitValuation(t.m);
    EXPECT_EQ(t.m.Valuation, k.valuation);
    for (const char* nom : horaires) EXPECT_EQ(t.m.Menus.EstVisible(nom), k.horairesMontres) << k.valuation << nom;
    EXPECT_EQ(t.m.Menus.EstVisible("menUneFois"), !k.horairesMontres) << k.valuation;
    EXPECT_EQ(t.m.Menus.EstActif("menConnexionsNodales"), k.option != &TOptions::Distance) << k.valuation;
    EXPECT_EQ(t.m.Menus.EstActif("menConnexions"), k.option == &TOptions::Temps) << k.valuation;
    EXPECT_TRUE(t.m.Menus.EstActif("menChemins")) << k.valuation;
    EXPECT_EQ(LitIni(t.m, "Chemins minimaux", "Valuation"), k.valuation);
  }
}

TEST(ChoisitValuation, AucuneOptionNeConstruitRien) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  t.m.Options = TOptions{};
  t.m.Options.Temps = false;
  t.m.Valuation = "Distance";
  t.m.Menus.Montre("menUneFois", false);
  // With no option set, nothing is chosen or built: the valuation stays Distance, the matrix stays
  // empty, menUneFois stays hidden and the ini still reads Distance.
  ChoisitValuation(t.m);
  EXPECT_EQ(t.m.Valuation, "Distance");
  EXPECT_TRUE(t.m.Chemins.MatArcsMin.EstVide());
  EXPECT_FALSE(t.m.Menus.EstVisible("menUneFois"));
  EXPECT_EQ(LitIni(t.m, "Chemins minimaux", "Valuation"), "Distance");
}

}  // namespace

/*
 * Tests the flow list kept in the model and the per-arc connection-time indicator. Records run
 * from 1 to NbFlux in ListeFlux, and slot 0 is unused, so the size is always count + 1.
 * AjouteOuRemplaceFlux merges a pair whichever way it is given, and ConvertitMatriceFluxEnListe
 * turns an OD matrix into records. ValeurTransfertEntreModes gives 20 between two speed classes.
 * CalculeTempsConnexionParArc needs a finished path run, recovers traces when needed, and adds a
 * rounded-down mean charge to each arc in MatArcsMin.
 */
#include "paths/flux.h"

#include <gtest/gtest.h>

#include "paths/arcs_minimaux.h"
#include "paths/lancement.h"
#include "paths/recuperation.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

struct TFlux {
  int de, vers;
  double valeur;
  bool operator==(const TFlux&) const = default;
};

std::vector<TFlux> Liste(const TModele& m) {
  std::vector<TFlux> l;
  // Reads records 1..NbFlux only; slot 0 is skipped.
  for (int k = 1; k <= m.Valeurs.NbFlux; ++k)
    l.push_back({m.Valeurs.ListeFlux[k].IndiceDe, m.Valeurs.ListeFlux[k].IndiceVers, m.Valeurs.ListeFlux[k].Valeur});
  return l;
}

TEST(AjouteOuRemplaceFlux, FusionParPaireDansLesDeuxSens) {
  struct TAppel {
    int de, vers;
    double valeur;
    const char* action;
  };
  struct {
    std::vector<TAppel> appels;
    std::vector<TFlux> attendu;
    const char* raison;
  } cas[] = {
      {{{1, 2, 5, "Ajoute"}, {2, 1, 3, "Ajoute"}}, {{1, 2, 8}}, "the reverse pair adds to the stored record"},
      {{{3, 4, 7, "Remplace"}}, {{3, 4, 7}}, "an absent pair is appended by Remplace too"},
      {{{1, 2, 5, "Ajoute"}, {3, 1, 1, "Ajoute"}, {2, 1, 9, "Remplace"}},
       {{1, 2, 9}, {3, 1, 1}},
       "Remplace keeps the stored orientation"},
      {{{1, 1, 2, "Ajoute"}, {1, 1, 2, "Ajoute"}}, {{1, 1, 4}}, "a loop pair"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    VideListeFlux(t.m);
    for (const auto& a : c.appels) AjouteOuRemplaceFlux(t.m, a.de, a.vers, a.valeur, a.action);
    EXPECT_EQ(Liste(t.m), c.attendu) << c.raison;
    // The list holds one more entry than its records: the unused slot 0.
    EXPECT_EQ(t.m.Valeurs.ListeFlux.size(), c.attendu.size() + 1) << c.raison;
  }
}

TEST(AjouteOuRemplaceFlux, ListeRemplaceeParLAppelant) {
  TModeleTest t;
  VideListeFlux(t.m);
  AjouteOuRemplaceFlux(t.m, 1, 2, 5, "Ajoute");
  AjouteOuRemplaceFlux(t.m, 2, 3, 5, "Ajoute");
  // Another list put in place without going through VideListeFlux: the
  // first record of the pair is the one found, whatever came before.
  t.m.Valeurs.ListeFlux = std::vector<TArcValeur>(3);
  t.m.Valeurs.ListeFlux[1].IndiceDe = 3;
  t.m.Valeurs.ListeFlux[1].IndiceVers = 2;
  t.m.Valeurs.ListeFlux[1].Valeur = 1;
  t.m.Valeurs.ListeFlux[2].IndiceDe = 1;
  t.m.Valeurs.ListeFlux[2].IndiceVers = 2;
  t.m.Valeurs.ListeFlux[2].Valeur = 1;
  // NbFlux is still 2 from the earlier calls, so the search covers the two new records. Each call
  // finds its pair stored in reverse and adds to it: 1 + 10 = 11.
  AjouteOuRemplaceFlux(t.m, 2, 3, 10, "Ajoute");
  AjouteOuRemplaceFlux(t.m, 2, 1, 10, "Ajoute");
  EXPECT_EQ(Liste(t.m), (std::vector<TFlux>{{3, 2, 11}, {1, 2, 11}}));
}

TEST(ConvertitMatriceFluxEnListe, CellulesHorsDiagonaleParIndices) {
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  auto& f = t.m.CalculChemins.MatFluxOD;
  f.Dimensionne(3);
  f(2, 1) = 4;
  f(1, 3) = 2.5f;
  f(1, 2) = 1;
  f(3, 3) = 9;
  ConvertitMatriceFluxEnListe(t.m);
  // Off-diagonal cells come out in row order: (1,2), (1,3), (2,1). The 9 on the diagonal is
  // dropped.
  EXPECT_EQ(Liste(t.m), (std::vector<TFlux>{{1, 2, 1}, {1, 3, 2.5}, {2, 1, 4}}));
  // After conversion the flow matrix is shrunk to side 1.
  EXPECT_EQ(f.Cote(), 1u) << "reduced to the cell (0, 0)";

  // Only the diagonal: no record, and the list is left as it was.
  f.Dimensionne(3);
  f(2, 2) = 7;
  ConvertitMatriceFluxEnListe(t.m);
  EXPECT_EQ(t.m.Valeurs.NbFlux, 0);
  // The four entries left from the first conversion, three records plus slot 0, are still there.
  EXPECT_EQ(t.m.Valeurs.ListeFlux.size(), 4u);
}

TEST(ValeurTransfertEntreModes, VingtEntreDeuxClassesDeVitesse) {
  struct {
    int16_t premier, second;
    std::optional<int16_t> attendu;
    const char* raison;
  } cas[] = {
      {3, 7, 20, "TGV 220 and Route 70 VI"},
      {7, 3, 20, "symmetric"},
      {75, 75, 20, "the same class twice"},
      {62, 4, 20, "Artère Urbaine 50 VI and Corail 110"},
      {7, 2, std::nullopt, "the ferry is no speed class"},
      {9, 9, std::nullopt, "walking"},
      {702, 7, std::nullopt, "a heavy-goods mode"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    EXPECT_EQ(ValeurTransfertEntreModes(t.m, c.premier, c.second), c.attendu) << c.raison;
  }

  // A code the table does not hold takes the mode found last.
  TModeleTest t;
  // Sets ModeTrouve to the mode of code 3, which unknown codes then fall back on.
  ChercheModeParCode(t.m, 3, t.m.ModeTrouve);
  EXPECT_EQ(ValeurTransfertEntreModes(t.m, 4444, 7), std::optional<int16_t>(20)) << "the first takes TGV 220";
  // The first call left ModeTrouve at the mode of code 2, the ferry, so 4444 becomes a ferry here
  // and no transfer value results.
  EXPECT_EQ(ValeurTransfertEntreModes(t.m, 2, 4444), std::nullopt) << "the second takes the first's mode";
  EXPECT_EQ(t.m.ModeTrouve.Nom, "Ferry 37");
}

void CalculeEtRecupere(TModeleTest& t) {
  // Traces must be recovered after the run, because the indicator walks MatPrec.
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
  ASSERT_TRUE(RecupereTracesCheminsMinimaux(t.m));
}

TEST(CalculeTempsConnexionParArc, ChemindeTroisArcs) {
  //  1 -> 2 (TGV 220) -> 3 (Route 70 VI) -> 4 (ferry), all one-way: the
  //  paths 1 -> 3, 1 -> 4 charge 1 -> 2; 1 -> 4, 2 -> 4 charge 2 -> 3.
  TModeleTest t;
  AjouteNoeuds(t.m, 4);
  Arc(t.m, 1, 2, kTGV, 1, 10);
  Arc(t.m, 2, 3, kRoute, 1, 20);
  Arc(t.m, 3, 4, kFerry, 1, 30);
  // Every mode is made one-way, so each arc exists in its drawn direction only.
  for (int k = 1; k <= kNbModes; ++k) t.m.TableModes[k].Oriente = true;
  t.m.GrapheOriente = true;
  CalculeEtRecupere(t);
  ASSERT_TRUE(CalculeTempsConnexionParArc(t.m));
  const auto& a = t.m.Chemins.MatArcsMin;
  // 10 plus the mean of two charges of 20 gives 30.
  EXPECT_EQ(a(1, 2).Valeur, 30) << "two charges of 20: mean 20";
  EXPECT_EQ(a(2, 3).Valeur, 20) << "two charges of nothing against the ferry";
  // The ferry arc is the last leg of every path that uses it, so nothing is added to it.
  EXPECT_EQ(a(3, 4).Valeur, 30) << "a last arc is never charged";

  ASSERT_TRUE(CalculeTempsConnexionParArc(t.m));
  // The indicator adds to MatArcsMin each time: 30 + 20 = 50.
  EXPECT_EQ(a(1, 2).Valeur, 50) << "a second run adds the means again";
}

TEST(CalculeTempsConnexionParArc, MoyenneArrondieParDefaut) {
  //  1 -> 2, then on from 2 by two speed classes and a ferry: the charges
  //  of 1 -> 2 are 20, 20 and 0; their mean, 13.33, adds 13.
  TModeleTest t;
  AjouteNoeuds(t.m, 5);
  Arc(t.m, 1, 2, kRue, 1, 10);
  Arc(t.m, 2, 3, kRue, 1, 10);
  Arc(t.m, 2, 4, kRue, 1, 10);
  Arc(t.m, 2, 5, kFerry, 1, 10);
  t.m.TableModes[kModeFerry37].Oriente = true;
  t.m.GrapheOriente = true;
  CalculeEtRecupere(t);
  ASSERT_TRUE(CalculeTempsConnexionParArc(t.m));
  // The charges are 20, 20 and 0, giving a mean of 13.33; 10 + 13 = 23.
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, 23);
}

TEST(CalculeTempsConnexionParArc, SommesSurTrenteDeuxBits) {
  //  40 origins -> a -> b -> 40 destinations, all roads both ways: a -> b
  //  carries the 41 x 40 paths from a or an origin on beyond b, 1640
  //  charges of 20 whose sum passes 32767.
  TModeleTest t;
  const int k = 40, a = 2 * k + 1, b = 2 * k + 2;
  AjouteNoeuds(t.m, b);
  for (int i = 1; i <= k; ++i) {
    Arc(t.m, i, a, kRoute, 1, 10);
    Arc(t.m, b, k + i, kRoute, 1, 10);
  }
  Arc(t.m, a, b, kRoute, 1, 10);
  CalculeEtRecupere(t);
  ASSERT_TRUE(CalculeTempsConnexionParArc(t.m));
  // 1640 × 20 = 32800 exceeds 32767, yet the mean stays 20 and the arc reads 10 + 20 = 30.
  EXPECT_EQ(t.m.Chemins.MatArcsMin(a, b).Valeur, 30);
}

TEST(CalculeTempsConnexionParArc, RecupereLesTracesAuBesoinOuDemandeUnCalcul) {
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRoute, 1, 10);
  Arc(t.m, 2, 3, kRoute, 1, 10);
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);

  // Before any run: said, and nothing changed.
  EXPECT_FALSE(CalculeTempsConnexionParArc(t.m));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
            "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois).");
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, 10);

  // After a run but before "Tracés": the recovery runs first.
  ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
  // Traces were not recovered after the run, so the call recovers them itself and shows no new
  // message.
  EXPECT_TRUE(CalculeTempsConnexionParArc(t.m));
  EXPECT_EQ(t.m.Chemins.MatPrec(1, 3).Precedent, 2);
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, 30);
  // Roads run both ways, so the reverse arc gets the same 10 + 20.
  EXPECT_EQ(t.m.Chemins.MatArcsMin(3, 2).Valeur, 30);
  EXPECT_EQ(t.plateforme.messages.size(), 1u);
}

TEST(CalculeTempsConnexionParArc, PairesSansCheminEtPredecesseurNul) {
  //  1 -> 2 -> 3 one-way; the pairs backwards have no path. A cell set
  //  back to 0 ends its walk instead of running for ever.
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRue, 1, 10);
  Arc(t.m, 2, 3, kRue, 1, 10);
  t.m.GrapheOriente = true;
  CalculeEtRecupere(t);
  t.m.Chemins.MatPrec(1, 2).Precedent = 0;
  ASSERT_TRUE(CalculeTempsConnexionParArc(t.m));
  EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, 10) << "the walk 3, 2, then 0: no second arc";
  // 2 -> 3 is the last arc of every path through it, so it keeps 10.
  EXPECT_EQ(t.m.Chemins.MatArcsMin(2, 3).Valeur, 10);
}

}  // namespace

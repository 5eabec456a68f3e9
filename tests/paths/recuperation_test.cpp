/*
 * Tests rebuilding the predecessor matrix MatPrec after a minimal-path run, walking paths back
 * with ExtraitCheminMinimal, and writing that matrix to a file. Calcule sets the valuation and
 * orientation, rebuilds the minimal-arc matrix and runs the computation. CalculeEtRecupere then
 * recovers the traces, which is refused unless the last run matches the current graph. Among
 * several minimal paths, the predecessor kept is the lowest node whose path equals the minimum to
 * the hundredth. When no candidate matches, the nearest one is kept.
 */
#include "paths/recuperation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "paths/arcs_minimaux.h"
#include "paths/comparaison.h"
#include "paths/lancement.h"
#include "paths/reseau_chemins.h"
#include "paths/reseau_routier.h"
#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

const char* const kSansCalcul =
    "Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
    "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois).";

// The minimal-arc matrix must be prepared before the run. An ASSERT failing inside this helper
// returns only from the helper, so the calling test goes on.
void Calcule(TModeleTest& t, const std::string& valuation = "Temps", bool oriente = true) {
  t.m.Valuation = valuation;
  t.m.GrapheOriente = oriente;
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
}

void CalculeEtRecupere(TModeleTest& t, const std::string& valuation = "Temps", bool oriente = true) {
  Calcule(t, valuation, oriente);
  ASSERT_TRUE(RecupereTracesCheminsMinimaux(t.m));
}

TEST(RecupereTracesCheminsMinimaux, LePlusPetitNoeudFermantUnCheminMinimal) {
  //  3 -> 1 -> 4 and 3 -> 2 -> 4, 5 + 5 each, and the direct 3 -> 4 of 10:
  //  three minimal paths; the lowest node closing one is 1.
  TModeleTest t;
  AjouteNoeuds(t.m, 4);
  Arc(t.m, 3, 4, kRue, 1, 10);
  Arc(t.m, 3, 2, kRue, 1, 5);
  Arc(t.m, 2, 4, kRue, 1, 5);
  Arc(t.m, 3, 1, kRue, 1, 5);
  Arc(t.m, 1, 4, kRue, 1, 5);
  CalculeEtRecupere(t);
  // Valeur holds the last leg, 1 -> 4 of 5, not the whole path.
  const TPredecesseur& p = t.m.Chemins.MatPrec(3, 4);
  EXPECT_EQ(p.Precedent, 1);
  EXPECT_EQ(p.Mode, kRue);
  EXPECT_EQ(p.Valeur, 5);
}

// Floyd keeps the smaller sum, and each candidate is compared with it after rounding to the
// hundredth.
TEST(RecupereTracesCheminsMinimaux, EgaliteAuCentieme) {
  //  1 -> 2 -> 4 and 1 -> 3 -> 4, each first leg of 5.
  struct {
    float par2, par3;
    int attendu;
    const char* raison;
  } cas[] = {
      {5.006f, 5.004f, 3, "10.006 and 10.004 round to 10.01 and 10.00: only node 3 matches"},
      {5.003f, 5.001f, 2, "10.003 and 10.001 are equal to the hundredth: the lower node"},
      {5.004f, 5.006f, 2, "the minimum through the lower node"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 4);
    Arc(t.m, 1, 2, kRue, 1, 5);
    Arc(t.m, 2, 4, kRue, 1, c.par2);
    Arc(t.m, 1, 3, kRue, 1, 5);
    Arc(t.m, 3, 4, kRue, 1, c.par3);
    CalculeEtRecupere(t);
    // In the first case, Floyd keeps 10.004 (shown as 10.00), and the path through 2 shows 10.01,
    // so only 3 matches. In the second, both show 10.00, and the lower node wins.
    EXPECT_EQ(t.m.Chemins.MatPrec(1, 4).Precedent, c.attendu) << c.raison;
  }
}

TEST(RecupereTracesCheminsMinimaux, SansCorrespondanceLeCandidatLePlusProche) {
  //  1 -> 2 of 20000 and 2 -> 3 of 0.005, and a direct 1 -> 3 of 30000.
  //  Floyd keeps 20000.005859 (single precision), which shows 20000.01; the
  //  exact sum through 2 shows 20000.00. No candidate matches: the one whose
  //  sum is nearest, node 2, closes the path, not the direct arc.
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRue, 1, 20000);
  Arc(t.m, 2, 3, kRue, 1, 0.005);
  Arc(t.m, 1, 3, kRoute, 1, 30000);
  CalculeEtRecupere(t);
  const double chemin = t.m.Chemins.CheMin(1, 3).Valeur;
  // This guard keeps the test meaningful: if the two values showed the same, node 2 would win by
  // matching, not by nearness.
  ASSERT_NE(CentiemesAuMotif(chemin, false), CentiemesAuMotif(20000.0 + static_cast<double>(0.005f), false))
      << "the fixture must be one no candidate matches";
  const TPredecesseur& p = t.m.Chemins.MatPrec(1, 3);
  EXPECT_EQ(p.Precedent, 2);
  EXPECT_EQ(p.Mode, kRue);
  EXPECT_EQ(p.Valeur, 0.005f);
}

TEST(RecupereTracesCheminsMinimaux, DiagonaleEtPairesSansChemin) {
  //  1 -> 2 -> 3 one-way.
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRue, 1, 10);
  Arc(t.m, 2, 3, kRue, 1, 20);
  CalculeEtRecupere(t);
  const auto& p = t.m.Chemins.MatPrec;
  // A node with itself holds itself as predecessor and a value of 1.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(p(i, i).Precedent, i);
    EXPECT_EQ(p(i, i).Valeur, 1.0f);
  }
  EXPECT_EQ(p(1, 3).Precedent, 2);
  EXPECT_EQ(p(1, 3).Valeur, 20);
  // Unreachable pairs keep predecessor, mode and value all at zero.
  for (auto [i, j] : {std::pair{2, 1}, {3, 1}, {3, 2}}) {
    EXPECT_EQ(p(i, j).Precedent, 0) << i << "," << j << ": no path, no predecessor";
    EXPECT_EQ(p(i, j).Mode, 0);
    EXPECT_EQ(p(i, j).Valeur, 0);
  }
}

TEST(RecupereTracesCheminsMinimaux, RefuseSansCalculDuGrapheEnCours) {
  const char* const deuxValeurs =
      "Les tracés des chemins minimaux ne se récupèrent pas après un calcul en valuation \"Distance2Temps\".\n"
      "Lancez un calcul en valuation \"Temps\" ou \"Distance\".";
  struct {
    std::function<void(TModeleTest&)> prepare;
    const char* message;
    const char* raison;
  } cas[] = {
      {[](TModeleTest&) {}, kSansCalcul, "no path run yet"},
      {[](TModeleTest& t) { Calcule(t, "Distance2Temps", false); }, deuxValeurs, "MatPrec was never dimensioned"},
      {[](TModeleTest& t) {
         Calcule(t);
         t.m.Valuation = "Distance";
         PrepareMatriceArcsMinimaux(t.m);
       },
       kSansCalcul, "the minimal-arc matrix was built again since"},
      {[](TModeleTest& t) {
         Calcule(t);
         AjouteNoeud(t.m, "Nouveau", 99, 0, 0, 0, 0);
       },
       kSansCalcul, "a node was added since"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 3);
    Arc(t.m, 1, 2, kRoute, 1, 10);
    Arc(t.m, 2, 3, kRoute, 1, 20);
    c.prepare(t);
    // Messages are cleared so that only the one recovery gives is counted.
    t.plateforme.messages.clear();
    // Each case must refuse with exactly one message and leave the computation window hidden.
    EXPECT_FALSE(RecupereTracesCheminsMinimaux(t.m)) << c.raison;
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].texte, c.message) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].titre, "Tracés des chemins minimaux");
    EXPECT_FALSE(t.plateforme.fenetreCalculVisible);
  }
}

TEST(RecupereTracesCheminsMinimaux, ChaqueCheminReconstruitRevientALOrigine) {
  // 144 nodes of roads valued by length: every walk back from a destination
  // reaches the origin, and its arcs add up to the path value.
  TModeleTest t;
  ConstruitReseauRoutier(t.m, 12);
  CalculeEtRecupere(t, "Distance", false);
  const int n = t.m.NbNoeuds;
  // The walk must take between 1 and n - 1 steps and end at the origin's code. The tolerance of a
  // hundredth per arc reflects matching to the hundredth.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      int32_t nombre = 0;
      ExtraitCheminMinimal(t.m, i, j, nombre);
      ASSERT_GT(nombre, 0);
      ASSERT_LT(nombre, n);
      double somme = 0;
      for (int k = 1; k <= nombre; ++k) somme += t.m.ArcsChemin[k].Temps;
      EXPECT_EQ(t.m.ArcsChemin[nombre].dblCodeVers, t.m.Noeuds[i].Code);
      EXPECT_NEAR(somme, t.m.Chemins.CheMin(i, j).Valeur, 0.01 * nombre) << i << " -> " << j;
    }
}

TEST(ExtraitCheminMinimal, EtapesDeLaDestinationVersLOrigine) {
  //  1 -> 2 (rue, 10), 2 -- 3 (route, 20), 3 -> 4 (rue, 30).
  TModeleTest t;
  AjouteNoeuds(t.m, 4);
  Arc(t.m, 1, 2, kRue, 1, 10);
  Arc(t.m, 2, 3, kRoute, 1, 20);
  Arc(t.m, 3, 4, kRue, 1, 30);
  CalculeEtRecupere(t);
  int32_t nombre = -1;
  ExtraitCheminMinimal(t.m, 1, 4, nombre);
  ASSERT_EQ(nombre, 3);
  struct {
    double de, vers;
    int16_t mode;
    float valeur;
  } attendu[] = {{40, 30, kRue, 30}, {30, 20, kRoute, 20}, {20, 10, kRue, 10}};
  for (int k = 0; k < 3; ++k) {
    // Steps run from the destination back: the first is the arc into 4, from code 40 to code 30.
    const TArc& a = t.m.ArcsChemin[k + 1];
    EXPECT_EQ(a.dblCodeDe, attendu[k].de) << k;
    EXPECT_EQ(a.dblCodeVers, attendu[k].vers) << k;
    EXPECT_EQ(a.Mode, attendu[k].mode) << k;
    EXPECT_EQ(a.Temps, attendu[k].valeur) << k;
    EXPECT_EQ(a.Longueur, 0) << "only four fields are filled";
  }

  struct {
    int origine, destination, nombre;
    const char* raison;
  } cas[] = {{1, 2, 1, "a minimal direct arc: one step"},
             {2, 2, 0, "a node and itself"},
             {4, 1, 0, "no path: nothing listed"},
             {3, 2, 1, "a two-way arc walked back"}};
  for (const auto& c : cas) {
    ExtraitCheminMinimal(t.m, c.origine, c.destination, nombre);
    EXPECT_EQ(nombre, c.nombre) << c.raison;
    // ArcsChemin keeps at least two entries even when no step is listed.
    EXPECT_GE(t.m.ArcsChemin.size(), 2u);
  }
}

TEST(ExtraitCheminMinimal, MemeCodeEtMarcheBornee) {
  TModeleTest t;
  AjouteNoeuds(t.m, 4);
  Arc(t.m, 1, 2, kRue, 1, 10);
  Arc(t.m, 2, 3, kRue, 1, 10);
  Arc(t.m, 3, 4, kRue, 1, 10);
  CalculeEtRecupere(t);
  int32_t nombre = -1;

  // A predecessor chain that turns round 4 -> 3 -> 4 without reaching 1.
  auto& p = t.m.Chemins.MatPrec;
  p(1, 3).Precedent = 4;
  ExtraitCheminMinimal(t.m, 1, 4, nombre);
  // A chain that loops stops after 1000 steps.
  EXPECT_EQ(nombre, 1000);
  // A cell left at 0 ends the walk there.
  p(1, 3).Precedent = 0;
  ExtraitCheminMinimal(t.m, 1, 4, nombre);
  EXPECT_EQ(nombre, 1);

  // With origin and destination sharing a code, the walk lists nothing.
  t.m.Noeuds[4].Code = t.m.Noeuds[1].Code;
  ExtraitCheminMinimal(t.m, 1, 4, nombre);
  EXPECT_EQ(nombre, 0) << "two nodes with the same code";
}

TEST(EcritFichierMatricePredecesseurs, UneLigneParPaire) {
  TModeleTest t;
  AjouteNoeud(t.m, "Orléans", 10, 0, 0, 0, 0);
  AjouteNoeud(t.m, "Tours-sur-Loire", 20, 0, 1, 1, 0);
  AjouteNoeud(t.m, "Blois", 30, 0, 2, 2, 0);
  Arc(t.m, 1, 2, kRue, 1, 10.5);
  Arc(t.m, 2, 3, kRue, 1, 4);
  CalculeEtRecupere(t);
  // A mode too wide for four digits is written in full (12345), not cut.
  t.m.Chemins.MatPrec(3, 3).Mode = 12345;
  TDossierTemporaire d;
  ASSERT_TRUE(EcritFichierMatricePredecesseurs(t.m, d / "MatPrec0.dat"));
  const std::string texte = Cp1252VersUtf8(d.Lit("MatPrec0.dat"));
  // Each line holds the origin and destination names cut or padded to ten characters, the
  // predecessor in four digits, its name, the mode, and the value, ending with CRLF. Unreachable
  // pairs leave the name blank.
  const std::string attendu =
      "Orléans     Orléans     0001  Orléans     0000   1\r\n"
      "Orléans     Tours-sur-  0001  Orléans     0075   10.5\r\n"
      "Orléans     Blois       0002  Tours-sur-  0075   4\r\n"
      "Tours-sur-  Orléans     0000              0000   0\r\n"
      "Tours-sur-  Tours-sur-  0002  Tours-sur-  0000   1\r\n"
      "Tours-sur-  Blois       0002  Tours-sur-  0075   4\r\n"
      "Blois       Orléans     0000              0000   0\r\n"
      "Blois       Tours-sur-  0000              0000   0\r\n"
      "Blois       Blois       0003  Blois       12345   1\r\n";
  EXPECT_EQ(texte, attendu);
  // The raw bytes are Windows-1252; the comparison above reads them converted to UTF-8.
  EXPECT_NE(d.Lit("MatPrec0.dat").find("Orl\xE9" "ans"), std::string::npos) << "Windows-1252 on disk";
}

TEST(EcritFichierMatricePredecesseurs, DossierIntrouvable) {
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRoute, 1, 10);
  CalculeEtRecupere(t);
  // An unwritable path returns false with a single "Erreur" message. rfind(..., 0) == 0 checks
  // that its text starts with the fixed phrase and the path.
  EXPECT_FALSE(EcritFichierMatricePredecesseurs(t.m, "/nulle/part/MatPrec0.dat"));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur");
  EXPECT_EQ(t.plateforme.messages[0].texte.rfind("Impossible d'écrire le fichier de résultats : /nulle/part/MatPrec0.dat", 0),
            0u);
}

}  // namespace

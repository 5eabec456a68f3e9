// Circuity: the seven indicators on a triangle worked by hand, the
// "Attractions" measure, the arcs' straight-line lengths and their
// disconnected arcs, and what the indicators leave for the path commands.
#include "indicators/circuite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "indicators/commandes_gravite.h"
#include "indicators/triangle_circuite.h"
#include "paths/arcs_minimaux.h"
#include "paths/indicateurs_communs.h"
#include "paths/lancement.h"
#include "paths/recuperation.h"

namespace {

struct TCasCircuite {
  const char* nom;
  bool (*calcul)(TModele&);
  bool arcsEuclidiens;
  std::vector<double> attendu;
  const char* valuation;  // what Valuation holds afterwards
};

TEST(Circuite, SeptIndicateursSurLeTriangle) {
  const TCasCircuite cas[] = {
      // (ref - B)^2 summed over j, the diagonal included, / (N - 1).
      {"vol d'oiseau km: diagonal 0 against 1", CalculeCircuiteVolOiseauKm, false, {9, 1.5, 9}, "Distance"},
      {"sinuosité km: km against straight lines along it", CalculeCircuiteSinuositeKm, true, {3, 1.5, 3},
       "Distance2Temps"},
      {"enchaînements km: straight lines along against straight run", CalculeCircuiteEnchainementsKm, true,
       {2.5, 0.5, 2.5}, "Distance2Temps"},
      {"vol d'oiseau temps: diagonal 1 against 1", CalculeCircuiteVolOiseauTemps, false, {13, 1, 13},
       "Distance2Temps"},
      {"sinuosité temps: diagonal 1 against 1", CalculeCircuiteSinuositeTemps, true, {13, 1, 13}, "Distance2Temps"},
      {"enchaînements temps: the diagonal alone", CalculeCircuiteEnchainementsTemps, true, {0.5, 0.5, 0.5},
       "Distance2Temps"},
      {"logiques temps et km", CalculeEcartLogiquesTempsKm, false, {1, 0.5, 1}, "Distance"},
  };
  for (const TCasCircuite& c : cas) {
    TTriangle t;
    t.m.Valuation = "Distance2Temps";
    if (c.arcsEuclidiens) CalculeDistancesEuclidiennesArcs(t.m);
    t.m.CalculChemins.Calcul.Valuation = "Temps";
    ASSERT_TRUE(c.calcul(t.m)) << c.nom;
    EXPECT_EQ(t.Valeurs(), c.attendu) << c.nom;
    EXPECT_EQ(t.m.Valuation, c.valuation) << c.nom;
    EXPECT_EQ(t.m.CalculChemins.Calcul.Valuation, "") << c.nom;
  }
}

//   1 (0,0) -- 2 (3,0)      3 (3,4) alone: no path to it on the roads
TEST(Circuite, PaireSansCheminDansUnSeulRun) {
  TReseauNodal t(3);
  t.m.Noeuds[2].X = 3;
  t.m.Noeuds[3].X = 3;
  t.m.Noeuds[3].Y = 4;
  t.ArcValue(1, 2, kRoute, 4, 10);
  ASSERT_TRUE(CalculeCircuiteVolOiseauKm(t.m));
  const double d13 = 32000.0 - 5, d23 = 32000.0 - 4;
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{(1 + 1 + d13 * d13) / 2, (1 + 1 + d23 * d23) / 2,
                                              (d13 * d13 + d23 * d23 + 1) / 2}));
}

TEST(Circuite, UnSeulNoeudDonneZero) {
  TReseauNodal t(1);
  ASSERT_TRUE(CalculeCircuiteVolOiseauKm(t.m));
  EXPECT_EQ(t.Valeurs(), std::vector<double>{0});
}

TEST(Circuite, AttractionsDefautEtPopulationNulle) {
  TTriangle t;
  t.m.Options.Longueurs = false;
  t.m.Options.Attractions = true;
  t.m.Noeuds[1].Population = 100;
  t.m.Noeuds[2].Population = 0;
  t.m.Noeuds[3].Population = 50;
  ASSERT_TRUE(CalculeEcartLogiquesTempsKm(t.m));
  // Reference: km of the time-shortest path (1 on the diagonal); compared:
  // the km-shortest path, 0 on the diagonal, taken as the distance within a
  // town (1). G(d) = P / d^2.
  const auto g = [](double p, double d) { return p / (d * d); };
  const std::vector<double> v = t.Valeurs();
  EXPECT_DOUBLE_EQ(v[0], ((g(100, 1) - g(100, 1)) + 0 + (g(100, 9) - g(100, 10))) / 2);
  EXPECT_EQ(v[1], 0);
  EXPECT_DOUBLE_EQ(v[2], ((g(50, 9) - g(50, 10)) + 0 + 0) / 2);
  for (double x : v) EXPECT_TRUE(std::isfinite(x));
}

TEST(Circuite, AttractionsSansDistanceInterneLaissentLaPaire) {
  TTriangle t;
  t.m.Options.Longueurs = false;
  t.m.Options.Attractions = true;
  t.m.Gravite.Parametres.DistanceInterneMoyenne = 0;
  for (int i = 1; i <= 3; ++i) t.m.Noeuds[i].Population = 10;
  ASSERT_TRUE(CalculeCircuiteVolOiseauKm(t.m));
  // The diagonal (0 against 1) adds nothing; the rest is 10/d^2 differences.
  const std::vector<double> v = t.Valeurs();
  EXPECT_DOUBLE_EQ(v[0], ((10 / 9.0 - 10 / 16.0) + (10 / 25.0 - 10 / 81.0)) / 2);
}

TEST(Circuite, MatriceDistancesEuclidiennes) {
  TTriangle t;
  t.m.Noeuds[2].X = 0;  // nodes 1 and 2 at one place
  CreeMatriceDistancesEuclidiennes(t.m);
  const auto& e = t.m.Chemins.MatArcsMin;
  EXPECT_EQ(e(1, 1).Valeur, 1);
  EXPECT_EQ(e(1, 2).Valeur, 0);
  EXPECT_EQ(e(2, 3).Valeur, 5);
  EXPECT_EQ(e(3, 1).Valeur, 5);
  EXPECT_EQ(e(3, 1).Valeur2, 0);
}

//   nodes 1, 2, 3; arcs 1-2, 1-9 (no node 9), 2-3, 3-1 (the last)
TEST(Circuite, ArcDeconnecteSupprimeLaisseEntrerLeDernier) {
  for (const TReponse reponse : {TReponse::Oui, TReponse::Non}) {
    TTriangle t;
    t.Arc(1, 9, kRue);
    const int32_t dernier = t.ArcValue(3, 1, kRoute, 7, 7);
    std::swap(t.m.Arcs[2], t.m.Arcs[4]);  // the disconnected arc in the middle
    ASSERT_EQ(t.m.Arcs[2].dblCodeVers, 9);
    ASSERT_EQ(t.m.Arcs[dernier].dblCodeDe, 3);
    t.m.Arcs[dernier].Oriente = true;
    t.m.Arcs[dernier].Vitesse = 60;
    t.m.Arcs[dernier].VitesseMax = 90;
    t.plateforme.reponsesMsgBox.push_back(reponse);
    CalculeDistancesEuclidiennesArcs(t.m);
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte, "Arc déconnecté : \n\n1\t9\t75\t10\t10\n\nVoulez-vous le supprimer ?");
    EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur dans le fichier des arcs");
    EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OuiNon);
    if (reponse == TReponse::Oui) {
      ASSERT_EQ(t.m.NbArcs, 4);
      EXPECT_EQ(t.m.Eliminations.NbArcsDeconnectes, 1);
      const TArc& a = t.m.Arcs[2];
      EXPECT_EQ(a.dblCodeDe, 3);
      EXPECT_EQ(a.DistanceEuclidienne, 5);  // examined after moving in
      EXPECT_TRUE(a.Oriente);
      EXPECT_EQ(a.Vitesse, 60);
      EXPECT_EQ(a.VitesseMax, 90);
    } else {
      EXPECT_EQ(t.m.NbArcs, 5);
      EXPECT_EQ(t.m.Eliminations.NbArcsDeconnectes, 0);
      EXPECT_EQ(t.m.Arcs[2].DistanceEuclidienne, 0);
    }
  }
}

TEST(Circuite, DeuxNoeudsDuMemeCodeNeSuffisentPas) {
  TTriangle t;
  t.m.Noeuds[3].Code = 1;  // two nodes carry code 1; no node carries 3
  t.plateforme.reponsesMsgBox.push_back(TReponse::Non);
  CalculeDistancesEuclidiennesArcs(t.m);
  // 1-3 finds code 1 twice but never code 3: disconnected as 2-3 is, and
  // both are in the one question of the run.
  EXPECT_EQ(t.plateforme.Textes(),
            std::vector<std::string>{"Arcs déconnectés : 2 arcs sur 3 ont une extrémité qui n'est pas un noeud du "
                                     "graphe.\n\nCodes absents : 3\n\nVoulez-vous les supprimer ?"});
  EXPECT_EQ(t.m.Arcs[1].DistanceEuclidienne, 3);
  EXPECT_EQ(t.m.Arcs[3].DistanceEuclidienne, 0);
}

// The rows shared among threads give the plain loops' values to the bit.
TEST(Circuite, LignesParalleleCommeBouclesSimples) {
  const int n = 300;
  TReseauNodal t(n);
  std::mt19937 alea(35);
  std::uniform_real_distribution<float> u(0, 500);
  for (int i = 1; i <= n; ++i) t.m.Noeuds[i].X = u(alea), t.m.Noeuds[i].Y = u(alea), t.m.Noeuds[i].Population = i % 7;
  CreeMatriceDistancesEuclidiennes(t.m);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      ASSERT_EQ(t.m.Chemins.MatArcsMin(i, j).Valeur, i == j ? 1.0f : DistanceEuclidienneNoeuds(t.m.Noeuds[i], t.m.Noeuds[j]));

  for (const bool longueurs : {true, false}) {
    t.m.Options.Longueurs = longueurs;
    t.m.Options.Attractions = !longueurs;
    t.m.Chemins.CheMinReference.Dimensionne(n);
    t.m.Chemins.CheMin.Dimensionne(n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        t.m.Chemins.CheMinReference(i, j) = u(alea);
        t.m.Chemins.CheMin(i, j).Valeur = j % 5 == 0 ? 0.0 : u(alea);
      }
    std::vector<double> attendu(n);
    for (int i = 1; i <= n; ++i) {
      double s = 0;
      for (int j = 1; j <= n; ++j) {
        const double r = t.m.Chemins.CheMinReference(i, j);
        const double b = t.m.Chemins.CheMin(i, j).Valeur == 0 ? 1.0 : t.m.Chemins.CheMin(i, j).Valeur;
        const double p = t.m.Noeuds[i].Population;
        s += longueurs ? (r - t.m.Chemins.CheMin(i, j).Valeur) * (r - t.m.Chemins.CheMin(i, j).Valeur)
                       : p / (b * b) - p / (r * r);
      }
      attendu[i - 1] = s / (n - 1);
    }
    CalculeDegreCircuite(t.m);
    EXPECT_EQ(t.Valeurs(), attendu) << longueurs;
  }
}

// After an indicator no path run stands: each reader of the last run says so
// rather than read released matrices or another valuation's values.
TEST(Circuite, LesLecteursDuDernierCalculLeDisentAbsent) {
  const char* const attendu =
      "Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
      "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois).";
  const std::function<void(TModele&)> lecteurs[] = {
      [](TModele& m) { RecupereTracesCheminsMinimaux(m); },
      [](TModele& m) {
        InstalleCommandesGravite(m);
        m.Commandes.Execute("menDémarrageGravit");
      },
  };
  int k = 0;
  for (const auto& lecteur : lecteurs) {
    TTriangle t;
    t.m.Valuation = "Temps";
    PrepareMatriceArcsMinimaux(t.m);
    ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
    ASSERT_TRUE(CalculeCircuiteEnchainementsTemps(t.m));
    t.plateforme.messages.clear();
    lecteur(t.m);
    ASSERT_FALSE(t.plateforme.messages.empty()) << "reader " << k;
    EXPECT_EQ(t.plateforme.messages.back().texte, attendu) << "reader " << k;
    ++k;
  }
}

}  // namespace

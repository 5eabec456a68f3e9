// Mean speeds per node, homogeneity of the arc speeds, alpha index, and the
// fifteen commands writing "NoeudVal.dat".
#include "indicators/vitesses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "indicators/commandes_circuite.h"
#include "indicators/triangle_circuite.h"
#include "support/dossier_temporaire.h"

namespace {

// One row per speed command: the function run, the three values expected for nodes 1, 2 and 3 in
// km/h, and the valuation the model must hold once the command returns.
struct TCasVitesse {
  const char* nom;
  bool (*lance)(TModele&);
  std::vector<double> attendu;
  const char* valuation;  // "Temps2Distance", which no path command knows, gives way
};

// Worked for "effective, temps": from node 1 the time-shortest paths are 1-2 (4 km, 10 min) and
// 1-3 direct (10 km, 12 min), so 14 km over 22 min, times 60 for km/h. Node 2 has 4 + 5 km over 10
// + 10 min. The "moyenne" rows average the per-pair km/min ratios instead: the node's own pair
// counts as 1 and is taken back out, then the sum is divided by the two other nodes.
TEST(Vitesses, SixVariantesSurLeTriangle) {
  // Time-shortest: 1-3 direct (10 km, 12 min); km-shortest: 1-2-3 (9 km, 20 min).
  const TCasVitesse cas[] = {
      {"effective, temps", LanceVitesseMoyenneEffectiveTemps, {60 * (14.0 / 22), 60 * (9.0 / 20), 60 * (15.0 / 22)},
       "Distance"},
      {"effective, km", LanceVitesseMoyenneEffectiveKm, {60 * (13.0 / 30), 60 * (9.0 / 20), 60 * (14.0 / 30)},
       "Distance2Temps"},
      {"moyenne des vitesses, temps",
       LanceMoyenneVitessesMoyennesTemps,
       {60 * ((1 + 4.0 / 10 + 10.0 / 12 - 1) / 2), 60 * ((4.0 / 10 + 1 + 5.0 / 10 - 1) / 2),
        60 * ((10.0 / 12 + 5.0 / 10 + 1 - 1) / 2)},
       "Distance"},
      {"moyenne des vitesses, km",
       LanceMoyenneVitessesMoyennesKm,
       {60 * ((1 + 4.0 / 10 + 9.0 / 20 - 1) / 2), 60 * ((4.0 / 10 + 1 + 5.0 / 10 - 1) / 2),
        60 * ((9.0 / 20 + 5.0 / 10 + 1 - 1) / 2)},
       "Distance2Temps"},
      // Straight lines 3, 4, 5; the plain run's diagonal is 0 minute.
      {"euclidienne, temps", LanceVitesseMoyenneEuclidienneTemps,
       {60 * (8.0 / 21), 60 * (7.0 / 19), 60 * (9.0 / 21)}, "Temps"},
      {"euclidienne, km", LanceVitesseMoyenneEuclidienneKm, {60 * (8.0 / 30), 60 * (7.0 / 20), 60 * (9.0 / 30)},
       "Distance2Temps"},
  };
  // A fresh triangle for each case, with "Distance" set first, so the valuation check below sees
  // what each command itself leaves behind.
  for (const TCasVitesse& c : cas) {
    TTriangle t;
    t.m.Valuation = "Distance";
    ASSERT_TRUE(c.lance(t.m)) << c.nom;
    const std::vector<double> v = t.Valeurs();
    ASSERT_EQ(v.size(), 3u) << c.nom;
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(v[i], c.attendu[i]) << c.nom << " node " << i + 1;
    // The commands do not all leave the same valuation: the time and effective-time ones keep
    // "Distance", and the km variants switch to "Distance2Temps".
    EXPECT_EQ(t.m.Valuation, c.valuation) << c.nom;
    // The run must leave no path matrix behind and an empty valuation in the path calculation's
    // state.
    EXPECT_TRUE(t.m.Chemins.CheMin.N() == 0) << c.nom;
    EXPECT_EQ(t.m.CalculChemins.Calcul.Valuation, "") << c.nom;
  }
}

//   1 -- 2      3 alone (at 3,4)
TEST(Vitesses, NoeudIsoleEtPaireSansChemin) {
  // NbArcs = 1 with Arcs sized 2 (slot 0 plus arc 1) keeps only the 1-2 road. Node 3 then reaches
  // nothing, and each of these four commands gives it 60.
  for (auto lance : {LanceVitesseMoyenneEffectiveTemps, LanceVitesseMoyenneEffectiveKm, LanceMoyenneVitessesMoyennesTemps,
                     LanceMoyenneVitessesMoyennesKm}) {
    TTriangle t;
    t.m.NbArcs = 1;
    t.m.Arcs.resize(2);
    ASSERT_TRUE(lance(t.m));
    EXPECT_EQ(t.Valeurs()[2], 60);
  }
  TTriangle t;
  t.m.NbArcs = 1;
  t.m.Arcs.resize(2);
  // In the Euclidean time run the missing 1 -> 3 path counts 32000 minutes. The straight lines
  // from node 1 are 3 + 5 = 8, and the time is 10 + 32000 less one, which makes 32009, the same
  // one-less pattern as the 21, 19, 21 of the triangle cases.
  ASSERT_TRUE(LanceVitesseMoyenneEuclidienneTemps(t.m));
  // 32000 minutes to node 3 pull node 1 down.
  EXPECT_DOUBLE_EQ(t.Valeurs()[0], 60 * (8.0 / 32009));
}

// A single node has no other node to average over, and both commands return 0 for it instead of
// dividing by zero.
TEST(Vitesses, DivisionsParZeroDonnentZero) {
  TReseauNodal un(1);
  ASSERT_TRUE(LanceMoyenneVitessesMoyennesKm(un.m));
  EXPECT_EQ(un.Valeurs(), std::vector<double>{0});
  ASSERT_TRUE(LanceVitesseMoyenneEffectiveTemps(un.m));
  EXPECT_EQ(un.Valeurs(), std::vector<double>{0});

  // Arcs of 0 minute: the km-shortest pairs have no time, and add nothing.
  TReseauNodal t(2);
  // A 4 km arc of 0 minutes: the km/time ratio would divide by zero, so the pair adds nothing and
  // both nodes stay at 0.
  t.ArcValue(1, 2, kRoute, 4, 0);
  ASSERT_TRUE(LanceMoyenneVitessesMoyennesKm(t.m));
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{0, 0}));
}

// The ten nodes are first chained by nine arcs, all at 60. Three chords then make 12 arcs on 10
// nodes: alpha is (12 - 10 + 1) / (2 * 10 - 5) = 3 / 15 = 0.2. The speeds 9 x 60, 50, 70, 60
// average 720 / 12 = 60, with squared gaps 100 + 100, so the homogeneity is their standard
// deviation, sqrt(200 / 12).
TEST(Vitesses, HomogeneiteEtIndiceAlpha) {
  TReseauNodal t(10);
  EXPECT_EQ(Homogeneite(t.m), 0);  // no arcs
  for (int i = 1; i <= 9; ++i) t.m.Arcs[t.Arc(i, i + 1, kRoute)].Vitesse = 60;
  EXPECT_EQ(Homogeneite(t.m), 0);
  EXPECT_EQ(IndiceAlpha(t.m), 0);  // a tree
  t.m.Arcs[t.Arc(1, 3, kRoute)].Vitesse = 50;
  t.m.Arcs[t.Arc(1, 4, kRoute)].Vitesse = 70;
  t.m.Arcs[t.Arc(1, 5, kRoute)].Vitesse = 60;
  EXPECT_EQ(IndiceAlpha(t.m), 0.2);
  EXPECT_EQ(CalculeVitesseMoyenneArcs(t.m), 60);
  EXPECT_DOUBLE_EQ(Homogeneite(t.m), std::sqrt(200.0 / 12));
}

// The triangle with its working folder in a temporary directory and an external editor named
// "editeur", so each command's file and editor launch can be checked.
struct TCommandes : TTriangle {
  TDossierTemporaire dossier;
  TCommandes() {
    m.RepertoireTravail = dossier.Chemin();
    m.Options.EditeurTexteExterne = "editeur";
    InstalleCommandesCircuite(m);
  }
  // Read in binary so the line endings stay as written; the alpha test below accepts both kinds.
  std::string Contenu() const {
    std::ifstream f(dossier / "NoeudVal.dat", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

// Each menu command must write a non-empty NoeudVal.dat and launch the configured editor exactly
// once. A fresh fixture per command keeps one command's file from passing for the next.
TEST(CommandesCircuite, ChaqueCommandeEcritNoeudValEtOuvreLEditeur) {
  for (const char* nom : {"menLCK_LE", "menLCK_LECK", "menLECK_LE", "menLCT_LE", "menLCT_LECT", "menLECT_LE",
                          "menLCT_LCK", "menMinTemps", "menMinKm", "menMinTemps2", "menMinKm2", "menMinTemps3",
                          "menMinKm3", "menHomogénéité", "menAlpha"}) {
    TCommandes t;
    t.m.Commandes.Execute(nom);
    EXPECT_FALSE(t.Contenu().empty()) << nom;
    ASSERT_EQ(t.plateforme.lancements.size(), 1u) << nom;
    EXPECT_EQ(t.plateforme.lancements[0].programme, "editeur") << nom;
  }
}

TEST(CommandesCircuite, HomogeneiteEtAlphaUneValeur) {
  TCommandes t;
  t.m.Commandes.Execute("menAlpha");
  // The triangle has e = 3 arcs and v = 3 nodes, so alpha = (e - v + 1) / (2v - 5) = 1 / 1.
  const std::string c = t.Contenu();  // (3 - 3 + 1) / (6 - 5)
  EXPECT_TRUE(c == "1\r\n" || c == "1\n") << c;
}

}  // namespace

// Time losses and nodal connection times: no flow gives no loss, a ferry's
// minutes give negative losses along the paths through it, the global loss
// opens the editor on the nodal file then on the sum, a refused flow writes
// nothing, the speed loss in percent, and the four connection cases with the
// indexed form matching the pairwise one.
#include "indicators/pertes_temps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "indicators/commandes_congestion.h"
#include "indicators/reseau_nodal.h"
#include "support/dossier_temporaire.h"

namespace {

inline constexpr int16_t kFerry = 2;

//   1 ==road 10 km, max 60== 2 ==ferry 10 km, 30 min== 3
struct TLigne : TReseauNodal {
  TDossierTemporaire d;
  explicit TLigne(bool ferry = true) : TReseauNodal(3) {
    const int32_t r = ArcValue(1, 2, kRoute, 10, 99);
    m.Arcs[r].VitesseMax = 60;
    m.Arcs[r].Vitesse = 60;
    ArcValue(2, 3, ferry ? kFerry : kRoute, 10, 30);
    m.Valuation = "Temps";
    m.RepertoireTravail = d.Chemin();
    m.Options.EditeurTexteExterne = "editeur";
    InstalleCommandesCongestion(m);
  }
  std::vector<std::string> Ouverts() const {
    std::vector<std::string> r;
    for (const auto& l : plateforme.lancements) r.push_back(l.arguments.at(0));
    return r;
  }
};

TEST(PerteTemps, SansDebitNiFerryTout0) {
  TLigne t(false);
  t.m.Commandes.Execute("menPerteTpsGlob");
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(t.m.CongestionRoutiere.PerteTempsGlobale, 0);
  // The nodal file first, then the same file holding the sum.
  EXPECT_EQ(t.Ouverts(), (std::vector<std::string>{t.d / "NoeudVal.dat", t.d / "NoeudVal.dat"}));
}

TEST(PerteTemps, FerryDonneDesPertesNegatives) {
  TLigne t;
  t.m.Commandes.Execute("menPerteTpsGlob");
  // Free: 1 -> 3 in 10 + 30, congested 10 + 45; lengths of the time-shortest
  // paths with the two-value diagonal 1: 31, 21, 31.
  const std::vector<double> attendu = {-15.0 / 31, -15.0 / 21, -30.0 / 31};
  EXPECT_EQ(t.Valeurs(), attendu);
  EXPECT_FLOAT_EQ(t.m.CongestionRoutiere.PerteTempsGlobale, static_cast<float>(attendu[0] + attendu[1] + attendu[2]));
  EXPECT_TRUE(t.m.Congestion);
  EXPECT_EQ(t.m.Arcs[2].Temps, 30) << "the arcs end at their maximum-speed times";
  EXPECT_EQ(t.m.Arcs[1].Temps, 10);
  EXPECT_EQ(t.m.Valuation, "Temps");
  EXPECT_EQ(t.m.CalculChemins.Calcul.Valuation, "") << "the two-value run stands in CheMin";

  // Twice gives the same values: the ferry's minutes are not added twice.
  t.m.Commandes.Execute("menPerteTpsNod");
  EXPECT_EQ(t.Valeurs(), attendu);
}

TEST(PerteTemps, DebitRefuseRienEcrit) {
  TLigne t;
  t.m.Arcs[2].NumeroLigne = 50;  // a flow on the ferry, which has no capacity
  t.m.Commandes.Execute("menPerteTpsNod");
  EXPECT_EQ(t.plateforme.Textes(),
            std::vector<std::string>{"Erreur fichier ligne 2 : débit non autorisé pour ce mode, veuillez le supprimer"});
  EXPECT_FALSE(std::filesystem::exists(t.d / "NoeudVal.dat"));
  EXPECT_TRUE(t.plateforme.lancements.empty());
}

TEST(PerteTemps, ValuationSansCheminRienEcrit) {
  TLigne t;
  t.m.Valuation = "JoursEtHeures";
  t.m.Commandes.Execute("menPerteTpsNod");
  EXPECT_FALSE(std::filesystem::exists(t.d / "NoeudVal.dat"));
}

// A random road graph with flows on one arc in three, for the command's
// nodal loss against the three plain runs.
struct TReseauAleatoire : TReseauNodal {
  TDossierTemporaire d;
  TReseauAleatoire(uint32_t graine, bool sensUnique, bool ferries, bool oriente) : TReseauNodal(14) {
    std::mt19937 alea(graine);
    std::uniform_int_distribution<int> noeud(1, 14), dixiemes(5, 600), vitesse(50, 130);
    // Times from the length and the maximum speed, or fixed without one.
    const auto arc = [&](int de, int vers, int16_t mode, float km, int16_t vitesseMax, float minutes) {
      const int32_t a = ArcValue(de, vers, mode, km, minutes);
      m.Arcs[a].VitesseMax = vitesseMax;
      m.Arcs[a].Vitesse = vitesseMax;
      if (a % 3 == 0 && vitesseMax > 0) {
        m.Arcs[a].NumeroLigne = 200 + 150 * (a % 7);
        m.Arcs[a].Capacite = 1000;
      }
    };
    const auto km = [&] { return static_cast<float>(dixiemes(alea)) / 10; };
    for (int k = 1; k < 14; ++k) arc(k, k + 1, kRoute, km(), static_cast<int16_t>(vitesse(alea)), 0);
    for (int k = 0; k < 30; ++k) {
      const int de = noeud(alea), vers = noeud(alea);
      if (k % 6 == 0) {
        // Parallel arcs of one time and other lengths: the two-value rule
        // keeps the shorter.
        const float minutes = static_cast<float>(dixiemes(alea)) / 7;
        arc(de, vers, kRoute, km(), 0, minutes);
        arc(vers, de, kRoute, km(), 0, minutes);
      } else {
        arc(de, vers, k % 5 == 0 ? kAutoroute : kRoute, km(), static_cast<int16_t>(vitesse(alea)), 0);
      }
    }
    if (sensUnique)
      for (int k = 0; k < 4; ++k) arc(noeud(alea), noeud(alea), kRue, km(), 50, 0);
    // A crossing of a time that 15 minutes added and taken off again do not
    // give back to the bit.
    if (ferries) ArcValue(3, 11, kFerry, 25, 12.3f);
    m.GrapheOriente = oriente;
    m.Valuation = "Temps";
    m.RepertoireTravail = d.Chemin();
  }
  // Floyd runs of each kind, by the progress windows they opened.
  std::pair<int, int> Calculs() const {
    int simples = 0, deuxValeurs = 0;
    for (const auto& f : plateforme.fenetresCalcul) {
      if (!f.texte1.empty()) continue;  // a run's progress, not its start
      if (f.etiquette.rfind("Calcul Floyd", 0) == 0) ++simples;
      if (f.etiquette.rfind("Floyd circuité", 0) == 0) ++deuxValeurs;
    }
    return {simples, deuxValeurs};
  }
};

TEST(PerteTemps, UnCalculDeuxValeursCommeLesTroisCalculs) {
  struct TCas {
    const char* nom;
    bool sensUnique, ferries, oriente;
    std::pair<int, int> calculs;  // one-value and two-value runs of the command
  } const cas[] = {
      {"modes à double sens", false, false, false, {1, 1}},
      {"graphe orienté", false, false, true, {1, 1}},
      {"une rue à sens unique: trois calculs", true, false, false, {2, 1}},
      {"un ferry au temps rendu inexact: longueurs recalculées", false, true, false, {1, 2}},
  };
  for (const TCas& k : cas) {
    for (uint32_t graine = 1; graine <= 4; ++graine) {
      SCOPED_TRACE(std::string(k.nom) + ", graine " + std::to_string(graine));
      TReseauAleatoire rapide(graine, k.sensUnique, k.ferries, k.oriente);
      TReseauAleatoire simple(graine, k.sensUnique, k.ferries, k.oriente);
      ASSERT_TRUE(CalculePerteTempsNodale(rapide.m));
      ASSERT_TRUE(CalculePerteTempsNodaleTroisCalculs(simple.m));
      const auto& a = rapide.m.CalculChemins.ValeursIndicateur;
      const auto& b = simple.m.CalculChemins.ValeursIndicateur;
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 1; i < a.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint64_t>(a[i]), std::bit_cast<uint64_t>(b[i])) << "noeud " << i << ": " << a[i] << " / " << b[i];
      for (int32_t r = 1; r <= rapide.m.NbArcs; ++r)
        EXPECT_EQ(std::bit_cast<uint32_t>(rapide.m.Arcs[r].Temps), std::bit_cast<uint32_t>(simple.m.Arcs[r].Temps));
      EXPECT_EQ(rapide.Calculs(), k.calculs);
      EXPECT_EQ(simple.Calculs(), std::make_pair(2, 1));
      // The matrix left was built for no valuation of the arcs as they are.
      EXPECT_TRUE(rapide.m.Chemins.MatArcsMin.EstVide());
    }
  }
}

//   1 (0,0) ==road 10 km, max 60, flow 600 of 1000== 2 (10,0)
TEST(PerteVitesseEuclidienne, EnPourcentage) {
  TReseauNodal t(2);
  TDossierTemporaire d;
  t.m.RepertoireTravail = d.Chemin();
  t.m.Noeuds[2].X = 10;
  const int32_t r = t.ArcValue(1, 2, kRoute, 10, 99);
  t.m.Arcs[r].VitesseMax = 60;
  t.m.Arcs[r].NumeroLigne = 600;
  t.m.Arcs[r].Capacite = 1000;
  t.m.Valuation = "Distance";
  ASSERT_TRUE(CalculePerteVitesseMoyenneEuclidienne(t.m));
  // Free: 10 min; congested at 0.75 (r = 0.6): 13.33 min. The straight-line
  // speed is 60 (A - 1) / (B - 1) with the diagonal's 1 and 0.
  const double libre = 60 * 10.0 / (10 - 1);
  const double congestionne = 60 * 10.0 / (static_cast<double>(10 * 60.0f / 45.0f) - 1);
  const auto& c = t.m.CongestionRoutiere;
  EXPECT_DOUBLE_EQ(c.ValeursIndicateur2[1], libre);
  EXPECT_DOUBLE_EQ(c.ValeursIndicateur3[1], congestionne);
  EXPECT_NEAR(t.Valeurs()[0], (congestionne - libre) / libre * 100, 1e-9);
  EXPECT_EQ(t.m.Valuation, "Temps");
  EXPECT_FLOAT_EQ(t.m.Arcs[r].Temps, 10 * 60.0f / 45.0f) << "the arcs keep their congested times";
}

struct TConnexions : TModeleTest {
  // Nodes are codes only here: the connections match arcs by code.
  int32_t Arc(double de, double vers, int16_t mode, float minutes = 10) {
    TArc a;
    a.dblCodeDe = de;
    a.dblCodeVers = vers;
    a.Mode = mode;
    a.Temps = minutes;
    m.Arcs.push_back(a);
    return ++m.NbArcs;
  }
  std::vector<float> Temps() const {
    std::vector<float> t;
    for (int32_t a = 1; a <= m.NbArcs; ++a) t.push_back(m.Arcs[a].Temps);
    return t;
  }
};

TEST(ConnexionsNodales, QuatreCas) {
  constexpr double A = 1, B = 2, C = 3, D = 4;
  {
    TConnexions t;  // A -> B then B -> C: one connection onto B -> C
    t.Arc(A, B, kRoute);
    t.Arc(B, C, kTGV220);
    AjouteTempsConnexionsNodales(t.m);
    EXPECT_EQ(t.Temps(), (std::vector<float>{10, 30}));
    EXPECT_EQ(t.m.CongestionRoutiere.NbConnexionsArcs, (std::vector<int32_t>{0, 0, 1}));
    // Twice adds twice.
    AjouteTempsConnexionsNodales(t.m);
    EXPECT_EQ(t.Temps(), (std::vector<float>{10, 50}));
  }
  {
    TConnexions t;  // the ferry's transfer counts 0, the road's 20: mean 10
    t.Arc(A, B, kFerry);
    t.Arc(D, B, kRoute);
    t.Arc(B, C, kRoute);
    AjouteTempsConnexionsNodales(t.m);
    EXPECT_EQ(t.Temps(), (std::vector<float>{10, 10, 20}));
  }
  {
    TConnexions t;  // B -> A is a two-way link: each arc leaving B connects onto the other
    t.Arc(B, A, kTGV220);
    t.Arc(B, C, kRoute);
    AjouteTempsConnexionsNodales(t.m);
    EXPECT_EQ(t.Temps(), (std::vector<float>{30, 30}));
  }
}

// The index by origin code gives the pairwise loop's sums, counts and times,
// codes unknown to the mode table (whose transfer depends on the mode looked
// up last) and loops included.
TEST(ConnexionsNodales, IndexeesCommeParPaires) {
  std::mt19937 alea(43);
  const std::vector<int16_t> modes = {kRoute, kTGV220, kFerry, 9, 4444, kRue};
  for (int essai = 0; essai < 10; ++essai) {
    TConnexions a, b;
    std::uniform_int_distribution<int> code(1, 12), mode(0, static_cast<int>(modes.size()) - 1);
    for (int k = 0; k < 80; ++k) {
      const double de = code(alea), vers = code(alea);
      const int16_t mo = modes[static_cast<std::size_t>(mode(alea))];
      a.Arc(de, vers, mo, static_cast<float>(k));
      b.Arc(de, vers, mo, static_cast<float>(k));
    }
    AjouteTempsConnexionsNodales(a.m);
    AjouteTempsConnexionsNodalesParPaires(b.m);
    ASSERT_EQ(a.m.CongestionRoutiere.TempsConnexionsArcs, b.m.CongestionRoutiere.TempsConnexionsArcs);
    ASSERT_EQ(a.m.CongestionRoutiere.NbConnexionsArcs, b.m.CongestionRoutiere.NbConnexionsArcs);
    ASSERT_EQ(a.Temps(), b.Temps());
  }
}

}  // namespace

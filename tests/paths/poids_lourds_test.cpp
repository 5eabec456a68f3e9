#include "paths/poids_lourds.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/floyd_rapide.h"
#include "paths/jonctions_pl.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

// Builds the minimal arcs, initialises with the heavy-goods option on and
// runs the heavy-goods computation the dispatcher chooses.
void CalculePL(TModeleTest& t, const std::string& valuation, bool oriente) {
  t.m.Valuation = valuation;
  t.m.AdaptationPL = true;
  t.m.GrapheOriente = oriente;
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  ASSERT_TRUE(LanceCalculCheminsPL(t.m));
}

TEST(AppliqueTempsReposPL, ValeursDeCheMin) {
  struct Cas {
    const char* valuation;
    double avant, apres;
    const char* raison;
  } cas[] = {
      {"Temps", 32000, 32000, "no path stays no path"},
      {"Temps", 0, 0, "the diagonal"},
      {"Temps", 271, 316, "one break"},
      {"Temps", 600, 690, "break within the tolerance"},
      {"Distance", 700, 700, "kilometres take no rest"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    AjouteNoeuds(t.m, 1);
    t.m.Valuation = c.valuation;
    t.m.Chemins.CheMin.Dimensionne(1);
    t.m.Chemins.CheMin(1, 1).Valeur = c.avant;
    AppliqueTempsReposPL(t.m);
    EXPECT_EQ(+t.m.Chemins.CheMin(1, 1).Valeur, c.apres) << c.raison;
  }
}

TEST(CalculeFloydPL, ReposSurLeCheminEntier) {
  //  1 --150--> 2 --150--> 3        4 --300--> 5
  //  6 --400--> 7, and 6 --100--> 8 --100--> 7        9 alone
  for (bool oriente : {true, false}) {
    TModeleTest t;
    AjouteNoeuds(t.m, 9);
    const int16_t mode = oriente ? kRue : kRoute;
    Arc(t.m, 1, 2, mode, 1, 150);
    Arc(t.m, 2, 3, mode, 1, 150);
    Arc(t.m, 4, 5, mode, 1, 300);
    Arc(t.m, 6, 7, mode, 1, 400);
    Arc(t.m, 6, 8, mode, 1, 100);
    Arc(t.m, 8, 7, mode, 1, 100);
    CalculePL(t, "Temps", oriente);
    const auto& c = t.m.Chemins.CheMin;
    EXPECT_EQ(+c(1, 3).Valeur, 345) << "the rule on the 300 minutes of the path, not leg by leg";
    EXPECT_EQ(+c(4, 5).Valeur, 345) << "a direct arc keeps its initialised value";
    EXPECT_EQ(+c(6, 7).Valeur, 200) << "a better path of 270 or less is the plain time";
    EXPECT_EQ(+c(1, 9).Valeur, 32000);
    EXPECT_EQ(+c(1, 1).Valeur, 0);
    EXPECT_EQ(+t.m.Chemins.CheMinPL(1, 3).Valeur, 345);
    EXPECT_EQ(+t.m.Chemins.CheMinPL(6, 7).Valeur, 200);
    EXPECT_EQ(t.plateforme.profondeurSablier, 0);
  }
}

TEST(CalculeFloydPL, EnDistanceLesLongueursSimples) {
  // The rule counts minutes: 150 + 150 km stay 300 km, a 400 km arc 400.
  for (bool oriente : {true, false}) {
    TModeleTest t;
    AjouteNoeuds(t.m, 4);
    const int16_t mode = oriente ? kRue : kRoute;
    Arc(t.m, 1, 2, mode, 150, 1);
    Arc(t.m, 2, 3, mode, 150, 1);
    Arc(t.m, 3, 4, mode, 400, 1);
    CalculePL(t, "Distance", oriente);
    const auto& c = t.m.Chemins.CheMin;
    EXPECT_EQ(+c(1, 3).Valeur, 300) << oriente;
    EXPECT_EQ(+c(3, 4).Valeur, 400) << oriente;
    EXPECT_EQ(+c(1, 4).Valeur, 700) << oriente;
    EXPECT_EQ(+t.m.Chemins.CheMinPL(1, 4).Valeur, 700);
  }
}

TEST(FloydOrientePLRapide, IdentiqueALaBoucleSimple) {
  std::mt19937 alea(2105);
  for (int n : {1, 9, 90, 300}) {
    std::uniform_int_distribution<int> v(1, 400), absent(0, 4);
    TMatriceDense<float> f(n);
    TMatriceDense<TCheminMinimal> pl(n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        f(i, j) = i == j ? 0 : absent(alea) ? 32000 : v(alea) * 0.25f;
        pl(i, j).Valeur = f(i, j) < 32000 ? TempsAvecReposPL(f(i, j)) : f(i, j);
      }
    TMatriceDense<float> fRef = f;
    TMatriceDense<TCheminMinimal> plRef = pl;
    FloydOrientePLReference(fRef, plRef, [](int32_t) {});
    ASSERT_TRUE(FloydOrientePLRapide(f, pl, [](int32_t) {}));
    int ecarts = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        ecarts += std::bit_cast<uint32_t>(f(i, j)) != std::bit_cast<uint32_t>(fRef(i, j));
        if (f(i, j) > 270) ecarts += pl(i, j).Valeur != plRef(i, j).Valeur;
      }
    EXPECT_EQ(ecarts, 0) << n;
  }
}

// ---- With ferries ----

// Road arcs one-way, ferries both ways; a ferry of t minutes costs a lorry
// t + 90.
struct TReseauFerries {
  TModeleTest t;
  explicit TReseauFerries(int n) { AjouteNoeuds(t.m, n); }
  void Route(int a, int b, double minutes) { Arc(t.m, a, b, kRue, 1, minutes); }
  void Ferry(int a, int b, double minutesLorry) { Arc(t.m, a, b, kFerry, 1, minutesLorry - 90); }
  void Calcule() { CalculePL(t, "Temps", true); }
  double operator()(int a, int b) const { return t.m.Chemins.CheMin(a, b).Valeur; }
};

TEST(CalculeFloydPLIteratif, UneTraversee) {
  struct Cas {
    double d1, c1, d2, attendu;
    const char* raison;
  } cas[] = {
      {300, 120, 400, 1330, "rest due at the port, partly covered by the crossing"},
      {300, 600, 400, 1390, "a crossing over 540 is the rest"},
      {250, 120, 300, 760, "short drives either side of the port judged as one run"},
      {100, 120, 60, 280, "no segment over 270"},
  };
  for (const auto& c : cas) {
    //  1 --d1--> 2 ~~c1~~ 3 --d2--> 4
    TReseauFerries r(4);
    r.Route(1, 2, c.d1);
    r.Ferry(2, 3, c.c1);
    r.Route(3, 4, c.d2);
    r.Calcule();
    EXPECT_FLOAT_EQ(r(1, 4), c.attendu) << c.raison;
    EXPECT_EQ(r(4, 1), 32000);
    EXPECT_EQ(r(1, 1), 0);
    EXPECT_EQ(+r.t.m.Chemins.CheMinPL(1, 4).Valeur, r(1, 4));
  }
}

TEST(CalculeFloydPLIteratif, MessageDuNombreDePasses) {
  TReseauFerries r(4);
  r.Route(1, 2, 300);
  r.Ferry(2, 3, 120);
  r.Route(3, 4, 400);
  r.Calcule();
  // One pass finds every path, a second finds nothing more.
  ASSERT_EQ(r.t.plateforme.Textes().size(), 1u);
  EXPECT_EQ(r.t.plateforme.Textes().back(), "Il y a eu  2 itérations");
  ASSERT_FALSE(r.t.plateforme.fenetresCalcul.empty());
  EXPECT_EQ(r.t.plateforme.fenetresCalcul.front().etiquette, "Floyd PL. Nombre d'itérations : 1");
  EXPECT_EQ(r.t.plateforme.profondeurSablier, 0);
}

TEST(CalculeFloydPLIteratif, DeuxTraversees) {
  struct Cas {
    double d1, d2, d3, attendu;
  } cas[] = {{300, 280, 300, 1255}, {200, 200, 200, 840}};
  for (const auto& c : cas) {
    //  1 --d1--> 2 ~~120~~ 3 --d2--> 4 ~~120~~ 5 --d3--> 6
    TReseauFerries r(6);
    r.Route(1, 2, c.d1);
    r.Ferry(2, 3, 120);
    r.Route(3, 4, c.d2);
    r.Ferry(4, 5, 120);
    r.Route(5, 6, c.d3);
    r.Calcule();
    EXPECT_FLOAT_EQ(r(1, 6), c.attendu) << c.d1;
  }
}

TEST(CalculeFloydPLIteratif, UnCheminDeDeuxTraverseesResteUnCheminQuiTraverse) {
  //  1 --100--> 2 ~~100~~ 3 --10--> 4 ~~100~~ 5 ~~100~~ 6
  // Three crossings from 1 to 6, every segment short: the plain sum, 410.
  // It is found only by joining a stored path of two crossings to a leg
  // that crosses, so such a path must be read as crossing.
  TReseauFerries r(6);
  r.Route(1, 2, 100);
  r.Ferry(2, 3, 100);
  r.Route(3, 4, 10);
  r.Ferry(4, 5, 100);
  r.Ferry(5, 6, 100);
  r.Calcule();
  EXPECT_FLOAT_EQ(r(1, 6), 410);
}

TEST(CalculeFloydPLIteratif, UnCheminRemplaceNeLaissePasSaSecondeTraversee) {
  // From 1 to 5 the path first found crosses twice (by 2, 3, 4); the one
  // found later crosses once (by 7). Joined to the ferry 5 ~ 6, the pair
  // 1 -> 5 must be read with its new shape only: 0, 400, 1 + 0, 100, 0
  // gives 501. Read with the first path's second crossing left over, the
  // join would evaluate a trip no lorry can make, of 311.
  TReseauFerries r(7);
  r.Route(1, 2, 1000);
  r.Ferry(2, 3, 100);
  r.Route(3, 4, 10);
  r.Ferry(4, 5, 100);
  r.Ferry(1, 7, 400);
  r.Route(7, 5, 1);
  r.Ferry(5, 6, 100);
  r.Calcule();
  EXPECT_FLOAT_EQ(r(1, 5), 401);
  EXPECT_FLOAT_EQ(r(1, 6), 501);
}

TEST(CalculeFloydPLIteratif, EgalAuCentiemePresRefuse) {
  // Two ways from 1 to 3 that differ by less than half a hundredth: the
  // second one found does not replace the first.
  TReseauFerries r(4);
  r.Ferry(1, 3, 100.004);
  r.Route(1, 2, 50);
  r.Route(2, 3, 50);
  r.Route(3, 4, 10);
  r.Calcule();
  EXPECT_FLOAT_EQ(r(1, 3), 100.004f);
}

// From 10000 minutes on, a value on a half-hundredth shows otherwise in
// single and double precision: the pair's own trip, joined again through
// its end, must not precede itself, or the passes would never end.
TEST(CalculeFloydPLIteratif, UneValeurSurUnDemiCentiemeNeSePrecedePas) {
  for (double ferry : {12255.625, 20000.375, 31999.875}) {
    TReseauFerries r(3);
    r.Route(1, 2, 100);
    r.Ferry(2, 3, ferry);
    r.Calcule();
    EXPECT_EQ(r(2, 3), ferry);
    // Reaching here is the point: the passes ended, and said so once.
    EXPECT_EQ(r.t.plateforme.Textes().size(), 1u) << ferry;
  }
}


// ---- The fast passes against the plain ones ----

TEST(PassesFerriesPLRapides, IdentiquesAuxBouclesSimples) {
  const TGrapheFerries graphes[] = {
      {2, 0, 2, 300, false, "two nodes and a ferry"},
      {7, 6, 3, 400, true, "small, whole minutes: ties everywhere"},
      {20, 25, 6, 300, false, "sparse, many passes"},
      {40, 80, 10, 200, true, "denser, short roads"},
      {60, 90, 20, 500, false, "long roads: rests on both sides of the ports"},
      {90, 200, 4, 350, true, "few ferries"},
      {50, 120, 15, 1080, true, "whole minutes up to four blocks: drives on the rule's steps"},
      {30, 10, 6, 2500, true, "days of driving: values over 10000, every later join made"},
  };
  for (const TGrapheFerries& g : graphes) {
    // The fast form's matrices of one run serve the next on the same
    // number of nodes, as within a hierarchy.
    TTravailFerriesPL travail;
    for (unsigned graine : {1u, 2u, 3u}) {
      TModeleTest t;
      GenereFerries(t.m, g, graine);
      t.m.Valuation = "Temps";
      t.m.AdaptationPL = true;
      t.m.GrapheOriente = true;
      PrepareMatriceArcsMinimaux(t.m);
      ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
      TMatricesChemins& c = t.m.Chemins;
      const TMatriceDense<TCheminMinimal> plDepart = c.CheMinPL;
      const TMatriceDense<float> fDepart = c.MatFloyd;
      const auto sansProgression = [](int32_t, int32_t) {};

      TMatriceDense<TFormePL> formes(static_cast<std::size_t>(g.n));
      TEtatPL reference{c, formes};
      const int32_t passesReference = PassesFerriesPLReference(reference, sansProgression);
      const TMatriceDense<TCheminMinimal> plReference = c.CheMinPL;
      const TMatriceDense<float> fReference = c.MatFloyd;

      // Each marking of the joins the processor can run: the scalar one,
      // and the AVX2 one.
      for (TJeuInstructions jeu : {TJeuInstructions::SSE2, TJeuInstructions::AVX2}) {
        if (!JeuDisponible(jeu)) continue;
        const char* marquage = jeu == TJeuInstructions::AVX2 ? "AVX2" : "scalar";
        c.CheMinPL = plDepart;
        c.MatFloyd = fDepart;
        TMatriceDense<TFormePL> formesRapides(static_cast<std::size_t>(g.n));
        TEtatPL rapide{c, formesRapides, &travail};
        EXPECT_EQ(PassesFerriesPLRapides(rapide, sansProgression, jeu), passesReference)
            << g.raison << " " << graine << ", " << marquage;
        int ecarts = 0;
        for (int i = 1; i <= g.n; ++i)
          for (int j = 1; j <= g.n; ++j) {
            ecarts += std::bit_cast<uint64_t>(c.CheMinPL(i, j).Valeur) !=
                      std::bit_cast<uint64_t>(plReference(i, j).Valeur);
            ecarts += std::bit_cast<uint32_t>(c.MatFloyd(i, j)) != std::bit_cast<uint32_t>(fReference(i, j));
          }
        EXPECT_EQ(ecarts, 0) << g.raison << " " << graine << ", " << marquage;
      }
    }
  }
}

TEST(CalculeFloydPLIteratif, MatricesDeTravailGardeesLeTempsDUneSerie) {
  TModeleTest t;
  GenereFerries(t.m, {12, 10, 3, 300, true, ""}, 5);
  t.m.Valuation = "Temps";
  t.m.AdaptationPL = true;
  t.m.GrapheOriente = true;
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  ASSERT_TRUE(t.m.Chemins.FerryAjustePL);
  ASSERT_TRUE(LanceCalculCheminsPL(t.m));
  EXPECT_EQ(t.m.Chemins.TravailFerriesPL, nullptr) << "a run alone gives them back";
  const TMatriceDense<TCheminMinimal> seul = t.m.Chemins.CheMin;
  {
    const TSerieDeCalculs serie(t.m);
    for (int fois = 0; fois < 2; ++fois) {
      ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
      ASSERT_TRUE(LanceCalculCheminsPL(t.m));
      EXPECT_NE(t.m.Chemins.TravailFerriesPL, nullptr) << "kept for the next run of the series";
      for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(+t.m.Chemins.CheMin(i, j).Valeur, +seul(i, j).Valeur) << i << " " << j;
    }
  }
  EXPECT_EQ(t.m.Chemins.TravailFerriesPL, nullptr) << "given back at the series' end";
}

}  // namespace


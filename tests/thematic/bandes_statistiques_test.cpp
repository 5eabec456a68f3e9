/*
 * Tests the statistics strips. The distribution strip places one black line per value across the
 * width and writes the extremes as texts. The class strip colours each line by a class that holds
 * its value and counts the members of each class. TBandes points the model's two strip pictures at
 * recording surfaces of 404 by 33. It also loads arc values, node values or class bounds straight
 * into the model. Each test then runs one drawing routine and reads back the lines, texts and
 * counts.
 */
#include "thematic/bandes_statistiques.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/modele_test.h"
#include "support/surface_test.h"
#include "thematic/fixtures_valeurs.h"

namespace {

// Strips of inner width 404 (W = 400) and height 33.
struct TBandes {
  TModeleValeurs t;
  TSurfaceTest classes{404, 33}, distribution{404, 33};
  TBandes() {
    t.m.Valeurs.Statistiques.Picture1 = &classes;
    t.m.Valeurs.Statistiques.Picture2 = &distribution;
  }
  void Arcs1(const std::vector<double>& valeurs) {
    auto& v = t.m.Valeurs;
    // Index 0 stays unused: values start at 1, and the count matches their number.
    v.ArcsVal1.assign(valeurs.size() + 1, TArcValeur{});
    v.NbArcsVal1 = static_cast<int32_t>(valeurs.size());
    for (std::size_t i = 0; i < valeurs.size(); ++i) v.ArcsVal1[i + 1].Valeur = valeurs[i];
  }
  // Node values as the sorting leaves them, by decreasing absolute value.
  void Noeuds(const std::vector<float>& valeurs) {
    AjouteNoeuds(t.m, std::vector<double>(valeurs.size(), 1));
    auto& v = t.m.Valeurs;
    v.ValeursNoeuds.assign(valeurs.size() + 1, TNoeudValeur{});
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
      v.ValeursNoeuds[i + 1].Valeur = valeurs[i];
      v.ValeursNoeuds[i + 1].Indice = static_cast<int16_t>(i + 1);
    }
  }
  void Classes(const std::vector<std::pair<float, float>>& bornes) {
    t.m.Affichage.NbClasses = static_cast<int16_t>(bornes.size());
    for (std::size_t k = 0; k < bornes.size(); ++k) {
      auto& c = t.m.Affichage.Classes[k + 1];
      c.BorneInf = bornes[k].first;
      c.BorneSup = bornes[k].second;
      // Class k is red at 10·k, so that tests can tell the classes apart by colour.
      c.Couleur = RGB(10 * static_cast<int>(k + 1), 0, 0);
    }
  }
};

// The x of every black value line, in order.
std::vector<double> LignesValeurs(const TSurfaceTest& s) {
  std::vector<double> x;
  for (const TTrait& t : s.traits)
    if (t.genre == "Ligne" && t.epaisseur == 1) x.push_back(t.points[0].x);
  return x;
}

// The last two strokes are the blue marker at x 2, width 2, and the dark red marker at x `droite`,
// reaching down to y 33. The surface must be left with a black pen of width 1.
void AttendsExtremes(const TSurfaceTest& s, double droite) {
  ASSERT_GE(s.traits.size(), 2u);
  const TTrait& bleu = s.traits[s.traits.size() - 2];
  const TTrait& rouge = s.traits.back();
  EXPECT_EQ(bleu.couleur, RGB(0, 0, 128));
  EXPECT_EQ(bleu.epaisseur, 2);
  EXPECT_EQ(bleu.points[0].x, 2);
  EXPECT_EQ(rouge.couleur, RGB(128, 0, 0));
  EXPECT_EQ(rouge.points[0].x, droite);
  EXPECT_EQ(rouge.points[1].y, 33);
  EXPECT_EQ(s.Couleur(), 0u);
  EXPECT_EQ(s.Epaisseur(), 1);
}

TEST(BandesStatistiques, DistributionDesArcs) {
  struct TCas {
    const char* raison;
    std::vector<double> valeurs;
    std::vector<double> x;
    const char *minimum, *maximum;
  } cas[] = {
      {"three values spread over W", {50, 0, 100}, {202, 2, 402}, " 0", " 100"},
      {"equal values: no span, every line at the right", {7, 7}, {402, 402}, " 7", " 7"},
      {"no value: no line, the start extremes written", {}, {}, " 100000000000", "-100000000000"},
  };
  // A value's line lands at 2 + (value − minimum)/(maximum − minimum)·400. For example, 50 on
  // 0..100 lands at 202. The texts carry a leading space when they are not negative.
  for (const auto& c : cas) {
    TBandes b;
    b.Arcs1(c.valeurs);
    DessineDistributionArcVal1(b.t.m);
    EXPECT_EQ(LignesValeurs(b.distribution), c.x) << c.raison;
    EXPECT_EQ(b.t.m.Valeurs.Statistiques.Text1, c.minimum) << c.raison;
    EXPECT_EQ(b.t.m.Valeurs.Statistiques.Text2, c.maximum) << c.raison;
    AttendsExtremes(b.distribution, 400);
  }
}

TEST(BandesStatistiques, DistributionDesNoeuds) {
  struct TCas {
    const char* raison;
    std::vector<float> valeurs;  // decreasing |value|
    float maximumReference;
    std::vector<double> x;
    const char *minimum, *maximum;
  } cas[] = {
      {"positive values from the smallest at 2", {100, 50, 0}, 100, {402, 202, 2}, " 0", " 100"},
      {"largest negative: it falls at 2, the maximum stays 0", {-100, -50, -20}, 100, {2, 252, 402}, "-100", " 0"},
      {"a first value of 0 counts as 1 for the scale", {0, 0}, 0, {402, 2}, " 0", " 1"},
  };
  // In the negative case the lines spread over −100..−20, so −50 lands at 2 + 50/80·400 = 252,
  // while the maximum text stays " 0".
  for (const auto& c : cas) {
    TBandes b;
    b.Noeuds(c.valeurs);
    b.t.m.Valeurs.MaximumReference = c.maximumReference;
    DessineDistributionNoeuds(b.t.m);
    EXPECT_EQ(LignesValeurs(b.distribution), c.x) << c.raison;
    EXPECT_EQ(b.t.m.Valeurs.Statistiques.Text1, c.minimum) << c.raison;
    EXPECT_EQ(b.t.m.Valeurs.Statistiques.Text2, c.maximum) << c.raison;
    AttendsExtremes(b.distribution, 400);
  }
}

// A node valued 0 keeps its value: no circle and no label 1 come of the strip.
TEST(BandesStatistiques, PremiereValeurNulleResteNulle) {
  TBandes b;
  b.Noeuds({0, 0});
  DessineDistributionNoeuds(b.t.m);
  DessineClasses(b.t.m);
  EXPECT_EQ(b.t.m.Valeurs.ValeursNoeuds[1].Valeur, 0);
}

TEST(BandesStatistiques, ClassesDesArcsCouleursEtEffectifs) {
  TBandes b;
  b.Arcs1({0, 5, 10, 20, 7, 3, 25});
  b.Classes({{0, 10}, {5, 20}, {100, 200}});
  b.t.m.Valeurs.Statistiques.ArcVale1 = true;
  DessineClasses(b.t.m);
  const auto& st = b.t.m.Valeurs.Statistiques;
  // 10 lies on the upper bound of class 1: class 2; 20 and 25 in no class;
  // 7 in the first class that holds it.
  EXPECT_EQ(st.Effectifs[1], 4);
  EXPECT_EQ(st.Effectifs[2], 1);
  EXPECT_EQ(st.Effectifs[3], 0);
  std::vector<TCouleur> couleurs;
  for (const TTrait& t : b.classes.traits)
    if (t.genre == "Ligne") couleurs.push_back(t.couleur);
  const TCouleur c1 = RGB(10, 0, 0), c2 = RGB(20, 0, 0);
  // A value in no class keeps the colour of the line before it. That gives c2 for 20, which
  // follows 10, and c1 for 25, which follows 3.
  EXPECT_EQ(couleurs, (std::vector<TCouleur>{c1, c1, c2, c2, c1, c1, c1}));
}

TEST(BandesStatistiques, ValeurSansClasseAvantToutePremiereResteNoire) {
  TBandes b;
  b.Arcs1({50, 1});
  b.Classes({{0, 10}});
  b.t.m.Valeurs.Statistiques.ArcVale1 = true;
  DessineClasses(b.t.m);
  ASSERT_EQ(b.classes.traits.size(), 3u);
  // With no line before it, the unclassed 50 stays black.
  EXPECT_EQ(b.classes.traits[1].couleur, 0u);
  EXPECT_EQ(b.classes.traits[2].couleur, RGB(10, 0, 0));
}

// The class strip scans from 10^9 and -10^9: values all above 10^9 keep
// the minimum there, while the distribution strip takes the true extremes.
TEST(BandesStatistiques, BandeDesClassesPartDeDixPuissanceNeuf) {
  TBandes b;
  b.Arcs1({1e9 + 200, 1e9 + 400});
  b.t.m.Valeurs.Statistiques.ArcVale1 = true;
  DessineClasses(b.t.m);
  // The class strip keeps its minimum at 10⁹ and its maximum at 10⁹ + 400, so 10⁹ + 200 lands at 2
  // + 200/400·400 = 202.
  EXPECT_EQ(LignesValeurs(b.classes), (std::vector<double>{202, 402}));
  DessineDistributionArcVal1(b.t.m);
  EXPECT_EQ(LignesValeurs(b.distribution), (std::vector<double>{2, 402}));
}

TEST(BandesStatistiques, SourceNoeudsParDefautEtEffectifsDuGraphe) {
  TBandes b;
  b.Noeuds({9, 8, 7, 6, -5, 4, 3, 2, 1, 0});
  b.Classes({{0, 3}, {100, 200}, {3, 10}});
  int actualisations = 0;
  b.t.m.Valeurs.Statistiques.Services.Actualise = [&] { ++actualisations; };
  DessineClasses(b.t.m);
  const auto& e = b.t.m.Valeurs.Statistiques.Effectifs;
  // With ArcVale1 left unset, node values are counted. The values 2, 1 and 0 fall in [0, 3), and
  // 9, 8, 7, 6, 4 and 3 fall in [3, 10); −5 lies in no class.
  EXPECT_EQ((std::vector<int>{e[1], e[2], e[3]}), (std::vector<int>{3, 0, 6}));
  // The refresh service is called once per DessineClasses.
  EXPECT_EQ(actualisations, 1);
}

}  // namespace

/*
 * Tests the projection of world coordinates to screen positions and what is done with those
 * positions afterwards. The projection is X / CoeffZoom + AbscisseZoom, OrdonnéeZoom − Y /
 * CoeffZoom and Z / CoeffZoom, with CoeffZoom guarded against out-of-range values. The tests also
 * cover writing the three view keys to the settings file, the horizontal and vertical rotations
 * and the depth ordering. The Noeud helper appends nodes after slot 0, so that they are indexed
 * from 1 like the model's own.
 */
#include "display/vue.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <numbers>
#include <random>

#include "model/reglages.h"
#include "platform/texte.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

namespace fs = std::filesystem;

// NbNoeuds is size − 1 because slot 0 is never a node.
void Noeud(TModele& m, const std::string& nom, float x, float y, float z = 0) {
  m.Noeuds.push_back({});
  TNoeud& n = m.Noeuds.back();
  n.Nom = nom;
  n.X = x, n.Y = y, n.Z = z;
  m.NbNoeuds = static_cast<int32_t>(m.Noeuds.size()) - 1;
}

// Zero, NaN and magnitudes beyond 1e7 reset the coefficient to 1; a negative value within range is
// kept.
TEST(CalculeCoordonneesEcran, GardeDuCoefficient) {
  struct {
    float coeff, attendu;
    const char* raison;
  } cas[] = {
      {0, 1, "0 would divide by zero"},
      {-2, -2, "a negative coefficient turns the drawing a half turn"},
      {62500, 62500, "a graph 100 million units wide on 1600 pixels"},
      {1e7f, 1e7f, "the largest scale"},
      {1.5e7f, 1, "beyond the largest scale"},
      {-2e7f, 1, "beyond it on the negative side"},
      {NAN, 1, "no number"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    t.m.Affichage.CoeffZoom = c.coeff;
    CalculeCoordonneesEcran(t.m);
    EXPECT_EQ(t.m.Affichage.CoeffZoom, c.attendu) << c.raison;
  }
}

TEST(CalculeCoordonneesEcran, ProjetteLesNoeuds) {
  TModeleTest t;
  Noeud(t.m, "A", 40, 60, 8);
  Noeud(t.m, "B", 40, 60, 8);
  t.m.Affichage.CoeffZoom = 2;
  t.m.Affichage.AbscisseZoom = 10;
  t.m.Affichage.OrdonnéeZoom = 100;
  // With coefficient 2: X 40 / 2 + 10 = 30, Y 100 − 60 / 2 = 70, Z 8 / 2 = 4.
  CalculeCoordonneesEcran(t.m);
  EXPECT_EQ(t.m.Noeuds[1].XEcran, 30);
  EXPECT_EQ(t.m.Noeuds[1].YEcran, 70);
  EXPECT_EQ(t.m.Noeuds[1].ZEcran, 4);
  t.m.Affichage.CoeffZoom = -2;
  // With −2: 40 / −2 + 10 = −10 and 100 + 30 = 130.
  CalculeCoordonneesEcran(t.m);
  EXPECT_EQ(t.m.Noeuds[2].XEcran, -10) << "half turn about (AbscisseZoom, OrdonnéeZoom)";
  EXPECT_EQ(t.m.Noeuds[2].YEcran, 130);
}

TEST(CalculeCoordonneesEcran, EcritLesTroisCles) {
  TModeleTest t;
  // The process id in the name keeps parallel test runs apart; the file is removed first so only
  // the written keys are read back.
  const fs::path ini = fs::temp_directory_path() / ("vyr_vue_" + std::to_string(::getpid()) + ".ini");
  fs::remove(ini);
  t.m.Reglages.FichierIni = ini.string();
  t.m.Affichage.CoeffZoom = 0.695f;
  t.m.Affichage.AbscisseZoom = 3;
  t.m.Affichage.OrdonnéeZoom = -35.7821f;
  const auto r = ReglagesVue(t.m.Affichage);
  // 0.695 is written with a blank for its sign and no leading zero; a negative value takes the
  // minus in that place.
  EXPECT_EQ(r[0], (std::pair<std::string, std::string>{"CoeffZoom", " .695"}));
  EXPECT_EQ(r[1], (std::pair<std::string, std::string>{"AbscisseZoom", " 3"}));
  EXPECT_EQ(r[2], (std::pair<std::string, std::string>{"OrdonnéeZoom", "-35.7821"}));
  CalculeCoordonneesEcran(t.m);  // with no node the keys are still written
  std::vector<std::string> lignes;
  ASSERT_TRUE(LitLignesFichier(ini.string(), lignes));
  const std::vector<std::string> attendu{"[Affichage]", "CoeffZoom= .695", "AbscisseZoom= 3", "OrdonnéeZoom=-35.7821"};
  EXPECT_EQ(lignes, attendu);
  EXPECT_TRUE(t.plateforme.messages.empty());
  fs::remove(ini);
}

TEST(AppliqueRotationHorizontale, AutourDuNoeudNomme) {
  struct {
    std::string centre;
    float cx, cy;
    const char* raison;
  } cas[] = {
      {"PARIS", 100, 50, "a five-character centre compared on its first four"},
      {"PARI", 100, 50, "four characters"},
      {"LYON", 300, 200, "the first of two nodes beginning with LYON"},
      {"paris", 500, 400, "case counts: no node, the middle of Ima"},
      {"", 500, 400, "no centre: the middle of Ima"},
      {"AIX", 700, 20, "a short centre matches a short name padded with blanks"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    TSurfaceTest ima(1000, 800);
    t.m.Affichage.Ima = &ima;
    Noeud(t.m, "PARIS", 0, 0);
    Noeud(t.m, "LYON PART DIEU", 0, 0);
    Noeud(t.m, "LYONNAIS", 0, 0);
    Noeud(t.m, "AIX", 0, 0);
    Noeud(t.m, "AUTRE", 0, 0);
    const float positions[][2] = {{100, 50}, {300, 200}, {310, 210}, {700, 20}, {140, 50}};
    for (int i = 1; i <= 5; ++i) t.m.Noeuds[i].XEcran = positions[i - 1][0], t.m.Noeuds[i].YEcran = positions[i - 1][1];
    t.m.Noeuds[5].ZEcran = 9;
    AppliqueRotationHorizontale(t.m, std::numbers::pi / 2, c.centre);
    // A quarter turn clockwise on the screen: (dx, dy) becomes (-dy, dx).
    const double dx = 140 - c.cx, dy = 50 - c.cy;
    // For PARIS, the centre is (100, 50) and dx = 40, dy = 0, so node 5 goes to (100, 90).
    EXPECT_NEAR(t.m.Noeuds[5].XEcran, c.cx - dy, 1e-3) << c.raison;
    EXPECT_NEAR(t.m.Noeuds[5].YEcran, c.cy + dx, 1e-3) << c.raison;
    EXPECT_EQ(t.m.Noeuds[5].ZEcran, 9);
  }
}

TEST(AppliqueRotationVerticale, BasculeAutourDuBordHaut) {
  TModeleTest t;
  Noeud(t.m, "A", 0, 0);
  t.m.Noeuds[1].XEcran = 5, t.m.Noeuds[1].YEcran = 100, t.m.Noeuds[1].ZEcran = 20;
  // The new YEcran is YEcran cos a − ZEcran sin a, so the top edge (YEcran 0) stays put; at 30° it
  // is 86.6 − 10 = 76.6.
  AppliqueRotationVerticale(t.m, 0);
  EXPECT_EQ(t.m.Noeuds[1].YEcran, 100) << "angle 0 leaves YEcran even with a height";
  AppliqueRotationVerticale(t.m, std::numbers::pi / 6);
  EXPECT_NEAR(t.m.Noeuds[1].YEcran, 100 * std::cos(std::numbers::pi / 6) - 20 * 0.5, 1e-4);
  EXPECT_EQ(t.m.Noeuds[1].XEcran, 5);
  EXPECT_EQ(t.m.Noeuds[1].ZEcran, 20);
}

TEST(TrieNoeudsParProfondeur, TrieSousDixMilleNoeuds) {
  struct {
    int32_t nb;
    bool trie;
  } cas[] = {{9999, true}, {10000, false}};
  for (const auto& c : cas) {
    TModeleTest t;
    std::mt19937 alea(7);
    std::uniform_real_distribution<float> y(-500, 500);
    for (int32_t i = 1; i <= c.nb; ++i) {
      Noeud(t.m, "N", 0, 0);
      t.m.Noeuds[i].YEcran = y(alea);
      t.m.Noeuds[i].ZEcran = y(alea);
    }
    t.m.Affichage.AngleVertical = 0.3;
    TrieNoeudsParProfondeur(t.m);
    ASSERT_GE(t.m.OrdreNoeuds.size(), static_cast<std::size_t>(c.nb + 1));
    // The depth key: YEcran − ZEcran sin(AngleVertical).
    auto cle = [&](int i) {
      const TNoeud& n = t.m.Noeuds[t.m.OrdreNoeuds[i]];
      return n.YEcran - n.ZEcran * std::sin(0.3);
    };
    std::vector<bool> vu(c.nb + 1);
    bool enOrdre = true, indices = true;
    for (int32_t i = 1; i <= c.nb; ++i) {
      vu[t.m.OrdreNoeuds[i]] = true;
      if (i > 1 && cle(i - 1) > cle(i)) enOrdre = false;
      if (t.m.OrdreNoeuds[i] != i) indices = false;
    }
    EXPECT_EQ(std::count(vu.begin() + 1, vu.end(), true), c.nb) << "a permutation";
    if (c.trie) {
      EXPECT_TRUE(enOrdre) << c.nb;
    } else {
      EXPECT_TRUE(indices) << c.nb;
    }
  }
}

TEST(Vue, SansNoeudRienNeChange) {
  TModeleTest t;
  t.m.Affichage.CoeffZoom = 0;
  // With no node the coefficient is still guarded, and OrdreNoeuds holds only slot 0.
  ProjetteNoeuds(t.m);
  EXPECT_EQ(t.m.Affichage.CoeffZoom, 1);
  EXPECT_EQ(t.m.OrdreNoeuds.size(), 1u);
}

}  // namespace

#include "relief/anamorphose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/initialisation.h"
#include "display/menus_vyrzek.h"
#include "paths/arcs_minimaux.h"
#include "relief/commandes_relief.h"
#include "relief/relief_test_support.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"

namespace {

constexpr int16_t k110 = 4;   // "Corail 110"
constexpr int16_t kA110 = 6;  // "AutoRoute 110 VI", as fast as the train
constexpr int16_t k55 = 71;   // "Route 60 VI", set to 55 km/h here
constexpr int16_t k0 = 8;     // "Métro 24", set to 0 km/h here

struct TAnamorphoseTest : TGrapheTest {
  TDossierTemporaire dossier;
  explicit TAnamorphoseTest(int nbNoeuds) : TGrapheTest(nbNoeuds) {
    InitialiseAffichage(m);
    DeclareMenusVyrZek(m.Menus);
    FixeVitessesStandard(m);
    m.ModeRoute60VI().Vitesse = 55;
    m.ModeMetro24().Vitesse = 0;
    m.Affichage.CoeffZoom = 1;
    m.RepertoireTravail = dossier.Chemin();
    m.Options.EditeurTexteExterne = "mousepad";
    m.Locale.SeparateurDecimal = ",";
    InstalleCommandesRelief(m);
  }
  void Place(int i, float x, float y) {
    m.Noeuds[i].X = x;
    m.Noeuds[i].Y = y;
  }
  std::string Message(std::size_t k = 0) const {
    return k < plateforme.messages.size() ? plateforme.messages[k].texte : "";
  }
};

// Node 2 is the start unless a test says otherwise.
//
//   2 (0,0) --110-- 1 (10,0)
//                    |
//                    55
//                    |
//                   3 (10,10)
TEST(Anamorphose, ChaineEtireeParLaVitesseLaPlusLente) {
  TAnamorphoseTest t(3);
  t.Place(2, 0, 0);
  t.Place(1, 10, 0);
  t.Place(3, 10, 10);
  t.Arc(2, 1, k110);
  t.Arc(1, 3, k55);
  CalculeAnamorphose(t.m);
  EXPECT_FLOAT_EQ(t.m.Noeuds[1].X, 10);  // as fast as the fastest: same distance
  EXPECT_FLOAT_EQ(t.m.Noeuds[1].Y, 0);
  EXPECT_FLOAT_EQ(t.m.Noeuds[3].X, 10);  // half as fast: twice as far, same way
  EXPECT_FLOAT_EQ(t.m.Noeuds[3].Y, 20);
  EXPECT_EQ(t.m.Noeuds[3].Niveau, 2);
  EXPECT_EQ(t.m.Arcs[2].Etape, 2);
  EXPECT_FLOAT_EQ(t.m.Relief.VitesseMinimale, 55);
  EXPECT_EQ(t.m.Message, "Anamorphose en 2 pas à partir de N2        ");
  EXPECT_EQ(t.plateforme.panneaux[5], t.m.Message);
  EXPECT_TRUE(t.m.GrapheAEnregistrer);
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(t.plateforme.lancements[0].arguments[0], t.dossier / "nAAnam000.dat");
  EXPECT_TRUE(t.plateforme.messages.empty());

  // A second run starts from the moved positions: the slow arc is now 20
  // long, and is stretched twice again.
  CalculeAnamorphose(t.m);
  EXPECT_FLOAT_EQ(t.m.Noeuds[3].Y, 40);
  EXPECT_FLOAT_EQ(t.m.Noeuds[1].X, 10);
}

TEST(Anamorphose, ArcsParalleles) {
  struct Cas {
    int16_t premier, second;
    const char* raison;
    int retenu;  // index (after the reordering) of the one arc kept
    float y;     // where node 3 lands
  } cas[] = {
      {k55, k110, "the faster of two speeds is kept, whatever its place", 1, 10},
      {k110, k55, "the order of the file does not matter", 1, 10},
      {k110, kA110, "of two equally fast, the higher index after the reordering", 2, 10},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.raison);
    //   2 (0,0) ==== 3 (0,10), twice; 1 (5,5) alone
    TAnamorphoseTest t(3);
    t.Place(2, 0, 0);
    t.Place(3, 0, 10);
    t.Place(1, 5, 5);
    t.Arc(2, 3, c.premier);
    t.Arc(3, 2, c.second);
    CalculeAnamorphose(t.m);
    EXPECT_EQ(t.m.Arcs[c.retenu].Retenu, 1);
    EXPECT_EQ(t.m.Arcs[3 - c.retenu].Retenu, 0);
    EXPECT_FLOAT_EQ(t.m.Noeuds[3].Y, c.y);
  }
  // The slow arc goes last; equal speeds keep the order of the file.
  TAnamorphoseTest t(2);
  t.Arc(1, 2, k55);
  t.Arc(1, 2, kA110);
  t.Arc(2, 1, k110);
  CalculeAnamorphose(t.m);
  EXPECT_EQ(t.m.Arcs[1].Mode, kA110);
  EXPECT_EQ(t.m.Arcs[2].Mode, k110);
  EXPECT_EQ(t.m.Arcs[3].Mode, k55);
}

TEST(Anamorphose, NoeudDeDepart) {
  struct Cas {
    int position;
    const char* raison;
    const char* texte;
  } cas[] = {
      {-1, "no entry chosen", "Anamorphose en 1 pas à partir de N2        "},
      {0, "the blank entry counts as none", "Anamorphose en 1 pas à partir de N2        "},
      {3, "entry k is node k", "Anamorphose en 2 pas à partir de N3        "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.raison);
    TAnamorphoseTest t(3);
    t.Place(2, 10, 0);
    t.Place(3, 20, 0);
    t.Arc(1, 2, k110);
    t.Arc(2, 3, k110);
    t.m.Editeurs.ListesNoeuds.frmAnamorphoseListeModifiable1 = c.position;
    CalculeAnamorphose(t.m);
    EXPECT_EQ(t.m.Message, c.texte);
  }
}

TEST(Anamorphose, MoinsDeDeuxNoeuds) {
  TAnamorphoseTest t(1);
  t.Place(1, 3, 4);
  CalculeAnamorphose(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.Message(), "Il faut au moins deux noeuds pour l'anamorphose.");
  EXPECT_EQ(t.plateforme.messages[0].titre, "Anamorphose");
  EXPECT_FLOAT_EQ(t.m.Noeuds[1].X, 3);
  EXPECT_FALSE(t.m.GrapheAEnregistrer);
  EXPECT_TRUE(t.plateforme.lancements.empty());
}

// An arc of no straight length places nothing and has no report line; a
// node placed onto the far end of another of its arcs is not slid along
// that arc (no direction), and keeps finite coordinates.
//
//   2 (0,0) --55-- 1 (10,0) --55-- 3 (20,0)      4 (0,0) on node 2
//     \__________________110_______/
TEST(Anamorphose, ExtremitesConfondues) {
  TAnamorphoseTest t(4);
  t.Place(2, 0, 0);
  t.Place(1, 10, 0);
  t.Place(3, 20, 0);
  t.Place(4, 0, 0);
  t.Arc(2, 3, k110);
  t.Arc(2, 1, k55);
  t.Arc(1, 3, k55);
  t.Arc(2, 4, k110);
  CalculeAnamorphose(t.m);
  EXPECT_FLOAT_EQ(t.m.Noeuds[1].X, 20);  // on node 3, and left there
  EXPECT_FLOAT_EQ(t.m.Noeuds[1].Y, 0);
  EXPECT_FLOAT_EQ(t.m.Noeuds[4].X, 0);
  EXPECT_TRUE(std::isfinite(t.m.Noeuds[1].X) && std::isfinite(t.m.Noeuds[1].Y));
  const std::string rapport = t.dossier.Lit("nAAnam000.dat");
  EXPECT_EQ(rapport.find("N4"), std::string::npos);
}

// Nodes 5 and 6 are joined to each other but not to the start; node 4 only
// by a mode of speed 0, whose arcs would be stretched without end.
//
//   2 --110-- 1 --110-- 3 ..0.. 4      5 --110-- 6
TEST(Anamorphose, NoeudsNonAtteints) {
  TAnamorphoseTest t(6);
  for (int i = 1; i <= 6; ++i) t.Place(i, 10.0f * i, 5);
  t.Arc(2, 1, k110);
  t.Arc(1, 3, k110);
  t.Arc(3, 4, k0);
  t.Arc(5, 6, k110);
  CalculeAnamorphose(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.Message(), "Noeuds non atteints depuis le noeud de départ : 3");
  EXPECT_EQ(t.plateforme.messages[0].titre, "Anamorphose");
  EXPECT_EQ(t.m.Message, "Anamorphose en 2 pas à partir de N2        ");
  for (int i : {4, 5, 6}) EXPECT_FLOAT_EQ(t.m.Noeuds[i].X, 10.0f * i);
  for (int i = 1; i <= 4; ++i) {
    if (t.m.Arcs[i].Mode == k0) {
      EXPECT_EQ(t.m.Arcs[i].Retenu, 0);
    }
  }
  EXPECT_EQ(t.m.Arcs[3].Etape, kEtapeNonAtteinte);  // 5-6, third after the reordering
}

// A chain of five arcs from node 1: the last arc's step is the arc count,
// and still a step like any other.
TEST(Anamorphose, ChainePlusLongueQueSonNombreDArcs) {
  TAnamorphoseTest t(6);
  for (int i = 1; i <= 6; ++i) t.Place(i, 0, 10.0f * i);
  t.Arc(1, 2, k110);
  for (int i = 2; i <= 5; ++i) t.Arc(i, i + 1, k55);
  t.m.Editeurs.ListesNoeuds.frmAnamorphoseListeModifiable1 = 1;
  CalculeAnamorphose(t.m);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(t.m.Noeuds[i].Niveau, i - 1);
  EXPECT_EQ(t.m.Arcs[5].Etape, 5);
  // 1 to 2 keeps its 10, each further link doubles.
  for (int i = 2; i <= 6; ++i) EXPECT_FLOAT_EQ(t.m.Noeuds[i].Y, 10 + 10 + 20.0f * (i - 2)) << i;
  EXPECT_EQ(t.m.Message, "Anamorphose en 5 pas à partir de N1        ");
}

// The arcs take their straight lengths: a path run afterwards reads them,
// not the minimal arcs prepared from the file's lengths.
//
//   2 (0,0) --110, 10 in the file-- 1 (30,40)
TEST(Anamorphose, LesCheminsSuiventLesNouvellesLongueurs) {
  TAnamorphoseTest t(2);
  t.Place(1, 30, 40);
  t.Arc(2, 1, k110);
  t.m.Valuation = "Distance";
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_EQ(t.m.Chemins.MatArcsMin(2, 1).Valeur, 10);
  CalculeAnamorphose(t.m);
  ASSERT_TRUE(InitialiseMatricesFloyd(t.m));
  EXPECT_EQ(t.m.Chemins.MatArcsMin(2, 1).Valeur, 50);
  EXPECT_EQ(t.m.Chemins.MatFloyd(2, 1), 50);
}

TEST(Anamorphose, ZoomGardeACent) {
  struct Cas {
    float coeff, attendu;
  } cas[] = {{0, 1}, {150, 1}, {-101, 1}, {100, 100}, {-2, -2}};
  for (const Cas& c : cas) {
    TAnamorphoseTest t(2);
    t.m.Affichage.CoeffZoom = c.coeff;
    t.m.Noeuds[1].XAnamorphose = 200;
    CalculeCoordonneesAnamorphose(t.m);
    EXPECT_FLOAT_EQ(t.m.Affichage.CoeffZoom, c.attendu) << c.coeff;
    EXPECT_FLOAT_EQ(t.m.Noeuds[1].XEcran, t.m.Affichage.AbscisseZoom + 200 / c.attendu);
  }
}

TEST(Anamorphose, Commandes) {
  TAnamorphoseTest t(3);
  bool montre = false;
  t.m.Commandes.Definit("frmAnamorphose", [&] { montre = true; });
  ASSERT_TRUE(t.m.Commandes.Execute("menAnamorphose"));
  EXPECT_TRUE(montre);
  // The dialog's list: a blank, then entry k for node k.
  ASSERT_EQ(t.m.Editeurs.ListesNoeuds.Noms15.size(), 4u);
  EXPECT_EQ(t.m.Editeurs.ListesNoeuds.Noms15[0], " ");
  EXPECT_EQ(t.m.Editeurs.ListesNoeuds.Noms15[3], "N3             ");

  for (bool zoomSouris : {true, false}) {
    t.m.Menus.Coche("menZoomSouris", zoomSouris);
    frmAnamorphose_cmdAnnuler_Click(t.m);
    EXPECT_EQ(t.m.Affichage.Fenetre.PointeurIma, zoomSouris ? TPointeur::Croix : TPointeur::Fleche);
  }
}

}  // namespace

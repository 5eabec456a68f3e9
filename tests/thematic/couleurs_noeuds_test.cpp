/*
 * Checks how an arc is drawn in pieces coloured by the value classes of its two end nodes when
 * menCouleursNoeuds is ticked. TCouleursNoeuds places two nodes 100 apart on y = 100 with one
 * mode-75 arc and five classes of width 10. Its Valeurs sets the node values and Morceaux reads
 * the drawn lines back as colour and x ends. The tests cover the pieces for each class gap, the
 * black fallback and the ordinary arc when the value table is short. They also cover the
 * vector-image recording and check that the indexed lookup draws the same pieces as the direct
 * one.
 */
#include "thematic/couleurs_noeuds.h"

#include <gtest/gtest.h>

#include <random>

#include "display/arcs.h"
#include "display/image_vectorielle.h"
#include "support/surface_test.h"
#include "thematic/commandes_valeurs.h"
#include "thematic/fixtures_valeurs.h"

namespace {

constexpr TCouleur kRouge = RGB(255, 0, 0), kVert = RGB(0, 255, 0), kBleu = RGB(0, 0, 255),
                   kJaune = RGB(255, 255, 0), kGris = RGB(128, 128, 128);

// O (0,100) -------- D (100,100), one arc of "Rue 25 VI" from O to D;
// classes of width 10 from 0 to 50; node colours ticked and the value
// commands installed, so the arc drawing goes through the node classes.
struct TCouleursNoeuds {
  TModeleValeurs t;
  TSurfaceTest ima, imaVec;
  TCouleursNoeuds() {
    TModele& m = t.m;
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    m.Menus.Coche("menImageVectorielle", false);
    m.Menus.Coche("menCouleursNoeuds", true);
    m.ModeRue25VI().Epaisseur = 3;
    m.ModeRue25VI().Oriente = false;
    for (float x : {0.0f, 100.0f}) {
      TNoeud n;
      n.XEcran = x, n.YEcran = 100, n.Dessine = true;
      m.Noeuds.push_back(n);
    }
    m.NbNoeuds = 2;
    Arc();
    const TCouleur c[] = {kRouge, kVert, kBleu, kJaune, kGris};
    m.Affichage.NbClasses = 5;
    // Class k spans 10(k-1) up to 10k. For example, k = 2 is green from 10 to 20.
    for (int k = 1; k <= 5; ++k) m.Affichage.Classes[k] = {10.0f * (k - 1), 10.0f * k, c[k - 1], 1};
    InstalleCommandesValeurs(m);
  }
  void Arc() {
    TArc a;
    a.IndiceDe = 1, a.IndiceVers = 2, a.Mode = 75;
    t.m.Arcs.push_back(a);
    // Arcs are counted from index 1, so slot 0 of Arcs is not an arc.
    t.m.NbArcs = static_cast<int32_t>(t.m.Arcs.size()) - 1;
  }
  // The table held in reverse node order, as a sort would leave it.
  void Valeurs(float vo, float vd) {
    auto& v = t.m.Valeurs.ValeursNoeuds;
    // Slot 0 stays empty. v[1] belongs to node 2 and v[2] to node 1, so a lookup must go by Indice
    // and not by position.
    v.assign(3, TNoeudValeur{});
    v[1].Indice = 2, v[1].Valeur = vd;
    v[2].Indice = 1, v[2].Valeur = vo;
  }
  // Each segment as colour and the two x ends (all on y = 100).
  std::vector<std::tuple<TCouleur, double, double>> Morceaux() const {
    std::vector<std::tuple<TCouleur, double, double>> r;
    for (const TTrait& tr : ima.traits)
      if (tr.genre == "Ligne") r.emplace_back(tr.couleur, tr.points[0].x, tr.points[1].x);
    return r;
  }
};

// For {8, 18}, O is red and D is green. The value 10 is reached at (10-8)/(18-8) = 0.2 of the arc,
// that is x = 20. For {5, 35}, the cuts at 10, 20 and 30 fall at 16.67, 50 and 83.33, which the
// expected ends show as 17, 50 and 83.
TEST(TraceArcCouleursNoeuds, MorceauxSelonLesClassesDesDeuxBouts) {
  using M = std::vector<std::tuple<TCouleur, double, double>>;
  struct Cas {
    float vo, vd;
    M attendu;
    const char* raison;
  };
  const std::vector<Cas> cas = {
      {5, 7, {{kRouge, 0, 50}, {kRouge, 100, 50}}, "one class: two halves meeting at the middle"},
      {10, 19.9f, {{kVert, 0, 50}, {kVert, 100, 50}}, "a lower bound belongs to its class"},
      {8, 18, {{kVert, 100, 50}, {kVert, 20, 50}, {kRouge, 20, 0}}, "adjacent, rising: cut where 10 is reached"},
      {18, 8, {{kVert, 0, 50}, {kVert, 80, 50}, {kRouge, 80, 100}}, "adjacent, falling: the same cut"},
      {5, 25, {{kRouge, 0, 25}, {kVert, 25, 75}, {kBleu, 75, 100}}, "two classes apart"},
      {25, 5, {{kRouge, 100, 75}, {kVert, 75, 25}, {kBleu, 25, 0}}, "two apart, built from the lower end"},
      {5, 35, {{kRouge, 0, 17}, {kVert, 17, 50}, {kBleu, 50, 83}, {kJaune, 83, 100}}, "three classes apart"},
      {5, 45, {}, "four classes apart: left out"},
      {55, 60, {{0, 0, 50}, {0, 100, 50}}, "both in no class: one black piece"},
  };
  for (const Cas& c : cas) {
    TCouleursNoeuds f;
    f.Valeurs(c.vo, c.vd);
    AfficheArcsDuMode(f.t.m, "Rue 25 VI");
    EXPECT_EQ(f.Morceaux(), c.attendu) << c.raison;
    // Every piece, whatever the case, is drawn at thickness 2.
    for (const TTrait& tr : f.ima.traits) EXPECT_EQ(tr.epaisseur, 2) << c.raison;
  }
}

// With no classes, even the gap that is left out at four classes apart is drawn as two black
// halves.
TEST(TraceArcCouleursNoeuds, SansClasseToutEnNoir) {
  TCouleursNoeuds f;
  f.t.m.Affichage.NbClasses = 0;
  f.Valeurs(5, 45);
  AfficheArcsDuMode(f.t.m, "Rue 25 VI");
  EXPECT_EQ(f.Morceaux(), (std::vector<std::tuple<TCouleur, double, double>>{{0, 0, 50}, {0, 100, 50}}));
}

TEST(TraceArcCouleursNoeuds, SansTableDesNoeudsCourantsLArcOrdinaire) {
  for (int noeudsDeLaTable : {0, 1}) {
    TCouleursNoeuds f;
    f.t.m.ModeRue25VI().Couleur = kGris;
    if (noeudsDeLaTable == 1) {
      f.Valeurs(5, 45);
      // The resize keeps only node 2's entry, so node 1 has no value. A table of size 1 has no
      // node entry at all.
      f.t.m.Valeurs.ValeursNoeuds.resize(2);  // built before a node was added
    } else {
      f.t.m.Valeurs.ValeursNoeuds.assign(1, TNoeudValeur{});
    }
    AfficheArcsDuMode(f.t.m, "Rue 25 VI");
    const auto m = f.Morceaux();
    ASSERT_EQ(m.size(), 2u) << noeudsDeLaTable;
    EXPECT_EQ(std::get<0>(m[0]), kGris);
    EXPECT_EQ(f.ima.traits[0].epaisseur, 3);
  }
}

// Each arc with values 5 and 7 gives two halves, so 71 arcs give 142 traits on the vector surface.
// After that drawing the state is Enregistrement, and a 72nd arc raises NbSymbolesImageVectorielle
// to 1.
TEST(TraceArcCouleursNoeuds, LEnregistrementVectorielRepartTousLes71Arcs) {
  TCouleursNoeuds f;
  for (int i = 2; i <= 71; ++i) f.Arc();
  f.Valeurs(5, 7);
  f.t.m.Menus.Coche("menImageVectorielle", true);
  OuvreMetafichier(f.t.m);
  AfficheArcsDuMode(f.t.m, "Rue 25 VI");
  EXPECT_EQ(f.t.m.DessinArcs.NbSymbolesImageVectorielle, 0);
  // Shown once on the vector picture at the 71st arc, then recorded on.
  EXPECT_EQ(f.imaVec.rafraichissements, 1);
  EXPECT_EQ(f.imaVec.traits.size(), 142u);
  EXPECT_EQ(f.t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Enregistrement);
  f.Arc();
  AfficheArcsDuMode(f.t.m, "Rue 25 VI");
  EXPECT_EQ(f.t.m.DessinArcs.NbSymbolesImageVectorielle, 1);
}

// Tables as a reading leaves them: entries in any order, a node with two
// entries or none, entries of no node.
TEST(TraceArcCouleursNoeuds, LIndexTrouveLesEntreesDuParcours) {
  for (int essai = 0; essai < 30; ++essai) {
    TCouleursNoeuds a, b;
    for (TCouleursNoeuds* f : {&a, &b}) {
      TModele& m = f->t.m;
      // Both fixtures reseed with the same essai, so a and b get identical nodes, values and arcs.
      std::mt19937 h(essai);
      for (int k = 3; k <= 8; ++k) {
        TNoeud n;
        n.XEcran = static_cast<float>(h() % 200), n.YEcran = static_cast<float>(h() % 200), n.Dessine = true;
        m.Noeuds.push_back(n);
      }
      m.NbNoeuds = 8;
      auto& v = m.Valeurs.ValeursNoeuds;
      v.assign(9, TNoeudValeur{});
      for (int k = 1; k <= 8; ++k) {
        // Indices 0 to 9 over nodes 1 to 8 give entries of no node, and nodes with two entries or
        // none.
        v[k].Indice = static_cast<int16_t>(h() % 10);
        // Values from -5 to 54 fall below, inside and above the classes, which cover 0 to 50.
        v[k].Valeur = static_cast<float>(h() % 60) - 5;
      }
      for (int i = 0; i < 20; ++i) {
        TArc arc;
        arc.IndiceDe = 1 + static_cast<int32_t>(h() % 8), arc.IndiceVers = 1 + static_cast<int32_t>(h() % 8);
        arc.Mode = 75;
        m.Arcs.push_back(arc);
      }
      m.NbArcs = static_cast<int32_t>(m.Arcs.size()) - 1;
    }
    // The index is built once from a and reused for every arc of a; b looks each node up without
    // it.
    const TIndexValeursNoeuds index = IndexeValeursNoeuds(a.t.m);
    for (int32_t i = 1; i <= a.t.m.NbArcs; ++i) {
      TraceArcCouleursNoeuds(a.t.m, i, &index);
      TraceArcCouleursNoeuds(b.t.m, i);
    }
    ASSERT_EQ(a.ima.traits.size(), b.ima.traits.size()) << essai;
    for (std::size_t k = 0; k < a.ima.traits.size(); ++k) {
      EXPECT_EQ(a.ima.traits[k].couleur, b.ima.traits[k].couleur) << essai;
      for (std::size_t p = 0; p < 2; ++p) {
        EXPECT_EQ(a.ima.traits[k].points[p].x, b.ima.traits[k].points[p].x) << essai;
        EXPECT_EQ(a.ima.traits[k].points[p].y, b.ima.traits[k].points[p].y) << essai;
      }
    }
  }
}

}  // namespace

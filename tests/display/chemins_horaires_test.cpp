/*
 * Checks how timetabled minimal paths are drawn onto a recording surface. A fixture builds a
 * four-station network with fixed screen positions and coloured modes, then runs a forward or
 * backward timetabled search. Each test then calls a tracing function for one layer ("Attentes",
 * "Arcs" or "Valeurs") and compares the recorded strokes, flattened to text lines, with the
 * expected list. A trace draws only after PrepareDijkstra and a search have run, and only when the
 * search's reference node and direction match the trace call. Further tests cover arc
 * highlighting, labels under nodes, and recording into the vector image once its menu item is
 * ticked.
 */
#include "display/chemins_horaires.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/image_vectorielle.h"
#include "model/graphe.h"
#include "support/modele_test.h"
#include "support/surface_test.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/reseau_horaire.h"

namespace {

// Pen colours as they print in the flattened lines: 0x0000FF shows as c255 and 0x00FF00 as c65280,
// so the expected strings can tell the train legs from the walk legs.
constexpr TCouleur kRougeTGV = 0x0000FF;
constexpr TCouleur kVertMarche = 0x00FF00;

// Gare 1 --TGV 8:10 -> 8:40--> Gare 2 --walk, 10 min-- Gare 3      Gare 4
// (100, 100)                   (200, 100)               (300, 100)  alone
// Searched from Gare 1 at 8:00: labels 480, 520, 530. Towards Gare 3 by
// 9:00: labels 490, 530, 540.
struct TCheminsDessines : TModeleTest {
  TSurfaceTest ima, imaVec;
  TCheminsDessines() {
    // The train arc departs at 490 and arrives at 520, which are 8:10 and 8:40 counted in minutes
    // after midnight. The walk arc carries no times, only its 10-minute duration.
    ConstruitReseau(m, 4, {{1, 2, kModeTGV, 30, 490, 520, 7}, {2, 3, kModeMarche, 10, 0, 0, 0, 1}});
    for (int i = 1; i <= 4; ++i) {
      // Gare i sits at (100·i, 100). Every traced coordinate is read straight from these screen
      // positions, so no projection step is needed.
      m.Noeuds[i].XEcran = 100.0f * i;
      m.Noeuds[i].YEcran = 100;
    }
    m.ModeTGV220().Couleur = kRougeTGV;
    m.ModeTGV220().Epaisseur = 2;
    m.ModeMarche5().Couleur = kVertMarche;
    m.ModeMarche5().Epaisseur = 1;
    // The traces draw on Ima. ImaVec is set as well so that the vector-image test has a second
    // surface to record into.
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
  }
  void DepuisGare1() {
    // A failing ASSERT here returns only from this helper. The calling test then carries on and
    // reports its own expectations as failures.
    ASSERT_TRUE(PrepareDijkstra(m));
    ASSERT_TRUE(CheminsMinimauxHorairesDepuisNoeud(m, 1, 480));
  }
  void VersGare3() {
    // This is a backward search with 540 (9:00) as the latest arrival at Gare 3, giving the labels
    // 490, 530 and 540 along the path.
    ASSERT_TRUE(PrepareDijkstraArrivee(m));
    ASSERT_TRUE(CheminsMinimauxHorairesVersNoeud(m, 3, 540));
  }
  // Each stroke as one line: kind, points, text, pen colour and width.
  std::vector<std::string> Traits() const {
    std::vector<std::string> t;
    // Coordinates are cut to whole pixels. Colour and width are appended only for lines, so
    // ellipses and texts compare by position and text alone.
    for (const TTrait& x : ima.traits) {
      std::string l = x.genre;
      for (const TPoint& p : x.points) l += " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
      if (!x.texte.empty()) l += " '" + x.texte + "'";
      if (x.genre == "Ligne") l += " c" + std::to_string(x.couleur) + " e" + std::to_string(x.epaisseur);
      t.push_back(l);
    }
    return t;
  }
};

using TTraits = std::vector<std::string>;

TEST(TraceCheminHoraireVers, LesTroisCouches) {
  TCheminsDessines t;
  t.DepuisGare1();
  // The wait at Gare 1 is 490 − 480 = 10. It is drawn as a circle of radius 10 around (100,100),
  // with the number written 13 pixels below the node.
  TraceCheminHoraireVers(t.m, 1, 3, "Attentes");
  // The train leaves 10 minutes after the reference time; the walk to Gare 3
  // carries its own label, so no wait there.
  EXPECT_EQ(t.Traits(), (TTraits{"Ellipse 90,90 110,110", "Texte 100,113 ' 10'"}));
  t.ima.traits.clear();
  TraceCheminHoraireVers(t.m, 1, 3, "Arcs");
  // Each arc is split at its midpoint: the walk runs 200→250→300 and the train 100→150→200. The
  // widths are 2 and 4, twice the mode widths of 1 and 2.
  EXPECT_EQ(t.Traits(), (TTraits{"Ligne 200,100 250,100 c65280 e2", "Ligne 250,100 300,100 c65280 e2",
                                 "Ligne 100,100 150,100 c255 e4", "Ligne 150,100 200,100 c255 e4"}))
      << "from the drawn node back, each arc at twice its mode's width";
  t.ima.traits.clear();
  TraceCheminHoraireVers(t.m, 1, 3, "Valeurs");
  // Gare 1 shows 490, the train's departure, rather than its own 480 label.
  EXPECT_EQ(t.Traits(), (TTraits{"Texte 300,100 ' 530'", "Texte 200,100 ' 520'", "Texte 100,100 ' 490'"}))
      << "the label of the drawn node, then the departure times carried back";
}

TEST(TraceCheminHoraireDepuis, AttenteAuDessusDuNoeud) {
  TCheminsDessines t;
  t.VersGare3();
  TraceCheminHoraireDepuis(t.m, 3, 1, "Attentes");
  // Backward, the wait sits at Gare 2: arrival 520, latest walk departure 530. The number is
  // written at y 90, above the node rather than below it.
  EXPECT_EQ(t.Traits(), (TTraits{"Ellipse 190,90 210,110", "Texte 200,90 ' 10'"}))
      << "the train arrives at 8:40, the walk must leave by 8:50";
  t.ima.traits.clear();
  TraceCheminHoraireDepuis(t.m, 3, 1, "Valeurs");
  // The values come out in path order from Gare 1 to Gare 3, the reverse of the forward "Valeurs"
  // order.
  EXPECT_EQ(t.Traits(), (TTraits{"Texte 100,100 ' 490'", "Texte 200,100 ' 530'", "Texte 300,100 ' 540'"}));
}

TEST(TraceCheminHoraire, RienHorsDeLaDerniereRecherche) {
  // Each case gives a tracing function, the reference and drawn nodes, and whether the graph is
  // marked changed after the search. All three layers must then draw nothing.
  struct {
    void (*trace)(TModele&, int32_t, int32_t, const std::string&);
    int32_t reference, dessine;
    bool grapheModifie;
    const char* raison;
  } cas[] = {
      {TraceCheminHoraireDepuis, 1, 3, false, "the last search left Gare 1, it did not go to it"},
      {TraceCheminHoraireVers, 2, 3, false, "the last search left another node"},
      {TraceCheminHoraireVers, 1, 3, true, "the graph changed since the search"},
  };
  for (const auto& c : cas) {
    TCheminsDessines t;
    t.DepuisGare1();
    // Marking the graph changed after the search makes that search stale for tracing.
    if (c.grapheModifie) MarqueGrapheModifie(t.m);
    for (const char* couche : {"Attentes", "Arcs", "Valeurs"}) c.trace(t.m, c.reference, c.dessine, couche);
    EXPECT_TRUE(t.ima.traits.empty()) << c.raison;
  }
}

TEST(TraceCheminHoraireVers, NoeudNonAtteintOuLeNoeudDeReference) {
  TCheminsDessines t;
  t.DepuisGare1();
  // Gare 4 has no link at all, so the forward search leaves it at −1, which is drawn as its only
  // stroke.
  for (const char* couche : {"Attentes", "Arcs", "Valeurs"}) TraceCheminHoraireVers(t.m, 1, 4, couche);
  EXPECT_EQ(t.Traits(), (TTraits{"Texte 400,100 '-1'"})) << "an unreached node has its label only";
  t.ima.traits.clear();
  // Tracing the reference node to itself draws only its own label, 480. There is no wait and there
  // are no arcs.
  for (const char* couche : {"Attentes", "Arcs", "Valeurs"}) TraceCheminHoraireVers(t.m, 1, 1, couche);
  EXPECT_EQ(t.Traits(), (TTraits{"Texte 100,100 ' 480'"}));
}

TEST(TraceCheminHoraireVers, ArcSansHoraireDUnModeOriente) {
  TCheminsDessines t;
  // The flag is set before the search runs so that the search itself sees the walk mode as
  // one-way.
  t.m.ModeMarche5().Oriente = true;
  t.DepuisGare1();
  TraceCheminHoraireVers(t.m, 1, 3, "Attentes");
  // Walked as a timetabled arc, it would carry the time 0 and draw a wait
  // as large as Gare 2's whole label.
  EXPECT_EQ(t.Traits(), (TTraits{"Ellipse 90,90 110,110", "Texte 100,113 ' 10'"}));
}

TEST(SurligneArc, ReliefFlecheEtModeInconnu) {
  TCheminsDessines t;
  // With scale 1 and arrows on, the arrowhead strokes are 10 pixels long. They go from the
  // midpoint (150,100) back to (140,90) and (140,110).
  t.m.Affichage.EchelleGraphique = 1;
  t.m.Affichage.AfficheFleches = 1;
  t.m.ModeTGV220().Oriente = true;
  t.m.Arcs[1].Oriente = true;
  SurligneArc(t.m, 1);
  EXPECT_EQ(t.Traits(), (TTraits{"Ligne 100,100 200,100 c255 e4", "Ligne 150,100 140,90 c255 e4",
                                 "Ligne 150,100 140,110 c255 e4"}))
      << "a one-way arc of a one-way mode in a flat view gets its arrowhead";

  t.ima.traits.clear();
  // The midpoint height of 30 lifts the bend to y 100 − 30 = 70.
  t.m.DessinArcs.CalculeHauteurMilieuArc = [](TModele&, float, float, int16_t, double, double, double, double,
                                              int32_t, int32_t, int32_t) { return 30.0; };
  SurligneArc(t.m, 1);
  EXPECT_EQ(t.Traits(), (TTraits{"Ligne 100,100 150,70 c255 e4", "Ligne 150,70 200,100 c255 e4"}))
      << "with a relief the arc runs through its raised midpoint, without arrow";

  t.ima.traits.clear();
  t.m.DessinArcs.CalculeHauteurMilieuArc = nullptr;
  // Mode 999 matches no mode, so the stroke keeps the train's c255 and e4 from the previous
  // lookup.
  t.m.Arcs[2].Mode = 999;
  SurligneArc(t.m, 2);
  EXPECT_EQ(t.Traits(), (TTraits{"Ligne 200,100 250,100 c255 e4", "Ligne 250,100 300,100 c255 e4"}))
      << "an unknown mode keeps the look of the mode looked up before";
}

TEST(AfficheEtiquettesHoraires, SequencesSousLesNoeuds) {
  TCheminsDessines t;
  // The labels are written in the node-name colour, as the check on the first stroke shows.
  t.m.Affichage.CouleurNomsNoeuds = 0x123456;
  t.DepuisGare1();
  AfficheEtiquettesHoraires(t.m, 1, "De");
  // The 'T' labels are drawn 9 pixels below Gare 2 and Gare 3 only.
  EXPECT_EQ(t.Traits(), (TTraits{"Texte 200,109 'T'", "Texte 300,109 'T'"}))
      << "no path to itself or to Gare 4: no label";
  EXPECT_EQ(t.ima.traits[0].couleur, 0x123456u);
  t.ima.traits.clear();
  AfficheEtiquettesHoraires(t.m, 1, "Vers");
  AfficheEtiquettesHoraires(t.m, 1, "Autre");
  EXPECT_TRUE(t.ima.traits.empty()) << "no path reaches Gare 1; another direction writes nothing";
}

TEST(CheminsHorairesDessines, ImageVectorielle) {
  TCheminsDessines t;
  t.DepuisGare1();
  // These strokes go only to the bitmap while menImageVectorielle is unticked.
  TraceCheminHoraireVers(t.m, 1, 3, "Arcs");
  AfficheEtiquettesHoraires(t.m, 1, "De");
  EXPECT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Vide) << "nothing recorded while not ticked";

  // Once the item is ticked, the recorded strokes are one ellipse and one text for the wait, four
  // lines for the two split arcs, then the two labels, and the recording ends closed.
  t.m.Menus.Coche("menImageVectorielle", true);
  TraceCheminHoraireVers(t.m, 1, 3, "Attentes");
  TraceCheminHoraireVers(t.m, 1, 3, "Arcs");
  AfficheEtiquettesHoraires(t.m, 1, "De");
  ASSERT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Fermee);
  using G = TTraitVectoriel::TGenre;
  std::vector<G> genres;
  for (const auto& trait : *t.m.ImageVectorielle.MetaFichier) genres.push_back(trait.genre);
  EXPECT_EQ(genres, (std::vector<G>{G::Ellipse, G::Texte, G::Ligne, G::Ligne, G::Ligne, G::Ligne, G::Texte,
                                    G::Texte}));
}

}  // namespace

// Train 15 (Tram 45) runs A to C 13:25-13:30 and on to D 13:30-13:35; a
// Tram 18 link A-C takes 8 minutes, too little time to catch the train on
// at C. Under "Dijkstra exact" from A at 13:20, C is reached by the link
// at 13:28 and D by staying aboard: each node's drawing follows its own
// journey, though the two do not form one tree.
//
//   A (100) ==15== C (300) ==15== D (400)      B (200) alone
//     \_____link 8 min_____/
TEST(TraceCheminHoraireVers, ChaqueDestinationSonTrajetExact) {
  TModeleTest t;
  TSurfaceTest ima;
  // The first two tuples are train 15 leg by leg: 805→810 (13:25→13:30), then 810→815. The third
  // tuple is the untimed 8-minute link from A to C.
  ConstruitReseau(t.m, 4,
                  {{1, 3, 822, 0, 805, 810, 15}, {3, 4, 822, 0, 810, 815, 15}, {1, 3, 821, 8, 0, 0, 0}});
  for (int i = 1; i <= 4; ++i) {
    t.m.Noeuds[i].XEcran = 100.0f * i;
    t.m.Noeuds[i].YEcran = 100;
  }
  t.m.Affichage.Ima = &ima;
  // Only the exact variant is switched on, so the search keeps a journey per node rather than a
  // single predecessor tree.
  t.m.Options.AlgoDijkstra = false;
  t.m.Options.AlgoDijkstraExact = true;
  ASSERT_TRUE(PrepareDijkstra(t.m));
  // The search starts from A at 800, which is 13:20, so the link reaches C at 808, too late for
  // the 13:25 train.
  ASSERT_TRUE(CheminsMinimauxHorairesDepuisNoeud(t.m, 1, 800));
  struct {
    int dessine;
    std::vector<std::string> textes;
    const char* raison;
  } cas[] = {
      {4, {"' 815'", "' 810'", "' 805'"}, "aboard train 15 through C"},
      {3, {"' 808'", "' 800'"}, "C's own journey is the link"},
  };
  for (const auto& c : cas) {
    ima.traits.clear();
    // Only the "Valeurs" layer is traced. The texts list the times carried back from the drawn
    // node to A.
    TraceCheminHoraireVers(t.m, 1, c.dessine, "Valeurs");
    std::vector<std::string> textes;
    for (const TTrait& x : ima.traits) textes.push_back("'" + x.texte + "'");
    EXPECT_EQ(textes, c.textes) << c.raison;
  }
}

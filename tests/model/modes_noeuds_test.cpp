/*
 * Tests node mode assignment, arc orientation and the census of modes present on small graphs
 * built with TGrapheTest, whose Arc calls take node codes, a mode code and optional clock times.
 * AffecteModesNoeuds gives each node a mode from the arcs that touch it. DefinitOrientationArcs
 * keeps an arc one-way unless it is paired with an opposite, untimetabled arc of the same one-way
 * mode. RecenseModesPresents and EtablitListeModesGraphe fill dialog lists, counts and sizes from
 * the modes found in the arcs. The pairing is checked against a plain quadratic scan on random
 * graphs and timed on a large graph, while the census tests plug counters into the loading
 * callbacks to see how often they are called.
 */
#include "model/modes_noeuds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

#include "support/graphe_test.h"

namespace {

constexpr int16_t kRoute70 = 7;    // two-way
constexpr int16_t kAutoroute = 6;  // two-way
constexpr int16_t kRue25 = 75;     // one-way
constexpr int16_t kCorail = 4;     // timetabled
// Métro and Bus 8 are the two modes the node-mode test treats as permanent.
constexpr int16_t kMetro = 8;
constexpr int16_t kBus8 = 811;
constexpr int16_t kMarche3 = 91;
constexpr int16_t kTGV220 = 3;

// ---- Node modes ----------------------------------------------------------

TEST(AffecteModesNoeuds, ModeDesArcsQuiTouchentLeNoeud) {
  //  1 --Route70--> 2 --Métro--> 3 <--Bus8-- 4      5 (isolated)
  //  6 --Marche3--> 7 --TGV--> 6
  TGrapheTest g(7);
  g.Arc(1, 2, kRoute70);
  g.Arc(2, 3, kMetro);
  g.Arc(4, 3, kBus8);
  g.Arc(6, 7, kMarche3);
  g.Arc(7, 6, kTGV220);
  // Its existing end still counts: node 1 then sees Route 70 and Métro and gets 9999, where Route
  // 70 alone would give one mode.
  g.Arc(99, 1, kMetro);           // missing origin: index 0 designates no node
  g.m.Noeuds[5].ModeNoeud = 123;  // an earlier value does not survive
  // The table shows each outcome: one mode is kept as it is, Métro with Bus 8 gives 7777, Route
  // with Métro gives 9999, walking with TGV keeps TGV, and no arc gives 0.
  AffecteModesNoeuds(g.m);
  struct {
    int noeud;
    int16_t mode;
    const char* raison;
  } const cas[] = {
      {1, 9999, "Route then Métro: no rule joins them"},
      {2, 9999, "Route then Métro"},
      {3, 7777, "Métro then Bus 8: both permanent"},
      {4, kBus8, "one mode only"},
      {5, 0, "no arc"},
      {6, kTGV220, "walking then TGV keeps TGV"},
      {7, kTGV220, "walking then TGV keeps TGV"},
  };
  for (const auto& c : cas) EXPECT_EQ(g.m.Noeuds[c.noeud].ModeNoeud, c.mode) << c.raison;
}

// ---- Orientation ---------------------------------------------------------

struct TArcCas {
  double de, vers;
  int16_t mode;
  // A nonzero departure or arrival makes the arc timetabled.
  int16_t depart = 0, arrivee = 0;
};

TEST(DefinitOrientationArcs, Appariements) {
  struct {
    const char* raison;
    std::vector<TArcCas> arcs;
    std::vector<bool> orientes;
  } const cas[] = {
      {"opposite arcs of a one-way mode make one two-way link", {{1, 2, kRue25}, {2, 1, kRue25}}, {false, false}},
      {"two A→B and one B→A: the lower A→B pairs",
       {{1, 2, kRue25}, {1, 2, kRue25}, {2, 1, kRue25}},
       {false, true, false}},
      {"the B→A first: it takes the first A→B", {{2, 1, kRue25}, {1, 2, kRue25}, {1, 2, kRue25}}, {false, false, true}},
      {"a self-loop pairs with itself", {{3, 3, kRue25}, {3, 3, kRue25}}, {false, false}},
      {"a lone one-way arc stays one-way", {{1, 2, kRue25}}, {true}},
      {"the only opposite arc has another mode", {{1, 2, kRue25}, {2, 1, kRoute70}}, {true, false}},
      {"timetabled arcs stay one-way even opposite",
       {{1, 2, kCorail, 480, 540}, {2, 1, kCorail, 600, 660}},
       {true, true}},
      {"a timetabled arc is no partner for a one-way arc", {{1, 2, kRue25}, {2, 1, kRue25, 480, 540}}, {true, true}},
      {"two-way modes only: nothing one-way", {{1, 2, kRoute70}, {2, 3, kAutoroute}}, {false, false}},
      {"each arc pairs once: the third finds the pair taken",
       {{1, 2, kRue25}, {2, 1, kRue25}, {2, 1, kRue25}, {1, 2, kRue25}},
       {false, false, false, false}},
  };
  for (const auto& c : cas) {
    // A fresh graph per case, so no pairing carries over from one case to the next.
    TGrapheTest g(3);
    for (const auto& a : c.arcs) g.Arc(a.de, a.vers, a.mode, a.depart, a.arrivee);
    DefinitOrientationArcs(g.m);
    for (std::size_t i = 0; i < c.orientes.size(); ++i)
      EXPECT_EQ(g.m.Arcs[i + 1].Oriente, c.orientes[i]) << c.raison << ", arc " << i + 1;
  }
}

TEST(DefinitOrientationArcs, ProgressionSeulementQuandUnArcEstOriente) {
  TGrapheTest sans(2);
  for (int i = 0; i < 25; ++i) sans.Arc(1, 2, kRoute70);
  DefinitOrientationArcs(sans.m);
  // Twenty-five two-way arcs orient nothing, so neither the bar nor panel 5 is touched.
  EXPECT_TRUE(sans.plateforme.barre.empty());
  EXPECT_TRUE(sans.plateforme.historiquePanneau5.empty());

  TGrapheTest avec(2);
  for (int i = 0; i < 25; ++i) avec.Arc(1, 2, kRue25);
  DefinitOrientationArcs(avec.m);
  // Arcs 10 and 20, then the closing call that hides the bar.
  ASSERT_EQ(avec.plateforme.barre.size(), 3u);
  EXPECT_TRUE(avec.plateforme.barre[0].first);
  EXPECT_FALSE(avec.plateforme.barre.back().first);
  // Panel 5 is left empty once the pairing ends.
  EXPECT_EQ(avec.plateforme.panneaux[5], "");
}

// The scan the pairing must agree with: each one-way untimetabled arc, in
// index order, takes the first arc of the whole array that is still one-way,
// untimetabled, of its mode and opposite to it.
std::vector<bool> OrientationParBalayage(TModele& m) {
  // Works on a copy so the model is still untouched when DefinitOrientationArcs runs on it
  // afterwards.
  std::vector<TArc> a = m.Arcs;
  // Both clocks are non-negative here, so a nonzero sum means at least one clock is set.
  auto horaire = [](const TArc& x) { return x.HeureDepart + x.HeureArrivee != 0; };
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    TMode mode;
    ChercheModeParCode(m, a[i].Mode, mode);
    // First pass: an arc is one-way when it is timetabled or its mode is one-way.
    a[i].Oriente = horaire(a[i]) || mode.Oriente;
  }
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    if (!a[i].Oriente || horaire(a[i])) continue;
    // j starts at 1, so a self-loop matches itself first; an arc already paired is skipped because
    // it is no longer marked one-way.
    for (int32_t j = 1; j <= m.NbArcs; ++j) {
      if (a[j].Oriente && !horaire(a[j]) && a[j].Mode == a[i].Mode && a[j].dblCodeDe == a[i].dblCodeVers &&
          a[j].dblCodeVers == a[i].dblCodeDe) {
        a[i].Oriente = false;
        a[j].Oriente = false;
        break;
      }
    }
  }
  std::vector<bool> r;
  for (int32_t i = 1; i <= m.NbArcs; ++i) r.push_back(a[i].Oriente);
  return r;
}

TEST(DefinitOrientationArcs, MemesPairesQueLeBalayageComplet) {
  // A fixed seed makes every failing trial repeat with the same arcs.
  std::mt19937 alea(20240611);
  for (int essai = 0; essai < 40; ++essai) {
    TGrapheTest g(6);
    // Making Route 70 one-way as well lets two one-way modes compete for partners between the same
    // nodes.
    g.m.TableModes[kModeRoute70VI].Oriente = true;  // a second one-way mode
    const int16_t modes[] = {kRue25, kRoute70, kAutoroute, kCorail};
    const int nbArcs = 1 + static_cast<int>(alea() % 300);
    for (int i = 0; i < nbArcs; ++i) {
      const int16_t mode = modes[alea() % 4];
      // Corail arcs are timetabled half of the time and other modes one time in ten, so timetabled
      // arcs mix with one-way arcs of every mode.
      const bool horaire = mode == kCorail ? alea() % 2 == 0 : alea() % 10 == 0;
      g.Arc(1 + alea() % 6, 1 + alea() % 6, mode, horaire ? 480 : 0, horaire ? 540 : 0);
    }
    // Computed before the call, because DefinitOrientationArcs overwrites Oriente in place.
    const std::vector<bool> attendu = OrientationParBalayage(g.m);
    DefinitOrientationArcs(g.m);
    for (int32_t i = 1; i <= g.m.NbArcs; ++i)
      ASSERT_EQ(g.m.Arcs[i].Oriente, attendu[i - 1]) << "trial " << essai << ", arc " << i;
  }
}

TEST(DefinitOrientationArcs, CentMilleArcsASensUniqueSansBalayageQuadratique) {
  // Every arc one-way and untimetabled, half of them without a partner: the
  // scan of the whole array per arc would make 10^10 comparisons.
  TGrapheTest g(0);
  for (int i = 0; i < 100000; ++i) {
    // Arcs come in fours: for i = 0..3, o is 0, 0, 1, 1, so the arcs are 0→1, then the reversed
    // 1→0 at i % 4 == 1, then 1→2 twice. Reversed arcs sit only on even o and, with 5000 even, the
    // wrap keeps that parity. Each even link therefore pairs fully, and every odd-link arc stays
    // one-way: 50000 of 100000.
    const int o = i / 2 % 5000;
    if (i % 4 == 1)
      g.Arc(o + 1, o, kRue25);
    else
      g.Arc(o, o + 1, kRue25);
  }
  const auto debut = std::chrono::steady_clock::now();
  DefinitOrientationArcs(g.m);
  // A loose bound of 10 seconds; it fails only when the run takes far longer than expected.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count(), 10.0);
  int32_t orientes = 0;
  for (int32_t i = 1; i <= g.m.NbArcs; ++i) orientes += g.m.Arcs[i].Oriente ? 1 : 0;
  EXPECT_EQ(orientes, 50000);
}

// ---- Census and lists ----------------------------------------------------

TEST(RecenseModesPresents, ModesPresentsEnOrdreDeListeEtModeLePlusFrequentChoisi) {
  TGrapheTest g(3);
  // Route 70 VI (list position 5) twice, AutoRoute 110 VI (15) twice, Avion (31) once.
  g.Arc(1, 2, kAutoroute);
  g.Arc(2, 3, kRoute70);
  g.Arc(1, 3, 1);
  g.Arc(3, 1, kAutoroute);
  g.Arc(3, 2, kRoute70);
  int remplissages = 0, choix = 0;
  std::vector<std::string> etats;
  g.m.ServicesChargement.RemplitListesNoeuds = [&] { ++remplissages; };
  g.m.ServicesChargement.listeModes_Click = [&] { ++choix; };
  g.m.ServicesChargement.ChangeEtatEdition = [&](const std::string& e) { etats.push_back(e); };

  RecenseModesPresents(g.m);

  const std::vector<std::string> noms = {"Route 70 VI", "AutoRoute 110 VI", "Avion"};
  const TDialoguesGraphe& d = g.m.Dialogues;
  EXPECT_EQ(d.ModifArcs.listeModes.Elements, noms);
  EXPECT_EQ(d.frmHorairesNoeuds.ListeDesModes.Elements, noms);
  EXPECT_EQ(d.AspectVisuelArcs.ListeDesModes.Elements, noms);
  // Ties in the arc count go to the mode earlier in list order, so Route 70 VI wins at index 0.
  EXPECT_EQ(d.ModifArcs.listeModes.Selection, 0) << "the first of the two modes with two arcs";
  EXPECT_EQ(d.AspectVisuelArcs.ListeDesModes.Selection, -1);
  EXPECT_EQ(choix, 1);
  EXPECT_EQ(g.m.Recensement.NbBoutonsModes, 3);
  // The first entry is fixed; one mode name follows it for each mode present, in list order.
  EXPECT_EQ(d.TraceArcs.Option3DMode,
            (std::vector<std::string>{"Option1ghhyyryery", "Route 70 VI", "AutoRoute 110 VI", "Avion"}));
  // The dialog grows by one button spacing per mode, here 3.
  EXPECT_EQ(d.TraceArcs.Height, kHauteurTraceArcsConception + 3 * kEcartBoutonsModes);
  EXPECT_TRUE(g.m.ListeModes[kModeRoute70VI].Present);
  EXPECT_EQ(g.m.ListeModes[kModeRoute70VI].NbArcsMode, 2);
  EXPECT_EQ(g.m.ListeModes[kModeAvion].NbArcsMode, 1);
  EXPECT_FALSE(g.m.ListeModes[kModeTGV220].Present);
  EXPECT_EQ(remplissages, 1);
  EXPECT_EQ(etats, std::vector<std::string>{"Rien"});
}

TEST(RecenseModesPresents, TousLesModesQuandLaCaseNEstPasCochee) {
  TGrapheTest g(2);
  g.Arc(1, 2, kAutoroute);
  g.m.Options.ListeModesPrésents = 0;
  RecenseModesPresents(g.m);
  const TDialoguesGraphe& d = g.m.Dialogues;
  // Unchecking the option lists every mode, 31 of them, regardless of the arcs.
  ASSERT_EQ(d.ModifArcs.listeModes.Elements.size(), 31u);
  EXPECT_EQ(d.ModifArcs.listeModes.Elements.front(), "TGV 220");
  EXPECT_EQ(d.ModifArcs.listeModes.Elements.back(), "Avion");
  // List positions start at 1 and list indices at 0, hence the minus one.
  EXPECT_EQ(d.ModifArcs.listeModes.Selection, kModeAutoRoute110VI - 1);
  EXPECT_EQ(g.m.Recensement.NbBoutonsModes, 31);
}

TEST(RecenseModesPresents, UnSecondRecensementNAjouteRien) {
  TGrapheTest g(2);
  g.Arc(1, 2, kAutoroute);
  g.Arc(2, 1, kRue25);
  RecenseModesPresents(g.m);
  const TDialoguesGraphe premier = g.m.Dialogues;
  // Repeated censuses rebuild the same lists and height instead of adding buttons again.
  RecenseModesPresents(g.m);
  RecenseModesPresents(g.m);
  const TDialoguesGraphe& d = g.m.Dialogues;
  EXPECT_EQ(d.TraceArcs.Option3DMode, premier.TraceArcs.Option3DMode);
  EXPECT_EQ(d.TraceArcs.Height, kHauteurTraceArcsConception + 2 * kEcartBoutonsModes);
  EXPECT_EQ(d.ModifArcs.listeModes.Elements, premier.ModifArcs.listeModes.Elements);
  EXPECT_EQ(g.m.ListeModes[kModeAutoRoute110VI].NbArcsMode, 1) << "counts start again from 0";

  // A graph with fewer modes shrinks the dialog again.
  g.m.NbArcs = 1;
  g.m.Arcs.resize(2);
  RecenseModesPresents(g.m);
  EXPECT_EQ(d.TraceArcs.Option3DMode.size(), 2u);
  EXPECT_EQ(d.TraceArcs.Height, kHauteurTraceArcsConception + kEcartBoutonsModes);
  EXPECT_FALSE(g.m.ListeModes[kModeRue25VI].Present);
}

TEST(RecenseModesPresents, SansArcAucunModeChoisi) {
  TGrapheTest g(2);
  RecenseModesPresents(g.m);
  EXPECT_TRUE(g.m.Dialogues.ModifArcs.listeModes.Elements.empty());
  EXPECT_EQ(g.m.Dialogues.ModifArcs.listeModes.Selection, -1);
  // With no mode present the height stays at its design value.
  EXPECT_EQ(g.m.Dialogues.TraceArcs.Height, kHauteurTraceArcsConception);
}

TEST(EtablitListeModesGraphe, ModesDansLOrdreDeLeurPremierArc) {
  TGrapheTest g(3);
  g.Arc(1, 2, kAutoroute);
  g.Arc(2, 3, 1);
  g.Arc(3, 1, kAutoroute);
  int vidages = 0;
  g.m.ServicesChargement.VideListesNoeudsResultats = [&] { ++vidages; };
  // The second pass must give the same result, showing the census restarts from scratch each time.
  for (int passe = 0; passe < 2; ++passe) {
    EtablitListeModesGraphe(g.m);
    const TRecensementModes& r = g.m.Recensement;
    ASSERT_EQ(r.NbModesPresents, 2);
    EXPECT_EQ(r.ModesPresents[1].Numero, 1);
    EXPECT_EQ(r.ModesPresents[1].Code, kAutoroute);
    // Names are padded to a fixed width: 16 characters plus 19 blanks make 35.
    EXPECT_EQ(r.ModesPresents[1].Nom, "AutoRoute 110 VI" + std::string(19, ' '));
    EXPECT_EQ(r.ModesPresents[2].Code, 1);
    // The entry after the last mode present holds code 0.
    EXPECT_EQ(r.ModesPresents[3].Code, 0);
    const std::vector<std::string> noms = {"AutoRoute 110 VI", "Avion"};
    EXPECT_EQ(g.m.Dialogues.IndicZek.ListeModesTransport.Elements, noms);
    EXPECT_EQ(g.m.Dialogues.Reseaux.ListeRéseauxPartiels.Elements, noms);
    EXPECT_FALSE(g.m.GrapheOriente);
  }
  EXPECT_EQ(vidages, 2);

  // A one-way Rue 25 arc is enough to mark the whole graph as oriented.
  g.Arc(1, 3, kRue25);
  EtablitListeModesGraphe(g.m);
  EXPECT_TRUE(g.m.GrapheOriente);
  EXPECT_EQ(g.m.Recensement.NbModesPresents, 3);
}

}  // namespace

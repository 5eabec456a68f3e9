/*
 * Tests the map redraw: which families of modes each box draws, the order in which layers reach
 * the picture, what goes into the vector image, and how the start-up drawing relates to the F4
 * menu. TRedessinTest gives mode k the colour RGB(k, 0, 0), so Couches can map a stroke back to
 * its mode by its red value. It places two nodes with one arc between them for each listed mode.
 * Recense fills the mode census the way a load would. TSurfaceParMode records, at each refresh,
 * whether recording is open and which modes it holds, and TDemarrageLivre loads a bundled network
 * as at a first start.
 */
#include "display/redessin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "display/image_vectorielle.h"
#include "display/initialisation.h"
#include "display/zoom.h"
#include "model/chargement.h"
#include "model/reglages.h"
#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

// Two nodes joined by one arc of each mode of the redraw's families, each
// mode in a colour of its own so that a stroke tells its mode.
struct TRedessinTest : TModeleTest {
  TSurfaceTest ima, imaVec;
  // These are positions in the mode table; each one gets one arc between the two nodes.
  std::vector<int> positions = {kModeRoute70VI, kModeVoieExpress90VI, kModeRue25VI,   kModeMarche5,
                                kModeCorail110, kModeTGV120,          kModeTGV220,    kModeAutoRoute110VI,
                                kModeBus8,      kModeMetro24,         kModeRoute55PL};
  TRedessinTest() {
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    m.Affichage.EchelleGraphique = 1;
    m.Affichage.AfficheFleches = 1;
    m.Affichage.SeuilAffichageInfPopu = 0;
    // The red value of each colour is the mode's table index, which Couches and Rouge rely on.
    for (int k = 1; k <= kNbModes; ++k) m.TableModes[k].Couleur = RGB(k, 0, 0), m.TableModes[k].Oriente = false;
    // The ten boxes all unticked: each test ticks what it needs.
    TOptions& o = m.Options;
    // Pointers to members let a test tick or untick all ten boxes in one loop.
    for (int TOptions::*c : Cases()) o.*c = 0;
    for (int i = 0; i < 2; ++i) {
      TNoeud n;
      n.Nom = i == 0 ? "AMIENS" : "ROUEN";
      n.XEcran = 100.0f + 200 * i, n.YEcran = 50;
      n.Population = 100000;
      n.Dessine = true;
      m.Noeuds.push_back(n);
      m.OrdreNoeuds.push_back(static_cast<int16_t>(i + 1));
    }
    m.NbNoeuds = 2;
    for (int p : positions) {
      TArc a;
      // An arc stores the mode's code, not its table position.
      a.IndiceDe = 1, a.IndiceVers = 2, a.Mode = m.TableModes[p].Code;
      m.Arcs.push_back(a);
    }
    // Arcs are counted from 1 with slot 0 unused, so the count is the size minus one.
    m.NbArcs = static_cast<int32_t>(m.Arcs.size()) - 1;
  }
  static std::vector<int TOptions::*> Cases() {
    return {&TOptions::chkRedessEffaceImage,           &TOptions::chkRedessTousModesRoute,
            &TOptions::chkRedessTousModesUrbains,      &TOptions::chkRedessTousModesFerroviaires,
            &TOptions::chkRedessTGVSeulement,          &TOptions::chkRedessAutoroute,
            &TOptions::chkRedessModesCollectifsUrbains, &TOptions::chkRedessModesPrésents,
            &TOptions::chkRedessAfficheNoeuds,         &TOptions::chkRedessAfficheNomsNoeuds};
  }
  // The modes a load would have listed, in that order.
  void Recense(const std::vector<std::string>& noms) {
    TRecensementModes& r = m.Recensement;
    r.NbModesPresents = 0;
    for (const std::string& nom : noms) {
      // Entries are filled from index 1, each name padded to 35 characters.
      TModePresent& p = r.ModesPresents[++r.NbModesPresents];
      p.Numero = r.NbModesPresents;
      p.Nom = TexteFixe(nom, 35);
    }
  }
  // The modes of the arcs in the order their first stroke was drawn, and
  // the other layers by their kind.
  std::vector<std::string> Couches(const std::vector<TTrait>& traits) const {
    std::vector<std::string> r;
    for (const auto& t : traits) {
      std::string c = t.genre;
      if (t.genre == "Ligne") c = m.TableModes[Rouge(t.couleur)].Nom;
      // Runs of the same layer fold into one entry, so a mode appears again only when another
      // layer came in between.
      if (r.empty() || r.back() != c) r.push_back(c);
    }
    return r;
  }
};

TEST(RedessineCarte, OrdreDesCouchesAvecLesCasesParDefaut) {
  TRedessinTest t;
  TOptions& o = t.m.Options;
  o.chkRedessEffaceImage = o.chkRedessTousModesRoute = o.chkRedessAfficheNoeuds = o.chkRedessAfficheNomsNoeuds = 1;
  t.ima.Ligne(0, 0, 1, 1);  // something drawn before: cleared first
  RedessineCarte(t.m);
  EXPECT_EQ(t.Couches(t.ima.traits),
            (std::vector<std::string>{"Efface", "Route 70 VI", "VoieExpress 90 VI", "Ellipse", "Texte"}));
}

TEST(RedessineCarte, ChaqueCaseSaSuiteDeModes) {
  struct {
    int TOptions::*cas;
    std::vector<std::string> couches;
  } cas[] = {
      {&TOptions::chkRedessTousModesUrbains, {"Rue 25 VI", "Bus 8", "Marche 5"}},
      {&TOptions::chkRedessTousModesFerroviaires, {"Corail 110", "TGV 120"}},
      {&TOptions::chkRedessTGVSeulement, {"TGV 220"}},
      {&TOptions::chkRedessAutoroute, {"AutoRoute 110 VI"}},
      {&TOptions::chkRedessModesCollectifsUrbains, {"Bus 8", "Métro 24"}},
      {&TOptions::chkRedessAfficheNoeuds, {"Ellipse"}},
      {&TOptions::chkRedessAfficheNomsNoeuds, {"Texte"}},
  };
  for (const auto& c : cas) {
    TRedessinTest t;
    t.m.Options.*c.cas = 1;
    RedessineCarte(t.m);
    EXPECT_EQ(t.Couches(t.ima.traits), c.couches) << c.couches.front();
  }
}

TEST(RedessineCarte, ToutesLesCasesDansLOrdreDesEtapes) {
  TRedessinTest t;
  for (int TOptions::*c : TRedessinTest::Cases()) t.m.Options.*c = 1;
  t.Recense({"TGV 220"});
  RedessineCarte(t.m);
  // With the census listing TGV 220, Modes présents draws it once more after every family and
  // before the nodes.
  EXPECT_EQ(t.Couches(t.ima.traits),
            (std::vector<std::string>{"Efface", "Route 70 VI", "VoieExpress 90 VI", "Rue 25 VI", "Bus 8", "Marche 5",
                                      "Corail 110", "TGV 120", "TGV 220", "AutoRoute 110 VI", "Bus 8", "Métro 24",
                                      "TGV 220", "Ellipse", "Texte"}));
}

TEST(RedessineCarte, RienCocheNeDessineRienMaisRemetLesMorceauxAZero) {
  TRedessinTest t;
  // With nothing ticked, the count is reset to 0 all the same, and the earlier stroke stays
  // because the clearing box is unticked.
  t.m.DessinArcs.NbMorceauxArcs = 12;
  t.ima.Ligne(0, 0, 1, 1);
  RedessineCarte(t.m);
  EXPECT_EQ(t.ima.traits.size(), 1u);
  EXPECT_EQ(t.m.DessinArcs.NbMorceauxArcs, 0);
}

// Every family drawn while the vector image is current ends in the saved
// image, the rail, high-speed, motorway and urban ones included.
TEST(RedessineCarte, LImageVectorielleContientToutesLesFamilles) {
  TRedessinTest t;
  t.m.Menus.Coche("menImageVectorielle", true);
  for (int TOptions::*c : TRedessinTest::Cases()) t.m.Options.*c = 1;
  // Modes présents is off here, so only the family steps write to the image.
  t.m.Options.chkRedessModesPrésents = 0;
  RedessineCarte(t.m);
  // The redraw must leave the vector image closed.
  ASSERT_EQ(t.m.ImageVectorielle.Etat(), TEtatImageVectorielle::Fermee);
  std::set<std::string> modes;
  for (const auto& trait : *t.m.ImageVectorielle.MetaFichier)
    if (trait.genre == TTraitVectoriel::TGenre::Ligne) modes.insert(t.m.TableModes[Rouge(trait.couleurPlume)].Nom);
  EXPECT_EQ(modes, (std::set<std::string>{"Route 70 VI", "VoieExpress 90 VI", "Rue 25 VI", "Marche 5", "Corail 110",
                                          "TGV 120", "TGV 220", "AutoRoute 110 VI", "Bus 8", "Métro 24"}));
}

TEST(RedessineCarte, ModesPresentsUnEnregistrementParModeEtLeDXFDemande) {
  TRedessinTest t;
  t.m.Menus.Coche("menImageVectorielle", true);
  t.m.Options.chkRedessModesPrésents = 1;
  t.m.DessinArcs.btnDXFCouleurNoeuds = 1;
  // A heavy-goods mode is drawn like any other; a name no mode has draws nothing.
  t.Recense({"Bus 8", "Route 55 PL", "Trottinette"});
  int fichiersDXF = 0;
  std::vector<TEtatImageVectorielle> etats;
  // Each DXF request records the image state at the time it is made.
  t.m.DessinArcs.EcritArcsCouleursNoeudsDXF = [&](TModele& m, const std::string&) {
    ++fichiersDXF;
    etats.push_back(m.ImageVectorielle.Etat());
  };
  RedessineCarte(t.m);
  EXPECT_EQ(t.Couches(t.ima.traits), (std::vector<std::string>{"Bus 8", "Route 55 PL"}));
  EXPECT_EQ(fichiersDXF, 3) << "one file asked per mode button";
  EXPECT_EQ(etats.front(), TEtatImageVectorielle::Enregistrement);
  // The current mode stays at the last mode actually drawn, not the unknown name listed after it.
  EXPECT_EQ(t.m.ModeCourant.Nom, "Route 55 PL");
  EXPECT_EQ(t.m.ImageVectorielle.MetaFichier->size(), 4u);
}

// The drawing surface notes, each time a mode's arcs are finished, the
// vector recording then open and the modes of the strokes it holds.
struct TSurfaceParMode : TSurfaceTest {
  using TSurfaceTest::TSurfaceTest;
  TModele* m = nullptr;
  struct TEnregistrement {
    bool ouvert;
    std::set<std::string> modes;
  };
  std::vector<TEnregistrement> enregistrements;
  void Rafraichit() override {
    TSurfaceTest::Rafraichit();
    // m is set only after the load, so refreshes made while loading are not recorded.
    if (!m) return;
    TEnregistrement e{m->ImageVectorielle.Etat() == TEtatImageVectorielle::Enregistrement, {}};
    for (const auto& t : m->ImageVectorielle.EnCours)
      if (t.genre == TTraitVectoriel::TGenre::Ligne) e.modes.insert(m->TableModes[Rouge(t.couleurPlume)].Nom);
    enregistrements.push_back(e);
  }
};

TEST(RedessineCarte, ModesPresentsDessineChaqueModeDuReseauLivreDansSonEnregistrement) {
  TModeleTest t;
  TSurfaceParMode ima(1000, 800);
  TSurfaceTest imaVec(1000, 800);
  t.m.Affichage.Ima = &ima;
  t.m.Affichage.ImaVec = &imaVec;
  t.m.Menus.Coche("menImageVectorielle", true);
  InitialiseAffichage(t.m);
  t.m.Affichage.CoeffZoom = 3;
  t.m.Affichage.AbscisseZoom = 0;
  t.m.Affichage.OrdonnéeZoom = 750;
  t.m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
  t.m.FichierArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";
  ASSERT_TRUE(ChargeGraphe(t.m));
  for (int k = 1; k <= kNbModes; ++k) t.m.TableModes[k].Couleur = RGB(k, 0, 0);
  for (int TOptions::*c : TRedessinTest::Cases()) t.m.Options.*c = 0;
  t.m.Options.chkRedessModesPrésents = 1;
  ima.m = &t.m;
  // The count restarts here, so that only the closings made by the redraw are counted.
  imaVec.rafraichissements = 0;
  RedessineCarte(t.m);

  std::vector<std::string> presents;
  for (int k = 1; k <= t.m.Recensement.NbModesPresents; ++k)
    presents.push_back(SansBlancsFin(t.m.Recensement.ModesPresents[k].Nom));
  EXPECT_NE(std::find(presents.begin(), presents.end(), "Ferry 37"), presents.end());
  EXPECT_NE(std::find(presents.begin(), presents.end(), "Avion"), presents.end());
  // The recording is cumulative: each mode adds its arcs to those before.
  ASSERT_EQ(ima.enregistrements.size(), presents.size());
  for (std::size_t k = 0; k < presents.size(); ++k) {
    EXPECT_TRUE(ima.enregistrements[k].ouvert) << presents[k];
    // The k-th recording holds the modes of the first k + 1 modes present.
    EXPECT_EQ(ima.enregistrements[k].modes, std::set<std::string>(presents.begin(), presents.begin() + k + 1))
        << presents[k];
  }
  EXPECT_EQ(imaVec.rafraichissements, static_cast<int>(presents.size())) << "one closing per mode";
  ASSERT_TRUE(t.m.ImageVectorielle.MetaFichier);
  std::set<std::string> dessines;
  for (const auto& trait : *t.m.ImageVectorielle.MetaFichier)
    if (trait.genre == TTraitVectoriel::TGenre::Ligne) dessines.insert(t.m.TableModes[Rouge(trait.couleurPlume)].Nom);
  EXPECT_EQ(dessines, std::set<std::string>(presents.begin(), presents.end()));
}

// The bundled network opened as a first start opens it: settings at their
// defaults, the view fitted to the graph, every mode in a colour of its own.
struct TDemarrageLivre {
  TDossierTemporaire d;
  TModeleTest t;
  TSurfaceTest ima{1000, 800}, imaVec{1000, 800};
  TDemarrageLivre() {
    TModele& m = t.m;
    m.Reglages.FichierIni = d / "vyrzek.ini";
    ChargeParametres(m);
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    InitialiseAffichage(m);
    m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
    m.FichierArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";
    for (int k = 1; k <= kNbModes; ++k) m.TableModes[k].Couleur = RGB(k, 0, 0);
    // A constructor cannot use ASSERT, so a failed load throws instead.
    if (!ChargeGraphe(m)) throw std::runtime_error("bundled network not loaded");
    AjusteVueAuDemarrage(m);
  }
  // The modes of the graph's arcs, read from the arcs themselves.
  std::set<std::string> ModesDesArcs() const {
    std::set<std::string> r;
    // An arc's mode is found by matching its code against each table entry.
    for (int32_t a = 1; a <= t.m.NbArcs; ++a)
      for (int k = 1; k <= kNbModes; ++k)
        if (t.m.TableModes[k].Code == t.m.Arcs[a].Mode) r.insert(t.m.TableModes[k].Nom);
    return r;
  }
  // How many strokes of arcs each mode got on the picture.
  std::map<std::string, int> TraitsParMode() const {
    std::map<std::string, int> r;
    for (const TTrait& trait : ima.traits)
      if (trait.genre == "Ligne") ++r[t.m.TableModes[Rouge(trait.couleur)].Nom];
    return r;
  }
  static std::set<std::string> Modes(const std::map<std::string, int>& traits) {
    std::set<std::string> r;
    for (const auto& [mode, n] : traits) r.insert(mode);
    return r;
  }
};

TEST(DessineCarteAuDemarrage, LeReseauLivreAvecTousSesModesPuisF4SuitLesCases) {
  TDemarrageLivre l;
  TModele& m = l.t.m;
  const TOptions cases = m.Options;
  // The defaults must hold for the F4 checks below to mean anything.
  ASSERT_TRUE(cases.chkRedessTousModesRoute && !cases.chkRedessModesPrésents) << "the boxes' defaults";
  const std::set<std::string> modes = l.ModesDesArcs();
  ASSERT_GE(modes.size(), 5u);
  for (const char* mode : {"Route 70 VI", "AutoRoute 110 VI", "TGV 220", "Ferry 37", "Avion"})
    EXPECT_TRUE(modes.count(mode)) << mode << " is in the bundled network";

  DessineCarteAuDemarrage(m);
  const std::map<std::string, int> demarrage = l.TraitsParMode();
  EXPECT_EQ(TDemarrageLivre::Modes(demarrage), modes) << "every mode of the network is drawn";
  // Cleared first, the arcs under the nodes, the names over every circle.
  ASSERT_FALSE(l.ima.traits.empty());
  EXPECT_EQ(l.ima.traits.front().genre, "Efface");
  const auto premierCercle = std::find_if(l.ima.traits.begin(), l.ima.traits.end(),
                                          [](const TTrait& trait) { return trait.genre == "Ellipse"; });
  const auto premierNom = std::find_if(l.ima.traits.begin(), l.ima.traits.end(),
                                       [](const TTrait& trait) { return trait.genre == "Texte"; });
  ASSERT_NE(premierCercle, l.ima.traits.end());
  ASSERT_NE(premierNom, l.ima.traits.end());
  // One circle is drawn for each node of the bundled network.
  EXPECT_EQ(std::count_if(l.ima.traits.begin(), l.ima.traits.end(),
                          [](const TTrait& trait) { return trait.genre == "Ellipse"; }),
            157);
  EXPECT_TRUE(std::none_of(premierCercle, l.ima.traits.end(), [](const TTrait& trait) { return trait.genre == "Ligne"; }))
      << "no arc over a node";
  EXPECT_TRUE(std::none_of(premierNom, l.ima.traits.end(), [](const TTrait& trait) { return trait.genre == "Ellipse"; }))
      << "no circle over a name";

  // The boxes are as they were: F4 draws the road modes alone again, the
  // same strokes as at start-up.
  EXPECT_EQ(m.Options.chkRedessModesPrésents, cases.chkRedessModesPrésents);
  EXPECT_EQ(m.Options.chkRedessTousModesRoute, cases.chkRedessTousModesRoute);
  menRedessine_Click(m);
  const std::map<std::string, int> f4 = l.TraitsParMode();
  EXPECT_EQ(TDemarrageLivre::Modes(f4), std::set<std::string>{"Route 70 VI"});
  // The same number of strokes as at start-up shows that the view has not moved between the two
  // drawings.
  EXPECT_EQ(f4.at("Route 70 VI"), demarrage.at("Route 70 VI"));

  // Ticked by the user, "Modes présents" makes F4 draw them all again.
  m.Options.chkRedessModesPrésents = 1;
  m.Options.chkRedessTousModesRoute = 0;
  menRedessine_Click(m);
  // Modes présents draws every mode with the same stroke counts as the start-up drawing.
  EXPECT_EQ(l.TraitsParMode(), demarrage);
}

TEST(menRedessine, SablierEtDXFApresLeDessin) {
  TRedessinTest t;
  t.m.Options.chkRedessAfficheNoeuds = 1;
  int fichiersDXF = 0;
  t.m.DessinArcs.EcritArcsCouleursNoeudsDXF = [&](TModele&, const std::string&) { ++fichiersDXF; };
  menRedessine_Click(t.m);
  // No DXF file is asked for unless btnDXFCouleurNoeuds is set.
  EXPECT_EQ(fichiersDXF, 0);
  t.m.DessinArcs.btnDXFCouleurNoeuds = 1;
  menRedessine_Click(t.m);
  EXPECT_EQ(fichiersDXF, 1);
  // Each of the two clicks sets the hourglass once and removes it before returning.
  EXPECT_EQ(t.plateforme.sabliersPoses, 2);
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

}  // namespace

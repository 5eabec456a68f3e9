/*
 * Tests the relief commands on a line of nodes drawn onto a recording surface. They cover the
 * forecast of how far space contracts or dilates when the maximum speed changes, the relief
 * options command driven by a scripted dialog, the valuation menu items with their marks and
 * enabled items, the 3D relief file toggle and the start-up menu state. TReliefTest installs the
 * relief commands and then swaps the options dialog for its dialogue member, so each options test
 * fills that lambda before it executes 'menOptionsRelief'. Results are read from the model, the
 * menus, the platform's panels, the hourglass depth and the strokes drawn.
 */
#include "relief/commandes_relief.h"

#include <gtest/gtest.h>

#include <string>

#include "display/initialisation.h"
#include "display/menus_vyrzek.h"
#include "relief/contraction.h"
#include "relief/relief_test_support.h"
#include "support/graphe_test.h"
#include "support/surface_test.h"

namespace {

//   Five nodes on a line, 10 km apart: samples 1 and 3 lie 20 km apart,
//   40 pixels at the zoom of 0.5 km per pixel.
//
//   1 ---- 2 ---- 3 ---- 4 ---- 5
struct TReliefTest : TGrapheTest {
  // Recording surface: each stroke drawn lands in its traits.
  TSurfaceTest ima;
  // What the scripted options dialog does before it closes.
  std::function<void(TModele&)> dialogue = [](TModele&) {};
  // Nodes sit 10 apart on X and are all drawn; a zoom of 0.5 gives the 40 pixels of the picture
  // above.
  explicit TReliefTest(int nbNoeuds = 5) : TGrapheTest(nbNoeuds) {
    InitialiseAffichage(m);
    DeclareMenusVyrZek(m.Menus);
    FixeVitessesStandard(m);
    for (int i = 1; i <= nbNoeuds; ++i) {
      m.Noeuds[i].X = 10.0f * (i - 1);
      m.Noeuds[i].Dessine = true;
    }
    m.Affichage.CoeffZoom = 0.5;
    m.Affichage.Ima = &ima;
    m.Locale.SeparateurDecimal = ",";
    m.Options.chkRedessEffaceImage = 1;
    InstalleCommandesRelief(m);
    // Replaces the options dialog with the dialogue member, so a test sets that lambda before
    // running 'menOptionsRelief'.
    m.Commandes.Definit("frmOptions", [this] { dialogue(m); });
  }
  // True when any 'Efface' stroke was drawn, which the tests take as a redraw.
  bool Redessine() const {
    for (const TTrait& t : ima.traits)
      if (t.genre == "Efface") return true;
    return false;
  }
};

}  // namespace

// The new zoom is the old one scaled by new over old maximum speed, and the percentage is the
// change relative to the old speed, with two decimals and the decimal comma. For 220 to 55, 0.5 ×
// 55 / 220 = 0.125 and (220 − 55) / 220 = 75,00 %; equal speeds give no contraction and leave 0.5.
TEST(PrevoitContractionEspace, Textes) {
  struct Cas {
    double ancienne, nouvelle;
    float coeff;
    const char* texte;
  } cas[] = {
      {220, 220, 0.5f, "L'ancienne vitesse maximale :220 / La nouvelle :220 / Pas de contraction de l'espace"},
      {110, 220, 1.0f, "L'ancienne vitesse maximale :110 / La nouvelle :220 / L'espace va se contracter de 100,00 %"},
      {220, 110, 0.25f, "L'ancienne vitesse maximale :220 / La nouvelle :110 / L'espace va se dilater de 50,00 %"},
      {220, 55, 0.125f, "L'ancienne vitesse maximale :220 / La nouvelle :55 / L'espace va se dilater de 75,00 %"},
      {220, 73.33333f, 0.5f / 3, "L'ancienne vitesse maximale :220 / La nouvelle :73,33333 / L'espace va se dilater de 66,67 %"},
  };
  for (const auto& c : cas) {
    TReliefTest t;
    t.m.VitesseReference = static_cast<float>(c.nouvelle);
    // Each case builds a fresh test, so the old zoom is always 0.5.
    ASSERT_TRUE(PrevoitContractionEspace(t.m, c.ancienne)) << c.texte;
    EXPECT_NEAR(t.m.Affichage.CoeffZoom, c.coeff, 1e-6) << c.texte;
    EXPECT_EQ(t.m.Message, c.texte);
    EXPECT_EQ(t.plateforme.panneaux[5], c.texte);
  }
}

// When the two samples have no distance between them, the forecast returns false and changes
// neither the zoom nor the texts.
TEST(PrevoitContractionEspace, EchantillonsSansDistance) {
  {
    TReliefTest t(3);  // sample 0.3 x 3 designates no node
    EXPECT_FALSE(PrevoitContractionEspace(t.m, 110));
    EXPECT_EQ(t.m.Affichage.CoeffZoom, 0.5f);
    EXPECT_EQ(t.plateforme.panneaux[5], "");
  }
  {
    TReliefTest t;
    t.m.Noeuds[3].X = 0;  // on node 1
    EXPECT_FALSE(PrevoitContractionEspace(t.m, 110));
    EXPECT_EQ(t.m.Affichage.CoeffZoom, 0.5f);
    EXPECT_EQ(t.m.Message, "");
  }
}

// Accepting the options sets the reference speed from the ticked boxes and fills the three minimal
// mode slots, giving a slot only to the fastest ticked family: TGV and train give 220 and {3, 0,
// 0}. With no box ticked, the speed is 90 if the graph has an arc of mode 61 and 70 with only mode
// 7.
TEST(menOptionsRelief, ModeDeReference) {
  struct Cas {
    const char* raison;
    int tgv, autoroute, train, metro;
    bool voieExpress;
    float vitesse;
    std::array<int16_t, 3> slots;
  } cas[] = {
      {"TGV and train: only the first slot", 1, 0, 1, 0, false, 220, {3, 0, 0}},
      {"motorway", 0, 1, 1, 0, false, 110, {0, 6, 0}},
      {"train", 0, 0, 1, 1, false, 110, {0, 0, 4}},
      {"metro", 0, 0, 0, 1, false, 24, {0, 0, 8}},
      {"none, an express road in the graph", 0, 0, 0, 0, true, 90, {0, 0, 0}},
      {"none, no express road", 0, 0, 0, 0, false, 70, {0, 0, 0}},
  };
  for (const auto& c : cas) {
    TReliefTest t;
    t.Arc(1, 2, c.voieExpress ? 61 : 7);
    // Each case expects 0 or its own code in this slot, so the stale value must be replaced.
    t.m.Relief.ModeMinimalRelief3 = 4;  // left by an earlier acceptance
    t.dialogue = [&c](TModele& m) {
      m.Options.chkRTGV = c.tgv;
      m.Options.chkRAutoroute = c.autoroute;
      m.Options.chkRTrain = c.train;
      m.Options.chkRMétro = c.metro;
    };
    t.m.Commandes.Execute("menOptionsRelief");
    // The command opens the options dialog on tab 2.
    EXPECT_EQ(t.m.Options.Onglet, 2);
    EXPECT_EQ(t.m.VitesseReference, c.vitesse) << c.raison;
    const TRelief& r = t.m.Relief;
    EXPECT_EQ((std::array<int16_t, 3>{r.ModeMinimalRelief1, r.ModeMinimalRelief2, r.ModeMinimalRelief3}), c.slots)
        << c.raison;
    EXPECT_TRUE(t.Redessine()) << c.raison;
    // The hourglass is balanced once the command returns.
    EXPECT_EQ(t.plateforme.profondeurSablier, 0);
  }
}

// Cancelling keeps the reference speed and the slots, yet the virtual speed and relief type still
// follow the boxes, and the picture is redrawn without a forecast.
TEST(menOptionsRelief, AnnuleGardeVitesseEtModesMaisRedessine) {
  TReliefTest t;
  t.m.Relief.ModeMinimalRelief1 = 3;
  t.dialogue = [](TModele& m) {
    m.Options.chkRTGV = 0;
    m.Options.chkRAutoroute = 1;
    m.Options.chkRGainVirtuel = 1;
    m.Options.chkRTrain = 1;
    m.Options.chkRReliefThématique = 1;
    m.Annulation = true;
  };
  t.m.Commandes.Execute("menOptionsRelief");
  EXPECT_EQ(t.m.VitesseReference, 220);
  EXPECT_EQ(t.m.Relief.ModeMinimalRelief1, 3);
  EXPECT_EQ(t.m.Relief.VitesseVirtuelle, 110) << "the last of the boxes ticked, train";
  EXPECT_EQ(t.m.Affichage.TypeRelief, "ReliefThématique");
  EXPECT_EQ(t.plateforme.panneaux[5], "") << "no forecast";
  EXPECT_TRUE(t.Redessine());
}

// Under cost valuation, accepting writes the forecast (220 to 110, a 50 % dilation) and then shows
// the costs dialog again.
TEST(menOptionsRelief, AccepteEcritLaPrevisionEtOuvreLesCoutsSousCout) {
  TReliefTest t;
  t.m.Commandes.Execute("menValuationCoût");
  t.m.Relief.Couts.Visible = false;
  t.dialogue = [](TModele& m) {
    m.Options.chkRTGV = 0;
    m.Options.chkRAutoroute = 1;
  };
  t.m.Commandes.Execute("menOptionsRelief");
  EXPECT_EQ(t.plateforme.panneaux[5],
            "L'ancienne vitesse maximale :220 / La nouvelle :110 / L'espace va se dilater de 50,00 %");
  EXPECT_TRUE(t.m.Relief.Couts.Visible) << "the costs dialog opens after the forecast";
}

// With three nodes the samples designate no node: nothing is forecast, zoomed or redrawn, and no
// text appears.
TEST(menOptionsRelief, EchantillonsConfondusSansRedessin) {
  TReliefTest t(3);
  t.m.Commandes.Execute("menOptionsRelief");
  EXPECT_EQ(t.m.Affichage.CoeffZoom, 0.5f);
  EXPECT_FALSE(t.Redessine());
  EXPECT_TRUE(t.plateforme.Textes().empty());
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

// Each item runs after cost valuation, with the relief trace menu disabled just before. Afterwards
// only that item is checked, the costs menu is enabled only under cost valuation, and the trace
// menu is enabled again for every item but time, which is not checked.
TEST(ValuationDeLaRepresentation, MarquesEtDisponibilite) {
  struct Cas {
    const char* item;
    const char* type;
    bool couts;  // "Options des coûts..." enabled afterwards
  } cas[] = {
      {"menValuationTemps", "Temps", false},
      {"menValuationCoût", "Coût", true},
      {"menValuationODVal", "BaséSurArcVal", false},
      {"menPasDeValuation", "PasDeValuation", false},
  };
  const char* items[] = {"menValuationTemps", "menValuationCoût", "menValuationODVal", "menPasDeValuation"};
  for (const auto& c : cas) {
    TReliefTest t;
    t.m.Menus.Active("menCoûts", true);
    t.m.Menus.Active("menTraceRelief", false);
    t.m.Commandes.Execute("menValuationCoût");
    t.m.Menus.Active("menTraceRelief", false);
    t.m.Commandes.Execute(c.item);
    EXPECT_EQ(t.m.Affichage.TypeRelief, c.type);
    for (const char* i : items) EXPECT_EQ(t.m.Menus.EstCoche(i), std::string(i) == c.item) << c.item << " " << i;
    EXPECT_EQ(t.m.Menus.EstActif("menCoûts"), c.couts) << c.item;
    if (std::string(c.item) != "menValuationTemps") {
      EXPECT_TRUE(t.m.Menus.EstActif("menTraceRelief")) << c.item;
    }
  }
}

TEST(ValuationDeLaRepresentation, CoutCocheLesFamillesEtOuvreLeDialogue) {
  TReliefTest t;
  // All four families are cleared first, so a count of 4 shows that cost valuation ticks each of
  // them.
  t.m.Options.chkRRoute = t.m.Options.chkRTGV = t.m.Options.chkRTrain = t.m.Options.chkRAutoroute = 0;
  t.m.Affichage.ParamCoutsFacteur = 1.5;
  t.m.Commandes.Execute("menValuationCoût");
  const TOptions& o = t.m.Options;
  EXPECT_EQ(o.chkRRoute + o.chkRTGV + o.chkRTrain + o.chkRAutoroute, 4);
  EXPECT_TRUE(t.m.Relief.Couts.Visible);
  EXPECT_TRUE(t.m.Relief.Couts.Option3D[6]) << "first class preset from the factor";
  EXPECT_TRUE(t.m.Relief.Couts.Option3D[1]) << "one passenger";
  EXPECT_TRUE(t.m.Relief.Couts.Option3D[10]) << "professional generalised cost";
}

// Turning the 3D relief file off returns to time relief, while the valuation mark stays where it
// was.
TEST(FichierRelief3d, BasculeSansToucherAuxValuations) {
  TReliefTest t;
  t.m.Commandes.Execute("menPasDeValuation");
  t.m.Commandes.Execute("menFichierRelief3d");
  EXPECT_EQ(t.m.Affichage.TypeRelief, "FichierRelief3D");
  EXPECT_TRUE(t.m.Menus.EstCoche("menFichierRelief3d"));
  t.m.Commandes.Execute("menFichierRelief3d");
  EXPECT_EQ(t.m.Affichage.TypeRelief, "Temps") << "even under another valuation mark";
  EXPECT_FALSE(t.m.Menus.EstCoche("menFichierRelief3d"));
  EXPECT_TRUE(t.m.Menus.EstCoche("menPasDeValuation"));
}

TEST(menCoûts, DesactiveAuDemarrage) {
  TReliefTest t;
  EXPECT_FALSE(t.m.Menus.EstActif("menCoûts"));
  EXPECT_TRUE(t.m.Menus.EstCoche("menValuationTemps"));
}

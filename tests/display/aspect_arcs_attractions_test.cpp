/*
 * Tests the preview of the arcs' appearance. The colour chooser and the two width controls redraw
 * a 120 by 60 preview of three crossing strokes. When the grey width is set, each coloured stroke
 * has a grey line under it.
 */
#include "display/aspect_arcs_attractions.h"

#include <gtest/gtest.h>

#include "display/initialisation.h"
#include "model/modele.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

// The grey of the background line drawn under each coloured stroke.
constexpr TCouleur kGris = RGB(192, 192, 192);

struct TApercu : TModeleTest {
  TSurfaceTest picture1{120, 60};
  TEtatAspectVisuelArcsAttr e;
  // The display is initialised first, so the preview's defaults are in place.
  TApercu() { InitialiseAffichage(m); }
  struct TLigne {
    double x1, y1, x2, y2;
    TCouleur couleur;
    int epaisseur;
    bool operator==(const TLigne&) const = default;
  };
  // Reads back the straight lines as comparable endpoints, colour and width.
  std::vector<TLigne> Lignes() const {
    std::vector<TLigne> l;
    for (const TTrait& t : picture1.traits)
      if (t.genre == "Ligne") l.push_back({t.points[0].x, t.points[0].y, t.points[1].x, t.points[1].y, t.couleur, t.epaisseur});
    return l;
  }
};

TEST(AspectVisuelArcsAttr, TraitSeulDansLaCouleurChoisie) {
  TApercu a;
  a.plateforme.reponsesCouleur = {RGB(0, 0, 255)};
  btnChangeCouleur_Click(a.m, a.e, a.picture1);
  SliderEpTrait_Change(a.m, a.e, a.picture1, 4);
  EXPECT_EQ(a.e.Text2, "4");
  // A redraw starts by clearing the preview, in green here.
  EXPECT_EQ(a.picture1.traits.front().genre, "Efface");
  EXPECT_EQ(a.picture1.traits.front().couleur, RGB(0, 255, 0));
  const TCouleur bleu = RGB(0, 0, 255);
  const std::vector<TApercu::TLigne> attendu = {
      {0, 0, 120, 60, bleu, 4}, {60, 0, 60, 60, bleu, 4}, {0, 30, 120, 30, bleu, 4}};
  EXPECT_EQ(a.Lignes(), attendu);
  EXPECT_EQ(a.e.LargeurApercu, 120);
  EXPECT_EQ(a.e.HauteurApercu, 60);
  EXPECT_EQ(a.e.CouleurArcsApercu, bleu);
}

TEST(AspectVisuelArcsAttr, LargeursLuesDesDeuxCases) {
  struct Cas {
    const char* blanc;
    const char* trait;
    double epaisseurArcs;
    int epaisseurBlanc;
    std::vector<int> plumes;  // pen widths of the first stroke's lines
    const char* raison;
  };
  // Text1 holds the grey width and the typed text the coloured width. Only the pens of the first
  // stroke are checked, grey before coloured.
  const std::vector<Cas> cas = {
      {"3", "2.5", 2.5, 3, {3, 2}, "grey line under, the width rounded to even"},
      {"2.5", "", 0, 2, {2, 2}, "an empty box reads 0: the pen keeps the grey width"},
      {"15", "12", 10, 10, {10, 10}, "beyond the sliders: drawn at 10"},
      {"-3", "-1", 0, 0, {1}, "negative widths are drawn at 0: no grey line"},
  };
  for (const Cas& c : cas) {
    TApercu a;
    a.e.Text1 = c.blanc;
    EcritText2ArcsAttr(a.m, a.e, a.picture1, c.trait);
    EXPECT_EQ(a.m.Affichage.EpaisseurArcsApercu, c.epaisseurArcs) << c.raison;
    EXPECT_EQ(a.m.Affichage.EpaisseurBlancApercu, c.epaisseurBlanc) << c.raison;
    const auto l = a.Lignes();
    // Three strokes per pen, so a single pen means no grey pass was drawn.
    ASSERT_EQ(l.size(), 3 * c.plumes.size()) << c.raison;
    for (std::size_t k = 0; k < c.plumes.size(); ++k) EXPECT_EQ(l[k].epaisseur, c.plumes[k]) << c.raison;
    if (c.plumes.size() == 2) {
      EXPECT_EQ(l[0].couleur, kGris) << c.raison;
    }
  }
}

TEST(AspectVisuelArcsAttr, CouleurAnnuleeOuChoisie) {
  TApercu a;
  TEtatAspectVisuelArcsAttr& e = a.e;
  const TCouleur fond = e.CouleurEchantillon;
  a.plateforme.reponsesCouleur = {std::nullopt, RGB(10, 20, 30), RGB(1, 2, 3)};
  btnChangeCouleur_Click(a.m, a.e, a.picture1);
  // The first answer cancels the choice, which changes nothing and draws nothing.
  EXPECT_EQ(e.CouleurEchantillon, fond);
  EXPECT_TRUE(a.picture1.traits.empty());
  // Sets a grey width, so the next redraw adds grey lines.
  SliderEpTraitBlanc_Change(a.m, a.e, a.picture1, 2);
  const std::size_t avant = a.picture1.traits.size();
  btnChangeCouleur_Click(a.m, a.e, a.picture1);
  EXPECT_EQ(e.CouleurEchantillon, RGB(10, 20, 30));
  // Drawn over the preview, not cleared: three grey and three coloured lines more.
  ASSERT_EQ(a.picture1.traits.size(), avant + 6);
  EXPECT_EQ(a.picture1.traits.back().couleur, RGB(10, 20, 30));
  // Only the first redraw cleared the preview.
  EXPECT_EQ(std::count_if(a.picture1.traits.begin(), a.picture1.traits.end(),
                          [](const TTrait& t) { return t.genre == "Efface"; }),
            1);
  // The chooser opens on its last colour next time.
  EXPECT_EQ(e.DerniereCouleurChoisie, RGB(10, 20, 30));
}

}  // namespace

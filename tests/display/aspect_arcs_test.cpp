/*
 * Tests the dialog for the arcs' appearance end to end. Opening it from the menu selects a mode,
 * and the boxes and sliders edit a working copy. OK, or a change of mode, writes that copy into
 * the mode table and the settings file, by mode and ticked variant. Each fixture gets its own
 * temporary folder for the ini file and fills the list of modes before opening the dialog.
 */
#include "display/aspect_arcs.h"

#include <gtest/gtest.h>

#include "display/menus_vyrzek.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

struct TAspectArcsTest {
  TDossierTemporaire dossier;
  TModeleTest t;
  TModele& m = t.m;
  TPlateformeTest& p = t.plateforme;
  TSurfaceTest apercu{100, 50};
  // The list is filled before menArcsTrajets_Click, and opening then picks the last mode in it.
  TAspectArcsTest(std::vector<std::string> modes = {"Ferry 37", "TGV 220", "Corail 110", "Route 55 PL"}) {
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    DeclareMenusVyrZek(m.Menus);
    m.Affichage.EpaisseurArcsApercu = 2;
    m.Affichage.EpaisseurBlancApercu = 3;
    m.DialoguesAffichage.AspectVisuelArcs.Apercu = &apercu;
    for (const auto& n : modes) m.Dialogues.AspectVisuelArcs.ListeDesModes.Ajoute(n);
    menArcsTrajets_Click(m);
  }
  // Returns the position of a name in the dialog's list, or the list's size when the name is
  // absent.
  int Index(const std::string& nom) {
    const auto& e = m.Dialogues.AspectVisuelArcs.ListeDesModes.Elements;
    return static_cast<int>(std::find(e.begin(), e.end(), nom) - e.begin());
  }
  // Finds the mode by name in table slots 1 to kNbModes. An unknown name throws, so a misspelt
  // name fails the test.
  TMode& Mode(const std::string& nom) {
    for (int k = 1; k <= kNbModes; ++k)
      if (m.TableModes[k].Nom == nom) return m.TableModes[k];
    throw std::runtime_error(nom);
  }
  // Reads a key of the ini's transport-modes section. A key never written reads as empty, which
  // the tests compare with "".
  std::string Cle(const std::string& cle) { return LitIni(m, "Modes de transport", cle); }
};

TEST(AspectVisuelArcs, LaPremiereOuvertureChargeLeDernierModeSansRienStocker) {
  TAspectArcsTest r;
  const auto& e = r.m.DialoguesAffichage.AspectVisuelArcs;
  EXPECT_EQ(r.m.Dialogues.AspectVisuelArcs.ListeDesModes.Selection, 3);
  // Opening loads the mode's code and values into the work record, but writes nothing to the ini.
  EXPECT_EQ(e.CodeModeEdite, 702);
  EXPECT_EQ(e.Variante, TVarianteArc::Commun);
  EXPECT_EQ(e.Text2, std::to_string(r.Mode("Route 55 PL").Epaisseur));
  EXPECT_EQ(r.dossier.Lit("vyrzek.ini").find("Route 55 PL"), std::string::npos);
}

// What "OK" stores, by mode and ticked variant, with a sample colour chosen
// and the widths typed.
TEST(AspectVisuelArcs, StockageParModeEtVariante) {
  constexpr TCouleur kC = RGB(12, 34, 56);
  struct Cas {
    const char* mode;
    TVarianteArc variante;
    bool couleur, couleurP, couleurM;  // fields that take the sample
    bool cles;                         // both keys written
    const char* raison;
  };
  const Cas cas[] = {
      {"Route 55 PL", TVarianteArc::Commun, false, false, false, false, "heavy goods: no row"},
      {"TGV 220", TVarianteArc::EnPlus, false, true, false, true, "by variant: only CouleurP"},
      {"TGV 220", TVarianteArc::EnMoins, false, false, true, true, "by variant: only CouleurM"},
      {"Ferry 37", TVarianteArc::EnPlus, true, true, true, true, "all three whatever the variant"},
      {"Ferry 37", TVarianteArc::Aucune, true, true, true, true, "all three with none ticked"},
      {"Corail 110", TVarianteArc::Aucune, false, false, false, true, "no variant: widths only"},
  };
  for (const Cas& c : cas) {
    TAspectArcsTest r;
    AspectVisuelArcs_ListeDesModes_Click(r.m, r.Index(c.mode));
    // Taken before the edits, to compare the fields that must not move.
    const TMode avant = r.Mode(c.mode);
    // The chooser answers with the sample colour, once.
    r.p.reponsesCouleur = {kC};
    AspectVisuelArcs_btnChangeCouleur_Click(r.m);
    AspectVisuelArcs_Variante_Click(r.m, c.variante);
    // Text2 is the line width and Text1 the background width, as the checks on Epaisseur and
    // EpaisseurTraitBlanc show.
    AspectVisuelArcs_Text2_Change(r.m, "7");
    AspectVisuelArcs_Text1_Change(r.m, "4");
    AspectVisuelArcs_btnOK_Click(r.m);
    const TMode& apres = r.Mode(c.mode);
    EXPECT_EQ(apres.Couleur, c.couleur ? kC : avant.Couleur) << c.raison;
    EXPECT_EQ(apres.CouleurP, c.couleurP ? kC : avant.CouleurP) << c.raison;
    EXPECT_EQ(apres.CouleurM, c.couleurM ? kC : avant.CouleurM) << c.raison;
    EXPECT_EQ(apres.Epaisseur, c.cles ? 7 : avant.Epaisseur) << c.raison;
    EXPECT_EQ(apres.EpaisseurTraitBlanc, c.cles ? 4 : avant.EpaisseurTraitBlanc) << c.raison;
    const std::string nom = c.mode;
    EXPECT_EQ(r.Cle(nom + ".Epaisseur"), c.cles ? "7" : "") << c.raison;
    // The colour key takes the sample's number whenever keys are written, even when only CouleurP
    // or CouleurM took the sample.
    EXPECT_EQ(r.Cle(nom + ".Couleur"), c.cles ? std::to_string(kC) : "") << c.raison;
  }
}

// A width below one pixel is no pen, and a background line is not
// negative: the store brings both back into range and shows it.
TEST(AspectVisuelArcs, LesLargeursHorsDesPlumesSontRamenees) {
  struct Cas {
    const char* trait;
    const char* blanc;
    const char* texteTrait;
    const char* texteBlanc;
    int16_t epaisseur, epaisseurBlanc;
  };
  const Cas cas[] = {
      {"", "2", "1", "2", 1, 2},     {"0", "0", "1", "0", 1, 0},  {"-3", "-2", "1", "0", 1, 0},
      {"0.4", "1", "1", "1", 1, 1}, {"2.5", "3", "2.5", "3", 2, 3},
  };
  for (const Cas& c : cas) {
    TAspectArcsTest r;
    AspectVisuelArcs_ListeDesModes_Click(r.m, r.Index("Ferry 37"));
    AspectVisuelArcs_Text2_Change(r.m, c.trait);
    AspectVisuelArcs_Text1_Change(r.m, c.blanc);
    AspectVisuelArcs_btnOK_Click(r.m);
    const auto& e = r.m.DialoguesAffichage.AspectVisuelArcs;
    EXPECT_EQ(e.Text2, c.texteTrait) << c.trait;
    EXPECT_EQ(e.Text1, c.texteBlanc) << c.blanc;
    EXPECT_EQ(r.Mode("Ferry 37").Epaisseur, c.epaisseur) << c.trait;
    EXPECT_EQ(r.Mode("Ferry 37").EpaisseurTraitBlanc, c.epaisseurBlanc) << c.blanc;
    EXPECT_EQ(r.Cle("Ferry 37.Epaisseur"), std::to_string(c.epaisseur)) << "a whole number in every locale";
  }
}

TEST(AspectVisuelArcs, ChoisirUnSecondModeStockeLePremier) {
  TAspectArcsTest r;
  AspectVisuelArcs_ListeDesModes_Click(r.m, r.Index("Ferry 37"));
  AspectVisuelArcs_Text2_Change(r.m, "9");
  // Another command puts its own mode into the work record meanwhile.
  r.m.ModeCourant = r.Mode("Corail 110");
  AspectVisuelArcs_ListeDesModes_Click(r.m, r.Index("TGV 220"));
  // Changing the selection stored the first mode's edit under that mode's own name, not under the
  // mode that another command left in ModeCourant.
  EXPECT_EQ(r.Mode("Ferry 37").Epaisseur, 9);
  EXPECT_EQ(r.Cle("Ferry 37.Epaisseur"), "9");
  EXPECT_EQ(r.Cle("Corail 110.Epaisseur"), "");
  const auto& e = r.m.DialoguesAffichage.AspectVisuelArcs;
  // The boxes then show the newly chosen mode.
  EXPECT_EQ(e.Text2, std::to_string(r.Mode("TGV 220").Epaisseur));
  EXPECT_EQ(e.Echantillon, r.Mode("TGV 220").Couleur);
  EXPECT_EQ(e.Text3, std::to_string(r.Mode("TGV 220").Couleur));
  AspectVisuelArcs_btnAnnuler_Click(r.m);
  EXPECT_TRUE(r.m.Annulation);
  // Cancelling keeps what the change of mode had already stored.
  EXPECT_EQ(r.Mode("Ferry 37").Epaisseur, 9);

  // Reopened after "Annuler", the boxes show the cancelled edit and "OK" stores it.
  AspectVisuelArcs_Text2_Change(r.m, "5");
  r.m.ModeCourant = r.Mode("Corail 110");
  // Reopening does not reload the boxes: the cancelled 5 stays, and OK stores it on TGV 220, the
  // last mode chosen.
  menArcsTrajets_Click(r.m);
  EXPECT_EQ(r.m.DialoguesAffichage.AspectVisuelArcs.Text2, "5");
  AspectVisuelArcs_btnOK_Click(r.m);
  EXPECT_EQ(r.Mode("TGV 220").Epaisseur, 5);
  EXPECT_EQ(r.Cle("Corail 110.Epaisseur"), "");
}

TEST(AspectVisuelArcs, LApercuTraceTroisTraits) {
  TAspectArcsTest r;
  AspectVisuelArcs_ListeDesModes_Click(r.m, r.Index("Ferry 37"));
  r.p.reponsesCouleur = {RGB(0, 0, 200)};
  AspectVisuelArcs_btnChangeCouleur_Click(r.m);
  AspectVisuelArcs_Text1_Change(r.m, "3");
  AspectVisuelArcs_Text2_Change(r.m, "2");
  auto lignes = [&] {
    std::vector<TTrait> l;
    for (const TTrait& t : r.apercu.traits)
      if (t.genre == "Ligne") l.push_back(t);
    return l;
  };
  auto l = lignes();
  // Three grey strokes lie under three coloured ones: grey first at width 3, then the colour at
  // width 2.
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[0].couleur, RGB(192, 192, 192));
  EXPECT_EQ(l[0].epaisseur, 3);
  EXPECT_EQ(l[1].couleur, RGB(0, 0, 200));
  EXPECT_EQ(l[1].epaisseur, 2);
  // In the 100 by 50 preview, the vertical stroke sits at x 50 and the horizontal one at y 25.
  EXPECT_DOUBLE_EQ(l[2].points[0].x, 50);  // the vertical middle
  EXPECT_DOUBLE_EQ(l[5].points[1].y, 25);  // the horizontal middle
  // The preview is cleared in light grey first.
  EXPECT_EQ(r.apercu.traits[0].couleur, RGB(224, 224, 224));
  EXPECT_EQ(r.m.DialoguesAffichage.AspectVisuelArcs.SliderEpTraitBlanc, 3);

  // A white width of 0 leaves the coloured strokes alone.
  AspectVisuelArcs_SliderEpTraitBlanc_Scroll(r.m, 0);
  l = lignes();
  ASSERT_EQ(l.size(), 3u);
  for (const TTrait& t : l) EXPECT_EQ(t.couleur, RGB(0, 0, 200));
  // Ticking a variant changes neither the sample nor the preview.
  const std::size_t n = r.apercu.traits.size();
  AspectVisuelArcs_Variante_Click(r.m, TVarianteArc::EnMoins);
  EXPECT_EQ(r.apercu.traits.size(), n);
  EXPECT_EQ(r.m.DialoguesAffichage.AspectVisuelArcs.Echantillon, RGB(0, 0, 200));
}

TEST(AspectVisuelArcs, LaCaseFlechesBasculeLesFleches) {
  TAspectArcsTest r;
  r.m.Affichage.AfficheFleches = 1;
  // One mouse-up flips the arrows from 1 to 0, both in the display and in the dialog's state.
  AspectVisuelArcs_Flèches_MouseUp(r.m);
  EXPECT_EQ(r.m.Affichage.AfficheFleches, 0);
  EXPECT_EQ(r.m.DessinArcs.AspectVisuelArcsFlèches, 0);
}

TEST(AspectVisuelArcs, UneListeVideNeStockeRien) {
  TAspectArcsTest r(std::vector<std::string>{});
  // With no modes there is nothing to store.
  AspectVisuelArcs_btnOK_Click(r.m);
  EXPECT_EQ(r.dossier.Lit("vyrzek.ini").find(".Epaisseur"), std::string::npos);
}

}  // namespace

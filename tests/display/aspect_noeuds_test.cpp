/*
 * Tests the node-appearance dialog without a real window. Each fixture points the settings file
 * into a fresh temporary folder, declares the menus, and plugs two recording surfaces in as the
 * map pictures and a 60 × 40 recording surface in as the preview. Most tests open the dialog
 * through menOptionsAffichageVilles_Click, then drive its two boxes and its buttons. They check
 * the display fields of the model, the keys written under the Affichage section, the traces drawn
 * on the preview, and the prompts and answers scripted on the test platform.
 */
#include "display/aspect_noeuds.h"

#include <gtest/gtest.h>

#include "display/menus_vyrzek.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

// Every test builds its own fixture, so each one starts with an empty settings file and the
// model's starting display values.
struct TAspectNoeudsTest {
  TDossierTemporaire dossier;
  TModeleTest t;
  // These references only alias members of t, so the tests can write r.m and r.p.
  TModele& m = t.m;
  TPlateformeTest& p = t.plateforme;
  // The preview is 60 × 40, so its centre is (30, 20); the circle coordinates checked below rest
  // on this size.
  TSurfaceTest ima, imaVec, apercu{60, 40};
  TAspectNoeudsTest() {
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    DeclareMenusVyrZek(m.Menus);
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    m.DialoguesAffichage.AspectVisuelNoeuds.Apercu = &apercu;
  }
  // Returns the text stored under the Affichage section of the temporary ini, which is how the
  // tests see what was written to disk.
  std::string Cle(const std::string& cle) { return LitIni(m, "Affichage", cle); }
};

TEST(AspectVisuelNoeuds, LOuvertureEcritLesDeuxClesEtDessineLApercu) {
  TAspectNoeudsTest r;
  r.m.Affichage.RayonNoeuds = 4;
  r.m.Affichage.EpaisseurCercleNoeuds = 2;
  r.m.Affichage.CouleurCercleNoeuds = RGB(0, 0, 255);
  r.m.Affichage.CouleurInterieurNoeuds = RGB(255, 0, 0);
  int montre = 0;
  // Counts the calls that should show the dialog, so the test can prove that opening shows it
  // exactly once.
  r.m.DialoguesAffichage.MontreAspectVisuelNoeuds = [&] { ++montre; };
  menOptionsAffichageVilles_Click(r.m);
  EXPECT_EQ(montre, 1);
  EXPECT_EQ(r.m.DialoguesAffichage.AspectVisuelNoeuds.Combo1, "4");
  EXPECT_EQ(r.m.DialoguesAffichage.AspectVisuelNoeuds.Combo2, "2");
  EXPECT_EQ(r.Cle("RayonNoeuds"), "4");
  EXPECT_EQ(r.Cle("EpaisseurCercleNoeuds"), "2");
  ASSERT_EQ(r.apercu.traits.size(), 2u);  // the clearing, then one circle
  const TTrait& c = r.apercu.traits[1];
  EXPECT_EQ(c.genre, "Ellipse");
  // The circle's box is centred on the preview with the radius on each side: with radius 4, (30 −
  // 4, 20 − 4) = (26, 16) to (30 + 4, 20 + 4) = (34, 24).
  EXPECT_DOUBLE_EQ(c.points[0].x, 26);
  EXPECT_DOUBLE_EQ(c.points[0].y, 16);
  EXPECT_DOUBLE_EQ(c.points[1].x, 34);
  EXPECT_DOUBLE_EQ(c.points[1].y, 24);
  EXPECT_EQ(c.epaisseur, 2);
  EXPECT_EQ(c.couleur, RGB(0, 0, 255));
  EXPECT_EQ(c.remplissage, RGB(255, 0, 0));
  EXPECT_EQ(c.style, TStyleRemplissage::Plein);
}

// The boxes take typing: only what the lists offer is applied and written.
TEST(AspectVisuelNoeuds, SeulUnEntierDeUnASoixanteEstApplique) {
  // Each case types the same text into both boxes. rayon is the radius expected afterwards, cle is
  // the stored text, and raison labels any failure.
  struct Cas {
    const char* texte;
    double rayon;
    const char* cle;
    const char* raison;
  };
  // Every refused entry leaves the radius at 3 and writes "3", which is the value this fixture's
  // model holds on opening.
  const Cas cas[] = {
      {"12", 12, "12", "a value of the list"},
      {" 60 ", 60, "60", "blanks around a listed value"},
      {"", 3, "3", "the empty text met while retyping"},
      {"0", 3, "3", "no circle"},
      {"-4", 3, "3", "negative"},
      {"61", 3, "3", "beyond the list"},
      {"2.5", 3, "3", "decimals would come back otherwise after a restart"},
      {"abc", 3, "3", "not a number"},
  };
  for (const Cas& c : cas) {
    TAspectNoeudsTest r;
    menOptionsAffichageVilles_Click(r.m);
    AspectVisuelNoeuds_Combo1_Change(r.m, c.texte);
    // The box keeps exactly what was typed, blanks and rejected text included; only the applied
    // value is filtered.
    EXPECT_EQ(r.m.DialoguesAffichage.AspectVisuelNoeuds.Combo1, c.texte) << c.raison;
    EXPECT_EQ(r.m.Affichage.RayonNoeuds, c.rayon) << c.raison;
    EXPECT_EQ(r.Cle("RayonNoeuds"), c.cle) << c.raison;
    AspectVisuelNoeuds_Combo2_Change(r.m, c.texte);
    // For refused texts the thickness is expected to stay at 1; an accepted number becomes the
    // thickness unchanged.
    EXPECT_EQ(r.m.Affichage.EpaisseurCercleNoeuds, c.rayon == 3 ? 1 : c.rayon) << c.raison;
  }
}

TEST(AspectVisuelNoeuds, LeRayonEstEcritAvantOKEtAnnulerLeGarde) {
  TAspectNoeudsTest r;
  menOptionsAffichageVilles_Click(r.m);
  AspectVisuelNoeuds_Combo1_Change(r.m, "12");
  EXPECT_EQ(r.Cle("RayonNoeuds"), "12");
  // Cancelling only raises Annulation: the radius already applied and written stays at 12.
  AspectVisuelNoeuds_btnAnnuler_Click(r.m);
  EXPECT_TRUE(r.m.Annulation);
  EXPECT_EQ(r.m.Affichage.RayonNoeuds, 12);
  EXPECT_EQ(r.Cle("RayonNoeuds"), "12");
  // Reopening does not reload the boxes from the display.
  AspectVisuelNoeuds_Combo2_Change(r.m, "");
  // Combo2 was emptied before reopening, and it is still empty afterwards, so this opening does
  // not refill it.
  menOptionsAffichageVilles_Click(r.m);
  EXPECT_EQ(r.m.DialoguesAffichage.AspectVisuelNoeuds.Combo1, "12");
  EXPECT_EQ(r.m.DialoguesAffichage.AspectVisuelNoeuds.Combo2, "");
  AspectVisuelNoeuds_btnOK_Click(r.m);
  EXPECT_FALSE(r.m.Annulation);
}

TEST(AspectVisuelNoeuds, LaCouleurDuBordRevientAuDemarrageSuivant) {
  TAspectNoeudsTest r;
  menOptionsAffichageVilles_Click(r.m);
  // The platform hands out scripted colour answers in order: the first goes to the border chooser,
  // the second to the fill chooser.
  r.p.reponsesCouleur = {RGB(10, 20, 30), RGB(40, 50, 60)};
  AspectVisuelNoeuds_btnBord_Click(r.m);
  AspectVisuelNoeuds_btnIntérieur_Click(r.m);
  EXPECT_EQ(r.Cle("CouleurCercleNoeuds"), std::to_string(RGB(10, 20, 30)));
  EXPECT_EQ(r.m.Affichage.CouleurInterieurNoeuds, RGB(40, 50, 60));
  // The last preview trace is the circle, redrawn with the new fill.
  EXPECT_EQ(r.apercu.traits.back().remplissage, RGB(40, 50, 60));

  // A second model reading the same ini file stands for the next start of the program.
  TModeleTest suivant;
  suivant.m.Reglages.FichierIni = r.m.Reglages.FichierIni;
  ChargeParametres(suivant.m);
  EXPECT_EQ(suivant.m.Affichage.CouleurCercleNoeuds, RGB(10, 20, 30));
  // The fill colour is not reloaded, and the raw ini text below confirms it was never written.
  EXPECT_NE(suivant.m.Affichage.CouleurInterieurNoeuds, RGB(40, 50, 60));
  const std::string ini = r.dossier.Lit("vyrzek.ini");
  EXPECT_EQ(ini.find(std::to_string(RGB(40, 50, 60))), std::string::npos) << "the fill colour is not kept";
}

// Each chooser opens on the last colour any of them returned; a cancel
// changes nothing.
TEST(AspectVisuelNoeuds, LesChoixOuvrentSurLaDerniereCouleurRendue) {
  TAspectNoeudsTest r;
  menOptionsAffichageVilles_Click(r.m);
  const TCouleur bord = r.m.Affichage.CouleurCercleNoeuds;
  // The fill chooser receives RGB(1, 2, 3). The border chooser then gets nullopt, which is a
  // cancel, so the border keeps its value.
  r.p.reponsesCouleur = {RGB(1, 2, 3), std::nullopt};
  AspectVisuelNoeuds_btnIntérieur_Click(r.m);
  AspectVisuelNoeuds_btnBord_Click(r.m);
  EXPECT_EQ(r.m.Affichage.CouleurCercleNoeuds, bord);
  TPoliceChoisie choisie{{"Courier New", 12, true, false, true, true}, RGB(0, 128, 0)};
  r.p.reponsesPolice = {choisie};
  AspectVisuelNoeuds_btnPolice_Click(r.m);
  AspectVisuelNoeuds_btnBord_Click(r.m);
  // Trace: the first colour chooser opens on 0 because nothing has been returned yet. The second
  // opens on (1, 2, 3). The font chooser also opens on (1, 2, 3) and returns green. The third
  // colour chooser then opens on (0, 128, 0).
  ASSERT_EQ(r.p.couleursInitiales.size(), 3u);
  EXPECT_EQ(r.p.couleursInitiales[0], 0u);
  EXPECT_EQ(r.p.couleursInitiales[1], RGB(1, 2, 3));
  EXPECT_EQ(r.p.couleursInitiales[2], RGB(0, 128, 0));
  EXPECT_EQ(r.p.policesInitiales.at(0).couleur, RGB(1, 2, 3));
}

// The chosen font is set on both pictures, and its colour becomes the colour of node names. The
// font itself is not written to the ini.
TEST(AspectVisuelNoeuds, LaPoliceVaAuxDeuxImagesEtLesNomsPrennentSaCouleur) {
  TAspectNoeudsTest r;
  const TPolice avant{"Arial", 9, false, false, false, false};
  r.ima.FixePolice(avant);
  r.imaVec.FixePolice(avant);
  menOptionsAffichageVilles_Click(r.m);

  // No scripted font answer is queued, so the chooser returns nothing and every value must stay as
  // before.
  AspectVisuelNoeuds_btnPolice_Click(r.m);  // cancelled
  EXPECT_EQ(r.ima.Police(), avant);
  EXPECT_EQ(r.imaVec.Police(), avant);
  EXPECT_EQ(r.m.Affichage.CouleurNomsNoeuds, 0u);
  EXPECT_EQ(r.p.policesInitiales.at(0).police, avant) << "the chooser opens on Ima's font";

  const TPoliceChoisie choisie{{"Times New Roman", 14, true, true, true, true}, RGB(200, 0, 0)};
  r.p.reponsesPolice = {choisie};
  AspectVisuelNoeuds_btnPolice_Click(r.m);
  EXPECT_EQ(r.ima.Police(), choisie.police);
  EXPECT_EQ(r.imaVec.Police(), choisie.police);
  EXPECT_EQ(r.m.Affichage.CouleurNomsNoeuds, RGB(200, 0, 0));
  EXPECT_EQ(r.dossier.Lit("vyrzek.ini").find("Times"), std::string::npos);
}

TEST(AspectVisuelNoeuds, SeuilsOuvreLesOptionsOuLeDitSinon) {
  TAspectNoeudsTest r;
  int seuils = 0;
  // Defines the command the thresholds button runs; the counter proves it ran exactly once.
  r.m.Commandes.Definit("menOptionsAffichageNoms", [&] { ++seuils; });
  AspectVisuelNoeuds_btnSeuils_Click(r.m);
  EXPECT_EQ(seuils, 1);
  EXPECT_TRUE(r.p.messages.empty());

  // This fixture never defines the command, so the button can only report the error in a single OK
  // message box.
  TAspectNoeudsTest sans;
  AspectVisuelNoeuds_btnSeuils_Click(sans.m);
  ASSERT_EQ(sans.p.messages.size(), 1u);
  EXPECT_EQ(sans.p.messages[0].texte, "Erreur dans le chargement de la feuille \rdes seuils d'affichage des noms");
  EXPECT_EQ(sans.p.messages[0].boutons, TBoutons::OK);
}

}  // namespace

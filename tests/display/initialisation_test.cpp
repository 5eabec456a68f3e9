/*
 * Checks what InitialiseAffichage leaves in the display state of a test model: its default values,
 * the fields it leaves alone, the class table, the cost form's lists, the ten preset display
 * spaces, and the surfaces, menus and status panel. The fixture loads the menus, plugs two
 * recording surfaces into Ima and ImaVec, gives the image window a fractional size and plants
 * stale values. Each test can then see which values the call resets and which it keeps. Every test
 * runs the call on the same model it then inspects.
 */
#include "display/initialisation.h"

#include <gtest/gtest.h>

#include "display/menus_vyrzek.h"
#include "platform/texte.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

// Each test gets a fresh model, and a is a reference into it, so reads after the call see what
// InitialiseAffichage wrote.
struct TInitialisationTest : ::testing::Test {
  TModeleTest t;
  TAffichage& a = t.m.Affichage;
  TSurfaceTest ima, imaVec;
  void SetUp() override {
    // The menus must exist before the call, since it ticks, disables and hides some of them and
    // the last test reads them back.
    DeclareMenusVyrZek(t.m.Menus);
    a.Ima = &ima;
    a.ImaVec = &imaVec;
    // The fractional size shows how the spaces that take Ima's size round it: 180.4 gives 180, and
    // 260.5 gives 260 because halves go to even.
    a.Fenetre.Ima.Hauteur = 180.4;
    a.Fenetre.Ima.Largeur = 260.5;
    // Values a previous run could have left; the initialisation resets them.
    a.NoeudCentreRotation = "LYON";
    a.AngleVertical = 0.3;
    a.PlaceImage = "DansIma";
    // Class 3 is filled here so that the class test can show it zeroed.
    a.Classes[3] = {1, 2, RGB(1, 2, 3), 4};
    // One stale entry: the space test expects exactly ten, so the list must be emptied before it
    // is filled.
    a.ListeDesEspaces = {"reste"};
  }
};

TEST_F(TInitialisationTest, ValeursDeDepart) {
  InitialiseAffichage(t.m);
  // Values of mixed types are cast to double so that one table and one loop cover them all, and
  // nom labels a failing row.
  struct {
    double obtenu, attendu;
    const char* nom;
  } cas[] = {
      {a.AngleVertical, 0, "AngleVertical"},
      {a.PaletteRelief, 5, "PaletteRelief"},
      {a.MaximumValeurs, 1, "MaximumValeurs"},
      {double(a.CouleurInterieurNoeuds), double(RGB(128, 0, 0)), "CouleurInterieurNoeuds, palette 4"},
      {a.EchelleGraphique, 1, "EchelleGraphique"},
      {double(a.AfficheFleches), 1, "AfficheFleches"},
      {double(a.CouleurFluxEntrants), double(RGB(0, 128, 0)), "CouleurFluxEntrants, palette 2"},
      {double(a.CouleurFluxSortants), double(RGB(255, 0, 0)), "CouleurFluxSortants, palette 12"},
      {double(a.MessageElimination), 1, "MessageElimination"},
      {a.ParamCoutsTrain1, 1.2, "ParamCoutsTrain1"},
      {a.ParamCoutsAutoroute, 0.3, "ParamCoutsAutoroute"},
      {a.ParamCoutsValeurA, 34.06, "ParamCoutsValeurA"},
      {a.VitesseCoutsRoute, 70, "VitesseCoutsRoute"},
      {a.VitesseCoutsTrain, 120, "VitesseCoutsTrain"},
      {a.VitesseCoutsTGV, 220, "VitesseCoutsTGV"},
      {a.VitesseCoutsAutoroute, 110, "VitesseCoutsAutoroute"},
      {a.ParamCoutsValeurB, 46, "ParamCoutsValeurB"},
      {a.ParamCouts130, 130, "ParamCouts130"},
      {a.ParamCoutsCombo1, 1, "ParamCoutsCombo1"},
      {a.ParamCoutsChoix, 1, "ParamCoutsChoix"},
      {a.ParamCoutsCombo2, 4, "ParamCoutsCombo2"},
      {a.ParamCoutsFacteur, 1, "ParamCoutsFacteur"},
      {a.ParamCoutsCombo3, 200, "ParamCoutsCombo3"},
      {a.SeuilAffichageArcs, 0, "SeuilAffichageArcs"},
      {a.EpaisseurArcsApercu, 2, "EpaisseurArcsApercu"},
      {double(a.EpaisseurBlancApercu), 3, "EpaisseurBlancApercu"},
      {double(t.m.Options.chkRRoute), 1, "chkRRoute"},
      {double(t.m.Options.chkRTGV), 1, "chkRTGV"},
      {double(t.m.Options.chkRAutoroute), 0, "chkRAutoroute stays unticked"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
  EXPECT_EQ(a.NoeudCentreRotation, "PARIS");
  EXPECT_EQ(a.PlaceImage, "Aucune");
  EXPECT_EQ(a.TypeRelief, "Temps");
  EXPECT_EQ(a.TypeCout, "Généralisé professionnel");
  EXPECT_EQ(a.SeparateurDecimal, ".");
  // The three components form a unit vector: 2 × 0.69171² + 0.20751² ≈ 1.0000. The tolerance is
  // half of the last shown digit.
  EXPECT_NEAR(a.VecteurLumiere.X, 0.69171, 5e-6);
  EXPECT_NEAR(a.VecteurLumiere.Y, 0.69171, 5e-6);
  EXPECT_NEAR(a.VecteurLumiere.Z, -0.20751, 5e-6);
}

TEST_F(TInitialisationTest, LaVueEtLAspectDesNoeudsLusDansLesReglagesNeChangentPas) {
  // Zoom, node radius and letter count are set before the call and must come through it unchanged.
  a.CoeffZoom = 0.5f;
  a.AbscisseZoom = 12;
  a.OrdonnéeZoom = -4;
  a.RayonNoeuds = 7;
  a.NbLettres = 0;
  InitialiseAffichage(t.m);
  EXPECT_EQ(a.CoeffZoom, 0.5f);
  EXPECT_EQ(a.AbscisseZoom, 12);
  EXPECT_EQ(a.OrdonnéeZoom, -4);
  EXPECT_EQ(a.RayonNoeuds, 7);
  EXPECT_EQ(a.NbLettres, 0) << "0 is replaced at the first node drawing, not here";
}

TEST_F(TInitialisationTest, SeuleLaClasseUnCouvreToutesLesValeurs) {
  // A count of 4 is preset to show that the table is reset whatever the count is.
  a.NbClasses = 4;
  InitialiseAffichage(t.m);
  EXPECT_EQ(a.Classes[1].BorneInf, 0);
  // Class 1 spans 0 to 1e9, so every value falls in it.
  EXPECT_EQ(a.Classes[1].BorneSup, 1000000000.0f);
  EXPECT_EQ(a.Classes[1].Couleur, RGB(128, 0, 0));
  EXPECT_EQ(a.Classes[1].Epaisseur, 0);
  for (int k = 2; k <= 10; ++k) {
    EXPECT_EQ(a.Classes[k].BorneInf, 0) << k;
    EXPECT_EQ(a.Classes[k].BorneSup, 0) << k;
    EXPECT_EQ(a.Classes[k].Couleur, 0u) << k;
    EXPECT_EQ(a.Classes[k].Epaisseur, 0) << k;
  }
  EXPECT_EQ(a.NbClasses, 4) << "the class count is not touched";
  for (int k = 1; k <= 10; ++k) {
    // A grey ramp that falls by 4 per class: k = 1 gives 254, and k = 10 gives 254 − 36 = 218.
    const int g = 254 - 4 * (k - 1);
    EXPECT_EQ(a.Statistiques.PicClasse[k], RGB(g, g, g)) << k;
  }
  EXPECT_EQ(a.Statistiques.PicClasse[10], RGB(218, 218, 218));
  EXPECT_EQ(a.Statistiques.Ech, "1");
}

TEST_F(TInitialisationTest, ListesDuFormulaireDesCouts) {
  InitialiseAffichage(t.m);
  // These are ASSERTs, so the indexing below never reads past a short list.
  ASSERT_EQ(a.Coûts.Combo1.size(), 20u);
  ASSERT_EQ(a.Coûts.Combo2.size(), 40u);
  ASSERT_EQ(a.Coûts.Combo3.size(), 20u);
  EXPECT_EQ(a.Coûts.Combo1.front(), "1");
  EXPECT_EQ(a.Coûts.Combo1.back(), "20");
  EXPECT_EQ(a.Coûts.Combo2[0], "1");
  EXPECT_EQ(a.Coûts.Combo2[1], "2");
  EXPECT_EQ(a.Coûts.Combo2.back(), "40");
  EXPECT_EQ(a.Coûts.Combo3.front(), "50");
  EXPECT_EQ(a.Coûts.Combo3.back(), "1000");
  // A second run must clear each list before refilling it.
  InitialiseAffichage(t.m);
  EXPECT_EQ(a.Coûts.Combo1.size(), 20u) << "a second run does not add to the lists";
}

TEST_F(TInitialisationTest, LesDixEspacesDansLOrdreAvecLeursNomsDeVingtCinqCaracteres) {
  InitialiseAffichage(t.m);
  // The stale "reste" is gone and ten names remain.
  ASSERT_EQ(a.ListeDesEspaces.size(), 10u);
  for (int i = 1; i <= 10; ++i) {
    // Spaces are numbered from 1, so the list holds space i at index i − 1, with each name padded
    // to 25 characters.
    EXPECT_EQ(NbCaracteres(a.EspacesAffichage[i].Nom), 25u) << i;
    EXPECT_EQ(a.ListeDesEspaces[i - 1], a.EspacesAffichage[i].Nom) << i;
    // Down to a city centre a few kilometres wide.
    EXPECT_GE(a.EspacesAffichage[i].Coeff, 0.01f) << i;
  }
  struct {
    int ligne;
    const char* nom;
    float coeff, abscisse, ordonnee;
    int hauteur, largeur;
  } fixes[] = {
      {1, "Europe", 0.695f, 58, 100, 180, 260},  // Ima's size, 260.5 rounded to even
      {2, "France 189", 0.878f, 34, 41, 180, 260},
      {3, "France 508", 0.9765f, 50, -35.7821f, 195, 210},
      {8, "Espace théorique 600", 1.6f, -70, -130, 150, 150},
      {9, "L'Europe de l'OEST", 0.275f, 680, 810, 220, 220},
  };
  // The fixed rows are checked field by field, and each expected name is padded with TexteFixe to
  // the same 25 characters.
  for (const auto& f : fixes) {
    const TEspace& e = a.EspacesAffichage[f.ligne];
    EXPECT_EQ(e.Nom, TexteFixe(f.nom, 25)) << f.ligne;
    EXPECT_EQ(e.Coeff, f.coeff) << f.ligne;
    EXPECT_EQ(e.Abscisse, f.abscisse) << f.ligne;
    EXPECT_EQ(e.Ordonnee, f.ordonnee) << f.ligne;
    EXPECT_EQ(e.HauteurImage, f.hauteur) << f.ligne;
    EXPECT_EQ(e.LargeurImage, f.largeur) << f.ligne;
  }
  // Rows 4 to 7 take Ima's rounded size, like row 1, and zoom no further than 1.12.
  for (int ligne : {4, 5, 6, 7}) {
    EXPECT_EQ(a.EspacesAffichage[ligne].HauteurImage, 180) << ligne;
    EXPECT_EQ(a.EspacesAffichage[ligne].LargeurImage, 260) << ligne;
    EXPECT_LE(a.EspacesAffichage[ligne].Coeff, 1.12f) << ligne;
  }
}

TEST_F(TInitialisationTest, SurfacesMenusEtPanneauQuatre) {
  // The menu is ticked first, so finding it unticked afterwards proves the call clears it.
  t.m.Menus.Coche("menZoomSouris", true);
  int rafraichissements = 0;
  // Counts each window refresh, which shows that the window reacted when ImaVec was made visible.
  a.Fenetre.Observateur = [&] { ++rafraichissements; };
  InitialiseAffichage(t.m);
  EXPECT_EQ(ima.Police().nom, "Arial");
  EXPECT_EQ(imaVec.Police().nom, "Arial");
  EXPECT_TRUE(a.ImaAutoRedraw);
  EXPECT_TRUE(a.ImaVecAutoRedraw);
  EXPECT_TRUE(a.Fenetre.ImaVec.Visible);
  EXPECT_EQ(a.Fenetre.PointeurIma, TPointeur::Fleche);
  EXPECT_FALSE(a.Fenetre.BoutonsEnfonces[12] || a.Fenetre.BoutonsEnfonces[13]);
  EXPECT_FALSE(t.m.Menus.EstCoche("menZoomSouris"));
  EXPECT_FALSE(t.m.Menus.EstActif("menValuationODVal"));
  EXPECT_FALSE(t.m.Menus.EstVisible("menExploration"));
  EXPECT_TRUE(t.m.Menus.EstCoche("menImageVectorielle"));
  // Panel 4's text includes its trailing blank.
  EXPECT_EQ(t.plateforme.panneaux[4], "MétaFichier ");
  EXPECT_GE(rafraichissements, 1) << "the window shows the vector surface made visible";
}

}  // namespace

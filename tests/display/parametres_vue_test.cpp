/*
 * Tests the display-parameters dialog, with its zoom coefficient, offsets and predefined spaces,
 * and the angles dialog. AppliqueParamAffichage opens its dialog through the MontreParamAffichage
 * callback. The fixture routes that callback to a lambda set by each test, which plays the user's
 * actions. The effects are then checked on the model, on the ini keys and on the strokes drawn.
 * The fixture sets a decimal comma, so the text boxes show and accept ",", while the ini file
 * stores ".".
 */
#include "display/parametres_vue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "display/carte_test.h"
#include "display/initialisation.h"
#include "display/vue.h"
#include "model/colonnes.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"

namespace {

// Three nodes of a flat map, with a view of fractional offsets, and the
// user's decimal comma.
struct TVueTest : TCarteTest {
  TDossierTemporaire dossier;
  std::function<void()> dialogue;  // what the user does in the modal dialog
  TVueTest() {
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    m.Locale.SeparateurDecimal = ",";
    InitialiseAffichage(m);
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    Noeud(10, 20);
    Noeud(200, 300);
    Noeud(-50, 120);
    m.Affichage.AbscisseZoom = -35.7821f;
    m.Affichage.OrdonnéeZoom = 512.25f;
    m.Affichage.CoeffZoom = 2;
    m.Affichage.AngleHorizontal = 0;
    m.Affichage.AngleVertical = 0;
    // The dialog lambda runs while AppliqueParamAffichage is inside its call, so it must be set
    // before that call.
    m.DialoguesAffichage.MontreParamAffichage = [this] { dialogue(); };
  }
  // Reads a key of the [Affichage] section of the temporary ini file; the test expects "" for a
  // key never written.
  std::string Cle(const std::string& c) { return LitIni(m, "Affichage", c); }
  TEtatParamAffichage& P() { return m.DialoguesAffichage.ParamAffichage; }
  TEtatAngles& A() { return m.DialoguesAffichage.Angles; }
};

TEST(ParamAffichage, AnnulerApresUnEspaceNeChangeRien) {
  TVueTest t;
  t.dialogue = [&] {
    EXPECT_EQ(t.P().CoefficientZoom, "2");
    EXPECT_EQ(t.P().xZoom, "-35,7821");
    EXPECT_EQ(t.P().yZoom, "512,25");
    // Picking the first space fills the boxes with its values, a coefficient of 0,695 and an x of
    // 58, but Annuler then leaves the model, the ini file and the picture untouched.
    ParamAffichage_ListeDesEspaces_Click(t.m, t.m.Affichage.ListeDesEspaces[0]);
    EXPECT_EQ(t.P().CoefficientZoom, "0,695");
    EXPECT_EQ(t.P().xZoom, "58");
    ParamAffichage_btnAnnuler_Click(t.m);
  };
  AppliqueParamAffichage(t.m);
  EXPECT_EQ(t.m.Affichage.CoeffZoom, 2);
  EXPECT_EQ(t.m.Affichage.AbscisseZoom, -35.7821f);
  EXPECT_EQ(t.Cle("CoeffZoom"), "");
  EXPECT_TRUE(t.ima.traits.empty());
}

TEST(ParamAffichage, OkSansRienToucherGardeLaVueEtRedessineLesNoeuds) {
  TVueTest t;
  t.dialogue = [&] { EXPECT_TRUE(ParamAffichage_btnOK_Click(t.m)); };
  AppliqueParamAffichage(t.m);
  EXPECT_EQ(t.m.Affichage.CoeffZoom, 2);
  EXPECT_EQ(t.m.Affichage.AbscisseZoom, -35.7821f);
  EXPECT_EQ(t.m.Affichage.OrdonnéeZoom, 512.25f);
  // The ini file gets a "." even though the boxes use ",".
  EXPECT_EQ(t.Cle("AbscisseZoom"), "-35.7821");
  EXPECT_EQ(t.Cle("CoeffZoom"), "2");
  // The screen x is x / coeff + AbscisseZoom: 200 / 2 - 35.7821 = 64.2179.
  EXPECT_FLOAT_EQ(t.N(2).XEcran, 200 / 2.0f - 35.7821f);
  EXPECT_EQ(t.Traits("Ellipse"), 3);
  EXPECT_EQ(t.Traits("Texte"), 0) << "circles without names";
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

// Typed values, in the user's notation; the coefficient keeps five decimals.
TEST(ParamAffichage, ValeursTapees) {
  TVueTest t;
  t.dialogue = [&] {
    t.P().CoefficientZoom = "0,1234567";
    t.P().xZoom = "12,5";
    t.P().yZoom = "-3";
    EXPECT_TRUE(ParamAffichage_btnOK_Click(t.m));
  };
  AppliqueParamAffichage(t.m);
  // 0,1234567 kept to five decimals is 0.12346; the ini value ".12346" has no leading zero.
  EXPECT_FLOAT_EQ(t.m.Affichage.CoeffZoom, 0.12346f);
  EXPECT_EQ(t.m.Affichage.AbscisseZoom, 12.5f);
  EXPECT_EQ(t.m.Affichage.OrdonnéeZoom, -3);
  EXPECT_EQ(t.Cle("CoeffZoom"), ".12346");
}

// A box that holds no number, or a coefficient of 0, is refused and the
// dialog stays open.
TEST(ParamAffichage, OkRefuseUneBoiteSansNombre) {
  struct Cas {
    const char *coeff, *x, *message;
  };
  const Cas cas[] = {
      {"", "1", "Le coefficient doit être un nombre différent de 0."},
      {"0", "1", "Le coefficient doit être un nombre différent de 0."},
      {"0,000001", "1", "Le coefficient doit être un nombre différent de 0."},
      {"1.5", "1", "Le coefficient doit être un nombre différent de 0."},
      {"2", "abc", "L'abscisse et l'ordonnée doivent être des nombres."},
  };
  for (const Cas& c : cas) {
    TVueTest t;
    t.dialogue = [&] {
      t.P().CoefficientZoom = c.coeff;
      t.P().xZoom = c.x;
      EXPECT_FALSE(ParamAffichage_btnOK_Click(t.m)) << c.coeff;
      ParamAffichage_btnAnnuler_Click(t.m);
    };
    AppliqueParamAffichage(t.m);
    // Each refused OK shows exactly one message, and nothing is written or changed.
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte, c.message);
    EXPECT_EQ(t.m.Affichage.CoeffZoom, 2);
    EXPECT_EQ(t.Cle("CoeffZoom"), "");
  }
}

TEST(ParamAffichage, SansRecalculLesClesSontEcritesEtRienNEstDessine) {
  TVueTest t;
  t.Projette();
  const float x = t.N(2).XEcran;
  t.dialogue = [&] {
    t.P().CoefficientZoom = "4";
    // With PasDeRecalcul set, OK writes the keys but leaves the projection and the picture as they
    // were.
    t.P().PasDeRecalcul = 1;
    ParamAffichage_btnOK_Click(t.m);
  };
  AppliqueParamAffichage(t.m);
  EXPECT_EQ(t.Cle("CoeffZoom"), "4");
  EXPECT_EQ(t.N(2).XEcran, x);
  EXPECT_TRUE(t.ima.traits.empty());
}

// The names of the list are padded to 25 characters; the first equal one counts.
TEST(ParamAffichage, ChercheEspace) {
  TVueTest t;
  TEspace e;
  e.Coeff = 99;
  // The name given is looked up in the padded list of spaces; "Zone de projet" has the coefficient
  // 0.361.
  ChercheEspace(t.m, "Zone de projet", e);
  EXPECT_EQ(e.Coeff, 0.361f);
  // An unknown name leaves the space as it was.
  ChercheEspace(t.m, "Inconnu", e);
  EXPECT_EQ(e.Coeff, 0.361f);
}

// Degrees are turned into radians with this six-decimal value, both when storing and when
// checking.
constexpr double kPi = 3.141593;

// The angles shown at opening, from the stored radians.
TEST(Angles, TextesALOuverture) {
  struct Cas {
    double horizontal, vertical;  // degrees, stored in radians
    const char *texte3, *texte1;
  };
  const Cas cas[] = {
      {30, 30, " 30 deg", " 30 deg"},   {45, 45, " 45 deg", " 45 deg"},
      {200, 0, " 0 deg", " 0 deg"},     {-180, 90, "-180 deg", " 90 deg"},
      {-181, 0, " 0 deg", " 0 deg"},    {12.4, 12.6, " 12 deg", " 13 deg"},
  };
  for (const Cas& c : cas) {
    TVueTest t;
    t.m.Affichage.AngleHorizontal = static_cast<float>(c.horizontal * kPi / 180);
    t.m.Affichage.AngleVertical = c.vertical * kPi / 180;
    // Option1 starts at 1 to show that opening the dialog resets it to 0.
    t.A().Option1 = 1;
    menAngles_Click(t.m);
    EXPECT_EQ(t.A().Texte3, c.texte3) << c.horizontal;
    EXPECT_EQ(t.A().Texte1, c.texte1) << c.vertical;
    EXPECT_EQ(t.A().Option1, 0);
    EXPECT_TRUE(t.A().Visible);
  }
}

TEST(Angles, OuvrirPuisOKLaisseLaVue) {
  TVueTest t;
  RemplitListeCentresRotation(t.m);
  // Index 2 of the list {"", node 1, "N2", "N3"}.
  t.A().ListeModifiable1.Selection = 2;  // "N2"
  t.m.Affichage.AngleHorizontal = static_cast<float>(45 * kPi / 180);
  t.m.Affichage.AngleVertical = 20 * kPi / 180;
  t.m.Affichage.NoeudCentreRotation = "N2";
  t.Projette();
  const float x = t.N(3).XEcran, y = t.N(3).YEcran;
  menAngles_Click(t.m);
  Angles_btnOK_Click(t.m);
  EXPECT_FLOAT_EQ(t.m.Affichage.AngleHorizontal, static_cast<float>(45 * kPi / 180));
  EXPECT_DOUBLE_EQ(t.m.Affichage.AngleVertical, 20 * kPi / 180);
  // OK with unchanged angles keeps node 3 where it was, redraws the three circles and hides the
  // dialog.
  EXPECT_FLOAT_EQ(t.N(3).XEcran, x);
  EXPECT_FLOAT_EQ(t.N(3).YEcran, y);
  EXPECT_EQ(t.Traits("Ellipse"), 3);
  EXPECT_FALSE(t.A().Visible);
}

TEST(Angles, SeulementLesDonneesNeRedessinePas) {
  TVueTest t;
  menAngles_Click(t.m);
  Angles_SliderVertical_Scroll(t.m, 30);
  EXPECT_EQ(t.A().Texte1, " 30 deg");
  // With Coche1 ticked, the slider's angle goes to AngleDonnees only: the view angle stays 0 and
  // nothing is drawn.
  t.A().Coche1 = 1;
  Angles_btnOK_Click(t.m);
  EXPECT_FLOAT_EQ(t.m.Affichage.AngleDonnees, static_cast<float>(30 * kPi / 180));
  EXPECT_EQ(t.m.Affichage.AngleVertical, 0);
  EXPECT_TRUE(t.ima.traits.empty());
}

TEST(Angles, LeTexteHorizontalCocheLeTriEtAnnulerNeChangeRien) {
  TVueTest t;
  menAngles_Click(t.m);
  // Typing in the horizontal text box ticks Option1; the horizontal slider then rewrites that text
  // box, and Annuler sets Annulation and keeps both stored angles.
  Angles_Texte3_Change(t.m, " 15 deg");
  EXPECT_EQ(t.A().Option1, 1);
  Angles_SliderHorizontal_Change(t.m, -90);
  Angles_SliderVertical_Scroll(t.m, 60);
  EXPECT_EQ(t.A().Texte3, "-90 deg");
  Angles_btnAnnuler_Click(t.m);
  EXPECT_TRUE(t.m.Annulation);
  EXPECT_EQ(t.m.Affichage.AngleHorizontal, 0);
  EXPECT_EQ(t.m.Affichage.AngleVertical, 0);
  EXPECT_TRUE(t.ima.traits.empty());
}

TEST(Angles, ListeDesCentres) {
  TVueTest t;
  t.m.Noeuds[1].Nom = "SAINT-ETIENNE-DU-ROUVRAY";
  RemplitListeCentresRotation(t.m);
  EXPECT_EQ(t.A().ListeModifiable1.Elements,
            (std::vector<std::string>{"", "SAINT-ETIENNE-D", "N2", "N3"}));
  EXPECT_EQ(t.A().ListeModifiable1.Selection, 0);
  t.A().ListeModifiable1.Selection = 1;
  menAngles_Click(t.m);
  Angles_btnOK_Click(t.m);
  // The chosen centre is stored as its first four characters.
  EXPECT_EQ(t.m.Affichage.NoeudCentreRotation, "SAIN");
}

}  // namespace

namespace {

// The spaces of the bundled region, département, urban area and city
// centre show every node of their data inside a picture of 440 x 410 pixels.
TEST(ParamAffichage, LesEspacesDesJeuxLivresLesMontrentEnEntier) {
  struct Cas {
    int ligne;
    const char* fichier;
  };
  // ligne counts from 1, while ListeDesEspaces counts from 0.
  for (const Cas& c : {Cas{4, "n212rf.dat"}, Cas{5, "n321df.dat"}, Cas{6, "niv.n-1/ZoneZoom01/nZone01.dat"},
                       Cas{7, "niv.n-1/ZoneZoom14/nZone14.dat"}}) {
    TVueTest t;
    t.dialogue = [&] {
      ParamAffichage_ListeDesEspaces_Click(t.m, t.m.Affichage.ListeDesEspaces[c.ligne - 1]);
      ParamAffichage_btnOK_Click(t.m);
    };
    // Only slot 0 of the nodes is kept, since the nodes are counted from 1 and NbNoeuds goes back
    // to 0.
    t.m.Noeuds.resize(1);
    t.m.OrdreNoeuds.resize(1);
    t.m.NbNoeuds = 0;
    std::vector<std::string> lignes;
    ASSERT_TRUE(LitLignesFichier(std::string(VYR_SOURCE_DIR) + "/data/noeuds/" + c.fichier, lignes));
    TColonnes col;
    for (const std::string& l : lignes) {
      col.Fixe(l);
      // Lines with nothing in columns 81..88 hold no node; x is read from column 72 and y from
      // column 81, 8 characters each.
      if (col.Champ(81, 8).empty()) continue;
      t.Noeud(static_cast<float>(Val(col.Champ(72, 8))), static_cast<float>(Val(col.Champ(81, 8))));
    }
    // At least 50 nodes must be read, so that the bounds check below is not empty.
    ASSERT_GT(t.m.NbNoeuds, 50);
    AppliqueParamAffichage(t.m);
    for (int32_t i = 1; i <= t.m.NbNoeuds; ++i) {
      EXPECT_GE(t.N(i).XEcran, 0) << c.fichier << " " << i;
      EXPECT_LE(t.N(i).XEcran, 440) << c.fichier << " " << i;
      EXPECT_GE(t.N(i).YEcran, 0) << c.fichier << " " << i;
      EXPECT_LE(t.N(i).YEcran, 410) << c.fichier << " " << i;
    }
  }
}

}  // namespace

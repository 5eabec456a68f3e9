/*
 * Tests two display options: the arrows flag with its two boxes, at start-up and on toggling, and
 * the "test display" button, which reads the name thresholds and the letter count from their text
 * boxes. Each test builds a fixture that holds a temporary folder for the ini file and a test
 * model with the vyrzek menus declared. Two recording surfaces stand in for the model's picture
 * and vector picture, so results are checked on the strokes they record.
 */
#include "display/options_affichage.h"

#include <gtest/gtest.h>

#include "display/image_vectorielle.h"
#include "display/initialisation.h"
#include "display/menus_vyrzek.h"
#include "model/options_evenements.h"
#include "model/reglages.h"
#include "platform/ini.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

struct TOptionsAffichageTest {
  TDossierTemporaire dossier;
  TModeleTest t;
  TModele& m = t.m;
  TSurfaceTest ima, imaVec;
  TOptionsAffichageTest() {
    // The ini file sits in the temporary folder, so ChargeParametres reads only what the test
    // writes there.
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    DeclareMenusVyrZek(m.Menus);
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
  }
};

// Start-up reads the settings, then initialises the display: the arrows
// follow the saved key, so flag and boxes agree from the first drawing.
TEST(Fleches, LaCleSauveeSAppliqueAuDemarrage) {
  for (const char* cle : std::initializer_list<const char*>{" 0", " 1", nullptr}) {
    TOptionsAffichageTest r;
    // With a null key no ini file is written at all, which covers the missing-key case.
    if (cle) r.dossier.Ecrit("vyrzek.ini", std::string("[Affichage]\r\nFlèches=") + cle + "\r\n");
    ChargeParametres(r.m);
    InitialiseAffichage(r.m);
    // Only " 0" gives 0; both " 1" and a missing key give 1.
    const int attendu = cle && std::string(cle) == " 0" ? 0 : 1;
    EXPECT_EQ(r.m.Affichage.AfficheFleches, attendu) << (cle ? cle : "no key");
    EXPECT_EQ(r.m.Options.Flèches, attendu);
    EXPECT_EQ(r.m.DessinArcs.AspectVisuelArcsFlèches, attendu);
  }
}

TEST(Fleches, BasculeGardeLeDrapeauEtLesDeuxCasesEnPhase) {
  struct {
    int16_t avant, apres;
  } cas[] = {{1, 0}, {0, 1}, {2, 2}, {-1, -1}};
  for (const auto& c : cas) {
    TOptionsAffichageTest r;
    r.m.Affichage.AfficheFleches = c.avant;
    // The sentinel 7 shows whether BasculeFleches wrote the boxes: they keep 7 when the flag does
    // not change.
    r.m.Options.Flèches = 7;
    r.m.DessinArcs.AspectVisuelArcsFlèches = 7;
    BasculeFleches(r.m);
    EXPECT_EQ(r.m.Affichage.AfficheFleches, c.apres) << c.avant;
    // For example, 1 gives 0 and both boxes 0, while 2 stays 2 and both boxes stay 7.
    const int cases = c.avant == c.apres ? 7 : c.apres;
    EXPECT_EQ(r.m.Options.Flèches, cases) << c.avant;
    EXPECT_EQ(r.m.DessinArcs.AspectVisuelArcsFlèches, cases) << c.avant;
  }
}

TEST(btnTestAffichage, SeuilsEtLettresLusDansLesCases) {
  TOptionsAffichageTest r;
  TModele& m = r.m;
  m.Menus.Coche("menImageVectorielle", true);
  for (auto [nom, population] : {std::pair{"PARIS", 2000000}, {"NANTES", 300000}, {"DIEPPE", 30000}}) {
    TNoeud n;
    // Each node goes 20 pixels below the one before, using the count taken before it is
    // incremented.
    n.Nom = nom, n.Population = population, n.XEcran = 10, n.YEcran = 10 + 20 * static_cast<float>(m.NbNoeuds);
    m.Noeuds.push_back(n);
    m.OrdreNoeuds.push_back(static_cast<int16_t>(++m.NbNoeuds));
  }
  // An earlier drawing with its recorded image: both go.
  r.ima.Ligne(0, 0, 5, 5);
  OuvreMetafichier(m);
  TraceLigneVectorielle(m, 0, 0, 5, 5, 0, 1);
  FermeMetafichier(m);

  m.Options.SeuilSupAffNoms = "1000000";
  m.Options.SeuilInfAffNoms = "29999.5abc";  // the leading number, rounded half to even
  m.Options.texteNbLettres = " 3";
  btnTestAffichage_Click(m);
  EXPECT_EQ(m.Affichage.SeuilAffichageSupPopu, 1000000);
  // 29999.5 rounds to the even 30000, so DIEPPE, with exactly 30000, reaches the lower threshold
  // and is named.
  EXPECT_EQ(m.Affichage.SeuilAffichageInfPopu, 30000);
  EXPECT_EQ(m.Affichage.NbLettres, 3);
  std::vector<std::string> noms;
  for (const auto& trait : r.ima.traits)
    if (trait.genre == "Texte") noms.push_back(trait.texte);
  // PARIS is above the upper threshold of 1000000, so only the other two are named, each cut to 3
  // letters.
  EXPECT_EQ(noms, (std::vector<std::string>{"Nan", "Die"}));
  EXPECT_EQ(r.ima.traits.front().genre, "Efface");
  std::size_t lignes = 0;
  for (const auto& trait : *m.ImageVectorielle.MetaFichier) lignes += trait.genre == TTraitVectoriel::TGenre::Ligne;
  EXPECT_EQ(lignes, 0u) << "the old image is not replayed under the new names";
}

TEST(btnTestAffichage, NombreTropGrandBorneSansErreur) {
  TOptionsAffichageTest r;
  r.m.Options.SeuilInfAffNoms = "1E12";
  r.m.Options.SeuilSupAffNoms = "";
  btnTestAffichage_Click(r.m);
  // 1E12 does not fit a 32-bit int and is clamped to its maximum; the empty box gives 0 and raises
  // no error.
  EXPECT_EQ(r.m.Affichage.SeuilAffichageInfPopu, 2147483647);
  EXPECT_EQ(r.m.Affichage.SeuilAffichageSupPopu, 0);
}

}  // namespace

/*
 * Checks saving the displayed picture from the menImprimeImage_Click handler. In bitmap mode the
 * Ima surface is written as Image.bmp in RepertoireImages and then opened with a program chosen by
 * Reglages.SysInfoPlateforme. In vector mode the held metafile is written to a file the user
 * picks. Each refusal or failure is tied to its message: no images folder, no persistent picture,
 * no metafile, a cancelled choice, a failed write, and a program that will not start. The test
 * platform records messages, file choices, launches and the hourglass, so each test can check what
 * was and was not done.
 */
#include "display/enregistre_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "display/metafichier.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

namespace fs = std::filesystem;

const char* const kAutoRedraw =
    "Mettez la propriété AutoRedraw sur l'image (Menu Options-Image-Propriété AutoRedraw) avant de sauvegarder.   "
    "La sauvegarde de l'image enregistre tous les dessins faits aprés la validation de AutoRedraw.";

// A data folder whose images folder exists and is empty, as on a fresh
// data directory; the bitmap picture is 40 x 30, the vector one 400 x 300.
struct TSauvegardeTest : TModeleTest {
  // Each fixture gets its own temporary folder, so saved files never carry over between tests.
  TDossierTemporaire d;
  TSurfaceTest ima{40, 30}, imaVec{400, 300};
  TSauvegardeTest() {
    m.RepertoireImages = d / "images";
    fs::create_directory(m.RepertoireImages);
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    // With AutoRedraw on and Ima set, the bitmap path is allowed; SansImagePersistante undoes one
    // of the two to reach the refusal.
    m.Affichage.ImaAutoRedraw = true;
  }
  // The bitmap always goes to this fixed name, so a second save overwrites it.
  std::string Bmp() const { return m.RepertoireImages + "/Image.bmp"; }
  // Ticks vector mode. With image set to true it also holds a one-stroke metafile; with false the
  // metafile stays absent.
  void FormeVectorielle(bool image) {
    m.Menus.Coche("menImageVectorielle", true);
    if (!image) return;
    TTraitVectoriel trait;
    trait.points = {{0, 0}, {10, 10}};
    m.ImageVectorielle.MetaFichier = TListeTraits{trait};
  }
};

std::string Contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  // Reads the whole file as bytes; binary mode keeps the BMP header bytes unchanged.
  return {std::istreambuf_iterator<char>(f), {}};
}

// Reads a little-endian signed 32-bit value at offset i, as stored in a BMP header; bytes 28 00 00
// 00 give 40. The top byte is widened to uint32_t before the shift by 24, so a byte of 0x80 or
// more does not shift into the sign bit of an int.
int32_t Mot32(const std::string& o, std::size_t i) {
  return static_cast<int32_t>(static_cast<uint8_t>(o[i]) | static_cast<uint8_t>(o[i + 1]) << 8 |
                              static_cast<uint8_t>(o[i + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(o[i + 3])) << 24);
}

TEST(EnregistreImage, DossierDesImagesAbsent) {
  TSauvegardeTest t;
  // The folder is removed after the fixture made it, so the handler finds it missing.
  fs::remove(t.m.RepertoireImages);
  menImprimeImage_Click(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 2u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Ce fichier ou répertoire n'existe pas : " + t.m.RepertoireImages + "/");
  EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Exclamation);
  EXPECT_EQ(t.plateforme.messages[1].texte, "Il est nécéssaire de créer le répertoire " + t.m.RepertoireImages +
                                                "\ret/ou d'y placer un fichier quelconque.");
  EXPECT_EQ(t.plateforme.messages[1].icone, TIcone::Information);
  EXPECT_TRUE(t.ima.bmpEnregistres.empty());
  EXPECT_TRUE(t.plateforme.lancements.empty());
  // The handler must not recreate the folder itself.
  EXPECT_FALSE(fs::exists(t.m.RepertoireImages));
}

// A fresh data directory has an empty images folder: the save must work there.
TEST(EnregistreImage, DossierVideAccepteEtBitmapOuvertParLeProgrammeDuSysteme) {
  TSauvegardeTest t;
  menImprimeImage_Click(t.m);
  EXPECT_TRUE(t.plateforme.messages.empty());
  ASSERT_EQ(t.ima.bmpEnregistres, std::vector<std::string>{t.Bmp()});
  const std::string o = Contenu(t.Bmp());
  // 54 bytes are the BMP file header plus the info header. They are needed before the width at
  // offset 18 and the height at 22 can be read, and those must match Ima's 40 x 30.
  ASSERT_GE(o.size(), 54u);
  EXPECT_EQ(o.substr(0, 2), "BM");
  EXPECT_EQ(Mot32(o, 18), 40);
  EXPECT_EQ(Mot32(o, 22), 30);
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  // The platform left unset in the test model leads to xdg-open.
  EXPECT_EQ(t.plateforme.lancements[0].programme, "xdg-open");
  EXPECT_EQ(t.plateforme.lancements[0].arguments, std::vector<std::string>{t.Bmp()});
  // The hourglass is set once, and every set is undone by the end.
  EXPECT_EQ(t.plateforme.sabliersPoses, 1);
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST(EnregistreImage, SansImagePersistante) {
  for (bool sansSurface : {false, true}) {
    TSauvegardeTest t;
    // A missing bitmap surface and a surface without AutoRedraw lead to the same refusal, which is
    // also left in m.Message.
    if (sansSurface)
      t.m.Affichage.Ima = nullptr;
    else
      t.m.Affichage.ImaAutoRedraw = false;
    menImprimeImage_Click(t.m);
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte, kAutoRedraw);
    EXPECT_EQ(t.plateforme.messages[0].titre, "Pas d'AutoRedraw");
    EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Critique);
    EXPECT_EQ(t.m.Message, kAutoRedraw);
    EXPECT_TRUE(t.ima.bmpEnregistres.empty());
    EXPECT_TRUE(fs::is_empty(t.m.RepertoireImages));
  }
}

TEST(EnregistreImage, FormeVectorielleSansImage) {
  TSauvegardeTest t;
  t.FormeVectorielle(false);
  menImprimeImage_Click(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Le Metafichier n'est pas défini");
  EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Aucune);
  EXPECT_EQ(t.plateforme.messages[0].titre, "");
  EXPECT_TRUE(t.plateforme.choixFichiers.empty());
  EXPECT_TRUE(fs::is_empty(t.m.RepertoireImages));
}

TEST(EnregistreImage, FormeVectorielleAnnuleeNEcritRien) {
  // A dismissed dialog (no value) and an empty file name are both treated as a cancel.
  for (std::optional<std::string> reponse : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    TSauvegardeTest t;
    t.FormeVectorielle(true);
    t.plateforme.reponsesFichier.push_back(reponse);
    menImprimeImage_Click(t.m);
    ASSERT_EQ(t.plateforme.choixFichiers.size(), 1u);
    const TChoixFichier& c = t.plateforme.choixFichiers[0];
    EXPECT_EQ(c.titre, "Enregistrer le MetaFichier");
    EXPECT_EQ(c.dossier, t.m.RepertoireImages);
    // The dialog opens in the images folder with the WMF filter, index 1, already chosen.
    EXPECT_EQ(c.nomParDefaut, "Image1.wmf");
    ASSERT_EQ(c.filtres.size(), 2u);
    EXPECT_EQ(c.filtres[0].libelle, "Tous fichiers");
    EXPECT_EQ(c.filtres[0].motifs, "*.*");
    EXPECT_EQ(c.filtres[1].libelle, "Windows MetaFile");
    EXPECT_EQ(c.filtres[1].motifs, "*.wmf");
    EXPECT_EQ(c.filtreChoisi, 1);
    EXPECT_TRUE(t.plateforme.messages.empty());
    EXPECT_TRUE(fs::is_empty(t.m.RepertoireImages));
    EXPECT_TRUE(t.ima.bmpEnregistres.empty());
  }
}

TEST(EnregistreImage, FormeVectorielleEnregistreeEtRelue) {
  TSauvegardeTest t;
  t.FormeVectorielle(true);
  const std::string wmf = t.m.RepertoireImages + "/dessin.wmf";
  t.plateforme.reponsesFichier.push_back(wmf);
  menImprimeImage_Click(t.m);
  EXPECT_TRUE(t.plateforme.messages.empty());
  const std::string o = Contenu(wmf);
  const auto lu = LitMetafichier(std::vector<uint8_t>(o.begin(), o.end()));
  ASSERT_TRUE(lu);
  // The placable header's extent is one more than ImaVec's 400 x 300, so the file is sized from
  // the vector surface and not from Ima.
  EXPECT_EQ(lu->placable.droite, 401);
  EXPECT_EQ(lu->placable.bas, 301);
  // The vector path writes no bitmap and starts no program.
  EXPECT_TRUE(t.ima.bmpEnregistres.empty());
  EXPECT_TRUE(t.plateforme.lancements.empty());
}

TEST(EnregistreImage, DeuxiemeBitmapRemplaceLePremierSansDemander) {
  TSauvegardeTest t;
  menImprimeImage_Click(t.m);
  TSurfaceTest grande(64, 48);
  t.m.Affichage.Ima = &grande;
  menImprimeImage_Click(t.m);
  EXPECT_TRUE(t.plateforme.messages.empty());
  const std::string o = Contenu(t.Bmp());
  EXPECT_EQ(Mot32(o, 18), 64);
  EXPECT_EQ(Mot32(o, 22), 48);
  // Only Image.bmp is in the folder, now with the 64 x 48 header, and no overwrite question was
  // shown.
  EXPECT_EQ(std::distance(fs::directory_iterator(t.m.RepertoireImages), fs::directory_iterator()), 1);
}

TEST(EnregistreImage, EchecDEcritureGardeLAncienFichier) {
  TSauvegardeTest t;
  // An existing file with other content, which a failed write must leave intact.
  std::ofstream(t.Bmp()) << "ancienne image";
  t.ima.echecBMP = true;
  menImprimeImage_Click(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Erreur dans l'impression de l'image");
  EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur");
  EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Exclamation);
  EXPECT_EQ(Contenu(t.Bmp()), "ancienne image");
  EXPECT_TRUE(t.plateforme.lancements.empty());
  // The hourglass is taken down on the failure path too.
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST(EnregistreImage, ProgrammeSelonLaPlateforme) {
  struct {
    int plateforme;
    const char* programme;
    const char* raison;
  } cas[] = {
      {kPlateformeWindows95, "Pbrush.exe", "the Windows 95 family's paint program"},
      {kPlateformeWindowsNT, "mspaint.exe", "the NT family's paint program"},
      {kPlateformeLinux, "xdg-open", "the desktop's viewer"},
      {0, "", "an unknown platform saves and starts nothing"},
  };
  for (const auto& c : cas) {
    TSauvegardeTest t;
    t.m.Reglages.SysInfoPlateforme = c.plateforme;
    menImprimeImage_Click(t.m);
    EXPECT_TRUE(fs::exists(t.Bmp())) << c.raison;
    // An unknown platform still writes the bitmap; only the launch is skipped.
    if (*c.programme == '\0') {
      EXPECT_TRUE(t.plateforme.lancements.empty()) << c.raison;
      continue;
    }
    ASSERT_EQ(t.plateforme.lancements.size(), 1u) << c.raison;
    EXPECT_EQ(t.plateforme.lancements[0].programme, c.programme) << c.raison;
    EXPECT_EQ(t.plateforme.lancements[0].arguments, std::vector<std::string>{t.Bmp()}) << c.raison;
  }
}

// The bitmap is written before the program is started: a program that will
// not start must not be reported as a failed save.
TEST(EnregistreImage, ProgrammeQuiNeDemarrePas) {
  TSauvegardeTest t;
  t.plateforme.lancementReussit = false;
  const fs::path courant = fs::current_path();
  menImprimeImage_Click(t.m);
  EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>{"L'image est enregistrée dans " + t.Bmp() +
                                                 "\rmais aucun programme n'a pu l'ouvrir."});
  EXPECT_TRUE(fs::exists(t.Bmp()));
  // The save must leave the process's working directory where it was.
  EXPECT_EQ(fs::current_path(), courant);
}

}  // namespace

// Every writer that renames a new copy over its target refuses a target the
// user made read-only, as the settings writer does: the old file stays with
// its rights and the message says why. The mode bits decide, not only the
// right to write, so the refusal holds for a user who may write anything.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "display/metafichier.h"
#include "model/ecrivains.h"
#include "model/fichiers_graphe.h"
#include "platform/bmp.h"
#include "platform/fichier_sortie.h"
#include "platform/ini.h"
#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"

namespace {

namespace fs = std::filesystem;

struct TEcrivain {
  const char* nom;
  std::function<bool(TModele&, const std::string&)> ecrit;
  std::string debutMessage;  // followed by the path; empty when the writer shows none
};

std::vector<TEcrivain> Ecrivains() {
  return {
      {"lines of a data file", [](TModele&, const std::string& c) { return EcritLignesFichier(c, {"nouveau"}); }, ""},
      {"a file written line by line",
       [](TModele&, const std::string& c) {
         TFichierSortie f(c);
         f.Ligne("nouveau");
         return f.Termine();
       },
       ""},
      {"a bitmap", [](TModele&, const std::string& c) { return EcritBMP(c, 2, 2, [](int, uint8_t*) {}); }, ""},
      {"the settings", [](TModele&, const std::string& c) { return EcritChaineProfil(c, "S", "cle", "v"); }, ""},
      {"the node file", [](TModele& m, const std::string& c) { return SauveFichierNoeuds(m, c); },
       "Impossible d'écrire le fichier : "},
      {"a node result file",
       [](TModele& m, const std::string& c) { return EcritFichierNoeudVal(m, std::vector<double>(3, 1.5), c); },
       "Impossible d'écrire le fichier de résultats : "},
      {"a metafile",
       [](TModele& m, const std::string& c) {
         const TListeTraits vide;
         return EnregistreMetafichier(m, c, &vide, 40, 30);
       },
       "Erreur dans l'impression de l'image\rImpossible d'écrire le fichier "},
  };
}

fs::perms Droits(const std::string& chemin) { return fs::status(chemin).permissions() & fs::perms::mask; }

TEST(EcritureParRenommage, UnFichierEnLectureSeuleNEstPasRemplace) {
  for (const TEcrivain& e : Ecrivains()) {
    TGrapheTest t(2);
    TDossierTemporaire dossier;
    const std::string chemin = dossier.Ecrit("cible", "ancien");
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(EstEnLectureSeule(chemin));
    EXPECT_FALSE(e.ecrit(t.m, chemin)) << e.nom;
    EXPECT_EQ(dossier.Lit("cible"), "ancien") << e.nom;
    EXPECT_EQ(Droits(chemin), fs::perms(0444)) << e.nom;
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), fs::directory_iterator{}), 1)
        << "no temporary file left: " << e.nom;
    if (e.debutMessage.empty()) {
      EXPECT_TRUE(t.plateforme.messages.empty()) << e.nom;
      continue;
    }
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << e.nom;
    EXPECT_EQ(t.plateforme.messages[0].texte, e.debutMessage + chemin + "\rLe fichier est en lecture seule.") << e.nom;
  }
}

// A file that may be written is replaced and keeps its rights, a missing
// one is made.
TEST(EcritureParRenommage, UnFichierRemplaceGardeSesDroits) {
  for (const TEcrivain& e : Ecrivains()) {
    TGrapheTest t(2);
    TDossierTemporaire dossier;
    const std::string chemin = dossier.Ecrit("cible", "ancien");
    fs::permissions(chemin, fs::perms(0640));
    EXPECT_FALSE(EstEnLectureSeule(chemin));
    EXPECT_TRUE(e.ecrit(t.m, chemin)) << e.nom;
    EXPECT_NE(dossier.Lit("cible"), "ancien") << e.nom;
    EXPECT_EQ(Droits(chemin), fs::perms(0640)) << e.nom;
    EXPECT_TRUE(t.plateforme.messages.empty()) << e.nom;
    EXPECT_TRUE(e.ecrit(t.m, dossier / "nouvelle")) << e.nom;
  }
  EXPECT_FALSE(EstEnLectureSeule("/absent/de/partout"));
}

}  // namespace

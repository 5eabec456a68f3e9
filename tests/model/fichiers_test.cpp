/*
 * Tests ExisteFichier and OuvreEditeurTexte against a test platform that records messages,
 * message-box answers and program launches. ExisteFichier is checked on real files and folders, on
 * a link to itself, and with an injected TListageFichier that fails with chosen errno values
 * before it succeeds; every failing case must leave exactly one message. OuvreEditeurTexte is
 * checked on how it passes the path to the editor and on what it reports when the launch fails.
 */
#include "model/fichiers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

TEST(ExisteFichier, FichiersEtDossiers) {
  TDossierTemporaire d;
  d.Ecrit("n.dat", "x");
  d.Ecrit("*.dat", "x");
  std::filesystem::create_directories(d / "plein");
  d.Ecrit("plein/a.dat", "x");
  std::filesystem::create_directories(d / "vide/sous");
  d.Ecrit("vide/.cache", "x");
  std::filesystem::create_directories(d / "etoile");
  d.Ecrit("etoile/a.dat", "x");
  struct Cas {
    std::string chemin;
    bool existe;
    const char* raison;
  };
  const Cas cas[] = {
      {d / "n.dat", true, "an ordinary file"},
      {d / "absent.dat", false, "missing"},
      {d / "plein", false, "a folder without the final separator"},
      {d / "plein/", true, "a folder that holds a file"},
      {d / "vide/", false, "only a folder and a hidden file"},
      {d / "etoile/*.dat", false, "a wildcard is a character of the name"},
      {d / "*.dat", true, "a file whose name holds a star"},
      {d / "n.dat/x", false, "below a file"},
  };
  for (const auto& c : cas) {
    // A fresh model per case keeps one case's message from being counted in the next.
    TModeleTest t;
    EXPECT_EQ(ExisteFichier(t.m, c.chemin), c.existe) << c.raison;
    if (c.existe) {
      EXPECT_TRUE(t.plateforme.messages.empty()) << c.raison;
    } else {
      ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
      EXPECT_EQ(t.plateforme.messages[0].texte, "Ce fichier ou répertoire n'existe pas : " + c.chemin);
      EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Exclamation);
      // The text shown is also kept in m.Message.
      EXPECT_EQ(t.m.Message, t.plateforme.messages[0].texte);
    }
  }
}

TEST(ExisteFichier, ErreurInattendueSignaleeSansArreterLeProgramme) {
  TDossierTemporaire d;
  // A link to itself makes resolving fail with an error other than not-found, so the call takes
  // the unexpected-error path with the Critique icon.
  std::filesystem::create_symlink(d / "boucle", d / "boucle");
  TModeleTest t;
  EXPECT_FALSE(ExisteFichier(t.m, d / "boucle"));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "L'erreur inattendue no.  40 s'est produite : Trop de liens symboliques");
  EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Critique);
}

// A listing that fails with the given errors in turn, then finds the file.
TListageFichier ListageQuiEchoue(std::vector<int> erreurs) {
  // The lambda holds its own copy of the errors and a position, and mutable lets it advance on
  // each call: with {ENOMEDIUM} the first call fails and the second clears ec and returns true.
  return [erreurs, i = std::size_t{0}](const std::string&, std::error_code& ec) mutable {
    if (i < erreurs.size()) {
      ec.assign(erreurs[i++], std::generic_category());
      return false;
    }
    ec.clear();
    return true;
  };
}

TEST(ExisteFichier, LecteurNonPretOuIndisponible) {
  {
    // ENOMEDIUM brings up an OK/Annuler prompt; OK lists again, and that second listing finds the
    // file.
    TModeleTest t;  // OK: the listing is made again and finds the file
    t.plateforme.reponsesMsgBox = {TReponse::OK};
    EXPECT_TRUE(ExisteFichier(t.m, "/media/cle/n.dat", ListageQuiEchoue({ENOMEDIUM})));
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte, "Placez une disquette dans le lecteur et fermez le volet");
    EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OKAnnuler);
  }
  {
    TModeleTest t;  // Annuler: false, nothing more
    t.plateforme.reponsesMsgBox = {TReponse::Annuler};
    // Two failures are queued, but Annuler ends the call after the first prompt, so only one
    // message is shown.
    EXPECT_FALSE(ExisteFichier(t.m, "/media/cle/n.dat", ListageQuiEchoue({ENOMEDIUM, ENOMEDIUM})));
    EXPECT_EQ(t.plateforme.messages.size(), 1u);
  }
  {
    TModeleTest t;
    // ESTALE gives no prompt, only a not-found message with the Exclamation icon.
    EXPECT_FALSE(ExisteFichier(t.m, "/mnt/partage/n.dat", ListageQuiEchoue({ESTALE})));
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte, "Ce lecteur ou chemin ou fichier n'existe pas : /mnt/partage/n.dat");
    EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Exclamation);
  }
}

TEST(OuvreEditeurTexte, LeCheminEstUnSeulArgument) {
  TModeleTest t;
  t.m.Options.EditeurTexteExterne = "/usr/bin/gedit";
  // The space and the semicolon must reach the editor inside one argument, unsplit and not read by
  // a shell.
  const std::string chemin = "/data/rep trav/NoeudVal.dat; rm -rf ~";
  OuvreEditeurTexte(t.m, chemin);
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(t.plateforme.lancements[0].programme, "/usr/bin/gedit");
  EXPECT_EQ(t.plateforme.lancements[0].arguments, std::vector<std::string>{chemin});
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(OuvreEditeurTexte, EchecDuLancementSignale) {
  // The lines are joined with \r.
  const std::string message =
      "Erreur de l'appel à l'éditeur de texte externe.\r"
      "Veuillez choisir un éditeur de texte à partir de la boîte d'options.\r"
      "(menu Fichier, Options puis cliquer sur l'onglet Editeur).";
  // Both an empty editor and a path that does not exist give the same message once the launch is
  // made to fail.
  for (const char* editeur : {"", "/nulle/part/editeur"}) {
    TModeleTest t;
    t.m.Options.EditeurTexteExterne = editeur;
    t.plateforme.lancementReussit = false;
    OuvreEditeurTexte(t.m, "/tmp/x.dat");
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << editeur;
    EXPECT_EQ(t.plateforme.messages[0].texte, message);
    EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur");
    EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Exclamation);
    EXPECT_EQ(t.m.Message, message);
  }
}

}  // namespace

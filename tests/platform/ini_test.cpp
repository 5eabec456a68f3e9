#include "platform/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/dossier_temporaire.h"

namespace {

TEST(ProfilIni, LePremierEcritCreeLeFichier) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  EXPECT_EQ(LitChaineProfil(f, "Général", "NbNoeudsMax"), "");
  EXPECT_FALSE(std::filesystem::exists(f)) << "reading creates nothing";
  ASSERT_TRUE(EcritChaineProfil(f, "Général", "NbNoeudsMax", "15000"));
  EXPECT_EQ(d.Lit("vyr.ini"), "[Général]\nNbNoeudsMax=15000\n");
  EXPECT_EQ(LitChaineProfil(f, "Général", "NbNoeudsMax"), "15000");
  EXPECT_EQ(LitChaineProfil(f, "Général", "NbArcsMax"), "") << "missing key";
  EXPECT_EQ(LitChaineProfil(f, "Affichage", "NbNoeudsMax"), "") << "missing section";
}

TEST(ProfilIni, NouvelleSectionALaFinNouvelleCleEnFinDeSaSection) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  ASSERT_TRUE(EcritChaineProfil(f, "Général", "A", "1"));
  ASSERT_TRUE(EcritChaineProfil(f, "Affichage", "B", "2"));
  ASSERT_TRUE(EcritChaineProfil(f, "Général", "C", "3"));     // into the first section
  ASSERT_TRUE(EcritChaineProfil(f, "Horaires", "D", "4"));
  ASSERT_TRUE(EcritChaineProfil(f, "Affichage", "B", "22"));  // in place
  EXPECT_EQ(d.Lit("vyr.ini"),
            "[Général]\nA=1\nC=3\n\n"
            "[Affichage]\nB=22\n\n"
            "[Horaires]\nD=4\n");
}

TEST(ProfilIni, SectionsEtClesSansEgardALaCasse) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  d.Ecrit("vyr.ini", "[Général]\nOrdonnéeZoom=100\n[Modes de transport]\nRoute 70 VI.Couleur=32768\n");
  EXPECT_EQ(LitChaineProfil(f, "GÉNÉRAL", "ordonnéezoom"), "100");
  EXPECT_EQ(LitChaineProfil(f, "modes DE transport", "ROUTE 70 vi.couleur"), "32768");
  // The key found keeps the file's spelling; no second key appears.
  ASSERT_TRUE(EcritChaineProfil(f, "général", "ORDONNÉEZOOM", " 50"));
  EXPECT_EQ(d.Lit("vyr.ini"), "[Général]\nOrdonnéeZoom= 50\n[Modes de transport]\nRoute 70 VI.Couleur=32768\n");
}

TEST(ProfilIni, ValeursLuesSansBlancsNiGuillemetsEt254CaracteresAuPlus) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  const std::string longue(300, 'x');
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "é";
  d.Ecrit("vyr.ini",
          "[S]\n"
          "  Blancs  =   150  \r\n"
          "Tab=\t7\t\n"
          "Guillemets=\"c:\\Program Files\\x.exe\"\n"
          "Seul=\"\n"
          "Vide=\n"
          "SansEgal\n"
          "Longue=" + longue + "\n"
          "Accents=" + accents + "\n");
  struct Cas {
    const char* cle;
    std::string attendu;
  };
  const Cas cas[] = {
      {"Blancs", "150"},
      {"Tab", "7"},
      {"Guillemets", "c:\\Program Files\\x.exe"},
      {"Seul", "\""},
      {"Vide", ""},
      {"SansEgal", ""},
      {"Longue", std::string(254, 'x')},
      {"Accents", accents.substr(0, 254 * 2)},  // characters, not bytes
  };
  for (const auto& c : cas) EXPECT_EQ(LitChaineProfil(f, "S", c.cle), c.attendu) << c.cle;
}

TEST(ProfilIni, UnFichierWindows1252EstLu) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  d.Ecrit("vyr.ini", "[G\xE9n\xE9ral]\r\nEditeurTexteExterne=c:\\Accessoires\\wordpad.exe\r\n"
                     "[Modes de transport]\r\nM\xE9tro 24.S\xE9quenceModale=M\r\n");
  EXPECT_EQ(LitChaineProfil(f, "Général", "EditeurTexteExterne"), "c:\\Accessoires\\wordpad.exe");
  EXPECT_EQ(LitChaineProfil(f, "Modes de transport", "Métro 24.SéquenceModale"), "M");
  // Written back in UTF-8.
  ASSERT_TRUE(EcritChaineProfil(f, "Général", "NbLettres", "20"));
  EXPECT_EQ(d.Lit("vyr.ini"), "[Général]\nEditeurTexteExterne=c:\\Accessoires\\wordpad.exe\nNbLettres=20\n"
                              "[Modes de transport]\nMétro 24.SéquenceModale=M\n");
}

TEST(ProfilIni, UnSautDeLigneNeFabriquePasDeCle) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  ASSERT_TRUE(EcritChaineProfil(f, "Général", "EditeurTexteExterne", "gedit\n[Général]\nNbNoeudsMax=1"));
  EXPECT_EQ(LitChaineProfil(f, "Général", "NbNoeudsMax"), "");
  EXPECT_EQ(LitChaineProfil(f, "Général", "EditeurTexteExterne"), "gedit [Général] NbNoeudsMax=1");
}

TEST(ProfilIni, EcritureImpossibleLaisseLeFichierIntact) {
  TDossierTemporaire d;
  d.Ecrit("fichier", "pas un dossier");
  EXPECT_FALSE(EcritChaineProfil(d / "fichier/vyr.ini", "S", "K", "1"));
  EXPECT_FALSE(EcritChaineProfil("", "S", "K", "1"));
  const std::string f = d / "vyr.ini";
  ASSERT_TRUE(EcritChaineProfil(f, "S", "K", "1"));
  EXPECT_FALSE(EcritChaineProfil(f, "", "K", "2")) << "no section name";
  EXPECT_FALSE(EcritChaineProfil(f, "S", " ", "2")) << "no key name";
  EXPECT_EQ(d.Lit("vyr.ini"), "[S]\nK=1\n");
  // No temporary file is left behind.
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(d.Chemin())) ++n;
  EXPECT_EQ(n, 2);
}

TEST(ProfilIni, EffaceUneCle) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  d.Ecrit("vyr.ini", "[S]\nA=1\nB=2\n[T]\nB=3\n");
  ASSERT_TRUE(EffaceCleProfil(f, "s", "b"));
  EXPECT_EQ(d.Lit("vyr.ini"), "[S]\nA=1\n[T]\nB=3\n");
  EXPECT_TRUE(EffaceCleProfil(f, "S", "absente"));
  EXPECT_TRUE(EffaceCleProfil(d / "absent.ini", "S", "A"));
}

TEST(ProfilIni, PremiereSectionEtPremiereCleDuNom) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  d.Ecrit("vyr.ini", "K=hors section\n[S]\nK=premier\nK=second\n[S]\nK=autre section\n");
  EXPECT_EQ(LitChaineProfil(f, "S", "K"), "premier");
  ASSERT_TRUE(EcritChaineProfil(f, "S", "K", "neuf"));
  EXPECT_EQ(d.Lit("vyr.ini"), "K=hors section\n[S]\nK=neuf\nK=second\n[S]\nK=autre section\n");
}

}  // namespace

namespace {

// One profile kept in memory across many writes leaves the same bytes as a
// fresh reading of the file before each write: new sections, new keys in
// the middle of a section, keys in place, erased keys, repeated sections,
// names in another case.
TEST(ProfilEnMemoire, MemesOctetsQuUneRelectureAChaqueEcriture) {
  TDossierTemporaire d;
  const std::string enMemoire = d / "memoire.ini", relu = d / "relu.ini";
  const std::string depart = "; notes\n[B]\nk1=1\n\n[A]\nk2=2\n[b]\nk1=autre\n";
  d.Ecrit("memoire.ini", depart);
  d.Ecrit("relu.ini", depart);
  const char* sections[] = {"A", "B", "b", "C", "Général", "GÉNÉRAL"};
  const char* cles[] = {"k1", "K2", "k3", "clé", "CLÉ"};
  TProfil profil;
  unsigned graine = 12345;
  auto tire = [&](unsigned n) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 16) % n;
  };
  for (int i = 0; i < 300; ++i) {
    const std::string section = sections[tire(6)], cle = cles[tire(5)];
    const std::string valeur = std::to_string(tire(1000));
    if (tire(5) == 0) {
      EXPECT_EQ(profil.Efface(enMemoire, section, cle), EffaceCleProfil(relu, section, cle));
    } else {
      EXPECT_EQ(profil.Ecrit(enMemoire, section, cle, valeur), EcritChaineProfil(relu, section, cle, valeur));
    }
    const std::string lue = profil.Lit(enMemoire, section, cle);
    EXPECT_EQ(lue, LitChaineProfil(relu, section, cle)) << i;
    ASSERT_EQ(d.Lit("memoire.ini"), d.Lit("relu.ini")) << "after step " << i;
  }
}

// Another program may change the file between two reads: the profile reads
// it again when its size, dates or identity differ.
TEST(ProfilEnMemoire, FichierChangeParUnAutreProgrammeRelu) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  TProfil profil;
  ASSERT_TRUE(profil.Ecrit(f, "Affichage", "NbLettres", "20"));
  EXPECT_EQ(profil.Lit(f, "Affichage", "NbLettres"), "20");
  ASSERT_TRUE(EcritChaineProfil(f, "Affichage", "NbLettres", "8"));  // renamed over it
  EXPECT_EQ(profil.Lit(f, "Affichage", "NbLettres"), "8");
  d.Ecrit("vyr.ini", "[Affichage]\nNbLettres=12345\n");  // rewritten in place
  EXPECT_EQ(profil.Lit(f, "Affichage", "NbLettres"), "12345");
  std::filesystem::remove(f);
  EXPECT_EQ(profil.Lit(f, "Affichage", "NbLettres"), "");
  ASSERT_TRUE(profil.Ecrit(f, "Affichage", "NbLettres", "3"));
  EXPECT_EQ(d.Lit("vyr.ini"), "[Affichage]\nNbLettres=3\n");
}

}  // namespace

namespace {

// Writing back the value a key already holds: a file already in written
// form is left alone (the settings load does this for most keys), any
// other file is rewritten in written form exactly as a real write does.
TEST(ProfilEnMemoire, MemeValeurReecrite) {
  const struct {
    const char* depart;
    const char* apres;
    const char* raison;
  } cas[] = {
      {"[S]\nK=1\n", "[S]\nK=1\n", "already in written form"},
      {"[S]\r\nK=1\r\n", "[S]\nK=1\n", "Windows line ends go"},
      {"[S]\nK=1", "[S]\nK=1\n", "a final line break is added"},
      {"\xEF\xBB\xBF[S]\nK=1\n", "[S]\nK=1\n", "the byte order mark goes"},
      {"[S]\nT=\xE9t\xE9\nK=1\n", "[S]\nT=\xC3\xA9t\xC3\xA9\nK=1\n", "Windows-1252 becomes UTF-8"},
      {"[S]\n k = 1\n", "[S]\nk=1\n", "the line takes its written spelling"},
  };
  for (const auto& c : cas) {
    TDossierTemporaire d;
    const std::string f = d / "vyr.ini";
    d.Ecrit("vyr.ini", c.depart);
    TProfil profil;
    EXPECT_EQ(profil.Lit(f, "S", "K"), "1") << c.raison;
    EXPECT_TRUE(profil.Ecrit(f, "S", "K", "1")) << c.raison;
    EXPECT_EQ(d.Lit("vyr.ini"), c.apres) << c.raison;
    // And the profile still follows the file it left.
    EXPECT_TRUE(profil.Ecrit(f, "S", "K", "2")) << c.raison;
    EXPECT_EQ(LitChaineProfil(f, "S", "K"), "2") << c.raison;
  }
}

// A file in written form is not rewritten by a write of the same value:
// the file keeps its identity, as another program holding it open sees.
TEST(ProfilEnMemoire, MemeValeurSansReecriture) {
  TDossierTemporaire d;
  const std::string f = d / "vyr.ini";
  d.Ecrit("vyr.ini", "[S]\nK=1\n");
  struct stat avant {};
  ASSERT_EQ(::stat(f.c_str(), &avant), 0);
  TProfil profil;
  EXPECT_TRUE(profil.Ecrit(f, "S", "K", "1"));
  struct stat apres {};
  ASSERT_EQ(::stat(f.c_str(), &apres), 0);
  EXPECT_EQ(avant.st_ino, apres.st_ino) << "not renamed over";
  EXPECT_TRUE(profil.Ecrit(f, "S", "K", "3"));
  ASSERT_EQ(::stat(f.c_str(), &apres), 0);
  EXPECT_NE(avant.st_ino, apres.st_ino) << "a new value is written";
}

}  // namespace

/*
 * Tests the writing and reading of Windows metafiles built from a list of vector traces.
 * OctetsMetafichier turns a drawing and its size into bytes: a 22-byte placeable header with a
 * checksum, then a standard header, then records. LitMetafichier parses those bytes back into
 * headers, records and traces, or refuses them with a message. Most tests write with one and check
 * with the other. EnregistreMetafichier writes the bytes to a path and reports failures through
 * the model's platform messages, and it must leave neither a damaged old file nor a temporary
 * file. A last test hands the file to an outside converter when one is installed.
 */
#include "display/metafichier.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/modele_test.h"
#include "support/surface_test.h"

// Passed to posix_spawnp so that the child inherits this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using G = TTraitVectoriel::TGenre;

// A small drawing: a road, two nodes with a name, a relief facet, a path.
TListeTraits PetitDessin() {
  TListeTraits d;
  TTraitVectoriel l;
  l.genre = G::Ligne;
  l.points = {{10, 20}, {200, 120}};
  l.epaisseur = 2;
  l.couleurPlume = RGB(255, 0, 0);
  d.push_back(l);
  TTraitVectoriel c;
  c.genre = G::Ellipse;
  c.points = {{7, 17}, {13, 23}};
  c.couleurPlume = RGB(0, 0, 255);
  c.couleurBrosse = RGB(128, 0, 0);
  d.push_back(c);
  // The second ellipse keeps the first one's pen and brush and only moves its box, so both nodes
  // share the same drawing objects.
  c.points = {{197, 117}, {203, 123}};
  d.push_back(c);
  TTraitVectoriel t;
  t.genre = G::Texte;
  t.points = {{10, 7}};
  t.texte = "Orléans";
  t.police = {"Arial", 9, false, true};
  d.push_back(t);
  TTraitVectoriel f;
  f.genre = G::Polygone;
  f.points = {{50, 50}, {90, 50}, {70, 80}};
  // A null pen with width 0 gives a filled facet without an outline.
  f.plumeNulle = true;
  f.epaisseur = 0;
  f.couleurBrosse = RGB(0, 160, 0);
  d.push_back(f);
  TTraitVectoriel p;
  p.genre = G::Polyligne;
  p.points = {{0, 0}, {30, 40}, {60, 0}};
  p.couleurPlume = RGB(0, 0, 0);
  d.push_back(p);
  return d;
}

std::vector<uint8_t> LitOctets(const fs::path& f) {
  // Reads the whole file as raw bytes, with no newline translation.
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TDossierTemporaire {
  fs::path chemin;
  TDossierTemporaire() {
    // The folder is named after the process id and the test name, so parallel runs and different
    // tests never share one. It is removed first in case a crashed run left it behind.
    chemin = fs::temp_directory_path() / ("vyr_wmf_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(chemin);
    fs::create_directories(chemin);
  }
  ~TDossierTemporaire() {
    // The error_code overload keeps cleanup from throwing out of a destructor.
    std::error_code ec;
    fs::remove_all(chemin, ec);
  }
  std::size_t NbFichiers() const {
    // Counts every entry directly in the folder, files and subfolders alike.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(chemin), fs::directory_iterator()));
  }
};

TEST(Metafichier, EnTetePlacableEtSommeDeControle) {
  struct {
    int32_t largeur, hauteur;
    uint16_t somme;
  } cas[] = {{400, 300, 0x573D}, {0, 0, 0x5781}, {1023, 767, static_cast<uint16_t>(1024 ^ 768 ^ 0x5781)},
             {kCoteMaxMetafichier, kCoteMaxMetafichier, 0x5781}};
  for (const auto& c : cas) {
    const auto o = OctetsMetafichier(PetitDessin(), c.largeur, c.hauteur, true);
    // 40 bytes is enough to hold the 22-byte placeable header and the standard header checked
    // below.
    ASSERT_GE(o.size(), 40u);
    EXPECT_EQ(o[0], 0xD7);
    EXPECT_EQ(o[1], 0xCD);
    EXPECT_EQ(o[2], 0xC6);
    EXPECT_EQ(o[3], 0x9A);
    auto lu = LitMetafichier(o);
    ASSERT_TRUE(lu) << c.largeur;
    // The right and bottom edges are one past the width and the height.
    EXPECT_EQ(lu->placable.droite, c.largeur + 1);
    EXPECT_EQ(lu->placable.bas, c.hauteur + 1);
    EXPECT_EQ(lu->placable.gauche, 0);
    EXPECT_EQ(lu->placable.haut, 0);
    EXPECT_EQ(lu->placable.unitesParPouce, 144);
    EXPECT_EQ(lu->placable.sommeControle, c.somme) << c.largeur << "x" << c.hauteur;
    // The checksum sits little-endian at bytes 20 and 21, and it matches what the reader parsed.
    EXPECT_EQ(o[20] | (o[21] << 8), c.somme);
  }
}

TEST(Metafichier, EnTeteStandardEtEnregistrementsRelus) {
  const TListeTraits dessin = PetitDessin();
  const auto o = OctetsMetafichier(dessin, 400, 300, true);
  std::string erreur;
  auto lu = LitMetafichier(o, &erreur);
  ASSERT_TRUE(lu) << erreur;
  EXPECT_EQ(lu->type, 1);
  EXPECT_EQ(lu->tailleEnTete, 9);
  EXPECT_EQ(lu->version, 0x0300);
  // tailleMots counts the 16-bit words after the placeable header, so twice that count plus 22 is
  // the whole byte count.
  EXPECT_EQ(lu->tailleMots * 2 + 22, o.size());
  EXPECT_EQ(lu->fenetreLargeur, 400);
  EXPECT_EQ(lu->fenetreHauteur, 300);
  EXPECT_EQ(lu->modeProjection, kModeAnisotrope);
  EXPECT_EQ(lu->enregistrements.front().fonction, kWmfSetWindowOrg);
  EXPECT_EQ(lu->enregistrements.back().fonction, kWmfFin);
  EXPECT_EQ(lu->traits, dessin);
  EXPECT_LE(lu->nbObjets, 5) << "objects are deleted once replaced";
}

TEST(Metafichier, ObjetsCreesSeulementQuandIlsChangent) {
  TListeTraits d = PetitDessin();
  d.resize(1);
  // An exact copy of the line, so drawing it needs no new pen or brush.
  d.push_back(d[0]);  // same pen, same brush
  const auto lu = LitMetafichier(OctetsMetafichier(d, 10, 10, true));
  ASSERT_TRUE(lu);
  std::vector<uint16_t> fonctions;
  for (const auto& e : lu->enregistrements) fonctions.push_back(e.fonction);
  // The expected records are: window origin, extent and mapping mode; one pen and one brush, each
  // created and then selected; one MoveTo and LineTo pair per line; and the end record.
  const std::vector<uint16_t> attendu{kWmfSetWindowOrg, kWmfSetWindowExt, kWmfSetMapMode, kWmfCreatePenIndirect,
                                      kWmfSelectObject, kWmfCreateBrushIndirect, kWmfSelectObject, kWmfMoveTo,
                                      kWmfLineTo, kWmfMoveTo, kWmfLineTo, kWmfFin};
  EXPECT_EQ(fonctions, attendu);
}

TEST(Metafichier, TexteEnWindows1252EtPoliceEnPixels) {
  TListeTraits d(1);
  d[0].genre = G::Texte;
  d[0].points = {{3, 4}};
  d[0].texte = "Évry";
  d[0].police = {"Arial", 8, true, false};
  const auto lu = LitMetafichier(OctetsMetafichier(d, 10, 10, true));
  ASSERT_TRUE(lu);
  const TEnregistrementWmf* texte = nullptr;
  const TEnregistrementWmf* police = nullptr;
  for (const auto& e : lu->enregistrements) {
    if (e.fonction == kWmfTextOut) texte = &e;
    if (e.fonction == kWmfCreateFontIndirect) police = &e;
  }
  ASSERT_TRUE(texte && police);
  // Mot(i) reads the i-th 16-bit parameter word, and parametres[2] is the first text byte after
  // the length word. É takes one byte, so "Évry" counts 4.
  EXPECT_EQ(texte->Mot(0), 4) << "length in characters";
  EXPECT_EQ(texte->parametres[2], 0xC9) << "É in Windows-1252";
  EXPECT_EQ(texte->Mot(3), 4) << "y";
  EXPECT_EQ(texte->Mot(4), 3) << "x";
  // 8 points × 96 / 72 = 10.67, rounded to 11 and stored negative. The font's third field, set
  // here, gives weight 700 in word 4.
  EXPECT_EQ(police->Mot(0), -11) << "8 points at 96 pixels per inch";
  EXPECT_EQ(police->Mot(4), 700);
  EXPECT_EQ(lu->traits[0].texte, "Évry");
  EXPECT_EQ(lu->traits[0].police.nom, "Arial");
}

// The names' font chosen with its effects survives the file.
TEST(Metafichier, SoulignementEtBarreDansLaPolice) {
  // Each pair changes only underline and strike-out, and the font read back must equal the one
  // written in every field.
  for (const auto& [souligne, barre] : {std::pair{true, false}, {false, true}, {true, true}}) {
    TListeTraits d(1);
    d[0].genre = G::Texte;
    d[0].points = {{3, 4}};
    d[0].texte = "Lyon";
    d[0].police = {"Arial", 9, false, true, souligne, barre};  // 12 pixels, back to 9 points
    const auto lu = LitMetafichier(OctetsMetafichier(d, 10, 10, true));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->traits[0].police, d[0].police);
  }
}

TEST(Metafichier, CoordonneesHorsDes16BitsBornees) {
  TListeTraits d(1);
  // Both points lie outside the 16-bit range: −40000 must come back as −32768, and both 40000 and
  // 70000 as 32767.
  d[0].points = {{-40000, 5}, {40000, 70000}};
  const auto lu = LitMetafichier(OctetsMetafichier(d, 10, 10, true));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->traits[0].points[0], (TPointEcran{-32768, 5}));
  EXPECT_EQ(lu->traits[0].points[1], (TPointEcran{32767, 32767}));
}

TEST(Metafichier, LecteurRefuseLesFichiersAbimes) {
  const auto bon = OctetsMetafichier(PetitDessin(), 40, 30, true);
  struct {
    const char* raison;
    std::vector<uint8_t> octets;
  } cas[] = {
      {"bad key", [&] { auto o = bon; o[0] = 0; return o; }()},
      {"bad checksum", [&] { auto o = bon; o[20] ^= 1; return o; }()},
      {"truncated", [&] { auto o = bon; o.resize(o.size() - 6); return o; }()},
      {"no end record", [&] { auto o = bon; o.resize(o.size() - 6); o[22 + 6] -= 3; return o; }()},
      {"too short", std::vector<uint8_t>(bon.begin(), bon.begin() + 30)},
  };
  for (const auto& c : cas) {
    std::string erreur;
    EXPECT_FALSE(LitMetafichier(c.octets, &erreur)) << c.raison;
    // Each refusal must also give a reason.
    EXPECT_FALSE(erreur.empty()) << c.raison;
  }
}

TEST(EnregistreMetafichier, EcritLeFichierEtRemplaceLAncien) {
  TModeleTest t;
  TDossierTemporaire d;
  const fs::path f = d.chemin / "Image1.wmf";
  // An older file already sits at the target path, and the save must replace it.
  std::ofstream(f) << "ancien contenu";
  const TListeTraits dessin = PetitDessin();
  EXPECT_TRUE(EnregistreMetafichier(t.m, f.string(), &dessin, 400, 300));
  EXPECT_TRUE(t.plateforme.messages.empty());
  EXPECT_EQ(LitOctets(f), OctetsMetafichier(dessin, 400, 300, true));
  // Only the written file may remain in the folder.
  EXPECT_EQ(d.NbFichiers(), 1u) << "no temporary file left";
}

TEST(EnregistreMetafichier, EchecsSignalesEtFichierExistantIntact) {
  const TListeTraits dessin = PetitDessin();
  // The messages use \r as their line break.
  const std::string trop =
      "Erreur dans l'impression de l'image\rL'image est trop grande pour un métafichier : 32766 pixels au plus "
      "de côté.";
  const std::string ecriture = "Erreur dans l'impression de l'image\rImpossible d'écrire le fichier ";
  struct {
    const char* raison;
    bool image;
    int32_t largeur, hauteur;
    const char* fichier;  // in the temporary folder
    bool ecrit;           // a write failure: the message gives the file's path and the cause
    std::string message;  // the whole message, or the cause of a write failure
  } cas[] = {
      {"no image", false, 400, 300, "Image1.wmf", false, "Le Metafichier n'est pas défini"},
      {"too wide", true, 32767, 300, "Image1.wmf", false, trop},
      {"too high", true, 400, 40000, "Image1.wmf", false, trop},
      {"negative", true, -1, 300, "Image1.wmf", false, trop},
      {"missing folder", true, 400, 300, "absent/Image1.wmf", true, "Le dossier n'existe pas."},
      {"a folder", true, 400, 300, "dossier", true, "Un dossier porte ce nom."},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    TDossierTemporaire d;
    const fs::path ancien = d.chemin / "Image1.wmf";
    std::ofstream(ancien) << "ancien contenu";
    // A subfolder named "dossier" lets the last case aim the save at a folder.
    fs::create_directory(d.chemin / "dossier");
    const fs::path f = d.chemin / c.fichier;
    EXPECT_FALSE(EnregistreMetafichier(t.m, f.string(), c.image ? &dessin : nullptr, c.largeur, c.hauteur))
        << c.raison;
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
    const auto& montre = t.plateforme.messages[0];
    // For a write failure, the expected text is the prefix, the full path, \r, and then the cause.
    EXPECT_EQ(montre.texte, c.ecrit ? ecriture + f.string() + "\r" + c.message : c.message) << c.raison;
    // The title and icon are checked only for cases that have an image.
    if (c.image) {
      EXPECT_EQ(montre.titre, "Erreur") << c.raison;
      EXPECT_EQ(montre.icone, TIcone::Exclamation) << c.raison;
    }
    std::string contenu;
    std::getline(std::ifstream(ancien), contenu);
    EXPECT_EQ(contenu, "ancien contenu") << c.raison;
    // Two entries remain, the untouched old file and the subfolder, and nothing else.
    EXPECT_EQ(d.NbFichiers(), 2u) << c.raison << ": no temporary file left";
  }
}

// Runs a program with its arguments, no shell; its exit code, or -1.
int Lance(const std::string& programme, const std::vector<std::string>& arguments) {
  // argv[0] is the program itself. The const_cast only satisfies the char* signature, and the
  // strings outlive the spawn.
  std::vector<char*> argv{const_cast<char*>(programme.c_str())};
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, programme.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int etat = 0;
  if (waitpid(pid, &etat, 0) != pid) return -1;
  // A child killed by a signal also gives −1.
  return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

TEST(EnregistreMetafichier, LuParUnLecteurIndependant) {
  const char* outil = "/usr/bin/wmf2svg";
  // The test is skipped rather than failed when the converter is not installed.
  if (!fs::exists(outil)) GTEST_SKIP() << "wmf2svg (libwmf-bin) absent";
  TModeleTest t;
  TDossierTemporaire d;
  const fs::path wmf = d.chemin / "Image1.wmf";
  const fs::path svg = d.chemin / "Image1.svg";
  const TListeTraits dessin = PetitDessin();
  ASSERT_TRUE(EnregistreMetafichier(t.m, wmf.string(), &dessin, 400, 300));
  ASSERT_EQ(Lance(outil, {"-o", svg.string(), wmf.string()}), 0);
  std::ifstream in(svg);
  const std::string texte{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Each kind of trace in the drawing must show up as an SVG element. Only "Orl" is searched, so
  // the check does not depend on how the converter writes the é.
  EXPECT_NE(texte.find("<svg"), std::string::npos);
  EXPECT_NE(texte.find("ellipse"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<polygon"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<polyline"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<line"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Orl"), std::string::npos) << texte;
}

}  // namespace

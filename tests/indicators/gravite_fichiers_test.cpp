/*
 * Checks the fixed-width result writers of the gravity model. It first tests the code and value
 * field helpers. It then runs each file writer (SLP, SAA, Auto, 3AA/3AR, AP) into a string stream,
 * splits the output into CR LF lines and compares exact columns. Most cases use three towns whose
 * codes have 5, 6 and 7 digits, so every code width is covered. The 3AA/3AR test first runs
 * CalculeAttractions and CalculeTroisPrincipalesAttractions, whose results those writers read. The
 * last test writes to a real folder, where an impossible path must return false and post exactly
 * one message.
 */
#include "indicators/gravite_fichiers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "indicators/gravite_calculs.h"
#include "indicators/gravite_fixture.h"
#include "support/dossier_temporaire.h"

namespace {

// Splits only on CR LF, so a bare LF stays inside a line. Trailing bytes without CR LF fail the
// check because debut stops short of the size: "a\r\nb" gives {"a"}, with debut 3 against size 4.
std::vector<std::string> Lignes(const std::string& octets) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  for (std::size_t p; (p = octets.find("\r\n", debut)) != std::string::npos; debut = p + 2)
    lignes.push_back(octets.substr(debut, p - debut));
  EXPECT_EQ(debut, octets.size()) << "every line ends with CR LF";
  return lignes;
}

// Runs any callable taking (model, stream) into an in-memory stream, so the stream overloads of
// the writers are tested without touching disk.
template <class Ecrivain>
std::vector<std::string> Ecrit(const TModele& m, Ecrivain ecrivain) {
  std::ostringstream s;
  ecrivain(m, s);
  return Lignes(s.str());
}

std::string Blancs(std::size_t n) { return std::string(n, ' '); }

// The cases show one leading blank only when the code's text is six characters long. So 123456 and
// "1234,5" gain one, while the 5- and 7-character codes do not. The separator replaces the point
// in a non-integral code.
TEST(ChampCodeGravite, SeulUnCodeDeSixCaracteresPrendUnBlanc) {
  struct Cas {
    double code;
    char separateur;
    const char* attendu;
  } cas[] = {
      {12345, '.', "12345"},     {123456, '.', " 123456"}, {1234567, '.', "1234567"},
      {1234.5, ',', " 1234,5"},  {0, '.', "0"},            {12.5, ',', "12,5"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ChampCodeGravite(c.code, c.separateur), c.attendu) << c.code;
}

// The wide field right-aligns to 21 characters and the narrow one to 11. Text at or beyond the
// width is kept whole, such as the 22-character value.
TEST(ChampsValeurs, LargeEtEtroit) {
  EXPECT_EQ(ChampValeurLarge("42"), Blancs(19) + "42");
  EXPECT_EQ(ChampValeurLarge("-1.23456789012345E+300"), "-1.23456789012345E+300") << "22 characters, no blank";
  EXPECT_EQ(ChampValeurLarge(std::string(21, '9')), std::string(21, '9'));
  EXPECT_EQ(ChampValeurEtroit("12,50"), Blancs(6) + "12,50");
  EXPECT_EQ(ChampValeurEtroit("1234567890"), " 1234567890");
  EXPECT_EQ(ChampValeurEtroit("12345678901"), "12345678901");
}

// Three towns with codes of 5, 6 and 7 digits; the third has nobody.
void TroisCodes(TGraviteTest& g) {
  g.Noeuds({{"Orléans", 45000, 100}, {"Tours", 370001, 50}, {"Vide", 1234567, 0}});
  // Orléans and Tours are 2 apart, and every pair with the third town is 32000, so attractions
  // toward it come out tiny but nonzero in the 3AA rows.
  g.Chemins({{0, 2, 32000}, {2, 0, 32000}, {32000, 32000, 0}});
}

TEST(EcritFichierSLP, ColonnesEtEntiers) {
  TGraviteTest g;
  TroisCodes(g);
  auto& s = g.m.Gravite.Resultats.SommationsLignesPonderees;
  // Slot 0 is unused. The float values are rounded by the writer: 42.5 prints 42 and 3.5 prints 4,
  // so ties go to even. 4480000000 needs more than 32 bits yet prints whole.
  s = {0, 42.5f, 4480000000.0f, 3.5f};
  const auto l = Ecrit(g.m, [](const TModele& m, std::ostream& o) { EcritFichierSLP(m, o); });
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], " 45000" + Blancs(19) + "42" + "   Orl\xE9" "ans" + Blancs(43)) << "Windows-1252, halves to even";
  EXPECT_EQ(l[1], "  370001" + Blancs(11) + "4480000000" + "   Tours" + Blancs(45))
      << "columns 3-8 the code, 9-29 the value, 33-82 the name; beyond 32 bits";
  // 82 is the full record width, with the name padded to 50 characters.
  EXPECT_EQ(l[1].size(), 82u);
  EXPECT_EQ(l[2], " 1234567" + Blancs(20) + "4" + "   Vide" + Blancs(46));
}

TEST(EcritFichierSAA, ValeurGeneraleAuSeparateurDeLaLocale) {
  TGraviteTest g;
  TroisCodes(g);
  // A comma separator must reach every decimal value, the exponent form of the third town
  // included.
  g.m.Environnement.SeparateurDecimal = ',';
  g.m.Gravite.Resultats.SommesAttractions = {0, 12.25, 0, -1.23456789012345e300};
  const auto l = Ecrit(g.m, [](const TModele& m, std::ostream& o) { EcritFichierSAA(m, o); });
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(0, 27), " 45000" + Blancs(16) + "12,25");
  EXPECT_EQ(l[1].substr(0, 30), "  370001" + Blancs(20) + "0" + " ");
  // The 7-digit code runs straight into the 22-character value, because a field at full width
  // leaves no blank.
  EXPECT_EQ(l[2].substr(0, 33), " 1234567-1,23456789012345E+300   ");
}

TEST(EcritFichierAuto, QuatreSectionsTitrees) {
  TGraviteTest g;
  TroisCodes(g);
  TResultatsGravite& r = g.m.Gravite.Resultats;
  r.AutoAttractions = {0, 1, 2, 3};
  r.AttractionsTotales = {0, 4, 5, 6};
  r.AttractionsExterieures = {0, 7, 8, 9};
  r.Evasions = {0, 10, 11, 12};
  const auto l = Ecrit(g.m, [](const TModele& m, std::ostream& o) { EcritFichierAuto(m, o); });
  // Each of the four sections is a title followed by one line per node, which gives 4 + 4 × 3
  // lines with titles at entries 0, 4, 8 and 12.
  ASSERT_EQ(l.size(), 4u + 4 * 3);
  EXPECT_EQ(l[0], "Auto-Attractions");
  EXPECT_EQ(l[4], "Attractions Totales");
  EXPECT_EQ(l[8], "Attractions Ext\xE9rieures");
  EXPECT_EQ(l[12], "Evasion");
  // Entry 7 is the third node of the Attractions Totales section (value 6), and entry 14 is the
  // second node of the Evasion section (value 11).
  EXPECT_EQ(l[7].substr(0, 29), " 1234567" + Blancs(20) + "6");
  EXPECT_EQ(l[14].substr(0, 29), "  370001" + Blancs(19) + "11");
}

TEST(EcritFichiers3AAet3AR, RangsEtNoeudSansPopulation) {
  TGraviteTest g;
  TroisCodes(g);
  g.m.Environnement.SeparateurDecimal = ',';
  ASSERT_TRUE(CalculeAttractions(g.m));
  ASSERT_TRUE(CalculeTroisPrincipalesAttractions(g.m));
  const auto aa = Ecrit(g.m, [](const TModele& m, std::ostream& o) { EcritFichier3AA(m, o); });
  const auto ar = Ecrit(g.m, [](const TModele& m, std::ostream& o) { EcritFichier3AR(m, o); });
  ASSERT_EQ(aa.size(), 9u);
  ASSERT_EQ(ar.size(), 9u);
  const std::string orleans = "45000  Orl\xE9" "ans        ";
  // Row 1: itself (100), Tours (25), then the unreachable town.
  EXPECT_EQ(aa[0], orleans + orleans + Blancs(8) + "100");
  EXPECT_EQ(aa[1], orleans + " 370001  Tours          " + Blancs(9) + "25");
  EXPECT_EQ(aa[2], orleans + "1234567  Vide           " + "9,765625E-08");
  // The row sum is 125.0000001 / 100: 80 % for itself.
  EXPECT_EQ(ar[0], orleans + orleans + Blancs(6) + "80,00");
  EXPECT_EQ(ar[2], orleans + "1234567  Vide           " + Blancs(7) + "0,00");
  // The empty town attracts nothing: three lines of no node.
  const std::string vide = "1234567  Vide           ";
  for (int rang = 0; rang < 3; ++rang) {
    EXPECT_EQ(aa[6 + rang], vide + "0  " + Blancs(15) + Blancs(10) + "0");
    EXPECT_EQ(ar[6 + rang], vide + "0  " + Blancs(15) + Blancs(7) + "0.00") << "a zero row sum: a period";
  }
}

TEST(EcritFichierAP, IndicesEtFlux) {
  TGraviteTest g;
  std::vector<TNoeudGravite> noeuds(1001, {"N", 1, 1});
  g.Noeuds(noeuds);
  TResultatsGravite& r = g.m.Gravite.Resultats;
  r.MatFluxGravitaires.Dimensionne(1001);
  r.MatFluxGravitaires(7, 12) = 3;
  r.MatFluxGravitaires(1000, 1) = 20000000000;
  std::ostringstream s;
  EcritFichierAP(g.m, s);
  const std::string octets = s.str();
  // Line k (from 0) of the million: found by counting the line ends.
  const auto ligne = [&](std::size_t k) {
    std::size_t debut = 0;
    for (std::size_t n = 0; n < k; ++n) debut = octets.find("\r\n", debut) + 2;
    return octets.substr(debut, octets.find("\r\n", debut) - debut);
  };
  std::size_t nbLignes = 0;
  for (std::size_t p = 0; (p = octets.find("\r\n", p)) != std::string::npos; p += 2) ++nbLignes;
  // Every ordered pair of the 1001 nodes gets a line, zeros included. So line k holds pair (k /
  // 1001 + 1, k % 1001 + 1).
  EXPECT_EQ(nbLignes, 1001u * 1001u);
  EXPECT_EQ(ligne(0), "     1    1" + Blancs(20) + "0");
  EXPECT_EQ(ligne(6 * 1001 + 11), "     7   12" + Blancs(20) + "3");
  EXPECT_EQ(ligne(6 * 1001 + 999), "     71000" + Blancs(20) + "0") << "four digits and more unpadded";
  // 20000000000 overflows 32 bits and fills the narrow value field's 11 characters with no blank.
  EXPECT_EQ(ligne(999 * 1001), "1000    1" + Blancs(10) + "20000000000");
}

TEST(EcritFichierGravite, UnFichierImpossibleEstSignale) {
  TDossierTemporaire d;
  TGraviteTest g;
  TroisCodes(g);
  g.m.Gravite.Resultats.SommationsLignesPonderees = {0, 1, 2, 3};
  EXPECT_TRUE(EcritFichierSLP(g.m, d / "slp.dat"));
  EXPECT_EQ(Lignes(d.Lit("slp.dat")).size(), 3u);
  // The write fails because the folder "absent" does not exist, and the message names the full
  // path.
  EXPECT_FALSE(EcritFichierSLP(g.m, d / "absent/slp.dat"));
  ASSERT_EQ(g.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(g.t.plateforme.messages[0].texte,
            "Impossible d'écrire le fichier de résultats : " + (d / "absent/slp.dat") + "\rLe dossier n'existe pas.");
}

}  // namespace

/*
 * Checks EcritRapportAnamorphose, which writes a 120-column header and then one fixed-width line
 * per kept arc, each ending in CRLF. A line holds the names, the mode, the drawn and wanted
 * lengths, their difference, a running stress and the two node codes. TRapportTest gives three
 * nodes the standard speeds, with ModeRoute60VI slowed to 55, a comma decimal separator and a long
 * accented first name, and writes into a temporary folder.
 */
#include "relief/rapport_anamorphose.h"

#include <gtest/gtest.h>

#include <string>

#include "relief/relief_test_support.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"

namespace {

const std::string kEntete =
    "NomVille1            NomVille2  ModeTransport     LongArc   LongArcVoulue   ErrArc       Stress   "
    "CodeVille1  CodeVille2";

struct TRapportTest : TGrapheTest {
  TDossierTemporaire dossier;
  TRapportTest() : TGrapheTest(3) {
    FixeVitessesStandard(m);
    m.ModeRoute60VI().Vitesse = 55;
    m.Locale.SeparateurDecimal = ",";
    m.Noeuds[1].Nom = "Saint-Rémy-de-Provence";
    m.Noeuds[1].Code = 13100;
  }
  // An arc's drawn length is the distance between these positions of its ends, as the expected
  // lines show.
  void Position(int i, float x, float y) {
    m.Noeuds[i].XAnamorphose = x;
    m.Noeuds[i].YAnamorphose = y;
  }
  int32_t ArcRetenu(int de, int vers, int16_t mode, float longueur, int16_t retenu = 1) {
    const int32_t a = Arc(de, vers, mode);
    m.Arcs[a].Longueur = longueur;
    m.Arcs[a].Retenu = retenu;
    return a;
  }
  std::string Ecrit(float vmax) {
    EXPECT_TRUE(EcritRapportAnamorphose(m, dossier / "nAAnam000.dat", vmax));
    return dossier.Lit("nAAnam000.dat");
  }
};

TEST(RapportAnamorphose, LignesEtStress) {
  TRapportTest t;
  t.Position(1, 0, 0);
  t.Position(2, 1, 0);
  t.Position(3, 1, 100);
  t.ArcRetenu(1, 2, 4, 1.5f);      // wanted 1.5, drawn 1: stress 0.25 / round(2.25) = 0.125
  t.ArcRetenu(2, 3, 4, 7, 0);      // dropped by the selection: no line
  t.ArcRetenu(1, 1, 4, 0);         // no length: no line
  t.ArcRetenu(2, 3, 71, 100);      // 55 km/h: wanted 200, drawn 100; 40002 passes 16 bits
  t.ArcRetenu(3, 1, 4, 12345.5f);  // wider than its picture: the columns after move right
  // With vmax 110, mode 4 keeps its lengths (1.5 wanted) and mode 71 at 55 doubles them: 100 × 110
  // / 55 = 200. The stress (0.25 + 10000) / 40002 then prints as 000,250.
  const std::string rapport = t.Ecrit(110);
  // The name is cut to 20 characters, with é written as the single byte 0xE9. Lengths print with
  // four integer digits and three decimals, and codes are zero-padded to ten.
  const std::string ligne1 = std::string("Saint-R\xE9my-de-Proven N2                   004     0001,000     ") +
                             "0001,500     0000,500     000,125  0000013100  0000000002";
  const std::string ligne2 = std::string("N2                   N3                   071     0100,000     ") +
                             "0200,000     0100,000     000,250  0000000002  0000000003";
  const std::string debut3 = std::string("N3                   Saint-R\xE9my-de-Proven 004     0100,005     ") +
                             "12345,500     12245,495     ";
  ASSERT_EQ(rapport.substr(0, kEntete.size() + 2), kEntete + "\r\n");
  EXPECT_EQ(kEntete.size(), 120u);
  std::size_t p = kEntete.size() + 2;
  EXPECT_EQ(rapport.substr(p, ligne1.size() + 2), ligne1 + "\r\n");
  EXPECT_EQ(ligne1.size(), 120u);
  p += ligne1.size() + 2;
  EXPECT_EQ(rapport.substr(p, ligne2.size() + 2), ligne2 + "\r\n");
  p += ligne2.size() + 2;
  EXPECT_EQ(rapport.substr(p, debut3.size()), debut3);
  const std::size_t fin3 = rapport.find("\r\n", p);
  EXPECT_EQ(fin3 - p, 122u);  // two fields one character wider
  EXPECT_EQ(fin3 + 2, rapport.size());
}

TEST(RapportAnamorphose, DenominateurNulAuDebut) {
  TRapportTest t;
  t.Position(1, 0, 0);
  t.Position(2, 0.25f, 0);
  t.ArcRetenu(1, 2, 4, 0.5f);  // 0.25 squared rounds to 0: no stress yet
  t.ArcRetenu(2, 1, 4, 1.6f);  // then round(2.56 + 0) = 3
  const std::string rapport = t.Ecrit(110);
  EXPECT_NE(rapport.find("0000,250     0000,500     0000,250     000,000  "), std::string::npos);
  // (0.0625 + 1.8225) / 3
  EXPECT_NE(rapport.find("0000,250     0001,600     0001,350     000,628  "), std::string::npos);
}

TEST(RapportAnamorphose, DossierIntrouvable) {
  TRapportTest t;
  t.ArcRetenu(1, 2, 4, 1);
  // The subfolder does not exist, so the call returns false and shows exactly one message, whose
  // text must start with this prefix (rfind from 0).
  EXPECT_FALSE(EcritRapportAnamorphose(t.m, t.dossier / "absent/nAAnam000.dat", 110));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte.rfind("Impossible d'écrire le fichier de résultats : ", 0), 0u);
}

}  // namespace

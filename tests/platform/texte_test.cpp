/*
 * Checks the text helpers against fixed tables, with no shared state apart from two folders under
 * the system temp directory. The helpers covered are Windows-1252 to UTF-8 conversion and back,
 * column helpers that count characters, the Val number reader, and CInt and CLng rounding with
 * overflow errors. Also covered are number texts built from zero pictures or in general form, and
 * line files that are read in either encoding and written in 1252 with CRLF ends.
 */
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <filesystem>
#include <fstream>

namespace {

TEST(Cp1252, ChaqueOctetDefiniFaitLAllerRetour) {
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;  // undefined in 1252
    const std::string octet(1, static_cast<char>(b));
    bool perte = false;
    // Every defined byte from space up to 0xFF must come back unchanged, and the loss flag must
    // stay false because each one has a UTF-8 form.
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(octet), &perte), octet) << "octet " << b;
    EXPECT_FALSE(perte);
  }
}

TEST(Cp1252, CaracteresFrancais) {
  struct Cas {
    unsigned char octet;
    const char* utf8;
  };
  const Cas cas[] = {{0xE9, "é"}, {0xE8, "è"}, {0xE0, "à"}, {0xE7, "ç"}, {0x9C, "œ"},
                     {0x80, "€"}, {0x92, "’"}, {0xC9, "É"}, {0xFF, "ÿ"}};
  for (const auto& c : cas) {
    EXPECT_EQ(Cp1252VersUtf8(std::string(1, static_cast<char>(c.octet))), c.utf8);
  }
}

TEST(Cp1252, CaractereHorsPageDevientPointInterrogation) {
  bool perte = false;
  // "€" goes back to its byte 0x80 and "ж" has no byte in the page, so it becomes "?" and sets the
  // loss flag.
  EXPECT_EQ(Utf8VersCp1252("a€ж", &perte), std::string("a\x80?"));
  EXPECT_TRUE(perte);
}

TEST(Colonnes, ComptentLesCaracteresPasLesOctets) {
  // "Besançon" is nine bytes in UTF-8 because ç takes two, but it counts as eight characters.
  EXPECT_EQ(NbCaracteres("Besançon"), 8u);
  // SousChaine starts at 1, so position 5 of "Besançon 25" is the n. A length that runs past the
  // end is cut, as "court" from 4 gives "rt", and a start past the end gives "".
  EXPECT_EQ(SousChaine("Besançon 25", 5, 4), "nçon");
  EXPECT_EQ(SousChaine("court", 4, 10), "rt");
  EXPECT_EQ(SousChaine("court", 9, 2), "");
  // TexteFixe pads with spaces or cuts so the result is exactly the width in characters.
  EXPECT_EQ(TexteFixe("Orléans", 10), "Orléans   ");
  EXPECT_EQ(TexteFixe(std::string(60, 'a'), 50), std::string(50, 'a'));
}

TEST(Val, RegleDeLectureDesNombres) {
  struct Cas {
    const char* texte;
    double attendu;
    const char* raison;
  };
  const Cas cas[] = {
      {" 1 2.5", 12.5, "blanks ignored anywhere"},
      {"-3E2", -300, "exponent E"},
      {"1.5D1", 15, "exponent D"},
      {"", 0, "empty"},
      {"abc", 0, "no digits"},
      {"12,5", 12, "stops at the comma"},
      {"0000.000", 0, "zero picture"},
      {"+7", 7, "plus sign"},
      {"1.2.3", 1.2, "one period only"},
      {"\t42\n", 42, "tab and line feed"},
      {"12abc", 12, "stops at a letter"},
      {"5E", 5, "exponent without digits"},
      {".5", 0.5, "no integer digit"},
  };
  // Reading stops at the first character that cannot continue a number, so "1.2.3" gives 1.2 and
  // "12,5" gives 12 whatever the locale.
  for (const auto& c : cas) EXPECT_DOUBLE_EQ(Val(c.texte), c.attendu) << c.raison;
}

TEST(Arrondi, MoitieVersLePair) {
  struct Cas {
    double v;
    int attendu;
  };
  // Halves go to the even neighbour: 0.5 and -0.5 give 0, 2.5 gives 2, 3.5 gives 4.
  const Cas cas[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {3.5, 4}, {2.4999, 2}, {-0.5, 0}, {32767.4, 32767}};
  for (const auto& c : cas) EXPECT_EQ(CInt(c.v), c.attendu) << c.v;
  EXPECT_EQ(CLng(2147483647.0), 2147483647);
}

TEST(Arrondi, HorsLimitesLeveUneErreur) {
  // 32767.5 rounds to the even 32768, which is past the 16-bit maximum, so it throws. -32768 is
  // the lowest value accepted, and CLng throws one past the 32-bit maximum.
  EXPECT_THROW(CInt(32767.5), ErreurDepassement);
  EXPECT_THROW(CInt(-32769), ErreurDepassement);
  EXPECT_NO_THROW(CInt(-32768));
  EXPECT_THROW(CLng(2147483648.0), ErreurDepassement);
}

TEST(FormatNombre, MotifsAZeros) {
  struct Cas {
    double v;
    const char* motif;
    bool simple;
    const char* attendu;
  };
  // Zeros before the point set a minimum integer width and zeros after it set the decimals. Halves
  // go away from zero, unlike CInt, so 2.5 gives "0003". A minus sign is added outside the
  // picture. 99999.9996 outgrows the picture as "100000.000", and -0.0001 rounds to a zero that
  // has no sign.
  const Cas cas[] = {
      {12.3456, "0000.000", true, "0012.346"},
      {1234, "0000000000", false, "0000001234"},
      {2.5, "0000", false, "0003"},     // a half goes away from zero in pictures
      {0.0005, "0000.000", false, "0000.001"},
      {0.0004, "0000.000", false, "0000.000"},
      {-12.3456, "0000.000", true, "-0012.346"},
      {99999.9996, "0000.000", false, "100000.000"},
      {1.25, "0000.00000", true, "0001.25000"},
      {0.1f, "0000.00000", true, "0000.10000"},
      {12345678901.0, "0000000000", false, "12345678901"},
      {-0.0001, "0000.000", false, "0000.000"},
      {0, "0000", false, "0000"},
  };
  for (const auto& c : cas) EXPECT_EQ(FormatNombre(c.v, c.motif, c.simple), c.attendu) << c.v << " " << c.motif;
}

TEST(TexteGeneral, FormeGeneraleEtStr) {
  struct Cas {
    double v;
    bool simple;
    const char* str;
  };
  // Str forms put a space before a value that is not negative and drop the zero before the point.
  // Singles keep 7 significant digits (12345678 gives 1.234568E+07) and doubles keep 15. 1e15 and
  // 1E-05 go to exponent form while 0.0001 stays plain.
  const Cas cas[] = {
      {1234.5, true, " 1234.5"}, {-3, true, "-3"}, {0.25, true, " .25"}, {0, true, " 0"},
      {1.0f / 3.0f, true, " .3333333"}, {1.0 / 3.0, false, " .333333333333333"},
      {1e15, false, " 1E+15"}, {123456789012345.0, false, " 123456789012345"},
      {12345678, true, " 1.234568E+07"}, {0.00001, false, " 1E-05"}, {0.0001, false, " .0001"},
      {-0.5, false, "-.5"}, {32000, true, " 32000"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.simple ? StrSimple(static_cast<float>(c.v)) : StrDouble(c.v), c.str) << c.v;
  }
  // No number reads back from a bare "." : a value without digits is a word.
  const double infini = std::numeric_limits<double>::infinity();
  // Infinities become words and keep the sign column. TexteGeneral has no leading space and writes
  // NaN as "indéfini". 1e39 exceeds single precision, so it is "infini" for a single but 1E+39 for
  // a double.
  EXPECT_EQ(StrDouble(infini), " infini");
  EXPECT_EQ(StrDouble(-infini), "-infini");
  EXPECT_EQ(TexteGeneral(std::nan(""), false), "indéfini");
  EXPECT_EQ(TexteGeneral(1e39, true), "infini") << "beyond single precision";
  EXPECT_EQ(TexteGeneral(1e39, false), "1E+39");
  EXPECT_EQ(TexteGeneral(0.25, false, ','), "0,25");
  EXPECT_EQ(TexteGeneral(1234.5, false, ','), "1234,5");
}

// Quotients whose shortest exact text carries a 5 or more at its 16th or
// 17th digit (8th or 9th for a single) while the value itself lies below the
// half: rounded once from the binary value they keep their last digit, where
// rounding the shortest text would raise it.
TEST(TexteGeneral, UnSeulArrondiDeLaValeurBinaire) {
  struct Cas {
    double v;
    bool simple;
    const char* general;
    const char* motif;
    const char* image;
    const char* raison;
  };
  const Cas cas[] = {
      {40.0 / 9, false, "4.44444444444444", "0.00000000000000000", "4.44444444444444000",
       "4.4444444444444446: beyond 15 digits, zeros"},
      {4000.0 / 900, false, "4.44444444444444", "0000.00000000000000", "0004.44444444444444", "the same double"},
      {-40.0 / 9, false, "-4.44444444444444", "0.00000000000000", "-4.44444444444444", "the sign aside"},
      {1.0 / 105, false, "0.00952380952380952", "0.00000000000000000", "0.00952380952380952",
       "0.0095238095238095247"},
      {5.0 / 72, false, "0.0694444444444444", "0.000000000000000", "0.069444444444444", "0.069444444444444448"},
      {1.0 / 182, false, "0.00549450549450549", "0.0000000000000000000", "0.0054945054945054900",
       "0.0054945054945054949: the shortest text would carry into ...55"},
      {std::nextafter(2.5, 0.0), false, "2.5", "0000", "0003",
       "2.4999999999999996 reads 2.5 in 15 digits; the picture rounds that half up"},
      {1.0f / 7.0f, true, "0.1428571", "0.000000000", "0.142857100", "0.142857149 in single precision"},
      {1.0f / 76.0f, true, "0.01315789", "0.0000000", "0.0131579", "0.0131578948: the general text keeps ...789"},
      {1.0f / 144.0f, true, "0.006944444", "0.000000000", "0.006944444", "0.0069444445"},
      {-2.0f / 27.0f, true, "-0.07407407", "0.000000000", "-0.074074070", "-0.0740740746"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TexteGeneral(c.v, c.simple), c.general) << c.raison;
    // A picture wider than 15 significant digits is filled with zeros, not binary digits, as
    // "4.44444444444444000" shows.
    EXPECT_EQ(FormatNombre(c.v, c.motif, c.simple), c.image) << c.raison;
  }
  EXPECT_EQ(TexteGeneral(40.0 / 9, false, ','), "4,44444444444444");
  EXPECT_EQ(StrSimple(1.0f / 7.0f), " .1428571");
  EXPECT_EQ(StrDouble(40.0 / 9), " 4.44444444444444");
}

TEST(Fichiers, LectureCrLfLfEtUtf8) {
  // Both file tests reuse fixed folders that they create if missing, and each run overwrites the
  // files in them.
  const auto dossier = std::filesystem::temp_directory_path() / "vyr_texte_test";
  std::filesystem::create_directories(dossier);
  const std::string a = (dossier / "a.dat").string();
  {
    std::ofstream f(a, std::ios::binary);
    // The bytes hold a 1252 é, a CRLF end, a bare LF, a CRLF that makes an empty line, and a last
    // line with no end. They must read as four lines with é turned into UTF-8.
    f << "Orl\xE9" "ans\r\nSec\n\r\nfin";  // 1252, mixed ends, no final end
  }
  std::vector<std::string> l;
  ASSERT_TRUE(LitLignesFichier(a, l));
  EXPECT_EQ(l, (std::vector<std::string>{"Orléans", "Sec", "", "fin"}));
  {
    std::ofstream f(a, std::ios::binary);
    f << "Orléans\n";  // UTF-8 made on Linux
  }
  ASSERT_TRUE(LitLignesFichier(a, l));
  EXPECT_EQ(l, (std::vector<std::string>{"Orléans"}));
  // A missing file reads as false.
  EXPECT_FALSE(LitLignesFichier((dossier / "absent.dat").string(), l));
}

TEST(Fichiers, EcritureEn1252CrLfSansFichierAMoitie) {
  const auto dossier = std::filesystem::temp_directory_path() / "vyr_texte_test2";
  std::filesystem::create_directories(dossier);
  const std::string a = (dossier / "b.dat").string();
  // Lines are converted to 1252, and each one, the last included, ends with CRLF.
  ASSERT_TRUE(EcritLignesFichier(a, {"Orléans", "x"}));
  std::ifstream f(a, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(octets, "Orl\xE9" "ans\r\nx\r\n");
  // A folder that does not exist: refused, nothing created.
  EXPECT_FALSE(EcritLignesFichier((dossier / "absent" / "c.dat").string(), {"x"}));
  int restes = 0;
  // Every entry other than b.dat is counted, so a refused write must leave neither the missing
  // subfolder nor any temporary or partial file.
  for (const auto& e : std::filesystem::directory_iterator(dossier)) restes += e.path().filename() != "b.dat";
  EXPECT_EQ(restes, 0);
}

}  // namespace

/*
 * Tests three column helpers. FormatColonne fits a number to a zero-filled pattern, or gives
 * nothing when it cannot. TColonnes cuts fields out of a fixed-width line by character position,
 * and TexteNumerosLignes lists line numbers up to a cut.
 */
#include "model/colonnes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The pattern's width is a hard limit. For example, -999.9994 rounds to "-999.999", eight
// characters like "0000.000", while -1000 would need "-1000.000", nine, so it gives nullopt.
TEST(FormatColonne, LargeurDuMotifOuRien) {
  struct Cas {
    double valeur;
    const char* motif;
    std::optional<std::string> attendu;
    const char* raison;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Cas cas[] = {
      {12.3456, "0000.000", "0012.346", "three decimals, a half away from zero"},
      {-12.3456, "0000.000", "-012.346", "the sign takes a leading zero"},
      {-0.0004, "0000.000", "0000.000", "rounds to zero: no sign"},
      {-999.9994, "0000.000", "-999.999", "the widest negative"},
      {-1000, "0000.000", std::nullopt, "needs nine characters"},
      {9999.9996, "0000.000", std::nullopt, "rounds up to 10000"},
      {-5, "0000000000", "-000000005", "a negative code"},
      {43.5, "0000000000", "0000000044", "whole number, a half away from zero"},
      {12345678901.0, "0000000000", std::nullopt, "eleven digits"},
      {-210, "0000", "-210", "a negative time"},
      {inf, "0000", std::nullopt, "not a number one can write"},
      {std::nan(""), "0000", std::nullopt, "not a number one can write"},
  };
  // Every case passes false as the third argument, and a mismatch prints the case's reason.
  for (const Cas& c : cas) EXPECT_EQ(FormatColonne(c.valeur, c.motif, false), c.attendu) << c.raison;
}

TEST(TColonnes, ColonnesEnCaracteres) {
  TColonnes c;
  c.Fixe("Orléans 42");
  // Positions start at 1 and count characters, so "Orléans" fills 1 to 7 with é as one character,
  // and "42" starts at 9, after the space.
  EXPECT_EQ(c.Champ(1, 7), "Orléans");
  EXPECT_EQ(c.Champ(9, 2), "42");
  EXPECT_EQ(c.Champ(9, 10), "42");  // a short line gives a short field
  // A start past the end of the line yields an empty field, not an error.
  EXPECT_EQ(c.Champ(20, 3), "");
  c.Fixe("abc");  // the same object, an ASCII line
  EXPECT_EQ(c.Champ(2, 1), "b");
  EXPECT_FALSE(c.EstBlanche());
  c.Fixe(" \t ");
  EXPECT_TRUE(c.EstBlanche());
}

TEST(TexteNumerosLignes, CoupeApresVingt) {
  std::vector<int32_t> n;
  for (int i = 1; i <= 22; ++i) n.push_back(i);
  // Twenty numbers are listed, then "..." and the total count in parentheses.
  EXPECT_EQ(TexteNumerosLignes({3, 7}), "3, 7");
  EXPECT_EQ(TexteNumerosLignes(n),
            "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, ... (22 lignes)");
}

}  // namespace

#include "paths/comparaison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/texte.h"

namespace {

bool ParLesTextes(float candidat, double stocke) {
  return FormatNombre(candidat, kMotifCentieme, true) < FormatNombre(stocke, kMotifCentieme, false);
}

TEST(ComparaisonAuCentieme, CasQuiComptent) {
  struct Cas {
    float candidat;
    double stocke;
    bool precede;
    const char* raison;
  };
  const Cas cas[] = {
      {100.004f, 100, false, "equal at two decimals: refused"},
      {99.99f, 100, true, "one hundredth less"},
      {99.995f, 100, false, "rounds up to the stored value"},
      {100, 100.004, false, "equal pictures"},
      {345, 565, true, "plainly smaller"},
      {1330, 32000, true, "any path beats no path"},
      {32000, 32000, false, "no path against no path"},
      {0, 0, false, "the diagonal"},
      {1.005f, 1.005f, false, "the float's text rounds up, the double's of the same number down"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(PrecedeAuCentieme(c.candidat, c.stocke), c.precede) << c.raison;
    EXPECT_EQ(PrecedeAuCentieme(c.candidat, c.stocke), ParLesTextes(c.candidat, c.stocke)) << c.raison;
  }
}

// From 10000 on, a value on a half-hundredth has a single's text rounded
// to even and a double's rounded up: by the texts it would sort before
// itself. A value never precedes itself.
TEST(ComparaisonAuCentieme, UneValeurNeSePrecedeJamais) {
  for (float v : {1.005f, 12345.625f, 10000.125f, 20000.375f, 31999.875f, 99999.375f, 123456.5f, 0.0f}) {
    EXPECT_FALSE(PrecedeAuCentieme(v, v)) << v;
    EXPECT_TRUE(PrecedeAuCentieme(v - 1, v)) << v;
  }
}

// Values whose text falls exactly half-way between two digits: the text
// keeps the even digit, the picture then rounds a half away from zero.
TEST(ComparaisonAuCentieme, CentiemesDesMoitiesExactes) {
  struct Cas {
    double valeur;
    bool simple;
    int64_t centiemes;
    const char* raison;
  } cas[] = {
      {12345.125, true, 1234512, "seven digits end on the even 2, not 3"},
      {12345.375, true, 1234538, "seven digits end on the even 8"},
      {12345.625, true, 1234562, "even 2 again"},
      {1234.5625, true, 123456, "the text's half-even digit then rounded by the picture"},
      {2097151.5, true, 209715200, "a half at the seventh digit, to even"},
      {1234567.5, true, 123456800, "a half at the seventh digit, to even, upwards"},
      {12345.125, false, 1234513, "fifteen digits hold it whole: the picture rounds up"},
      {1e9 - 0x1p-23, false, 100000000000, "fifteen nines round up into a tenth digit"},
      {1.005f, true, 101, "the single's text of 1.00499995 is 1.005"},
      {static_cast<float>(1.005f), false, 100, "the double's text of the same number is 1.00499999523163"},
      {0.0, true, 0, "zero"},
      {0.5, false, 50, "below one"},
  };
  for (const auto& c : cas) {
    std::string t = FormatNombre(c.valeur, kMotifCentieme, c.simple);
    t.erase(t.find('.'), 1);
    EXPECT_EQ(std::stoll(t), c.centiemes) << c.raison;
    EXPECT_EQ(CentiemesAuMotif(c.valeur, c.simple), c.centiemes) << c.raison;
  }
}

// The numeric shortcut must give the texts' answer everywhere, above all
// next to a half-hundredth where the decimal text and the binary value
// can round apart.
TEST(ComparaisonAuCentieme, MemeReponseQueLesTextes) {
  std::mt19937_64 alea(14);
  std::uniform_real_distribution<double> valeurs(0, 70000);
  std::uniform_int_distribution<int> centiemes(0, 7000000);
  std::uniform_int_distribution<int> pas(-3, 3);
  int ecarts = 0;
  for (int n = 0; n < 60000; ++n) {
    double base;
    switch (n % 4) {
      case 0: base = valeurs(alea); break;
      case 1: base = (centiemes(alea) + 0.5) / 100; break;  // on a half-hundredth
      case 2: base = centiemes(alea) / 100.0; break;
      default: base = std::floor(valeurs(alea)); break;
    }
    float c = static_cast<float>(base);
    for (int k = pas(alea); k != 0; k += k > 0 ? -1 : 1) c = std::nextafter(c, k > 0 ? 1e9f : 0.0f);
    double s = (n % 3 == 0) ? static_cast<double>(c) : base + pas(alea) * 0.005;
    if (n % 5 == 0) s = std::nextafter(s, n % 2 ? 1e9 : 0.0);
    if (s < 0) s = 0;
    // A value never precedes itself, whatever its two texts.
    if (PrecedeAuCentieme(c, s) != (static_cast<double>(c) != s && ParLesTextes(c, s))) ++ecarts;
    auto centiemes = [](double v, bool simple) {
      std::string t = FormatNombre(v, kMotifCentieme, simple);
      t.erase(t.find('.'), 1);
      return std::stoll(t);
    };
    if (CentiemesAuMotif(s, false) != centiemes(s, false)) ++ecarts;
    // A single's text has seven digits: the hundredths of a large one are zeros.
    if (CentiemesAuMotif(c, true) != centiemes(c, true)) ++ecarts;
  }
  EXPECT_EQ(ecarts, 0);
}

}  // namespace

#include "paths/comparaison.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/texte.h"

namespace {

// Beyond this the picture gets longer than its twelve integer digits and
// the text order is no longer the order of the numbers.
constexpr double kPlafondRapide = 1e11;

int64_t CentiemesParLeTexte(double valeur, bool simple) {
  const std::string t = FormatNombre(valeur, kMotifCentieme, simple);
  int64_t n = 0;
  for (char c : t)
    if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
  return n;
}

bool DansLeDomaineRapide(double v) { return v >= 0 && v < kPlafondRapide; }

// Each text lies within half a unit of its last digit from its value: a
// relative 5e-7 at most for a single's seven digits, 5e-15 for a double's
// fifteen. Beyond this margin the larger value also has the larger text, so
// a picture that is not smaller.
double Jeu(double a, double b) { return (a + b) * 6e-7 + 1e-9; }

// The picture of a value from 1 to 1e7 (single) or 1e9 (double) in
// hundredths, worked out in whole numbers: the value is a binary fraction
// M / 2^s, its text rounds it to 7 or 15 significant digits, a half to the
// even digit as the conversion does, and the picture rounds that decimal
// text to the hundredth, a half away from zero. Exact, where the margins
// below give up near every half-hundredth of the larger values, the ties
// of a path run among them.
bool CentiemesEntiersComparaison(double valeur, bool simple, int64_t& centiemes) {
  const int chiffres = simple ? 7 : 15;
  if (!(valeur >= 1 && valeur < (simple ? 1e7 : 1e9))) return false;
  int e2 = 0;
  const double mantisse = std::frexp(valeur, &e2);
  const int bits = simple ? 24 : 53;
  const auto m = static_cast<uint64_t>(std::ldexp(mantisse, bits));  // exact: the value's own bits
  const int s = bits - e2;                                              // valeur = m / 2^s, 0 <= s < 53
  static constexpr uint64_t kDix[] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull};
  int d = 1;  // 10^(d-1) <= valeur < 10^d
  while (valeur >= static_cast<double>(kDix[d])) ++d;
  // The significant digits: m x 10^(chiffres - d) / 2^s, a half to even.
  const unsigned __int128 x = static_cast<unsigned __int128>(m) * kDix[chiffres - d];
  auto n = static_cast<uint64_t>(x >> s);
  if (s > 0) {
    const unsigned __int128 reste = x - (static_cast<unsigned __int128>(n) << s);
    const unsigned __int128 moitie = static_cast<unsigned __int128>(1) << (s - 1);
    if (reste > moitie || (reste == moitie && (n & 1) != 0)) ++n;
  }
  // The digits stand for n x 10^(d - chiffres); the picture keeps two decimals.
  const int decalage = d + 2 - chiffres;
  if (decalage >= 0) {
    centiemes = static_cast<int64_t>(n * kDix[decalage]);
  } else {
    const uint64_t diviseur = kDix[-decalage];
    centiemes = static_cast<int64_t>(n / diviseur + (2 * (n % diviseur) >= diviseur ? 1 : 0));
  }
  return true;
}

}  // namespace

int64_t CentiemesAuMotif(double valeur, bool simple) {
  if (simple) valeur = static_cast<float>(valeur);
  if (valeur == 0) return 0;
  int64_t exacts = 0;
  if (CentiemesEntiersComparaison(valeur, simple, exacts)) return exacts;
  if (!DansLeDomaineRapide(valeur)) return CentiemesParLeTexte(valeur, simple);
  // The picture rounds the value's general text (7 significant digits for a
  // single, 15 for a double), which lies within half a unit of its last
  // digit from the value: a relative 5e-7 or 5e-15 at most. Only when a
  // half-hundredth falls that close can the text round otherwise than the
  // binary value; that case is left to the text itself.
  double y, ulp;
  if (simple) {
    const float f = static_cast<float>(valeur);
    y = static_cast<double>(f) * 100.0;  // exact: 24 + 7 bits fit a double
    ulp = static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity())) - f;
  } else {
    y = valeur * 100.0;
    ulp = std::nextafter(valeur, std::numeric_limits<double>::infinity()) - valeur;
  }
  const double marge =
      y * (simple ? 5e-7 : 5e-15) + ulp * 50.0 + (simple ? 0.0 : std::nextafter(y, 2 * y + 1) - y);
  const double k = std::floor(y);
  const double reste = y - k;
  if (marge < 0.25 && std::fabs(reste - 0.5) > marge)
    return static_cast<int64_t>(k) + (reste > 0.5 ? 1 : 0);
  return CentiemesParLeTexte(valeur, simple);
}

bool NePeutPrecederAuCentieme(double minorant, double stocke) {
  return DansLeDomaineRapide(minorant) && DansLeDomaineRapide(stocke) && minorant > stocke + Jeu(minorant, stocke);
}

bool PrecedeAuCentieme(float candidat, double stocke) {
  const double c = candidat;
  // Below 10000 a single's seven digits keep three decimals, so its text
  // never rounds below a half-hundredth that its value reaches: its picture
  // is at least the double's of the same value, itself at least the
  // picture of any smaller value. A candidate equal to the stored value,
  // the usual tie of a path run, needs no digits.
  if (c >= stocke && stocke >= 0 && c < 1e4) return false;
  // Nor does one equal to it above: from 10000 on, a value on a
  // half-hundredth has a single's text rounded to even and a double's
  // rounded up, and would precede itself. The heavy-goods passes would then
  // store it again at every pass and never end.
  if (c == stocke) return false;
  if (DansLeDomaineRapide(c) && DansLeDomaineRapide(stocke)) {
    if (c > stocke + Jeu(c, stocke)) return false;
    if (stocke - c > 0.01 + Jeu(c, stocke)) return true;  // a full hundredth apart after rounding
    return CentiemesAuMotif(c, true) < CentiemesAuMotif(stocke, false);
  }
  return FormatNombre(c, kMotifCentieme, true) < FormatNombre(stocke, kMotifCentieme, false);
}

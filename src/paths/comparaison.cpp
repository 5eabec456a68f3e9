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

}  // namespace

int64_t CentiemesAuMotif(double valeur, bool simple) {
  if (simple) valeur = static_cast<float>(valeur);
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
  if (DansLeDomaineRapide(c) && DansLeDomaineRapide(stocke)) {
    if (c > stocke + Jeu(c, stocke)) return false;
    if (stocke - c > 0.01 + Jeu(c, stocke)) return true;  // a full hundredth apart after rounding
    return CentiemesAuMotif(c, true) < CentiemesAuMotif(stocke, false);
  }
  return FormatNombre(c, kMotifCentieme, true) < FormatNombre(stocke, kMotifCentieme, false);
}

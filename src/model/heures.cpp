#include "model/heures.h"

#include <cmath>

#include "platform/texte.h"

double ConvertitHhmmEnMinutes(double t) {
  const double h = std::floor(t / 100.0);
  return 60.0 * h + (t - 100.0 * h);
}

double ConvertitHhmmEnMinutes(std::string& hhmm) {
  if (hhmm.empty()) hhmm = "0";
  return ConvertitHhmmEnMinutes(Val(hhmm));
}

double ConvertitMinutesEnHhmm(double m) {
  const double s = m > 0 ? 1 : (m < 0 ? -1 : 0);
  // The whole hours and the minutes left, as taking 60 away until less
  // than 60 remains would give them (fmod is exact), without the loop.
  const double a = std::fabs(m);
  const double r = std::fmod(a, 60.0);
  const double h = (a - r) / 60.0;
  return s * (100.0 * h + r);
}

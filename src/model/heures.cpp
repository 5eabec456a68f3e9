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
  double r = std::fabs(m);
  double h = 0;
  while (r >= 60) {
    r -= 60;
    h += 1;
  }
  return s * (100.0 * h + r);
}

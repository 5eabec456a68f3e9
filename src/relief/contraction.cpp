/*
 * Rescales CoeffZoom so that the screen distance between two sample nodes becomes the old distance
 * times old speed / new speed, by repeated steps on freshly computed screen coordinates. The
 * rotations are then applied again, the nodes redrawn and the change reported in m.Message and
 * status panel 5. Every failure path puts the zoom back and reprojects.
 */
#include "relief/contraction.h"

#include <cmath>
#include <string>

#include "display/noeuds.h"
#include "display/vue.h"
#include "model/modele.h"
#include "platform/locale_nombres.h"
#include "platform/texte.h"
#include "relief/format_local.h"
#include "relief/vecteurs.h"

namespace {

double DistanceEchantillons(const TModele& m, int32_t i1, int32_t i2) {
  const TNoeud &a = m.Noeuds[i1], &b = m.Noeuds[i2];
  return CalculeDistanceEuclidienne(a.XEcran, a.YEcran, 0, b.XEcran, b.YEcran, 0);
}

void Projette(TModele& m) {
  const TAffichage& a = m.Affichage;
  CalculeCoordonneesEcran(m);
  AppliqueRotationHorizontale(m, a.AngleHorizontal, a.NoeudCentreRotation);
  AppliqueRotationVerticale(m, a.AngleVertical);
}

}  // namespace

bool PrevoitContractionEspace(TModele& m, double vitessePrecedente) {
  TAffichage& a = m.Affichage;
  CalculeCoordonneesEcran(m);
  // The samples are the nodes at 30 % and 60 % of the count: 10 nodes give rows 3 and 6, while 3
  // nodes give row 0 and no forecast.
  const auto i1 = static_cast<int32_t>(std::floor(0.3 * m.NbNoeuds));
  const auto i2 = static_cast<int32_t>(std::floor(0.6 * m.NbNoeuds));
  if (i1 < 1) return false;
  const double d0 = DistanceEchantillons(m, i1, i2);
  if (d0 == 0) return false;
  // The wanted distance: 100 units between the samples, with 110 km/h before and 220 now, gives
  // 50.
  const double c = d0 * vitessePrecedente / m.VitesseReference;
  if (!(c > 0) || !std::isfinite(c)) return false;
  const float k0 = a.CoeffZoom;

  int passes = 0;
  double r = 0;
  do {
    CalculeCoordonneesEcran(m);
    const double d = DistanceEchantillons(m, i1, i2);
    if (d == 0) {
      a.CoeffZoom = k0;
      Projette(m);
      return false;
    }
    // With d = 100 and c = 50, r = 0.5 and the zoom grows by half; the loop stops once r is within
    // 1e-9 or after 100 passes.
    r = (d - c) / d;
    // A step that would reverse or cancel the scale jumps to where the
    // distance lands exactly: screen distances go as 1 / CoeffZoom.
    if (1 + r > 0)
      a.CoeffZoom = static_cast<float>(std::fabs(a.CoeffZoom * (1 + r)));
    else
      a.CoeffZoom = static_cast<float>(std::fabs(a.CoeffZoom * d / c));
    ++passes;
  } while (std::fabs(r) > 1e-9 && passes < 100);
  if (!std::isfinite(a.CoeffZoom)) {
    a.CoeffZoom = k0;
    Projette(m);
    return false;
  }

  AppliqueRotationHorizontale(m, a.AngleHorizontal, a.NoeudCentreRotation);
  AppliqueRotationVerticale(m, a.AngleVertical);
  AfficheNoeuds(m, true, false);

  // Positive when the zoom grew, which the message calls a contraction.
  const double pct = 100.0 * (a.CoeffZoom - k0) / k0;
  std::string fin;
  if (pct == 0)
    fin = "Pas de contraction de l'espace";
  else
    fin = std::string(pct > 0 ? "L'espace va se contracter de " : "L'espace va se dilater de ") +
          FormatNombreLocal(m.Locale, std::fabs(pct), "0.00") + " %";
  // Kept in m.Message so that the options command can show it again after its redraw.
  m.Message = "L'ancienne vitesse maximale :" + TexteLocal(m.Locale, vitessePrecedente, true) + " / " +
              "La nouvelle :" + TexteLocal(m.Locale, m.VitesseReference, true) + " / " + fin;
  m.Plateforme.TextePanneau(5, m.Message);
  return true;
}

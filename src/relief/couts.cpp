/*
 * Computes per-km generalised costs for road, motorway, rail and high-speed rail from the dialog's
 * parameters held in m.Affichage, one set per country. Each set ends with its minimum over the
 * families ticked in the relief options. Rail costs are computed only in the France set and are
 * reused for every country. ChoisitCoutsPays copies a node's set into the working slots of
 * m.Relief, and MoyenneCoutsNoeuds averages two nodes' sets there.
 */
#include "relief/couts.h"

#include <cmath>

#include "model/modele.h"

namespace {

// P is divided by a speed and S summed with any toll, the car part over N, giving costs per km.
struct TTermes {
  double P = 0;  // hourly time term
  double S = 0;  // car term per km
  double N = 0;  // passengers
};

// The cost type weighs the time term: 0 for "Direct" or any other text, 1 or 1.5 for the
// generalised ones. A power of 15 gives a car term of (2 + 1) times the country factor.
TTermes Termes(const TModele& m, double facteurVoiture) {
  const TAffichage& a = m.Affichage;
  double k = 0;
  if (a.TypeCout == "Généralisé") k = 1;
  else if (a.TypeCout == "Généralisé professionnel") k = 1.5;
  return {k * a.ParamCoutsCombo1 * m.Relief.ParamCoutsChoisi, (2 + (a.ParamCoutsCombo2 - 5) / 10) * facteurVoiture,
          a.ParamCoutsChoix};
}

// The set's minimum over the families ticked in the relief options, then
// the overall minimum.
double Minimum(TModele& m, double route, double autoroute) {
  const TOptions& o = m.Options;
  const TRelief& r = m.Relief;
  // 500000 is the same start btnQuitter gives CoutGeneraliseMinimal; with no family ticked it is
  // returned as is.
  double minimum = 500000;
  auto abaisse = [&](int coche, double cout) {
    if (coche == 1 && cout < minimum) minimum = cout;
  };
  abaisse(o.chkRTGV, r.CoutFranceTGV);
  abaisse(o.chkRTrain, r.CoutFranceTrain);
  abaisse(o.chkRRoute, route);
  abaisse(o.chkRAutoroute, autoroute);
  if (minimum < m.Relief.CoutGeneraliseMinimal) m.Relief.CoutGeneraliseMinimal = minimum;
  return minimum;
}

}  // namespace

void CalculeCoutsFrance(TModele& m) {
  const TAffichage& a = m.Affichage;
  TRelief& r = m.Relief;
  const TTermes t = Termes(m, 1);
  r.CoutFranceRoute = t.P / a.VitesseCoutsRoute + t.S / t.N;
  r.CoutFranceAutoroute = t.P / a.VitesseCoutsAutoroute + (t.S + a.ParamCoutsAutoroute) / t.N;

  const double d = a.ParamCoutsCombo3;
  const double f = a.ParamCoutsFacteur;
  double tarif = 0, fixe = 0;
  bool bande = true;
  // Fare bands by trip length d in km: d = 300 falls in the second, giving f × (138.3942 + 0.386 ×
  // 51) plus a fixed 58. A d between 249 and 250, or below 1, matches no band.
  if (d >= 1 && d <= 249) {
    tarif = f * 0.5558 * d;
    fixe = 13;
  } else if (d >= 250 && d <= 449) {
    tarif = f * (138.3942 + 0.386 * (d - 249));
    fixe = 58;
  } else if (d > 449) {
    tarif = f * (234.5082 + 0.3376 * (d - 449));
    fixe = 80;
  } else {
    // A trip length in no fare band keeps the rail costs computed before.
    bande = false;
  }
  if (bande) {
    // Fare, time at the rail speed and fixed part for the whole trip, divided by d to give a
    // per-km cost; the TGV scales the fare by ParamCoutsTrain1.
    r.CoutFranceTrain = static_cast<float>((tarif + t.P * d / a.VitesseCoutsTrain + fixe) / d);
    r.CoutFranceTGV = (a.ParamCoutsTrain1 * tarif + t.P * d / a.VitesseCoutsTGV + fixe) / d;
  }
  r.CoutFranceMinimal = Minimum(m, r.CoutFranceRoute, r.CoutFranceAutoroute);
}

void CalculeCoutsAllemagne(TModele& m) {
  const TAffichage& a = m.Affichage;
  TRelief& r = m.Relief;
  const TTermes t = Termes(m, 3.5 / 4.93);
  r.CoutAllemagneRoute = t.P / a.VitesseCoutsRoute + t.S / t.N;
  r.CoutAllemagneAutoroute = static_cast<float>(t.P / a.ParamCouts130 + t.S / t.N);
  // Without a toll the German motorway would cost exactly its road: the
  // small step keeps the road the cheaper of the two.
  r.CoutAllemagneAutoroute = static_cast<float>(r.CoutAllemagneAutoroute + 0.000001);
  r.CoutAllemagneMinimal = Minimum(m, r.CoutAllemagneRoute, r.CoutAllemagneAutoroute);
}

void CalculeCoutsEspagne(TModele& m) {
  const TAffichage& a = m.Affichage;
  TRelief& r = m.Relief;
  const TTermes t = Termes(m, 3.9 / 4.93);
  r.CoutEspagneRoute = t.P / a.VitesseCoutsRoute + t.S / t.N;
  r.CoutEspagneAutoroute =
      static_cast<float>(t.P / a.VitesseCoutsAutoroute + (t.S + a.ParamCoutsAutoroute) / t.N);
  r.CoutEspagneMinimal = Minimum(m, r.CoutEspagneRoute, r.CoutEspagneAutoroute);
}

void ChoisitCoutsPays(TModele& m, double codeNoeud) {
  TRelief& r = m.Relief;
  // The country is the code's leading digits: its international dialling code.
  const double p = std::floor(codeNoeud / 10000);
  // Codes led by 34 or 351 take the Spain set, 49 the Germany set, any other the France set:
  // 490123 gives 49. Rail always comes from France.
  double route = r.CoutFranceRoute, autoroute = r.CoutFranceAutoroute;
  if (p == 34 || p == 351) {
    route = r.CoutEspagneRoute;
    autoroute = r.CoutEspagneAutoroute;
  } else if (p == 49) {
    route = r.CoutAllemagneRoute;
    autoroute = r.CoutAllemagneAutoroute;
  }
  r.CoutGeneraliseTGV = r.CoutFranceTGV;
  r.CoutGeneraliseTrain = r.CoutFranceTrain;
  r.CoutGeneraliseRoute = static_cast<float>(route);
  r.CoutGeneraliseAutoroute = autoroute;
}

void MoyenneCoutsNoeuds(TModele& m, double codeDe, double codeVers) {
  TRelief& r = m.Relief;
  ChoisitCoutsPays(m, codeDe);
  // The first node's slots are kept before the second call overwrites them; a route cost of 0.30
  // and one of 0.20 average to 0.25.
  const double tgv = r.CoutGeneraliseTGV, train = r.CoutGeneraliseTrain, autoroute = r.CoutGeneraliseAutoroute;
  const float route = r.CoutGeneraliseRoute;
  ChoisitCoutsPays(m, codeVers);
  r.CoutGeneraliseTGV = (tgv + r.CoutGeneraliseTGV) / 2;
  r.CoutGeneraliseRoute = (route + r.CoutGeneraliseRoute) / 2;
  r.CoutGeneraliseAutoroute = (autoroute + r.CoutGeneraliseAutoroute) / 2;
  r.CoutGeneraliseTrain = (train + r.CoutGeneraliseTrain) / 2;
}

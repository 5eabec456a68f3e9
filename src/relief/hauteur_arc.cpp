/*
 * Computes the signed height of an arc's midpoint under the relief valuation named in TypeRelief,
 * with one helper per valuation. Each helper also writes `corde` in its own way. The shared
 * function reverses the sign past a quarter turn of the view angle and flattens any result that is
 * not finite. InstalleHauteursRelief stores two lambdas that adapt this function to the call forms
 * used by the arc drawing and by the value drawings.
 */
#include "relief/hauteur_arc.h"

#include <cmath>

#include "model/modele.h"
#include "relief/couts.h"
#include "relief/vecteurs.h"

namespace {

// The cost families of the "Coût" valuation, matched on the mode records.
enum class TFamille { Aucune, TGV, Route, Autoroute, Train };

// Compares the code with the model's mode records in a fixed order: high-speed rail, then
// motorway, then rail, then the eight road modes. A code found in two records takes the first
// family that matches.
TFamille Famille(TModele& m, int16_t code) {
  if (code == m.ModeTGV220().Code || code == m.ModeTGV120().Code) return TFamille::TGV;
  if (code == m.ModeAutoRoute110VI().Code) return TFamille::Autoroute;
  if (code == m.ModeCorail110().Code || code == m.ModeAutorail75().Code) return TFamille::Train;
  const int16_t routes[] = {m.ModeRoute70VI().Code,         m.ModeRoute60VI().Code,
                            m.ModeRoute50VI().Code,         m.ModeVoieExpress90VI().Code,
                            m.ModeVoieRapideUrbaine65VI().Code, m.ModeArtereUrbaine50VI().Code,
                            m.ModeBoulevard35VI().Code,     m.ModeRue25VI().Code};
  for (int16_t r : routes)
    if (code == r) return TFamille::Route;
  return TFamille::Aucune;
}

const TNoeud& Noeud(const TModele& m, int32_t i) {
  // An index outside the node array falls back to node 0, so the helpers never read past the
  // array.
  return i >= 0 && i < static_cast<int32_t>(m.Noeuds.size()) ? m.Noeuds[i] : m.Noeuds[0];
}

// Half the straight length of the arc in the untilted drawing.
double DemiCordeAplanie(double angle, double x1, double y1, double x2, double y2) {
  // Dividing y by the cosine undoes the vertical tilt. At 60° the cosine is 0.5, so each y is
  // doubled before the half distance is taken.
  const double c = std::cos(angle);
  return CalculeDistanceEuclidienne(x1, y1 / c, 0, x2, y2 / c, 0) / 2;
}

double HauteurCout(TModele& m, double& corde, int16_t mode, double x1, double y1, double x2, double y2,
                   int32_t de, int32_t vers) {
  TRelief& r = m.Relief;
  // Runs with the two end nodes' codes before the cost fields of r are read below.
  MoyenneCoutsNoeuds(m, Noeud(m, de).Code, Noeud(m, vers).Code);
  double cout = 0, signe = 1;
  switch (Famille(m, mode)) {
    case TFamille::TGV: cout = r.CoutGeneraliseTGV; break;
    case TFamille::Route: cout = r.CoutGeneraliseRoute; break;
    case TFamille::Autoroute: cout = r.CoutGeneraliseAutoroute; break;
    case TFamille::Train: cout = r.CoutGeneraliseTrain; break;
    case TFamille::Aucune: break;
  }
  // Only a non-road arc that costs more than the road arc is lowered.
  if (Famille(m, mode) != TFamille::Route && cout > r.CoutGeneraliseRoute) signe = -1;
  corde = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  const double zoom = m.Affichage.CoeffZoom;
  if (r.CoutGeneraliseMinimal == 0 || zoom == 0) return 0;
  const double ratio = cout / r.CoutGeneraliseMinimal;
  // A ratio below 1, or an undefined one, leaves the arc flat. For example, a ratio of 1.25 gives
  // sqrt(1.5625 - 1) = 0.75, and the height is 0.75 × corde / zoom × sin(angle), with corde here
  // being the full straight length.
  if (!(ratio >= 1)) return 0;
  return corde * std::sqrt(ratio * ratio - 1) / zoom * signe * std::sin(m.Affichage.AngleVertical);
}

double HauteurTemps(TModele& m, double& corde, int16_t mode, double x1, double y1, double x2, double y2, int32_t arc,
                    int32_t de, int32_t vers) {
  const double angle = m.Affichage.AngleVertical;
  const double vref = m.VitesseReference;
  corde = DemiCordeAplanie(angle, x1, y1, x2, y2);
  TMode record;
  ChercheModeParCode(m, mode, record);
  double v = record.Vitesse;
  // With the virtual gain option, every mode except the record named "TGV" uses the virtual speed.
  if (m.Options.chkRGainVirtuel == 1 && record.Nom != "TGV") v = m.Relief.VitesseVirtuelle;
  double h = 0;
  if (v != 0) {
    // w is the half length the arc would have at the reference speed, and h is the other side of
    // the right triangle. With vref 200, v 100 and corde 10, w = 20 and h = -sqrt(400 - 100) ≈
    // -17.3 before the sine. A mode faster than vref flips the sign. The abs keeps the root
    // defined when w is below corde.
    const double w = vref * corde / v;
    h = -std::sqrt(std::abs(w * w - corde * corde)) * std::sin(angle);
    if (v > vref) h = -h;
  }
  // Anamorphosis replaces the time height. The wanted length is l = minimal speed / arc speed ×
  // length. When the world-coordinate distance d between the ends is shorter than l, the height is
  // the apex of an isosceles triangle with sides l/2 and base d: l = 10 and d = 6 give sqrt(25 -
  // 9) = 4.
  if (m.Options.chkRAnamorphose == 1) {
    const TNoeud &o = Noeud(m, de), &n = Noeud(m, vers);
    const double d = CalculeDistanceEuclidienne(o.X, o.Y, 0, n.X, n.Y, 0);
    const bool arcConnu = arc >= 1 && arc < static_cast<int32_t>(m.Arcs.size());
    TMode modeArc;
    if (arcConnu) ChercheModeParCode(m, m.Arcs[arc].Mode, modeArc);
    h = 0;
    if (modeArc.Vitesse != 0) {
      const double l = m.Relief.VitesseMinimale / modeArc.Vitesse * m.Arcs[arc].Longueur;
      if (d < l) h = std::sqrt((l / 2) * (l / 2) - (d / 2) * (d / 2));
      h = -h * std::sin(angle);
    }
  }
  return h;
}

double HauteurFichierRelief(TModele& m, double& corde, int16_t mode, double x1, double y1, double x2, double y2) {
  const double vref = m.VitesseReference;
  corde = DemiCordeAplanie(m.Affichage.AngleVertical, x1, y1, x2, y2);
  TMode record;
  ChercheModeParCode(m, mode, record);
  const double v = record.Vitesse;
  // This valuation returns the height without the sine factor that the time valuation applies.
  if (v == 0) return 0;
  const double w = vref * corde / v;
  double h = -std::sqrt(std::abs(w * w - corde * corde));
  if (v > vref) h = -h;
  return h;
}

double HauteurArcVal(TModele& m, double valeur, int16_t mode) {
  const double zoom = m.Affichage.CoeffZoom;
  if (zoom == 0 || valeur < 0) return 0;
  // The 0.3 power compresses large values: a value of 1000 gives about 7.94 before the zoom.
  double h = std::pow(valeur, 0.3) / zoom;
  // The high-speed arcs stay flat and the motorways lower, as the values
  // transferred to the relief are those of the other modes.
  if (mode == 3) h = 0;
  if (mode == 6) h = h * 2 / 3;
  return -h * std::sin(m.Affichage.AngleVertical);
}

}  // namespace

double CalculeHauteurMilieuArc(TModele& m, double valeur, double& corde, int16_t mode, double x1, double y1,
                               double x2, double y2, int32_t arc, int32_t de, int32_t vers) {
  const std::string& type = m.Affichage.TypeRelief;
  const double angle = m.Affichage.AngleVertical;
  double h = 0;
  if (type == "FichierRelief3D") {
    h = HauteurFichierRelief(m, corde, mode, x1, y1, x2, y2);
  } else if (type == "Temps") {
    h = HauteurTemps(m, corde, mode, x1, y1, x2, y2, arc, de, vers);
  } else if (type == "Coût") {
    h = HauteurCout(m, corde, mode, x1, y1, x2, y2, de, vers);
  } else if (type == "BaséSurArcVal") {
    h = HauteurArcVal(m, valeur, mode);
  } else if (type == "ReliefThématique") {
    // The thematic height is the mean screen height of the two end nodes, whatever the mode.
    h = -std::sin(angle) * (Noeud(m, de).ZEcran + Noeud(m, vers).ZEcran) / 2;
  }
  if (angle > 3.141593 / 2) h = -h;
  // The drawing surfaces take no infinite or undefined offset: an arc whose
  // height cannot be computed lies flat.
  return std::isfinite(h) ? h : 0;
}

void InstalleHauteursRelief(TModele& m) {
  // The arc drawing passes the length by value, so the chord the function writes is dropped.
  m.DessinArcs.CalculeHauteurMilieuArc = [](TModele& mo, float temps, float longueur, int16_t mode, double x1,
                                            double y1, double x2, double y2, int32_t arc, int32_t de,
                                            int32_t vers) {
    double corde = longueur;
    return CalculeHauteurMilieuArc(mo, temps, corde, mode, x1, y1, x2, y2, arc, de, vers);
  };
  // The value drawings get the chord written back into their length, as a float.
  m.Valeurs.CalculeHauteurMilieuArc = [](TModele& mo, float temps, float& longueur, int16_t mode, float x1, float y1,
                                         float x2, float y2, int32_t arc, int32_t de, int32_t vers) {
    double corde = longueur;
    const double h = CalculeHauteurMilieuArc(mo, temps, corde, mode, x1, y1, x2, y2, arc, de, vers);
    longueur = static_cast<float>(corde);
    return h;
  };
}

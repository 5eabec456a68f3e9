/*
 * Draws the origin-destination records of arc-value file 1 on the current surface, reading them in
 * groups of three from record 1. Attractions and AutoAttractions look up nodes by code through a
 * lookup function: the public forms pass either a code index built for that one call or a linear
 * scan of the nodes, and 0 means no node has the code. Attractions first fixes MaximumFlux, which
 * every width is scaled against. AfficheProbabilites sums each origin's values first, then draws
 * bars, then circles over them, then discs for self-records, reporting progress along the way.
 */
#include "thematic/attractions.h"

#include <cmath>
#include <vector>

#include "display/affichage.h"
#include "display/noeuds.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/style_trait.h"
#include "platform/texte.h"
#include "thematic/flux.h"
#include "thematic/index_codes.h"

namespace {

const std::string kAttractions = "Affiche les attractions...";
const std::string kProbabilites = "Affiche les probabilités...";
// Used for the circle area A0 and for the angle of a vertical direction.
constexpr double kPi = 3.141593;
constexpr TCouleur kGrisPointille = RGB(130, 130, 130);

using TPremierNoeud = std::function<int32_t(double)>;

// Order 1, 2, 3 of a group: dark red, dark green, dark blue.
TCouleur CouleurOrdre(int j) { return CouleurPalette(j == 0 ? 4 : j == 1 ? 2 : 1); }

// The maximum only rises across drawings; false, told once, when nothing
// stands to scale against. A positive maximum below 1 is kept unrounded,
// since its rounding would be 0.
bool FixeMaximumAttractions(TModele& m) {
  // Values are compared as floats, so MaximumFlux never falls below the largest record value it
  // has already seen.
  TValeurs& v = m.Valeurs;
  for (int32_t i = 1; i <= v.NbArcsVal1; ++i) {
    const float valeur = static_cast<float>(v.ArcsVal1[i].Valeur);
    if (valeur > v.MaximumFlux) v.MaximumFlux = valeur;
  }
  const double r = ArrondiPremierChiffre(v.MaximumFlux);
  if (r > 0) v.MaximumFlux = static_cast<float>(r);
  if (v.MaximumFlux > 0) return true;
  SignaleAucuneValeurPositive(m);
  return false;
}

// The first pass draws each group as j = 2, 1, 0, so order 1 is painted last and on top. The width
// and colour are stored on the record even when its segment is not drawn.
void Attractions(TModele& m, const TPremierNoeud& premier) {
  TAffichage& a = m.Affichage;
  if (!a.Ima) return;
  TValeurs& v = m.Valeurs;
  const int32_t n = v.NbArcsVal1;
  // A positive maximum must exist before the division on the width line.
  if (!FixeMaximumAttractions(m)) return;
  TTraceFlux t(m);
  AfficheProgression(m, n, 0, kAttractions);
  // Groups start at records 1, 4, 7 and so on. When a last group has fewer than three records, any
  // j with i + j past n is skipped.
  for (int32_t i = 1; i <= n; i += 3) {
    if (i % 10 == 0) AfficheProgression(m, n, i, kAttractions);
    for (int j = 2; j >= 0; --j) {
      if (i + j > n) continue;
      TArcValeur& r = v.ArcsVal1[i + j];
      // The negated test also skips a NaN value.
      if (!(std::fabs(r.Valeur) > a.SeuilAffichageArcs)) continue;
      const TCouleur couleur = CouleurOrdre(j);
      t.ima.FixeCouleur(couleur);
      // For example, value 45 with maximum 100 is 45 %, giving step 3; that is multiplied by
      // EchelleGraphique and then passed through LargeurPlume.
      const int l = LargeurPlume(LargeurAttraction(r.Valeur * 100 / v.MaximumFlux) * a.EchelleGraphique);
      t.ima.FixeEpaisseur(l);
      r.Epaisseur = static_cast<float>(l);
      r.Couleur = couleur;
      double x1, y1, x2, y2;
      if (PositionDessinable(m, r.IndiceDe, x1, y1) && PositionDessinable(m, r.IndiceVers, x2, y2))
        t.Segment(x1, y1, x2, y2);
    }
  }
  AfficheProgression(m, n, n, kAttractions);

  // The order 1 segments once more at their unscaled widths, between the
  // first nodes that carry the two codes.
  AfficheProgression(m, n, 0, kAttractions);
  for (int32_t i = 1; i <= n; i += 3) {
    if (i % 10 == 0) AfficheProgression(m, n, i, kAttractions);
    const TArcValeur& r = v.ArcsVal1[i];
    const int32_t de = premier(r.dblCodeDe);
    // This pass tests the signed value, so negative records drawn by the first pass are not drawn
    // again here.
    if (de == 0 || !(r.Valeur > a.SeuilAffichageArcs)) continue;
    const int32_t vers = premier(r.dblCodeVers);
    if (vers == 0) continue;
    t.ima.FixeCouleur(CouleurPalette(4));
    t.ima.FixeEpaisseur(LargeurAttraction(r.Valeur * 100 / v.MaximumFlux));
    double x1, y1, x2, y2;
    if (PositionDessinable(m, de, x1, y1) && PositionDessinable(m, vers, x2, y2)) t.Segment(x1, y1, x2, y2);
  }
  AfficheProgression(m, n, n, kAttractions);
  t.Fin();
}

void AutoAttractions(TModele& m, const TPremierNoeud& premier) {
  TAffichage& a = m.Affichage;
  if (!a.Ima) return;
  const TValeurs& v = m.Valeurs;
  const int32_t n = v.NbArcsVal1;
  struct TLigne {
    double x = 0, y = 0, valeur = 0;
    int ordre = 0;
  };
  std::vector<TLigne> table;
  // n / 3 + 1 is at least the number of groups, which is n / 3 rounded up.
  table.reserve(n / 3 + 1);
  // A group whose origin names no node is tested against the origin code
  // of the group before it, and drawn at (0, 0).
  double codeOrigine = 0;
  for (int32_t i = 1; i <= n; i += 3) {
    TLigne l;
    // When the origin is found, codeOrigine and the position are updated; otherwise the row keeps
    // (0, 0) and the previous code.
    const int32_t o = premier(v.ArcsVal1[i].dblCodeDe);
    if (o != 0) {
      codeOrigine = m.Noeuds[o].Code;
      l.x = m.Noeuds[o].XEcran;
      l.y = m.Noeuds[o].YEcran;
    }
    // Only the first matching record of the group is kept, with its order 1 to 3.
    for (int j = 0; j <= 2 && i + j <= n; ++j)
      if (v.ArcsVal1[i + j].dblCodeVers == codeOrigine) {
        l.valeur = v.ArcsVal1[i + j].Valeur;
        l.ordre = j + 1;
        break;
      }
    table.push_back(l);
  }
  TSurface& ima = *a.Ima;
  ima.FixeCouleur(CouleurPalette(0));
  ima.FixeEpaisseur(1);
  for (const TLigne& l : table) {
    // Any other order keeps the colour of the disc before.
    static constexpr int kCouleurs[4] = {-1, 4, 2, 6};
    // Entry 0 is never read. Order 1 uses palette 4, order 2 palette 2 and order 3 palette 6.
    if (l.ordre >= 1 && l.ordre <= 3) ima.FixeRemplissage(CouleurPalette(kCouleurs[l.ordre]), TStyleRemplissage::Plein);
    // A row with no matching record has value 0 and draws nothing. A matching record whose value
    // is 0 still sets the fill but draws no disc.
    if (l.valeur != 0) TraceCercle(m, ArrondiPair(l.x), ArrondiPair(l.y), 3);
  }
  ima.Rafraichit();
}

// The index is captured by reference and must outlive every call, as the local index in the public
// forms does.
TPremierNoeud PremierParIndex(const TIndexCodes& index) {
  return [&index](double code) { return index.Premier(code); };
}

TPremierNoeud PremierParParcours(const TModele& m) {
  // Returns the lowest node number bearing the code.
  return [&m](double code) -> int32_t {
    for (int32_t k = 1; k <= m.NbNoeuds; ++k)
      if (m.Noeuds[k].Code == code) return k;
    return 0;
  };
}

struct TPointF {
  double x = 0, y = 0;
};

TPointF PositionNoeud(const TModele& m, int32_t noeud) {
  // An index outside the node table gives the point (0, 0).
  if (noeud < 0 || noeud >= static_cast<int32_t>(m.Noeuds.size())) return {};
  return {m.Noeuds[noeud].XEcran, m.Noeuds[noeud].YEcran};
}

}  // namespace

// For example, 20 gives 1 and 20.5 gives 2; 100, −3 and NaN all reach the final 5.
int LargeurAttraction(double p) {
  if (p >= 0 && p <= 20) return 1;
  if (p > 20 && p <= 40) return 2;
  if (p > 40 && p <= 60) return 3;
  if (p > 60 && p <= 80) return 4;
  return 5;
}

// For example, aire 10 and libre 3 give q 3.33 and k = 4. Since 4 × 3 covers 10 but 3 × 3 does
// not, the result is 4.
int32_t EpaisseurBarre(double aire, double libre) {
  if (!(aire > 2 * libre)) return 2;
  const double q = aire / libre;
  // A quotient above 32000, or a NaN one, gives 3000.
  if (!(q <= 32000)) return 3000;
  auto k = static_cast<int32_t>(std::ceil(q));
  // The quotient may land a hair off the product the count compares.
  while (k * libre < aire) ++k;
  while (k > 3 && (k - 1) * libre >= aire) --k;
  if (k < 3) k = 3;
  return k > 32000 ? 3000 : k;
}

void AfficheAttractions(TModele& m) {
  const TIndexCodes index(m.Noeuds, m.NbNoeuds);
  Attractions(m, PremierParIndex(index));
}

void AfficheAttractionsSimple(TModele& m) { Attractions(m, PremierParParcours(m)); }

void AfficheAutoAttractions(TModele& m) {
  const TIndexCodes index(m.Noeuds, m.NbNoeuds);
  AutoAttractions(m, PremierParIndex(index));
}

void AfficheAutoAttractionsSimple(TModele& m) { AutoAttractions(m, PremierParParcours(m)); }

void AfficheProbabilites(TModele& m) {
  TAffichage& a = m.Affichage;
  if (!a.Ima) return;
  TSurface& ima = *a.Ima;
  const TValeurs& v = m.Valeurs;
  const int32_t n = v.NbArcsVal1;
  // Sums are indexed by origin node, 0..NbNoeuds; origins outside that range are left out.
  std::vector<float> sommes(static_cast<std::size_t>(m.NbNoeuds) + 1, 0.0f);
  auto existe = [&](int32_t noeud) { return noeud >= 0 && noeud <= m.NbNoeuds; };
  AfficheProgression(m, n, 0, kProbabilites);
  for (int32_t i = 1; i <= n; ++i)
    if (existe(v.ArcsVal1[i].IndiceDe)) sommes[v.ArcsVal1[i].IndiceDe] += static_cast<float>(v.ArcsVal1[i].Valeur);

  ima.FixeRemplissage(CouleurPalette(4), TStyleRemplissage::Plein);
  // Each bar's area is its record's share of the circle area A0: value × A0 / origin total.
  const double R = 10 * a.EchelleGraphique;
  const double A0 = R * R * kPi;
  for (int32_t i = 1; i <= n; ++i) {
    const TArcValeur& r = v.ArcsVal1[i];
    if (!(std::fabs(r.Valeur) > a.SeuilAffichageArcs)) continue;
    if (i % 10 == 0) AfficheProgression(m, n, i, kProbabilites);
    if (r.IndiceDe == r.IndiceVers) continue;
    const TPointF o = PositionNoeud(m, r.IndiceDe), d = PositionNoeud(m, r.IndiceVers);
    const double dx = d.x - o.x, dy = d.y - o.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // A destination inside the origin's circle leaves no stretch for a bar,
    // and an origin of total 0 has no shares: the circle alone shows them.
    const float total = existe(r.IndiceDe) ? sommes[r.IndiceDe] : 0.0f;
    if (!(distance > R) || total == 0) continue;
    // For example, distance 50 and R 10 give 40, which exceeds R, so libre becomes 30.
    double libre = distance - R;
    if (libre > R) libre -= R;
    const double aire = r.Valeur * A0 / total;
    const int32_t k = EpaisseurBarre(aire, libre);
    // k is the bar's thickness and w its length, so k × w equals the area.
    const double w = aire / k;
    // atan gives an angle within ±π/2, and the sign s turns the direction round when the
    // destination lies to the left.
    const double theta = dx != 0 ? std::atan(dy / dx) : (dy > 0 ? kPi / 2 : -kPi / 2);
    const double s = dx < 0 ? -1 : 1;
    const double ux = s * std::cos(theta), uy = s * std::sin(theta);
    const TPointF p{o.x + R * ux, o.y + R * uy}, q{o.x + (R + w) * ux, o.y + (R + w) * uy};
    ima.FixeEpaisseur(1);
    FixeStyleTrait(ima, TStyleTrait::Pointille);
    ima.FixeCouleur(kGrisPointille);
    // The dotted line runs from the circle's edge to the destination and is drawn before the bar,
    // which covers its start.
    TraceLigne(m, p.x, p.y, d.x, d.y);
    FixeStyleTrait(ima, TStyleTrait::Plein);
    ima.FixeEpaisseur(LargeurPlume(k * a.EchelleGraphique));
    ima.FixeCouleur(CouleurPalette(4));
    TraceLigne(m, p.x, p.y, q.x, q.y);
  }

  // Circles are drawn after the bars so they cover the bars' inner ends. They are drawn once per
  // record, so an origin with several records is redrawn each time.
  for (int32_t i = 1; i <= n; ++i) {
    if (i % 10 == 0) AfficheProgression(m, n, i, kProbabilites);
    const TPointF c = PositionNoeud(m, v.ArcsVal1[i].IndiceDe);
    ima.FixeEpaisseur(1);
    ima.FixeRemplissage(CouleurPalette(7), TStyleRemplissage::Plein);
    ima.FixeCouleur(CouleurPalette(7));
    TraceCercle(m, ArrondiPair(c.x), ArrondiPair(c.y), R);
    ima.FixeCouleur(CouleurPalette(4));
    TraceCercle(m, ArrondiPair(c.x), ArrondiPair(c.y), R - 1);
  }

  // A record from a node to itself fills its origin's circle in palette 4 at radius R − 1.
  for (int32_t i = 1; i <= n; ++i) {
    if (i % 10 == 0) AfficheProgression(m, n, i, kProbabilites);
    const TArcValeur& r = v.ArcsVal1[i];
    if (r.IndiceDe != r.IndiceVers) continue;
    const TPointF c = PositionNoeud(m, r.IndiceDe);
    ima.FixeRemplissage(CouleurPalette(4), TStyleRemplissage::Plein);
    ima.FixeCouleur(CouleurPalette(4));
    TraceCercle(m, ArrondiPair(c.x), ArrondiPair(c.y), R - 1);
  }
  ima.Rafraichit();
  AfficheProgression(m, n, n, kProbabilites);
}

/*
 * Draws the records of arc-value slot 1 as segments between the screen positions of their two
 * nodes, each drawing going through one TTraceFlux that mirrors every segment into the vector
 * image when it is current and refreshes the picture once at the end. The class drawing takes
 * colour and width from the class that holds each value. The two flow drawings scale the width by
 * the value's percentage of a maximum fixed from the slot's largest value. The mode drawings
 * colour a record by the mode of an arc joining the same two node codes. The reciprocal marking
 * clears Affiche, which the oriented drawing then reads to choose arrows, and the sorts reorder
 * records by absolute value.
 */
#include "thematic/flux.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <tuple>
#include <vector>

#include "display/arcs.h"
#include "display/image_vectorielle.h"
#include "display/noeuds.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/plateforme.h"
#include "platform/texte.h"

namespace {

const std::string kFluxNonOrientes = "Affiche les flux non orientés...";
const std::string kFluxOrientes = "Affiche les flux...";
constexpr TCouleur kVertFonce = RGB(0, 128, 0);
constexpr TCouleur kBlanc = RGB(255, 255, 255);

// Gives the first class k in 1..NbClasses whose half-open range [BorneInf, BorneSup) holds the
// value, compared as a float, or 0 when none does; the Classes.size() bound keeps k inside the
// array. With classes [0, 10) and [10, 20), 10 gives 2 and 20 gives 0.
int ClasseDe(const TAffichage& a, double valeur) {
  const float v = static_cast<float>(valeur);
  for (int k = 1; k <= a.NbClasses && k < static_cast<int>(a.Classes.size()); ++k)
    if (a.Classes[k].BorneInf <= v && v < a.Classes[k].BorneSup) return k;
  return 0;
}

// The maximum that stands for 100 %; false, told once, when no value can
// give one. A positive maximum below 1 keeps its value rather than being
// rounded to 0, which would leave every percentage undefined.
bool FixeMaximumFlux(TModele& m, bool arrondi) {
  TValeurs& v = m.Valeurs;
  // With the scale locked from the menu, a maximum already set is kept, so that successive
  // drawings share one scale; only a zero maximum is computed again.
  if (m.Menus.EstCoche("menEchelleBlindéeArcs") && v.MaximumFlux != 0) return true;
  v.MaximumFlux = 0;
  // The search starts from 0, so negative values never count: a slot of negative values alone
  // leaves 0 and ends in the message.
  for (int32_t i = 1; i <= v.NbArcsVal1; ++i) {
    const float valeur = static_cast<float>(v.ArcsVal1[i].Valeur);
    if (valeur > v.MaximumFlux) v.MaximumFlux = valeur;
  }
  if (arrondi) {
    // A maximum of 0.6 rounds to 0, which is not positive, so 0.6 is kept.
    const double r = ArrondiPremierChiffre(v.MaximumFlux);
    if (r > 0) v.MaximumFlux = static_cast<float>(r);
  }
  if (v.MaximumFlux > 0) return true;
  SignaleAucuneValeurPositive(m);
  return false;
}

// A percentage outside the table keeps the pen as it is: scaling it again
// would make it grow over a run of such records.
int LargeurPourcentage(TModele& m, double p, bool oriente) {
  const int l = LargeurFlux(p, oriente);
  if (l == 0) return m.Affichage.Ima->Epaisseur();
  // The table width times the graphic scale, made a pen width by LargeurPlume: 35 % on the axis
  // gives 6, and a scale of 1.5 gives 9 before rounding.
  return LargeurPlume(l * m.Affichage.EchelleGraphique);
}

// An index outside Noeuds gives code 0, so an unlinked end looks for an arc reaching code 0.
double CodeNoeud(const TModele& m, int32_t noeud) {
  return noeud >= 0 && noeud < static_cast<int32_t>(m.Noeuds.size()) ? m.Noeuds[noeud].Code : 0;
}

// The loop shared by both mode drawings; arcJoignant gives the index of an arc joining two codes
// either way round, or 0 when none does.
void FluxEtModes(TModele& m, const std::function<int32_t(double, double)>& arcJoignant) {
  TAffichage& a = m.Affichage;
  if (!a.Ima) return;
  TValeurs& v = m.Valeurs;
  TTraceFlux t(m);
  TMode mode;
  // The last class found: a record whose value is in no class keeps the previous record's pen, and
  // its colour test uses that class.
  int classe = 0;
  for (int32_t i = 1; i <= v.NbArcsVal1; ++i) {
    TArcValeur& r = v.ArcsVal1[i];
    const int k = ClasseDe(a, r.Valeur);
    if (k != 0) {
      const int32_t j = arcJoignant(CodeNoeud(m, r.IndiceDe), CodeNoeud(m, r.IndiceVers));
      if (j != 0) {
        // With no joining arc the pen keeps its colour from the previous record.
        ChercheModeParCode(m, m.Arcs[j].Mode, mode);
        t.ima.FixeCouleur(mode.Couleur);
      }
      TClasse& c = a.Classes[k];
      // The zero thickness is replaced in the class table itself, so later drawings also read 1.
      if (c.Epaisseur == 0) c.Epaisseur = 1;
      const double largeur = a.EchelleGraphique * c.Epaisseur;
      t.ima.FixeEpaisseur(LargeurPlume(largeur));
      r.Epaisseur = static_cast<float>(largeur);
      // The record keeps the unrounded width and the pen's colour, mode colour included.
      r.Couleur = t.ima.Couleur();
      classe = k;
    }
    double x1, y1, x2, y2;
    const TCouleur couleurClasse = classe == 0 ? 0 : a.Classes[classe].Couleur;
    // Records whose class is white are not drawn.
    if (PositionDessinable(m, r.IndiceDe, x1, y1) && PositionDessinable(m, r.IndiceVers, x2, y2) && couleurClasse != kBlanc)
      t.Segment(x1, y1, x2, y2);
  }
  t.Fin();
}

// The fields a record exchange moves; width, colour and pairing stay.
void Echange(TArcValeur& a, TArcValeur& b) {
  std::swap(a.Valeur, b.Valeur);
  std::swap(a.dblCodeDe, b.dblCodeDe);
  std::swap(a.dblCodeVers, b.dblCodeVers);
  std::swap(a.IndiceDe, b.IndiceDe);
  std::swap(a.IndiceVers, b.IndiceVers);
  std::swap(a.Affiche, b.Affiche);
}

}  // namespace

bool PositionDessinable(const TModele& m, int32_t noeud, double& x, double& y) {
  if (noeud < 0 || noeud > m.NbNoeuds || noeud >= static_cast<int32_t>(m.Noeuds.size())) return false;
  x = m.Noeuds[noeud].XEcran;
  y = m.Noeuds[noeud].YEcran;
  return x + y != 0;
}

int LargeurPlume(double largeur) { return std::max(1, static_cast<int>(ArrondiPair(largeur))); }

// vectoriel is read once; the recording opened here is closed only by Fin, so every drawing that
// builds one must end with Fin.
TTraceFlux::TTraceFlux(TModele& mo) : m(mo), ima(*mo.Affichage.Ima), vectoriel(ImageVectorielleCourante(mo)) {
  if (vectoriel) OuvreMetafichier(m);
}

void TTraceFlux::Segment(double x1, double y1, double x2, double y2) {
  TraceLigne(m, x1, y1, x2, y2);
  // The vector copy takes the pen's current colour and thickness.
  if (vectoriel) TraceLigneVectorielle(m, x1, y1, x2, y2, ima.Couleur(), ima.Epaisseur());
}

void TTraceFlux::Fin() {
  ima.Rafraichit();
  if (vectoriel) FermeMetafichier(m);
}

void SignaleAucuneValeurPositive(TModele& m) {
  m.Message = kAucuneValeurPositive;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
}

// Takes the first row whose bound is at least the percentage: 35 falls in row 40 and gives 6 on
// the axis, 4 for one direction; above 10000 gives 0.
int LargeurFlux(double p, bool oriente) {
  struct TLigne {
    double borne;
    int nonOriente, oriente;
  };
  static const TLigne kTable[] = {{10, 1, 1},   {20, 2, 2},   {30, 4, 3},    {40, 6, 4},    {50, 8, 5},
                                  {60, 10, 6},  {70, 12, 7},  {80, 15, 8},   {90, 17, 9},   {100, 20, 10},
                                  {110, 20, 12}, {130, 23, 12}, {160, 25, 14}, {10000, 30, 16}};
  // Negative percentages and NaN give 0.
  if (!(p >= 0)) return 0;
  for (const TLigne& l : kTable)
    if (p <= l.borne) return oriente ? l.oriente : l.nonOriente;
  return 0;
}

double ArrondiPremierChiffre(double maximum) {
  // Truncates, then divides by 10 until one digit is left, counting the powers: 1050 gives 1 times
  // 1000, and 9.99 gives 9.
  double m = std::trunc(maximum);
  if (m < 1) return 0;
  double puissance = 1;
  while (m >= 10) {
    m = std::trunc(m / 10);
    puissance *= 10;
  }
  return m * puissance;
}

void AfficheClassesArcs(TModele& m) {
  TAffichage& a = m.Affichage;
  if (!a.Ima) return;
  TValeurs& v = m.Valeurs;
  const bool proportionnel = v.Statistiques.CocheProportionnel != 0;
  TTraceFlux t(m);
  for (int32_t i = 1; i <= v.NbArcsVal1; ++i) {
    TArcValeur& r = v.ArcsVal1[i];
    // Values whose magnitude does not exceed the threshold, NaN included, are skipped, as is 0.
    if (!(std::fabs(r.Valeur) > a.SeuilAffichageArcs) || r.Valeur == 0) continue;
    const int k = ClasseDe(a, r.Valeur);
    // A value in no class keeps the record's earlier colour and width and the current pen.
    if (k != 0) {
      r.Couleur = a.Classes[k].Couleur;
      // Proportional: scale times class thickness; otherwise the scale alone for every class.
      r.Epaisseur = static_cast<float>(proportionnel ? a.EchelleGraphique * a.Classes[k].Epaisseur : a.EchelleGraphique);
      const int l = static_cast<int>(ArrondiPair(r.Epaisseur));
      // A width rounding to 0 leaves the pen as it is, and the test below then skips the segment.
      if (l != 0) t.ima.FixeEpaisseur(l);
      t.ima.FixeCouleur(r.Couleur);
    }
    double x1, y1, x2, y2;
    if (PositionDessinable(m, r.IndiceDe, x1, y1) && PositionDessinable(m, r.IndiceVers, x2, y2) && ArrondiPair(r.Epaisseur) != 0)
      t.Segment(x1, y1, x2, y2);
  }
  t.Fin();
}

void AfficheFluxNonOrientes(TModele& m) {
  TAffichage& a = m.Affichage;
  if (!a.Ima) return;
  TValeurs& v = m.Valeurs;
  const int32_t n = v.NbArcsVal1;
  // Progress is shown at 0 and at n even when no maximum is found and nothing is drawn.
  AfficheProgression(m, n, 0, kFluxNonOrientes);
  if (FixeMaximumFlux(m, true)) {
    TTraceFlux t(m);
    for (int32_t i = 1; i <= n; ++i) {
      if (i % 10 == 0) AfficheProgression(m, n, i, kFluxNonOrientes);
      TArcValeur& r = v.ArcsVal1[i];
      if (!(std::fabs(r.Valeur) > a.SeuilAffichageArcs)) continue;
      // Against the rounded maximum: with a maximum of 300 a value of -90 gives 30 %, width 4;
      // values above the maximum use the rows beyond 100 %.
      const int l = LargeurPourcentage(m, std::fabs(r.Valeur) * 100 / v.MaximumFlux, false);
      t.ima.FixeEpaisseur(l);
      r.Epaisseur = static_cast<float>(l);
      // Without proportional widths every record takes the graphic scale as its width.
      if (v.Statistiques.CocheProportionnel == 0) {
        r.Epaisseur = static_cast<float>(a.EchelleGraphique);
        t.ima.FixeEpaisseur(LargeurPlume(r.Epaisseur));
      }
      t.ima.FixeCouleur(r.Couleur);
      double x1, y1, x2, y2;
      if (PositionDessinable(m, r.IndiceDe, x1, y1) && PositionDessinable(m, r.IndiceVers, x2, y2)) t.Segment(x1, y1, x2, y2);
    }
    t.Fin();
  }
  AfficheProgression(m, n, n, kFluxNonOrientes);
}

void AfficheFluxOrientes(TModele& m) {
  TAffichage& a = m.Affichage;
  if (!a.Ima) return;
  TValeurs& v = m.Valeurs;
  const int32_t n = v.NbArcsVal1;
  const bool fleches = m.DessinArcs.AspectVisuelArcsFlèches != 0;
  AfficheProgression(m, n, 0, kFluxOrientes);
  // Here the maximum is not rounded, so the largest value is exactly 100 %.
  if (FixeMaximumFlux(m, false)) {
    TTraceFlux t(m);
    for (int32_t i = 1; i <= n; ++i) {
      if (i % 10 == 0) AfficheProgression(m, n, i, kFluxOrientes);
      TArcValeur& r = v.ArcsVal1[i];
      // The signed value: a negative percentage gives table width 0, so the pen keeps its previous
      // width.
      const int w = LargeurPourcentage(m, r.Valeur * 100 / v.MaximumFlux, true);
      t.ima.FixeEpaisseur(w);
      r.Epaisseur = static_cast<float>(w);
      t.ima.FixeCouleur(r.Couleur);
      double x1, y1, x2, y2;
      // A record with an end that cannot be drawn still keeps its width and colour.
      if (!PositionDessinable(m, r.IndiceDe, x1, y1) || !PositionDessinable(m, r.IndiceVers, x2, y2)) continue;
      const double dx = x2 - x1, dy = y2 - y1;
      double l = std::sqrt(dx * dx + dy * dy);
      if (l == 0) l = 1;
      // The unit normal to the left of the direction from origin to destination; a zero length is
      // taken as 1 to avoid dividing by zero.
      const double nx = -dy / l, ny = dx / l;
      // With arrows, one-way records are drawn as dark green arrows and reciprocal ones as plain
      // segments on the axis.
      if (fleches && r.Affiche) {
        t.ima.FixeCouleur(kVertFonce);
        TraceLigneFlechee(m, x1, y1, x2, y2);
      } else if (fleches) {
        t.Segment(x1, y1, x2, y2);
      } else {
        // Without arrows each direction is shifted by half of width plus 3 along its own normal,
        // so the two directions of a pair sit on opposite sides: width 5 shifts by 4.
        const double s = (w + 3) / 2.0;
        t.Segment(x1 + s * nx, y1 + s * ny, x2 + s * nx, y2 + s * ny);
      }
    }
    t.Fin();
  }
  AfficheProgression(m, n, n, kFluxOrientes);
}

void AfficheFluxEtModes(TModele& m) {
  // Each unordered pair of end codes leads to the first arc joining them.
  std::vector<std::tuple<double, double, int32_t>> paires;
  paires.reserve(m.NbArcs);
  for (int32_t j = 1; j <= m.NbArcs; ++j) {
    const double a = CodeNoeud(m, m.Arcs[j].IndiceDe), b = CodeNoeud(m, m.Arcs[j].IndiceVers);
    paires.emplace_back(std::min(a, b), std::max(a, b), j);
  }
  // Sorted on (lo, hi, index), so a search for (lo, hi, 0) lands on the lowest arc index of the
  // pair, the one the plain scan returns first.
  std::sort(paires.begin(), paires.end());
  FluxEtModes(m, [&paires](double a, double b) -> int32_t {
    const double lo = std::min(a, b), hi = std::max(a, b);
    const auto p = std::lower_bound(paires.begin(), paires.end(), std::make_tuple(lo, hi, int32_t{0}));
    if (p == paires.end() || std::get<0>(*p) != lo || std::get<1>(*p) != hi) return 0;
    return std::get<2>(*p);
  });
}

void AfficheFluxEtModesSimple(TModele& m) {
  FluxEtModes(m, [&m](double a, double b) -> int32_t {
    // A linear scan per record, in arc index order.
    for (int32_t j = 1; j <= m.NbArcs; ++j) {
      const double de = CodeNoeud(m, m.Arcs[j].IndiceDe), vers = CodeNoeud(m, m.Arcs[j].IndiceVers);
      if ((de == a && vers == b) || (de == b && vers == a)) return j;
    }
    return 0;
  });
}

void MarqueFluxReciproquesSimple(TModele& m) {
  TValeurs& v = m.Valeurs;
  // Each pair is tested once and both records of a reverse pair are cleared; a record never meets
  // itself, so a loop needs another loop of the same code.
  for (int32_t i = 1; i < v.NbArcsVal1; ++i)
    for (int32_t j = i + 1; j <= v.NbArcsVal1; ++j) {
      TArcValeur& a = v.ArcsVal1[i];
      TArcValeur& b = v.ArcsVal1[j];
      if (a.dblCodeDe == b.dblCodeVers && a.dblCodeVers == b.dblCodeDe) a.Affiche = b.Affiche = false;
    }
}

void MarqueFluxReciproques(TModele& m) {
  TValeurs& v = m.Valeurs;
  std::vector<std::pair<double, double>> sens;
  sens.reserve(v.NbArcsVal1);
  for (int32_t i = 1; i <= v.NbArcsVal1; ++i) sens.emplace_back(v.ArcsVal1[i].dblCodeDe, v.ArcsVal1[i].dblCodeVers);
  // The sorted (origin, destination) pairs of every record; the range of the reversed pair counts
  // the records going the other way, duplicates each counted.
  std::sort(sens.begin(), sens.end());
  for (int32_t i = 1; i <= v.NbArcsVal1; ++i) {
    TArcValeur& r = v.ArcsVal1[i];
    const auto [debut, fin] = std::equal_range(sens.begin(), sens.end(), std::make_pair(r.dblCodeVers, r.dblCodeDe));
    // A loop finds itself among its reverses: it needs another one.
    const auto nb = fin - debut;
    if (nb > (r.dblCodeDe == r.dblCodeVers ? 1 : 0)) r.Affiche = false;
  }
}

void TrieArcVal1Simple(TModele& m) {
  TValeurs& v = m.Valeurs;
  const int32_t n = v.NbArcsVal1;
  // Each pass swaps neighbours whose absolute values are out of order and remembers the last swap,
  // and the next pass stops g before it; the round with g = 1 repeats until a pass swaps nothing.
  // Only strictly smaller values move forward, so equal ones keep their order.
  for (int32_t g = n / 2; g > 0; g /= 2) {
    int32_t limite = n - g;
    for (;;) {
      int32_t dernier = 0;
      for (int32_t i = 1; i <= limite; ++i)
        if (std::fabs(v.ArcsVal1[i + 1].Valeur) < std::fabs(v.ArcsVal1[i].Valeur)) {
          Echange(v.ArcsVal1[i], v.ArcsVal1[i + 1]);
          dernier = i;
        }
      if (dernier == 0) break;
      limite = dernier - g;
    }
  }
}

void TrieArcVal1(TModele& m) {
  TValeurs& v = m.Valeurs;
  const int32_t n = v.NbArcsVal1;
  // The 1-based record indices, stably ordered by absolute value.
  std::vector<int32_t> ordre(n);
  std::iota(ordre.begin(), ordre.end(), 1);
  std::stable_sort(ordre.begin(), ordre.end(), [&v](int32_t a, int32_t b) {
    return std::fabs(v.ArcsVal1[a].Valeur) < std::fabs(v.ArcsVal1[b].Valeur);
  });
  // A 0-based copy of the sources, since writing in place would overwrite records not yet read;
  // hence ordre[i - 1] - 1.
  std::vector<TArcValeur> copie(v.ArcsVal1.begin() + 1, v.ArcsVal1.begin() + 1 + n);
  for (int32_t i = 1; i <= n; ++i) {
    const TArcValeur& s = copie[ordre[i - 1] - 1];
    TArcValeur& d = v.ArcsVal1[i];
    // Only the fields Echange moves are written, so width and colour stay at their positions in
    // both sorts.
    d.Valeur = s.Valeur;
    d.dblCodeDe = s.dblCodeDe;
    d.dblCodeVers = s.dblCodeVers;
    d.IndiceDe = s.IndiceDe;
    d.IndiceVers = s.IndiceVers;
    d.Affiche = s.Affiche;
  }
}

/*
 * Builds, orders and draws the flow surfaces of arc-value file 1, and draws inflow and outflow
 * discs at the nodes; each step has an indexed form and a plain scanning form. Affecte gives each
 * record a row holding the screen ends of the first node that carries each code. TrieSurfacesFlux
 * orders the rows by mean y, and AfficheSurfacesFlux draws them in that order on Affichage.Ima.
 * The sort must come before the drawing: the order Affecte leaves is all zeros and points only at
 * the empty row 0. Afflux draws two discs per node from totals given by a callback.
 */
#include "thematic/surfaces_flux.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <unordered_map>

#include "display/noeuds.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"
#include "thematic/index_codes.h"

namespace {

const std::string kAffecte = "Affecte le tableau des surf. de flux...";
const std::string kSurfaces = "Affiche les surfaces de flux...";
const std::string kAfflux = "Calcule et affiche les afflux aux noeuds...";

// The table has one row per record whatever the arc limit, so that a file
// longer than the limit cannot be written past its end.
TSurfacesFlux Affecte(TModele& m, const std::function<int32_t(double)>& premierNoeud) {
  const TValeurs& v = m.Valeurs;
  const int32_t n = v.NbArcsVal1;
  TSurfacesFlux t;
  // Rows start at zero. A record whose origin names no node stays all 0, and one whose destination
  // names none keeps only its origin; AfficheSurfacesFlux skips both through its zero-sum test.
  t.SurfacesFlux.assign(n + 1, TSurfaceFlux{});
  t.OrdreSurfacesFlux.assign(n + 1, 0);
  AfficheProgression(m, n, 0, kAffecte);
  for (int32_t i = 1; i <= n; ++i) {
    if (i % 10 == 0) AfficheProgression(m, n, i, kAffecte);
    const TArcValeur& r = v.ArcsVal1[i];
    TSurfaceFlux& s = t.SurfacesFlux[i];
    const int32_t de = premierNoeud(r.dblCodeDe);
    if (de == 0) continue;
    s.x1 = m.Noeuds[de].XEcran;
    s.y1 = m.Noeuds[de].YEcran;
    const int32_t vers = premierNoeud(r.dblCodeVers);
    if (vers == 0) continue;
    s.x2 = m.Noeuds[vers].XEcran;
    s.y2 = m.Noeuds[vers].YEcran;
    s.Valeur = static_cast<float>(r.Valeur);
  }
  AfficheProgression(m, n, n, kAffecte);
  return t;
}

// A negative total, left by differences, gets the disc of a zero one.
double Rayon(double total, double echelle) { return 1 + std::sqrt(std::max(0.0, total)) * echelle / 15; }

void Afflux(TModele& m, const std::function<void(double code, double& entrant, double& sortant)>& totaux) {
  TAffichage& a = m.Affichage;
  if (!a.Ima) return;
  TSurface& ima = *a.Ima;
  ima.FixeEpaisseur(1);
  ima.FixeCouleur(RGB(255, 255, 255));
  AfficheProgression(m, m.NbNoeuds, 0, kAfflux);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    if (i % 10 == 0) AfficheProgression(m, m.NbNoeuds, i, kAfflux);
    // Nodes without a finite screen position are not drawn, and their totals are not asked for.
    if (!PointFini(m.Noeuds[i].XEcran, m.Noeuds[i].YEcran)) continue;
    double entrant = 0, sortant = 0;
    totaux(m.Noeuds[i].Code, entrant, sortant);
    const double x = ArrondiPair(m.Noeuds[i].XEcran), y = ArrondiPair(m.Noeuds[i].YEcran);
    ima.FixeRemplissage(a.CouleurFluxEntrants, TStyleRemplissage::Plein);
    TraceCercle(m, x, y, Rayon(entrant, a.EchelleGraphique));
    // The outgoing disc is drawn second, so wherever it is the larger one it hides the incoming
    // disc completely.
    ima.FixeRemplissage(a.CouleurFluxSortants, TStyleRemplissage::Plein);
    TraceCercle(m, x, y, Rayon(sortant, a.EchelleGraphique));
  }
  AfficheProgression(m, m.NbNoeuds, m.NbNoeuds, kAfflux);
  ima.Rafraichit();
}

}  // namespace

TSurfacesFlux AffecteSurfacesFlux(TModele& m) {
  const TIndexCodes index(m.Noeuds, m.NbNoeuds);
  return Affecte(m, [&index](double code) { return index.Premier(code); });
}

TSurfacesFlux AffecteSurfacesFluxSimple(TModele& m) {
  return Affecte(m, [&m](double code) {
    // Returns the lowest node index that carries the code, or 0 when no node has it.
    for (int32_t j = 1; j <= m.NbNoeuds; ++j)
      if (m.Noeuds[j].Code == code) return j;
    return int32_t{0};
  });
}

void TrieSurfacesFlux(TSurfacesFlux& v) {
  const int32_t n = static_cast<int32_t>(v.SurfacesFlux.size()) - 1;
  v.OrdreSurfacesFlux.assign(n + 1, 0);
  std::iota(v.OrdreSurfacesFlux.begin() + 1, v.OrdreSurfacesFlux.end(), 1);
  // The rows go in ascending mean y, so bands near the top of the picture are drawn first and
  // lower bands overlap them. The stable sort keeps record order for equal keys.
  auto cle = [&v](int32_t r) { return (v.SurfacesFlux[r].y1 + v.SurfacesFlux[r].y2) / 2; };
  std::stable_sort(v.OrdreSurfacesFlux.begin() + 1, v.OrdreSurfacesFlux.end(),
                   [&cle](int32_t a, int32_t b) { return cle(a) < cle(b); });
}

void AfficheSurfacesFlux(TModele& m, const TSurfacesFlux& v) {
  TAffichage& a = m.Affichage;
  if (!a.Ima) return;
  TSurface& ima = *a.Ima;
  const int32_t nb = m.Valeurs.NbArcsVal1;
  const int32_t n = static_cast<int32_t>(v.OrdreSurfacesFlux.size()) - 1;
  ima.FixeRemplissage(a.CouleurInterieurNoeuds, TStyleRemplissage::Plein);
  ima.FixeCouleur(a.CouleurCercleNoeuds);
  ima.FixeEpaisseur(static_cast<int>(ArrondiPair(a.EpaisseurCercleNoeuds)));
  AfficheProgression(m, nb, 0, kSurfaces);
  for (int32_t k = 1; k <= n; ++k) {
    if (k % 10 == 0) AfficheProgression(m, nb, k, kSurfaces);
    const TSurfaceFlux& s = v.SurfacesFlux[v.OrdreSurfacesFlux[k]];
    // The band height is the value over 10, scaled by the sine of the data angle. Example: a value
    // of 200 at an angle of π/6 gives 20 × 0.5 = 10 pixels, drawn upward because y decreases.
    const float h = static_cast<float>(static_cast<float>(s.Valeur / 10) * std::sin(a.AngleDonnees));
    const double x1 = ArrondiPair(s.x1), y1 = ArrondiPair(s.y1), x2 = ArrondiPair(s.x2), y2 = ArrondiPair(s.y2);
    // A zero sum marks an end that Affecte left empty. A real point such as (0, 0) is skipped in
    // the same way.
    if (x1 + y1 == 0 || x2 + y2 == 0) continue;
    if (!PointFini(x1, y1) || !PointFini(x2, y2) || !std::isfinite(h)) continue;
    ima.Polygone({{x1, y1}, {x1, ArrondiPair(y1 - h)}, {x2, ArrondiPair(y2 - h)}, {x2, y2}});
  }
  AfficheProgression(m, nb, nb, kSurfaces);
  ima.Rafraichit();
}

void AfficheAfflux(TModele& m) {
  // Totals by code, summed in record order as the per-node scan sums them.
  std::unordered_map<double, double> entrants, sortants;
  const TValeurs& v = m.Valeurs;
  for (int32_t i = 1; i <= v.NbArcsVal1; ++i) {
    // Incoming flow is keyed by destination code and outgoing flow by origin code. Summing in
    // record order gives the same floating-point totals as the plain scan.
    entrants[v.ArcsVal1[i].dblCodeVers] += v.ArcsVal1[i].Valeur;
    sortants[v.ArcsVal1[i].dblCodeDe] += v.ArcsVal1[i].Valeur;
  }
  Afflux(m, [&](double code, double& entrant, double& sortant) {
    // A code with no record in a map leaves its total at 0.
    if (auto p = entrants.find(code); p != entrants.end()) entrant = p->second;
    if (auto p = sortants.find(code); p != sortants.end()) sortant = p->second;
  });
}

void AfficheAffluxSimple(TModele& m) {
  const TValeurs& v = m.Valeurs;
  Afflux(m, [&v](double code, double& entrant, double& sortant) {
    // Every node rescans every record, so the cost is nodes × records.
    for (int32_t i = 1; i <= v.NbArcsVal1; ++i) {
      if (v.ArcsVal1[i].dblCodeVers == code) entrant += v.ArcsVal1[i].Valeur;
      if (v.ArcsVal1[i].dblCodeDe == code) sortant += v.ArcsVal1[i].Valeur;
    }
  });
}

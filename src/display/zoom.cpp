#include "display/zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/noeuds.h"
#include "display/redessin.h"
#include "display/vue.h"
#include "model/modele.h"
#include "model/reglages.h"

namespace {

constexpr float kTolerancePixels = 5;
// A pass counted beyond this is the last one: at most 51 corrections.
constexpr int kPassesMaxZoom = 50;
// Start of the nearest-node search: a node farther than this is never taken.
constexpr double kDistanceInitiale = 100000000;
// Blank border left around the whole graph by its fit, in pixels (at most a
// tenth of the picture).
constexpr double kMargeAjustement = 20;
constexpr TCouleur kFond = RGB(255, 255, 255);

void ReprojetteAvecRotations(TModele& m) {
  const TAffichage& a = m.Affichage;
  CalculeCoordonneesEcran(m);
  AppliqueRotationHorizontale(m, a.AngleHorizontal, a.NoeudCentreRotation);
  AppliqueRotationVerticale(m, a.AngleVertical);
}

double Diagonale(double dx, double dy) { return std::sqrt(dy * dy + dx * dx); }

double DiagonaleIma(const TModele& m) {
  const TSurface* ima = m.Affichage.Ima;
  return ima ? Diagonale(ima->Largeur(), ima->Hauteur()) : 0;
}

// Moves the origin by (dx, dy) and projects again; true when that brings
// the node nearer to the point, else the move is taken back.
bool Rapproche(TModele& m, int32_t indice, float x, float y, float dx, float dy) {
  TAffichage& a = m.Affichage;
  const TNoeud& n = m.Noeuds[indice];
  const double avant = Diagonale(n.XEcran - x, n.YEcran - y);
  const float abscisse = a.AbscisseZoom, ordonnee = a.OrdonnéeZoom;
  a.AbscisseZoom = abscisse + dx;
  a.OrdonnéeZoom = ordonnee + dy;
  ReprojetteAvecRotations(m);
  if (Diagonale(n.XEcran - x, n.YEcran - y) < avant) return true;
  a.AbscisseZoom = abscisse;
  a.OrdonnéeZoom = ordonnee;
  ReprojetteAvecRotations(m);
  return false;
}

// The node comes under the point by passes: each moves the origin by what
// is left and projects again. Under a tilt the vertical part of a move
// shrinks by the cosine, so several passes may be needed. At a tilt of 90°
// or more the vertical part no longer brings the node nearer (beyond 90°
// it throws it farther at each pass): a move that leaves the node no
// nearer is taken back, only its horizontal part is tried, and the passes
// end there rather than throwing the view away.
void AmeneNoeudSousLePoint(TModele& m, int32_t indice, float x, float y) {
  for (int passe = 1;; ++passe) {
    const float sx = m.Noeuds[indice].XEcran, sy = m.Noeuds[indice].YEcran;
    const bool loin = sx > x + kTolerancePixels || sx < x - kTolerancePixels || sy > y + kTolerancePixels ||
                      sy < y - kTolerancePixels;
    if (!loin) break;
    if (!Rapproche(m, indice, x, y, x - sx, y - sy)) {
      if (sx != x) Rapproche(m, indice, x, y, x - sx, 0);
      break;
    }
    if (passe > kPassesMaxZoom) break;
  }
}

// The recentring about a node index; 0 (no node to keep under the point)
// keeps the new scale about the origin as it stands.
void Recentre(TModele& m, int32_t indice, float x, float y) {
  ReprojetteAvecRotations(m);
  if (indice > 0) AmeneNoeudSousLePoint(m, indice, x, y);
  AfficheNoeuds(m, true, true);
  EcritReglagesZoom(m);
}

int32_t PremierNoeudDeCode(const TModele& m, double code) {
  for (int32_t i = 1; i <= m.NbNoeuds; ++i)
    if (m.Noeuds[i].Code == code) return i;
  return 0;
}

// The scale that makes a box of diagonal d (pixels) fill the picture, the
// box's upper left corner (xmin, ymin) then brought to the picture origin.
void AjusteBoite(TModele& m, float xmin, float ymin, double d) {
  TAffichage& a = m.Affichage;
  const float xc = (xmin - a.AbscisseZoom) * a.CoeffZoom;
  const float yc = (a.OrdonnéeZoom - ymin) * a.CoeffZoom;
  a.CoeffZoom = static_cast<float>(a.CoeffZoom * d / DiagonaleIma(m));
  CalculeCoordonneesEcran(m);
  const float px = a.AbscisseZoom + xc / a.CoeffZoom;
  const float py = a.OrdonnéeZoom - yc / a.CoeffZoom;
  DeplaceVue(m, px, py, 0, 0);
}

}  // namespace

void EcritReglagesZoom(TModele& m) {
  for (const auto& [cle, valeur] : ReglagesVue(m.Affichage)) EcritIni(m, "Affichage", cle, valeur);
}

void DeplaceVue(TModele& m, float x1, float y1, float x2, float y2) {
  TAffichage& a = m.Affichage;
  a.AbscisseZoom = a.AbscisseZoom + (x2 - x1);
  a.OrdonnéeZoom = a.OrdonnéeZoom + (y2 - y1);
  CalculeCoordonneesEcran(m);
}

double FacteurZoom(int bouton, int shift) {
  const bool ctrlSeul = shift == 2;
  if (bouton == 1) return ctrlSeul ? 1.3 : 1.05;
  return ctrlSeul ? 0.7 : 0.95;
}

void ZoomeAutourDuPoint(TModele& m, float x, float y, int bouton, int shift) {
  // Of equally near nodes the lowest index wins: only a strictly smaller
  // distance replaces the one kept.
  double minimum = kDistanceInitiale;
  int32_t proche = 0;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    const double d = Diagonale(static_cast<double>(n.XEcran) - x, static_cast<double>(n.YEcran) - y);
    if (d < minimum) {
      minimum = d;
      proche = i;
    }
  }
  TAffichage& a = m.Affichage;
  a.CoeffZoom = static_cast<float>(a.CoeffZoom * FacteurZoom(bouton, shift));
  if (a.Ima) a.Ima->Efface(kFond);
  // The node is found again by its code, so a code shared with an earlier
  // node brings that earlier node under the point. With no node near
  // enough, or none at all, there is nothing to keep under the point.
  Recentre(m, proche > 0 ? PremierNoeudDeCode(m, m.Noeuds[proche].Code) : 0, x, y);
}

void RecentreSurNoeud(TModele& m, double code, float x, float y) { Recentre(m, PremierNoeudDeCode(m, code), x, y); }

void ZoomeSurRectangle(TModele& m, float x1, float y1, float x2, float y2) {
  const float xmin = x2 < x1 ? x2 : x1;
  const float ymin = y2 < y1 ? y2 : y1;
  AjusteBoite(m, xmin, ymin, Diagonale(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1));
  RedessineCarte(m);
}

void ZoomeSurTousLesNoeuds(TModele& m) {
  TAffichage& a = m.Affichage;
  if (!a.Ima || m.NbNoeuds <= 0) return;
  // The box is taken in world units: picture positions of far nodes would
  // be clipped and the fit would miss them.
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  bool vu = false;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    if (!std::isfinite(n.X) || !std::isfinite(n.Y)) continue;
    if (!vu || n.X < xmin) xmin = n.X;
    if (!vu || n.X > xmax) xmax = n.X;
    if (!vu || n.Y < ymin) ymin = n.Y;
    if (!vu || n.Y > ymax) ymax = n.Y;
    vu = true;
  }
  if (!vu) return;
  const double largeur = a.Ima->Largeur(), hauteur = a.Ima->Hauteur();
  const double margeX = std::min(kMargeAjustement, largeur / 10), margeY = std::min(kMargeAjustement, hauteur / 10);
  const double utileX = std::max(1.0, largeur - 2 * margeX), utileY = std::max(1.0, hauteur - 2 * margeY);
  // The scale that fits both the width and the height; a half turn the user
  // chose stays. One node, or nodes on one point, keep the current scale.
  double coeff = std::max((xmax - xmin) / utileX, (ymax - ymin) / utileY);
  const double signe = a.CoeffZoom < 0 ? -1 : 1;
  if (!(coeff > 0)) coeff = CoeffZoomUtilisable(a.CoeffZoom) ? std::fabs(a.CoeffZoom) : 1;
  a.CoeffZoom = static_cast<float>(signe * coeff);
  const double xc = (xmin + xmax) / 2, yc = (ymin + ymax) / 2;
  a.AbscisseZoom = static_cast<float>(largeur / 2 - xc / a.CoeffZoom);
  a.OrdonnéeZoom = static_cast<float>(hauteur / 2 + yc / a.CoeffZoom);
  CalculeCoordonneesEcran(m);
}

bool VueMontreUnNoeud(const TModele& m) {
  if (m.NbNoeuds <= 0 || !m.Affichage.Ima) return true;
  const double largeur = m.Affichage.Ima->Largeur(), hauteur = m.Affichage.Ima->Hauteur();
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    if (n.XEcran >= 0 && n.XEcran <= largeur && n.YEcran >= 0 && n.YEcran <= hauteur) return true;
  }
  return false;
}

void AjusteVueAuDemarrage(TModele& m) {
  if (m.NbNoeuds <= 0) return;
  if (!m.Affichage.VueEnregistree || !VueMontreLeGraphe(m)) ZoomeSurTousLesNoeuds(m);
}

bool VueMontreLeGraphe(const TModele& m) {
  if (m.NbNoeuds <= 0 || !m.Affichage.Ima) return true;
  const double largeur = m.Affichage.Ima->Largeur(), hauteur = m.Affichage.Ima->Hauteur();
  int32_t visibles = 0;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    if (n.XEcran >= 0 && n.XEcran <= largeur && n.YEcran >= 0 && n.YEcran <= hauteur) ++visibles;
  }
  return 2 * visibles >= m.NbNoeuds;
}

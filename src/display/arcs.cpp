#include "display/arcs.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "display/arc_ordinaire.h"
#include "display/image_vectorielle.h"
#include "display/noeuds.h"
#include "model/modele.h"
#include "model/progression.h"

namespace {

double Signe(double v) { return v > 0 ? 1 : -1; }

bool NoeudDessine(const TModele& m, int32_t n) {
  return n >= 1 && n <= m.NbNoeuds && n < static_cast<int32_t>(m.Noeuds.size()) && m.Noeuds[n].Dessine;
}

}  // namespace

void AfficheModesEncadres(TModele& m, std::initializer_list<TPositionMode> modes) {
  if (ImageVectorielleCourante(m)) OuvreMetafichier(m);
  for (TPositionMode p : modes) {
    const std::string nom = m.TableModes[p].Nom;
    AfficheArcsDuMode(m, nom);
  }
  // Read again: nothing yields to events in between, so it has not changed.
  if (ImageVectorielleCourante(m)) FermeMetafichier(m);
}

bool CalculeFleche(double x1, double y1, double x2, double y2, double longueur, TPointFleche& milieu,
                   TPointFleche& aile1, TPointFleche& aile2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (dx == 0 && dy == 0) return false;
  // d: unit vector along the segment; n: unit vector across it.
  double ux, uy, nx, ny;
  if (dx != 0 && dy != 0) {
    const double a = std::atan(std::fabs(dy) / std::fabs(dx));
    ux = Signe(dx) * std::cos(a);
    uy = Signe(dy) * std::sin(a);
    nx = std::sin(a);
    ny = (dx > 0) == (dy > 0) ? -std::cos(a) : std::cos(a);
  } else if (dx == 0) {
    ux = 0, uy = Signe(dy), nx = 1, ny = 0;
  } else {
    ux = Signe(dx), uy = 0, nx = 0, ny = 1;
  }
  milieu = {(x1 + x2) / 2, (y1 + y2) / 2};
  const double bx = milieu.x - longueur * ux, by = milieu.y - longueur * uy;
  aile1 = {bx - longueur * nx, by - longueur * ny};
  aile2 = {bx + longueur * nx, by + longueur * ny};
  return true;
}

void TraceLigneFlechee(TModele& m, double x1, double y1, double x2, double y2) {
  TAffichage& a = m.Affichage;
  const double longueur = 10 * a.EchelleGraphique * a.AfficheFleches;
  TSurface* ima = a.Ima;
  const bool vectorielle = ImageVectorielleCourante(m) && ima;
  TraceLigne(m, x1, y1, x2, y2);
  if (vectorielle) TraceLigneVectorielle(m, x1, y1, x2, y2, ima->Couleur(), ima->Epaisseur());
  // Arrows off give wings of no length: nothing to draw (a pen wider than
  // one pixel would otherwise leave a dot at the middle).
  TPointFleche milieu, aile1, aile2;
  if (longueur == 0 || !CalculeFleche(x1, y1, x2, y2, longueur, milieu, aile1, aile2)) return;
  for (const TPointFleche& aile : {aile1, aile2}) {
    TraceLigne(m, milieu.x, milieu.y, aile.x, aile.y);
    if (vectorielle) TraceLigneVectorielle(m, milieu.x, milieu.y, aile.x, aile.y, ima->Couleur(), ima->Epaisseur());
  }
}

void TraceArcOrdinaire(TModele& m, int32_t arc, double h) {
  const TArc& a = m.Arcs[arc];
  const double x1 = m.Noeuds[a.IndiceDe].XEcran, y1 = m.Noeuds[a.IndiceDe].YEcran;
  const double x2 = m.Noeuds[a.IndiceVers].XEcran, y2 = m.Noeuds[a.IndiceVers].YEcran;
  const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2 - h;
  TSurface* ima = m.Affichage.Ima;
  if (h == 0 && m.ModeArcDessine.Oriente && a.Oriente) {
    TraceLigneFlechee(m, x1, y1, x2, y2);
  } else {
    TraceLigne(m, x1, y1, xm, ym);
    TraceLigne(m, xm, ym, x2, y2);
  }
  if (ImageVectorielleCourante(m) && ima) {
    const TCouleur couleur = ima->Couleur();
    const int epaisseur = ima->Epaisseur();
    TraceLigneVectorielle(m, x1, y1, xm, ym, couleur, epaisseur);
    TraceLigneVectorielle(m, xm, ym, x2, y2, couleur, epaisseur);
  }
}

void AfficheArcsDuMode(TModele& m, const std::string& nom) {
  // A name no mode has leaves the record empty: code 0, width 0, black.
  TMode mode;
  ChercheReseauPartielParNom(m, nom, mode);
  TDessinArcs& d = m.DessinArcs;
  d.NbSymbolesImageVectorielle = 0;
  const std::string message = "Affiche les arcs " + mode.Nom + "...";
  AfficheProgression(m, m.NbArcs, 0, message);
  TProgressionParPourcent progression(m, m.NbArcs, message);

  TSurface* ima = m.Affichage.Ima;
  const bool couleursNoeuds = m.Menus.EstCoche("menCouleursNoeuds");
  const bool compare = d.Check3D1 != 0;
  // ModeArcDessine is the record of the arc's mode, the same for every arc
  // here: copied once, and again after any procedure of another subsystem
  // that could have used it in between.
  bool modeCopie = false;
  const int32_t nbArcs = std::min<int32_t>(m.NbArcs, static_cast<int32_t>(m.Arcs.size()) - 1);
  // Arc 0 announces a pass to the node-colour drawer, which prepares there
  // what it looks up for every arc: the node values stay as they are for
  // the whole mode.
  if (couleursNoeuds && !(d.btnDXFCouleurNoeuds == 1 && d.TraceArcCouleursClasses) && d.TraceArcCouleursNoeuds)
    d.TraceArcCouleursNoeuds(m, 0);

  for (int32_t i = 1; i <= nbArcs; ++i) {
    const TArc& arc = m.Arcs[i];
    if (arc.Mode != mode.Code) continue;
    progression.Rapporte(i);
    const int32_t de = arc.IndiceDe, vers = arc.IndiceVers;
    if (!NoeudDessine(m, de) || !NoeudDessine(m, vers)) continue;
    const double x1 = m.Noeuds[de].XEcran, y1 = m.Noeuds[de].YEcran;
    const double x2 = m.Noeuds[vers].XEcran, y2 = m.Noeuds[vers].YEcran;
    double h = 0;
    if (d.CalculeHauteurMilieuArc) {
      h = d.CalculeHauteurMilieuArc(m, arc.Temps, arc.Longueur, arc.Mode, x1, y1, x2, y2, i, de, vers);
      modeCopie = false;
    }
    if (ima) {
      ima->FixeEpaisseur(mode.Epaisseur);
      if (!compare) {
        ima->FixeCouleur(mode.Couleur);
      } else {
        const float marque = i < static_cast<int32_t>(d.MarquesArcs.size()) ? d.MarquesArcs[i] : 0.0f;
        // Any other mark keeps the colour of the arc drawn before.
        if (marque == 1)
          ima->FixeCouleur(mode.Couleur);
        else if (marque == -1)
          ima->FixeCouleur(mode.CouleurM);
        else if (marque == 0)
          ima->FixeCouleur(mode.CouleurP);
      }
    }
    if (!modeCopie) {
      ChercheModeParCode(m, arc.Mode, m.ModeArcDessine);
      modeCopie = true;
    }

    // Until the value drawings are plugged in, the arc is drawn plainly.
    if (couleursNoeuds && (d.TraceArcCouleursClasses || d.TraceArcCouleursNoeuds)) {
      if (d.btnDXFCouleurNoeuds == 1 && d.TraceArcCouleursClasses)
        d.TraceArcCouleursClasses(m, de, vers);
      else if (d.TraceArcCouleursNoeuds)
        d.TraceArcCouleursNoeuds(m, i);
      modeCopie = false;
      continue;
    }

    TraceArcOrdinaire(m, i, h);
  }

  if (ima) ima->Rafraichit();
  AfficheProgression(m, 10, 10, message);
}

void AfficheModesRoute(TModele& m) {
  AfficheModesEncadres(m, {kModeRoute70VI, kModeRoute60VI, kModeRoute50VI, kModeVoieExpress90VI});
}

void AfficheModesUrbains(TModele& m) {
  AfficheModesEncadres(m, {kModeVoieRapideUrbaine65VI, kModeBoulevard35VI, kModeRue25VI, kModeArtereUrbaine50VI, kModeBus8,
                     kModeBus15, kModeBus25, kModeTram18, kModeTram45, kModeMarche3, kModeMarche5});
}

/*
 * Routes the mouse events of the pictures: a press stores its point, a move writes the world
 * coordinates under the cursor in a status panel, and a release goes to the first active tool in a
 * fixed order and then refreshes the window. Depending on the tool, a release redraws only the
 * nodes, the whole map, or hands the point to callbacks that other subsystems fill in, which are
 * skipped while empty.
 */
#include "display/outils_souris.h"

#include <cmath>

#include "display/disposition.h"
#include "display/noeuds.h"
#include "display/redessin.h"
#include "display/zoom.h"
#include "model/modele.h"
#include "platform/locale_nombres.h"

namespace {

// The whole number not above the value; a minus zero shows as 0.
std::string Entier(const TModele& m, double v) { return TexteLocal(m.Locale, std::floor(v) + 0.0, true); }

void Relache(TModele& m, int bouton, int shift, float x, float y) {
  TSablier sablier(m.Plateforme);
  TOutilsSouris& o = m.Souris;
  // The first tool that is on takes the release, in this order.
  if (o.OutilSouris == "Main") {
    // Only nodes and names: the arcs come back at the next full redraw.
    EffaceImages(m);
    // The view moves by the distance from the press point to the release point.
    DeplaceVue(m, o.XAppui, o.YAppui, x, y);
    AfficheNoeuds(m, true, true);
    return;
  }
  if (o.ModificationArcsActive) {
    Appelle(o.TraiteClicCarte, x, y, bouton);
    Appelle(o.MontreModifArcs);
    return;
  }
  if (o.ModificationNoeudsActive) {
    Appelle(o.TraiteClicCarte, x, y, bouton);
    Appelle(o.MontreModifNoeuds);
    return;
  }
  if (o.RecalageDigitalisation || o.PremiereDigitalisation) {
    Appelle(o.CaleImageDeFond, x, y);
    return;
  }
  if (o.SelectionNoeudsHoraires || o.SelectionNoeudsCM) {
    Appelle(o.TraiteClicCarte, x, y, bouton);
    return;
  }
  if (m.Menus.EstCoche("menZoomSouris")) {
    // Distance as |dx| + |dy| from the press: press (100, 100), release (120, 130) gives 50, which
    // is not below the threshold, so the zoom fits the box.
    const float d = std::fabs(x - o.XAppui) + std::fabs(o.YAppui - y);
    if (d < kSeuilClicBoite) {
      EffaceImages(m);
      ZoomeAutourDuPoint(m, x, y, bouton, shift);
      AfficheNoeuds(m, true, true);
    } else {
      ZoomeSurRectangle(m, o.XAppui, o.YAppui, x, y);
    }
  }
  // With or without the zoom cursor, a release on the drawing redraws it.
  EffaceImages(m);
  // Every release reaching this point ends in a full redraw, including one that the zoom branch
  // already handled.
  RedessineCarte(m);
}

}  // namespace

std::string TexteCoordonneesSouris(const TModele& m, float x, float y) {
  const TAffichage& a = m.Affichage;
  // Example: AbscisseZoom 100, CoeffZoom 2, x 150 gives 100; y is taken from OrdonnéeZoom
  // downwards, so world y grows upwards.
  const float wx = (x - a.AbscisseZoom) * a.CoeffZoom;
  const float wy = (a.OrdonnéeZoom - y) * a.CoeffZoom;
  return Entier(m, wx) + ", " + Entier(m, wy);
}

void Ima_MouseDown(TModele& m, int bouton, int shift, float x, float y) {
  (void)bouton, (void)shift;
  m.Souris.XAppui = x;
  m.Souris.YAppui = y;
}

void Ima_MouseMove(TModele& m, int bouton, int shift, float x, float y) {
  (void)bouton, (void)shift;
  m.Plateforme.TextePanneau(3, TexteCoordonneesSouris(m, x, y));
}

void Ima_MouseUp(TModele& m, int bouton, int shift, float x, float y) {
  Relache(m, bouton, shift, x, y);
  // The window is refreshed after whichever tool took the release.
  m.Affichage.Fenetre.Rafraichit();
}

void EvenementSouris(TModele& m, TGenreSouris genre, int bouton, int shift, float x, float y) {
  switch (genre) {
    case TGenreSouris::Appui:
      Ima_MouseDown(m, bouton, shift, x, y);
      break;
    case TGenreSouris::Deplacement:
      Ima_MouseMove(m, bouton, shift, x, y);
      break;
    case TGenreSouris::Relache:
      Ima_MouseUp(m, bouton, shift, x, y);
      break;
  }
}

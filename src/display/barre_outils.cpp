/*
 * A toolbar key runs under an hourglass and clears both node-selection flags before its switch.
 * Buttons 8 and 10 keep their pressed state in BoutonsEnfonces, alongside the zoom-cursor menu
 * tick and the mouse tool's name. The view keys change the zoom values in m.Affichage and then
 * share one redraw sequence: erase, project, apply the horizontal and then the vertical rotation,
 * and redraw. The zoom settings are written after every key, and the window is refreshed at the
 * end.
 */
#include "display/barre_outils.h"

#include "display/disposition.h"
#include "display/redessin.h"
#include "display/vue.h"
#include "display/zoom.h"
#include "editing/etat_edition.h"
#include "model/modele.h"

namespace {

// Both pictures always get the same pointer.
void Pointeurs(TFenetre& f, TPointeur p) { f.PointeurIma = f.PointeurImaVec = p; }

void ZoomCurseur(TModele& m) {
  TFenetre& f = m.Affichage.Fenetre;
  // The menu tick is the state read here: when it is ticked the cursor is on, and this click turns
  // it off.
  if (m.Menus.EstCoche("menZoomSouris")) {
    Pointeurs(f, TPointeur::Fleche);
    m.Menus.Coche("menZoomSouris", false);
    f.BoutonsEnfonces[8] = false;
  } else {
    // Turning the zoom cursor on unpresses the hand and clears the mouse tool.
    f.BoutonsEnfonces[10] = false;
    f.BoutonsEnfonces[8] = true;
    m.Menus.Coche("menZoomSouris", true);
    Pointeurs(f, TPointeur::Croix);
    m.Souris.OutilSouris = "Aucun";
  }
}

void Main(TModele& m) {
  TFenetre& f = m.Affichage.Fenetre;
  TOutilsSouris& o = m.Souris;
  // A second click on the hand releases it and leaves its pointer as it is.
  if (o.OutilSouris == "Main") {
    // The hand pointer stays until another tool sets its own.
    f.BoutonsEnfonces[10] = false;
    o.OutilSouris = "Aucun";
    return;
  }
  f.BoutonsEnfonces[10] = true;
  o.OutilSouris = "Main";
  if (f.BoutonsEnfonces[8]) {
    if (m.Menus.EstCoche("menZoomSouris")) {
      Pointeurs(f, TPointeur::Fleche);
      m.Menus.Coche("menZoomSouris", false);
      f.BoutonsEnfonces[8] = false;
    } else {
      Pointeurs(f, TPointeur::Croix);
      m.Menus.Coche("menZoomSouris", true);
      f.BoutonsEnfonces[8] = true;
      f.BoutonsEnfonces[10] = false;
    }
  }
  // Set last, so this pointer replaces whichever one the branch above chose.
  Pointeurs(f, TPointeur::Icone);
}

// The other mouse tools off before an editor takes the clicks.
void RelacheOutilsPourEdition(TModele& m) {
  TFenetre& f = m.Affichage.Fenetre;
  // Unticking the item turns the zoom cursor off; the callers unpress buttons 8 and 10 themselves.
  m.Menus.Coche("menZoomSouris", false);
  Pointeurs(f, TPointeur::Fleche);
  m.Souris.OutilSouris = "Aucun";
}

}  // namespace

void ExecuteBoutonBarreDOutils(TModele& m, int cle) {
  // Held for the whole function, the redraw included.
  TSablier sablier(m.Plateforme);
  TAffichage& a = m.Affichage;
  TFenetre& f = a.Fenetre;
  TOutilsSouris& o = m.Souris;
  // Without Ima the centre is (0,0), and pans move the view by 0.
  const double largeur = a.Ima ? a.Ima->Largeur() : 0;
  const double hauteur = a.Ima ? a.Ima->Hauteur() : 0;
  const auto xCentre = static_cast<float>(largeur / 2), yCentre = static_cast<float>(hauteur / 2);
  o.SelectionNoeudsCM = false;
  o.SelectionNoeudsHoraires = false;
  bool redessine = false;

  switch (cle) {
    case 1:
    case 2:
      // The left button's step shows the drawing smaller, the other's larger.
      ZoomeAutourDuPoint(m, xCentre, yCentre, cle, 0);
      redessine = true;
      break;
    case 4:
      // A pan moves the zoom origin by kPasDeplacement of the picture: on a picture 800 pixels
      // high, key 4 adds 16 to OrdonnéeZoom.
      a.OrdonnéeZoom = static_cast<float>(a.OrdonnéeZoom + kPasDeplacement * hauteur);
      redessine = true;
      break;
    case 5:
      a.AbscisseZoom = static_cast<float>(a.AbscisseZoom + kPasDeplacement * largeur);
      redessine = true;
      break;
    case 6:
      a.AbscisseZoom = static_cast<float>(a.AbscisseZoom - kPasDeplacement * largeur);
      redessine = true;
      break;
    case 7:
      a.OrdonnéeZoom = static_cast<float>(a.OrdonnéeZoom - kPasDeplacement * hauteur);
      redessine = true;
      break;
    case 8:
      ZoomCurseur(m);
      redessine = true;
      break;
    case 9:
      ZoomeSurTousLesNoeuds(m);
      redessine = true;
      break;
    case 10:
      Main(m);
      redessine = true;
      break;
    case 12:
      // The editing keys toggle. When that editing is already active, the key returns to "Rien";
      // otherwise it releases the other tools and unpresses both tool buttons.
      if (o.ModificationNoeudsActive) {
        ChangeEtatEdition(m, "Rien");
      } else {
        ChangeEtatEdition(m, "Noeuds");
        RelacheOutilsPourEdition(m);
        f.BoutonsEnfonces[10] = false;
        f.BoutonsEnfonces[8] = false;
      }
      break;
    case 13:
      if (o.ModificationArcsActive) {
        ChangeEtatEdition(m, "Rien");
      } else {
        RelacheOutilsPourEdition(m);
        ChangeEtatEdition(m, "Arcs");
        f.BoutonsEnfonces[10] = false;
        f.BoutonsEnfonces[8] = false;
      }
      break;
    case kToucheOutilsRelaches:
      // The zoom-cursor item keeps its tick: a click with no picking flag
      // still zooms afterwards.
      f.BoutonsEnfonces[8] = false;
      f.BoutonsEnfonces[10] = false;
      o.OutilSouris = "Aucun";
      ChangeEtatEdition(m, "Rien");
      break;
    default:
      break;
  }

  // Every key leaves the view saved, so the next start shows it.
  EcritReglagesZoom(m);
  // Only the view keys redraw; the editing keys and key 99 change no coordinates.
  if (redessine) {
    EffaceImages(m);
    CalculeCoordonneesEcran(m);
    // The horizontal rotation, about its centre node, is applied before the vertical one on the
    // freshly computed coordinates.
    AppliqueRotationHorizontale(m, a.AngleHorizontal, a.NoeudCentreRotation);
    AppliqueRotationVerticale(m, a.AngleVertical);
    RedessineCarte(m);
  }
  f.Rafraichit();
}

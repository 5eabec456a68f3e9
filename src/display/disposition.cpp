#include "display/disposition.h"

#include <cmath>

#include "display/image_vectorielle.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

// The pictures take the window's background colour when cleared.
constexpr TCouleur kFondImages = RGB(255, 255, 255);

// The controls of one surface: the picture, its frame and its scroll bars.
struct TGroupeImage {
  TControle& image;
  TControle& cadre;
  TBarreDefilement& horizontale;
  TBarreDefilement& verticale;
};

TGroupeImage GroupeIma(TFenetre& f) { return {f.Ima, f.ImaContientIma, f.HScroll2, f.VScroll2}; }
TGroupeImage GroupeImaVec(TFenetre& f) { return {f.ImaVec, f.ImaContientImaVec, f.HScroll1, f.VScroll1}; }

void Masque(TModele& m) {
  TFenetre& f = m.Affichage.Fenetre;
  m.Plateforme.BarreProgression(false, -1);
  f.HScroll1.Visible = f.VScroll1.Visible = false;
  f.HScroll2.Visible = f.VScroll2.Visible = false;
  f.ImaContientIma.Visible = f.ImaContientImaVec.Visible = false;
}

}  // namespace

void DisposeImages(TModele& m) {
  TFenetre& f = m.Affichage.Fenetre;
  const bool vectorielle = ImageVectorielleCourante(m);
  TGroupeImage s = vectorielle ? GroupeImaVec(f) : GroupeIma(f);
  TGroupeImage autre = vectorielle ? GroupeIma(f) : GroupeImaVec(f);
  const char* place = vectorielle ? "DansImaVec" : "DansIma";

  m.Plateforme.BarreProgression(false, -1);
  if (m.Affichage.PlaceImage != place) {
    // No background picture in the current surface: it fills the window.
    Masque(m);
    s.image.Hauteur = f.HauteurInterieure;
    s.image.Largeur = f.LargeurInterieure;
  } else {
    // The surface keeps the picture's size and scrolls inside its frame;
    // the bars stop short of the status bar, which overlaps the inner area.
    TControle& cadre = s.cadre;
    TBarreDefilement& h = s.horizontale;
    TBarreDefilement& v = s.verticale;
    cadre.Gauche = 0;
    cadre.Haut = 0;
    cadre.Largeur = std::fabs(f.LargeurInterieure - v.Largeur);
    cadre.Hauteur = std::fabs(f.HauteurInterieure - h.Hauteur);
    h.Haut = cadre.Hauteur - f.HauteurBarreEtat;
    h.Gauche = 0;
    h.Largeur = cadre.Largeur;
    v.Haut = 0;
    v.Gauche = cadre.Largeur;
    v.Hauteur = cadre.Hauteur - f.HauteurBarreEtat + h.Hauteur;
    h.Max = static_cast<int>(ArrondiPair(s.image.Largeur - cadre.Largeur));
    v.Max = static_cast<int>(ArrondiPair(s.image.Hauteur - cadre.Hauteur));
    h.Visible = s.image.Largeur > cadre.Largeur;
    v.Visible = s.image.Hauteur > cadre.Hauteur;
    cadre.Visible = true;
    autre.cadre.Visible = false;
    autre.horizontale.Visible = false;
    autre.verticale.Visible = false;
  }
  // The scroll values are left as they are: the surface goes back to the
  // corner while a bar may still show its old value until it is moved.
  s.image.Gauche = 0;
  s.image.Haut = 0;
  s.image.Visible = true;
  autre.image.Visible = false;
  f.Rafraichit();
}

void MasqueImages(TModele& m) {
  Masque(m);
  m.Affichage.Fenetre.Rafraichit();
}

void EffaceImages(TModele& m) {
  TAffichage& a = m.Affichage;
  if (a.Ima) a.Ima->Efface(kFondImages);
  if (a.ImaVec) a.ImaVec->Efface(kFondImages);
  EffaceMetafichier(m);
  if (a.SupprimeImageVectorielle) a.SupprimeImageVectorielle();
}

void BasculeImageVectorielle(TModele& m) {
  const bool etaitCoche = ImageVectorielleCourante(m);
  m.Menus.Coche("menImageVectorielle", !etaitCoche);
  m.Plateforme.TextePanneau(4, etaitCoche ? "Bitmap " : "MétaFichier ");
  DisposeImages(m);
}

void DefileImage(TModele& m, const std::string& barre, int valeur) {
  TFenetre& f = m.Affichage.Fenetre;
  if (barre == "HScroll1") {
    f.HScroll1.Valeur = valeur;
    f.ImaVec.Gauche = -valeur;
  } else if (barre == "VScroll1") {
    f.VScroll1.Valeur = valeur;
    f.ImaVec.Haut = -valeur;
  } else if (barre == "HScroll2") {
    f.HScroll2.Valeur = valeur;
    f.Ima.Gauche = -valeur;
  } else if (barre == "VScroll2") {
    f.VScroll2.Valeur = valeur;
    f.Ima.Haut = -valeur;
  } else {
    return;
  }
  f.Rafraichit();
}

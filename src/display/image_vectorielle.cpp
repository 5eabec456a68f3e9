#include "display/image_vectorielle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "display/metafichier.h"
#include "display/noeuds.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

TImageVectorielle& Image(TModele& m) { return m.ImageVectorielle; }

void RejoueTrait(const TTraitVectoriel& t, TSurface& s, TCouleur couleurTexte) {
  using G = TTraitVectoriel::TGenre;
  if (t.genre == G::Texte) {
    s.FixePolice(t.police);
    s.FixeCouleur(couleurTexte);
    if (!t.points.empty()) s.Texte(t.points[0].X, t.points[0].Y, t.texte);
    return;
  }
  // The surfaces have no null pen: an outline in the fill colour looks the same.
  s.FixeCouleur(t.plumeNulle ? t.couleurBrosse : t.couleurPlume);
  s.FixeEpaisseur(t.plumeNulle ? 0 : t.epaisseur);
  s.FixeRemplissage(t.couleurBrosse, TStyleRemplissage::Plein);
  switch (t.genre) {
    case G::Ligne:
      if (t.points.size() >= 2) s.Ligne(t.points[0].X, t.points[0].Y, t.points[1].X, t.points[1].Y);
      break;
    case G::Ellipse:
      // An empty box draws nothing on the device.
      if (t.points.size() >= 2 && t.points[0].X != t.points[1].X && t.points[0].Y != t.points[1].Y)
        s.Ellipse(t.points[0].X, t.points[0].Y, t.points[1].X, t.points[1].Y);
      break;
    case G::Polyligne:
    case G::Polygone: {
      std::vector<TPoint> p;
      p.reserve(t.points.size());
      for (const auto& q : t.points) p.push_back({static_cast<double>(q.X), static_cast<double>(q.Y)});
      if (t.genre == G::Polyligne)
        s.Polyligne(p);
      else
        s.Polygone(p);
      break;
    }
    case G::Texte:
      break;
  }
}

// Every mirrored primitive ends here: recorded inside a bracket, drawn on
// ImaVec outside one, lost before the first closing.
void Dessine(TModele& m, TTraitVectoriel&& t) {
  TImageVectorielle& iv = Image(m);
  switch (iv.ContexteMetafichier) {
    case TContexteMetafichier::Enregistrement:
      iv.EnCours.push_back(std::move(t));
      break;
    case TContexteMetafichier::ImaVec:
      if (m.Affichage.ImaVec) {
        const TListeTraits un{std::move(t)};
        RejoueTraits(un, *m.Affichage.ImaVec);
      }
      break;
    case TContexteMetafichier::Aucun:
      break;
  }
}

}  // namespace

bool ImageVectorielleCourante(TModele& m) { return m.Menus.EstCoche("menImageVectorielle"); }

void OuvreMetafichier(TModele& m) {
  TImageVectorielle& iv = Image(m);
  // An opening inside an open bracket would abandon the strokes recorded so
  // far: it goes on with the same recording instead.
  if (iv.ContexteMetafichier == TContexteMetafichier::Enregistrement) return;
  iv.EnCours.clear();
  if (iv.MetaFichier) {
    iv.EnCours = std::move(*iv.MetaFichier);
    iv.MetaFichier.reset();
  }
  iv.ContexteMetafichier = TContexteMetafichier::Enregistrement;
}

void FermeMetafichier(TModele& m) {
  TImageVectorielle& iv = Image(m);
  // A closing without an opening would lose the image held.
  if (iv.ContexteMetafichier != TContexteMetafichier::Enregistrement) return;
  iv.MetaFichier = std::move(iv.EnCours);
  iv.EnCours.clear();
  iv.ContexteMetafichier = TContexteMetafichier::ImaVec;
  if (m.Affichage.ImaVec) {
    RejoueTraits(*iv.MetaFichier, *m.Affichage.ImaVec);
    m.Affichage.ImaVec->Rafraichit();
  }
}

void EffaceMetafichier(TModele& m) { Image(m).Efface(); }

void TraceLigneVectorielle(TModele& m, double x1, double y1, double x2, double y2, TCouleur couleur,
                           int epaisseur) {
  if (!PointFini(x1, y1) || !PointFini(x2, y2)) return;
  TTraitVectoriel t;
  t.genre = TTraitVectoriel::TGenre::Ligne;
  t.points = {{EnEntier(x1), EnEntier(y1)}, {EnEntier(x2), EnEntier(y2)}};
  t.epaisseur = epaisseur;
  t.couleurPlume = couleur;
  t.couleurBrosse = RGB(255, 255, 255);
  Dessine(m, std::move(t));
}

void TraceCercleVectoriel(TModele& m, double& x, double& y, double rayon, TCouleur remplissage,
                          TCouleur contour, int epaisseur) {
  x = ArrondiPair(x);
  y = ArrondiPair(y);
  if (!PointFini(x, y) || !std::isfinite(rayon)) return;
  const int32_t g = EnEntier(x - rayon), h = EnEntier(y - rayon);
  const int32_t d = EnEntier(x + rayon), b = EnEntier(y + rayon);
  // A circle of no size draws nothing on the device: not worth a record.
  if (g == d || h == b) return;
  TTraitVectoriel t;
  t.genre = TTraitVectoriel::TGenre::Ellipse;
  t.points = {{std::min(g, d), std::min(h, b)}, {std::max(g, d), std::max(h, b)}};
  t.epaisseur = epaisseur;
  t.couleurPlume = contour;
  t.couleurBrosse = remplissage;
  Dessine(m, std::move(t));
}

void TraceTriangleVectoriel(TModele& m, TCouleur couleur) {
  TTraitVectoriel t;
  t.genre = TTraitVectoriel::TGenre::Polygone;
  t.points = m.Affichage.PointsPolygone;
  t.plumeNulle = true;
  t.epaisseur = 0;
  t.couleurPlume = 0;
  t.couleurBrosse = couleur;
  Dessine(m, std::move(t));
}

std::string CoupeTexteVectoriel(const std::string& texte) {
  // Blanks are single bytes in UTF-8 and no multi-byte character holds
  // one, so the byte search finds the same cut as a character search.
  const std::size_t p = texte.find("  ", 1);
  if (p == std::string::npos) return texte;
  return texte.substr(0, p);
}

void EcritTexteVectoriel(TModele& m, std::string& texte, double x, double y) {
  texte = CoupeTexteVectoriel(texte);
  if (texte.empty() || !PointFini(x, y)) return;
  TTraitVectoriel t;
  t.genre = TTraitVectoriel::TGenre::Texte;
  t.points = {{EnEntier(x), EnEntier(y)}};
  t.texte = texte;
  if (m.Affichage.Ima) t.police = m.Affichage.Ima->Police();
  Dessine(m, std::move(t));
}

void RejoueTraits(const TListeTraits& traits, TSurface& s) {
  const TCouleur couleur = s.Couleur();
  const int epaisseur = s.Epaisseur();
  const TCouleur remplissage = s.CouleurRemplissage();
  const TStyleRemplissage style = s.StyleRemplissage();
  const TPolice police = s.Police();
  for (const auto& t : traits) RejoueTrait(t, s, couleur);
  s.FixeCouleur(couleur);
  s.FixeEpaisseur(epaisseur);
  s.FixeRemplissage(remplissage, style);
  s.FixePolice(police);
}

void CopieMetafichier(TModele& m) {
  TImageVectorielle& iv = Image(m);
  if (!iv.MetaFichier) {
    m.Message = "Il n'y a pas de metafile à copier";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK);
    return;
  }
  const int32_t largeur = m.Affichage.ImaVec ? EnEntier(m.Affichage.ImaVec->Largeur()) : 0;
  const int32_t hauteur = m.Affichage.ImaVec ? EnEntier(m.Affichage.ImaVec->Hauteur()) : 0;
  if (!DimensionsMetafichierValides(largeur, hauteur)) {
    MontreErreurDimensionsMetafichier(m);
    return;
  }
  // Programs outside Windows read a metafile only in its placeable form.
  const std::vector<uint8_t> octets = OctetsMetafichier(*iv.MetaFichier, largeur, hauteur, false);
  const TListeTraits& image = *iv.MetaFichier;
  m.Plateforme.CopieImage(octets, largeur, hauteur, [&image](TSurface& s) { RejoueTraits(image, s); });
}

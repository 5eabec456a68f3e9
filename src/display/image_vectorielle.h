// The vector image: every stroke drawn on the bitmap surface is recorded a
// second time, while "Image &vectorielle" is ticked, into a display list of
// our own that is replayed on the vector surface, saved as a placeable
// Windows metafile and copied to the clipboard.
//
// Recording is cumulative: a bracket OuvreMetafichier ... FermeMetafichier
// takes the image recorded so far, appends its strokes and, on closing,
// plays the whole image on ImaVec. Brackets are paired and not nested.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/affichage.h"
#include "platform/surface.h"

struct TModele;

// One recorded stroke with the pen, brush and font it was drawn with.
// Coordinates are the whole pixels handed to the device.
struct TTraitVectoriel {
  enum class TGenre { Ligne, Polyligne, Ellipse, Polygone, Texte };
  TGenre genre = TGenre::Ligne;
  std::vector<TPointEcran> points;  // Ellipse: the two corners of its box
  bool plumeNulle = false;          // no outline (the relief triangles)
  int epaisseur = 1;
  TCouleur couleurPlume = 0;
  TCouleur couleurBrosse = RGB(255, 255, 255);
  std::string texte;  // UTF-8; the file holds it in Windows-1252
  TPolice police;

  bool operator==(const TTraitVectoriel&) const = default;
};

using TListeTraits = std::vector<TTraitVectoriel>;

// Where the mirrored primitives draw.
enum class TContexteMetafichier {
  Aucun,           // no bracket was ever closed: strokes go nowhere
  Enregistrement,  // a bracket is open: strokes are recorded
  ImaVec           // straight onto the vector surface, not recorded
};

enum class TEtatImageVectorielle { Vide, Enregistrement, Fermee };

struct TImageVectorielle {
  std::optional<TListeTraits> MetaFichier;  // the closed image; none = handle 0
  TListeTraits EnCours;                     // the recording of the open bracket
  TContexteMetafichier ContexteMetafichier = TContexteMetafichier::Aucun;

  // Back to empty: the clearing of the drawing.
  void Efface() {
    MetaFichier.reset();
    EnCours.clear();
  }

  TEtatImageVectorielle Etat() const {
    if (ContexteMetafichier == TContexteMetafichier::Enregistrement) return TEtatImageVectorielle::Enregistrement;
    return MetaFichier ? TEtatImageVectorielle::Fermee : TEtatImageVectorielle::Vide;
  }
};

// True while "Image &vectorielle" is ticked: drawing routines then mirror
// their strokes into the vector image.
bool ImageVectorielleCourante(TModele& m);

void OuvreMetafichier(TModele& m);
void FermeMetafichier(TModele& m);
// Deletes the recorded image (the clearing of the drawing): back to empty.
void EffaceMetafichier(TModele& m);

// The mirrored shapes leave out, as the bitmap ones do, any that has a
// point that is no number (see PointFini).
void TraceLigneVectorielle(TModele& m, double x1, double y1, double x2, double y2, TCouleur couleur,
                           int epaisseur);
// x and y come back rounded to whole pixels, halves to even.
void TraceCercleVectoriel(TModele& m, double& x, double& y, double rayon, TCouleur remplissage,
                          TCouleur contour, int epaisseur);
// Fills the triangle of Affichage.PointsPolygone, without outline.
void TraceTriangleVectoriel(TModele& m, TCouleur couleur);
// The text comes back cut at its first double blank; the font is that of
// Ima, the colour the one in force where the image is played.
void EcritTexteVectoriel(TModele& m, std::string& texte, double x, double y);

// The cut rule of the vector text: the text up to its first double blank
// (one at the very start does not count); the whole text when there is none.
std::string CoupeTexteVectoriel(const std::string& texte);

// Plays a list of strokes on a surface, then gives the surface back the
// state it had. Texts take the colour the surface had before the replay.
void RejoueTraits(const TListeTraits& traits, TSurface& surface);

// Puts the vector image on the clipboard, as a placeable metafile and as a
// bitmap of the size of ImaVec.
void CopieMetafichier(TModele& m);

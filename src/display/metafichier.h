// The placeable Windows metafile of the vector image: our own writer, the
// file save, and a reader that parses the records back.
//
// File layout, little-endian: a 22-byte placeable header (key 0x9AC6CDD7,
// bounding box 0,0 .. w+1,h+1 at 144 units per inch, XOR checksum of its ten
// first words), then a standard metafile: an 18-byte header and records of
// (size in 16-bit words, function number, parameters), ending with the
// 3-word end record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/image_vectorielle.h"

struct TModele;

inline constexpr uint32_t kCleMetafichierPlacable = 0x9AC6CDD7;
inline constexpr int32_t kCoteMaxMetafichier = 32766;  // w + 1 must fit a signed 16-bit field

// Function numbers of the records written.
enum TFonctionWmf : uint16_t {
  kWmfFin = 0x0000,
  kWmfSetMapMode = 0x0103,
  kWmfSelectObject = 0x012D,
  kWmfDeleteObject = 0x01F0,
  kWmfSetWindowOrg = 0x020B,
  kWmfSetWindowExt = 0x020C,
  kWmfLineTo = 0x0213,
  kWmfMoveTo = 0x0214,
  kWmfCreatePenIndirect = 0x02FA,
  kWmfCreateFontIndirect = 0x02FB,
  kWmfCreateBrushIndirect = 0x02FC,
  kWmfPolygon = 0x0324,
  kWmfPolyline = 0x0325,
  kWmfEllipse = 0x0418,
  kWmfTextOut = 0x0521,
};

inline constexpr int16_t kModeAnisotrope = 8;

struct TEnTeteMetafichierPlacable {
  uint32_t cle = kCleMetafichierPlacable;
  uint16_t metafichier = 0;
  int16_t gauche = 0, haut = 0, droite = 0, bas = 0;
  uint16_t unitesParPouce = 144;
  uint32_t reserve = 0;
  uint16_t sommeControle = 0;
};

// Exclusive or of the ten 16-bit words before the checksum field.
uint16_t SommeControleMetafichier(const TEnTeteMetafichierPlacable& e);

bool DimensionsMetafichierValides(int32_t largeur, int32_t hauteur);

// Coordinates and sizes handed to the device are 32-bit integers, rounded
// halves to even; a value beyond the range is pinned to it rather than
// wrapped.
int32_t EnEntier(double v);
void MontreErreurDimensionsMetafichier(TModele& m);

// The placeable metafile of the strokes, with a window of largeur x hauteur
// from (0, 0); the mapping mode record is written only when asked (the file
// save asks, the clipboard copy does not). The dimensions must be valid.
std::vector<uint8_t> OctetsMetafichier(const TListeTraits& traits, int32_t largeur, int32_t hauteur,
                                       bool modeAnisotrope);

// Writes the image to the file through a temporary file in the same folder
// renamed over it, so an existing file is replaced whole or left as it was.
// Checks first that there is an image and that its size fits; every
// failure is shown and gives false.
bool EnregistreMetafichier(TModele& m, const std::string& fichier, const TListeTraits* metafichier,
                           int32_t largeur, int32_t hauteur);

// ---- Reading back ----

struct TEnregistrementWmf {
  uint16_t fonction = 0;
  std::vector<uint8_t> parametres;  // the bytes after the function number
  int16_t Mot(std::size_t i) const;  // i-th 16-bit parameter
};

struct TMetafichierLu {
  TEnTeteMetafichierPlacable placable;
  uint16_t type = 0, tailleEnTete = 0, version = 0;
  uint32_t tailleMots = 0;       // whole metafile, header included
  uint16_t nbObjets = 0;         // handle-table size needed
  uint32_t plusGrandEnregistrement = 0;  // in words
  std::vector<TEnregistrementWmf> enregistrements;  // end record included
  TListeTraits traits;           // the strokes, objects resolved
  int fenetreX = 0, fenetreY = 0, fenetreLargeur = 0, fenetreHauteur = 0;
  int modeProjection = 0;        // 0 when no mapping mode record
};

// Parses a placeable metafile; nullopt with the reason in `erreur` when the
// bytes are not one (bad key or checksum, a record running past the end,
// an unknown object, no end record...).
std::optional<TMetafichierLu> LitMetafichier(const std::vector<uint8_t>& octets, std::string* erreur = nullptr);

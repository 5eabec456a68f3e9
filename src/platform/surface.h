// A GDI-like drawing surface: the core draws only through it. The Qt
// program paints it on a persistent image; the vector-image recorder keeps
// the same strokes; tests record them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A colour as the files and settings hold it: red + 256 green + 65536 blue.
using TCouleur = uint32_t;

inline constexpr TCouleur RGB(int r, int g, int b) {
  return static_cast<TCouleur>(r) | (static_cast<TCouleur>(g) << 8) | (static_cast<TCouleur>(b) << 16);
}
inline constexpr int Rouge(TCouleur c) { return c & 0xFF; }
inline constexpr int Vert(TCouleur c) { return (c >> 8) & 0xFF; }
inline constexpr int Bleu(TCouleur c) { return (c >> 16) & 0xFF; }

enum class TStyleRemplissage { Plein, Transparent, Hachures };

struct TPoint {
  double x = 0;
  double y = 0;
};

struct TPolice {
  std::string nom = "Arial";
  double taille = 8;  // points
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  bool barre = false;  // strikeout
  bool operator==(const TPolice&) const = default;
};

class TSurface {
 public:
  virtual ~TSurface() = default;

  // ---- State (every state readable back) ----
  virtual void FixeCouleur(TCouleur c) = 0;  // pen and text
  virtual TCouleur Couleur() const = 0;
  virtual void FixeEpaisseur(int largeur) = 0;
  virtual int Epaisseur() const = 0;
  virtual void FixeRemplissage(TCouleur c, TStyleRemplissage style) = 0;
  virtual TCouleur CouleurRemplissage() const = 0;
  virtual TStyleRemplissage StyleRemplissage() const = 0;
  virtual void FixePolice(const TPolice& police) = 0;
  virtual TPolice Police() const = 0;

  // ---- Strokes, in the surface's own units ----
  virtual void Ligne(double x1, double y1, double x2, double y2) = 0;
  virtual void Polyligne(const std::vector<TPoint>& points) = 0;
  virtual void Ellipse(double gauche, double haut, double droite, double bas) = 0;  // bounding box
  virtual void Polygone(const std::vector<TPoint>& points) = 0;
  virtual void Texte(double x, double y, const std::string& texte) = 0;  // top-left anchor
  virtual void Efface(TCouleur fond) = 0;

  virtual double Largeur() const = 0;
  virtual double Hauteur() const = 0;

  // Shows on screen what was drawn since the last refresh; drawing routines
  // call it once at their end, not per stroke.
  virtual void Rafraichit() {}

  // Saves the image as a Windows bitmap file, replacing one of that name
  // only once written whole; false when it could not be saved, `raison`
  // then telling why (left empty when the surface keeps no image).
  virtual bool EnregistreBMP(const std::string& chemin, std::string& raison) {
    (void)chemin;
    (void)raison;
    return false;
  }
};

// A drawing surface painted on a persistent image: what is drawn stays
// until it is cleared, as with a picture box that redraws itself.
#pragma once

#include <QImage>
#include <functional>

#include "platform/style_trait.h"
#include "platform/surface.h"

class TSurfaceQt : public TSurface, public TSurfaceStyleTrait {
 public:
  TSurfaceQt(int largeur, int hauteur);
  void Redimensionne(int largeur, int hauteur);
  const QImage& Image() const { return image_; }
  // A picture laid under the drawing: clearing paints it back, as a picture
  // box keeps its picture under what is drawn on it.
  void FixeFond(const QImage& fond);
  // Called after every change of the image, so the widget showing it repaints.
  std::function<void()> surModification;

  void FixeCouleur(TCouleur c) override { couleur_ = c; }
  TCouleur Couleur() const override { return couleur_; }
  void FixeEpaisseur(int largeur) override { epaisseur_ = largeur; }
  int Epaisseur() const override { return epaisseur_; }
  void FixeRemplissage(TCouleur c, TStyleRemplissage style) override {
    remplissage_ = c;
    style_ = style;
  }
  TCouleur CouleurRemplissage() const override { return remplissage_; }
  TStyleRemplissage StyleRemplissage() const override { return style_; }
  void FixePolice(const TPolice& police) override { police_ = police; }
  TPolice Police() const override { return police_; }
  void FixeStyleTrait(TStyleTrait style) override { trait_ = style; }
  TStyleTrait StyleTrait() const override { return trait_; }

  void Ligne(double x1, double y1, double x2, double y2) override;
  void Polyligne(const std::vector<TPoint>& points) override;
  void Ellipse(double gauche, double haut, double droite, double bas) override;
  void Polygone(const std::vector<TPoint>& points) override;
  void Texte(double x, double y, const std::string& texte) override;
  void Efface(TCouleur fond) override;
  double Largeur() const override { return image_.width(); }
  double Hauteur() const override { return image_.height(); }
  bool EnregistreBMP(const std::string& chemin, std::string& raison) override;

 private:
  void Modifiee() {
    if (surModification) surModification();
  }
  QImage image_;
  QImage fond_;
  TCouleur couleur_ = 0;
  int epaisseur_ = 1;
  TCouleur remplissage_ = 0;
  TStyleRemplissage style_ = TStyleRemplissage::Transparent;
  TPolice police_;
  TStyleTrait trait_ = TStyleTrait::Plein;
};

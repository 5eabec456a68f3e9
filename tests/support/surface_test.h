// A surface that records every stroke with the state it was drawn in.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/bmp.h"
#include "platform/surface.h"

// One recorded drawing call, stored with the pen colour, pen width and fill state that were
// current when it was made.
struct TTrait {
  std::string genre;  // "Ligne", "Polyligne", "Ellipse", "Polygone", "Texte", "Efface"
  std::vector<TPoint> points;
  std::string texte;
  TCouleur couleur = 0;
  int epaisseur = 1;
  TCouleur remplissage = 0;
  TStyleRemplissage style = TStyleRemplissage::Transparent;
};

// Records drawing calls in `traits` instead of painting. The setters only store state, which later
// strokes copy and the getters return.
class TSurfaceTest : public TSurface {
 public:
  TSurfaceTest(double largeur = 1000, double hauteur = 800) : largeur_(largeur), hauteur_(hauteur) {}
  std::vector<TTrait> traits;

  void FixeCouleur(TCouleur c) override { couleur_ = c; }
  TCouleur Couleur() const override { return couleur_; }
  void FixeEpaisseur(int l) override { epaisseur_ = l; }
  int Epaisseur() const override { return epaisseur_; }
  void FixeRemplissage(TCouleur c, TStyleRemplissage s) override {
    remplissage_ = c;
    style_ = s;
  }
  TCouleur CouleurRemplissage() const override { return remplissage_; }
  TStyleRemplissage StyleRemplissage() const override { return style_; }
  void FixePolice(const TPolice& p) override { police_ = p; }
  TPolice Police() const override { return police_; }

  void Ligne(double x1, double y1, double x2, double y2) override { Ajoute("Ligne", {{x1, y1}, {x2, y2}}); }
  void Polyligne(const std::vector<TPoint>& p) override { Ajoute("Polyligne", p); }
  void Ellipse(double g, double h, double d, double b) override { Ajoute("Ellipse", {{g, h}, {d, b}}); }
  void Polygone(const std::vector<TPoint>& p) override { Ajoute("Polygone", p); }
  void Texte(double x, double y, const std::string& t) override { Ajoute("Texte", {{x, y}}, t); }
  // Clearing discards all earlier strokes, so after a redraw `traits` holds only what followed the
  // last clear, starting with the "Efface" stroke itself.
  void Efface(TCouleur fond) override {
    traits.clear();
    Ajoute("Efface", {}, "", fond);
  }
  double Largeur() const override { return largeur_; }
  double Hauteur() const override { return hauteur_; }
  void Rafraichit() override { ++rafraichissements; }
  int rafraichissements = 0;
  // A white bitmap of the surface's size; `echecBMP` makes the save fail.
  bool EnregistreBMP(const std::string& chemin, std::string& raison) override {
    // The path is recorded even when the save is made to fail. Otherwise each row callback fills
    // its 3×width bytes with 255, which gives a white row in BGR order.
    bmpEnregistres.push_back(chemin);
    if (echecBMP) return false;
    return EcritBMP(
        chemin, static_cast<int>(largeur_), static_cast<int>(hauteur_),
        [this](int, uint8_t* bgr) { std::fill(bgr, bgr + 3 * static_cast<int>(largeur_), 255); }, raison);
  }
  bool echecBMP = false;
  std::vector<std::string> bmpEnregistres;

 private:
  // The two letters 'E','f' tell "Efface" apart from "Ellipse". Only the clear stroke takes the
  // given background as its colour; every other stroke takes the current pen colour. Width, fill
  // colour and fill style always come from the current state.
  void Ajoute(const char* genre, std::vector<TPoint> p, const std::string& t = "", TCouleur c = 0) {
    traits.push_back({genre, std::move(p), t, genre[0] == 'E' && genre[1] == 'f' ? c : couleur_, epaisseur_,
                      remplissage_, style_});
  }
  double largeur_, hauteur_;
  TCouleur couleur_ = 0;
  int epaisseur_ = 1;
  TCouleur remplissage_ = 0;
  TStyleRemplissage style_ = TStyleRemplissage::Transparent;
  // The font is only stored and returned; strokes do not record it.
  TPolice police_;
};

// A drawing surface for the benchmarks.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

// A surface that keeps nothing but a sum of what it was given: the cost
// measured is the core's.
class TSurfaceMuette : public TSurface {
 public:
  void FixeCouleur(TCouleur c) override { c_ = c; }
  TCouleur Couleur() const override { return c_; }
  void FixeEpaisseur(int e) override { e_ = e; }
  int Epaisseur() const override { return e_; }
  void FixeRemplissage(TCouleur, TStyleRemplissage) override {}
  TCouleur CouleurRemplissage() const override { return 0; }
  TStyleRemplissage StyleRemplissage() const override { return TStyleRemplissage::Plein; }
  void FixePolice(const TPolice&) override {}
  TPolice Police() const override { return {}; }
  void Ligne(double x1, double, double, double) override { somme_ += x1; }
  void Polyligne(const std::vector<TPoint>&) override {}
  void Ellipse(double g, double, double, double) override { somme_ += g; }
  void Polygone(const std::vector<TPoint>& p) override { somme_ += static_cast<double>(p.size()); }
  void Texte(double, double, const std::string&) override {}
  void Efface(TCouleur) override {}
  double Largeur() const override { return 577; }
  double Hauteur() const override { return 33; }
  double somme_ = 0;

 private:
  TCouleur c_ = 0;
  int e_ = 1;
};

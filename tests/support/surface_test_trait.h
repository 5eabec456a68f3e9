// The recording surface that also takes the line style: the style of each
// line drawn is kept beside the strokes, in the order of the lines.
#pragma once

#include <vector>

#include "platform/style_trait.h"
#include "support/surface_test.h"

class TSurfaceTestTrait : public TSurfaceTest, public TSurfaceStyleTrait {
 public:
  using TSurfaceTest::TSurfaceTest;
  std::vector<TStyleTrait> stylesLignes;

  void FixeStyleTrait(TStyleTrait s) override { trait_ = s; }
  TStyleTrait StyleTrait() const override { return trait_; }
  void Ligne(double x1, double y1, double x2, double y2) override {
    TSurfaceTest::Ligne(x1, y1, x2, y2);
    stylesLignes.push_back(trait_);
  }
  void Efface(TCouleur fond) override {
    TSurfaceTest::Efface(fond);
    stylesLignes.clear();
  }

 private:
  TStyleTrait trait_ = TStyleTrait::Plein;
};

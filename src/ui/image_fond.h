// Reads a background picture for the main window's drawing surfaces:
// bitmaps (BMP, GIF, JPEG, PNG) through Qt's image readers, Windows
// metafiles through our own reader, their strokes replayed as the picture.
#pragma once

#include <QObject>

#include "display/calage_image.h"

class TSurfaceQt;

// A child of the window, which owns the two surfaces.
class TChargeurImageFondQt : public QObject, public TChargeurImageFond {
 public:
  TChargeurImageFondQt(TSurfaceQt& ima, TSurfaceQt& imaVec, QObject* parent)
      : QObject(parent), ima_(ima), imaVec_(imaVec) {}
  std::optional<std::pair<int, int>> Charge(const std::string& fichier, bool vectorielle) override;

 private:
  TSurfaceQt& ima_;
  TSurfaceQt& imaVec_;
};

// The background picture under the drawing and the calibration that fits
// the view to it: "Charge une &image en fond..." loads the picture and asks
// which calibration follows; then each click on the drawing goes to
// CaleImageDeFond until a fit succeeds.
#pragma once

#include <optional>
#include <string>
#include <utility>

struct TModele;

// The Qt half reads the pictures: bitmaps through the image readers,
// metafiles through our own reader, laid as the background of Ima or ImaVec.
class TChargeurImageFond {
 public:
  virtual ~TChargeurImageFond() = default;
  // The picture's size in pixels once it lies under the surface; nothing,
  // with nothing changed, when the file is not a picture it can read.
  virtual std::optional<std::pair<int, int>> Charge(const std::string& fichier, bool vectorielle) = 0;
};

void menChargeImageFond_Click(TModele& m, TChargeurImageFond& chargeur);

// One click of the calibration, at (x, y) pixels of the drawing: the first
// two name the reference nodes and mark their places in the picture, each
// later one fits the view to them.
void CaleImageDeFond(TModele& m, float x, float y);

// Registers the command and plugs the calibration into the mouse tools.
void InstalleCommandeImageFond(TModele& m, TChargeurImageFond& chargeur);

// The background pictures the window can read: bitmaps through Qt's image
// readers, metafiles through our own reader; anything else is refused and
// leaves the surface as it was.
#include "ui/image_fond.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <fstream>
#include <string>

#include "display/image_vectorielle.h"
#include "display/metafichier.h"
#include "platform/qt/surface_qt.h"
#include "support/dossier_temporaire.h"

namespace {

// Saves one 120 by 80 picture in each bitmap format the Qt build can write, adds a metafile of the
// same size and a text file, then loads each case and checks the size returned, the size the
// surface takes, and that the picture is still there after a clear.
TEST(ChargeurImageFond, SelonLeFichier) {
  TDossierTemporaire d;
  QImage carte(120, 80, QImage::Format_RGB32);
  carte.fill(Qt::white);
  // The twenty red pixels on row 40 give every bitmap dark marks for the count at the end.
  for (int x = 10; x < 30; ++x) carte.setPixelColor(x, 40, QColor(200, 0, 0));
  struct Cas {
    std::string fichier;
    bool vectorielle;
    bool lisible;
  };
  std::vector<Cas> cas;
  for (const char* format : {"bmp", "jpg", "png", "gif"}) {
    if (!QImageWriter::supportedImageFormats().contains(format)) continue;  // GIF needs its plugin
    const std::string f = d / (std::string("carte.") + format);
    ASSERT_TRUE(carte.save(QString::fromStdString(f), format)) << format;
    cas.push_back({f, false, true});
  }
  TTraitVectoriel trait;
  trait.points = {{10, 20}, {100, 60}};
  trait.couleurPlume = RGB(0, 0, 255);
  // One blue line from (10, 20) to (100, 60) in a 120 by 80 frame, so the metafile has the
  // bitmaps' size and marks of its own.
  const std::vector<uint8_t> wmf = OctetsMetafichier({trait}, 120, 80, true);
  std::ofstream(d / "carte.wmf", std::ios::binary).write(reinterpret_cast<const char*>(wmf.data()),
                                                         static_cast<std::streamsize>(wmf.size()));
  cas.push_back({d / "carte.wmf", true, true});
  d.Ecrit("texte.txt", "pas une image\r\n");
  // The same text file is tried as a bitmap and then as a metafile; both must be refused.
  cas.push_back({d / "texte.txt", false, false});
  cas.push_back({d / "texte.txt", true, false});
  cas.push_back({d / "carte.png", true, false});  // a bitmap is not a metafile

  for (const Cas& c : cas) {
    // Fresh 50 by 50 surfaces for each case, so a refused file shows as a surface still at 50 by
    // 50.
    TSurfaceQt ima(50, 50), imaVec(50, 50);
    TChargeurImageFondQt chargeur(ima, imaVec, nullptr);
    const auto taille = chargeur.Charge(c.fichier, c.vectorielle);
    // Only the surface of the requested kind is checked: imaVec for a metafile, ima for a bitmap.
    TSurfaceQt& s = c.vectorielle ? imaVec : ima;
    ASSERT_EQ(taille.has_value(), c.lisible) << c.fichier;
    if (!c.lisible) {
      EXPECT_EQ(s.Image().size(), QSize(50, 50)) << c.fichier;
      continue;
    }
    EXPECT_EQ(*taille, std::make_pair(120, 80)) << c.fichier;
    EXPECT_EQ(s.Image().size(), QSize(120, 80)) << c.fichier;
    // Clearing keeps the picture under the drawing.
    s.Efface(RGB(255, 255, 255));
    int marques = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 120; ++x) marques += s.Image().pixelColor(x, y).lightness() < 200;
    EXPECT_GT(marques, 10) << c.fichier;
  }
}

}  // namespace

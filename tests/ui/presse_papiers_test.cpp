/*
 * The platform's image copy must put the given bytes on the clipboard unchanged as a metafile,
 * beside a 40 x 30 bitmap drawn by the callback: red along row 10, white elsewhere.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "platform/qt/plateforme_qt.h"
#include "platform/surface.h"

namespace {

TEST(PressePapiers, MetafichierEtBitmapDuDessin) {
  TPlateformeQt p;
  const std::vector<uint8_t> octets{0xD7, 0xCD, 0xC6, 0x9A, 1, 2, 3};
  ASSERT_TRUE(p.CopieImage(octets, 40, 30, [](TSurface& s) {
    s.FixeCouleur(RGB(255, 0, 0));
    s.Ligne(0, 10, 39, 10);
  }));
  const QMimeData* d = QApplication::clipboard()->mimeData();
  ASSERT_NE(d, nullptr);
  const QByteArray wmf = d->data(QStringLiteral("image/x-wmf"));
  EXPECT_EQ(std::vector<uint8_t>(wmf.begin(), wmf.end()), octets);
  const QImage image = qvariant_cast<QImage>(d->imageData());
  ASSERT_EQ(image.size(), QSize(40, 30));
  EXPECT_EQ(image.pixelColor(20, 10), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 255, 255));
}

}  // namespace

/*
 * Loads a background picture into one of two surfaces: a vector file is parsed as a metafile and
 * its strokes replayed onto a surface the size of the metafile's window, any other file goes
 * through QImageReader. The picture becomes the background of imaVec_ or ima_ respectively, and
 * its width and height are returned.
 */
#include "ui/image_fond.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "display/image_vectorielle.h"
#include "display/metafichier.h"
#include "platform/qt/surface_qt.h"

namespace {

std::optional<QImage> LitMetafichierEnImage(const std::string& fichier) {
  QFile f(QString::fromStdString(fichier));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray octets = f.readAll();
  const std::vector<uint8_t> v(octets.begin(), octets.end());
  const std::optional<TMetafichierLu> lu = LitMetafichier(v);
  // An unreadable file, a failed parse or a window size of zero or less gives nullopt, so no empty
  // surface is ever built.
  if (!lu || lu->fenetreLargeur <= 0 || lu->fenetreHauteur <= 0) return std::nullopt;
  TSurfaceQt trace(lu->fenetreLargeur, lu->fenetreHauteur);
  RejoueTraits(lu->traits, trace);
  return trace.Image();
}

}  // namespace

std::optional<std::pair<int, int>> TChargeurImageFondQt::Charge(const std::string& fichier, bool vectorielle) {
  std::optional<QImage> image;
  if (vectorielle) {
    image = LitMetafichierEnImage(fichier);
  } else {
    QImageReader lecteur(QString::fromStdString(fichier));
    QImage lue = lecteur.read();
    if (!lue.isNull()) image = lue;
  }
  // On failure neither surface is touched.
  if (!image) return std::nullopt;
  TSurfaceQt& s = vectorielle ? imaVec_ : ima_;
  s.FixeFond(*image);
  return std::make_pair(image->width(), image->height());
}

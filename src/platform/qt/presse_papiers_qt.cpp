// The picture of the drawing on the clipboard: the placeable metafile for
// the programs that read one, and the same drawing as a bitmap.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "platform/qt/plateforme_qt.h"
#include "platform/qt/surface_qt.h"

bool TPlateformeQt::CopieImage(const std::vector<uint8_t>& metafichier, int largeur, int hauteur,
                               const std::function<void(TSurface&)>& dessine) {
  QClipboard* presse = QApplication::clipboard();
  if (!presse || largeur <= 0 || hauteur <= 0) return false;
  TSurfaceQt bitmap(largeur, hauteur);
  dessine(bitmap);
  auto* donnees = new QMimeData;
  const QByteArray octets(reinterpret_cast<const char*>(metafichier.data()), static_cast<qsizetype>(metafichier.size()));
  donnees->setData(QStringLiteral("image/x-wmf"), octets);
  donnees->setData(QStringLiteral("image/wmf"), octets);
  donnees->setImageData(bitmap.Image());
  presse->setMimeData(donnees);
  return true;
}

/*
 * Implements the drawing surface on a persistent QImage in RGB32, white when created. Each stroke
 * opens a QPainter on image_ through the PEINTRE macro, which sets the current pen, brush and line
 * style. It then draws, ends the painter and calls Modifiee so that the widget showing the image
 * repaints. FixeFond stores a background picture that Efface paints back. EnregistreBMP hands the
 * image row by row to EcritBMP.
 */
#include "platform/qt/surface_qt.h"

#include <QPainter>
#include <QPolygonF>

#include "platform/bmp.h"

namespace {

QColor Qc(TCouleur c) { return QColor(Rouge(c), Vert(c), Bleu(c)); }

}  // namespace

// The fill is needed because a new QImage's pixels are otherwise uninitialised.
TSurfaceQt::TSurfaceQt(int largeur, int hauteur) : image_(largeur, hauteur, QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

void TSurfaceQt::Redimensionne(int largeur, int hauteur) {
  // The old drawing stays at the top-left: a larger image gets white margins, and a smaller one
  // crops the right and bottom.
  QImage nouvelle(largeur, hauteur, QImage::Format_RGB32);
  nouvelle.fill(Qt::white);
  QPainter p(&nouvelle);
  p.drawImage(0, 0, image_);
  p.end();
  image_ = nouvelle;
  Modifiee();
}

// Opens a painter named p on image_, using the state set by the Fixe... calls, with antialiasing
// off. A width below 1 is drawn as 1, and the Transparent fill gives no brush, so shapes are drawn
// as outlines only. Each stroke method ends p itself before calling Modifiee.
#define PEINTRE                                                               \
  QPainter p(&image_);                                                        \
  p.setRenderHint(QPainter::Antialiasing, false);                             \
  p.setPen(QPen(Qc(couleur_), epaisseur_ < 1 ? 1 : epaisseur_,                  \
                trait_ == TStyleTrait::Pointille ? Qt::DotLine : Qt::SolidLine, \
                Qt::RoundCap, Qt::RoundJoin));                                \
  if (style_ == TStyleRemplissage::Plein)                                     \
    p.setBrush(Qc(remplissage_));                                             \
  else if (style_ == TStyleRemplissage::Hachures)                             \
    p.setBrush(QBrush(Qc(remplissage_), Qt::DiagCrossPattern));               \
  else                                                                        \
    p.setBrush(Qt::NoBrush);

void TSurfaceQt::Ligne(double x1, double y1, double x2, double y2) {
  PEINTRE
  p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  p.end();
  Modifiee();
}

void TSurfaceQt::Polyligne(const std::vector<TPoint>& points) {
  PEINTRE
  QPolygonF poly;
  for (const auto& pt : points) poly << QPointF(pt.x, pt.y);
  // The polyline stays open; Polygone closes the same points and fills them with the brush.
  p.drawPolyline(poly);
  p.end();
  Modifiee();
}

void TSurfaceQt::Ellipse(double gauche, double haut, double droite, double bas) {
  // The two corners are the bounding box, as TSurface's Ellipse takes it.
  PEINTRE
  p.drawEllipse(QRectF(QPointF(gauche, haut), QPointF(droite, bas)));
  p.end();
  Modifiee();
}

void TSurfaceQt::Polygone(const std::vector<TPoint>& points) {
  PEINTRE
  QPolygonF poly;
  for (const auto& pt : points) poly << QPointF(pt.x, pt.y);
  p.drawPolygon(poly);
  p.end();
  Modifiee();
}

void TSurfaceQt::Texte(double x, double y, const std::string& texte) {
  PEINTRE
  QFont f(QString::fromStdString(police_.nom));
  f.setPointSizeF(police_.taille > 0 ? police_.taille : 8);
  f.setBold(police_.gras);
  f.setItalic(police_.italique);
  f.setUnderline(police_.souligne);
  f.setStrikeOut(police_.barre);
  p.setFont(f);
  const QFontMetricsF fm(f);
  // TSurface anchors text at its top-left, but QPainter places it by its baseline, so y is moved
  // down by the ascent. For example, with an ascent of 10, Texte(5, 20, ...) puts the baseline at
  // y 30.
  p.drawText(QPointF(x, y + fm.ascent()), QString::fromStdString(texte));
  p.end();
  Modifiee();
}

void TSurfaceQt::Efface(TCouleur fond) {
  // Any background picture is laid back over the fill at the top-left; where it is smaller than
  // the image, the fill colour shows around it.
  image_.fill(Qc(fond));
  if (!fond_.isNull()) {
    QPainter p(&image_);
    p.drawImage(0, 0, fond_);
  }
  Modifiee();
}

void TSurfaceQt::FixeFond(const QImage& fond) {
  // The surface takes the picture's size; the old drawing is kept within the new bounds, and then
  // the opaque picture covers it entirely, since both are the same size.
  fond_ = fond.convertToFormat(QImage::Format_RGB32);
  Redimensionne(fond_.width(), fond_.height());
  QPainter p(&image_);
  p.drawImage(0, 0, fond_);
  p.end();
  Modifiee();
}

bool TSurfaceQt::EnregistreBMP(const std::string& chemin, std::string& raison) {
  // RGB888 holds each row as three bytes per pixel, red first; the callback fills one row of the
  // output for the row index it is given.
  const QImage rgb = image_.convertToFormat(QImage::Format_RGB888);
  return EcritBMP(chemin, rgb.width(), rgb.height(), [&rgb](int y, uint8_t* bgr) {
    // Red comes first in the image, blue first in the file.
    const uchar* p = rgb.constScanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      bgr[3 * x] = p[3 * x + 2];
      bgr[3 * x + 1] = p[3 * x + 1];
      bgr[3 * x + 2] = p[3 * x];
    }
  }, raison);
}

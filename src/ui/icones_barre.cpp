/*
 * Draws each toolbar image on a transparent 24×24 pixmap with an antialiased 2-pixel navy pen, the
 * shapes chosen by button index; Loupe and Fleche are pieces shared by several cases. An index
 * with no case, such as 0, 3 or 11, gives a blank transparent icon.
 */
#include "ui/icones_barre.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

constexpr int kTaille = 24;

void Loupe(QPainter& p) {
  p.drawEllipse(QRectF(3, 3, 12, 12));
  p.drawLine(QPointF(13.5, 13.5), QPointF(20, 20));
}

// Draws one upward arrow about the centre and turns it: with Qt's y axis pointing down, angle 90
// turns up into right, -90 into left, 180 into down.
void Fleche(QPainter& p, double angle) {
  p.translate(12, 12);
  p.rotate(angle);
  p.drawLine(QPointF(0, 8), QPointF(0, -6));
  // The head is filled with the pen's colour; painter state is not restored, which holds only
  // because each caller stops drawing after the arrow.
  p.setBrush(p.pen().color());
  p.drawPolygon(QPolygonF({QPointF(0, -9), QPointF(-5, -3), QPointF(5, -3)}));
}

}  // namespace

QIcon IconeBarreDOutils(int index) {
  QPixmap image(kTaille, kTaille);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 128), 2));
  switch (index) {
    case 1:
    case 2:
      Loupe(p);
      p.drawLine(QPointF(6, 9), QPointF(12, 9));
      // Index 1 leaves a minus in the lens; index 2 adds the vertical stroke to make a plus.
      if (index == 2) p.drawLine(QPointF(9, 6), QPointF(9, 12));
      break;
    case 4: Fleche(p, 0); break;
    case 5: Fleche(p, -90); break;
    case 6: Fleche(p, 90); break;
    case 7: Fleche(p, 180); break;
    case 8:
      Loupe(p);
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(QPointF(9, 5), QPointF(9, 13));
      p.drawLine(QPointF(5, 9), QPointF(13, 9));
      break;
    case 9:
      // save and restore are needed because translate and rotate accumulate; each corner is the
      // same bracket turned another 90 degrees about the centre.
      for (int coin = 0; coin < 4; ++coin) {
        p.save();
        p.translate(12, 12);
        p.rotate(90 * coin);
        p.drawPolyline(QPolygonF({QPointF(-9, -4), QPointF(-9, -9), QPointF(-4, -9)}));
        p.restore();
      }
      p.drawEllipse(QRectF(9, 9, 6, 6));
      break;
    case 10:
      for (int sens = 0; sens < 4; ++sens) {
        p.save();
        p.translate(12, 12);
        p.rotate(90 * sens);
        p.drawLine(QPointF(0, 0), QPointF(0, -8));
        p.drawPolyline(QPolygonF({QPointF(-3, -5), QPointF(0, -9), QPointF(3, -5)}));
        p.restore();
      }
      break;
    case 12:
      p.setBrush(QColor(128, 0, 0));
      p.drawEllipse(QRectF(4, 8, 9, 9));
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(14, 14), QPointF(21, 4));
      break;
    case 13:
      p.drawLine(QPointF(5, 18), QPointF(17, 6));
      p.setBrush(QColor(128, 0, 0));
      p.drawEllipse(QRectF(2, 15, 6, 6));
      p.drawEllipse(QRectF(14, 3, 6, 6));
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(14, 21), QPointF(21, 13));
      break;
    default: break;
  }
  // Painting must end before the pixmap is wrapped in the icon.
  p.end();
  return QIcon(image);
}

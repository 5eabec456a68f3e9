/*
 * Shows a TSurfaceQt and forwards mouse events through surSouris with bit-coded buttons and
 * modifier keys. The surface's surModification callback asks for a repaint, and each paint copies
 * the changed rectangle from the surface's image.
 */
#include "ui/image_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Buttons combine as bits: left and middle held together give 1 | 4 = 5.
int CodeBoutons(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int CodeTouches(Qt::KeyboardModifiers k) {
  return (k & Qt::ShiftModifier ? 1 : 0) | (k & Qt::ControlModifier ? 2 : 0) | (k & Qt::AltModifier ? 4 : 0);
}

}  // namespace

TImageSurface::TImageSurface(TSurfaceQt& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  // Every paint fills its whole rectangle itself, white and then the image, so Qt need not erase
  // it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Panel 3 follows the cursor with or without a button held.
  setMouseTracking(true);
  surface_.surModification = [this] { update(); };
}

void TImageSurface::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // The white fill covers any part of the widget larger than the surface's image.
  p.fillRect(e->rect(), Qt::white);
  p.drawImage(e->rect().topLeft(), surface_.Image(), e->rect());
}

void TImageSurface::Transmet(TGenreSouris genre, int bouton, QMouseEvent* e) {
  // Accepted even with no handler, so the event never passes on to the parent.
  e->accept();
  if (!surSouris) return;
  const QPointF p = e->position();
  surSouris(genre, bouton, CodeTouches(e->modifiers()), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void TImageSurface::mousePressEvent(QMouseEvent* e) { Transmet(TGenreSouris::Appui, CodeBoutons(e->button()), e); }

void TImageSurface::mouseMoveEvent(QMouseEvent* e) {
  // A move has no single button of its own, so all the buttons held are sent; a press or release
  // sends only the one that changed.
  Transmet(TGenreSouris::Deplacement, CodeBoutons(e->buttons()), e);
}

void TImageSurface::mouseReleaseEvent(QMouseEvent* e) { Transmet(TGenreSouris::Relache, CodeBoutons(e->button()), e); }

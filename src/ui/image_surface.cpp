#include "ui/image_surface.h"

#include <QPaintEvent>
#include <QPainter>

TImageSurface::TImageSurface(TSurfaceQt& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.surModification = [this] { update(); };
}

void TImageSurface::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), Qt::white);
  p.drawImage(e->rect().topLeft(), surface_.Image(), e->rect());
}

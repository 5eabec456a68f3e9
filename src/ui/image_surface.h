// A picture box of the main window: shows a persistent drawing surface and
// repaints itself from it, so what is drawn stays until it is cleared.
#pragma once

#include <QWidget>

#include "platform/qt/surface_qt.h"

class TImageSurface : public QWidget {
  Q_OBJECT
 public:
  TImageSurface(TSurfaceQt& surface, QWidget* parent);
  TSurfaceQt& Surface() { return surface_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TSurfaceQt& surface_;
};

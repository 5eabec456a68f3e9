// A picture box of the main window: shows a persistent drawing surface and
// repaints itself from it, so what is drawn stays until it is cleared. Its
// mouse events go to the window with the button and key codes of the
// drawing's mouse tools (left 1, right 2, middle 4; Shift 1, Ctrl 2, Alt 4).
#pragma once

#include <QWidget>
#include <functional>

#include "display/outils_souris.h"
#include "platform/qt/surface_qt.h"

class TImageSurface : public QWidget {
  Q_OBJECT
 public:
  TImageSurface(TSurfaceQt& surface, QWidget* parent);
  TSurfaceQt& Surface() { return surface_; }

  std::function<void(TGenreSouris genre, int bouton, int shift, float x, float y)> surSouris;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void Transmet(TGenreSouris genre, int bouton, QMouseEvent* e);
  TSurfaceQt& surface_;
};

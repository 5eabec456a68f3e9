// Keeps a window inside the working area of its screen: a window that would
// run past the bottom or the right edge is moved up or left, so its buttons
// stay within reach.
#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

inline void GardeDansLEcran(QWidget* fenetre) {
  const QScreen* ecran = fenetre->screen();
  if (!ecran) return;
  const QRect zone = ecran->availableGeometry();
  const QRect cadre = fenetre->frameGeometry();
  // The frame may be wider than the client area by the title bar and borders.
  const int x = std::max(zone.left(), std::min(cadre.left(), zone.right() + 1 - cadre.width()));
  const int y = std::max(zone.top(), std::min(cadre.top(), zone.bottom() + 1 - cadre.height()));
  if (x != cadre.left() || y != cadre.top()) fenetre->move(x, y);
}

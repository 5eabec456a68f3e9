// A modeless dialog follows the core's Visible flag: shown in front when
// it turns on, hidden when it turns off, left alone otherwise.
#pragma once

#include <QWidget>

inline void SuitVisibilite(QWidget& dialogue, bool visible) {
  if (visible && !dialogue.isVisible()) {
    dialogue.show();
    dialogue.raise();
    dialogue.activateWindow();
  } else if (!visible && dialogue.isVisible()) {
    dialogue.hide();
  }
}

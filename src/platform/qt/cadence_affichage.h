// How often a widget that long loops update is painted at once. Each update
// changes the widget's value and only schedules a paint, which the event
// loop makes when the loop returns, so the last value always shows; a paint
// made on the spot (the loop holds the thread) happens at most about twenty
// times a second, as one per step of a long computation costs more than
// the computation.
#pragma once

#include <QElapsedTimer>

class TCadenceAffichage {
 public:
  static constexpr qint64 kIntervalleMs = 50;

  // True when the last paint on the spot is old enough; then counts as one.
  bool Echu() {
    if (dernier_.isValid() && dernier_.elapsed() < kIntervalleMs) return false;
    dernier_.start();
    return true;
  }

 private:
  QElapsedTimer dernier_;
};

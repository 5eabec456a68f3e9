// The picture of a long relief loop is refreshed at most every tenth of a
// second: what is drawn in between is only shown, never read back, so
// fewer refreshes change nothing but the time the loop takes.
#pragma once

#include <chrono>

#include "model/modele.h"

class TCadenceRelief {
 public:
  explicit TCadenceRelief(TModele& m) : m_(m) {}

  // True on the first call, on a forced one, and once 0.1 s has gone by
  // since the last call that answered true.
  bool Echu(bool force = false) {
    const double t = Secondes();
    if (!force && dernier_ >= 0 && t - dernier_ < 0.1) return false;
    dernier_ = t;
    return true;
  }

 private:
  double Secondes() const {
    if (m_.Progression.Horloge) return m_.Progression.Horloge();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  TModele& m_;
  double dernier_ = -1;
};

// Mode speeds by code, read once from the mode records; a code no mode
// bears has no speed.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "model/modele.h"
#include "model/modes.h"

class TVitesses {
 public:
  explicit TVitesses(TModele& m) : m_(m) {}
  float operator()(int16_t code) {
    auto [it, nouveau] = vitesses_.try_emplace(code, 0.0f);
    if (nouveau) {
      TMode mode;
      ChercheModeParCode(m_, code, mode);
      it->second = mode.Vitesse;
    }
    return it->second;
  }

 private:
  TModele& m_;
  std::unordered_map<int16_t, float> vitesses_;
};

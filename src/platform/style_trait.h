// The line style a surface may offer beside its pen: solid or dotted. A
// surface that cannot dot does not take it, and its lines stay solid.
#pragma once

#include "platform/surface.h"

enum class TStyleTrait { Plein, Pointille };

class TSurfaceStyleTrait {
 public:
  virtual ~TSurfaceStyleTrait() = default;
  virtual void FixeStyleTrait(TStyleTrait style) = 0;
  virtual TStyleTrait StyleTrait() const = 0;
};

inline void FixeStyleTrait(TSurface& surface, TStyleTrait style) {
  if (auto* s = dynamic_cast<TSurfaceStyleTrait*>(&surface)) s->FixeStyleTrait(style);
}

// A fresh model on a scripted platform, with the mode table initialised.
#pragma once

#include "model/modele.h"
#include "model/modes.h"
#include "support/plateforme_test.h"

struct TModeleTest {
  TPlateformeTest plateforme;
  TModele m{plateforme};
  TModeleTest() { InitialiseModes(m); }
};

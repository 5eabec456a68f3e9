// The display state: drawing surfaces, view, colours, editing tool and the
// display-space presets. Start values come from InitialiseAffichage.
#pragma once

class TSurface;

struct TAffichage {
  // The bitmap picture and the vector picture of the main window; the Qt
  // window plugs its surfaces in, tests plug recording ones.
  TSurface* Ima = nullptr;
  TSurface* ImaVec = nullptr;
};

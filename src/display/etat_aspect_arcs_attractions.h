// What the "Arcs des attractions" dialog shows, kept between showings for
// as long as the program runs; nothing of it goes to the settings file.
#pragma once

#include <string>

#include "platform/surface.h"

struct TEtatAspectVisuelArcsAttr {
  int Ordre = 1;  // the ticked one of "1", "2", "3"
  std::string Text1;  // "Epaisseur du trait blanc de fond :", empty reads as 0
  std::string Text2;  // "Epaisseur du trait :"
  int SliderEpTraitBlanc = 0, SliderEpTrait = 0;  // 0..10
  // The sample starts in the window's background colour; the colour
  // chooser opens on its own last colour, black the first time.
  TCouleur CouleurEchantillon = RGB(240, 240, 240);
  TCouleur DerniereCouleurChoisie = RGB(0, 0, 0);
  // The preview values the arc look dialog would share; here the last
  // refresh of this dialog leaves them.
  TCouleur CouleurArcsApercu = 0;
  double LargeurApercu = 0, HauteurApercu = 0;
};

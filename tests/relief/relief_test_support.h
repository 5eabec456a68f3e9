// The mode speeds of the standard settings, which the relief reads from the
// mode records: a fresh model has none until the settings are read.
#pragma once

#include "model/modele.h"

inline void FixeVitessesStandard(TModele& m) {
  m.ModeTGV220().Vitesse = 220;
  m.ModeTGV120().Vitesse = 120;
  m.ModeCorail110().Vitesse = 110;
  m.ModeAutorail75().Vitesse = 75;
  m.ModeAutoRoute110VI().Vitesse = 110;
  m.ModeVoieExpress90VI().Vitesse = 90;
  m.ModeRoute70VI().Vitesse = 70;
  m.ModeRoute60VI().Vitesse = 60;
  m.ModeRoute50VI().Vitesse = 50;
  m.ModeArtereUrbaine50VI().Vitesse = 50;
  m.ModeVoieRapideUrbaine65VI().Vitesse = 65;
  m.ModeBoulevard35VI().Vitesse = 35;
  m.ModeRue25VI().Vitesse = 25;
  m.ModeMetro24().Vitesse = 24;
  m.VitesseReference = 220;
}

// The transport modes: 31 records with their built-in values, the list the
// dialogs show, and the look-ups by code and by name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

struct TMode {
  std::string Nom;
  int16_t Code = 0;
  float Vitesse = 0;            // km/h
  int16_t VitesseMax = 0;       // km/h
  bool Oriente = false;         // arcs of the mode are one-way
  bool Selectionne = false;     // arcs of the mode are read
  int16_t EpaisseurTraitBlanc = 0;
  int16_t Epaisseur = 0;
  TCouleur Couleur = 0;         // "Arc commun"
  TCouleur CouleurP = 0;        // "Arc en plus"
  TCouleur CouleurM = 0;        // "Arc en moins"
  int16_t Indice = 0;           // position in ListeModes, 1..31
  bool Present = false;         // census of the loaded graph (ListeModes entries)
  int32_t NbArcsMode = 0;       // census of the loaded graph (ListeModes entries)
  std::string SéquenceModale;   // one letter, or empty
};

inline constexpr int kNbModes = 31;

// List positions of the modes, which are also their slots in the table.
enum TPositionMode : int {
  kModeTGV220 = 1, kModeTGV120, kModeCorail110, kModeAutorail75, kModeRoute70VI, kModeRoute55PL,
  kModeRoute60VI, kModeRoute40PL, kModeRoute50VI, kModeRoute30PL, kModeBoulevard35VI,
  kModeBoulevard20PL, kModeRue25VI, kModeRue15PL, kModeAutoRoute110VI, kModeAutoRoute75PL,
  kModeVoieExpress90VI, kModeVoieExpress65PL, kModeArtereUrbaine50VI, kModeRocade40PL,
  kModeVoieRapideUrbaine65VI, kModeFerry37, kModeMetro24, kModeBus8, kModeBus15, kModeBus25,
  kModeTram18, kModeTram45, kModeMarche3, kModeMarche5, kModeAvion
};

// True for the 23 modes whose speed, width, colour and letter come from the
// settings file (every mode but the eight heavy-goods "PL" ones).
bool ModeAClesReglages(int position);

struct TModele;

void InitialiseModes(TModele& m);
void ConstruitListeModes(TModele& m);
// Copies the whole record of the mode with that code into destination;
// leaves destination untouched when no mode has it.
void ChercheModeParCode(TModele& m, double code, TMode& destination);
// Same by exact name, among the 23 modes with settings keys only.
void ChercheModeParNom(TModele& m, const std::string& nom, TMode& destination);
// Same by exact name among all 31 modes, the "PL" ones included.
void ChercheReseauPartielParNom(TModele& m, const std::string& nom, TMode& destination);

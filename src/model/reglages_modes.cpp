/*
 * Holds one record of defaults per transport mode and uses it both ways. ChargeReglagesModes reads
 * each mode's thickness, colour, speed and, where it has one, letter from the section "Modes de
 * transport", writing a key's default when the key is missing or empty. It then bounds each value
 * through EntierReglage or ReelReglage before storing it in the mode table. RetablitModesParDefaut
 * writes the reset values to the same keys, and the model changes only when ChargeParametres runs
 * afterwards.
 */
#include "model/reglages_modes.h"

#include <cstdint>
#include <limits>
#include <string>

#include "model/modele.h"
#include "model/reglages.h"
#include "platform/texte.h"

namespace {

// The same section text that EnregistreReseauPartiel uses for its speed key, so a speed saved from
// the dialog is the one read back here.
const std::string kSectionModes = "Modes de transport";

// Default written when a key is missing ("lu") and value written by the
// reset ("retabli"). The palette colours dark blue, dark red and dark
// magenta are stored in number form, with the blank before the digits.
struct TReglageMode {
  // Index into m.TableModes of the record that the loader fills.
  int position;
  const char* nom;
  // The read default and the reset value may differ: a missing TGV 220 thickness reads as 3, while
  // a reset writes 2.
  const char* epaisseurLu;
  const char* epaisseurRetabli;
  const char* couleurLu;
  const char* couleurRetabli;
  const char* vitesseLue;
  const char* vitesseRetablie;
  const char* sequenceLue;  // nullptr: the mode has no letter key
  const char* sequenceRetablie;
};

// In the order the keys stand in the file.
constexpr TReglageMode kReglagesModes[] = {
    {kModeAvion, "Avion", "1", "2", " 8388608", " 8388608", "600", "600", "A", "A"},
    {kModeTGV220, "TGV 220", "3", "2", " 128", " 128", "220", "220", "T", "V"},
    {kModeTGV120, "TGV 120", "2", "2", " 128", " 128", "120", "120", "T", "V"},
    {kModeCorail110, "Corail 110", "1", "1", " 8388736", " 8388736", "110", "110", "T", "T"},
    {kModeAutorail75, "Autorail 75", "1", "1", "16744703", "16744703", "75", "75", "T", "T"},
    {kModeRoute70VI, "Route 70 VI", "1", "1", "32768", "32768", "70", "70", nullptr, nullptr},
    {kModeRoute60VI, "Route 60 VI", "1", "1", "16776960", "16776960", "60", "60", nullptr, nullptr},
    {kModeRoute50VI, "Route 50 VI", "1", "1", "6250335", "6250335", "50", "50", nullptr, nullptr},
    {kModeBoulevard35VI, "Boulevard 35 VI", "2", "1", "16711808", "16711808", "35", "35", nullptr, nullptr},
    {kModeRue25VI, "Rue 25 VI", "1", "1", "8388863", "8388863", "25", "25", nullptr, nullptr},
    {kModeAutoRoute110VI, "AutoRoute 110 VI", "2", "2", "16711680", "16711680", "110", "110", nullptr, nullptr},
    {kModeVoieExpress90VI, "VoieExpress 90 VI", "2", "2", "8421376", "8421376", "90", "90", nullptr, nullptr},
    {kModeArtereUrbaine50VI, "Artère Urbaine 50 VI", "2", "2", "65280", "65280", "50", "50", nullptr, nullptr},
    {kModeVoieRapideUrbaine65VI, "Voie Rapide Urbaine 65 VI", "2", "2", "8388863", "8388863", "65", "65", nullptr,
     nullptr},
    {kModeFerry37, "Ferry 37", "1", "1", " 8388608", " 8388608", "37", "37", nullptr, nullptr},
    {kModeMetro24, "Métro 24", "3", "2", " 8388736", " 8388736", "24", "24", "M", "M"},
    {kModeBus8, "Bus 8", "1", "1", "8388864", "8388864", "8", "8", "B", "B"},
    {kModeBus15, "Bus 15", "1", "1", " 128", " 128", "15", "15", "B", "B"},
    {kModeBus25, "Bus 25", "1", "1", "16744703", "16744703", "25", "25", "B", "B"},
    {kModeTram18, "Tram 18", "3", "2", "16711935", "16711935", "18", "18", "R", "R"},
    {kModeTram45, "Tram 45", "3", "2", "8388863", "8388863", "45", "45", "R", "R"},
    {kModeMarche3, "Marche 3", "1", "1", "8421376", "8421376", "3", "3", "p", "p"},
    {kModeMarche5, "Marche 5", "1", "1", "8421377", "16711680", "3", "5", "p", "p"},
};

}  // namespace

void ChargeReglagesModes(TModele& m) {
  for (const auto& r : kReglagesModes) {
    const std::string nom = r.nom;
    TMode& mode = m.TableModes[r.position];
    // A value out of range falls back to the key's default: a thickness of "40000" exceeds the
    // int16 maximum of 32767, so the mode gets r.epaisseurLu instead of a wrapped number.
    const double epaisseur = Val(LitIniAvecDefaut(m, kSectionModes, nom + ".Epaisseur", r.epaisseurLu));
    mode.Epaisseur = static_cast<int16_t>(EntierReglage(epaisseur, r.epaisseurLu, std::numeric_limits<int16_t>::min(),
                                                        std::numeric_limits<int16_t>::max()));
    // A colour is a 32-bit number; the bits are kept as they are.
    const double couleur = Val(LitIniAvecDefaut(m, kSectionModes, nom + ".Couleur", r.couleurLu));
    mode.Couleur = static_cast<TCouleur>(static_cast<int32_t>(
        EntierReglage(couleur, r.couleurLu, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    // Passing true asks for single-precision bounds, since Vitesse is stored as a float.
    mode.Vitesse = static_cast<float>(
        ReelReglage(Val(LitIniAvecDefaut(m, kSectionModes, nom + ".Vitesse", r.vitesseLue)), r.vitesseLue, true));
    if (r.sequenceLue) {
      const std::string lettre = LitIniAvecDefaut(m, kSectionModes, nom + ".SéquenceModale", r.sequenceLue);
      // An empty value becomes one blank, so the mode never ends up with an empty letter.
      mode.SéquenceModale = lettre.empty() ? " " : Gauche(lettre, 1);
    }
  }
}

// Each EcritIni whose write fails keeps its value in ValeursNonEcrites, so the ChargeParametres
// that follows still runs on the reset values.
void RetablitModesParDefaut(TModele& m) {
  for (const auto& r : kReglagesModes) {
    const std::string nom = r.nom;
    EcritIni(m, kSectionModes, nom + ".Epaisseur", r.epaisseurRetabli);
    EcritIni(m, kSectionModes, nom + ".Couleur", r.couleurRetabli);
    EcritIni(m, kSectionModes, nom + ".Vitesse", r.vitesseRetablie);
    // Modes without a letter key get none written, so a reset never adds one to the file.
    if (r.sequenceRetablie) EcritIni(m, kSectionModes, nom + ".SéquenceModale", r.sequenceRetablie);
  }
}

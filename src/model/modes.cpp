/*
 * Fills the model's 31-slot mode table from a built-in table, builds ListeModes from it, and looks
 * modes up by code or by name. InitialiseModes ends by calling ConstruitListeModes, so the list
 * always follows the table just filled. Modes flagged reglages take their orientation, white-line
 * width and colours from the built-in table, and the others take only their built-in speed. Each
 * lookup copies the whole record of the first matching slot into the destination, and leaves the
 * destination untouched when nothing matches.
 */
#include "model/modes.h"

#include "model/modele.h"

namespace {

// A vitesseMax of 0 means the mode has no built-in maximum. reglages marks the modes whose look
// comes from the settings file.
struct TValeursModeInitiales {
  const char* nom;
  int16_t code;
  float vitesse;       // only the "PL" modes carry a built-in speed
  int16_t vitesseMax;
  bool oriente;
  int16_t epaisseurTraitBlanc;
  TCouleur couleurP;
  TCouleur couleurM;
  bool reglages;
};

// In list order; slot k of the table is list position k.
constexpr TValeursModeInitiales kTable[kNbModes + 1] = {
    {"", 0, 0, 0, false, 0, 0, 0, false},
    {"TGV 220", 3, 0, 0, false, 2, 128, 8421631, true},
    {"TGV 120", 31, 0, 0, false, 2, 128, 8421631, true},
    {"Corail 110", 4, 0, 0, false, 1, 16711935, 10228926, true},
    {"Autorail 75", 41, 0, 0, false, 1, 8388736, 10228926, true},
    {"Route 70 VI", 7, 0, 90, false, 1, 12632256, 0, true},
    {"Route 55 PL", 702, 55, 0, false, 0, 0, 0, false},
    {"Route 60 VI", 71, 0, 80, false, 1, 12632256, 0, true},
    {"Route 40 PL", 712, 40, 0, false, 0, 0, 0, false},
    {"Route 50 VI", 72, 0, 70, false, 1, 12632256, 0, true},
    {"Route 30 PL", 722, 30, 0, false, 0, 0, 0, false},
    {"Boulevard 35 VI", 74, 0, 35, false, 1, 12632256, 0, true},
    {"Boulevard 20 PL", 742, 20, 0, false, 0, 0, 0, false},
    {"Rue 25 VI", 75, 0, 35, true, 1, 12632256, 0, true},
    {"Rue 15 PL", 752, 15, 0, false, 0, 0, 0, false},
    {"AutoRoute 110 VI", 6, 0, 130, false, 2, 16776960, 14289999, true},
    {"AutoRoute 75 PL", 602, 75, 0, false, 0, 0, 0, false},
    {"VoieExpress 90 VI", 61, 0, 110, false, 2, 16776960, 14289999, true},
    {"VoieExpress 65 PL", 612, 65, 0, false, 0, 0, 0, false},
    {"Artère Urbaine 50 VI", 62, 0, 50, false, 2, 16776960, 14289999, true},
    {"Rocade 40 PL", 622, 40, 0, false, 0, 0, 0, false},
    {"Voie Rapide Urbaine 65 VI", 63, 0, 80, false, 2, 16776960, 14289999, true},
    {"Ferry 37", 2, 0, 0, false, 1, 8388608, 8388608, true},
    {"Métro 24", 8, 0, 0, false, 1, 16711935, 10228926, true},
    {"Bus 8", 811, 0, 0, false, 1, 12632256, 0, true},
    {"Bus 15", 812, 0, 0, false, 1, 12632256, 0, true},
    {"Bus 25", 813, 0, 0, false, 1, 12632256, 0, true},
    {"Tram 18", 821, 0, 0, false, 1, 12632256, 0, true},
    {"Tram 45", 822, 0, 0, false, 1, 12632256, 0, true},
    {"Marche 3", 91, 0, 0, false, 1, 12632256, 0, true},
    {"Marche 5", 9, 0, 0, false, 1, 12632256, 0, true},
    {"Avion", 1, 0, 0, false, 2, 8388608, 8388608, true},
};

}  // namespace

bool ModeAClesReglages(int position) {
  // Positions outside 1..31 return false before kTable is indexed, so slot 0 is never consulted.
  return position >= 1 && position <= kNbModes && kTable[position].reglages;
}

void InitialiseModes(TModele& m) {
  for (int k = 1; k <= kNbModes; ++k) {
    const auto& v = kTable[k];
    TMode& mode = m.TableModes[k];
    mode.Nom = v.nom;
    mode.Code = v.code;
    // Nom, Code and Selectionne are set at every call, but each branch leaves the other branch's
    // fields alone. A later call therefore keeps the Vitesse of a reglages mode, and the colours
    // of a PL mode, as they were.
    mode.Selectionne = true;
    if (v.reglages) {
      mode.Oriente = v.oriente;
      mode.EpaisseurTraitBlanc = v.epaisseurTraitBlanc;
      mode.CouleurP = v.couleurP;
      mode.CouleurM = v.couleurM;
    } else {
      mode.Vitesse = v.vitesse;
    }
    // Route 70 VI gets 90, while TGV 220, whose value is 0, keeps whatever maximum it had.
    if (v.vitesseMax != 0) mode.VitesseMax = v.vitesseMax;
  }
  // Until the settings are read, the urban arterial road is drawn in green.
  m.TableModes[kModeArtereUrbaine50VI].Epaisseur = 1;
  m.TableModes[kModeArtereUrbaine50VI].Couleur = 65280;
  ConstruitListeModes(m);
}

void ConstruitListeModes(TModele& m) {
  m.NbModesListe = kNbModes;
  // assign resets every entry, so Present and NbArcsMode from an earlier census are dropped.
  m.ListeModes.assign(kNbModes + 1, TMode{});
  for (int k = 1; k <= kNbModes; ++k) {
    m.ListeModes[k].Code = m.TableModes[k].Code;
    // Indice is written into every slot before the second loop copies the slots, so each list
    // entry receives its own position.
    m.TableModes[k].Indice = static_cast<int16_t>(k);
  }
  for (int k = 1; k <= kNbModes; ++k) {
    // ModeCourant serves as scratch here and is left holding the record found for the last entry.
    ChercheModeParCode(m, m.ListeModes[k].Code, m.ModeCourant);
    TMode& e = m.ListeModes[k];
    const TMode& c = m.ModeCourant;
    e.Couleur = c.Couleur;
    e.CouleurM = c.CouleurM;
    e.CouleurP = c.CouleurP;
    e.Epaisseur = c.Epaisseur;
    e.EpaisseurTraitBlanc = c.EpaisseurTraitBlanc;
    e.Indice = c.Indice;
    e.Nom = c.Nom;
    e.Oriente = c.Oriente;
    e.Vitesse = c.Vitesse;
    e.Present = c.Present;
    e.Selectionne = c.Selectionne;
    e.VitesseMax = c.VitesseMax;
  }
  // The built-in table never sets TGV 220's speed, so this reference comes from the settings, or
  // is whatever the slot held before.
  m.VitesseReference = m.TableModes[kModeTGV220].Vitesse;
}

void ChercheModeParCode(TModele& m, double code, TMode& destination) {
  // Codes are all different, so the first match is the only one.
  for (int k = 1; k <= kNbModes; ++k) {
    // Slots with code 0 are skipped. The comparison is in double, so 702.0 finds Route 55 PL while
    // 702.5 finds nothing.
    if (m.TableModes[k].Code != 0 && static_cast<double>(m.TableModes[k].Code) == code) {
      // The guard skips a self-assignment when the caller passes the table slot itself as
      // destination.
      if (&destination != &m.TableModes[k]) destination = m.TableModes[k];
      return;
    }
  }
}

void ChercheModeParNom(TModele& m, const std::string& nom, TMode& destination) {
  for (int k = 1; k <= kNbModes; ++k) {
    // Only modes with reglages qualify, so "Route 55 PL" finds nothing here;
    // ChercheReseauPartielParNom finds it.
    if (kTable[k].reglages && m.TableModes[k].Nom == nom) {
      if (&destination != &m.TableModes[k]) destination = m.TableModes[k];
      return;
    }
  }
}

void ChercheReseauPartielParNom(TModele& m, const std::string& nom, TMode& destination) {
  for (int k = 1; k <= kNbModes; ++k) {
    if (m.TableModes[k].Nom == nom) {
      if (&destination != &m.TableModes[k]) destination = m.TableModes[k];
      return;
    }
  }
}

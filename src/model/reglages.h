// The settings file: every persistent setting is a key of one profile file
// beside the executable (its folder, its base name, ".ini") or, for an
// installed program, in the user's configuration folder (ChoisitFichierIni),
// in the sections "Général", "Affichage", "Horaires", "Chemins minimaux" and
// "Modes de transport". Only ChargeParametres reads it; everything else writes its key
// with EcritIni the moment the setting changes.
#pragma once

#include <map>
#include <string>

#include "platform/ini.h"

struct TModele;

// The operating-system platform the SysInfo control reports, which chooses
// the default external editor.
inline constexpr int kPlateformeWindows95 = 1;
inline constexpr int kPlateformeWindowsNT = 2;
inline constexpr int kPlateformeLinux = 3;

struct TReglages {
  // Full path of the settings file. Empty: no file, the settings live in
  // memory only (and nothing is reported).
  std::string FichierIni;
  int SysInfoPlateforme = kPlateformeLinux;

  // Values whose write to the file failed (a read-only installation
  // folder): they are read back from here, so the session runs on them
  // instead of on zeros. Keyed by the folded section and key names.
  std::map<std::string, std::string> ValeursNonEcrites;
  bool EchecEcritureSignale = false;

  // The file as last read or written, so that loading the settings does not
  // parse it again for every key.
  TProfil Profil;
};

// Folder of the executable, its name without extension, then ".ini".
std::string CheminFichierIni(const std::string& executable);

std::string LitIni(TModele& m, const std::string& section, const std::string& cle);
void EcritIni(TModele& m, const std::string& section, const std::string& cle, const std::string& valeur);
// Reads the key; when it is missing or empty, writes the default first.
// Returns the key as read after that.
std::string LitIniAvecDefaut(TModele& m, const std::string& section, const std::string& cle,
                             const std::string& defaut);

// Reads every setting, in the file's order, into the model and into the
// controls of the options dialog. Re-entered by the handlers of the limit
// boxes when filling a box changes it; it keeps no state of its own between
// its steps, so every run ends with the same values.
void ChargeParametres(TModele& m);

// Write the default values back; the caller runs ChargeParametres next.
void RetablitLimitesParDefaut(TModele& m);
void RetablitModesParDefaut(TModele& m);

// Forgets the remembered graph (a load of it failed at start-up).
void OublieFichiersGraphe(TModele& m);

// The external editor proposed when none is set.
std::string EditeurParDefaut(int plateforme);

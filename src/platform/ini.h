// Profile strings: "[section]" lines followed by "key=value" lines, read and
// written the way the Windows profile functions do it, so that a settings
// file keeps the layout and the answers the system has always had:
// - sections and keys are matched without regard to case ("général" finds
//   "[Général]");
// - a value is read without its leading and trailing blanks, without a pair
//   of enclosing quotes, and at most kLongueurMaxProfil characters long (the
//   255-character buffer less its terminating zero);
// - a write goes through to the file at once; the file is created by the
//   first write, a new section is appended at the end of the file and a new
//   key at the end of its section.
// The file is UTF-8. One written on Windows (Windows-1252) is still read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kLongueurMaxProfil = 254;

// "" when the file, the section or the key is missing, or the value empty.
std::string LitChaineProfil(const std::string& fichier, std::string_view section, std::string_view cle);

// False when the file could not be written; it is then left as it was. A
// line break in the value would start a line of its own in the file: it is
// written as a blank.
bool EcritChaineProfil(const std::string& fichier, std::string_view section, std::string_view cle,
                       std::string_view valeur);

// Removes the key from its section; true when the file holds no such key
// afterwards.
bool EffaceCleProfil(const std::string& fichier, std::string_view section, std::string_view cle);

// Section and key names are compared through this form: ASCII and the
// accented letters of Windows-1252 in lower case.
std::string ReplieNomProfil(std::string_view nom);
inline bool MemeNomProfil(std::string_view a, std::string_view b) { return ReplieNomProfil(a) == ReplieNomProfil(b); }

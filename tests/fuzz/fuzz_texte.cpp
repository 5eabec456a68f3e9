// The text layer: both encodings, characters, columns and numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/colonnes.h"
#include "platform/texte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
  const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
  // Input that is not valid UTF-8 is taken as CP1252, so every later call receives UTF-8 text.
  const std::string utf8 = EstUtf8Valide(octets) ? std::string(octets) : Cp1252VersUtf8(octets);
  bool perte = false;
  Utf8VersCp1252(utf8, &perte);
  const std::size_t n = NbCaracteres(utf8);
  // The substring bounds come from the character count: nine characters give 4 and 4.
  SousChaine(utf8, n / 3 + 1, n / 2);
  TexteFixe(utf8, 20);
  SansBlancs(utf8);
  TColonnes c;
  c.Fixe(utf8);
  c.Champ(3, 10);
  // The number parsed from the text feeds both general formats and two column masks, one decimal
  // and one integer.
  const double v = Val(utf8);
  TexteGeneral(v, false);
  TexteGeneral(v, true);
  StrDouble(v);
  FormatColonne(v, "0000.000", false);
  FormatColonne(v, "0000000000", true);
  return 0;
}

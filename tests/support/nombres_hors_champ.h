// The numbers that a field of the graph files may not hold, shared by every
// entry that takes such a field from a file or a prompt: each row says which
// kinds of field refuse the text as the file readers do. A text without
// digits reads 0, which every field holds.
#pragma once

#include <cstddef>
#include <string>

enum class TGenreChamp { Double, Simple, Entier32 };

struct TNombreHorsChamp {
  const char* texte;
  bool horsDouble, horsSimple, horsEntier32;
  const char* raison;

  bool RefusePar(TGenreChamp genre) const {
    switch (genre) {
      case TGenreChamp::Double: return horsDouble;
      case TGenreChamp::Simple: return horsSimple;
      case TGenreChamp::Entier32: return horsEntier32;
    }
    return false;
  }
};

// At most five characters, so that a field of four still cuts the first row
// to a number beyond single precision ("1e99").
inline constexpr TNombreHorsChamp kNombresHorsChamp[] = {
    {"1e999", true, true, true, "beyond any double"},
    {"9e99", false, true, true, "a double, beyond single precision"},
    {"1e10", false, false, true, "single precision, beyond 32 bits"},
    {"3e9", false, false, true, "just beyond 32 bits"},
    {"-5e9", false, false, true, "below 32 bits"},
    {"nan", false, false, false, "no digits: reads 0"},
    {"inf", false, false, false, "no digits: reads 0"},
};

// The line with `texte` right-aligned in the columns [debut, debut + largeur).
inline std::string AvecChamp(std::string ligne, std::size_t debut, std::size_t largeur, const std::string& texte) {
  if (ligne.size() < debut - 1 + largeur) ligne.resize(debut - 1 + largeur, ' ');
  const std::string cadre = texte.size() >= largeur ? texte.substr(0, largeur)
                                                     : std::string(largeur - texte.size(), ' ') + texte;
  ligne.replace(debut - 1, largeur, cadre);
  return ligne;
}

#include "platform/locale_nombres.h"

#include <cctype>
#include <clocale>

#include "platform/texte.h"

std::string TLocaleNombres::Separateur() const {
  if (!SeparateurDecimal.empty()) return SeparateurDecimal;
  const std::lconv* l = std::localeconv();
  if (l && l->decimal_point && *l->decimal_point) return l->decimal_point;
  return ".";
}

std::string TexteLocal(const TLocaleNombres& locale, double valeur, bool simple) {
  std::string texte = TexteGeneral(valeur, simple, '.');
  const std::string separateur = locale.Separateur();
  if (separateur == ".") return texte;
  std::string resultat;
  for (char c : texte) {
    if (c == '.')
      resultat += separateur;
    else
      resultat += c;
  }
  return resultat;
}

std::optional<double> LitNombreLocal(const TLocaleNombres& locale, std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  const std::string separateur = locale.Separateur();
  std::string normal;
  size_t i = 0;
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) normal += texte[i++];
  bool chiffres = false, virgule = false;
  while (i < texte.size()) {
    if (std::isdigit(static_cast<unsigned char>(texte[i]))) {
      normal += texte[i++];
      chiffres = true;
    } else if (!virgule && texte.substr(i, separateur.size()) == separateur) {
      normal += '.';
      i += separateur.size();
      virgule = true;
    } else {
      return std::nullopt;
    }
  }
  if (!chiffres) return std::nullopt;
  // The text now has the files' notation; strtod would follow LC_NUMERIC,
  // which the Qt program takes from the environment, and stop at the ".".
  // A long run of digits can still pass the largest double.
  const double valeur = Val(normal);
  if (!EstFini(valeur)) return std::nullopt;
  return valeur;
}

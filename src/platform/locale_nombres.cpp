#include "platform/locale_nombres.h"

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

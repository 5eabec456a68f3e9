// Numbers shown to the user (status panel, configuration panels) take the
// decimal separator of the user's locale (LC_NUMERIC), whereas files and
// settings always take the point. Tests and callers may fix the separator
// instead of reading the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TLocaleNombres {
  // Empty: the separator of the process's LC_NUMERIC locale.
  std::string SeparateurDecimal;

  std::string Separateur() const;
};

// The general short form of a number (seven significant digits for single
// precision, fifteen for double, no trailing zeros, exponent form outside
// the plain range) with the locale's separator.
std::string TexteLocal(const TLocaleNombres& locale, double valeur, bool simple);

// A number typed by the user in the locale's notation: optional blanks
// around, optional sign, digits with at most one separator (the locale's,
// never the other one). nullopt for anything else, an empty box included,
// and for digits beyond the largest double.
std::optional<double> LitNombreLocal(const TLocaleNombres& locale, std::string_view texte);

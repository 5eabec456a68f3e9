// Numbers shown to the user (status panel, configuration panels) take the
// decimal separator of the user's locale (LC_NUMERIC), whereas files and
// settings always take the point. Tests and callers may fix the separator
// instead of reading the locale.
#pragma once

#include <string>

struct TLocaleNombres {
  // Empty: the separator of the process's LC_NUMERIC locale.
  std::string SeparateurDecimal;

  std::string Separateur() const;
};

// The general short form of a number (seven significant digits for single
// precision, fifteen for double, no trailing zeros, exponent form outside
// the plain range) with the locale's separator.
std::string TexteLocal(const TLocaleNombres& locale, double valeur, bool simple);

// Numbers of the relief's status texts: a fixed pattern with the user's
// decimal separator.
#pragma once

#include <string>

#include "platform/locale_nombres.h"
#include "platform/texte.h"

inline std::string FormatNombreLocal(const TLocaleNombres& locale, double valeur, const char* motif) {
  std::string s = FormatNombre(valeur, motif);
  const std::string sep = locale.Separateur();
  if (sep != ".")
    for (std::size_t p = s.find('.'); p != std::string::npos; p = s.find('.', p + sep.size())) s.replace(p, 1, sep);
  return s;
}

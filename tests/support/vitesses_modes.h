// The mode speeds that the standard settings give, for models that read no
// settings file (the generated networks of the benchmarks): the number in
// each mode's name is its speed in km/h. Set before the load, which derives
// the arcs' speeds from their modes.
#pragma once

#include <cctype>
#include <string>

#include "model/modele.h"

inline void FixeVitessesDesNoms(TModele& m) {
  for (TMode& mode : m.TableModes) {
    const std::string& nom = mode.Nom;
    std::size_t p = 0;
    while (p < nom.size() && !std::isdigit(static_cast<unsigned char>(nom[p]))) ++p;
    if (p < nom.size()) mode.Vitesse = static_cast<float>(std::stoi(nom.substr(p)));
  }
  m.VitesseReference = m.ModeTGV220().Vitesse;
}

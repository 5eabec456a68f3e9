// Writes one key of the settings section "Affichage".
#pragma once

#include <string>

struct TModele;

void EcritReglageAffichage(TModele& m, const std::string& cle, const std::string& valeur);

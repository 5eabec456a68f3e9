#include "model/modele.h"

TModele::TModele(TPlateforme& plateforme) : Plateforme(plateforme) {}

TModele::~TModele() = default;

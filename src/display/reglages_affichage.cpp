#include "display/reglages_affichage.h"

// TODO(settings layer): write through EcritIni(m, "Affichage", cle, valeur)
// once the ini layer is in the core; until then the display's keys are
// computed (see ReglagesVue) but not stored.
void EcritReglageAffichage(TModele& m, const std::string& cle, const std::string& valeur) {
  (void)m, (void)cle, (void)valeur;
}

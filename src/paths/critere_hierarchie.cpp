/*
 * Each button only sets Annulation on the model, which the hierarchy command reads.
 */
#include "paths/critere_hierarchie.h"

#include "model/modele.h"

void CritOptOk_Click(TModele& m) { m.Annulation = false; }

void CritAnnule_Click(TModele& m) { m.Annulation = true; }

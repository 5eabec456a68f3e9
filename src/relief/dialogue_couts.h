// The costs dialog "Coûts" and its window "Coûts kilométriques": the
// valuation item "&Coût", "Options des co&ûts...", and the dialog's buttons
// and power list. The Qt forms mirror TEtatCouts and hand their clicks here.
#pragma once

struct TModele;

void menValuationCoût_Click(TModele& m);
void menCoûts_Click(TModele& m);
void btnCoutsKm_Click(TModele& m);
void Combo2_Click(TModele& m);
void btnQuitter_Click(TModele& m);

// A choice in one of the three lists (1 income, 2 power, 3 trip length),
// as a user's click makes it: the power list then runs its click.
void ChoisitListeCouts(TModele& m, int liste, int index);
// A click on option button Option3D<numero>: it becomes the chosen one of its group.
void ChoisitOptionCouts(TModele& m, int numero);

// "Critères d'optimisation pour la hiérarchisation", shown modally before
// each hierarchy by removal. Its one criterion is the sum of the minimal
// paths; its buttons tell the hierarchy command whether to go on.
#pragma once

struct TModele;

struct TEtatCritOptArcs {
  bool SomCheMin = false;  // "Somme des chemins minimaux (en km ou min selon la valuation choisie)"
};

// "Ok": the hierarchy runs.
void CritOptOk_Click(TModele& m);
// "Annuler": Annulation is set and the hierarchy command runs nothing.
void CritAnnule_Click(TModele& m);

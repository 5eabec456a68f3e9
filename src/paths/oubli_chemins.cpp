/*
 * Empties the Floyd, path, predecessor and derived matrices of the model, but keeps MatArcsMin,
 * the direct-arc matrix.
 */
#include "paths/oubli_chemins.h"

#include "model/modele.h"

void OublieCheminsMinimaux(TModele& m) {
  TMatricesChemins& c = m.Chemins;
  // Vide gives each block back and sets its side to 0, so EstVide becomes true.
  c.MatFloyd.Vide();
  c.CheMin.Vide();
  c.CheMinPL.Vide();
  c.MatPrec.Vide();
  c.MatConnexions.Vide();
  c.MatLocalisation2.Vide();
  c.CheMinReference.Vide();
}

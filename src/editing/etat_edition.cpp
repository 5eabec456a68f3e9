/*
 * Switches the drawing between no editing, node editing and arc editing from one word, setting the
 * mouse flags, the two toolbar buttons and the pointer before the hooked editor windows are told
 * and Ima is repainted.
 */
#include "editing/etat_edition.h"

#include "model/modele.h"

void ChangeEtatEdition(TModele& m, const std::string& etat) {
  const bool noeuds = etat == "Noeuds";
  const bool arcs = etat == "Arcs";
  if (!noeuds && !arcs && etat != "Rien") return;

  TOutilsSouris& o = m.Souris;
  TFenetre& f = m.Affichage.Fenetre;
  f.BoutonsEnfonces[12] = noeuds;
  f.BoutonsEnfonces[13] = arcs;
  o.ModificationNoeudsActive = noeuds;
  o.ModificationArcsActive = arcs;
  // An editor takes the clicks: no dialog picks nodes meanwhile.
  o.SelectionNoeudsCM = false;
  o.SelectionNoeudsHoraires = false;
  if (noeuds)
    f.PointeurIma = TPointeur::Croix;
  else if (arcs)
    f.PointeurIma = TPointeur::Icone;
  else
    f.PointeurIma = m.Menus.EstCoche("menZoomSouris") ? TPointeur::Croix : TPointeur::Fleche;
  Appelle(o.FenetresEdition, etat);
  f.Rafraichit();
}

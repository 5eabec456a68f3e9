/*
 * Refills the node-name lists that every editor and dialog shares and resets every position into
 * them, then lets both editors' forms read back. Also carries the arc editor's mode choice over to
 * the node-timetable window and the arc-look dialog.
 */
#include "editing/listes_editeurs.h"

#include "model/modele.h"
#include "model/modes.h"
#include "platform/texte.h"

void RemplitListesNoeuds(TModele& m) {
  TListesNoeuds& l = m.Editeurs.ListesNoeuds;
  // Built once and shared: a creation on a big graph refills every list.
  l.Noms15.assign(1, " ");
  l.Noms50.assign(1, " ");
  l.Noms15.reserve(static_cast<std::size_t>(m.NbNoeuds) + 1);
  l.Noms50.reserve(static_cast<std::size_t>(m.NbNoeuds) + 1);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    // The name is padded to the 50-character field first, so the 15-character entry of a short
    // name keeps its trailing blanks.
    std::string nom = TexteFixe(m.Noeuds[i].Nom, 50);
    l.Noms15.push_back(Gauche(nom, 15));
    l.Noms50.push_back(std::move(nom));
  }
  TEtatModifArcs& arcs = m.Editeurs.ModifArcs;
  // An old position could name a different node after a refill, so none stays chosen.
  arcs.listeOrigines = arcs.listeDestinations = -1;
  m.Editeurs.ModifNoeuds.ListeModifiable1 = -1;
  for (int32_t* position : {&l.AnglesListeModifiable1, &l.frmAnamorphoseListeModifiable1, &l.ListeNValGrav,
                            &l.ListeAValGrav1, &l.ListeAValGrav2, &l.ListeAValGrav3,
                            &l.frmCheminsHorairesListeNoeuds, &l.listeNoeudsOri, &l.listeNoeudsDest})
    *position = -1;
  for (const char* liste : {"ListeNoeudsFormatNoeudVal", "ListeNoeudsFormatArc1", "ListeNoeudsFormatArc2",
                            "ListeNoeudsFormatArcVal"})
    m.FormCM.Listes[liste] = 0;
  Appelle(m.Editeurs.ModifNoeuds.Actualise);
  Appelle(arcs.Actualise);
}

void SynchroniseModeCourant(TModele& m) {
  TDialoguesGraphe& d = m.Dialogues;
  d.frmHorairesNoeuds.ListeDesModes.Selection = d.ModifArcs.listeModes.Selection;
  const TListe& modes = d.AspectVisuelArcs.ListeDesModes;
  // An out-of-range selection leaves ModeCourant as it was, though its colour is still copied
  // below.
  if (modes.Selection >= 0 && modes.Selection < static_cast<int>(modes.Elements.size()))
    ChercheModeParNom(m, modes.Elements[static_cast<std::size_t>(modes.Selection)], m.ModeCourant);
  d.AspectVisuelArcs.Image1 = m.ModeCourant.Couleur;
  d.AspectVisuelArcs.OptionArc = "Arc commun";
}

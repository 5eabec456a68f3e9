#include "display/redessin.h"

#include <string>
#include <vector>

#include "display/arcs.h"
#include "display/disposition.h"
#include "display/image_vectorielle.h"
#include "display/noeuds.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

// The modes the last load found, in their order, each in its own vector
// bracket: the list does not depend on any dialog having been opened.
void AfficheModesPresents(TModele& m, bool fichiersDXF) {
  TDessinArcs& d = m.DessinArcs;
  const TRecensementModes& r = m.Recensement;
  for (int16_t k = 1; k <= r.NbModesPresents; ++k) {
    const std::string nom = SansBlancsFin(r.ModesPresents[k].Nom);
    if (ImageVectorielleCourante(m)) OuvreMetafichier(m);
    // Looked up among all the modes: the heavy-goods modes present in the
    // graph are drawn too, and a name no mode has draws nothing rather
    // than the previous mode a second time.
    ChercheReseauPartielParNom(m, nom, m.ModeCourant);
    if (m.ModeCourant.Nom == nom) AfficheArcsDuMode(m, m.ModeCourant.Nom);
    if (fichiersDXF && d.btnDXFCouleurNoeuds && d.EcritArcsCouleursNoeudsDXF) d.EcritArcsCouleursNoeudsDXF(m, nom);
    if (ImageVectorielleCourante(m)) FermeMetafichier(m);
  }
}

}  // namespace

void RedessineCarte(TModele& m) {
  const TOptions& o = m.Options;
  TDessinArcs& d = m.DessinArcs;
  d.NbMorceauxArcs = 0;

  if (o.chkRedessEffaceImage) EffaceImages(m);
  // The family boxes count even while "Modes présents" greys them.
  if (o.chkRedessTousModesRoute) AfficheModesRoute(m);
  if (o.chkRedessTousModesUrbains) AfficheModesUrbains(m);
  // Each family in its own vector bracket, like the road and urban ones,
  // so that the saved and replayed image holds every family drawn.
  if (o.chkRedessTousModesFerroviaires) AfficheModesEncadres(m, {kModeCorail110, kModeAutorail75, kModeTGV120});
  if (o.chkRedessTGVSeulement) AfficheModesEncadres(m, {kModeTGV220});
  if (o.chkRedessAutoroute) AfficheModesEncadres(m, {kModeAutoRoute110VI});
  if (o.chkRedessModesCollectifsUrbains)
    AfficheModesEncadres(m, {kModeBus8, kModeBus15, kModeBus25, kModeTram18, kModeTram45, kModeMetro24});

  if (o.chkRedessModesPrésents) AfficheModesPresents(m, true);

  // Names in a second pass over all nodes, so that no circle covers a name.
  if (o.chkRedessAfficheNoeuds) AfficheNoeuds(m, true, false);
  if (o.chkRedessAfficheNomsNoeuds) AfficheNoeuds(m, false, true);
}

void DessineCarteAuDemarrage(TModele& m) {
  m.DessinArcs.NbMorceauxArcs = 0;
  EffaceImages(m);
  // No file is asked for before the user has asked for anything.
  AfficheModesPresents(m, false);
  AfficheNoeuds(m, true, false);
  AfficheNoeuds(m, false, true);
}

void menRedessine_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  RedessineCarte(m);
  TDessinArcs& d = m.DessinArcs;
  // The pieces of every family drawn: a file of no mode of its own.
  if (d.btnDXFCouleurNoeuds && d.EcritArcsCouleursNoeudsDXF) d.EcritArcsCouleursNoeudsDXF(m, "");
}

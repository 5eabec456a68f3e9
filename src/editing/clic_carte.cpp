/*
 * Finds the node nearest to a click on the drawing and passes it to whichever tool in Souris is
 * active. The tools are tried in turn: the arc editor, the node editor, node selection for the CM
 * form and node selection for timetables. The installer places these handlers, along with the show
 * and editing-state functions of the editors, into the model's hooks. Every lambda holds a
 * reference to the model, so the model must outlive them.
 */
#include "editing/clic_carte.h"

#include <cmath>

#include "editing/listes_editeurs.h"
#include "editing/modif_arcs.h"
#include "editing/modif_noeuds.h"
#include "model/modele.h"
#include "paths/resultats_chemins.h"
#include "platform/texte.h"
#include "timetable_paths/dialogue_chemins_horaires.h"

int32_t NoeudLePlusProche(const TModele& m, float x, float y) {
  // The search starts from 1e8 pixels, so a click farther than that from every node gives 0. The
  // strict comparison keeps the lower index on a tie.
  double meilleure = 1e8;
  int32_t proche = 0;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    const double d = std::hypot(double(n.XEcran) - x, double(n.YEcran) - y);
    if (d < meilleure) {
      meilleure = d;
      proche = i;
    }
  }
  return proche;
}

namespace {

void CliqueEditeurArcs(TModele& m, int bouton, int32_t proche) {
  TEtatModifArcs& e = m.Editeurs.ModifArcs;
  // A negative selection means the node lists were never filled, so they are filled before the
  // index is set.
  if (e.listeOrigines < 0) RemplitListesNoeuds(m);
  // The left button sets the origin and the right the destination; any other button selects
  // nothing.
  if (bouton == 1) {
    e.listeOrigines = proche;
    ModifArcs_listeOrigines_Click(m);
  } else if (bouton == 2) {
    e.listeDestinations = proche;
    ModifArcs_listeDestinations_Click(m);
  }
}

void CliqueEditeurNoeuds(TModele& m, float x, float y, int bouton, int32_t proche) {
  TEtatModifNoeuds& e = m.Editeurs.ModifNoeuds;
  if (e.ListeModifiable1 < 0) RemplitListesNoeuds(m);
  if (bouton == 1) {
    // A left click selects a node only while the node editor is visible.
    if (!e.Visible) return;
    e.ListeModifiable1 = proche;
    ModifNoeuds_ListeModifiable1_Click(m, e);
    e.btnCréerNoeud = false;
  } else if (bouton == 2) {
    const TAffichage& a = m.Affichage;
    // This inverts the zoom mapping. With AbscisseZoom 100, CoeffZoom 2 and x 150, the world X is
    // 100. The y axis is flipped because picture y grows downward.
    const float xMonde = static_cast<float>((x - a.AbscisseZoom) * a.CoeffZoom);
    const float yMonde = static_cast<float>((a.OrdonnéeZoom - y) * a.CoeffZoom);
    // A right click prefills a new node at the clicked world point and leaves only the create
    // button enabled.
    e.Texte1 = "VilleNouvelle";
    e.Texte2 = "0000000";
    e.Texte3 = "0";
    e.Texte4 = StrSimple(xMonde);
    e.Texte5 = StrSimple(yMonde);
    e.Texte6 = "0";
    e.Texte8 = "0";
    e.btnCréerNoeud = true;
    e.btnModifierNoeud = e.btnSupprimerNoeud = e.btnHoraires = false;
  }
  Appelle(e.Actualise);
}

}  // namespace

void TraiteClicCarte(TModele& m, float x, float y, int bouton) {
  TSablier sablier(m.Plateforme);
  const int32_t proche = NoeudLePlusProche(m, x, y);
  const TOutilsSouris& o = m.Souris;
  // Only the first active tool in this order receives the click.
  if (o.ModificationArcsActive) {
    CliqueEditeurArcs(m, bouton, proche);
  } else if (o.ModificationNoeudsActive) {
    CliqueEditeurNoeuds(m, x, y, bouton, proche);
  } else if (o.SelectionNoeudsCM) {
    // Index 0 (no nodes) resets the CM form's node list to its first entry and shows the form.
    if (proche > 0) {
      SelectionneNoeudCM(m, proche);
    } else {
      m.FormCM.Listes["ListeNoeudsFormatNoeudVal"] = 0;
      Appelle(m.FormCM.Services.Montre);
    }
  } else if (o.SelectionNoeudsHoraires) {
    SelectionneNoeudHoraire(m, proche);
  }
}

void FenetresEditionNoeuds(TModele& m, const std::string& etat) {
  TEtatModifNoeuds& e = m.Editeurs.ModifNoeuds;
  if (etat == "Noeuds") {
    // The lists are filled only if the 15-character name list is empty.
    if (m.Editeurs.ListesNoeuds.Noms15.empty()) RemplitListesNoeuds(m);
    e.btnCréerNoeud = e.btnModifierNoeud = e.btnSupprimerNoeud = e.btnHoraires = false;
    e.Visible = true;
  } else if (!m.Options.Visible) {
    // While the options dialog, opened from an editor, is on screen, the
    // editors' windows stay as they are.
    e.Visible = false;
  }
  Appelle(e.Actualise);
}

void InstalleEditeurs(TModele& m) {
  TOutilsSouris& o = m.Souris;
  o.TraiteClicCarte = [&m](float x, float y, int bouton) { TraiteClicCarte(m, x, y, bouton); };
  o.MontreModifNoeuds = [&m] {
    TEtatModifNoeuds& e = m.Editeurs.ModifNoeuds;
    e.Visible = true;
    Appelle(e.Actualise);
  };
  o.MontreModifArcs = [&m] {
    TEtatModifArcs& e = m.Editeurs.ModifArcs;
    e.Visible = true;
    Appelle(e.Actualise);
  };
  o.FenetresEdition = [&m](const std::string& etat) {
    FenetresEditionArcs(m, etat);
    FenetresEditionNoeuds(m, etat);
  };
  // The windows that show node lists chain their own redisplay after this.
  m.ServicesChargement.RemplitListesNoeuds = [&m] { RemplitListesNoeuds(m); };
  // The census chooses a mode after a load: the arc shown was one of the
  // graph replaced, and its index now points into the new one, so the
  // choice is no change of mode of any arc.
  m.ServicesChargement.listeModes_Click = [&m] {
    m.Editeurs.ModifArcs.ArcAffiche = 0;
    ModifArcs_listeModes_Click(m);
  };
}

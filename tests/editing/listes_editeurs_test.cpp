/*
 * Tests that SynchroniseModeCourant copies the arc editor's mode choice to the timetable dialog
 * and takes the current mode from the name selected in the arc-look dialog. It also tests what
 * ChangeEtatEdition does to the arc editor's window and buttons in each editing state, with and
 * without the options dialog on screen.
 */
#include "editing/listes_editeurs.h"

#include <gtest/gtest.h>

#include "editing/clic_carte.h"
#include "editing/etat_edition.h"
#include "support/graphe_test.h"

namespace {

TEST(SynchroniseModeCourant, ListesDesModesEtCouleur) {
  const struct {
    const char* nom;
    const char* courant;
    const char* raison;
  } cas[] = {
      {"TGV 220", "TGV 220", "the mode shown in the arc-look dialog"},
      {"Inconnu", "Ferry 37", "a name no mode has leaves the current mode"},
  };
  for (const auto& c : cas) {
    TGrapheTest t;
    TDialoguesGraphe& d = t.m.Dialogues;
    // Selection 2 must reach the timetable dialog's mode list unchanged.
    d.ModifArcs.listeModes.Selection = 2;
    d.AspectVisuelArcs.ListeDesModes.Elements = {"Route 70 VI", c.nom};
    d.AspectVisuelArcs.ListeDesModes.Selection = 1;
    d.AspectVisuelArcs.OptionArc = "Arc en plus";
    // Ferry 37 is set first, so an unknown name can be seen to leave it.
    t.m.ModeCourant = t.m.ModeFerry37();
    SynchroniseModeCourant(t.m);
    EXPECT_EQ(d.frmHorairesNoeuds.ListeDesModes.Selection, 2) << c.raison;
    EXPECT_EQ(t.m.ModeCourant.Nom, c.courant) << c.raison;
    // The colour box follows whichever mode ends up current, and the arc option goes back to "Arc
    // commun".
    EXPECT_EQ(d.AspectVisuelArcs.Image1, t.m.ModeCourant.Couleur) << c.raison;
    EXPECT_EQ(d.AspectVisuelArcs.OptionArc, "Arc commun") << c.raison;
  }
}

// The arc editor's part of each editing state, with and without the
// options dialog on screen.
TEST(ChangeEtatEdition, FenetreEtBoutonsDeLEditeurDArcs) {
  const struct {
    const char* etat;
    bool options;
    bool visible;
    const char* raison;
  } cas[] = {
      {"Arcs", false, true, "arc editing shows it"},
      {"Arcs", true, false, "not over the options dialog"},
      {"Noeuds", true, false, "node editing always hides it"},
      {"Rien", false, false, "hidden"},
      {"Rien", true, true, "left as it is while the options dialog is visible"},
  };
  for (const auto& c : cas) {
    TGrapheTest t(2);
    InstalleEditeurs(t.m);
    TEtatModifArcs& e = t.m.Editeurs.ModifArcs;
    // The window starts hidden for "Arcs" and shown otherwise, so each case shows a change.
    e.Visible = std::string(c.etat) != "Arcs";
    // All four buttons start on so the "Arcs" case can be seen to hide them.
    e.BtnCréer = e.BtnDétruire = e.BtnDoubleArc = e.btnHoraires = true;
    t.m.Options.Visible = c.options;
    ChangeEtatEdition(t.m, c.etat);
    EXPECT_EQ(e.Visible, c.visible) << c.etat << ": " << c.raison;
    if (std::string(c.etat) == "Arcs") {
      EXPECT_FALSE(e.BtnCréer || e.BtnDétruire || e.BtnDoubleArc || e.btnHoraires) << "the four buttons hidden";
    }
  }
}

}  // namespace

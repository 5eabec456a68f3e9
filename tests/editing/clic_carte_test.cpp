/*
 * Tests how map clicks are routed to the editors and how the editors' node lists are filled.
 * TCarteTest places three nodes on screen as drawn above it, names two of them and installs the
 * editors. Each test then sends clicks through m.Souris.TraiteClicCarte with a button number: 1
 * for left, 2 for right and 4 for middle, as the tests use them. It reads back the node editor's
 * fields and buttons, the arc editor's origin list or the results dialog's list. ChangeEtatEdition
 * puts the node editor in charge before its clicks; the last test checks the window and buttons
 * each editing state leaves.
 */
#include "editing/clic_carte.h"
#include "editing/listes_editeurs.h"

#include <gtest/gtest.h>

#include "editing/etat_edition.h"
#include "editing/etat_modif_noeuds.h"
#include "paths/resultats_chemins.h"
#include "platform/texte.h"
#include "support/graphe_test.h"

namespace {

// Screen positions, pixels:
//
//   1 (10,10)-----------2 (30,10)
//            \         /
//             3 (20,40)
struct TCarteTest : TGrapheTest {
  // Bound once the TGrapheTest base is built, so the graph it refers into already exists.
  TEtatModifNoeuds& e = m.Editeurs.ModifNoeuds;
  TCarteTest() : TGrapheTest(3) {
    Place(1, 10, 10);
    Place(2, 30, 10);
    Place(3, 20, 40);
    // A name longer than 15 characters, to show the cut in the short list.
    m.Noeuds[1].Nom = "Saint-Germain-en-Laye";
    m.Noeuds[2].Nom = "Brest";
    InstalleEditeurs(m);
  }
  void Place(int32_t i, float x, float y) {
    m.Noeuds[i].XEcran = x;
    m.Noeuds[i].YEcran = y;
  }
};

TEST(NoeudLePlusProche, LeMoinsEloigneSansLimite) {
  // (20,10) is 10 px from node 1 and from node 2. (5000,-9000) lies nearer node 2 than node 1
  // because its x is larger, and far above node 3.
  const struct {
    float x, y;
    int32_t noeud;
    const char* raison;
  } cas[] = {
      {20, 10, 1, "a tie goes to the lower index"},
      {29, 11, 2, "the nearest"},
      {5000, -9000, 2, "however far the click"},
      {20, 39, 3, "below"},
  };
  TCarteTest t;
  for (const auto& c : cas) EXPECT_EQ(NoeudLePlusProche(t.m, c.x, c.y), c.noeud) << c.raison;
  TGrapheTest vide;
  // An empty graph gives 0, the blank entry.
  EXPECT_EQ(NoeudLePlusProche(vide.m, 1, 1), 0) << "no node";
}

TEST(RemplitListesNoeuds, QuinzeCaracteresEtLeBlancEnTete) {
  TCarteTest t;
  // Selections are set first so the test can see the refill clear them.
  t.e.ListeModifiable1 = 2;
  t.m.Editeurs.ModifArcs.listeOrigines = 1;
  t.m.FormCM.Listes["ListeNoeudsFormatNoeudVal"] = 3;
  RemplitListesNoeuds(t.m);
  // Entry 0 is a blank, and names are cut or padded to 15 characters: "Saint-Germain-en-Laye"
  // becomes "Saint-Germain-e" and "Brest" gets 10 blanks.
  EXPECT_EQ(t.m.Editeurs.ListesNoeuds.Noms15,
            (std::vector<std::string>{" ", "Saint-Germain-e", "Brest          ", "N3             "}));
  EXPECT_EQ(t.m.Editeurs.ListesNoeuds.Noms50[2], "Brest" + std::string(45, ' '))
      << "the dialogs' lists take the whole field, blanks included";
  EXPECT_EQ(t.m.Editeurs.ListesNoeuds.Noms50[1].size(), 50u);
  EXPECT_EQ(t.e.ListeModifiable1, -1) << "no entry chosen after a refill";
  // The results-dialog list goes back to 0, whereas the two editor lists go to -1.
  EXPECT_EQ(t.m.FormCM.Listes["ListeNoeudsFormatNoeudVal"], 0);
  EXPECT_EQ(t.m.Editeurs.ModifArcs.listeOrigines, -1);
  TGrapheTest vide;
  RemplitListesNoeuds(vide.m);
  EXPECT_EQ(vide.m.Editeurs.ListesNoeuds.Noms15, std::vector<std::string>{" "});
  EXPECT_EQ(vide.m.Editeurs.ListesNoeuds.Noms50, std::vector<std::string>{" "});
}

TEST(TraiteClicCarte, EditeurDeNoeudsCliqueGauche) {
  TCarteTest t;
  ChangeEtatEdition(t.m, "Noeuds");
  t.e.Visible = false;
  t.m.Souris.TraiteClicCarte(29, 11, 1);
  EXPECT_EQ(t.e.ListeModifiable1, -1) << "the window hidden: nothing chosen";
  t.e.Visible = true;
  // Set on beforehand so the test can see the click turn it off.
  t.e.btnCréerNoeud = true;
  t.m.Souris.TraiteClicCarte(29, 11, 1);
  EXPECT_EQ(t.e.ListeModifiable1, 2);
  EXPECT_EQ(t.e.Texte1, "Brest");
  EXPECT_EQ(t.e.Texte2, "2");
  EXPECT_FALSE(t.e.btnCréerNoeud);
  EXPECT_TRUE(t.e.btnModifierNoeud && t.e.btnSupprimerNoeud && t.e.btnHoraires);
  // Button 4 over node 3 leaves node 2 chosen.
  t.m.Souris.TraiteClicCarte(20, 39, 4);
  EXPECT_EQ(t.e.ListeModifiable1, 2) << "a middle click picks nothing";
}

TEST(TraiteClicCarte, EditeurDeNoeudsCliqueDroitPlaceUnNouveauNoeud) {
  // With the zoom origin at (100,200) and coefficient 3, a click at (110,180) gives x = 10*3 = 30
  // and y = 20*3 = 60. Map y grows upward, so a click 5 px below the origin gives -15.
  const struct {
    float dx, dy;
    const char *x, *y;
    const char* raison;
  } cas[] = {
      {10, -20, " 30", " 60", "a leading blank for a value not below zero"},
      {-10, 5, "-30", "-15", "left of and below the origin: the minus sign"},
      {0.5f, 0, " 1.5", " 0", "the invariant form keeps the period"},
  };
  for (const auto& c : cas) {
    TCarteTest t;
    t.m.Affichage.AbscisseZoom = 100;
    t.m.Affichage.OrdonnéeZoom = 200;
    t.m.Affichage.CoeffZoom = 3;
    ChangeEtatEdition(t.m, "Noeuds");
    t.e.Texte7 = "Route";
    // A right click fills the form for a new node at the map position under the cursor and
    // switches the buttons to creation.
    t.m.Souris.TraiteClicCarte(100 + c.dx, 200 + c.dy, 2);
    EXPECT_EQ(t.e.Texte4, c.x) << c.raison;
    EXPECT_EQ(t.e.Texte5, c.y) << c.raison;
    EXPECT_EQ(t.e.Texte1, "VilleNouvelle");
    EXPECT_EQ(t.e.Texte2, "0000000");
    EXPECT_EQ(t.e.Texte3, "0");
    EXPECT_EQ(t.e.Texte6, "0");
    EXPECT_EQ(t.e.Texte8, "0");
    EXPECT_EQ(t.e.Texte7, "Route") << "the links box is left as it was";
    EXPECT_TRUE(t.e.btnCréerNoeud);
    EXPECT_FALSE(t.e.btnModifierNoeud || t.e.btnSupprimerNoeud || t.e.btnHoraires);
  }
}

TEST(TraiteClicCarte, LesEditeursPassentAvantLeDialogueDesResultats) {
  TCarteTest t;
  InitialiseFormCM(t.m);
  int montre = 0;
  t.m.FormCM.Services.Montre = [&] { ++montre; };
  t.m.Souris.SelectionNoeudsCM = true;
  // Only the results dialog is waiting for a node: node 3 goes into its list and its show service
  // runs once.
  t.m.Souris.TraiteClicCarte(20, 39, 1);
  EXPECT_EQ(t.m.FormCM.Listes["ListeNoeudsFormatNoeudVal"], 3) << "the results dialog picks the node";
  EXPECT_EQ(montre, 1);

  t.m.Souris.SelectionNoeudsCM = true;
  // With both flags set the arc editor wins: the click at (29,11) makes node 2 the origin, and the
  // results dialog is not shown again.
  t.m.Souris.ModificationArcsActive = true;
  t.m.Souris.TraiteClicCarte(29, 11, 1);
  EXPECT_EQ(montre, 1) << "the arc editor takes the click";
  EXPECT_EQ(t.e.ListeModifiable1, -1) << "not the node editor";
  EXPECT_EQ(t.m.Editeurs.ModifArcs.listeOrigines, 2) << "the left click gives the origin";
}

TEST(TraiteClicCarte, GrapheVide) {
  TGrapheTest g;
  TEtatModifNoeuds& e = g.m.Editeurs.ModifNoeuds;
  InstalleEditeurs(g.m);
  ChangeEtatEdition(g.m, "Noeuds");
  // The list holds only the blank entry, and the click selects it.
  g.m.Souris.TraiteClicCarte(5, 5, 1);
  EXPECT_EQ(e.ListeModifiable1, 0) << "the blank entry";
  EXPECT_EQ(g.m.Editeurs.ListesNoeuds.Noms15, std::vector<std::string>{" "});
}

// The node editor's part of each editing state, with and without the
// options dialog on screen.
TEST(ChangeEtatEdition, FenetreEtBoutonsDeLEditeurDeNoeuds) {
  const struct {
    const char* etat;
    bool options;
    bool visible;
    const char* raison;
  } cas[] = {
      {"Noeuds", false, true, "node editing shows it"},
      {"Noeuds", true, true, "even over the options dialog"},
      {"Rien", false, false, "hidden"},
      {"Rien", true, true, "left as it is while the options dialog is visible"},
      {"Arcs", false, false, "hidden"},
      {"Arcs", true, true, "left as it is while the options dialog is visible"},
      {"Tout", false, true, "an unknown word changes nothing"},
  };
  for (const auto& c : cas) {
    TCarteTest t;
    t.e.Visible = true;
    // All four buttons start on so that each state's effect on them can be seen.
    t.e.btnCréerNoeud = t.e.btnModifierNoeud = t.e.btnSupprimerNoeud = t.e.btnHoraires = true;
    t.m.Options.Visible = c.options;
    ChangeEtatEdition(t.m, c.etat);
    EXPECT_EQ(t.e.Visible, c.visible) << c.etat << ": " << c.raison;
    // Only "Noeuds" turns the four buttons off; any other word leaves them as they were.
    const bool noeuds = std::string(c.etat) == "Noeuds";
    EXPECT_EQ(t.e.btnCréerNoeud, !noeuds) << c.etat;
    EXPECT_EQ(t.e.btnModifierNoeud || t.e.btnSupprimerNoeud || t.e.btnHoraires, !noeuds) << c.etat;
    const bool editeur = noeuds || std::string(c.etat) == "Arcs";
    // 4 entries means the blank one plus the three nodes; states other than "Noeuds" and "Arcs"
    // leave the lists unfilled.
    EXPECT_EQ(t.m.Editeurs.ListesNoeuds.Noms15.size(), editeur ? 4u : 0u) << "the empty lists filled: " << c.etat;
  }
}

}  // namespace

/*
 * Tests the toolbar buttons run through Commandes.ExecuteBouton on a map fixture whose picture is
 * 1000 × 800, along with ChangeEtatEdition and the toolbar tooltips. Keys 1 and 2 zoom about the
 * picture centre, keys 4 to 7 pan, key 9 fits the whole graph, 8 toggles the zoom cursor, 10
 * toggles the hand, and 12 and 13 toggle node and arc editing. kToucheOutilsRelaches releases the
 * tools. Key 8, the hand and the editing modes share the pressed-button flags, the menZoomSouris
 * tick, the tool name and the two picture pointers. The tests check how pressing one of them
 * changes the others.
 */
#include "display/barre_outils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/carte_test.h"
#include "editing/etat_edition.h"
#include "model/reglages.h"

namespace {

// The references alias the window state and the mouse tools of the model that TCarteTest builds.
struct TBarreTest : TCarteTest {
  TFenetre& f = m.Affichage.Fenetre;
  TOutilsSouris& o = m.Souris;
  // The zoom-cursor mode has no flag of its own here; it is read as the tick of the menZoomSouris
  // menu item.
  bool ZoomCurseur() { return m.Menus.EstCoche("menZoomSouris"); }
  void Bouton(int cle) { m.Commandes.ExecuteBouton(cle); }
};

TEST(ExecuteBoutonBarreDOutils, DeplacementsDeDeuxCentiemesDeLImage) {
  struct {
    int cle;
    float dx, dy;
    const char* raison;
  } cas[] = {
      {4, 0, 16, "up: the drawing moves down by 0.02 x 800"},
      {5, 20, 0, "left: the drawing moves right by 0.02 x 1000"},
      {6, -20, 0, "right: the drawing moves left"},
      {7, 0, -16, "down: the drawing moves up"},
  };
  for (const auto& c : cas) {
    TBarreTest t;
    // The node sits at X = 100, so after reprojection its screen X is the new AbscisseZoom plus
    // 100. For key 5 that is 10 + 20 + 100 = 130.
    t.Noeud(100, 400);
    t.m.Affichage.AbscisseZoom = 10;
    t.m.Affichage.OrdonnéeZoom = 700;
    t.Bouton(c.cle);
    EXPECT_EQ(t.m.Affichage.AbscisseZoom, 10 + c.dx) << c.raison;
    EXPECT_EQ(t.m.Affichage.OrdonnéeZoom, 700 + c.dy) << c.raison;
    EXPECT_EQ(t.N(1).XEcran, 10 + c.dx + 100) << "reprojected: " << c.raison;
    // The first trace after a move is the clearing of the picture, and the nodes are drawn after
    // it.
    EXPECT_EQ(t.ima.traits.front().genre, "Efface") << c.raison;
    EXPECT_EQ(t.Traits("Ellipse"), 1) << "redrawn: " << c.raison;
  }
}

TEST(ExecuteBoutonBarreDOutils, ZoomsAutourDuCentreDeLImage) {
  for (int cle : {1, 2}) {
    TBarreTest t;
    t.Noeud(450, 380);  // picture (450, 420), nearest to the centre (500, 400)
    t.Noeud(900, 100);
    t.Projette();
    t.Bouton(cle);
    // Key 1 multiplies the zoom by 1.05 and key 2 by 0.95, starting from 1.
    EXPECT_EQ(t.m.Affichage.CoeffZoom, cle == 1 ? 1.05f : 0.95f) << cle;
    // Zooming about the centre keeps the node nearest (500, 400) within 5 pixels of it.
    EXPECT_LE(std::fabs(t.N(1).XEcran - 500), 5) << cle;
    EXPECT_LE(std::fabs(t.N(1).YEcran - 400), 5) << cle;
  }
}

TEST(ExecuteBoutonBarreDOutils, AfficheToutLeGraphe) {
  TBarreTest t;
  t.Noeud(100, 700);
  t.Noeud(400, 500);
  t.Projette();
  t.Bouton(9);
  // The box 300 x 200 fills the width less its margins and is centred.
  EXPECT_NEAR(t.N(1).XEcran, 20, 0.01);
  EXPECT_NEAR(t.N(1).YEcran, 80, 0.01);
  EXPECT_NEAR(t.N(2).XEcran, 980, 0.01);
  EXPECT_NEAR(t.N(2).YEcran, 720, 0.01);
  EXPECT_EQ(t.Traits("Ellipse"), 2) << "redrawn once, after the clearing";
}

TEST(ExecuteBoutonBarreDOutils, ZoomSourisDeuxFoisRevientALaFleche) {
  TBarreTest t;
  t.o.OutilSouris = "Main";
  // The hand button starts pressed, so the test can show that key 8 releases it.
  t.f.BoutonsEnfonces[10] = true;
  t.Bouton(8);
  EXPECT_TRUE(t.ZoomCurseur());
  EXPECT_TRUE(t.f.BoutonsEnfonces[8]);
  EXPECT_FALSE(t.f.BoutonsEnfonces[10]) << "the hand goes off";
  EXPECT_EQ(t.o.OutilSouris, "Aucun");
  EXPECT_EQ(t.f.PointeurIma, TPointeur::Croix);
  EXPECT_EQ(t.f.PointeurImaVec, TPointeur::Croix);
  t.Bouton(8);
  EXPECT_FALSE(t.ZoomCurseur());
  EXPECT_FALSE(t.f.BoutonsEnfonces[8]);
  EXPECT_EQ(t.f.PointeurIma, TPointeur::Fleche);
  EXPECT_EQ(t.f.PointeurImaVec, TPointeur::Fleche);
}

TEST(ExecuteBoutonBarreDOutils, LaMainEteintLeZoomCurseurEtGardeSonPointeur) {
  TBarreTest t;
  t.Bouton(8);
  t.Bouton(10);
  EXPECT_EQ(t.o.OutilSouris, "Main");
  EXPECT_TRUE(t.f.BoutonsEnfonces[10]);
  EXPECT_FALSE(t.f.BoutonsEnfonces[8]);
  EXPECT_FALSE(t.ZoomCurseur());
  // While the hand is active, the Icone pointer replaces the Croix that the zoom cursor had set.
  EXPECT_EQ(t.f.PointeurIma, TPointeur::Icone);
  EXPECT_EQ(t.f.PointeurImaVec, TPointeur::Icone);
  t.Bouton(10);
  EXPECT_EQ(t.o.OutilSouris, "Aucun");
  EXPECT_FALSE(t.f.BoutonsEnfonces[10]);
  EXPECT_EQ(t.f.PointeurIma, TPointeur::Icone) << "the hand pointer stays until another tool sets one";
}

TEST(ExecuteBoutonBarreDOutils, ModesDEdition) {
  TBarreTest t;
  t.Bouton(8);
  // A selection is left open to prove that entering node editing clears it.
  t.o.SelectionNoeudsCM = true;
  t.Bouton(12);
  EXPECT_TRUE(t.o.ModificationNoeudsActive);
  EXPECT_FALSE(t.o.ModificationArcsActive);
  EXPECT_TRUE(t.f.BoutonsEnfonces[12]);
  // Entering node editing releases the zoom-cursor, hand and arc buttons, unticks menZoomSouris
  // and resets the tool to "Aucun".
  EXPECT_FALSE(t.f.BoutonsEnfonces[8] || t.f.BoutonsEnfonces[10] || t.f.BoutonsEnfonces[13]);
  EXPECT_FALSE(t.ZoomCurseur());
  EXPECT_FALSE(t.o.SelectionNoeudsCM);
  EXPECT_EQ(t.o.OutilSouris, "Aucun");
  EXPECT_EQ(t.f.PointeurIma, TPointeur::Fleche);

  t.Bouton(13);
  EXPECT_TRUE(t.o.ModificationArcsActive);
  EXPECT_FALSE(t.o.ModificationNoeudsActive);
  EXPECT_TRUE(t.f.BoutonsEnfonces[13]);
  EXPECT_FALSE(t.f.BoutonsEnfonces[12]);
  EXPECT_EQ(t.f.PointeurIma, TPointeur::Icone) << "the arc editor's pointer, set last";
  // Only the main picture takes the arc editor's pointer; the vector picture keeps the arrow.
  EXPECT_EQ(t.f.PointeurImaVec, TPointeur::Fleche);

  t.Bouton(13);
  EXPECT_FALSE(t.o.ModificationArcsActive);
  EXPECT_FALSE(t.f.BoutonsEnfonces[13]);
}

TEST(ExecuteBoutonBarreDOutils, EditionDesNoeudsCoupeeNeTouchePasAuZoomCurseur) {
  TBarreTest t;
  t.Bouton(12);
  // The zoom cursor is ticked while node editing is on. Leaving node editing must keep the tick
  // and pick the cross pointer of the Rien state.
  t.m.Menus.Coche("menZoomSouris", true);
  t.Bouton(12);
  EXPECT_FALSE(t.o.ModificationNoeudsActive);
  EXPECT_FALSE(t.f.BoutonsEnfonces[12]);
  EXPECT_TRUE(t.ZoomCurseur());
  EXPECT_EQ(t.f.PointeurIma, TPointeur::Croix) << "state Rien with the zoom cursor ticked";
}

TEST(ExecuteBoutonBarreDOutils, Touche99RelacheLesBoutonsEtGardeLaCocheDuZoom) {
  TBarreTest t;
  t.Bouton(8);
  t.Bouton(12);
  t.m.Menus.Coche("menZoomSouris", true);
  t.f.BoutonsEnfonces[8] = true;
  // The release key unpresses every tool button and ends node editing, but leaves the
  // menZoomSouris tick as it was.
  t.Bouton(kToucheOutilsRelaches);
  EXPECT_FALSE(t.f.BoutonsEnfonces[8] || t.f.BoutonsEnfonces[10] || t.f.BoutonsEnfonces[12]);
  EXPECT_FALSE(t.o.ModificationNoeudsActive);
  EXPECT_EQ(t.o.OutilSouris, "Aucun");
  EXPECT_TRUE(t.ZoomCurseur());
}

TEST(ExecuteBoutonBarreDOutils, ChaqueToucheReecritLaVueEtCoupeLaSelection) {
  // The list includes 0, 14 and 99, outside the buttons, to show that every key writes the view
  // and clears selections.
  for (int cle : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 99, 0, 14}) {
    TBarreTest t;
    t.Noeud(100, 400);
    t.Projette();
    // Seeding the three keys with "x" means any key that failed to write them back would leave "x"
    // and fail the comparison.
    for (const char* c : {"CoeffZoom", "AbscisseZoom", "OrdonnéeZoom"}) EcritIni(t.m, "Affichage", c, "x");
    t.o.SelectionNoeudsCM = t.o.SelectionNoeudsHoraires = true;
    t.ima.traits.clear();
    t.Bouton(cle);
    const TAffichage& a = t.m.Affichage;
    EXPECT_EQ(LitIni(t.m, "Affichage", "CoeffZoom"), SansBlancs(StrSimple(a.CoeffZoom))) << cle;
    EXPECT_EQ(LitIni(t.m, "Affichage", "AbscisseZoom"), SansBlancs(StrSimple(a.AbscisseZoom))) << cle;
    EXPECT_EQ(LitIni(t.m, "Affichage", "OrdonnéeZoom"), SansBlancs(StrSimple(a.OrdonnéeZoom))) << cle;
    EXPECT_FALSE(t.o.SelectionNoeudsCM || t.o.SelectionNoeudsHoraires) << cle;
    // Only the moving, zooming, fitting, zoom-cursor and hand keys (1 to 10, except 3) draw again.
    const bool redessine = (cle >= 1 && cle <= 10 && cle != 3);
    EXPECT_EQ(!t.ima.traits.empty(), redessine) << "redraw after key " << cle;
    // The hourglass depth back at 0 shows that every hourglass raised during a key was lowered
    // again.
    EXPECT_EQ(t.plateforme.profondeurSablier, 0) << cle;
  }
}

TEST(ChangeEtatEdition, EtatsEtPointeurs) {
  struct {
    const char* etat;
    bool zoomCurseur;
    bool noeuds, arcs;
    TPointeur pointeur;
  } cas[] = {
      {"Noeuds", false, true, false, TPointeur::Croix},
      {"Arcs", false, false, true, TPointeur::Icone},
      {"Rien", true, false, false, TPointeur::Croix},
      {"Rien", false, false, false, TPointeur::Fleche},
  };
  for (const auto& c : cas) {
    TBarreTest t;
    t.m.Menus.Coche("menZoomSouris", c.zoomCurseur);
    // Both editing flags and a selection start set, so each state must clear what it does not
    // keep.
    t.o.ModificationNoeudsActive = t.o.ModificationArcsActive = true;
    t.o.SelectionNoeudsHoraires = true;
    std::string fenetres;
    // Records the state word passed on to the editing windows; it must equal the word given to
    // ChangeEtatEdition.
    t.o.FenetresEdition = [&](const std::string& e) { fenetres = e; };
    ChangeEtatEdition(t.m, c.etat);
    EXPECT_EQ(t.o.ModificationNoeudsActive, c.noeuds) << c.etat;
    EXPECT_EQ(t.o.ModificationArcsActive, c.arcs) << c.etat;
    EXPECT_EQ(t.f.BoutonsEnfonces[12], c.noeuds) << c.etat;
    EXPECT_EQ(t.f.BoutonsEnfonces[13], c.arcs) << c.etat;
    EXPECT_FALSE(t.o.SelectionNoeudsHoraires) << c.etat;
    EXPECT_EQ(t.f.PointeurIma, c.pointeur) << c.etat;
    EXPECT_EQ(fenetres, c.etat);
  }
  TBarreTest t;
  t.o.ModificationArcsActive = true;
  ChangeEtatEdition(t.m, "Tout");
  EXPECT_TRUE(t.o.ModificationArcsActive) << "another word changes nothing";
}

TEST(InfobulleBarreDOutils, LeBoutonSeptDescend) {
  // Key 4 moves the view up and key 7 moves it down, matching the pan directions tested above.
  EXPECT_EQ(InfobulleBarreDOutils(4), "Déplacement vers le haut");
  EXPECT_EQ(InfobulleBarreDOutils(7), "Déplacement vers le bas");
}

}  // namespace

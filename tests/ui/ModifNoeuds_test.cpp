// The node editor's wiring: a click on the drawing picks the nearest node
// for the results dialog, button 12 opens the editor, and a right click then
// "Créer" puts a new node in the lists and on the drawing.
#include "ui/ModifNoeuds.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "editing/clic_carte.h"
#include "editing/listes_editeurs.h"
#include "model/chargement.h"
#include "model/modes.h"
#include "support/fenetre_europe.h"
#include "ui/VyrZek.h"
#include "ui/ZekForCM.h"
#include "ui/image_surface.h"

namespace {

TEST(ModifNoeuds, UnClicSurLaCarteChoisitLeNoeudDesResultats) {
  TFenetreEurope t;
  t.f.Action("menUneFois")->trigger();
  QApplication::processEvents();
  const QPoint p = t.Position(12);
  // The expected node is found the same way the click finds it, so the test holds even if another
  // node is nearer to node 12's position.
  const int32_t attendu = NoeudLePlusProche(t.m, p.x(), p.y());
  ASSERT_GT(attendu, 0);
  t.Clique(Qt::LeftButton, p);
  // The click on the drawing chooses that node in the results dialog's list.
  EXPECT_EQ(Controle<QComboBox>(t.f.ZekForCM(), "ListeNoeudsFormatNoeudVal")->currentIndex(), attendu);
}

TEST(ModifNoeuds, BoutonDouzeCliqueDroitPuisCreer) {
  TFenetreEurope t;
  QDialog* editeur = t.f.findChild<QDialog*>(QStringLiteral("ModifNoeuds"));
  ASSERT_NE(editeur, nullptr);
  EXPECT_FALSE(editeur->isVisible());
  t.f.Action("menModifieNoeuds")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(editeur->isVisible());
  EXPECT_FALSE(editeur->isModal());
  auto* creer = Controle<QPushButton>(editeur, "btnCréerNoeud");
  EXPECT_FALSE(creer->isEnabled());

  // In node editing, a right click at (40, 50) proposes a new node with a default name and enables
  // "Créer".
  t.Clique(Qt::RightButton, QPoint(40, 50));
  EXPECT_EQ(Controle<QLineEdit>(editeur, "Texte1")->text(), QStringLiteral("VilleNouvelle"));
  EXPECT_TRUE(creer->isEnabled());
  auto* code = Controle<QLineEdit>(editeur, "Texte2");
  code->clear();
  QTest::keyClicks(code, "987654");
  creer->click();
  QApplication::processEvents();
  // The network has 157 nodes, so the new one is number 158.
  ASSERT_EQ(t.m.NbNoeuds, 158);
  const TNoeud& n = t.m.Noeuds[158];
  EXPECT_EQ(n.Code, 987654);
  EXPECT_TRUE(n.Dessine);
  EXPECT_NEAR(n.XEcran, 40, 1) << "drawn where the click was";
  EXPECT_NEAR(n.YEcran, 50, 1);
  auto* liste = Controle<QComboBox>(editeur, "ListeModifiable1");
  // Both lists have one entry more than the node count, 159 for 158 nodes, so node 158 sits at
  // index 158.
  ASSERT_EQ(liste->count(), 159);
  EXPECT_EQ(liste->itemText(158), QStringLiteral("VilleNouvelle  "));
  EXPECT_EQ(Controle<QComboBox>(t.f.ZekForCM(), "ListeNoeudsFormatNoeudVal")->count(), 159);
  // "Créer" is turned off again until the next right click.
  EXPECT_FALSE(creer->isEnabled());

  Controle<QPushButton>(editeur, "Command3D3")->click();
  QApplication::processEvents();
  EXPECT_FALSE(editeur->isVisible());
  // Closing the editor also ends the node-editing mode of the mouse.
  EXPECT_FALSE(t.m.Souris.ModificationNoeudsActive);
}

}  // namespace

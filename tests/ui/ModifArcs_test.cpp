// The arc editor's wiring: button 13 opens it, a left and a right click on
// the drawing choose the two nodes, "Créer" puts the arc in the working
// graph and on the drawing, and "Enregistrer fichier arcs" writes a new arc
// file that reads back with it.
#include "ui/ModifArcs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "editing/clic_carte.h"
#include "support/fenetre_europe.h"
#include "ui/VyrZek.h"
#include "ui/image_surface.h"

namespace {

// Answers the next file chooser with `chemin`.
void RepondChoixFichier(const QString& chemin) {
  auto* minuterie = new QTimer;
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, chemin] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      minuterie->stop();
      minuterie->deleteLater();
      d->selectFile(chemin);
      // QFileDialog hides the slot that QDialog makes public.
      static_cast<QDialog*>(d)->accept();
    }
  });
  minuterie->start(20);
}

TEST(ModifArcs, BoutonTreizeDeuxClicsPuisCreerEtEnregistrer) {
  TFenetreEurope t;
  QDialog* editeur = t.f.findChild<QDialog*>(QStringLiteral("ModifArcs"));
  ASSERT_NE(editeur, nullptr);
  EXPECT_FALSE(editeur->isVisible());
  t.f.Action("menModifieOD")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(editeur->isVisible());
  EXPECT_FALSE(editeur->isModal());
  EXPECT_TRUE(t.m.Souris.ModificationArcsActive);

  // Two nodes a click can tell apart, with no arc between them.
  int32_t o = 0, d = 0;
  for (int32_t i = 1; i <= t.m.NbNoeuds && d == 0; ++i) {
    if (NoeudLePlusProche(t.m, t.m.Noeuds[i].XEcran, t.m.Noeuds[i].YEcran) != i) continue;
    for (int32_t j = i + 1; j <= t.m.NbNoeuds && d == 0; ++j) {
      if (NoeudLePlusProche(t.m, t.m.Noeuds[j].XEcran, t.m.Noeuds[j].YEcran) != j) continue;
      bool lie = false;
      for (int32_t k = 1; k <= t.m.NbArcs && !lie; ++k) {
        const TArc& a = t.m.Arcs[k];
        lie = (a.IndiceDe == i && a.IndiceVers == j) || (a.IndiceDe == j && a.IndiceVers == i);
      }
      if (!lie) o = i, d = j;
    }
  }
  ASSERT_GT(d, 0);
  t.Clique(Qt::LeftButton, t.Position(o));
  t.Clique(Qt::RightButton, t.Position(d));
  EXPECT_EQ(Controle<QComboBox>(editeur, "listeOrigines")->currentIndex(), o);
  EXPECT_EQ(Controle<QComboBox>(editeur, "listeDestinations")->currentIndex(), d);
  auto* creer = Controle<QPushButton>(editeur, "BtnCréer");
  ASSERT_TRUE(creer->isVisible());
  EXPECT_FALSE(Controle<QPushButton>(editeur, "BtnDétruire")->isVisible());

  const int32_t avant = t.m.NbArcs;
  const std::string mode = t.m.Editeurs.ModifArcs.ModeEdite.Nom;
  ASSERT_FALSE(mode.empty()) << "the mode census chose the editor's mode";
  creer->click();
  QApplication::processEvents();
  ASSERT_EQ(t.m.NbArcs, avant + 1);
  const TArc& a = t.m.Arcs[avant + 1];
  EXPECT_EQ(a.dblCodeDe, t.m.Noeuds[o].Code);
  EXPECT_EQ(a.dblCodeVers, t.m.Noeuds[d].Code);
  EXPECT_TRUE(Controle<QPushButton>(editeur, "BtnDétruire")->isVisible()) << "the new arc is shown";
  EXPECT_FALSE(creer->isVisible());

  const QString chemin = QString::fromStdString(t.d.Chemin() + "/nouveaux_arcs.dat");
  RepondChoixFichier(chemin);
  Controle<QPushButton>(editeur, "btnEnregistreFichier")->click();
  QApplication::processEvents();
  const double codeDe = t.m.Noeuds[o].Code, codeVers = t.m.Noeuds[d].Code;
  t.m.FichierArcs = chemin.toStdString();
  ASSERT_TRUE(ChargeGraphe(t.m)) << "the new file reads back";
  ASSERT_EQ(t.m.NbArcs, avant + 1);
  bool relu = false;
  for (int32_t k = 1; k <= t.m.NbArcs; ++k)
    relu = relu || (t.m.Arcs[k].dblCodeDe == codeDe && t.m.Arcs[k].dblCodeVers == codeVers);
  EXPECT_TRUE(relu);
  t.f.Action("menModifieOD")->trigger();
  QApplication::processEvents();

  Controle<QPushButton>(editeur, "btnQuitter")->click();
  QApplication::processEvents();
  EXPECT_FALSE(editeur->isVisible());
  EXPECT_FALSE(t.m.Souris.ModificationArcsActive);
}

}  // namespace

// The link timetable window's wiring: the arc editor's timetable button
// lists the link, and "Nouveau" with two typed times adds its line.
#include "ui/HorairesArcs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "model/graphe.h"
#include "model/modes_noeuds.h"
#include "support/fenetre_europe.h"

namespace {

// Answers the next input boxes, in turn, with `reponses`.
void RepondSaisies(std::vector<std::string> reponses) {
  auto suivante = std::make_shared<std::function<void(std::size_t)>>();
  *suivante = [reponses, suivante](std::size_t k) {
    if (k >= reponses.size()) return;
    auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (d == nullptr) {
      QTimer::singleShot(10, [suivante, k] { (*suivante)(k); });
      return;
    }
    d->setTextValue(QString::fromStdString(reponses[k]));
    d->accept();
    QTimer::singleShot(0, [suivante, k] { (*suivante)(k + 1); });
  };
  QTimer::singleShot(0, [suivante] { (*suivante)(0); });
}

void Choisit(QComboBox* liste, const QString& texte) {
  const int i = liste->findText(texte);
  ASSERT_GE(i, 0) << texte.toStdString();
  liste->setCurrentIndex(i);
  emit liste->activated(i);
  QApplication::processEvents();
}

void Choisit(QComboBox* liste, int i) {
  liste->setCurrentIndex(i);
  emit liste->activated(i);
  QApplication::processEvents();
}

TEST(HorairesArcs, BoutonHorairesPuisNouveau) {
  TFenetreEurope t;
  // A TGV service from node 1 to node 2, 09:03 to 10:12.
  AjouteArc(t.m, "Arcs", t.m.Noeuds[1].Code, t.m.Noeuds[2].Code, 1, 2, 3, 431, 69, 543, 612, "1111100", 1234, 0, 220,
            0);
  RecenseModesPresents(t.m);
  QApplication::processEvents();

  t.f.Action("menModifieOD")->trigger();
  QApplication::processEvents();
  QDialog* editeur = t.f.findChild<QDialog*>(QStringLiteral("ModifArcs"));
  ASSERT_NE(editeur, nullptr);
  Choisit(Controle<QComboBox>(editeur, "listeModes"), QStringLiteral("TGV 220"));
  Choisit(Controle<QComboBox>(editeur, "listeOrigines"), 1);
  Choisit(Controle<QComboBox>(editeur, "listeDestinations"), 2);
  auto* horaires = Controle<QPushButton>(editeur, "btnHoraires");
  ASSERT_TRUE(horaires->isVisible()) << "an arc of a timetabled mode is shown";
  horaires->click();
  QApplication::processEvents();

  auto* fenetre = t.f.findChild<QDialog*>(QStringLiteral("HorairesArcs"));
  ASSERT_NE(fenetre, nullptr);
  ASSERT_TRUE(fenetre->isVisible());
  EXPECT_FALSE(fenetre->isModal());
  auto* liste = Controle<QListWidget>(fenetre, "ListeHoraires");
  ASSERT_EQ(liste->count(), 1);
  EXPECT_TRUE(liste->item(0)->text().startsWith(QStringLiteral("09:03     10:12       1111100    69   001234")));
  EXPECT_FALSE(Controle<QPushButton>(fenetre, "btnModifier")->isEnabled());

  RepondSaisies({"1000", "1100"});
  Controle<QPushButton>(fenetre, "btnNouveau")->click();
  QApplication::processEvents();
  ASSERT_EQ(liste->count(), 2);
  ASSERT_EQ(liste->currentRow(), 1) << "the new record's line is chosen";
  EXPECT_TRUE(liste->item(1)->text().startsWith(QStringLiteral("10:00     11:00")));
  EXPECT_TRUE(Controle<QPushButton>(fenetre, "btnModifier")->isEnabled());
  EXPECT_TRUE(Controle<QLabel>(fenetre, "panOriDest")->text().contains(QStringLiteral("(2 HorairesArcs, moyenne : 64)")));

  Controle<QPushButton>(fenetre, "btnQuitter")->click();
  QApplication::processEvents();
  EXPECT_FALSE(fenetre->isVisible());
  EXPECT_TRUE(editeur->isVisible());
}

}  // namespace

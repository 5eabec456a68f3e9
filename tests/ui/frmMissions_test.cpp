// The missions window's wiring: the link timetable's "Mission" rebuilds the
// train, and "Retarder" with its two answers shifts it and lists it again.
#include "ui/frmMissions.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "model/graphe.h"
#include "model/modes_noeuds.h"
#include "support/fenetre_europe.h"

namespace {

// Answers the modal boxes as they come up: "OK" to a message box, the next
// of `saisies` to an input box; notes the texts shown.
struct TRepondeur {
  // Polls every 5 ms for the active modal widget, so a box opened inside a click is answered from
  // that box's own event loop.
  QTimer minuterie;
  // Captions of the boxes answered, in the order they came up.
  QStringList textes;
  // Inputs are taken from the front, one per input box. Once the list is empty, an input box gets
  // an empty text.
  QStringList saisies;
  // The timer starts in the constructor and stops when the object is destroyed, so the answerer
  // works only inside its scope.
  explicit TRepondeur(QStringList s) : saisies(std::move(s)) {
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      // A message box has its text noted and its button captioned OK clicked. Any other modal
      // widget is left alone.
      if (auto* b = qobject_cast<QMessageBox*>(w)) {
        textes << b->text();
        for (QAbstractButton* x : b->buttons())
          if (x->text() == QStringLiteral("OK")) return x->click();
      } else if (auto* d = qobject_cast<QInputDialog*>(w)) {
        textes << d->labelText();
        // The next prepared answer is put into the box before accepting it, so the dialog reads
        // that value as typed.
        d->setTextValue(saisies.isEmpty() ? QString() : saisies.takeFirst());
        d->accept();
      }
    });
    minuterie.start();
  }
};

// setCurrentIndex alone never emits activated, which is the signal the dialogs react to. So it is
// emitted by hand, and the queued work is then run.
void Choisit(QComboBox* liste, int i) {
  liste->setCurrentIndex(i);
  emit liste->activated(i);
  QApplication::processEvents();
}

TEST(frmMissions, MissionPuisRetarder) {
  TFenetreEurope t;
  // Train 4321 in TGV 220: node 1 → node 2 → node 3, 08:00 to 10:00.
  for (int k = 1; k <= 2; ++k)
    AjouteArc(t.m, "Arcs", t.m.Noeuds[k].Code, t.m.Noeuds[k + 1].Code, static_cast<int16_t>(k),
              static_cast<int16_t>(k + 1), 3, 431, 60, static_cast<int16_t>(420 + 60 * k),
              static_cast<int16_t>(480 + 60 * k), "1111100", 4321, 0, 220, 0);
  // The new TGV 220 mode is listed only after the modes present are counted again. Legs: with k =
  // 1 the leg leaves at 480 and arrives at 540 (08:00 to 09:00); with k = 2 it runs from 540 to
  // 600 (09:00 to 10:00).
  RecenseModesPresents(t.m);
  QApplication::processEvents();

  t.f.Action("menModifieOD")->trigger();
  QApplication::processEvents();
  QDialog* editeur = t.f.findChild<QDialog*>(QStringLiteral("ModifArcs"));
  ASSERT_NE(editeur, nullptr);
  auto* modes = Controle<QComboBox>(editeur, "listeModes");
  Choisit(modes, modes->findText(QStringLiteral("TGV 220")));
  Choisit(Controle<QComboBox>(editeur, "listeOrigines"), 1);
  Choisit(Controle<QComboBox>(editeur, "listeDestinations"), 2);
  Controle<QPushButton>(editeur, "btnHoraires")->click();
  QApplication::processEvents();
  auto* horaires = t.f.findChild<QDialog*>(QStringLiteral("HorairesArcs"));
  ASSERT_NE(horaires, nullptr);
  auto* listeHoraires = Controle<QListWidget>(horaires, "ListeHoraires");
  // The link from node 1 to node 2 carries a single timetable, the first leg of train 4321.
  ASSERT_EQ(listeHoraires->count(), 1);
  listeHoraires->setCurrentRow(0);
  QApplication::processEvents();
  Controle<QPushButton>(horaires, "btnAfficheTrain")->click();
  QApplication::processEvents();

  auto* fenetre = t.f.findChild<QDialog*>(QStringLiteral("frmMissions"));
  ASSERT_NE(fenetre, nullptr);
  ASSERT_TRUE(fenetre->isVisible());
  EXPECT_FALSE(fenetre->isModal());
  EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Missions (trains)"));
  auto* liste = Controle<QListWidget>(fenetre, "ListeMissions");
  EXPECT_EQ(liste->selectionMode(), QAbstractItemView::ExtendedSelection);
  // The mission is rebuilt from that one timetable into both legs of the train.
  ASSERT_EQ(liste->count(), 2);
  EXPECT_TRUE(liste->item(0)->text().startsWith(QStringLiteral("08:00  09:00  60   ")));
  EXPECT_TRUE(liste->item(1)->text().startsWith(QStringLiteral("09:00  10:00  60   ")));
  EXPECT_TRUE(Controle<QLabel>(fenetre, "Info")->text().endsWith(
      QStringLiteral(" (1 arrêts intermédiaires, durée : 200)")));
  // The captions are as the window shows them: the button named BtnAvancer reads Retarder, and
  // BtnReculer reads Avancer.
  EXPECT_EQ(Controle<QPushButton>(fenetre, "BtnAvancer")->text(), QStringLiteral("Retarder"));
  EXPECT_EQ(Controle<QPushButton>(fenetre, "BtnReculer")->text(), QStringLiteral("Avancer"));

  // Both legs are selected, hence "2 horaires sur 2" in the first box below.
  liste->selectAll();
  QApplication::processEvents();
  {
    // The answerer is scoped to this block, so its timer is gone before the checks that follow
    // run.
    TRepondeur repondeur({QStringLiteral("20")});
    Controle<QPushButton>(fenetre, "BtnAvancer")->click();
    QApplication::processEvents();
    EXPECT_EQ(repondeur.textes, (QStringList{QStringLiteral("Vous avez sélectionné 2 horaires sur 2."),
                                             QStringLiteral("Indiquez le nombre de minutes :")}));
  }
  ASSERT_EQ(liste->count(), 2);
  // The 20 minutes typed shift every selected leg: 08:00 becomes 08:20, and 09:00 becomes 09:20.
  EXPECT_TRUE(liste->item(0)->text().startsWith(QStringLiteral("08:20  09:20  60   ")));
  EXPECT_TRUE(liste->item(1)->text().startsWith(QStringLiteral("09:20  10:20  60   ")));
  // The link timetable behind the mission is updated as well and keeps its selected row.
  EXPECT_EQ(listeHoraires->currentRow(), 0);
  EXPECT_TRUE(listeHoraires->item(0)->text().startsWith(QStringLiteral("08:20     09:20")));

  // Quitting hides only the missions window. The link timetable it came from stays open.
  Controle<QPushButton>(fenetre, "BtnQuitter")->click();
  QApplication::processEvents();
  EXPECT_FALSE(fenetre->isVisible());
  EXPECT_TRUE(horaires->isVisible());
}

}  // namespace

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
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "model/modele.h"
#include "support/fenetre_europe.h"

namespace {

// Handles the next modal boxes in turn, each step with the box it gets.
using TEtape = std::function<void(QWidget*)>;
void RepondBoites(std::vector<TEtape> etapes) {
  // The step function lives in a shared_ptr so that it, and each timer lambda it queues, can call
  // it again after RepondBoites has returned.
  auto suivante = std::make_shared<std::function<void(std::size_t, QPointer<QWidget>)>>();
  *suivante = [etapes, suivante](std::size_t k, QPointer<QWidget> precedente) {
    // Once every step has run, nothing more is queued, so any later box must be answered by the
    // test itself.
    if (k >= etapes.size()) return;
    QWidget* boite = QApplication::activeModalWidget();
    // The box just answered may still be on screen for one more turn.
    if (boite == nullptr || boite == precedente.data()) {
      // Polls again every 10 ms with the same step k until a different modal widget is active.
      QTimer::singleShot(10, [suivante, k, precedente] { (*suivante)(k, precedente); });
      return;
    }
    etapes[k](boite);
    // A QPointer turns null if the box is deleted, so a later box at the same address still counts
    // as new.
    QPointer<QWidget> celleCi(boite);
    // The next step starts at 0 ms but still waits, through the check above, for this box to give
    // way to another.
    QTimer::singleShot(0, [suivante, k, celleCi] { (*suivante)(k + 1, celleCi); });
  };
  // The first check runs from the event loop, so the test must queue this before the click that
  // opens the first box.
  QTimer::singleShot(0, [suivante] { (*suivante)(0, nullptr); });
}

// Any box other than a QInputDialog fails the test. An empty text leaves the box's own value,
// which is how the defaults are taken.
TEtape Saisit(const std::string& texte) {
  return [texte](QWidget* boite) {
    auto* d = qobject_cast<QInputDialog*>(boite);
    ASSERT_NE(d, nullptr) << "an input box expected";
    if (!texte.empty()) d->setTextValue(QString::fromStdString(texte));
    d->accept();
  };
}

void RepondSaisies(const std::vector<std::string>& reponses) {
  std::vector<TEtape> etapes;
  for (const std::string& r : reponses) etapes.push_back(Saisit(r));
  RepondBoites(std::move(etapes));
}

// setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so it is
// emitted here so that the editor's slots run.
void Choisit(QComboBox* liste, const QString& texte) {
  const int i = liste->findText(texte);
  ASSERT_GE(i, 0) << texte.toStdString();
  liste->setCurrentIndex(i);
  emit liste->activated(i);
  QApplication::processEvents();
}

// The index is not checked against the list's size.
void Choisit(QComboBox* liste, int i) {
  liste->setCurrentIndex(i);
  emit liste->activated(i);
  QApplication::processEvents();
}

TEST(HorairesArcs, BoutonHorairesPuisNouveau) {
  TFenetreEurope t;
  // The network's TGV from Paris (node 1) to Marseille (node 2) runs 07:07
  // to 10:26.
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
  // The window is not modal, so click() returns and the test goes on while it stays open.
  EXPECT_FALSE(fenetre->isModal());
  auto* liste = Controle<QListWidget>(fenetre, "ListeHoraires");
  ASSERT_EQ(liste->count(), 1);
  // The duration column follows from the times: 07:07 to 10:26 is 3 h 19, or 199 minutes.
  EXPECT_TRUE(liste->item(0)->text().startsWith(QStringLiteral("07:07     10:26       1111111   199   006101")));
  EXPECT_FALSE(Controle<QPushButton>(fenetre, "btnModifier")->isEnabled());

  // Queued before the click: the two typed values become 10:00 and 11:10, 70 minutes apart.
  RepondSaisies({"1000", "1110"});
  Controle<QPushButton>(fenetre, "btnNouveau")->click();
  QApplication::processEvents();
  ASSERT_EQ(liste->count(), 2);
  ASSERT_EQ(liste->currentRow(), 1) << "the new record's line is chosen";
  EXPECT_TRUE(liste->item(1)->text().startsWith(QStringLiteral("10:00     11:10")));
  EXPECT_TRUE(Controle<QPushButton>(fenetre, "btnModifier")->isEnabled());
  EXPECT_TRUE(
      Controle<QLabel>(fenetre, "panOriDest")->text().contains(QStringLiteral("(2 HorairesArcs, moyenne : 134)")));

  // 199 and 70 minutes, each far from their mean of 134.5.
  // "Vérifier": the defaults taken, then "Oui" to leave on the first line
  // flagged; the question offers "Non" to a careless Enter.
  QString defaut;
  // Three input boxes take their defaults, then the question box. Its default button's text is
  // read before "Oui" is clicked.
  RepondBoites({Saisit(""), Saisit(""), Saisit(""), [&defaut](QWidget* boite) {
                  auto* b = qobject_cast<QMessageBox*>(boite);
                  ASSERT_NE(b, nullptr) << "the question expected";
                  ASSERT_NE(b->defaultButton(), nullptr);
                  defaut = b->defaultButton()->text();
                  for (QAbstractButton* bouton : b->buttons())
                    if (bouton->text() == QStringLiteral("Oui")) bouton->click();
                }});
  Controle<QPushButton>(fenetre, "btnDetecteErreurs")->click();
  QApplication::processEvents();
  EXPECT_EQ(defaut, QStringLiteral("Non"));
  ASSERT_TRUE(fenetre->isVisible());
  ASSERT_GE(liste->currentRow(), 0);
  // The chosen row's text must match the line the model records as selected.
  EXPECT_EQ(liste->currentItem()->text().toStdString(), t.m.Horaires.HorairesArcs.LigneSelectionnee);
  EXPECT_TRUE(Controle<QPushButton>(fenetre, "btnModifier")->isEnabled());

  Controle<QPushButton>(fenetre, "btnQuitter")->click();
  QApplication::processEvents();
  EXPECT_FALSE(fenetre->isVisible());
  // Quitting hides only this window. The arc editor it came from stays open.
  EXPECT_TRUE(editeur->isVisible());
}

}  // namespace

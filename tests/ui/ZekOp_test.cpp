// The two dialogs that choose what to load, driven from the main window's
// menus, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "display/initialisation.h"
#include "model/modele.h"
#include "ui/Reseaux.h"
#include "ui/VyrZek.h"
#include "ui/ZekOp.h"
#include "ui/image_surface.h"

namespace {

// VYR_SOURCE_DIR comes from the build, so the data sets are read from the source tree whatever the
// working folder.
const std::string kDonnees = std::string(VYR_SOURCE_DIR) + "/data";

// Looks a child up by its object name, converted from UTF-8 so accented names match; it returns
// null when no such child exists.
template <class T = QWidget>
T* Enfant(QWidget* parent, const char* nom) {
  return parent->findChild<T*>(QString::fromUtf8(nom));
}

TEST(ZekOpFenetre, EspaceRegionAvecMissionsPuisLectureDessineLeGraphe) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  InitialiseAffichage(m);  // as the start-up leaves it
  m.RepertoireDonnees = kDonnees;
  // The item is checked as enabled first because QAction::trigger does nothing on a disabled
  // action, and the dialog would then never open.
  ASSERT_TRUE(f.Action("menNoeudsEtArcs")->isEnabled()) << "needs no graph";
  bool vu = false;
  // The dialog is modal and trigger blocks in its event loop until it closes, so the checks are
  // queued on a zero timer that fires inside that loop; vu proves they ran, since an ASSERT in the
  // lambda only leaves the lambda.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TZekOp*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(d->windowTitle().toStdString(), "Espaces de référence");
    EXPECT_EQ(d->Option(6)->text().toStdString(), "Région fictive (212 noeuds)");
    EXPECT_FALSE(Enfant(d, "LectFich")->isVisible());
    d->Option(6)->click();
    EXPECT_FALSE(Enfant(d, "Niveaun")->isVisible());
    EXPECT_TRUE(Enfant(d, "Cochoplect")->isVisible());
    EXPECT_TRUE(Enfant(d, "InfoRegion")->isVisible());
    // The inner timer below is queued before the OkTC click because that click opens the modal
    // file chooser and does not return until the chooser closes.
    Enfant<QCheckBox>(d, "Cochmissions")->click();
    // The arc chooser opens on the set's missions folder with its file proposed.
    QTimer::singleShot(0, [&] {
      auto* choix = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(choix, nullptr);
      EXPECT_EQ(choix->windowTitle().toStdString(), "Fichier des arcs...");
      choix->selectFile(QString::fromStdString(kDonnees + "/arcs/rf212/missions/a212rfm1.dat"));
      static_cast<QDialog*>(choix)->accept();  // QFileDialog::accept checks the file
    });
    Enfant<QPushButton>(d, "OkTC")->click();
    EXPECT_TRUE(Enfant(d, "Niveaun")->isVisible());
    EXPECT_TRUE(Enfant(d, "LectFich")->isVisible());
    // Reading the files closes the dialog, which ends the modal loop and lets trigger return to
    // the checks below.
    Enfant<QPushButton>(d, "LectFich")->click();
  });
  f.Action("menNoeudsEtArcs")->trigger();
  // If the lambda never ran, the dialog could not have been closed by it, so this stops the test
  // before the load results are read.
  ASSERT_TRUE(vu);
  EXPECT_EQ(m.NbNoeuds, 212);
  EXPECT_EQ(m.FichierArcs, kDonnees + "/arcs/rf212/missions/a212rfm1.dat");
  EXPECT_EQ(m.ConfigurationGraphe.AvecMissions, "OUI");
  EXPECT_EQ(m.AnalyseReseau.TypeHoraires, "Missions");
  // The status panel at index 2 names the arc file just read.
  EXPECT_NE(f.Panneau(2)->text().toStdString().find("a212rfm1.dat"), std::string::npos);
  EXPECT_TRUE(f.Action("menNodal")->isEnabled());
  EXPECT_FALSE(f.Action("menNodalInv")->isEnabled());
  // Something other than the white background is on the picture shown.
  QApplication::processEvents();
  // Either the raster or the vector surface is visible after the load, so the picture is grabbed
  // from whichever one shows.
  TImageSurface* image = f.Ima()->isVisible() ? f.Ima() : f.ImaVec();
  const QImage pixels = image->grab().toImage();
  int dessines = 0;
  // Each pixel that differs from pure white counts once, so a picture with only the background
  // gives zero.
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) dessines += pixels.pixelColor(x, y) != QColor(255, 255, 255);
  EXPECT_GT(dessines, 100);
}

TEST(ZekOpFenetre, AnnulerFermeSansCharger) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  m.RepertoireDonnees = kDonnees;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TZekOp*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // Option 3 is chosen before Annuler, so the cancel is checked with a set already selected, not
    // on the dialog's first state.
    d->Option(3)->click();
    Enfant<QPushButton>(d, "Annuler")->click();
  });
  f.Action("menNoeudsEtArcs")->trigger();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Nothing was read: no nodes, and the zoom item, which needs a graph, stays disabled.
  EXPECT_EQ(m.NbNoeuds, 0);
  EXPECT_FALSE(f.Action("menZooms")->isEnabled());
}

TEST(ReseauxFenetre, ParametresDuGrapheOffreLectureEtReseauxDeLaNodaliteOk) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  // Two partial networks are placed in the dialog's list before it opens, so the combo box is
  // checked against a known count of two.
  m.Dialogues.Reseaux.ListeRéseauxPartiels.Elements = {"Route 70 VI", "TGV 220"};
  struct {
    const char* menu;
    bool ok, lecture;
    const char* sortie;
  } const cas[] = {
      {"menReseaux", false, true, "ResAnnule"},
      {"menRéseauxNodalité", true, false, "ResOk"},
  };
  for (const auto& c : cas) {
    // The item is enabled by the core first, since triggering a disabled action would open
    // nothing.
    m.Menus.Active(c.menu, true);
    bool vu = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<TReseaux*>(QApplication::activeModalWidget());
      // With no dialog the lambda returns quietly and vu stays false, which the check after
      // trigger reports with the item's name.
      if (!d) return;
      vu = true;
      EXPECT_EQ(d->windowTitle().toStdString(), "Réseaux empruntés");
      EXPECT_EQ(Enfant(d, "ResOk")->isVisible(), c.ok) << c.menu;
      EXPECT_EQ(Enfant(d, "LectFich")->isVisible(), c.lecture) << c.menu;
      auto* liste = Enfant<QComboBox>(d, "ListeRéseauxPartiels");
      EXPECT_EQ(liste->count(), 2);
      // The signal is emitted by hand because setCurrentIndex does not emit activated, which is
      // the user's choice that shows the mode's frame.
      emit liste->activated(1);
      EXPECT_TRUE(Enfant(d, "CaractRésPart")->isVisible()) << "a mode chosen shows its frame";
      // The button used to leave differs by case: the one expected visible for that item.
      Enfant<QPushButton>(d, c.sortie)->click();
    });
    f.Action(c.menu)->trigger();
    EXPECT_TRUE(vu) << c.menu;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.menu;
    // Neither leaving button loads data, whichever item opened the dialog.
    EXPECT_FALSE(m.DonneesChargees) << c.menu;
  }
}

}  // namespace

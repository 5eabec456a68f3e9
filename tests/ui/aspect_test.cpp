// The look dialogs and the arc drawing choice, driven from the main
// window's menus, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QSlider>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "display/initialisation.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace {

// Members are built in order: the temporary folder first, then the window, then the reference to
// its model, which the constructor uses to point the ini file into that folder so settings never
// reach the user's own file.
struct TFenetre {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  TFenetre() {
    m.Reglages.FichierIni = d / "vyrzek.ini";
    InitialiseAffichage(m);  // as the start-up leaves it
    EXPECT_TRUE(ChargeReseauEurope(m, d.Chemin()));
    f.show();
    QApplication::processEvents();
  }
  // Finds a dialog among the window's children by object name; it is null when that dialog has not
  // been made yet.
  QDialog* Dialogue(const char* nom) { return f.findChild<QDialog*>(QString::fromUtf8(nom)); }
};

TEST(AspectVisuelNoeudsFenetre, LeMenuOuvreLeDialogueQuiEcritLeRayon) {
  TFenetre t;
  t.f.Action("menOptionsAffichageVilles")->trigger();
  QDialog* d = t.Dialogue("AspectVisuelNoeuds");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  auto* rayon = Controle<QComboBox>(d, "Combo1");
  EXPECT_EQ(rayon->currentText().toStdString(), "3");
  // Selecting the text first makes the typed "12" replace the "3" rather than append to it.
  rayon->lineEdit()->selectAll();
  QTest::keyClicks(rayon->lineEdit(), "12");
  // The radius reaches the model and the ini file as it is typed, without OK.
  EXPECT_EQ(t.m.Affichage.RayonNoeuds, 12);
  EXPECT_EQ(LitIni(t.m, "Affichage", "RayonNoeuds"), "12");
  Controle<QCheckBox>(d, "Minuscules")->click();
  // Unticking the box sets the flag to 0, so it starts ticked.
  EXPECT_EQ(t.m.Affichage.AspectVisuelNoeuds.Minuscules, 0);

  // "Seuils d'aff. noms" opens the options beside, on the names' thresholds.
  Controle<QPushButton>(d, "btnSeuils")->click();
  QDialog* options = t.Dialogue("frmOptions");
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  // The options open on tab 5, the names' thresholds.
  EXPECT_EQ(Controle<QTabWidget>(options, "Onglet")->currentIndex(), 5);
  EXPECT_FALSE(options->isModal());
  // Hiding the options keeps them out of the rest of the test.
  options->hide();

  Controle<QPushButton>(d, "btnAnnuler")->click();
  EXPECT_FALSE(d->isVisible());
  // Annuler closes the dialog but keeps the radius already written.
  EXPECT_EQ(t.m.Affichage.RayonNoeuds, 12);
}

TEST(AspectVisuelArcsFenetre, LeMenuChargeLeDernierModeEtOKLeStocke) {
  TFenetre t;
  t.f.Action("menArcsTrajets")->trigger();
  QDialog* d = t.Dialogue("AspectVisuelArcs");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  auto* liste = Controle<QComboBox>(d, "ListeDesModes");
  const auto& modes = t.m.Dialogues.AspectVisuelArcs.ListeDesModes.Elements;
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(liste->count(), static_cast<int>(modes.size()));
  // The list opens on the last mode, the one whose thickness is then changed.
  EXPECT_EQ(liste->currentIndex(), liste->count() - 1);
  const std::string nom = modes.back();
  auto* trait = Controle<QLineEdit>(d, "Text2");
  trait->selectAll();
  QTest::keyClicks(trait, "6");
  // Typing into the thickness field moves the slider to the same value.
  EXPECT_EQ(Controle<QSlider>(d, "SliderEpTrait")->value(), 6);
  Controle<QPushButton>(d, "btnOK")->click();
  EXPECT_FALSE(d->isVisible());
  TMode mode;
  // Looks the mode up by name in the core so its stored thickness can be read back.
  ChercheReseauPartielParNom(t.m, nom, mode);
  EXPECT_EQ(mode.Epaisseur, 6) << nom;
  // The ini key is the mode's name followed by ".Epaisseur".
  EXPECT_EQ(LitIni(t.m, "Modes de transport", nom + ".Epaisseur"), "6");
}

TEST(TraceArcsFenetre, UnBoutonParModeEtAnnulerNeTraceRien) {
  TFenetre t;
  int dxf = 0;
  // The DXF writer is replaced by a counter, so no file chooser opens and each call is counted.
  t.m.DessinArcs.EcritArcsCouleursNoeudsDXF = [&](TModele&, const std::string&) { ++dxf; };
  bool vu = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(d->windowTitle().toStdString(), "Arcs");
    EXPECT_TRUE(Controle<QRadioButton>(d, "ModesPrésents")->isChecked());
    const int nb = t.m.Recensement.NbBoutonsModes;
    ASSERT_GT(nb, 0);
    // Mode buttons are named Option3DMode followed by their number, so the last one is at
    // NbBoutonsModes, and its text matches the core's entry at that index.
    auto* dernier = Controle<QRadioButton>(d, ("Option3DMode" + std::to_string(nb)).c_str());
    EXPECT_EQ(dernier->text().toStdString(), t.m.Dialogues.TraceArcs.Option3DMode[nb]);
    dernier->click();
    Controle<QPushButton>(d, "btnAnnuler")->click();
  });
  t.f.Action("menTraceTrajets")->trigger();
  ASSERT_TRUE(vu);
  // Annuler leaves the cancel flag set in the core.
  EXPECT_TRUE(t.m.Annulation);

  // Then "OK" on one mode with the DXF box: one file asked, "Les couleurs
  // des noeuds" ticked.
  t.m.Menus.Coche("menCouleursNoeuds", false);
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    const int nb = t.m.Recensement.NbBoutonsModes;
    Controle<QRadioButton>(d, ("Option3DMode" + std::to_string(nb)).c_str())->click();
    // The width question comes at the click on the box.
    QTimer::singleShot(0, [] {
      if (auto* q = QApplication::activeModalWidget()) q->close();
    });
    Controle<QCheckBox>(d, "btnDXFCouleurNoeuds")->click();
    Controle<QPushButton>(d, "btnOK")->click();
  });
  t.f.Action("menTraceTrajets")->trigger();
  EXPECT_FALSE(t.m.Annulation);
  // One DXF write was asked, through the counting replacement.
  EXPECT_EQ(dxf, 1);
  EXPECT_TRUE(t.m.Menus.EstCoche("menCouleursNoeuds"));
  EXPECT_EQ(t.m.DialoguesAffichage.TraceArcs.Choix, TChoixTraceArcs::UnMode);
}

TEST(ParamAffichageFenetre, UnEspaceChoisiPuisOkAppliqueLaVue) {
  TFenetre t;
  // A comma separator makes the coefficient show as "0,695" in the dialog.
  t.m.Locale.SeparateurDecimal = ",";
  bool vu = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(d->windowTitle().toStdString(), "Paramètres d'affichage");
    auto* liste = Controle<QComboBox>(d, "ListeDesEspaces");
    ASSERT_EQ(liste->count(), 10);
    liste->setCurrentIndex(0);
    // The signal is emitted by hand because setCurrentIndex does not emit activated, which is what
    // fills the fields from the chosen space.
    emit liste->activated(0);
    EXPECT_EQ(Controle<QLineEdit>(d, "CoefficientZoom")->text().toStdString(), "0,695");
    // A coefficient of no number keeps the dialog open.
    Controle<QLineEdit>(d, "CoefficientZoom")->setText(QString());
    // The message shown for an empty coefficient is closed by this timer, queued before the OK
    // click that opens it.
    QTimer::singleShot(0, [] {
      if (auto* q = QApplication::activeModalWidget()) q->close();
    });
    Controle<QPushButton>(d, "btnOK")->click();
    EXPECT_TRUE(d->isVisible());
    Controle<QLineEdit>(d, "CoefficientZoom")->setText(QStringLiteral("0,5"));
    Controle<QPushButton>(d, "btnOK")->click();
  });
  t.f.Action("menParamAffichage")->trigger();
  ASSERT_TRUE(vu);
  EXPECT_FALSE(t.m.Annulation);
  EXPECT_EQ(t.m.Affichage.CoeffZoom, 0.5f);
  EXPECT_EQ(t.m.Affichage.AbscisseZoom, 58);
  // The ini file stores the coefficient with a period and no leading zero, whatever the display
  // separator.
  EXPECT_EQ(LitIni(t.m, "Affichage", "CoeffZoom"), ".5");
}

TEST(AnglesFenetre, LeMenuOuvreLeDialogueEtOKTourneLaVue) {
  TFenetre t;
  t.f.Action("menAngles")->trigger();
  QDialog* d = t.Dialogue("Angles");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  auto* centres = Controle<QComboBox>(d, "ListeModifiable1");
  // The centre list holds a blank entry followed by each node.
  EXPECT_EQ(centres->count(), t.m.NbNoeuds + 1) << "a blank, then every node";
  EXPECT_EQ(Controle<QLineEdit>(d, "Texte3")->text().toStdString(), " 0 deg");
  Controle<QSlider>(d, "SliderHorizontal")->setValue(90);
  // Moving the slider rewrites the horizontal angle field as " 90 deg".
  EXPECT_EQ(Controle<QLineEdit>(d, "Texte3")->text().toStdString(), " 90 deg");
  EXPECT_TRUE(Controle<QCheckBox>(d, "Option1")->isChecked());
  Controle<QPushButton>(d, "btnOK")->click();
  EXPECT_FALSE(d->isVisible());
  // The angle is stored in radians with pi taken as 3.141593, so 90 degrees gives about 1.5707965.
  EXPECT_FLOAT_EQ(t.m.Affichage.AngleHorizontal, static_cast<float>(90 * 3.141593 / 180));
}

// An angle beyond a float is refused in a box and the dialog stays open
// with the view as it was; the next valid angle closes it.
TEST(AnglesFenetre, UnAngleHorsDuFlottantResteOuvert) {
  TFenetre t;
  t.f.Action("menAngles")->trigger();
  QDialog* d = t.Dialogue("Angles");
  ASSERT_NE(d, nullptr);
  const float avant = t.m.Affichage.AngleHorizontal;
  auto* horizontal = Controle<QLineEdit>(d, "Texte3");
  horizontal->selectAll();
  // 1e39 is larger than the largest float, about 3.4e38, so the field cannot become a float angle.
  QTest::keyClicks(horizontal, "1e39");
  QString dit;
  // The timer fires inside the message box's modal loop, keeps its text and accepts it so the OK
  // click can return.
  QTimer::singleShot(0, [&dit] {
    if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      dit = b->text();
      b->accept();
    }
  });
  Controle<QPushButton>(d, "btnOK")->click();
  EXPECT_EQ(dit.toStdString(), "Les angles doivent être des nombres.");
  EXPECT_TRUE(d->isVisible());
  // The refused angle leaves the view's horizontal angle unchanged.
  EXPECT_EQ(t.m.Affichage.AngleHorizontal, avant);
  horizontal->selectAll();
  QTest::keyClicks(horizontal, "90");
  Controle<QPushButton>(d, "btnOK")->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_FLOAT_EQ(t.m.Affichage.AngleHorizontal, static_cast<float>(90 * 3.141593 / 180));
}

}  // namespace

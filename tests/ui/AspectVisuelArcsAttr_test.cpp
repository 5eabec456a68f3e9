/*
 * Drives the attraction-arc look dialog from its main-window menu item and checks that it keeps
 * its choices between showings. The dialog is modal, so each check is queued as a zero-delay timer
 * before the trigger. The timer then runs inside the dialog's own event loop and closes it with
 * OK.
 */
#include "ui/AspectVisuelArcsAttr.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include "model/modele.h"
#include "platform/qt/surface_qt.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace {

TEST(AspectVisuelArcsAttrFenetre, LeMenuMontreLaFormeQuiGardeSesChoix) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  bool vu = false;
  // This fires only once trigger has entered the dialog's modal loop.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TAspectVisuelArcsAttr*>(QApplication::activeModalWidget());
    // A failed ASSERT only leaves the lambda, so vu records that the checks ran.
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(d->windowTitle().toStdString(), "Arcs des attractions");
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    Controle<QSlider>(d, "SliderEpTrait")->setValue(4);
    EXPECT_EQ(Controle<QLineEdit>(d, "Text2")->text().toStdString(), "4");
    Controle<QRadioButton>(d, "Option3D2")->click();
    // The preview: the coloured stroke across the green background.
    const QImage& apercu = d->Picture1().Image();
    EXPECT_EQ(apercu.pixelColor(2, 50).green(), 255);
    d->reject();  // Escape leaves it open
    EXPECT_TRUE(d->isVisible());
    Controle<QPushButton>(d, "btnOK")->click();
  });
  f.Action("menArcsAttractions")->trigger();
  ASSERT_TRUE(vu);
  // After OK, the model holds the slider's 4, and the state holds order 2 for Option3D2.
  EXPECT_DOUBLE_EQ(m.Affichage.EpaisseurArcsApercu, 4);
  EXPECT_EQ(f.findChild<TAspectVisuelArcsAttr*>(QStringLiteral("AspectVisuelArcsAttr"))->Etat().Ordre, 2);

  bool revu = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TAspectVisuelArcsAttr*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    revu = true;
    // The second showing must start from the first one's choices, not from defaults.
    EXPECT_EQ(Controle<QSlider>(d, "SliderEpTrait")->value(), 4);
    EXPECT_EQ(Controle<QLineEdit>(d, "Text2")->text().toStdString(), "4");
    EXPECT_TRUE(Controle<QRadioButton>(d, "Option3D2")->isChecked());
    Controle<QPushButton>(d, "btnOK")->click();
  });
  f.Action("menArcsAttractions")->trigger();
  EXPECT_TRUE(revu);
}

}  // namespace

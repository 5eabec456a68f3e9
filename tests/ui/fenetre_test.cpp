/*
 * Opens the main window, lets its pending events run, then checks its title and that it agrees to
 * close.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/fenetre_principale.h"

namespace {

TEST(FenetrePrincipale, SOuvreEtSeFerme) {
  TFenetrePrincipale f;
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.windowTitle().toStdString(), "VYRZEK - Aide à la décision en planification des transports");
  EXPECT_TRUE(f.close());
}

}  // namespace

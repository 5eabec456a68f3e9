// A command that waits on a dialog holds the window: the dialog is modal to
// it, and no other command starts until it is closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"
#include "ui/frmOptions.h"

namespace {

// Qt's own warnings of the run, "QDialog::exec: Recursive call detected"
// among them.
QStringList& AvertissementsQt() {
  static QStringList avertissements;
  return avertissements;
}

void NoteAvertissementQt(QtMsgType type, const QMessageLogContext&, const QString& texte) {
  if (type != QtDebugMsg && type != QtInfoMsg) AvertissementsQt() << texte;
}

TEST(CommandeEnAttente, UneSecondeCommandeEstRefuseeTantQuUnDialogueAttend) {
  TDossierTemporaire d;
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  m.Reglages.FichierIni = d / "vyrzek.ini";
  ASSERT_TRUE(ChargeReseauEurope(m, d.Chemin()));
  for (const char* item : {"menOptionsAffichageNoms", "menChangerValuation", "menOptionsRelief"}) {
    m.Menus.Active(item, true);
    ASSERT_TRUE(f.Action(item)->isEnabled()) << item;
  }
  TfrmOptions* options = f.frmOptions();
  auto* onglets = options->findChild<QTabWidget*>();
  ASSERT_NE(onglets, nullptr);
  AvertissementsQt().clear();
  const QtMessageHandler precedent = qInstallMessageHandler(NoteAvertissementQt);

  // The name thresholds are shown without waiting: the window stays free.
  f.Action("menOptionsAffichageNoms")->trigger();
  ASSERT_TRUE(options->isVisible());
  EXPECT_EQ(onglets->currentIndex(), 5);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  bool vu = false;
  QTimer::singleShot(0, [&] {
    vu = true;
    EXPECT_EQ(QApplication::activeModalWidget(), options) << "the dialog the valuation waits on is modal";
    EXPECT_EQ(onglets->currentIndex(), 6);
    for (const char* item : {"menOptionsRelief", "menChangerValuation", "menOptionsAffichageNoms"})
      f.Action(item)->trigger();
    EXPECT_EQ(m.Options.Onglet, 6) << "none of them ran";
    EXPECT_EQ(onglets->currentIndex(), 6);
    options->reject();
  });
  f.Action("menChangerValuation")->trigger();
  ASSERT_TRUE(vu);
  EXPECT_FALSE(options->isVisible());

  // Once it has ended, the next command runs.
  bool relief = false;
  QTimer::singleShot(0, [&] {
    relief = QApplication::activeModalWidget() == options && onglets->currentIndex() == 2;
    options->reject();
  });
  f.Action("menOptionsRelief")->trigger();
  EXPECT_TRUE(relief);
  qInstallMessageHandler(precedent);
  for (const QString& a : AvertissementsQt()) EXPECT_FALSE(a.contains(QStringLiteral("Recursive"))) << a.toStdString();
}

}  // namespace

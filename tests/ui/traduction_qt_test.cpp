// Qt's own printing dialogs in French, as the rest of the program is, from
// "&Imprimer Configuration".
#include "ui/traduction_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace {

// The supplements give a text only where Qt's catalogue lacks one. Each lookup is keyed by context
// and source, so the same source in another context gives an empty result.
TEST(TraductionQt, LesComplementsNeRepondentQuePourCeQuiManque) {
  const TComplementsTraductionQt t;
  const struct {
    const char *contexte, *source, *attendu;
  } cas[] = {
      {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
      {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
      {"QPrintPropertiesWidget", "Advanced", "Avancé"},
      {"QPrintDialog", "Print", ""},  // Qt's catalogue has it
      {"QPrintSettingsOutput", "Advanced", ""},  // another context is another text
  };
  for (const auto& c : cas)
    EXPECT_EQ(t.translate(c.contexte, c.source).toStdString(), c.attendu) << c.source;
}

TEST(TraductionQt, LesDialoguesDImpressionParlentFrancais) {
  QObject proprietaire;  // the translators go with it
  InstalleTraductionsQt(proprietaire);
  TDossierTemporaire d;
  VyrZek f;
  f.show();
  ASSERT_TRUE(ChargeReseauEurope(f.Modele(), d.Chemin()));
  f.Modele().Menus.Active("menPrintConfig", true);
  QString recto, titreProprietes;
  QStringList onglets;
  // Runs inside the print dialog's modal loop, reads the duplex frame's title, and closes the
  // dialog at the end.
  QTimer::singleShot(0, [&] {
    auto* impression = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(impression, nullptr);
    if (auto* g = impression->findChild<QGroupBox*>(QStringLiteral("duplex"))) recto = g->title();
    auto* proprietes = impression->findChild<QPushButton*>(QStringLiteral("properties"));
    // The properties button can be disabled, so those checks are optional. The inner timer is set
    // before the click because the click blocks until the properties dialog closes.
    if (proprietes && proprietes->isEnabled()) {
      QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        titreProprietes = w->windowTitle();
        if (auto* t = w->findChild<QTabWidget*>())
          for (int i = 0; i < t->count(); ++i) onglets << t->tabText(i);
        static_cast<QDialog*>(w)->reject();
      });
      proprietes->click();
    }
    // Closing the dialog ends the command without printing.
    impression->reject();
  });
  f.Action("menPrintConfig")->trigger();
  EXPECT_EQ(recto.toStdString(), "Impression recto verso");
  // Checked only when the properties dialog actually opened.
  if (!titreProprietes.isEmpty()) {
    EXPECT_EQ(titreProprietes.toStdString(), "Propriétés de l'imprimante");
    for (const QString& o : onglets) EXPECT_NE(o, QStringLiteral("Advanced"));
  }
}

}  // namespace

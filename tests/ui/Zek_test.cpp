// The hidden analysis window: made by the first fill of the configuration
// panels, never shown, its items wired to the core's routing and mirrored
// from their states, its button printing the form Config.
#include <gtest/gtest.h>

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <set>
#include <string>
#include <vector>

#include "display/commandes_zek.h"
#include "display/menus_zek.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"
#include "ui/Zek.h"

namespace {

TEST(ZekQt, FaitCacheAuPremierRemplissageEtJamaisMontre) {
  TDossierTemporaire dossier;
  VyrZek f;
  TModele& m = f.Modele();
  // The window does not exist before a network fills the configuration panels.
  EXPECT_EQ(f.Zek(), nullptr) << "not before the panels are filled";
  ASSERT_TRUE(ChargeReseauEurope(m, dossier.Chemin()));
  TZek* zek = f.Zek();
  ASSERT_NE(zek, nullptr);
  EXPECT_FALSE(zek->isVisible());
  EXPECT_EQ(zek->windowTitle().toStdString(), "ZEK : LOGICIEL D'AIDE A LA DECISION EN PLANIFICATION DES TRANSPORTS");
  ASSERT_TRUE(ChargeReseauEurope(m, dossier.Chemin()));
  // A second load reuses the same window and does not make another.
  EXPECT_EQ(f.Zek(), zek) << "one window for the whole run";
  EXPECT_FALSE(zek->isVisible());
  // The spreadsheet item is hidden and the load item disabled in this window, apart from their
  // state in the main window.
  EXPECT_FALSE(zek->Action("OLEExcel")->isVisible());
  EXPECT_FALSE(zek->Action("menNoeudsEtArcs")->isEnabled());
}

TEST(ZekQt, ElementsBranchesSurLesCommandes) {
  TDossierTemporaire dossier;
  VyrZek f;
  TModele& m = f.Modele();
  ASSERT_TRUE(ChargeReseauEurope(m, dossier.Chemin()));
  TZek* zek = f.Zek();
  ASSERT_NE(zek, nullptr);
  // Each item of the menu tree must have an action; items routed to the main window need a command
  // under their own name, items routed to this window need one under the NomZek name, and other
  // routes are not checked here.
  for (const TElementMenu& e : ArbreMenusZek()) {
    ASSERT_NE(zek->Action(e.Nom), nullptr) << e.Nom;
    const TRouteZek route = RouteMenuZek(e.Nom);
    if (route == TRouteZek::VyrZek) {
      EXPECT_TRUE(m.Commandes.Existe(e.Nom)) << "the main window's command of " << e.Nom;
    } else if (route == TRouteZek::Zek) {
      EXPECT_TRUE(m.Commandes.Existe(NomZek(e.Nom))) << e.Nom;
    }
  }

  // A click goes where the core's routing sends it.
  std::vector<std::string> journal;
  // Both commands are defined for each of the three items before its action is triggered, so the
  // journal shows which one the routing picked.
  for (const char* nom : {"menConnexions", "menValuation", "menProductionRes"}) {
    m.Commandes.Definit(nom, [&journal, nom] { journal.push_back(std::string("VyrZek ") + nom); });
    m.Commandes.Definit(NomZek(nom), [&journal, nom] { journal.push_back(std::string("Zek ") + nom); });
    zek->Action(nom)->trigger();
  }
  // menProductionRes is absent from the journal, so its route calls neither of the two commands
  // defined here.
  EXPECT_EQ(journal, (std::vector<std::string>{"VyrZek menConnexions", "Zek menValuation"}));

  // Its items follow their own states, apart from the main window's.
  m.Menus.Active(NomZek("menGravit"), false);
  EXPECT_FALSE(zek->Action("menGravit")->isEnabled());
  EXPECT_TRUE(f.Action("menGravit")->isEnabled());
  m.Menus.Active("menVisuMatChMin", false);
  EXPECT_TRUE(zek->Action("menVisuMatChMin")->isEnabled());
}

TEST(ZekQt, LeBoutonImprimeConfig) {
  // The printed PDF is read back as text with pdftotext, so without that program the test is
  // skipped rather than failed.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TDossierTemporaire dossier;
  VyrZek f;
  TModele& m = f.Modele();
  ASSERT_TRUE(ChargeReseauEurope(m, dossier.Chemin()));
  const QString pdf = QString::fromStdString(dossier / "zek.pdf");
  // The printer choice is replaced so the job goes to a PDF in the temporary folder and is
  // accepted as if confirmed, with no print dialog shown.
  f.ChoisitImprimante = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  ASSERT_NE(f.Zek(), nullptr);
  QPushButton* print = f.Zek()->Print();
  EXPECT_EQ(print->text().toStdString(), "Imprimer configuration");
  print->click();
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  // Waits up to 30 seconds for pdftotext to finish before its output is read.
  p.waitForFinished(30000);
  // simplified collapses runs of whitespace and line breaks, so a phrase split by the PDF layout
  // still matches.
  const QString texte = QString::fromUtf8(p.readAllStandardOutput()).simplified();
  EXPECT_TRUE(texte.contains(QStringLiteral("CONFIGURATION DU GRAPHE"))) << texte.toStdString();
  // The form Config, with its space-name row, not Zek's frame.
  EXPECT_TRUE(texte.contains(QStringLiteral("Nom Espace"))) << texte.toStdString();
  // Printing does not show the hidden window.
  EXPECT_FALSE(f.Zek()->isVisible());
}

}  // namespace

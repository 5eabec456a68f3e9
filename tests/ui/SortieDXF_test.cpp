// "Crée un fichier D&XF..." from the main window, offscreen: the dialog,
// its colour picker, the facet box's refusal and the written file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "display/initialisation.h"
#include "relief/relief_test_support.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/SortieDXF.h"
#include "ui/VyrZek.h"

namespace {

bool OuvreEurope(VyrZek& f, const TDossierTemporaire& travail) {
  f.show();
  TModele& m = f.Modele();
  InitialiseAffichage(m);
  if (!ChargeReseauEurope(m, travail.Chemin())) return false;
  // Returns false if the bundled network fails to load. The speeds are set only after loading.
  FixeVitessesStandard(m);
  return true;
}

// Answers the next modal box: the file chooser gets the name, a message box
// is read and closed.
void RepondAuProchainDialogue(const std::string& nomFichier, std::string* message = nullptr) {
  // Queued at 0 ms, so it acts in the modal loop of the box the next click opens. A modal of any
  // other kind is left open.
  QTimer::singleShot(0, [=] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    if (auto* d = qobject_cast<QFileDialog*>(w)) {
      d->selectFile(QString::fromStdString(nomFichier));
      static_cast<QDialog*>(d)->accept();
    } else if (auto* b = qobject_cast<QMessageBox*>(w)) {
      if (message) *message = b->text().toStdString();
      b->accept();
    }
  });
}

TEST(SortieDXFFenetre, NoeudsEcritsDansLeFichierChoisi) {
  VyrZek f;
  TDossierTemporaire travail;
  TModele& m = f.Modele();
  ASSERT_TRUE(OuvreEurope(f, travail));
  f.Action("menCréeFichDXF")->trigger();
  auto* d = Controle<TSortieDXFQt>(&f, "SortieDXF");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  // Opening the dialog sets the relief type it writes from.
  EXPECT_EQ(m.Affichage.TypeRelief, "FichierRelief3D");
  Controle<QPushButton>(d, "CocheNoeud0")->click();
  const std::string chemin = travail / "noeuds.dxf";
  RepondAuProchainDialogue(chemin);
  Controle<QPushButton>(d, "ecritleDXF")->click();
  ASSERT_TRUE(std::filesystem::exists(chemin));
  const std::string octets = travail.Lit("noeuds.dxf");
  // Fields are split by carriage returns. The file must end with the 7 bytes "0\rEOF\r\n", so the
  // last 7 characters are compared.
  EXPECT_NE(octets.find("0\rPOINT\r8\r1\r"), std::string::npos);
  EXPECT_EQ(octets.substr(octets.size() - 7), "0\rEOF\r\n");
}

TEST(SortieDXFFenetre, FacettesRefuseesAvantLeReliefAccepteesApres) {
  VyrZek f;
  TDossierTemporaire travail;
  TModele& m = f.Modele();
  ASSERT_TRUE(OuvreEurope(f, travail));
  f.Action("menCréeFichDXF")->trigger();
  auto* d = Controle<TSortieDXFQt>(&f, "SortieDXF");
  auto* facettes = Controle<QPushButton>(d, "Coche3DFace");
  std::string message;
  // A message box is expected here, so the file name is empty and only the text is kept.
  RepondAuProchainDialogue("", &message);
  facettes->click();
  // Before the relief is traced, there are no facets, so the box is refused with a warning and
  // stays unchecked.
  EXPECT_EQ(message.rfind("Attention : il est nécessaire de dessiner le relief dans VYR", 0), 0u) << message;
  EXPECT_FALSE(facettes->isChecked());
  f.Action("menTraceRelief")->trigger();
  // Tracing the relief makes facets, after which the same click is accepted and stored in the
  // model.
  ASSERT_GT(m.Relief.NbFacettesRelief, 0);
  facettes->click();
  EXPECT_TRUE(facettes->isChecked());
  EXPECT_TRUE(m.ExportDXF.SortieDXF.Coche3DFace);
}

TEST(SortieDXFFenetre, QuitterPuisLeMenuMontreLesMemesChoix) {
  VyrZek f;
  TDossierTemporaire travail;
  ASSERT_TRUE(OuvreEurope(f, travail));
  f.Action("menCréeFichDXF")->trigger();
  auto* d = Controle<TSortieDXFQt>(&f, "SortieDXF");
  auto* arcs = Controle<QPushButton>(d, "CocheArcs0");
  auto* minimaux = Controle<QRadioButton>(d, "Minimaux");
  EXPECT_TRUE(minimaux->isEnabled());
  EXPECT_FALSE(Controle<QRadioButton>(d, "TroisDTubes")->isEnabled());
  arcs->click();
  // At the start "TroisDTubes" is off. The first click on the arcs box turns the options off, and
  // the second turns them all on, this one included.
  EXPECT_FALSE(minimaux->isEnabled()) << "the first click turns the options off";
  arcs->click();
  EXPECT_TRUE(minimaux->isEnabled());
  EXPECT_TRUE(Controle<QRadioButton>(d, "TroisDTubes")->isEnabled());
  minimaux->click();
  auto* plan = Controle<QLineEdit>(d, "plancad9");
  plan->clear();
  QTest::keyClicks(plan, QStringLiteral("19"));
  // The colour picker: a double click on the cell of row 9, then "Magenta".
  QTest::mouseDClick(Controle<QLineEdit>(d, "CouleurCad9"), Qt::LeftButton);
  // The double click opens the picker as a child of the dialog. A double click on one of its cells
  // picks that colour for row 9 and closes it.
  auto* picker = Controle<TCouleursDXFQt>(d, "CouleursDXF");
  ASSERT_TRUE(picker->isVisible());
  QTest::mouseDClick(Controle<QLineEdit>(picker, "CouleurCad5"), Qt::LeftButton);
  EXPECT_FALSE(picker->isVisible());
  Controle<QPushButton>(d, "Command3D1")->click();
  // "Command3D1" only hides the dialog, so the menu shows the same object with its choices, and
  // the model keeps them under row 9.
  EXPECT_FALSE(d->isVisible());
  f.Action("menCréeFichDXF")->trigger();
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(minimaux->isChecked());
  EXPECT_EQ(plan->text().toStdString(), "19");
  EXPECT_EQ(Controle<QLineEdit>(d, "CouleurCad9")->text().toStdString(), "Magenta");
  EXPECT_EQ(f.Modele().ExportDXF.SortieDXF.CouleurCad[9], "Magenta");
  EXPECT_EQ(f.Modele().ExportDXF.SortieDXF.plancad[9], "19");
}

TEST(GrapheTLPFenetre, EnregistreLeGrapheEcritGZeroEtLOuvre) {
  VyrZek f;
  TDossierTemporaire travail;
  TModele& m = f.Modele();
  ASSERT_TRUE(OuvreEurope(f, travail));
  // An editor that starts and ends at once, so that the launch succeeds.
  m.Options.EditeurTexteExterne = "/bin/true";
  f.Action("menEditGrapheTLP")->trigger();
  const std::string texte = travail.Lit("g000.tlp");
  // g000.tlp, in the work folder, begins with a comment line and then the node list from node 1.
  // Lines end with CR LF.
  EXPECT_EQ(texte.rfind(";(nodes <node_id> <node_id> ...)\r\n(nodes  1  2 ", 0), 0u);
  EXPECT_NE(texte.find("(property  0 bool \"directed\""), std::string::npos);
}

}  // namespace

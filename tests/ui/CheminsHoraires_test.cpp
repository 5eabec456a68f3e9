// The timetable commands from the real window: the prompts answered, the
// interval files written and the editor launched, then a single-time run
// whose per-pair file the results dialog writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "timetable_paths/reseau_horaire.h"
#include "ui/VyrZek.h"
#include "ui/ZekForCM.h"

namespace {

// Answers the next input boxes, one after the other.
void RepondraAuxInvites(std::vector<std::string> reponses) {
  auto suivante = std::make_shared<std::function<void(std::size_t)>>();
  *suivante = [reponses, suivante](std::size_t k) {
    if (k >= reponses.size()) return;
    auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (d == nullptr) {
      QTimer::singleShot(10, [suivante, k] { (*suivante)(k); });
      return;
    }
    d->setTextValue(QString::fromStdString(reponses[k]));
    d->accept();
    QTimer::singleShot(0, [suivante, k] { (*suivante)(k + 1); });
  };
  QTimer::singleShot(0, [suivante] { (*suivante)(0); });
}

// The first line of a file another process writes, once it is there.
std::string AttendsFichier(const std::string& chemin) {
  std::string ligne;
  for (int essai = 0; essai < 500 && ligne.empty(); ++essai) {
    std::ifstream f(chemin);
    std::getline(f, ligne);
    if (ligne.empty()) QThread::msleep(10);
  }
  return ligne;
}

TEST(CheminsHoraires, IntervallePuisDepartDepuisLesMenus) {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  InitialiseModes(m);
  // 1 --walk 12-- 2 ==TGV 8:20-8:50==> 3
  ConstruitReseau(m, 3, {{1, 2, kModeMarche, 12}, {2, 3, kModeTGV, 30, 500, 530, 7}});
  m.RepertoireTravail = d.Chemin();
  // The editor records the file it is asked to open.
  const std::string editeur = d.Ecrit("editeur.sh", "#!/bin/sh\necho \"$1\" > \"" + d.Fichier("ouvert.txt") + "\"\n");
  std::filesystem::permissions(editeur, std::filesystem::perms::owner_all);
  m.Options.EditeurTexteExterne = editeur;
  m.Valuation = "Horaires";
  m.Options.ChapHeur = true;
  for (const char* nom : {"menCheminsSurIntervalleHoraire", "menHoraireContrainteDépart", "menChemins"}) {
    m.Menus.Montre(nom, true);
    m.Menus.Active(nom, true);
  }
  f.show();

  RepondraAuxInvites({"0800", "0900"});
  f.Action("menCheminsSurIntervalleHoraire")->trigger();
  QApplication::processEvents();
  for (const char* nom : {"0800-0900chem.dat", "0800-0900TrainsEntrants.dat", "0800-0900TrainsSortants.dat"})
    EXPECT_TRUE(std::filesystem::exists(d / nom)) << nom;
  EXPECT_EQ(AttendsFichier(d / "ouvert.txt"), d / "0800-0900chem.dat");

  RepondraAuxInvites({"0800"});
  f.Action("menHoraireContrainteDépart")->trigger();
  QApplication::processEvents();
  QWidget* dialogue = f.ZekForCM();
  ASSERT_NE(dialogue, nullptr);
  EXPECT_TRUE(dialogue->isVisible());
  Controle<QRadioButton>(dialogue, "Consult")->click();
  Controle<QPushButton>(dialogue, "Ok")->click();
  EXPECT_TRUE(std::filesystem::exists(d / "nCMin000.dat"));
}

}  // namespace

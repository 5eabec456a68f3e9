// The commands that put another graph in place of the one in memory, from
// their menus, offscreen: an edited graph is offered for saving first ("Oui"
// writes both files then loads, "Non" loads, "Annuler" keeps the edit); a
// load of another set shows it whole and a reload keeps the view.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "display/initialisation.h"
#include "display/redessin.h"
#include "display/zoom.h"
#include "model/analyse_reseau.h"
#include "model/graphe.h"
#include "model/jeux_donnees.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"
#include "ui/Zek.h"
#include "ui/ZekOp.h"
#include "ui/Zooms.h"

namespace {

const std::string kDonneesRemplacement = std::string(VYR_SOURCE_DIR) + "/data";
const std::string kNoeudsRegion = kDonneesRemplacement + "/noeuds/n212rf.dat";
const std::string kArcsRegion = kDonneesRemplacement + "/arcs/rf212/base/a212rf01.dat";
const QString kQuestionChargement =
    QStringLiteral("Le graphe a été modifié. Enregistrer les noeuds et les arcs avant de charger le graphe ?");

// Answers every modal dialog that comes up while a command runs: the
// question with `reponse`, each file chooser with the next of `fichiers`
// (opening) or `enregistrements` (saving), any other message box with its
// first button, and the command's own dialog with `dialogue`.
class TRepondeurDialogues {
 public:
  QString reponse;
  std::deque<std::string> fichiers, enregistrements;
  std::function<void(QWidget*)> dialogue;
  QStringList questions;

  TRepondeurDialogues() {
    minuterie_.setInterval(5);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Repond(); });
    minuterie_.start();
  }

 private:
  void Repond() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (auto* b = qobject_cast<QMessageBox*>(w)) {
      const bool question = b->text() == kQuestionChargement;
      if (question) questions << b->text();
      for (QAbstractButton* x : b->buttons())
        if (!question || x->text() == reponse) {
          x->click();
          return;
        }
      return;
    }
    if (auto* choix = qobject_cast<QFileDialog*>(w)) {
      std::deque<std::string>& file = choix->acceptMode() == QFileDialog::AcceptSave ? enregistrements : fichiers;
      if (file.empty()) {
        choix->reject();
        return;
      }
      choix->selectFile(QString::fromStdString(file.front()));
      file.pop_front();
      static_cast<QDialog*>(choix)->accept();  // QFileDialog::accept checks the file
      return;
    }
    if (w != vu_ && dialogue) {
      vu_ = w;
      // Apart from this timer: a click that opens a chooser waits in it, and
      // the timer must go on answering meanwhile.
      QTimer::singleShot(0, w, [this, w] { dialogue(w); });
    }
  }
  QTimer minuterie_;
  QPointer<QWidget> vu_;
};

void Clique(QWidget* dialogue, const char* bouton) {
  auto* b = dialogue->findChild<QPushButton*>(QString::fromUtf8(bouton));
  ASSERT_NE(b, nullptr) << bouton;
  b->click();
}

struct TFenetreEditee {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  TFenetreEditee() {
    f.show();
    InitialiseAffichage(m);
    m.RepertoireDonnees = kDonneesRemplacement;
    FixeRepertoiresNiveaux(m.AnalyseReseau, kDonneesRemplacement);
  }
  // A town added by hand and not written, as "Mo&difie les noeuds..." does.
  void Edite() {
    AjouteNoeud(m, "NOUVELLE", 999999, 0, 1, 1, 0);
    MarqueGrapheEdite(m);
  }
};

struct TCommandeRemplacante {
  const char* nom;
  bool national;  // the zooms start from the national set, the others from Europe
  std::function<void(TFenetreEditee&)> lance;
  std::vector<std::string> fichiers;  // chosen by the command itself
  std::function<void(QWidget*)> dialogue;
  int32_t nbNoeudsOui, nbNoeudsNon;
};

TEST(RemplacementGraphe, ChaqueCommandeDemandeAvantDePerdreLesModifications) {
  const auto menu = [](const char* nom) { return [nom](TFenetreEditee& t) { t.f.Action(nom)->trigger(); }; };
  const TCommandeRemplacante commandes[] = {
      {"&Espace... ", false, menu("menNoeudsEtArcs"), {},
       [](QWidget* d) {
         auto* espace = qobject_cast<TZekOp*>(d);
         ASSERT_NE(espace, nullptr);
         espace->Option(4)->click();
         Clique(d, "LectFich");
       },
       508, 508},
      {"Fichiers du graphe", false, menu("menOuvrir"), {kNoeudsRegion, kArcsRegion}, nullptr, 212, 212},
      // The same files read again: the edit is gone all the same.
      {"Paramètres du graphe", false, menu("menReseaux"), {}, [](QWidget* d) { Clique(d, "LectFich"); }, 157, 157},
      {"&Ouvrir... of the hidden window", false,
       [](TFenetreEditee& t) {
         ASSERT_NE(t.f.Zek(), nullptr);
         t.f.Zek()->Action("menOuvrir")->trigger();
       },
       {kNoeudsRegion, kArcsRegion}, nullptr, 212, 212},
      // The zoom splices into the graph in memory: the added town stays.
      {"Multinodal", true, menu("menMultinodal"),
       {kDonneesRemplacement + "/arcs/niv.n-1/ZoneZoom12/aZone12.dat"},
       [](QWidget* d) {
         auto* zooms = qobject_cast<TZooms*>(d);
         ASSERT_NE(zooms, nullptr);
         zooms->Case(12)->click();
         Clique(d, "ZoomsOk");
       },
       508 - 27 + 80 + 1, 508 - 27 + 80 + 1},
  };
  for (const auto& c : commandes) {
    for (const char* reponse : {"Oui", "Non", "Annuler"}) {
      SCOPED_TRACE(std::string(c.nom) + " / " + reponse);
      TFenetreEditee t;
      if (c.national) {
        InitialiseModes(t.m);
        t.m.ZekOp.JeuDonnees = 4;
        t.m.FichierNoeuds = CheminNoeudsJeu(t.m, 4);
        t.m.FichierArcs = DossierArcsJeu(t.m, 4) + "/" + JeuDonnees(4).FichierArcs;
        t.m.RepertoireTravail = t.d.Chemin();
        ASSERT_TRUE(ChargeGraphe(t.m));
        t.m.Menus.Active("menMultinodal", true);
      } else {
        ASSERT_TRUE(ChargeReseauEurope(t.m, t.d.Chemin()));
      }
      t.Edite();
      const int32_t nbEdite = t.m.NbNoeuds;
      TRepondeurDialogues r;
      r.reponse = QString::fromUtf8(reponse);
      r.dialogue = c.dialogue;
      for (const std::string& f : c.fichiers) r.fichiers.push_back(f);
      r.enregistrements = {t.d / "sauve_n.dat", t.d / "sauve_a.dat"};
      c.lance(t);
      QApplication::processEvents();

      EXPECT_EQ(r.questions.size(), 1);
      const std::string rep = reponse;
      EXPECT_EQ(t.m.NbNoeuds, rep == "Oui" ? c.nbNoeudsOui : rep == "Non" ? c.nbNoeudsNon : nbEdite);
      EXPECT_EQ(std::filesystem::exists(t.d / "sauve_n.dat"), rep == "Oui");
      EXPECT_EQ(std::filesystem::exists(t.d / "sauve_a.dat"), rep == "Oui");
      if (rep == "Annuler") {
        EXPECT_TRUE(t.m.GrapheAEnregistrer) << "the edit is still to be saved";
      }
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
  }
}

// The view of the graph in memory, from its three settings.
struct TVue {
  float abscisse, ordonnee, coeff;
  bool operator==(const TVue&) const = default;
};
TVue Vue(const TModele& m) { return {m.Affichage.AbscisseZoom, m.Affichage.OrdonnéeZoom, m.Affichage.CoeffZoom}; }

TEST(RemplacementGraphe, UnAutreJeuEstMontreEnEntierUnRechargementGardeLaVue) {
  TFenetreEditee t;
  ASSERT_TRUE(ChargeReseauEurope(t.m, t.d.Chemin()));
  ZoomeSurTousLesNoeuds(t.m);
  RedessineCarte(t.m);
  QApplication::processEvents();
  const TVue europe = Vue(t.m);

  TRepondeurDialogues r;
  r.fichiers = {kNoeudsRegion, kArcsRegion};
  t.f.Action("menOuvrir")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(t.m.NbNoeuds, 212);
  const TVue region = Vue(t.m);
  EXPECT_NE(region, europe);
  EXPECT_TRUE(VueMontreLeGraphe(t.m));
  // The fit of "Affiche tout le graphe" finds nothing left to change.
  t.f.Bouton(9)->trigger();
  EXPECT_EQ(Vue(t.m), region);

  // A step of "Augmente le zoom", then the same files read again.
  t.f.Bouton(2)->trigger();
  const TVue rapprochee = Vue(t.m);
  ASSERT_NE(rapprochee, region);
  r.dialogue = [](QWidget* d) { Clique(d, "LectFich"); };
  t.f.Action("menReseaux")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(t.m.NbNoeuds, 212);
  EXPECT_EQ(Vue(t.m), rapprochee);
}

}  // namespace

// Files that do not belong together: the load says once how many arcs join
// no node, and the run that measures the arcs asks once for all of them.
#include "model/arcs_deconnectes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "indicators/commandes_circuite.h"
#include "model/chargement.h"
#include "model/reglages.h"
#include "model/zekop.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// Data sets delivered with the sources: a France node file and its arc file, and a 212-node
// regional node file that shares none of those arcs' codes.
const std::string kDonnees = std::string(VYR_SOURCE_DIR) + "/data";
const std::string kNoeudsFrance = kDonnees + "/noeuds/n036fr.dat";
const std::string kArcsFrance = kDonnees + "/arcs/fr036/a036fr01.dat";
const std::string kNoeudsRegion = kDonnees + "/noeuds/n212rf.dat";

// The first arcs of the France set run 1001-1010, 1010-1020, 1001-1210,
// 1210-1202, 1210-1019: five codes, then more.
const std::string kFranceSurRegion =
    "Arcs déconnectés : 95 arcs sur 95 ont une extrémité qui n'est pas un noeud du fichier des noeuds.\n\n"
    "Codes absents : 1001, 1010, 1020, 1210, 1202…";

// Builds one node record: the name padded with spaces to 51 characters, then the code on ten
// digits, fixed remaining fields and a CRLF end.
std::string LigneNoeud(const char* nom, int code) {
  std::string l = nom;
  l.resize(51, ' ');
  char champs[64];
  std::snprintf(champs, sizeof champs, "%010d 00100000 0100.000 0100.000 0000.00000\r\n", code);
  return l + champs;
}

// Builds one arc record: the from and to codes on ten digits each, followed by fixed fields and a
// CRLF end.
std::string LigneArc(int de, int vers) {
  char l[128];
  std::snprintf(l, sizeof l, "%010d %010d 0006 0010.000 0010 0000 0000 0000000 000000 000000 A          B         \r\n",
                de, vers);
  return l;
}

// Keeps the settings file and the working folder in a temporary directory, so a run never touches
// real settings.
struct TChargementTest : TModeleTest {
  TDossierTemporaire d;
  TChargementTest() {
    m.Reglages.FichierIni = d / "vyrzek.ini";
    m.RepertoireDonnees = kDonnees;
    m.RepertoireTravail = d.Chemin();
  }
  // The load goes through ChargeGraphe with only the two file names changed.
  bool Charge(const std::string& noeuds, const std::string& arcs) {
    m.FichierNoeuds = noeuds;
    m.FichierArcs = arcs;
    return ChargeGraphe(m);
  }
};

}  // namespace

TEST(ArcsDeconnectes, LeChargementLeDitUneFois) {
  TDossierTemporaire f;
  // Nodes 1001 and 1002; one arc joins them, one runs to 1010, which the
  // node file lacks.
  const std::string noeuds = f.Ecrit("n.dat", LigneNoeud("Paris", 1001) + LigneNoeud("Marseille", 1002));
  const std::string arcs = f.Ecrit("a.dat", LigneArc(1001, 1002) + LigneArc(1001, 1010));
  const struct {
    std::string noeuds, arcs;
    std::vector<std::string> messages;
    const char* raison;
  } cas[] = {
      {kNoeudsFrance, kArcsFrance, {}, "the files of one set: every arc joins two nodes"},
      {kNoeudsRegion, kArcsFrance, {kFranceSurRegion}, "another set's arcs: none joins, told once"},
      {noeuds, arcs,
       {"Arcs déconnectés : 1 arc sur 2 a une extrémité qui n'est pas un noeud du fichier des noeuds.\n\n"
        "Codes absents : 1010"},
       "one arc: the count and its one missing code"},
  };
  // The load must succeed in every case: disconnected arcs are reported, not refused. The messages
  // must match the expected list exactly, so a repeated box fails the test.
  for (const auto& c : cas) {
    TChargementTest t;
    ASSERT_TRUE(t.Charge(c.noeuds, c.arcs)) << c.raison;
    EXPECT_EQ(t.plateforme.Textes(), c.messages) << c.raison;
    for (const TMessageMontre& msg : t.plateforme.messages) {
      EXPECT_EQ(msg.titre, "Erreur dans le fichier des arcs");
      EXPECT_EQ(msg.boutons, TBoutons::OK);
    }
    EXPECT_GT(t.m.NbArcs, 0) << c.raison << ": the graph is loaded as read";
  }
}

// "&Espace... " > "Région fictive" > the arc file of France > "Lecture",
// then "Circuité" > "Dont sinuosité": one box at the load, one question for
// the run, whatever the answer.
TEST(ArcsDeconnectes, EspacePuisSinuositeUneQuestionPourLeRun) {
  // The question's answer must not change how many questions are asked; only the arc count after
  // the run depends on it.
  for (const TReponse reponse : {TReponse::Non, TReponse::Oui}) {
    TChargementTest t;
    ChargeParametres(t.m);
    InstalleCommandesZekOp(t.m);
    InstalleCommandesCircuite(t.m);
    t.m.Options.EditeurTexteExterne = "editeur";
    // Stands in for the modal dialog: it picks preset data set 6, forces the region's nodes with
    // France's arcs, then clicks the read button, as a user would.
    t.m.ZekOp.MontreModal = [&t] {
      JeuDonnees_Click(t.m, 6);
      t.m.ConfigurationGraphe.FichierNoeudsACharger = kNoeudsRegion;
      t.m.ConfigurationGraphe.FichierArcsACharger = kArcsFrance;
      ZekOp_LectFich_Click(t.m);
    };
    ASSERT_TRUE(t.m.Commandes.Execute("menNoeudsEtArcs"));
    ASSERT_EQ(t.plateforme.Textes(), std::vector<std::string>{kFranceSurRegion});
    ASSERT_EQ(t.m.NbNoeuds, 212);

    // Clearing the load's box makes the run's question the first message, and the queued answer is
    // what the Yes/No box returns.
    t.plateforme.messages.clear();
    t.plateforme.reponsesMsgBox.push_back(reponse);
    ASSERT_TRUE(t.m.Commandes.Execute("menLCK_LECK"));
    ASSERT_GE(t.plateforme.messages.size(), 1u);
    const TMessageMontre& q = t.plateforme.messages[0];
    EXPECT_EQ(q.texte,
              "Arcs déconnectés : 95 arcs sur 95 ont une extrémité qui n'est pas un noeud du graphe.\n\n"
              "Codes absents : 1001, 1010, 1020, 1210, 1202…\n\nVoulez-vous les supprimer ?");
    EXPECT_EQ(q.boutons, TBoutons::OuiNon);
    EXPECT_EQ(q.titre, "Erreur dans le fichier des arcs");
    int questions = 0;
    // Both the load box and the question start with "Arc", so any extra per-arc message would push
    // this count above one.
    for (const TMessageMontre& msg : t.plateforme.messages) questions += msg.texte.rfind("Arc", 0) == 0;
    EXPECT_EQ(questions, 1) << "no question arc by arc";
    // Yes removes all 95 arcs and records them as eliminated; No keeps them and records none.
    EXPECT_EQ(t.m.NbArcs, reponse == TReponse::Oui ? 0 : 95);
    EXPECT_EQ(t.m.Eliminations.NbArcsDeconnectes, reponse == TReponse::Oui ? 95 : 0);
  }
}

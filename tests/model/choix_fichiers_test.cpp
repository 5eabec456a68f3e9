// The node and arc file choosers of the graph commands and of the preset
// data sets dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "model/commandes_fichiers.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// Each row: which chooser runs, the 1993 format flag, the start folder, the dialog's answer
// (nullopt is a cancel), the name expected afterwards, whether a dialog is shown, and the three
// folders remembered afterwards.
TEST(ChoisitFichier, CasDuChoix) {
  TDossierTemporaire d;
  std::filesystem::create_directories(d / "depart");
  std::filesystem::create_directories(d / "ailleurs");
  const std::string depart = d / "depart";
  const std::string choisi = d / "ailleurs/n12.dat";
  struct {
    bool arcs;
    bool format93;
    std::string depart;
    std::optional<std::string> reponse;
    std::string nomAttendu;
    bool dialogue;
    std::string noeuds, arcs95, arcs93;  // folders remembered afterwards
    const char* raison;
  } const cas[] = {
      {false, false, depart, choisi, choisi, true, d / "ailleurs", "r", "r93", "a node file remembers its folder"},
      {false, false, depart, std::nullopt, "", true, "r", "r", "r93", "cancel: empty name, folder unchanged"},
      {false, false, d / "absent", choisi, "", false, "r", "r", "r93", "missing start folder: no dialog"},
      {true, false, depart, choisi, choisi, true, "r", d / "ailleurs", "r93", "1995 arc folder"},
      {true, true, depart, choisi, choisi, true, "r", "r", d / "ailleurs", "1993 arc folder"},
      {true, true, depart, std::nullopt, "", true, "r", "r", "r93", "cancel keeps the 1993 folder"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    // Every folder starts at "r" or "r93", so any change made by the choice shows.
    t.m.RepertoireNoeuds = t.m.RepertoireArcs = "r";
    t.m.AnalyseReseau.RepertoireArcs93 = "r93";
    t.m.ZekOp.FormatFich93 = c.format93;
    t.plateforme.reponsesFichier = {c.reponse};
    // The old name's folder differs from the start folder; only its file part, "a0.dat", is
    // offered as the default name.
    std::string nom = "/anciens/a0.dat";
    if (c.arcs)
      ChoisitFichierArcs(t.m, nom, c.depart);
    else
      ChoisitFichierNoeuds(t.m, nom, c.depart);
    EXPECT_EQ(nom, c.nomAttendu) << c.raison;
    EXPECT_EQ(t.plateforme.choixFichiers.size(), c.dialogue ? 1u : 0u) << c.raison;
    EXPECT_EQ(t.m.RepertoireNoeuds, c.noeuds) << c.raison;
    EXPECT_EQ(t.m.RepertoireArcs, c.arcs95) << c.raison;
    EXPECT_EQ(t.m.AnalyseReseau.RepertoireArcs93, c.arcs93) << c.raison;
    // With no dialog shown there is nothing more to check.
    if (!c.dialogue) continue;
    const TChoixFichier& f = t.plateforme.choixFichiers[0];
    EXPECT_EQ(f.titre, c.arcs ? "Fichier des arcs..." : "Fichier des noeuds...") << c.raison;
    EXPECT_EQ(f.dossier, c.depart) << c.raison;
    EXPECT_EQ(f.nomParDefaut, "a0.dat") << c.raison;
    ASSERT_EQ(f.filtres.size(), 2u);
    EXPECT_EQ(f.filtres[1].libelle, "Données");
    EXPECT_EQ(f.filtres[1].motifs, "*.dat;*.txt");
    EXPECT_EQ(f.filtreChoisi, 1) << "the data files' filter at opening";
  }
}

// The first, node dialog is cancelled and empties the node name, yet the arc dialog still opens
// and its answer is kept. The whole choice still reports failure.
TEST(ChoisitFichiersGraphe, LeSecondChoixSuitUnPremierAnnule) {
  TDossierTemporaire d;
  TModeleTest t;
  t.m.RepertoireNoeuds = t.m.RepertoireArcs = d.Chemin();
  t.m.FichierNoeuds = "n.dat";
  t.plateforme.reponsesFichier = {std::nullopt, d / "a.dat"};
  EXPECT_FALSE(ChoisitFichiersGraphe(t.m));
  EXPECT_EQ(t.plateforme.choixFichiers.size(), 2u);
  EXPECT_EQ(t.m.FichierNoeuds, "");
  EXPECT_EQ(t.m.FichierArcs, d / "a.dat");
}

// A wildcard name such as "*.dat" is not proposed as the default name; the dialog opens with an
// empty one.
TEST(ChoisitFichier, UnMotifNEstPasProposeCommeNom) {
  TDossierTemporaire d;
  TModeleTest t;
  std::string nom = "*.dat";
  ChoisitFichierNoeuds(t.m, nom, d.Chemin());
  ASSERT_EQ(t.plateforme.choixFichiers.size(), 1u);
  EXPECT_EQ(t.plateforme.choixFichiers[0].nomParDefaut, "");
}

}  // namespace

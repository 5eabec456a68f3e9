/*
 * Runs the path commands through the model's command table on a chain 1 - 2 - 3, with distances 1
 * and 1 and times 10 and 20. It checks the CheMin values computed, which result menus get enabled,
 * the files written to the working folder and opened in the editor, and the messages shown.
 * TFenetre builds the graph and prepares the minimal-arc matrix before installing the commands. It
 * then swaps the results and criteria dialogs for counters and turns the four result menus off, so
 * each test sees only what its command turns on.
 */
#include "paths/commandes_calcul_chemins.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "paths/arcs_minimaux.h"
#include "paths/reseau_chemins.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace fs = std::filesystem;

namespace {

// The menus a finished calculation turns on; each fixture starts with all of them off.
const char* const kMenusResultats[] = {"menRécupTracés", "menVisuMatChMin", "menGravit", "menConnexions"};

struct TFenetre {
  TModeleTest t;
  TDossierTemporaire d;
  int resultats = 0;  // showings of the results dialog
  int criteres = 0;   // showings of the criteria dialog
  explicit TFenetre(const std::string& valuation = "Temps") {
    AjouteNoeuds(t.m, 3);
    Arc(t.m, 1, 2, kRoute, 1, 10);
    Arc(t.m, 2, 3, kRoute, 1, 20);
    t.m.Valuation = valuation;
    t.m.RepertoireTravail = d.Chemin();
    t.m.Options.EditeurTexteExterne = "editeur";
    PrepareMatriceArcsMinimaux(t.m);
    InstalleCommandesCalculChemins(t.m);
    // Redefining the command makes "show results" bump a counter instead of opening a dialog.
    t.m.Commandes.Definit("menVisuMatChMin", [this] { ++resultats; });
    t.m.CalculChemins.Services.AfficheCritOptArcs = [this](TModele&) { ++criteres; };
    for (const char* nom : kMenusResultats) t.m.Menus.Active(nom, false);
  }
};

TEST(CommandesCalculChemins, UneFoisEtPoidsLourds) {
  struct {
    const char* commande;
    std::string valuation;
    bool adaptationPL, connexions;
    int resultats;
  } cas[] = {
      {"menUneFois", "Temps", false, true, 1},
      {"menUneFois", "Distance", false, false, 1},
      {"menAdaptationFloydPL", "Temps", true, true, 0},
  };
  for (const auto& c : cas) {
    TFenetre f(c.valuation);
    // AdaptationPL starts opposite to the expected value, so the check proves the command set it.
    f.t.m.AdaptationPL = !c.adaptationPL;
    ASSERT_TRUE(f.t.m.Commandes.Execute(c.commande));
    EXPECT_EQ(f.t.m.AdaptationPL, c.adaptationPL) << c.commande;
    // Under Temps the path 1 -> 2 -> 3 costs 10 + 20 = 30; under Distance it costs 1 + 1 = 2.
    EXPECT_EQ(f.t.m.Chemins.CheMin(1, 3).Valeur, c.valuation == "Distance" ? 2 : 30) << c.commande;
    EXPECT_TRUE(f.t.m.Menus.EstActif("menRécupTracés"));
    EXPECT_TRUE(f.t.m.Menus.EstActif("menVisuMatChMin"));
    EXPECT_TRUE(f.t.m.Menus.EstActif("menGravit"));
    // The connections menu turns on only under Temps.
    EXPECT_EQ(f.t.m.Menus.EstActif("menConnexions"), c.connexions) << c.valuation;
    // Only "menUneFois" shows the results dialog; the heavy-goods variant computes without showing
    // it.
    EXPECT_EQ(f.resultats, c.resultats) << c.commande;
  }
}

TEST(CommandesCalculChemins, SommeDesPlusCourtsChemins) {
  TFenetre f;
  ASSERT_TRUE(f.t.m.Commandes.Execute("menSomChem"));
  // Both directions are summed: 2 × (10 + 20 + 30) = 120, written with a CRLF ending.
  EXPECT_EQ(f.d.Lit("NoeudVal.dat"), "120\r\n");
  ASSERT_EQ(f.t.plateforme.lancements.size(), 1u);
  // The editor is launched once, with the file's full path as its only argument.
  EXPECT_EQ(f.t.plateforme.lancements[0].arguments, std::vector<std::string>{f.d / "NoeudVal.dat"});
}

TEST(CommandesCalculChemins, TracesEtConnexionsSansCalculDisentQuIlFautCalculer) {
  for (const char* commande : {"menRécupTracés", "menConnexions"}) {
    TFenetre f;
    ASSERT_TRUE(f.t.m.Commandes.Execute(commande));
    ASSERT_EQ(f.t.plateforme.messages.size(), 1u) << commande;
    EXPECT_EQ(f.t.plateforme.messages[0].texte,
              "Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
              "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois).");
    // Without a run the results menu stays off, and the minimal-arc matrix keeps the value 10 set
    // by the preparation.
    EXPECT_FALSE(f.t.m.Menus.EstActif("menVisuMatChMin")) << commande;
    EXPECT_EQ(f.t.m.Chemins.MatArcsMin(1, 2).Valeur, 10) << commande;
  }
}

TEST(CommandesCalculChemins, TracesApresUnCalcul) {
  TFenetre f;
  ASSERT_TRUE(f.t.m.Commandes.Execute("menUneFois"));
  // The menus are turned off again so the check shows that trace recovery itself re-enables them.
  for (const char* nom : kMenusResultats) f.t.m.Menus.Active(nom, false);
  ASSERT_TRUE(f.t.m.Commandes.Execute("menRécupTracés"));
  EXPECT_TRUE(f.t.plateforme.messages.empty());
  // On the path from 1 to 3, the node before 3 is 2.
  EXPECT_EQ(f.t.m.Chemins.MatPrec(1, 3).Precedent, 2);
  EXPECT_TRUE(f.t.m.Menus.EstActif("menVisuMatChMin"));
  EXPECT_TRUE(f.t.m.Menus.EstActif("menGravit"));
}

TEST(CommandesCalculChemins, HierarchiesRefuseesAvantLeDialogue) {
  // Under Distance2Temps both hierarchy commands post a message each and never reach the criteria
  // dialog.
  TFenetre f("Distance2Temps");
  ASSERT_TRUE(f.t.m.Commandes.Execute("menDestructionRes"));
  ASSERT_TRUE(f.t.m.Commandes.Execute("menHiérarchNoeuds"));
  EXPECT_EQ(f.criteres, 0);
  EXPECT_EQ(f.t.plateforme.messages.size(), 2u);

  TFenetre g;
  ASSERT_TRUE(g.t.m.Commandes.Execute("menDestructionRes"));
  EXPECT_EQ(g.criteres, 1);
  // Under the default Temps valuation the criteria dialog is shown once and the link list ends
  // with two records.
  EXPECT_EQ(g.t.m.Valeurs.NbFlux, 2);
}

TEST(CommandesCalculChemins, EditionDesFluxAffectes) {
  TFenetre f;
  f.t.m.CalculChemins.MatFluxOD.Dimensionne(3);
  // The only OD flow, on (1, 3), gives one edited record in AFlux000.dat; a zero hourglass depth
  // means every show was matched by a hide.
  f.t.m.CalculChemins.MatFluxOD(1, 3) = 12;
  ASSERT_TRUE(f.t.m.Commandes.Execute("menEdition"));
  EXPECT_EQ(f.t.m.Valeurs.NbFlux, 1);
  EXPECT_EQ(f.t.m.CalculChemins.FichierResultat, f.d / "AFlux000.dat");
  EXPECT_FALSE(f.d.Lit("AFlux000.dat").empty());
  EXPECT_EQ(f.t.plateforme.profondeurSablier, 0);

  // The edition empties the matrix: a second one has nothing to write.
  fs::remove(f.d / "AFlux000.dat");
  ASSERT_TRUE(f.t.m.Commandes.Execute("menEdition"));
  EXPECT_FALSE(fs::exists(f.d / "AFlux000.dat"));
  ASSERT_FALSE(f.t.plateforme.messages.empty());
  // The second edition finds the matrix empty, writes no file and asks for an assignment first.
  EXPECT_EQ(f.t.plateforme.messages.back().texte,
            "Aucune affectation à éditer : lancez d'abord « Démarrage » sous « Affectation ».");
}

}  // namespace

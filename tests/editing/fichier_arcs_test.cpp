/*
 * Tests writing the arc array to a new file picked through the platform's file dialog, and the
 * command that drops disconnected arcs before writing. TArcsAEcrire makes three arcs, one ending
 * at code 7, which no node has. It points the graph at an empty Arcs.dat in the fixture's folder
 * and sets a comma as the decimal separator. The platform stub supplies queued answers for the
 * file chooser and message boxes, and records messages, panels and the hourglass depth; Fins reads
 * back the end codes of each written line.
 */
#include "editing/fichier_arcs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "editing/commandes_edition.h"
#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"

namespace {

//   nodes 1, 2, 3; arcs 1 -> 2, 2 -> 3 and 3 -> 7 (no node 7)
struct TArcsAEcrire : TGrapheTest {
  TDossierTemporaire d;
  TArcsAEcrire() : TGrapheTest(3) {
    Arc(1, 2, 4);
    Arc(2, 3, 4);
    Arc(3, 7, 4);
    // The chooser is expected to open in this folder.
    m.CheminArcs = d.Chemin();
    m.FichierArcs = d.Ecrit("Arcs.dat", "");
    m.Locale.SeparateurDecimal = ",";
  }
  // The end codes of each line of a written arc file.
  std::vector<std::pair<double, double>> Fins(const std::string& chemin) {
    std::vector<std::string> lignes;
    EXPECT_TRUE(LitLignesFichier(chemin, lignes));
    std::vector<std::pair<double, double>> fins;
    for (const std::string& l : lignes) {
      std::istringstream s(l);
      double de = 0, vers = 0;
      // Only the two leading codes are parsed, so a comma in the later numeric fields does not
      // matter.
      s >> de >> vers;
      fins.emplace_back(de, vers);
    }
    return fins;
  }
};

TEST(EcritFichierArcs, RefusEtAnnulationNEcriventRien) {
  const struct {
    std::optional<std::string> nom;  // relative to the folder
    std::string message;
    TIcone icone;
    const char* raison;
  } cas[] = {
      {"ARCS.DAT", "Ne donnez pas le même nom que le fichier courant s.v.p.\r( {d}/ARCS.DAT )", TIcone::Critique,
       "the current file in other letters"},
      {"deja.dat", "( {d}/deja.dat )\rCe fichier existe déjà ; entrez un nom différent.", TIcone::Exclamation,
       "an existing file"},
      {std::nullopt, "", TIcone::Aucune, "the chooser cancelled"},
  };
  for (const auto& c : cas) {
    TArcsAEcrire t;
    t.d.Ecrit("deja.dat", "garde");
    // The chooser's queued answer: either a full path in the folder, or nullopt for a cancel.
    t.plateforme.reponsesFichier.push_back(c.nom ? std::optional<std::string>(t.d / *c.nom) : std::nullopt);
    EXPECT_FALSE(EcritFichierArcs(t.m)) << c.raison;
    ASSERT_EQ(t.plateforme.choixFichiers.size(), 1u);
    EXPECT_EQ(t.plateforme.choixFichiers[0].dossier, t.d.Chemin());
    ASSERT_EQ(t.plateforme.choixFichiers[0].filtres.size(), 2u);
    EXPECT_EQ(t.plateforme.choixFichiers[0].filtres[1].motifs, "*.dat;*.txt");
    if (c.message.empty()) {
      EXPECT_TRUE(t.plateforme.messages.empty()) << c.raison;
    } else {
      std::string attendu = c.message;
      // {d} stands for the folder path in the expected text.
      attendu.replace(attendu.find("{d}"), 3, t.d.Chemin());
      ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
      EXPECT_EQ(t.plateforme.messages[0].texte, attendu);
      EXPECT_EQ(t.plateforme.messages[0].icone, c.icone);
      EXPECT_EQ(t.plateforme.messages[0].titre, "");
    }
    // A refusal or cancel must leave both the existing file and the current file as they were.
    EXPECT_EQ(t.d.Lit("deja.dat"), "garde");
    EXPECT_EQ(t.d.Lit("Arcs.dat"), "");
    EXPECT_EQ(t.plateforme.panneaux[2], "") << c.raison;
  }
}

TEST(EcritFichierArcs, EcritEtLeDitDansLePanneau2) {
  TArcsAEcrire t;
  t.plateforme.reponsesFichier.push_back(t.d / "neuf.dat");
  EXPECT_TRUE(EcritFichierArcs(t.m));
  // All three arcs are written, the disconnected one too.
  EXPECT_EQ(t.Fins(t.d / "neuf.dat").size(), 3u);
  // Here panel 2 ends in one blank, whereas after adding a file it ends in two.
  EXPECT_EQ(t.plateforme.panneaux[2], "3 arcs (" + (t.d / "neuf.dat") + ") ");
  // Hourglass calls are balanced, so the depth is back to 0.
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST(EcritFichierArcs, UnEchecGardeLeMessageDeLEcrivain) {
  TArcsAEcrire t;
  // The folder "absent" does not exist, so the write fails, and the writer's error text must
  // contain the path.
  const std::string chemin = t.d / "absent/neuf.dat";
  t.plateforme.reponsesFichier.push_back(chemin);
  EXPECT_FALSE(EcritFichierArcs(t.m));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_NE(t.plateforme.messages[0].texte.find(chemin), std::string::npos);
  EXPECT_EQ(t.plateforme.panneaux[2], "");
}

TEST(ElimineArcsDeconnectes, LeFichierEcritNeGardePasLArcDeconnecte) {
  TArcsAEcrire t;
  InstalleCommandesEdition(t.m);
  t.m.Menus.Declare("menOptimisationHoraire", TEtatMenu{});
  t.m.Menus.Active("menOptimisationHoraire", false);
  // Ask for each arc, and keep the disconnected one in memory.
  t.plateforme.reponsesMsgBox = {TReponse::Oui, TReponse::Non};
  t.plateforme.reponsesFichier.push_back(t.d / "propre.dat");
  // Runs the command by menu name through the table installed above.
  t.m.Commandes.Execute("menElimineArcsDéconnectés");
  EXPECT_EQ(t.m.NbArcs, 3) << "kept in memory";
  // Only the two connected arcs reach the file; 3->7 is left out.
  EXPECT_EQ(t.Fins(t.d / "propre.dat"), (std::vector<std::pair<double, double>>{{1, 2}, {2, 3}}));
  EXPECT_EQ(t.plateforme.panneaux[2], "3 arcs ");
  // The connected-arcs-only flag is down again once the command ends.
  EXPECT_FALSE(t.m.EcritArcsConnectes);
  EXPECT_TRUE(t.m.Eliminations.BoutonOptimiseHorairesVisible);
  EXPECT_TRUE(t.m.Menus.Etat("menOptimisationHoraire").Enabled);
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
  EXPECT_EQ(t.plateforme.messages[2].texte, "Nombre d'arcs déconnectés supprimés : 0");
}

TEST(ElimineArcsDeconnectes, LeDrapeauTombeAussiSurUnRefus) {
  TArcsAEcrire t;
  // A Non to the first question brings no per-arc question, and the disconnected arc leaves
  // memory: 2 arcs remain.
  t.plateforme.reponsesMsgBox = {TReponse::Non};
  // Cancelling the chooser still lets the flag be cleared.
  t.plateforme.reponsesFichier.push_back(std::nullopt);
  menElimineArcsDéconnectés_Click(t.m);
  EXPECT_EQ(t.m.NbArcs, 2);
  EXPECT_FALSE(t.m.EcritArcsConnectes);
  EXPECT_EQ(t.plateforme.panneaux[2], "2 arcs ");
  EXPECT_EQ(t.plateforme.panneaux[5], "Aucun arc déconnecté");
}

}  // namespace

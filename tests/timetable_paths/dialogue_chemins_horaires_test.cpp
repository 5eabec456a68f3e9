/*
 * Drives the timetable-paths dialog through the handlers its controls call, and checks what it
 * enables, computes and writes. TDialogue builds a four-station network with one timed train and
 * one walk, installs services and commands, and sets 0800 as the reference time. Evenement turns
 * short event words into handler calls, Etat flattens enabled controls, visible frames and chosen
 * options into one string, and Lit reads a file back from the working folder. A calculation needs
 * a node and a direction. A new node, time or direction withdraws the outputs, and the file, map
 * and editor outputs use the last calculation.
 */
#include "timetable_paths/dialogue_chemins_horaires.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/graphe.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "support/surface_test.h"
#include "timetable_paths/reseau_horaire.h"
#include "timetable_paths/resultats_horaires.h"

namespace {

// Gare 1 --TGV 8:10 -> 8:40--> Gare 2 --walk, 10 min-- Gare 3      Gare 4
// (100, 100)                   (200, 100)               (300, 100)  alone
struct TDialogue : TModeleTest {
  TDossierTemporaire dossier;
  TSurfaceTest ima;
  TFormCheminsHoraires& d = m.CheminsHoraires.Dialogue;
  TDialogue() {
    // The train leaves Gare 1 at 490 minutes (8:10) and reaches Gare 2 at 520 (8:40), a 30-minute
    // run. The walk from Gare 2 to Gare 3 takes 10 minutes with zero times. Gare 4 has no arc.
    ConstruitReseau(m, 4, {{1, 2, kModeTGV, 30, 490, 520, 7}, {2, 3, kModeMarche, 10, 0, 0, 0, 1}});
    for (int i = 1; i <= 4; ++i) {
      // Nodes sit 100 apart on y 100, so drawn traits can be checked by position.
      m.Noeuds[i].XEcran = 100.0f * i;
      m.Noeuds[i].YEcran = 100;
    }
    // Result files go to the temporary folder, which Lit reads back.
    m.RepertoireTravail = dossier.Chemin();
    m.RepertoireNoeudVal = dossier.Chemin();
    m.Options.EditeurTexteExterne = "editeur";
    m.Affichage.Ima = &ima;
    // The default reference time 0800 is before the 8:10 train.
    d.HRéférence = "0800";
    InstalleServicesCheminsHoraires(m);
    InstalleCommandesCheminsHoraires(m);
  }

  // One event: "noeud k", "heure hhmm", "aPartir", "vers", "calcul",
  // "dest k", "quitter", or the name of an option.
  void Evenement(const std::string& e) {
    std::istringstream in(e);
    std::string mot, argument;
    in >> mot >> argument;
    if (mot == "noeud") CheminsHoraires_ListeNoeuds_Click(m, std::stoi(argument));
    else if (mot == "heure") CheminsHoraires_HRéférence_Change(m, argument);
    else if (mot == "aPartir") CheminsHoraires_optAPartir_Click(m);
    else if (mot == "vers") CheminsHoraires_optVers_Click(m);
    else if (mot == "calcul") CheminsHoraires_btnCalcul_Click(m);
    else if (mot == "dest") CheminsHoraires_listeNoeudsDest_Change(m, std::stoi(argument));
    else if (mot == "quitter") CheminsHoraires_Command1_Click(m);
    else CheminsHoraires_Option_Click(m, mot);
  }

  // What the state table speaks of: "Calculer", each frame shown (+ when
  // enabled), the first options of each frame enabled, the outputs, and
  // the options chosen.
  std::string Etat() const {
    auto marque = [](bool b) { return b ? "1" : "0"; };
    std::string s = std::string("calcul=") + marque(d.Actif("btnCalcul"));
    for (const char* cadre : {"cadAPartir", "cadVers"})
      if (d.Visible(cadre)) s += std::string(" ") + cadre + (d.Actif(cadre) ? "+" : "");
    // optA and optV are 1 only when the first option, the path choice and the node list of that
    // frame are all enabled.
    s += std::string(" optA=") + marque(d.Actif("ValTMDépartNoeudSélec") && d.Actif("optCheminVers") &&
                                        d.Actif("listeNoeudsDest"));
    s += std::string(" optV=") + marque(d.Actif("ValTMVersNoeudSélec") && d.Actif("optCheminDe") &&
                                        d.Actif("listeNoeudsOri"));
    const bool sorties = d.Actif("btnCarte") && d.Actif("btnFichier") && d.Actif("btnStatistiques");
    const bool aucune = !d.Actif("btnCarte") && !d.Actif("btnFichier") && !d.Actif("btnStatistiques");
    // "?" flags a mixed state where only some outputs are enabled, which no case expects.
    s += std::string(" sorties=") + (sorties ? "1" : aucune ? "0" : "?");
    for (const auto& [nom, choisie] : d.Options)
      if (choisie) s += " " + nom;
    return s;
  }

  std::string Lit(const std::string& nom) const {
    // dossier / nom joins the folder path. A missing file yields an empty string.
    std::ifstream f(dossier / nom);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST(CheminsHoraires, TableDesEtats) {
  // In the table, Calculer needs both a node and a direction. Computing enables the frame and its
  // first options, and choosing an option enables the three outputs. A new node, time or
  // direction, or a search that finds nothing, withdraws them. Within a frame, choosing one option
  // of a group drops the other.
  struct {
    std::vector<std::string> evenements;
    const char* etat;
    const char* raison;
  } cas[] = {
      {{}, "calcul=0 optA=0 optV=0 sorties=0", "at opening both frames are hidden"},
      {{"noeud 1"}, "calcul=0 optA=0 optV=0 sorties=0", "a node without direction does not compute"},
      {{"aPartir"}, "calcul=0 cadAPartir optA=0 optV=0 sorties=0", "a direction without node"},
      {{"aPartir", "noeud 0"}, "calcul=0 cadAPartir optA=0 optV=0 sorties=0", "the blank entry names no node"},
      {{"noeud 1", "aPartir"}, "calcul=1 cadAPartir optA=0 optV=0 sorties=0", "direction and node"},
      {{"noeud 1", "aPartir", "calcul"}, "calcul=1 cadAPartir+ optA=1 optV=0 sorties=0", "computed"},
      {{"noeud 1", "aPartir", "calcul", "ValTTotalDépartNoeudSélec"},
       "calcul=1 cadAPartir+ optA=1 optV=0 sorties=1 ValTTotalDépartNoeudSélec",
       "an indicator chosen"},
      {{"noeud 1", "aPartir", "calcul", "ValTMDépartNoeudSélec", "ModesDuCheminDépart", "ValHDepDépartNoeudSélec"},
       "calcul=1 cadAPartir+ optA=1 optV=0 sorties=1 ModesDuCheminDépart ValHDepDépartNoeudSélec",
       "a value option goes with the modes"},
      {{"noeud 1", "aPartir", "calcul", "ModesDuCheminDépart", "optCheminVers"},
       "calcul=1 cadAPartir+ optA=1 optV=0 sorties=1 optCheminVers",
       "the modes and the path are one group"},
      {{"noeud 1", "aPartir", "calcul", "ValTMDépartNoeudSélec", "calcul"},
       "calcul=1 cadAPartir+ optA=1 optV=0 sorties=1 ValTMDépartNoeudSélec",
       "a second calculation keeps the option"},
      {{"noeud 1", "aPartir", "calcul", "ValTMDépartNoeudSélec", "noeud 2"},
       "calcul=1 cadAPartir optA=0 optV=0 sorties=0",
       "another node resets"},
      {{"noeud 1", "aPartir", "calcul", "ValTMDépartNoeudSélec", "heure 0815"},
       "calcul=1 cadAPartir optA=0 optV=0 sorties=0",
       "another time resets"},
      {{"noeud 1", "aPartir", "calcul", "ValTMDépartNoeudSélec", "vers"},
       "calcul=1 cadVers optA=0 optV=0 sorties=0",
       "the other direction swaps the frames"},
      {{"noeud 3", "vers", "heure 0900", "calcul", "ModesDuCheminVers", "ValHDepVersNoeudSélec"},
       "calcul=1 cadVers+ optA=0 optV=1 sorties=1 ValHDepVersNoeudSélec",
       "the seven options towards the node are one group"},
      {{"noeud 4", "aPartir", "calcul"}, "calcul=1 cadAPartir optA=0 optV=0 sorties=0",
       "no arc leaves the node: nothing is offered over emptied records"},
      {{"noeud 1", "aPartir", "calcul", "ValTMDépartNoeudSélec", "noeud 4", "calcul"},
       "calcul=1 cadAPartir optA=0 optV=0 sorties=0",
       "a refused search after a good one offers nothing either"},
      {{"noeud 1", "aPartir", "heure 9h00", "calcul"}, "calcul=1 cadAPartir optA=0 optV=0 sorties=0",
       "a time that is not hhmm computes nothing"},
  };
  // Each case starts from a fresh dialog and replays its events in order.
  for (const auto& c : cas) {
    TDialogue t;
    for (const std::string& e : c.evenements) t.Evenement(e);
    EXPECT_EQ(t.Etat(), c.etat) << c.raison;
  }
}

TEST(CheminsHoraires, EtiquetteEtEtoileSelonLaDirection) {
  TDialogue t;
  EXPECT_EQ(t.d.EtiquetteHeure, "Heure:");
  // Choosing a direction is expected to clear the EtoileConstruite flag set here.
  t.m.CheminsHoraires.EtoileConstruite = true;
  t.Evenement("aPartir");
  EXPECT_EQ(t.d.EtiquetteHeure, "A partir de :");
  EXPECT_FALSE(t.m.CheminsHoraires.EtoileConstruite);
  t.Evenement("vers");
  EXPECT_EQ(t.d.EtiquetteHeure, "Arrivée avant :");
}

TEST(CheminsHoraires, HeureDeReference) {
  // "0975" is accepted as 9 × 60 + 75 = 615 minutes and "800" as 8 × 60 = 480. Empty text,
  // letters, five digits, a sign or an inner blank are refused.
  struct {
    const char* texte;
    bool accepte;
    int32_t minutes;
  } cas[] = {
      {"0900", true, 540}, {"0975", true, 615}, {"800", true, 480}, {"", false, 0},
      {"9h00", false, 0},  {"12345", false, 0}, {"-100", false, 0}, {"09 0", false, 0},
  };
  for (const auto& c : cas) {
    TDialogue t;
    // A reference of 1 shows whether a refused time leaves the model untouched.
    t.m.HeureReference = 1;
    // The walk from Gare 2 runs at any time.
    for (const char* e : {"noeud 2", "aPartir"}) t.Evenement(e);
    t.Evenement(std::string("heure ") + c.texte);
    t.d.HRéférence = c.texte;  // the text box may hold a blank or nothing
    t.Evenement("calcul");
    if (c.accepte) {
      EXPECT_EQ(t.m.HeureReference, c.minutes) << c.texte;
      EXPECT_EQ(t.m.CheminsHoraires.HeureRecherche, c.minutes) << c.texte;
      EXPECT_TRUE(t.plateforme.messages.empty()) << c.texte;
    } else {
      // A refused time keeps the previous reference, starts no search and shows exactly one box
      // that quotes the text.
      EXPECT_EQ(t.m.HeureReference, 1) << c.texte;
      EXPECT_EQ(t.m.CheminsHoraires.SensRecherche, TSensRecherche::Aucune) << c.texte;
      ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.texte;
      EXPECT_EQ(t.plateforme.messages[0].texte,
                std::string("L'heure de référence ") + c.texte + " n'est pas une heure valide (HHMM)");
    }
  }
}

TEST(CheminsHoraires, CarteEtFichierDonnentLesMemesValeurs) {
  TDialogue t;
  for (const char* e : {"noeud 1", "aPartir", "calcul", "ValTTotalDépartNoeudSélec"}) t.Evenement(e);
  CheminsHoraires_btnFichier_Click(t.m);
  // Gare 2 is reached at 8:40, 40 minutes after the 0800 reference, and Gare 3 at 50 after the
  // 10-minute walk. The origin and the unreachable Gare 4 show 0.
  const std::string fichier = t.Lit("NTM000.dat");
  // Fixed-width columns with CRLF line ends, compared byte for byte.
  EXPECT_EQ(fichier,
            "0000000010       00000000000000000000.00000000000000000000          Gare 1          \r\n"
            "0000000020       00000000000000000040.00000000000000000000          Gare 2          \r\n"
            "0000000030       00000000000000000050.00000000000000000000          Gare 3          \r\n"
            "0000000040       00000000000000000000.00000000000000000000          Gare 4          \r\n");
  // The file is recorded as the last result, and the external editor is launched once on it.
  EXPECT_EQ(t.m.CalculChemins.FichierResultat, t.dossier / "NTM000.dat");
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(t.plateforme.lancements[0].arguments, std::vector<std::string>{t.dossier / "NTM000.dat"});
  EXPECT_TRUE(t.m.IndicateursChemins.ZekForCM.ValTTotalDépartNoeudSélec);
  EXPECT_FALSE(t.m.IndicateursChemins.ZekForCM.ValTMDépartNoeudSélec);
  // A search from the node sets only the departure constraint.
  EXPECT_TRUE(t.m.AnalyseReseau.ContrainteDepart);
  EXPECT_FALSE(t.m.AnalyseReseau.ContrainteArrivee);

  // Deleting the file shows that Carte writes it again with the same content.
  std::filesystem::remove(t.dossier / "NTM000.dat");
  CheminsHoraires_btnCarte_Click(t.m);
  EXPECT_EQ(t.Lit("NTM000.dat"), fichier);
  EXPECT_EQ(t.plateforme.lancements.size(), 1u) << "Carte opens no editor";
  EXPECT_TRUE(t.m.AnalyseReseau.ContrainteDepart);
  EXPECT_FALSE(t.m.AnalyseReseau.ContrainteArrivee);
}

TEST(CheminsHoraires, VersLeNoeudContraintALArrivee) {
  TDialogue t;
  for (const char* e : {"noeud 3", "vers", "heure 0900", "calcul", "ValTTotalVersNoeudSélec"}) t.Evenement(e);
  CheminsHoraires_btnFichier_Click(t.m);
  // Gare 2 needs the 10-minute walk. Gare 1's 50 matches the span from the 8:10 train to the 9:00
  // limit.
  EXPECT_EQ(t.Lit("NTM000.dat"),
            "0000000010       00000000000000000050.00000000000000000000          Gare 1          \r\n"
            "0000000020       00000000000000000010.00000000000000000000          Gare 2          \r\n"
            "0000000030       00000000000000000000.00000000000000000000          Gare 3          \r\n"
            "0000000040       00000000000000000000.00000000000000000000          Gare 4          \r\n");
  // A search towards a node sets only the arrival constraint.
  EXPECT_FALSE(t.m.AnalyseReseau.ContrainteDepart);
  EXPECT_TRUE(t.m.AnalyseReseau.ContrainteArrivee);
}

TEST(CheminsHoraires, ModesEmpruntes) {
  TDialogue t;
  for (const char* e : {"noeud 1", "aPartir", "calcul", "ModesDuCheminDépart"}) t.Evenement(e);
  CheminsHoraires_btnFichier_Click(t.m);
  // Gare 2 and Gare 3 carry T in the modes file; Gare 1 and Gare 4 stay blank.
  EXPECT_EQ(t.Lit("NSM000.dat"),
            "0000000010                          Gare 1          \r\n"
            "0000000020       T                  Gare 2          \r\n"
            "0000000030       T                  Gare 3          \r\n"
            "0000000040                          Gare 4          \r\n");
  // The result name stays on the times file, while the editor opens the modes file.
  EXPECT_EQ(t.m.CalculChemins.FichierResultat, t.dossier / "NTM000.dat");
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(t.plateforme.lancements[0].arguments, std::vector<std::string>{t.dossier / "NSM000.dat"});

  t.ima.traits.clear();
  CheminsHoraires_btnCarte_Click(t.m);
  std::vector<std::string> textes;
  for (const TTrait& x : t.ima.traits)
    if (x.genre == "Texte") textes.push_back(x.texte);
  // On the map, the same marks appear as two texts.
  EXPECT_EQ(textes, (std::vector<std::string>{"T", "T"}));
}

TEST(CheminsHoraires, CheminVersUnNoeudDessine) {
  TDialogue t;
  for (const char* e : {"noeud 1", "aPartir", "calcul", "optCheminVers"}) t.Evenement(e);
  t.ima.traits.clear();
  // With optCheminVers chosen but no destination yet, the map draws nothing.
  CheminsHoraires_btnCarte_Click(t.m);
  EXPECT_TRUE(t.ima.traits.empty()) << "no second node chosen: nothing drawn";
  t.Evenement("dest 3");
  CheminsHoraires_btnCarte_Click(t.m);
  // One circle and four lines are expected for the path from Gare 1 to Gare 3, and the map
  // launches no editor.
  int cercles = 0, lignes = 0;
  for (const TTrait& x : t.ima.traits) {
    cercles += x.genre == "Ellipse";
    lignes += x.genre == "Ligne";
  }
  EXPECT_EQ(cercles, 1);
  EXPECT_EQ(lignes, 4);
  EXPECT_TRUE(t.plateforme.lancements.empty());
}

TEST(CheminsHoraires, ChoixDesNoeudsSurLeDessin) {
  TDialogue t;
  int montres = 0;
  // Counts calls to the dialog's Montre service.
  t.d.Services.Montre = [&] { ++montres; };
  // Before the menu command, clicks on the drawing do not reach the dialog, so the list stays at
  // −1.
  SelectionneNoeudHoraire(t.m, 2);
  EXPECT_EQ(t.d.ListeNoeuds, -1) << "no picking before the menu";
  // The menu switches mouse picking from the CM node mode to the timetable one and shows the
  // dialog once.
  t.m.Commandes.Execute("menCMHoraires");
  EXPECT_TRUE(t.m.Souris.SelectionNoeudsHoraires);
  EXPECT_FALSE(t.m.Souris.SelectionNoeudsCM);
  EXPECT_EQ(montres, 1);

  for (const char* e : {"aPartir", "noeud 1", "calcul", "ValTMDépartNoeudSélec"}) t.Evenement(e);
  // With no path option chosen, a click picks the origin node and resets the outputs, as the node
  // list would.
  SelectionneNoeudHoraire(t.m, 2);
  EXPECT_EQ(t.d.ListeNoeuds, 2);
  EXPECT_EQ(t.Etat(), "calcul=1 cadAPartir optA=0 optV=0 sorties=0") << "without a path choice the node resets";

  for (const char* e : {"calcul", "optCheminVers"}) t.Evenement(e);
  // Once optCheminVers is chosen, a click sets the destination instead and keeps the origin and
  // the outputs.
  SelectionneNoeudHoraire(t.m, 3);
  EXPECT_EQ(t.d.ListeNoeuds, 2);
  EXPECT_EQ(t.d.listeNoeudsDest, 3);
  EXPECT_EQ(t.Etat(), "calcul=1 cadAPartir+ optA=1 optV=0 sorties=1 optCheminVers");
  // Each of the two picks shows the dialog again: 1 + 2 = 3.
  EXPECT_EQ(montres, 3);

  // Quitter turns timetable picking off again.
  t.Evenement("quitter");
  EXPECT_FALSE(t.m.Souris.SelectionNoeudsHoraires);
  SelectionneNoeudHoraire(t.m, 1);
  EXPECT_EQ(t.d.ListeNoeuds, 2) << "after Quitter the clicks no longer reach the dialog";
}

}  // namespace

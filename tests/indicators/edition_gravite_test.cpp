/*
 * Tests the edition of gravity results. TEtatFichGrav holds which controls of the FichGrav form
 * are chosen and visible, and ClicFichGrav applies the rules by which one click sets, clears,
 * shows or hides others. The command "menEditionFichGravit" first checks that the paths and the
 * gravity run belong to the current graph. It then shows the form through MontreModal and reads
 * the output chosen ("Fichier", "Graphique", "Vyr" or "Annule"). It writes a node-value or
 * arc-value file whose name follows the options, and hands it to the text editor, the spreadsheet
 * or the mapping program. The TEdition fixture sets MontreModal to a lambda that replays preset
 * clicks and an output. Further tests cover the three main attractions and how their values are
 * printed.
 */
#include "indicators/edition_gravite.h"
#include "indicators/etat_fichgrav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "indicators/commandes_gravite.h"
#include "indicators/gravite_calculs.h"
#include "indicators/gravite_fichiers.h"
#include "indicators/gravite_fixture.h"
#include "model/ecrivains.h"
#include "support/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {

// ---- The click table ----

TEST(FichGrav, TableDesClics) {
  // Clicks are (name, checked) pairs applied in order to a new state. The expected maps list only
  // the controls each case checks; the others are left unchecked.
  struct Cas {
    std::vector<std::pair<const char*, bool>> clics;
    std::map<std::string, bool> choisis;
    std::map<std::string, bool> visibles;
    const char* raison;
  } cas[] = {
      {{{"NoeudVal", true}},
       {{"NoeudVal", true}, {"ArcVal", false}},
       {{"cadreNoeudValeur", true}, {"ArcValeur", false}, {"NVAttAbs", false}},
       "node values show their frame only"},
      {{{"NoeudVal", true}, {"NVFichAttAbs", true}, {"FichNVAttAbsGén", true}, {"NVAttAbsHorsAutoAtt", true},
        {"FichSomAttAbs", true}},
       {{"FichSomAttAbs", true}, {"FichNVAttAbsGén", false}, {"NVAttAbsHorsAutoAtt", true}},
       {{"ListeNValGrav", false}, {"NVAttAbsHorsAutoAtt", false}},
       "the sum needs no node and no self-attraction box"},
      {{{"NVFichAttAbs", true}, {"FichNVAttAbsRes", true}, {"NVAttAbsHorsAutoAtt", true}, {"FichNVAttAbsGén", true}},
       {{"FichNVAttAbsGén", true}, {"FichNVAttAbsRes", false}, {"NVAttAbsHorsAutoAtt", false}},
       {{"ListeNValGrav", true}, {"NVAttAbsHorsAutoAtt", true}},
       "a node option shows the list and unticks the box"},
      {{{"NVFichAttAbs", true}, {"FichNVAttAbsGén", true}, {"NVFichAttRel", true}, {"FichNVAttRelRes", true}},
       {{"FichNVAttAbsGén", true}, {"FichNVAttRelRes", true}},
       {{"NVAttAbs", false}, {"NVAttRel", true}, {"ListeNValGrav", true}},
       "the node-value frames keep their options"},
      {{{"ArcVal", true}, {"AVFichAttAbs", true}, {"FichAVAttAbsGén", true}, {"Noeud2", true}, {"Noeud3", true},
        {"AVFichAttRel", true}},
       {{"FichAVAttAbsGén", false}, {"Noeud2", false}, {"Noeud3", false}},
       {{"AVAttRel", true}, {"AVAttAbs", false}, {"AVAttAbsAttRel", true}, {"Noeud2", false}, {"Noeud3", false},
        {"ListeAValGrav1", false}, {"ListeAValGrav2", false}, {"ListeAValGrav3", false}},
       "an arc-value kind clears the six options and the node boxes"},
      {{{"AVFichAttRel", true}, {"FichAVAttRelRes", true}, {"Noeud2", true}, {"Noeud3", true}, {"Noeud2", false}},
       {{"Noeud2", false}, {"Noeud3", false}, {"FichAVAttRelRes", true}},
       {{"ListeAValGrav1", true}, {"ListeAValGrav2", false}, {"Noeud3", false}, {"ListeAValGrav3", false}},
       "unticking the second node unticks and hides the third"},
      {{{"AVFichAttAbs", true}, {"FichAVAttAbsRes", true}, {"Noeud2", true}, {"AVAttAbsHorsAutoAtt", true},
        {"FichAV3AttAbs", true}},
       {{"FichAV3AttAbs", true}, {"FichAVAttAbsRes", false}, {"Noeud2", false}},
       {{"Noeud2", false}, {"AVAttAbsHorsAutoAtt", false}, {"ListeAValGrav1", false}, {"ListeAValGrav2", false}},
       "the three principal attractions take no node"},
      {{{"AVFichAttRel", true}, {"FichAVAttRelGén", true}, {"Noeud2", true}, {"Noeud3", true}},
       {{"Noeud2", true}, {"Noeud3", true}},
       {{"ListeAValGrav2", true}, {"Noeud3", true}, {"ListeAValGrav3", true}, {"AVAttRelHorsAutoAtt", true}},
       "ticking the boxes shows the second and third lists"},
  };
  for (const Cas& c : cas) {
    TEtatFichGrav e;
    // In the second case, the sum unchooses FichNVAttAbsGén but leaves NVAttAbsHorsAutoAtt chosen
    // while hidden: a hidden box can keep its value.
    for (const auto& [nom, coche] : c.clics) ClicFichGrav(e, nom, coche);
    for (const auto& [nom, v] : c.choisis) EXPECT_EQ(e.Choisi(nom), v) << nom << ": " << c.raison;
    for (const auto& [nom, v] : c.visibles) EXPECT_EQ(e.Visible(nom), v) << nom << ": " << c.raison;
  }
}

// A new state shows only the top-level choices, the output frame and "Commande1"; every frame,
// list and node box waits for a click.
TEST(FichGrav, CadresCachesAuDepart) {
  const TEtatFichGrav e;
  for (const char* nom : {"cadreNoeudValeur", "ArcValeur", "NVAttAbs", "ListeNValGrav", "AVAttAbsAttRel", "Noeud2",
                          "ListeAValGrav3", "LienDDE"})
    EXPECT_FALSE(e.Visible(nom)) << nom;
  for (const char* nom : {"NoeudVal", "ArcVal", "SortieFichier", "Commande1"}) EXPECT_TRUE(e.Visible(nom)) << nom;
}

// ---- The edition ----

// Rows generate, columns receive.
//   A = 10 20 30
//        5  5 10
//        0  0  4
struct TEdition : TGraviteTest {
  TDossierTemporaire d;
  // The clicks the form lambda replays at each showing.
  std::vector<std::pair<const char*, bool>> clics;
  // The output passed to SortieFichGrav after the clicks.
  std::string sortie = "Fichier";
  // How many times the command showed the form.
  int montrees = 0;
  // A reference into the model, so the lambda's clicks land in the state the command reads.
  TEtatFichGrav& fichGrav = m.Gravite.FichGrav;

  TEdition() {
    Noeuds({{"Lille", 59350, 1000}, {"Paris", 75056, 2000}, {"Lyon", 69123, 500}});
    Chemins({{0, 1, 2}, {1, 0, 1}, {2, 1, 0}});
    // Rows generate and columns receive, so row i is what node i generates toward each node.
    Attractions({{10, 20, 30}, {5, 5, 10}, {0, 0, 4}});
    TResultatsGravite& r = m.Gravite.Resultats;
    r.AttractionsCalculees = true;
    // Marking the attractions as computed for the current graph version is what lets the command
    // past its checks; RefuseeSansCalculsDuGrapheActuel breaks each condition.
    r.VersionAttractions = m.VersionGraphe;
    m.RepertoireTravail = d.Chemin();
    m.Options.EditeurTexteExterne = "/usr/bin/editeur";
    InstalleCommandesGravite(m);
    // The clicks are replayed on the state left by the last showing, so a Lance with no clicks
    // shows the earlier choices unchanged.
    fichGrav.MontreModal = [this] {
      ++montrees;
      for (const auto& [nom, coche] : clics) ClicFichGrav(fichGrav, nom, coche);
      SortieFichGrav(fichGrav, sortie);
    };
  }
  // Stores the clicks and output, then runs the menu command. The ASSERT inside this void helper
  // ends the helper, not the calling test.
  void Lance(std::vector<std::pair<const char*, bool>> c, const std::string& s = "Fichier") {
    clics = std::move(c);
    sortie = s;
    ASSERT_TRUE(m.Commandes.Execute("menEditionFichGravit"));
  }
  std::vector<std::string> Fichiers() const {
    std::vector<std::string> f;
    // Every file in the temporary folder, including any a test wrote itself.
    for (const auto& e : fs::directory_iterator(d.Chemin())) f.push_back(e.path().filename().string());
    return f;
  }
  // The file the writer gives for these values.
  std::string NoeudVal(const std::vector<double>& v) {
    const std::string chemin = d / "attendu.tmp";
    EXPECT_TRUE(EcritFichierNoeudVal(m, v, chemin));
    const std::string texte = d.Lit("attendu.tmp");
    fs::remove(chemin);
    return texte;
  }
  const std::vector<std::string>& Messages() {
    // Copies the platform texts into a member, so the returned reference holds until the next
    // call.
    textes = t.plateforme.Textes();
    return textes;
  }
  std::vector<std::string> textes;
};

TEST(EditionGravite, NomsDesFichiers) {
  struct Cas {
    std::vector<std::pair<const char*, bool>> clics;
    const char* fichier;
  } cas[] = {
      {{{"NoeudVal", true}, {"NVFichAttAbs", true}, {"FichSomAttAbs", true}}, "NVSAA000.xls"},
      {{{"NoeudVal", true}, {"FichNVAttAbsGén", true}, {"NVAttAbsHorsAutoAtt", true}}, "NVAAGHA0.xls"},
      {{{"NoeudVal", true}, {"FichNVAttAbsGén", true}}, "NVAAG000.xls"},
      {{{"NoeudVal", true}, {"FichNVAttAbsRes", true}, {"NVAttAbsHorsAutoAtt", true}}, "NVAARHA0.xls"},
      {{{"NoeudVal", true}, {"FichNVAttAbsRes", true}}, "NVAAR000.xls"},
      {{{"NoeudVal", true}, {"FichNVAttRelGén", true}, {"NVAttRelHorsAutoAtt", true}}, "NVARGHA0.xls"},
      {{{"NoeudVal", true}, {"FichNVAttRelGén", true}}, "NVARG000.xls"},
      {{{"NoeudVal", true}, {"FichNVAttRelRes", true}, {"NVAttRelHorsAutoAtt", true}}, "NVARRHA0.xls"},
      {{{"NoeudVal", true}, {"FichNVAttRelRes", true}}, "NVARR000.xls"},
      {{{"ArcVal", true}, {"AVFichAttAbs", true}, {"FichAVAttAbsGén", true}, {"AVAttAbsHorsAutoAtt", true}},
       "AVAAGHA0.xls"},
      {{{"ArcVal", true}, {"AVFichAttAbs", true}, {"FichAVAttAbsGén", true}}, "AVAAG000.xls"},
      {{{"ArcVal", true}, {"AVFichAttAbs", true}, {"FichAVAttAbsRes", true}, {"AVAttAbsHorsAutoAtt", true}},
       "AVAARHA0.xls"},
      {{{"ArcVal", true}, {"AVFichAttAbs", true}, {"FichAVAttAbsRes", true}}, "AVAAR000.xls"},
      {{{"ArcVal", true}, {"AVFichAttRel", true}, {"FichAVAttRelGén", true}, {"AVAttRelHorsAutoAtt", true}},
       "AVAREHA0.xls"},
      {{{"ArcVal", true}, {"AVFichAttRel", true}, {"FichAVAttRelGén", true}}, "AVARE000.xls"},
      {{{"ArcVal", true}, {"AVFichAttRel", true}, {"FichAVAttRelRes", true}, {"AVAttRelHorsAutoAtt", true}},
       "AVARRHA0.xls"},
      {{{"ArcVal", true}, {"AVFichAttRel", true}, {"FichAVAttRelRes", true}}, "AVARR000.xls"},
  };
  for (const Cas& c : cas) {
    TEdition e;
    // Node positions 1 and 2 are set so that options needing a node pass their check. A name with
    // the self-attraction box carries "HA" where the name without it has "00", as in NVAAGHA0
    // against NVAAG000.
    e.m.Editeurs.ListesNoeuds.ListeNValGrav = 1;
    e.m.Editeurs.ListesNoeuds.ListeAValGrav1 = 2;
    e.Lance(c.clics);
    EXPECT_EQ(e.Fichiers(), std::vector<std::string>{c.fichier});
    // The written path is also kept as FichierResultat and passed alone to the editor given in the
    // options.
    EXPECT_EQ(e.m.CalculChemins.FichierResultat, e.d / c.fichier);
    ASSERT_EQ(e.t.plateforme.lancements.size(), 1u) << c.fichier;
    EXPECT_EQ(e.t.plateforme.lancements[0].programme, "/usr/bin/editeur");
    EXPECT_EQ(e.t.plateforme.lancements[0].arguments, std::vector<std::string>{e.d / c.fichier});
    EXPECT_TRUE(e.Messages().empty()) << c.fichier;
  }
}

TEST(EditionGravite, SommeDesAttractionsAbsoluesDansLEditeur) {
  TEdition e;
  e.Lance({{"NoeudVal", true}, {"NVFichAttAbs", true}, {"FichSomAttAbs", true}});
  // The column sums: 10 + 5 + 0 = 15, 20 + 5 + 0 = 25, 30 + 10 + 4 = 44.
  EXPECT_EQ(e.d.Lit("NVSAA000.xls"), e.NoeudVal({0, 15, 25, 44})) << "the column sums";
}

TEST(EditionGravite, GenereesHorsAutoAttractionParLeTroisiemeNoeud) {
  TEdition e;
  // Position 3 picks node 3, whose generated row {0, 0, 4} gives only zeros once its
  // self-attraction is dropped.
  e.m.Editeurs.ListesNoeuds.ListeNValGrav = 3;
  e.Lance({{"NoeudVal", true}, {"NVFichAttAbs", true}, {"FichNVAttAbsGén", true}, {"NVAttAbsHorsAutoAtt", true}});
  EXPECT_EQ(e.d.Lit("NVAAGHA0.xls"), e.NoeudVal({0, 0, 0, 0})) << "A(3, i), and 0 for node 3 itself";
  TEdition deux;
  deux.m.Editeurs.ListesNoeuds.ListeNValGrav = 2;
  deux.Lance({{"NoeudVal", true}, {"FichNVAttAbsGén", true}, {"NVAttAbsHorsAutoAtt", true}});
  // Node 2's row {5, 5, 10} without its own 5 gives {5, 0, 10} after the unused slot 0. This run
  // skipped "NVFichAttAbs" and still wrote the file.
  EXPECT_EQ(deux.d.Lit("NVAAGHA0.xls"), deux.NoeudVal({0, 5, 0, 10}));
}

TEST(EditionGravite, OptionDeLAutreCadreNoeudValeurGagneDansLOrdre) {
  TEdition e;
  // Position 1 satisfies the node check, so the file name alone shows which frame's option was
  // used.
  e.m.Editeurs.ListesNoeuds.ListeNValGrav = 1;
  e.Lance({{"NoeudVal", true},
           {"NVFichAttAbs", true},
           {"FichNVAttAbsRes", true},
           {"NVFichAttRel", true},
           {"FichNVAttRelGén", true}});
  EXPECT_EQ(e.Fichiers(), std::vector<std::string>{"NVAAR000.xls"}) << "the hidden absolute option comes first";
}

TEST(EditionGravite, TroisNoeudsRelatifsDansLeTableur) {
  TEdition e;
  TListesNoeuds& l = e.m.Editeurs.ListesNoeuds;
  l.ListeAValGrav1 = 1;
  l.ListeAValGrav2 = 2;
  l.ListeAValGrav3 = 3;
  // "Graphique" sends the file to the spreadsheet and launches no editor.
  e.Lance({{"ArcVal", true},
           {"AVFichAttRel", true},
           {"FichAVAttRelGén", true},
           {"Noeud2", true},
           {"Noeud3", true}},
          "Graphique");
  // Generated attractions: the destination names the row; node 3's only
  // attraction is to itself.
  auto ligne = [](const char* nom, double valeur) {
    return std::string(nom) + std::string(16 - std::string(nom).size(), ' ') + "\t" +
           FormatValeurResultat(valeur, "00000000000000000000.00000000000000000000", '.') + "\r\n";
  };
  const std::string attendu = ligne("Lille", 100 * 10 / 60.0) + ligne("Paris", 100 * 20 / 60.0) +
                              ligne("Lyon", 100 * 30 / 60.0) + ligne("Lille", 25) + ligne("Paris", 25) +
                              ligne("Lyon", 50) + ligne("Lille", 0) + ligne("Paris", 0) + ligne("Lyon", 100);
  EXPECT_EQ(e.d.Lit("AVARE000.xls"), attendu);
  EXPECT_EQ(e.t.plateforme.envoisTableur, std::vector<std::string>{e.d / "AVARE000.xls"});
  EXPECT_TRUE(e.t.plateforme.lancements.empty());
}

TEST(EditionGravite, DeuxiemeNoeudDecocheNePasseQueLePremier) {
  TEdition e;
  TListesNoeuds& l = e.m.Editeurs.ListesNoeuds;
  l.ListeAValGrav1 = 1;
  l.ListeAValGrav2 = 2;
  l.ListeAValGrav3 = 3;
  e.Lance({{"ArcVal", true},
           {"AVFichAttAbs", true},
           {"FichAVAttAbsRes", true},
           {"Noeud2", true},
           {"Noeud3", true},
           {"Noeud2", false}});
  // With Noeud2 unticked after Noeud3, only the first node's three records are kept.
  EXPECT_EQ(e.m.Valeurs.NbFlux, 3) << "one node, N records";
}

TEST(EditionGravite, AnnulerNEcritNiNeLanceRien) {
  TEdition e;
  e.m.Editeurs.ListesNoeuds.ListeNValGrav = 1;
  // The form is shown once; "Annule" then stops before any file, launch or message.
  e.Lance({{"NoeudVal", true}, {"FichSomAttAbs", true}}, "Annule");
  EXPECT_EQ(e.montrees, 1);
  EXPECT_TRUE(e.Fichiers().empty());
  EXPECT_TRUE(e.t.plateforme.lancements.empty());
  EXPECT_TRUE(e.t.plateforme.envoisTableur.empty());
  EXPECT_TRUE(e.Messages().empty());
}

// The choices live in the model: a second edition shows them again and
// writes the same file; with no form to show, nothing is chosen or written.
TEST(EditionGravite, ChoixGardesDansLeModeleEtSansFormeRien) {
  TEdition e;
  e.Lance({{"NoeudVal", true}, {"NVFichAttAbs", true}, {"FichSomAttAbs", true}});
  const std::string premier = e.d.Lit("NVSAA000.xls");
  fs::remove(e.d / "NVSAA000.xls");
  // No clicks: the choices kept in the model from the first showing write the same file again.
  e.Lance({});
  EXPECT_EQ(e.montrees, 2);
  EXPECT_TRUE(e.m.Gravite.FichGrav.Choisi("FichSomAttAbs"));
  EXPECT_EQ(e.d.Lit("NVSAA000.xls"), premier);

  fs::remove(e.d / "NVSAA000.xls");
  // With no form to show, the command records "Annule" and writes nothing. The two launches
  // counted are those of the two earlier editions.
  e.m.Gravite.FichGrav.MontreModal = nullptr;
  ASSERT_TRUE(e.m.Commandes.Execute("menEditionFichGravit"));
  EXPECT_EQ(e.m.Gravite.FichGrav.ChoixSortieGravite, "Annule");
  EXPECT_TRUE(e.Fichiers().empty());
  EXPECT_EQ(e.t.plateforme.lancements.size(), 2u) << "only the two editions shown";
}

TEST(EditionGravite, ChoixIncompletsNEcriventRien) {
  struct Cas {
    std::vector<std::pair<const char*, bool>> clics;
    int32_t positionListe;
    const char* message;
  } cas[] = {
      {{}, 1, "Choisissez le format du résultat : Noeud - Valeur ou Arc - Valeur."},
      {{{"NoeudVal", true}, {"NVFichAttAbs", true}}, 1, "Choisissez le type de noeud-valeur à éditer."},
      {{{"ArcVal", true}, {"AVFichAttRel", true}}, 1, "Choisissez le type d'arc-valeur à éditer."},
      {{{"NoeudVal", true}, {"FichNVAttAbsGén", true}}, 0, "Choisissez un noeud dans la liste."},
      {{{"NoeudVal", true}, {"FichNVAttRelRes", true}}, -1, "Choisissez un noeud dans la liste."},
      {{{"ArcVal", true}, {"AVFichAttAbs", true}, {"FichAVAttAbsGén", true}}, 0, "Choisissez un noeud dans la liste."},
      {{{"ArcVal", true}, {"AVFichAttAbs", true}, {"FichAVAttAbsGén", true}, {"Noeud2", true}}, 1,
       "Choisissez un noeud dans la liste."},
  };
  for (const Cas& c : cas) {
    TEdition e;
    // Positions count from 1, as in the tests above, so 0 and −1 mean no node. The last case ticks
    // Noeud2 while ListeAValGrav2 keeps the fixture's setting.
    e.m.Editeurs.ListesNoeuds.ListeNValGrav = e.m.Editeurs.ListesNoeuds.ListeAValGrav1 = c.positionListe;
    // An older result must not be sent either.
    e.m.CalculChemins.FichierResultat = e.d.Ecrit("ancien.dat", "x");
    e.Lance(c.clics);
    EXPECT_EQ(e.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(e.Fichiers(), std::vector<std::string>{"ancien.dat"}) << c.message;
    EXPECT_TRUE(e.t.plateforme.lancements.empty()) << c.message;
  }
}

TEST(EditionGravite, TroisPrincipalesAttractions) {
  TEdition e;
  // Each row is ranked by value, from largest to smallest, with ties kept in column order: row 2
  // gives 10 toward node 3, then 5 toward node 1, then 5 toward node 2.
  ASSERT_TRUE(CalculeTroisPrincipalesAttractions(e.m));
  // The run went on to the sums received, which reuse the same array.
  ASSERT_TRUE(CalculeSommesAttractionsAbsolues(e.m));
  ASSERT_TRUE(RemplisAV3Att(e.m, false));
  using TL = std::vector<std::tuple<int, int, double>>;
  // Reads records 1 to NbFlux as (from, to, value).
  auto liste = [&] {
    TL l;
    for (int r = 1; r <= e.m.Valeurs.NbFlux; ++r) {
      const TArcValeur& a = e.m.Valeurs.ListeFlux[static_cast<std::size_t>(r)];
      l.emplace_back(a.IndiceDe, a.IndiceVers, a.Valeur);
    }
    return l;
  };
  EXPECT_EQ(liste(), (TL{{1, 3, 30}, {1, 2, 20}, {1, 1, 10}, {2, 3, 10}, {2, 1, 5}, {2, 2, 5}, {3, 3, 4}}))
      << "ranked as the 3AA file; a row with one positive value gives one record";
  // With true, each value becomes a percentage of its row total. Row 1 totals 60, so 30 gives 30 /
  // 0.6 = 50; rows 2 and 3 total 20 and 4.
  ASSERT_TRUE(RemplisAV3Att(e.m, true));
  EXPECT_EQ(liste(), (TL{{1, 3, 30 / 0.6}, {1, 2, 20 / 0.6}, {1, 1, 10 / 0.6}, {2, 3, 10 / 0.2}, {2, 1, 5 / 0.2},
                         {2, 2, 5 / 0.2}, {3, 3, 4 / 0.04}}))
      << "percent of the row total";

  // The menu edition then writes these 7 records to AV3AA000.xls.
  e.Lance({{"ArcVal", true}, {"AVFichAttAbs", true}, {"FichAV3AttAbs", true}});
  EXPECT_EQ(e.m.Valeurs.NbFlux, 7);
  EXPECT_EQ(e.Fichiers(), std::vector<std::string>{"AV3AA000.xls"});
}

// One attraction, 40/9 (4.4444444444444446 as a double), printed by the
// spreadsheet edition and by the three-main-attractions file: both show the
// value rounded once to 15 digits, the picture padding it with zeros.
TEST(EditionGravite, UneValeurEcriteCommeDansLeFichier3AA) {
  TEdition e;
  // 40/9 is placed in cell (1, 2); node 1's other values stay 10 and 30.
  e.Attractions({{10, 40.0 / 9, 30}, {5, 5, 10}, {0, 0, 4}});
  e.m.Editeurs.ListesNoeuds.ListeNValGrav = 1;
  e.Lance({{"NoeudVal", true}, {"NVFichAttAbs", true}, {"FichNVAttAbsGén", true}, {"NVAttAbsHorsAutoAtt", true}});
  const std::string tableur = e.d.Lit("NVAAGHA0.xls");
  EXPECT_NE(tableur.find("00000000000000000004.44444444444444000000"), std::string::npos) << tableur;

  ASSERT_TRUE(CalculeTroisPrincipalesAttractions(e.m));
  std::ostringstream aa;
  EcritFichier3AA(e.m, aa);
  EXPECT_NE(aa.str().find("  4.44444444444444\r\n"), std::string::npos) << aa.str();
  // The file must not show the value rounded up in its last digit.
  EXPECT_EQ(aa.str().find("4.44444444444445"), std::string::npos);
}

TEST(EditionGravite, TroisPrincipalesNonCalculees) {
  TEdition e;
  // NbFlux 0 marks the three main attractions as not computed, so their option gets a message and
  // no file.
  e.m.Valeurs.NbFlux = 0;
  e.Lance({{"ArcVal", true}, {"AVFichAttRel", true}, {"FichAV3AttRel", true}});
  EXPECT_EQ(e.Messages(), std::vector<std::string>{"Les trois principales attractions n'ont pas été calculées."});
  EXPECT_TRUE(e.Fichiers().empty());
}

// The menu item on results that are not those of the graph in use: one
// warning titled as the menu, no form, nothing written or launched.
TEST(EditionGravite, RefuseeSansCalculsDuGrapheActuel) {
  const std::string kPasDeCalcul =
      "Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
      "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois).";
  const std::string kPasDeGravite =
      "Le modèle gravitaire n'a pas été calculé pour le graphe actuel.\n"
      "Lancez d'abord son calcul (Attractions, Démarrage).";
  struct Cas {
    std::function<void(TModele&)> prepare;
    // A reference to one of the two strings above, which outlive the case array.
    const std::string& message;
    const char* raison;
  } cas[] = {
      {[](TModele& m) { MarqueGrapheModifie(m); }, kPasDeCalcul, "the graph changed after both runs"},
      {[](TModele& m) { m.Gravite.Resultats.AttractionsCalculees = false; }, kPasDeGravite, "no gravity run yet"},
      {[](TModele& m) { --m.Gravite.Resultats.VersionAttractions; }, kPasDeGravite,
       "the gravity run belongs to an older graph"},
  };
  for (const Cas& c : cas) {
    TEdition e;
    c.prepare(e.m);
    e.m.Editeurs.ListesNoeuds.ListeNValGrav = 1;
    e.Lance({{"NoeudVal", true}, {"NVFichAttAbs", true}, {"FichSomAttAbs", true}});
    // The checks run before the form, so a refusal never shows it.
    EXPECT_EQ(e.montrees, 0) << c.raison;
    ASSERT_EQ(e.t.plateforme.messages.size(), 1u) << c.raison;
    const TMessageMontre& msg = e.t.plateforme.messages[0];
    EXPECT_EQ(msg.texte, c.message) << c.raison;
    EXPECT_EQ(msg.titre, "Attractions") << c.raison;
    EXPECT_EQ(msg.icone, TIcone::Exclamation) << c.raison;
    EXPECT_TRUE(e.Fichiers().empty()) << c.raison;
    EXPECT_TRUE(e.t.plateforme.lancements.empty()) << c.raison;
  }
}

TEST(EditionGravite, GrapheDesNoeudsValeursEnvoieLeFichier) {
  TEdition e;
  // The platform reports a failed launch, so the send to the spreadsheet fails: one message with a
  // \r then the file path, and the file stays on disk.
  e.t.plateforme.lancementReussit = false;
  e.Lance({{"NoeudVal", true}, {"FichSomAttAbs", true}}, "Graphique");
  EXPECT_EQ(e.t.plateforme.envoisTableur, std::vector<std::string>{e.d / "NVSAA000.xls"});
  EXPECT_EQ(e.Messages(), std::vector<std::string>{"Erreur de l'appel au tableur externe.\r" + (e.d / "NVSAA000.xls")});
  EXPECT_TRUE(fs::exists(e.d / "NVSAA000.xls")) << "the file stays";
}

TEST(EditionGravite, VyrLanceLeProgrammeDeCartographie) {
  const char* const kMessage =
      "Erreur de l'appel au programme de cartographie externe.\r"
      "Indiquez-le dans le fichier de réglages (section Général, clé ProgrammeCartographie).";
  TEdition sans;
  // An empty ProgrammeCartographie value in the [Général] section gives the message and no launch.
  sans.m.Reglages.FichierIni = sans.d.Ecrit("vyrzek.ini", "[Général]\nProgrammeCartographie=\n");
  sans.Lance({{"NoeudVal", true}, {"FichSomAttAbs", true}}, "Vyr");
  EXPECT_EQ(sans.Messages(), std::vector<std::string>{kMessage});
  EXPECT_TRUE(sans.t.plateforme.lancements.empty());

  TEdition avec;
  avec.m.Reglages.FichierIni = avec.d.Ecrit("vyrzek.ini", "[Général]\nProgrammeCartographie=/opt/carto\n");
  // With a program set, it is launched once with the written file as its only argument.
  avec.Lance({{"NoeudVal", true}, {"FichSomAttAbs", true}}, "Vyr");
  ASSERT_EQ(avec.t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(avec.t.plateforme.lancements[0].programme, "/opt/carto");
  EXPECT_EQ(avec.t.plateforme.lancements[0].arguments, std::vector<std::string>{avec.d / "NVSAA000.xls"});
  EXPECT_TRUE(avec.Messages().empty());

  // A failed launch of the set program gives the same message as an empty setting.
  avec.t.plateforme.lancementReussit = false;
  avec.Lance({{"NoeudVal", true}, {"FichSomAttAbs", true}}, "Vyr");
  EXPECT_EQ(avec.Messages(), std::vector<std::string>{kMessage});
}

TEST(EditionGravite, Commande1) {
  TEdition e;
  // The button only reports that the spreadsheet object is not available on this system.
  Commande1_Click(e.m);
  EXPECT_EQ(e.Messages(), std::vector<std::string>{"L'objet tableur n'est pas disponible sur ce système."});
}

}  // namespace

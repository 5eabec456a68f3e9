/*
 * Tests the minimal-path results dialog from click to file: which controls each option shows or
 * hides, what the dialog shows when opened from its menu, how OK checks its entries, which result
 * file each output choice writes and hands to the external editor, and what Cancel ends. Most
 * tests build a TDialogue, a three-node network with the path and result commands and the form
 * installed, optionally run the one-off computation, then drive the form through ClicOptionCM and
 * ZekForCM_Ok_Click. The test platform records messages, queued message-box and file-dialog
 * answers, and program launches, and the assertions read these back.
 */
#include "paths/resultats_chemins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "model/chargement.h"
#include "model/commandes_fichiers.h"
#include "model/modes.h"
#include "paths/arcs_minimaux.h"
#include "paths/commandes_calcul_chemins.h"
#include "paths/reseau_chemins.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace fs = std::filesystem;

namespace {

// Three nodes, 1 -> 2 -> 3 by road, 10 and 20 minutes.
struct TDialogue {
  // Model and test platform; messages, queued answers and launches are read from t.plateforme.
  TModeleTest t;
  // Temporary working folder; every result file is expected here and nowhere else, so Fichiers
  // lists exactly what a request wrote.
  TDossierTemporaire d;
  // Counts of show and hide requests the form sends through its services.
  int montre = 0, masque = 0;
  // calcule = false leaves the minimal paths uncomputed, which AuDemarrage, the click tests and
  // SansCalculDitQuIlFautCalculer rely on.
  explicit TDialogue(bool calcule = true) {
    AjouteNoeuds(t.m, 3);
    Arc(t.m, 1, 2, kRoute, 1, 10);
    Arc(t.m, 2, 3, kRoute, 1, 20);
    // Result files are written into the temporary folder, so each test starts from an empty
    // folder.
    t.m.RepertoireTravail = d.Chemin();
    // Launches are checked against this program name.
    t.m.Options.EditeurTexteExterne = "editeur";
    PrepareMatriceArcsMinimaux(t.m);
    InstalleCommandesCalculChemins(t.m);
    InstalleCommandesResultatsChemins(t.m);
    // Hooked before InitialiseFormCM, so any showing from then on is counted.
    t.m.FormCM.Services.Montre = [this] { ++montre; };
    t.m.FormCM.Services.Masque = [this] { ++masque; };
    InitialiseFormCM(t.m);
    if (calcule) t.m.Commandes.Execute("menUneFois");
    // A showing caused by setup, such as by the computation, is not counted; tests then see only
    // what they trigger.
    montre = 0;
  }
  void Clics(std::initializer_list<const char*> noms) {
    // Clicks are applied in the given order, as a user would click them.
    for (const char* n : noms) ClicOptionCM(t.m, n);
  }
  std::vector<std::string> Fichiers() const {
    // Only names are kept, so comparisons don't depend on the temporary folder's path.
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(d.Chemin())) noms.push_back(e.path().filename().string());
    // Sorted because directory order is unspecified; LesDeuxCriteresDonnentDeuxFichiers compares
    // against a sorted list.
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> v;
    // Texts in the order the messages were raised.
    for (const auto& msg : t.plateforme.messages) v.push_back(msg.texte);
    return v;
  }
};

TEST(ZekForCM, AuDemarrage) {
  // The state right after InitialiseFormCM, with no click and no computation.
  TDialogue f(false);
  const TFormCM& c = f.t.m.FormCM;
  EXPECT_TRUE(c.Choisie("Précarto"));
  // Departure-from-node values are the default unipolar choice, which the node-value tests switch
  // off before choosing their own.
  EXPECT_TRUE(f.t.m.IndicateursChemins.ZekForCM.ValTMDépartNoeudSélec);
  for (const char* nom : {"TypeFormatPrécarto", "cadreTypeArcValeur", "cadreTypeArc", "cadreTypeNoeudValeur",
                          "ListeNoeudsFormatArc1", "ListeNoeudsFormatArc2", "ListeNoeudsFormatArcVal",
                          "ListeNoeudsFormatNoeudVal", "De", "à", "ValeurDuNoeudVal", "IndicsCheminsMultipolaires",
                          "Pond"})
    EXPECT_FALSE(c.Visible(nom)) << nom;
  // Format is the outermost frame; the hidden controls above all sit inside it.
  EXPECT_TRUE(c.Visible("Format"));
}

TEST(ZekForCM, ClicsMontrentEtMasquent) {
  // Each case: clicks that prepare the form, the click under test, and the controls it must show
  // and hide.
  struct {
    std::vector<const char*> avant;  // clicks that set the stage
    const char* clic;
    std::vector<const char*> montres, masques;
  } cas[] = {
      {{"Précarto"}, "MatriceChem", {}, {"TypeFormatPrécarto"}},
      {{"Précarto"}, "EditMatPreced", {}, {"TypeFormatPrécarto"}},
      {{"Précarto"}, "Consult", {}, {"TypeFormatPrécarto"}},
      {{"Loceq", "NoeudVal"}, "Précarto", {"TypeFormatPrécarto", "Arc", "ArcVal", "NoeudVal"},
       {"NbEq", "EntréeNbEq", "EquitéEq", "EfficacitéEq", "cadreTypeNoeudValeur"}},
      {{"Précarto", "NoeudVal"}, "Loceq", {"TypeFormatPrécarto", "EntréeNbEq", "NbEq", "EquitéEq", "EfficacitéEq"},
       {"Arc", "ArcVal", "NoeudVal", "cadreTypeNoeudValeur"}},
      {{"ArcVal", "NoeudVal"}, "Arc", {"cadreTypeArc"}, {"cadreTypeArcValeur", "cadreTypeNoeudValeur"}},
      {{"Arc", "NoeudVal"}, "ArcVal", {"cadreTypeArcValeur"}, {"cadreTypeNoeudValeur", "cadreTypeArc"}},
      {{"Arc", "ArcVal"}, "NoeudVal", {"cadreTypeNoeudValeur"}, {"cadreTypeArcValeur", "cadreTypeArc"}},
      {{}, "DescriptionChemins", {"ListeNoeudsFormatArc1", "ListeNoeudsFormatArc2", "De", "à"}, {}},
      {{}, "Uni_polaire", {"ListeNoeudsFormatArcVal"}, {}},
      {{"Multipolaire"}, "Unipolaire", {"ListeNoeudsFormatNoeudVal", "ValeurDuNoeudVal"}, {"IndicsCheminsMultipolaires"}},
      {{"Unipolaire"}, "Multipolaire", {"IndicsCheminsMultipolaires"}, {"ListeNoeudsFormatNoeudVal", "ValeurDuNoeudVal"}},
      {{"NbConnex"}, "SVE", {"Pond"}, {}},
      {{"NbConnex"}, "SVMA", {"Pond"}, {}},
      {{"NbConnex"}, "SVME", {"Pond"}, {}},
      {{"SVE"}, "NbConnex", {}, {"Pond"}},
      {{"SVE"}, "Centralité_A", {}, {"Pond"}},
      {{"SVE"}, "Centralité_E", {}, {"Pond"}},
      {{"SVE"}, "CentralitéEuclid", {}, {"Pond"}},
  };
  // A fresh dialog per case, so no case inherits another's visibility.
  for (const auto& c : cas) {
    TDialogue f(false);
    for (const char* a : c.avant) ClicOptionCM(f.t.m, a);
    // Snapshot taken after the preparing clicks, so only the effect of the tested click is
    // compared.
    const auto avant = f.t.m.FormCM.Visibles;
    ClicOptionCM(f.t.m, c.clic);
    const TFormCM& e = f.t.m.FormCM;
    EXPECT_TRUE(e.Choisie(c.clic)) << c.clic;
    for (const char* n : c.montres) EXPECT_TRUE(e.Visible(n)) << c.clic << " shows " << n;
    for (const char* n : c.masques) EXPECT_FALSE(e.Visible(n)) << c.clic << " hides " << n;
    // Nothing else changes.
    for (const auto& [nom, v] : e.Visibles) {
      // A control named in the case's lists is checked above and skipped here.
      bool touche = false;
      for (const char* n : c.montres) touche = touche || nom == n;
      for (const char* n : c.masques) touche = touche || nom == n;
      if (touche) continue;
      auto it = avant.find(nom);
      // A control absent from the snapshot counts as visible before, so a control first created by
      // the click must come out visible.
      EXPECT_EQ(v, it == avant.end() || it->second) << c.clic << " left " << nom;
    }
  }
}

// The frame that holds a control of the dialog, as the form nests them.
const std::map<std::string, std::string>& CadreDe() {
  // Built once on first call; each entry maps a control to its enclosing frame, and a control not
  // listed has no frame of its own.
  static const std::map<std::string, std::string> cadres = {
      {"TypeFormatPrécarto", "Format"},
      {"Arc", "TypeFormatPrécarto"},
      {"ArcVal", "TypeFormatPrécarto"},
      {"NoeudVal", "TypeFormatPrécarto"},
      {"EquitéEq", "TypeFormatPrécarto"},
      {"EfficacitéEq", "TypeFormatPrécarto"},
      {"NbEq", "TypeFormatPrécarto"},
      {"EntréeNbEq", "TypeFormatPrécarto"},
      {"cadreTypeArc", "TypeFormatPrécarto"},
      {"cadreTypeArcValeur", "TypeFormatPrécarto"},
      {"DescriptionChemins", "cadreTypeArc"},
      {"De", "cadreTypeArc"},
      {"à", "cadreTypeArc"},
      {"ListeNoeudsFormatArc1", "cadreTypeArc"},
      {"ListeNoeudsFormatArc2", "cadreTypeArc"},
      {"Uni_polaire", "cadreTypeArcValeur"},
      {"ListeNoeudsFormatArcVal", "cadreTypeArcValeur"},
      {"MultipolaireNbRelations", "cadreTypeArcValeur"},
      {"Unipolaire", "cadreTypeNoeudValeur"},
      {"Multipolaire", "cadreTypeNoeudValeur"},
      {"ListeNoeudsFormatNoeudVal", "cadreTypeNoeudValeur"},
      {"ValeurDuNoeudVal", "cadreTypeNoeudValeur"},
      {"IndicsCheminsMultipolaires", "cadreTypeNoeudValeur"},
      {"Pond", "IndicsCheminsMultipolaires"},
  };
  return cadres;
}

// Shown on screen: itself and every frame around it.
bool Montre(const TFormCM& f, const std::string& nom) {
  // A control hidden by its own flag is off screen whatever its frames are.
  if (!f.Visible(nom)) return false;
  const auto it = CadreDe().find(nom);
  // Walks up the frames: Pond is on screen only if Pond, IndicsCheminsMultipolaires,
  // cadreTypeNoeudValeur, TypeFormatPrécarto and Format are all visible.
  return it == CadreDe().end() || Montre(f, it->second);
}

// Opened, the dialog shows what its chosen options show: the same as when
// they were just clicked, "Format Pré-cartographique" included at the first
// opening.
TEST(ZekForCM, ALOuvertureLesCadresDesOptionsChoisies) {
  struct {
    std::vector<const char*> clics;
    const char* raison;
  } cas[] = {
      {{}, "first opening: the frames of Précarto"},
      {{"NoeudVal", "Multipolaire", "SVMA"}, "a multipolar indicator with its weighting"},
      {{"NoeudVal", "Unipolaire"}, "one node's values"},
      {{"Loceq"}, "location"},
      {{"NoeudVal", "Loceq"}, "a type chosen before the location: its frame stays hidden"},
      {{"ArcVal", "Uni_polaire"}, "arc values from one node"},
      {{"Arc", "DescriptionChemins"}, "a path described"},
      {{"MatriceChem"}, "the matrix: no type frame"},
  };
  for (const auto& c : cas) {
    // attendu receives the clicks directly; ouvert receives the same clicks and is then opened
    // from the menu.
    TDialogue attendu(false), ouvert(false);
    // Précarto is clicked first on attendu because the first opening must show its frames.
    attendu.Clics({"Précarto"});
    // The comma runs both Clics calls, so the two dialogs receive each click in the same order.
    for (const char* clic : c.clics) attendu.Clics({clic}), ouvert.Clics({clic});
    // Opening from the menu must reproduce what clicking did.
    ouvert.t.m.Commandes.Execute("menVisuMatChMin");
    // Opening shows the dialog exactly once.
    EXPECT_EQ(ouvert.montre, 1) << c.raison;
    std::set<std::string> noms;
    // The union of both maps' names is compared, so a control known to only one dialog still
    // counts.
    for (const auto& [nom, v] : attendu.t.m.FormCM.Visibles) noms.insert(nom);
    for (const auto& [nom, v] : ouvert.t.m.FormCM.Visibles) noms.insert(nom);
    for (const auto& nom : noms)
      EXPECT_EQ(Montre(ouvert.t.m.FormCM, nom), Montre(attendu.t.m.FormCM, nom)) << c.raison << ": " << nom;
  }
}

TEST(ZekForCM, EfficaciteDemandeLaPonderationEtResteChoisie) {
  TDialogue f(false);
  // The queued "Non" answers the weighting question that clicking EfficacitéEq raises.
  f.t.plateforme.reponsesMsgBox = {TReponse::Non};
  f.Clics({"Loceq", "EfficacitéEq"});
  ASSERT_EQ(f.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(f.t.plateforme.messages[0].titre, "LocEq");
  EXPECT_EQ(f.t.plateforme.messages[0].icone, TIcone::Question);
  // With "Non", weighting by population stays off.
  EXPECT_FALSE(f.t.m.IndicateursChemins.PonderationParPopulation);
  f.Clics({"EquitéEq"});
  EXPECT_TRUE(f.t.m.FormCM.Choisie("EfficacitéEq")) << "alone in its group";
  // Both location criteria can be chosen at once; LesDeuxCriteresDonnentDeuxFichiers writes one
  // file for each.
  EXPECT_TRUE(f.t.m.FormCM.Choisie("EquitéEq"));
}

TEST(ZekForCM, AlphaLuAvecLePointSeulement) {
  struct {
    const char* alpha;
    bool accepte;
  } cas[] = {{"", false}, {"0", false}, {"0,5", false}, {"0.5", true}};
  for (const auto& c : cas) {
    TDialogue f;
    f.Clics({"Précarto", "NoeudVal", "Multipolaire", "PotentielExpon"});
    // The alpha entry is set directly, after the clicks.
    f.t.m.FormCM.ValeurDeAlphaExpon = c.alpha;
    ZekForCM_Ok_Click(f.t.m);
    if (c.accepte) {
      EXPECT_TRUE(f.Textes().empty()) << c.alpha;
      // The accepted text is read as exactly 0.5.
      EXPECT_EQ(f.t.m.IndicateursChemins.AlphaPotentiel, 0.5);
      EXPECT_EQ(f.Fichiers(), std::vector<std::string>{"PotentielE000.dat"});
      ASSERT_EQ(f.t.plateforme.lancements.size(), 1u);
    } else {
      EXPECT_EQ(f.Textes(), std::vector<std::string>{"Vous devez entrer la valeur du paramètre alpha"}) << c.alpha;
      EXPECT_EQ(f.t.plateforme.messages[0].titre, "Erreur de saisie");
      // A refused entry writes no file and launches nothing.
      EXPECT_TRUE(f.Fichiers().empty()) << c.alpha;
      EXPECT_TRUE(f.t.plateforme.lancements.empty());
    }
  }
}

TEST(ZekForCM, NombreDEquipementsExige) {
  // The number of equipments is left empty.
  TDialogue f;
  f.Clics({"Loceq", "EquitéEq"});
  ZekForCM_Ok_Click(f.t.m);
  EXPECT_EQ(f.Textes(), std::vector<std::string>{"Vous devez entrer le nombre d'équipements à localiser"});
  EXPECT_TRUE(f.Fichiers().empty());
}

TEST(ZekForCM, LesDeuxCriteresDonnentDeuxFichiers) {
  TDialogue f;
  // The queued "Non" answers the weighting question raised by EfficacitéEq.
  f.t.plateforme.reponsesMsgBox = {TReponse::Non};
  f.Clics({"Loceq", "EfficacitéEq", "EquitéEq"});
  // Two equipments: the count appears in both file names.
  f.t.m.FormCM.EntréeNbEq = "2";
  ZekForCM_Ok_Click(f.t.m);
  EXPECT_EQ(f.Fichiers(), (std::vector<std::string>{"Loc2eff.dat", "Loc2eq.dat"}));
  // With both criteria, the equity file is the one kept as result and opened, not the efficiency
  // file.
  EXPECT_EQ(f.t.m.CalculChemins.FichierResultat, f.d / "Loc2eq.dat");
  ASSERT_EQ(f.t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(f.t.plateforme.lancements[0].arguments, std::vector<std::string>{f.d / "Loc2eq.dat"});
}

TEST(ZekForCM, FichierDeChaqueSortie) {
  struct {
    std::vector<const char*> clics;
    // Placed in both node-value lists: 1 for the unipolar outputs, which need a chosen node; 0
    // otherwise.
    int32_t noeud;  // in every node list
    const char* fichier;
  } cas[] = {
      {{"MatriceChem"}, 0, "MatChem0.dat"},
      {{"EditMatPreced"}, 0, "MatPrec0.dat"},
      {{"Précarto", "Arc", "DescriptionChemins"}, 0, "Descrip0.dat"},
      {{"Précarto", "ArcVal", "Uni_polaire"}, 1, "ATM000.dat"},
      {{"Précarto", "ArcVal", "MultipolaireNbRelations"}, 0, "ARelatio.dat"},
      {{"Précarto", "NoeudVal", "Unipolaire"}, 1, "NTM000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "SVMA"}, 0, "NSVMA000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "SVME"}, 0, "NSVME000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "SVE"}, 0, "NSVE000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "NbConnex"}, 0, "NConnex.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "Centralité_A"}, 0, "NCA000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "Centralité_E"}, 0, "NCE000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "CentralitéEuclid"}, 0, "NCEuc000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "Equité_E"}, 0, "NEqE000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "Equité_A"}, 0, "NEqA000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "QtéAccess"}, 0, "QAccess000.dat"},
      {{"Précarto", "NoeudVal", "Multipolaire", "PotentielPuiss"}, 0, "PotentielP000.dat"},
      {{"Loceq", "EquitéEq"}, 0, "Loc1eq.dat"},
  };
  for (const auto& c : cas) {
    TDialogue f;
    for (const char* n : c.clics) ClicOptionCM(f.t.m, n);
    TFormCM& e = f.t.m.FormCM;
    // Nodes 1 and 3 frame the described path 1 -> 2 -> 3.
    e.Listes["ListeNoeudsFormatArc1"] = 1;
    e.Listes["ListeNoeudsFormatArc2"] = 3;
    e.Listes["ListeNoeudsFormatArcVal"] = c.noeud;
    e.Listes["ListeNoeudsFormatNoeudVal"] = c.noeud;
    // Filled for every case, so no output stops on an empty count entry.
    e.EntréeNbEq = "1";
    e.EntréeNbMin = "15";
    ZekForCM_Ok_Click(f.t.m);
    // On failure the first message is printed, showing what the dialog refused.
    EXPECT_TRUE(f.Textes().empty()) << c.fichier << ": " << (f.Textes().empty() ? "" : f.Textes()[0]);
    // Exactly one file per output choice, named by that choice.
    EXPECT_EQ(f.Fichiers(), std::vector<std::string>{c.fichier});
    EXPECT_EQ(f.t.m.CalculChemins.FichierResultat, f.d / c.fichier);
    ASSERT_EQ(f.t.plateforme.lancements.size(), 1u) << c.fichier;
    EXPECT_EQ(f.t.plateforme.lancements[0].arguments, std::vector<std::string>{f.d / c.fichier});
    // A successful request records "Fichier" as the output choice.
    EXPECT_EQ(e.ChoixSortieChemins, "Fichier");
    EXPECT_EQ(f.montre, 1) << "brought to the front after the computation";
  }
}

// A choice that computes nothing says what is missing; no file is written
// and no older result is opened in its place.
TEST(ZekForCM, RienDeCalculeRienDOuvert) {
  struct {
    std::vector<const char*> clics;
    const char* message;
  } cas[] = {
      {{"Précarto", "NoeudVal"}, "Rien n'a été calculé. Choisissez le type de noeud-valeur : Unipolaire ou Multipolaire."},
      {{"Précarto", "NoeudVal", "Unipolaire"}, "Rien n'a été calculé. Choisissez le noeud dans la liste ou sur le dessin."},
      {{"Précarto", "NoeudVal", "Multipolaire"}, "Rien n'a été calculé. Choisissez un indicateur multipolaire."},
      {{"Précarto", "Arc"}, "Rien n'a été calculé. Choisissez le type d'arc : Description des Chemins."},
  };
  for (const auto& c : cas) {
    TDialogue f;
    // An older result file and result path are set up to detect any reuse.
    const std::string ancien = f.d.Ecrit("NTM000.dat", "ancien");
    f.t.m.CalculChemins.FichierResultat = ancien;
    for (const char* n : c.clics) ClicOptionCM(f.t.m, n);
    ZekForCM_Ok_Click(f.t.m);
    // Each incomplete choice names the one missing step.
    EXPECT_EQ(f.Textes(), std::vector<std::string>{c.message});
    // The older file keeps its content, so nothing was written over it.
    EXPECT_EQ(f.d.Lit("NTM000.dat"), "ancien");
    // No launch: the older result is not opened in place of a new one.
    EXPECT_TRUE(f.t.plateforme.lancements.empty()) << c.message;
  }
}

TEST(ZekForCM, SansCalculDitQuIlFautCalculer) {
  // The minimal paths are never computed.
  TDialogue f(false);
  f.Clics({"Précarto", "NoeudVal", "Multipolaire", "SVMA"});
  ZekForCM_Ok_Click(f.t.m);
  // The message tells which menu runs the computation.
  EXPECT_EQ(f.Textes(), std::vector<std::string>{"Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
                                                 "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois)."});
  EXPECT_TRUE(f.Fichiers().empty());
}

TEST(ZekForCM, AnnulerMasqueEtArreteLaSelection) {
  TDialogue f;
  // Node picking on the drawing is active once the dialog is set up.
  EXPECT_TRUE(f.t.m.Souris.SelectionNoeudsCM);
  SelectionneNoeudCM(f.t.m, 2);
  // A node picked on the drawing fills the node-value list.
  EXPECT_EQ(f.t.m.FormCM.Noeud("ListeNoeudsFormatNoeudVal"), 2);
  ZekForCM_Annuler_Click(f.t.m);
  // Cancel records "Annule" as the output choice.
  EXPECT_EQ(f.t.m.FormCM.ChoixSortieChemins, "Annule");
  EXPECT_FALSE(f.t.m.Souris.SelectionNoeudsCM);
  EXPECT_EQ(f.masque, 1);
  SelectionneNoeudCM(f.t.m, 3);
  // After Cancel, a pick on the drawing leaves the list at node 2.
  EXPECT_EQ(f.t.m.FormCM.Noeud("ListeNoeudsFormatNoeudVal"), 2) << "picking has ended";
}

// The road of one request on the bundled network: load, "&Une fois", an
// indicator chosen, its file in the working folder handed to the editor.
TEST(ZekForCM, DuChargementAuResultat) {
  // Built by hand rather than with TDialogue, to go through loading and the computation menu.
  TModeleTest t;
  TDossierTemporaire d;
  TModele& m = t.m;
  InitialiseModes(m);
  InstalleCommandesChargement(m);
  InstalleCommandesFichiers(m);
  InstalleCommandesCalculChemins(m);
  InstalleCommandesResultatsChemins(m);
  int montre = 0;
  m.FormCM.Services.Montre = [&] { ++montre; };
  InitialiseFormCM(m);
  m.RepertoireTravail = d.Chemin();
  m.Options.EditeurTexteExterne = "editeur";
  // Paths are valued by time.
  m.Valuation = "Temps";
  // Queued answers for the two file dialogs of "menOuvrir": the node file first, then the arc
  // file.
  t.plateforme.reponsesFichier = {std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat",
                                  std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat"};
  ASSERT_TRUE(m.Commandes.Execute("menOuvrir"));
  // The bundled node file holds 157 nodes.
  ASSERT_EQ(m.NbNoeuds, 157);

  ASSERT_TRUE(m.Commandes.Execute("menUneFois"));
  // The computation itself shows the results dialog once.
  EXPECT_EQ(montre, 1) << "the results dialog is shown";
  // Both result menus are enabled once the computation has run.
  EXPECT_TRUE(m.Menus.EstActif("menVisuMatChMin"));
  EXPECT_TRUE(m.Menus.EstActif("menConnexions"));

  for (const char* n : {"Précarto", "NoeudVal", "Multipolaire", "SVMA"}) ClicOptionCM(m, n);
  ZekForCM_Ok_Click(m);
  EXPECT_TRUE(t.plateforme.messages.empty());
  const std::string fichier = d / "NSVMA000.dat";
  ASSERT_TRUE(fs::exists(fichier));
  std::ifstream lu(fichier);
  int lignes = 0;
  for (std::string l; std::getline(lu, l);) ++lignes;
  // The SVMA file has as many lines as the network has nodes.
  EXPECT_EQ(lignes, 157);
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(t.plateforme.lancements[0].programme, "editeur");
  EXPECT_EQ(t.plateforme.lancements[0].arguments, std::vector<std::string>{fichier});
}

}  // namespace

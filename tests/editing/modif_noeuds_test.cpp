/*
 * Tests the node editor. The create, modify and delete handlers read the text boxes Texte1 to
 * Texte6, validate them, then update the nodes, the arcs' end codes and indices, the name lists,
 * the status bar and the save flag. The fixture holds nodes coded 1 to 3 with arcs 1 -> 2 and 2 ->
 * 3, uses a decimal-comma locale, installs the editors and enters the "Noeuds" state.
 * ModifNoeuds_ListeModifiable1_Click fills the boxes from the chosen node, and tests overwrite
 * them before pressing a button. The handlers take the model and the editor state as arguments, so
 * a bare TEtatModifNoeuds works on an empty graph too.
 */
#include "editing/modif_noeuds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editing/clic_carte.h"
#include "editing/listes_editeurs.h"
#include "editing/etat_edition.h"
#include "editing/etat_modif_noeuds.h"
#include "display/vue.h"
#include "model/fichiers_graphe.h"
#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"

namespace {

// Three towns coded 1, 2, 3 (index = code); arcs 1 -> 2 and 2 -> 3.
struct TEditeurTest : TGrapheTest {
  TEtatModifNoeuds& e = m.Editeurs.ModifNoeuds;
  TEditeurTest() : TGrapheTest(3) {
    m.Locale.SeparateurDecimal = ",";
    Arc(1, 2, 1);
    Arc(2, 3, 1);
    InstalleEditeurs(m);
    ChangeEtatEdition(m, "Noeuds");
  }
  // Fills the six boxes. The fixed 3.75 and -2 are the coordinates checked after a creation.
  void Saisit(const std::string& nom, const std::string& code, const std::string& population = "0") {
    e.Texte1 = nom;
    e.Texte2 = code;
    e.Texte3 = population;
    e.Texte4 = "3.75";
    e.Texte5 = "-2";
    e.Texte6 = "0";
  }
};

const std::string kCR = "\r";

TEST(ModifNoeuds, CreationRefusee) {
  const std::string nom = "Le nom du noeud commence par un chiffre." + kCR +
                          "Modifiez le nom en plaçant une lettre en première position" + kCR +
                          "(le nom peut contenir des chiffres mais pas au début).";
  const std::string existe = "Le code de ce noeud existe déjà." + kCR + "Modifiez le pour créer un nouveau noeud.";
  const std::string zero =
      "Le code égal à zéro." + kCR + "Donnez lui une valeur non nulle" + kCR + "pour créer un nouveau noeud.";
  const struct {
    const char *nom, *code, *population;
    bool codeZeroPris;
    std::string texte, titre;
    // The name is checked before the code, so "9Ville" with the code in use reports the name.
    // "0000000" parses as zero and gets the zero-code message, unless some node already has code
    // 0, in which case it counts as a code in use. An empty or non-numeric population is refused.
    const char* raison;
  } cas[] = {
      {"9Ville", "2", "0", false, nom, "Erreur de nom", "the name first, before the code in use"},
      {"Ville", "2", "0", false, existe, "Erreur de code", "a code in use"},
      {"Ville", "0000000", "0", false, zero, "Erreur de code", "the new-node default code"},
      {"Ville", "0000000", "0", true, existe, "Erreur de code", "a zero code some node has is a code in use"},
      {"Ville", "7", "beaucoup", false, "La population doit être un nombre entier.", "Erreur de population",
       "a population that is not a number"},
      {"Ville", "7", "", false, "La population doit être un nombre entier.", "Erreur de population",
       "an empty population"},
  };
  for (const auto& c : cas) {
    TEditeurTest t;
    if (c.codeZeroPris) t.m.Noeuds[3].Code = 0;
    t.Saisit(c.nom, c.code, c.population);
    t.e.btnCréerNoeud = true;
    const auto version = t.m.VersionGraphe;
    // Each refusal must leave the node count and VersionGraphe unchanged and the buttons enabled.
    ModifNoeuds_btnCréerNoeud_Click(t.m, t.e);
    EXPECT_EQ(t.m.NbNoeuds, 3) << c.raison;
    EXPECT_EQ(t.m.VersionGraphe, version) << c.raison;
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].texte, c.texte) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].titre, c.titre) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Exclamation) << c.raison;
    EXPECT_TRUE(t.e.btnCréerNoeud) << "the buttons stay: " << c.raison;
    EXPECT_TRUE(t.e.Visible);
  }
}

TEST(ModifNoeuds, CreationAjouteLeNoeudEtRelieLesArcs) {
  TEditeurTest t;
  // An arc that already names the new code reaches the node once it exists.
  t.Arc(3, 9, 1);
  // The view angle is set beforehand to check that creation leaves it alone.
  t.m.Affichage.AngleHorizontal = 0.5f;
  ModifNoeuds_ListeModifiable1_Click(t.m, t.e);
  // A leading blank passes the leading-digit check, and "1234,7" becomes a population of 1234.
  t.Saisit(" 1er Village", "9", "1234,7");
  ModifNoeuds_btnCréerNoeud_Click(t.m, t.e);
  EXPECT_TRUE(t.plateforme.messages.empty());
  ASSERT_EQ(t.m.NbNoeuds, 4);
  const TNoeud& n = t.m.Noeuds[4];
  EXPECT_EQ(n.Nom, TexteFixe(" 1er Village", 50)) << "a blank before the digit passes the name check";
  EXPECT_EQ(n.Code, 9);
  EXPECT_EQ(n.Population, 1234) << "the locale's comma, taken down";
  EXPECT_FLOAT_EQ(n.X, 3.75f);
  EXPECT_FLOAT_EQ(n.Y, -2);
  // Arc 3 -> 9 named code 9 before node 9 existed. Creation points its IndiceVers at the new node
  // 4.
  EXPECT_EQ(t.m.Arcs[3].IndiceVers, 4);
  // Five entries for four nodes; entry 4 is the name padded to 15 characters.
  EXPECT_EQ(t.m.Editeurs.ListesNoeuds.Noms15.size(), 5u);
  EXPECT_EQ(t.m.Editeurs.ListesNoeuds.Noms15[4], " 1er Village   ");
  EXPECT_EQ(t.e.ListeModifiable1, -1);
  EXPECT_FLOAT_EQ(t.m.Affichage.AngleHorizontal, 0.5f);
  EXPECT_FALSE(t.e.btnCréerNoeud || t.e.btnModifierNoeud || t.e.btnSupprimerNoeud || t.e.btnHoraires);
  EXPECT_TRUE(t.m.GrapheAEnregistrer) << "a node created is asked about when quitting";
  // Both status-bar panels are rewritten with the new counts.
  EXPECT_EQ(t.plateforme.panneaux[1], "4 noeuds (" + t.m.FichierNoeuds + ")  ") << "the status bar follows";
  EXPECT_EQ(t.plateforme.panneaux[2], "3 arcs (" + t.m.FichierArcs + ")  ");
}

// The node file writes a code in 10 characters, rounded to a whole number:
// the editor takes only the codes it can write, on creation as on change.
TEST(ModifNoeuds, LeCodeTientDansLeFichierDesNoeuds) {
  // Codes are accepted from -999999999 to 9999999999. "9999999999,5" is read up to the comma and
  // accepted. "9999999999.5" rounds to eleven digits and is refused. The minus sign counts as one
  // of the 10 characters.
  const std::string refus = "Le code ne tient pas dans les 10 caractères du fichier des noeuds." + kCR +
                            "Donnez lui une valeur de -999999999 à 9999999999.";
  const struct {
    const char* code;
    bool pris;
    const char* raison;
  } cas[] = {
      {"1e39", false, "shown back as 1E+39 and refused only by the save"},
      {"10000000000", false, "eleven digits"},
      {"9999999999,5", true, "read up to the comma: 9999999999"},
      {"9999999999.5", false, "rounded up to eleven digits"},
      {"9999999999", true, "the largest code"},
      {"-999999999", true, "the smallest: the sign takes the tenth character"},
      {"-1000000000", false, "the sign makes it eleven characters"},
      {"-1e308", false, "a double, far beyond the field"},
  };
  for (const bool creation : {true, false}) {
    for (const auto& c : cas) {
      SCOPED_TRACE(std::string(creation ? "creation: " : "change: ") + c.raison);
      TDossierTemporaire dossier;
      TEditeurTest t;
      // Node 2 is chosen so that a change edits node 2, while a creation adds node 4.
      t.e.ListeModifiable1 = 2;
      ModifNoeuds_ListeModifiable1_Click(t.m, t.e);
      t.Saisit("Ville", c.code);
      if (creation)
        ModifNoeuds_btnCréerNoeud_Click(t.m, t.e);
      else
        ModifNoeuds_btnModifierNoeud_Click(t.m, t.e);
      if (!c.pris) {
        ASSERT_EQ(t.plateforme.messages.size(), 1u);
        EXPECT_EQ(t.plateforme.messages[0].texte, refus);
        EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur de code");
        EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Exclamation);
        EXPECT_EQ(t.m.NbNoeuds, 3);
        EXPECT_EQ(t.m.Noeuds[2].Code, 2);
        EXPECT_FALSE(t.m.GrapheAEnregistrer);
        continue;
      }
      EXPECT_TRUE(t.plateforme.messages.empty());
      ASSERT_EQ(t.m.NbNoeuds, creation ? 4 : 3);
      // What the editor took, the node file holds.
      ASSERT_TRUE(SauveFichierNoeuds(t.m, dossier / "n.dat"));
      TGrapheTest relu;
      int32_t nombre = 0;
      ASSERT_TRUE(LitFichierNoeuds(relu.m, dossier / "n.dat", 100, nombre));
      // An accepted code is written to the file and read back, and must equal the rounded code the
      // editor stored.
      EXPECT_EQ(relu.m.NoeudsLus[static_cast<std::size_t>(creation ? 4 : 2)].Code,
                std::round(t.m.Noeuds[creation ? 4 : 2].Code));
    }
  }
}

// A bare editor state on an empty graph: the first node is created without a message.
TEST(ModifNoeuds, PremierNoeudDUnGrapheVide) {
  TGrapheTest g;
  TEtatModifNoeuds e;
  e.Texte1 = "Alpha";
  e.Texte2 = "5";
  e.Texte3 = "0";
  ModifNoeuds_btnCréerNoeud_Click(g.m, e);
  EXPECT_EQ(g.m.NbNoeuds, 1);
  EXPECT_TRUE(g.plateforme.messages.empty());
}

TEST(ModifNoeuds, ModificationRenumeroteLesArcs) {
  const struct {
    const char* code;
    double codeNoeud;
    double finArc1, debutArc2;
    bool refuse;
    const char* raison;
  } cas[] = {
      {"2", 2, 2, 2, false, "the code unchanged: the arcs untouched"},
      {"12,5", 12, 12, 12, false, "a free code, read up to the comma: the arc ends follow"},
      {"3", 2, 2, 2, true, "another node's code is refused"},
  };
  for (const auto& c : cas) {
    TEditeurTest t;
    t.e.ListeModifiable1 = 2;
    ModifNoeuds_ListeModifiable1_Click(t.m, t.e);
    t.e.Texte1 = "9Brest";
    t.e.Texte2 = c.code;
    ModifNoeuds_btnModifierNoeud_Click(t.m, t.e);
    EXPECT_EQ(t.m.Noeuds[2].Code, c.codeNoeud) << c.raison;
    EXPECT_EQ(t.m.Arcs[1].dblCodeVers, c.finArc1) << c.raison;
    EXPECT_EQ(t.m.Arcs[2].dblCodeDe, c.debutArc2) << c.raison;
    EXPECT_EQ(t.m.Noeuds[2].Nom, c.refuse ? "N2" : TexteFixe("9Brest", 50))
        << "a leading digit is accepted on modification: " << c.raison;
    if (c.refuse) {
      ASSERT_EQ(t.plateforme.messages.size(), 1u);
      EXPECT_EQ(t.plateforme.messages[0].texte, "Le code existe déjà. Changez le pour créer ou modifier une ville.");
      EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur de code");
    } else {
      EXPECT_TRUE(t.plateforme.messages.empty()) << c.raison;
    }
  }
}

// Node 1's x is set to 10 and then changed to 20 through the editor under a rotated view. The
// expected screen positions come from projecting a copy of the same nodes and display settings, so
// the edit must reproject with the current angle.
TEST(ModifNoeuds, ModificationGardeLaVueTournee) {
  TEditeurTest t;
  t.m.Noeuds[1].X = 10;
  t.m.Affichage.AngleHorizontal = 0.7f;
  ModifNoeuds_ListeModifiable1_Click(t.m, t.e);
  t.e.Texte4 = "20";
  ModifNoeuds_btnModifierNoeud_Click(t.m, t.e);
  TGrapheTest attendu(3);
  attendu.m.Affichage = t.m.Affichage;
  attendu.m.Noeuds = t.m.Noeuds;
  ProjetteNoeuds(attendu.m);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(t.m.Noeuds[i].XEcran, attendu.m.Noeuds[i].XEcran) << i;
    EXPECT_FLOAT_EQ(t.m.Noeuds[i].YEcran, attendu.m.Noeuds[i].YEcran) << i;
  }
}

TEST(ModifNoeuds, SuppressionParLeCodeSaisi) {
  for (const TReponse reponse : {TReponse::OK, TReponse::Annuler}) {
    TEditeurTest t;
    t.m.Eliminations.SansMessageElimNoeud = true;
    t.e.ListeModifiable1 = 1;
    ModifNoeuds_ListeModifiable1_Click(t.m, t.e);
    // The question names N1, the node chosen in the list, but OK deletes node 2, the node of the
    // typed code. Both arcs touch node 2 and go with it. Cancel leaves nodes, buttons and the save
    // flag as they were.
    t.e.Texte2 = "2";
    t.plateforme.reponsesMsgBox.push_back(reponse);
    ModifNoeuds_btnSupprimerNoeud_Click(t.m, t.e);
    ASSERT_FALSE(t.plateforme.messages.empty());
    EXPECT_EQ(t.plateforme.messages[0].texte, "Voulez-vous éliminer N1 ?");
    EXPECT_EQ(t.plateforme.messages[0].titre, "Modification");
    EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OKAnnuler);
    if (reponse == TReponse::OK) {
      ASSERT_EQ(t.m.NbNoeuds, 2) << "the node of the typed code, not the one chosen";
      EXPECT_EQ(t.m.Noeuds[1].Code, 1);
      EXPECT_EQ(t.m.Noeuds[2].Code, 3);
      EXPECT_EQ(t.m.NbArcs, 0);
      EXPECT_FALSE(t.e.btnModifierNoeud || t.e.btnSupprimerNoeud || t.e.btnHoraires);
      EXPECT_TRUE(t.m.GrapheAEnregistrer);
      // The node's arcs went with it: both counts follow.
      EXPECT_EQ(t.plateforme.panneaux[1], "2 noeuds (" + t.m.FichierNoeuds + ")  ");
      EXPECT_EQ(t.plateforme.panneaux[2], "0 arcs (" + t.m.FichierArcs + ")  ");
    } else {
      EXPECT_EQ(t.m.NbNoeuds, 3);
      EXPECT_TRUE(t.e.btnModifierNoeud);
      EXPECT_FALSE(t.m.GrapheAEnregistrer) << "nothing removed, nothing to save";
    }
  }
}

TEST(ModifNoeuds, BoiteDeValeur) {
  TEditeurTest t;
  // ValeursNoeuds entries are matched to nodes by Indice, not by position. The fixture is reused
  // across cases, so the empty-text case would catch a value left over from the previous node.
  t.m.Valeurs.ValeursNoeuds.resize(3);
  t.m.Valeurs.ValeursNoeuds[1].Indice = 3;
  t.m.Valeurs.ValeursNoeuds[1].Valeur = 1234567.5f;
  t.m.Valeurs.ValeursNoeuds[2].Indice = 1;
  t.m.Valeurs.ValeursNoeuds[2].Valeur = -2.25f;
  const struct {
    bool valeur2;
    int32_t noeud;
    const char* texte;
    const char* raison;
  } cas[] = {
      {true, 3, "1 234 567,50", "grouped, two decimals, the locale's comma"},
      {true, 1, "-2,25", "negative"},
      {true, 2, "", "a node without a value shows nothing, not the last value"},
      {false, 3, "0", "no value drawn yet"},
  };
  for (const auto& c : cas) {
    t.m.Menus.Active("menAfficheValeur2", c.valeur2);
    t.e.ListeModifiable1 = c.noeud;
    ModifNoeuds_ListeModifiable1_Click(t.m, t.e);
    EXPECT_EQ(t.e.Texte8, c.texte) << c.raison;
  }
  t.m.Locale.SeparateurDecimal = ".";
  // With a period locale, TexteStandard groups with commas instead.
  EXPECT_EQ(TexteStandard(t.m.Locale, 1234.567), "1,234.57");
  EXPECT_EQ(TexteStandard(t.m.Locale, 0), "0.00");
}

TEST(ModifNoeuds, LeBlancMontreLeNoeudUn) {
  TEditeurTest t;
  t.m.Noeuds[1].X = 1.5f;
  t.m.Noeuds[1].Population = 42;
  // Index 0 is the blank entry, and choosing it shows node 1. Coordinates are printed with a
  // period whatever the locale.
  t.e.ListeModifiable1 = 0;
  ModifNoeuds_ListeModifiable1_Click(t.m, t.e);
  EXPECT_EQ(t.e.Texte2, "1");
  EXPECT_EQ(t.e.Texte3, "42");
  EXPECT_EQ(t.e.Texte4, "1.5") << "the period whatever the locale";
  EXPECT_TRUE(t.e.btnModifierNoeud && t.e.btnSupprimerNoeud && t.e.btnHoraires);
}

TEST(ModifNoeuds, EnregistrementDuFichier) {
  TDossierTemporaire dossier;
  TEditeurTest t;
  t.m.CheminNoeuds = dossier.Chemin();
  // The first file choice is cancelled (nullopt) and must write nothing. The chooser opens at
  // CheminNoeuds. The second choice gives a path, and the saved file must read back as 3 nodes.
  t.plateforme.reponsesFichier.push_back(std::nullopt);
  ModifNoeuds_Command3D4_Click(t.m, t.e);
  EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin())) << "a cancelled chooser writes nothing";
  ASSERT_EQ(t.plateforme.choixFichiers.size(), 1u);
  EXPECT_EQ(t.plateforme.choixFichiers[0].dossier, dossier.Chemin());

  t.plateforme.reponsesFichier.push_back(dossier / "n.dat");
  ModifNoeuds_Command3D4_Click(t.m, t.e);
  TGrapheTest relu;
  int32_t nombre = 0;
  ASSERT_TRUE(LitFichierNoeuds(relu.m, dossier / "n.dat", 100, nombre));
  EXPECT_EQ(nombre, 3);
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(ModifNoeuds, OptionsEtQuitter) {
  TEditeurTest t;
  int options = 0;
  // The options callback counts its calls. The options button resets the tab to 1 before showing
  // them.
  t.e.MontreOptions = [&] { ++options; };
  t.m.Options.Onglet = 5;
  ModifNoeuds_Command3D6_Click(t.m, t.e);
  EXPECT_EQ(t.m.Options.Onglet, 1);
  EXPECT_EQ(options, 1);
  // Quitting clears the mouse's node-editing flag and hides the editor.
  ModifNoeuds_Command3D3_Click(t.m, t.e);
  EXPECT_FALSE(t.m.Souris.ModificationNoeudsActive);
  EXPECT_FALSE(t.e.Visible);
}

}  // namespace

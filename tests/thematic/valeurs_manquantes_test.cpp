// The value drawings and the class rule without the values they read: one
// box each, in the words of the drawings that already told it; and a
// node-value file of another network read into the statistics dialog.
#include "thematic/valeurs_manquantes.h"

#include <gtest/gtest.h>

#include "support/surface_test.h"
#include "thematic/classes_statistiques.h"
#include "thematic/commandes_valeurs.h"
#include "thematic/fixtures_valeurs.h"
#include "thematic/flux.h"
#include "thematic/ouverture_valeurs.h"
#include "thematic/statistiques.h"

namespace {

// Expected box texts: no value in file 1, no value in file 2, and a file 1 whose codes match no
// node.
const std::string kNoeudVal1 = "Aucune valeur dans le fichier noeud-valeur 1 : rien n'est tracé.";
const std::string kNoeudVal2 = "Aucune valeur dans le fichier noeud-valeur 2 : rien n'est tracé.";
const std::string kAutreReseau = "Aucun code du fichier noeud-valeur 1 n'est un noeud du graphe : rien n'est tracé.";

// Nodes 1, 2, 3; no value file read; the commands installed.
struct TSansValeurs {
  TModeleValeurs t;
  // Temporary folder for the value files written by LitNoeudVal1.
  TDossierTemp d;
  TSurfaceTest ima{300, 200};
  TSansValeurs() {
    AjouteNoeuds(t.m, {1, 2, 3});
    t.m.NbNoeudsMax = 10;
    t.m.Affichage.Ima = &ima;
    InstalleCommandesValeurs(t.m);
  }
  // Node-value file 1 with these codes, values 10, 20, ...
  void LitNoeudVal1(const std::vector<int>& codes) {
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < codes.size(); ++i)
      lignes.push_back(std::to_string(codes[i]) + " " + std::to_string(10 * (i + 1)) + " N");
    t.m.FichierNoeudVal1 = d.Ecrit("v1.dat", lignes);
    // Points file 2 at a name in the temporary folder that is never written, so value 2 stays
    // unread.
    t.m.FichierNoeudVal2 = d.Chemin() + "/stm313.dat";  // the default: no file 2
    OuvreFichierNoeudValeur(t.m, t.m.FichierNoeudVal1);
    // Opening the file may itself show boxes or draw. Both are cleared, so each test sees only
    // what its command produces.
    t.plateforme.messages.clear();
    ima.traits.clear();
  }
};

}  // namespace

TEST(ValeursManquantes, UneBoiteParCommandeQuiNeTraceraitRien) {
  const struct {
    const char* item;
    std::vector<int> codes;  // node-value file 1; empty: none read
    std::string message;     // empty: the command draws
  } cas[] = {
      {"menAfficheValeur1", {}, kNoeudVal1},
      {"menAfficheValeur2", {}, kNoeudVal1},
      {"menMultiplication", {}, kNoeudVal1},
      {"menAfficheDiffAbsolues", {}, kNoeudVal1},
      {"menAfficheDiffRelatives", {}, kNoeudVal1},
      {"menAffichePopulations", {}, ""},  // the node file holds them
      {"menAfficheValeur1", {1, 2}, ""},
      {"menAfficheValeur2", {1, 2}, kNoeudVal2},
      {"menAfficheDiffAbsolues", {1, 2}, kNoeudVal2},
      {"menAfficheValeur1", {101, 102}, kAutreReseau},
      {"menAfficheProbabilités", {}, kAucuneValeurPositive},
      {"menAfficheSurfacesFlux", {}, kAucuneValeurPositive},
      {"menClassesArcs", {}, kAucuneValeurPositive},
      {"menFluxNonOrientésEtModes", {}, kAucuneValeurPositive},
      {"menAfficheAttractions", {}, kAucuneValeurPositive},
      {"menAfficheAutoAttractions", {}, kAucuneValeurPositive},
      {"menAfficheFlux", {}, kAucuneValeurPositive},
      {"menAfficheFluxNonOrientes", {}, kAucuneValeurPositive},
      {"menCouleursNoeuds", {}, kNoeudVal1},
      {"menEchelleBlindéeArcs", {}, kAucuneValeurPositive},
  };
  // A fresh fixture per case, so ticks and files read in one case do not carry over to the next.
  for (const auto& c : cas) {
    TSansValeurs s;
    if (!c.codes.empty()) s.LitNoeudVal1(c.codes);
    // Execute is expected to find every command, even one that then refuses to draw.
    ASSERT_TRUE(s.t.m.Commandes.Execute(c.item)) << c.item;
    // An empty message means the command must show no box at all.
    const auto attendus = c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
    EXPECT_EQ(s.t.plateforme.Textes(), attendus) << c.item;
    for (const TMessageMontre& msg : s.t.plateforme.messages) {
      EXPECT_EQ(msg.titre, "Erreur") << c.item;
      EXPECT_EQ(msg.icone, TIcone::Exclamation) << c.item;
    }
    // A refusal must leave the surface untouched.
    if (!c.message.empty()) {
      EXPECT_TRUE(s.ima.traits.empty()) << c.item << ": nothing drawn";
    }
    // The hourglass depth must come back to 0, refused commands included.
    EXPECT_EQ(s.t.plateforme.profondeurSablier, 0) << c.item;
  }
}

TEST(ValeursManquantes, LesBasculesCocheesSansValeursLeDisentDecocheesRien) {
  // Both switch commands toggle their menu tick even with no values. Only the turn that ticks them
  // explains why nothing is drawn.
  for (const char* item : {"menCouleursNoeuds", "menEchelleBlindéeArcs"}) {
    TSansValeurs s;
    ASSERT_TRUE(s.t.m.Commandes.Execute(item));
    EXPECT_TRUE(s.t.m.Menus.EstCoche(item)) << item << ": the switch turns all the same";
    EXPECT_EQ(s.t.plateforme.messages.size(), 1u) << item;
    ASSERT_TRUE(s.t.m.Commandes.Execute(item));
    EXPECT_FALSE(s.t.m.Menus.EstCoche(item)) << item;
    EXPECT_EQ(s.t.plateforme.messages.size(), 1u) << item << ": unticked, nothing to tell";
  }
}

// The results of another network read into the statistics dialog: the
// box tells how many codes are no node, once for each showing.
TEST(ValeursManquantes, FichierDUnAutreReseauDansLesStatistiques) {
  const struct {
    std::vector<int> codes;
    bool signale;
    const char* raison;
  } cas[] = {
      {{1, 2, 3}, false, "every code a node"},
      {{1, 2, 3, 104}, false, "one code of a node removed since"},
      {{1, 102, 103, 104}, true, "three codes of four belong to no node"},
  };
  // One code of four that is no node expects no box. Three of four expects the count in the box,
  // followed by "\r" and the file path.
  for (const auto& c : cas) {
    TSansValeurs s;
    s.LitNoeudVal1(c.codes);
    ASSERT_TRUE(s.t.m.Commandes.Execute("menStatistiques"));
    const std::vector<std::string> attendus =
        c.signale ? std::vector<std::string>{"Le fichier noeud-valeur 1 ne correspond pas au graphe : 3 codes sur 4 ne "
                                             "sont pas des noeuds du graphe (3 noeuds).\r" +
                                             s.t.m.FichierNoeudVal1}
                  : std::vector<std::string>{};
    EXPECT_EQ(s.t.plateforme.Textes(), attendus) << c.raison;
    EXPECT_TRUE(s.t.m.Valeurs.Statistiques.Visible) << c.raison << ": the dialog shows all the same";
  }
}

TEST(ValeursManquantes, IsoEffectifsDitPourquoiLesBornesRestent) {
  const struct {
    std::vector<int> codes;
    std::string message;
    const char* raison;
  } cas[] = {
      {{}, "Aucune valeur dans le fichier noeud-valeur 1 : les bornes des classes ne changent pas.", "no file"},
      {{101, 102},
       "Aucun code du fichier noeud-valeur 1 n'est un noeud du graphe : les bornes des classes ne changent pas.",
       "another network's file"},
  };
  for (const auto& c : cas) {
    TSansValeurs s;
    if (!c.codes.empty()) s.LitNoeudVal1(c.codes);
    // Showing the dialog first fills the class bounds. Its own boxes are cleared, so only the box
    // from btnIsoEffectifs_Click is compared.
    AfficheStatistiques(s.t.m);
    s.t.plateforme.messages.clear();
    // A bound read before the click must be unchanged afterwards.
    const std::string borne = s.t.m.Valeurs.Statistiques.Borne[2];
    btnIsoEffectifs_Click(s.t.m);
    EXPECT_EQ(s.t.plateforme.Textes(), std::vector<std::string>{c.message}) << c.raison;
    EXPECT_EQ(s.t.m.Valeurs.Statistiques.Borne[2], borne) << c.raison;
  }
}

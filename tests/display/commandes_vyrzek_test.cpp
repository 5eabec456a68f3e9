#include "display/commandes_vyrzek.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "display/menus_vyrzek.h"
#include "support/modele_test.h"

namespace {

struct TFenetreCommandes : ::testing::Test {
  TModeleTest t;
  TModele& m = t.m;
  void SetUp() override {
    // The menus must be declared before the commands are installed.
    DeclareMenusVyrZek(m.Menus);
    InstalleCommandesVyrZek(m);
  }
};

struct TCasPanneau {
  std::optional<std::string> noeuds, arcs;  // nullopt: the chooser was cancelled
  bool charge;
  const char* raison;
};

// The file choosers and the loader are stand-ins: the choosers set the two
// names as the real ones do ("" for a cancel), the loader counts its runs.
TEST_F(TFenetreCommandes, DoubleClicPanneauUnOuDeuxChargeSeulementAvecLesDeuxFichiers) {
  const TCasPanneau cas[] = {
      {"/d/n2.dat", "/d/a2.dat", true, "both chosen"},
      {std::nullopt, "/d/a2.dat", false, "node file cancelled"},
      {"/d/n2.dat", std::nullopt, false, "arc file cancelled"},
      {std::nullopt, std::nullopt, false, "both cancelled"},
  };
  // Panels 1 and 2 must behave alike. Each case runs on a fresh model, so a load or a changed name
  // cannot leak into the next case.
  for (int panneau : {1, 2}) {
    for (const auto& c : cas) {
      TModeleTest u;
      DeclareMenusVyrZek(u.m.Menus);
      InstalleCommandesVyrZek(u.m);
      u.m.FichierNoeuds = "/d/n1.dat";
      u.m.FichierArcs = "/d/a1.dat";
      int chargements = 0;
      std::string chargeNoeuds, chargeArcs;
      u.m.Commandes.Definit("ChoisitFichiersGraphe", [&] {
        // value_or("") turns a cancelled chooser into an empty name, which is what the real
        // choosers leave.
        u.m.FichierNoeuds = c.noeuds.value_or("");
        u.m.FichierArcs = c.arcs.value_or("");
      });
      u.m.Commandes.Definit("ChargeGraphe", [&] {
        ++chargements;
        chargeNoeuds = u.m.FichierNoeuds;
        chargeArcs = u.m.FichierArcs;
      });
      // A load runs only when both new names are non-empty. Otherwise the old names n1 and a1 must
      // be back in place.
      StatusBar_PanelDblClick(u.m, panneau);
      SCOPED_TRACE(std::string(c.raison) + ", panel " + std::to_string(panneau));
      EXPECT_EQ(chargements, c.charge ? 1 : 0);
      if (c.charge) {
        EXPECT_EQ(chargeNoeuds, "/d/n2.dat");
        EXPECT_EQ(chargeArcs, "/d/a2.dat");
      } else {
        EXPECT_EQ(u.m.FichierNoeuds, "/d/n1.dat") << "the graph in use keeps its names";
        EXPECT_EQ(u.m.FichierArcs, "/d/a1.dat");
      }
    }
  }
}

TEST_F(TFenetreCommandes, DoubleClicPanneauQuatreBasculeLaSurfaceCommeF9) {
  // Panel 4 toggles the vector image, and status panel 4 then reads "MétaFichier " when ticked or
  // "Bitmap " when not.
  StatusBar_PanelDblClick(m, 4);
  EXPECT_TRUE(m.Menus.EstCoche("menImageVectorielle"));
  EXPECT_EQ(t.plateforme.panneaux[4], "MétaFichier ");
  m.Commandes.Execute("menImageVectorielle");
  EXPECT_FALSE(m.Menus.EstCoche("menImageVectorielle"));
  EXPECT_EQ(t.plateforme.panneaux[4], "Bitmap ");
}

TEST_F(TFenetreCommandes, DoubleClicPanneauxTroisEtCinqNeFaitRien) {
  bool choisi = false;
  m.Commandes.Definit("ChoisitFichiersGraphe", [&] { choisi = true; });
  // Panels 0 and 6 lie outside the bar. Like panels 3 and 5, they leave panel 4's text empty and
  // choose no files.
  for (int panneau : {3, 5, 0, 6}) StatusBar_PanelDblClick(m, panneau);
  EXPECT_FALSE(choisi);
  EXPECT_FALSE(m.Menus.EstCoche("menImageVectorielle"));
  EXPECT_EQ(t.plateforme.panneaux[4], "");
}

TEST_F(TFenetreCommandes, DeuxF5LaissentLaBarreDOutilsCommeElleEtait) {
  EXPECT_TRUE(m.Menus.EstCoche("menZoomBarreOutils"));
  m.Commandes.Execute("menZoomBarreOutils");
  EXPECT_FALSE(m.Menus.EstCoche("menZoomBarreOutils"));
  EXPECT_FALSE(m.Affichage.Fenetre.BarreDOutilsVisible);
  m.Commandes.Execute("menZoomBarreOutils");
  EXPECT_TRUE(m.Menus.EstCoche("menZoomBarreOutils"));
  EXPECT_TRUE(m.Affichage.Fenetre.BarreDOutilsVisible);
}

TEST_F(TFenetreCommandes, ZoomCurseurEtBoutonsPassentParLeRepartiteurDeLaBarre) {
  std::vector<int> touches;
  EXPECT_TRUE(m.Commandes.ExecuteBouton(9)) << "the window's installer wires the dispatcher";
  m.Commandes.BoutonBarreDOutils = [&](int k) { touches.push_back(k); };
  // The cursor zoom item reaches the dispatcher as button 8. A direct toolbar click passes its own
  // index, here 13.
  m.Commandes.Execute("menZoomSouris");
  BarreDOutils_ButtonClick(m, 13);
  EXPECT_EQ(touches, (std::vector<int>{8, 13}));
}

TEST_F(TFenetreCommandes, UnElementSansCommandeNeFaitRien) {
  // Execute returns false for a declared item that has no command, and no message is shown.
  EXPECT_FALSE(m.Commandes.Execute("menMultinodalInv"));
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(ArbreMenusVyrZek, ChaqueParentPrecedeSesElementsEtLesNomsSontUniques) {
  std::set<std::string> vus;
  // The tree must list each parent before its children. The final size check confirms that no name
  // appeared twice.
  for (const TElementMenu& e : ArbreMenusVyrZek()) {
    EXPECT_TRUE(vus.insert(e.Nom).second) << "twice: " << e.Nom;
    if (!e.Parent.empty()) {
      EXPECT_TRUE(vus.count(e.Parent)) << e.Nom << " before its parent " << e.Parent;
    }
    EXPECT_FALSE(e.SousMenu && e.EstSeparateur()) << e.Nom;
  }
  EXPECT_EQ(vus.size(), ArbreMenusVyrZek().size());
}

}  // namespace

namespace {

TEST_F(TFenetreCommandes, CopieLImageSeulementSousLImageVectorielle) {
  for (bool vectorielle : {false, true}) {
    TModeleTest u;
    DeclareMenusVyrZek(u.m.Menus);
    InstalleCommandesVyrZek(u.m);
    u.m.Menus.Coche("menImageVectorielle", vectorielle);
    int copies = 0;
    // What the copy puts on the clipboard is the vector image's own affair.
    ASSERT_TRUE(u.m.Commandes.Existe("menCopieImage"));
    // Clipboard images and messages are counted together, so any visible outcome of the copy
    // counts as one.
    const std::size_t avant = u.plateforme.imagesCopiees.size() + u.plateforme.messages.size();
    u.m.Commandes.Execute("menCopieImage");
    copies = static_cast<int>(u.plateforme.imagesCopiees.size() + u.plateforme.messages.size() - avant);
    EXPECT_EQ(copies > 0, vectorielle) << vectorielle;
  }
}

}  // namespace

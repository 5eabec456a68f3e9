// The commands around the results: the sum with unreachable pairs, the
// criterion dialog cancelled, and the two "Enregistrer" items.
#include <gtest/gtest.h>

#include "model/commandes_fichiers.h"
#include "paths/arcs_minimaux.h"
#include "paths/commandes_calcul_chemins.h"
#include "paths/reseau_chemins.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// The same chain as the calculation tests, with an optional unlinked node 4; file commands are
// installed too, for the save and open items.
struct TReseau {
  TModeleTest t;
  TDossierTemporaire d;
  int criteres = 0;
  bool annule = false;
  // 1 -> 2 -> 3 by road; node 4 alone when `isole`.
  explicit TReseau(bool isole = false) {
    AjouteNoeuds(t.m, isole ? 4 : 3);
    Arc(t.m, 1, 2, kRoute, 1, 10);
    Arc(t.m, 2, 3, kRoute, 1, 20);
    t.m.RepertoireTravail = d.Chemin();
    t.m.Options.EditeurTexteExterne = "editeur";
    PrepareMatriceArcsMinimaux(t.m);
    InstalleCommandesCalculChemins(t.m);
    InstalleCommandesFichiers(t.m);
    // The criteria dialog is replaced by a counter; setting m.Annulation is how a cancel reaches
    // the command.
    t.m.CalculChemins.Services.AfficheCritOptArcs = [this](TModele& m) {
      ++criteres;
      if (annule) m.Annulation = true;
    };
  }
};

TEST(CommandesResultats, SommeAvecPairesSansCheminLeDit) {
  struct {
    bool isole;
    const char* fichier;
    size_t messages;
  } cas[] = {{false, "120\r\n", 0}, {true, "0\r\n", 1}};
  for (const auto& c : cas) {
    TReseau r(c.isole);
    ASSERT_TRUE(r.t.m.Commandes.Execute("menSomChem"));
    EXPECT_EQ(r.d.Lit("NoeudVal.dat"), c.fichier) << "the 0 is kept";
    ASSERT_EQ(r.t.plateforme.messages.size(), c.messages);
    if (c.messages) {
      EXPECT_EQ(r.t.plateforme.messages[0].texte,
                "Certaines paires de noeuds ne sont reliées par aucun chemin : la somme des plus courts chemins "
                "n'est pas définie et le fichier porte 0.");
    }
    // The editor opens the file even when the sum is undefined.
    EXPECT_EQ(r.t.plateforme.lancements.size(), 1u) << "the file is still opened";
  }
}

TEST(CommandesResultats, CritereAnnuleNeLancePasLaHierarchie) {
  for (const char* commande : {"menDestructionRes", "menHiérarchNoeuds"}) {
    for (bool annule : {true, false}) {
      TReseau r;
      r.annule = annule;
      ASSERT_TRUE(r.t.m.Commandes.Execute(commande));
      // The dialog is shown once whether or not it is cancelled; only an accepted dialog leads to
      // a launch.
      EXPECT_EQ(r.criteres, 1);
      EXPECT_EQ(r.t.plateforme.lancements.size(), annule ? 0u : 1u) << commande << " " << annule;
    }
  }
}

TEST(CommandesResultats, EnregistrerDansLeDossierDeTravail) {
  struct {
    const char* commande;
    const char* fichier;
  } cas[] = {{"menEditNoeuds", "n000.dat"}, {"menEditArcs", "a000.dat"}};
  for (const auto& c : cas) {
    TReseau r;
    ASSERT_TRUE(r.t.m.Commandes.Execute(c.commande));
    EXPECT_FALSE(r.d.Lit(c.fichier).empty()) << c.fichier;
    ASSERT_EQ(r.t.plateforme.lancements.size(), 1u);
    EXPECT_EQ(r.t.plateforme.lancements[0].arguments, std::vector<std::string>{r.d / c.fichier});
    EXPECT_TRUE(r.t.plateforme.messages.empty()) << "a new file needs no question";

    // An existing file is replaced only on Yes.
    r.d.Ecrit(c.fichier, "garde");
    // The queued answer stands for the user's reply; with Non the existing text "garde" stays
    // untouched.
    r.t.plateforme.reponsesMsgBox = {TReponse::Non};
    ASSERT_TRUE(r.t.m.Commandes.Execute(c.commande));
    EXPECT_EQ(r.d.Lit(c.fichier), "garde");
    ASSERT_EQ(r.t.plateforme.messages.size(), 1u);
    EXPECT_EQ(r.t.plateforme.messages[0].texte,
              "Le fichier " + (r.d / c.fichier) + " existe déjà.\rVoulez-vous le remplacer ?");
    r.t.plateforme.reponsesMsgBox = {TReponse::Oui};
    ASSERT_TRUE(r.t.m.Commandes.Execute(c.commande));
    EXPECT_NE(r.d.Lit(c.fichier), "garde");
  }
}

TEST(CommandesResultats, FichiersDuGrapheAnnulesNeChargentRien) {
  TReseau r;
  r.t.m.FichierNoeuds = "n.dat";
  r.t.m.FichierArcs = "a.dat";
  // The first file dialog returns a name and the second is cancelled; the open must then load
  // nothing.
  r.t.plateforme.reponsesFichier = {std::string("x.dat"), std::nullopt};
  ASSERT_TRUE(r.t.m.Commandes.Execute("menOuvrir"));
  // The model keeps its three nodes and its former file names.
  EXPECT_EQ(r.t.m.NbNoeuds, 3);
  EXPECT_EQ(r.t.m.FichierNoeuds, "n.dat");
  EXPECT_EQ(r.t.m.FichierArcs, "a.dat");
}

}  // namespace

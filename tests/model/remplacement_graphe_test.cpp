// A graph in memory replaced by another one: the question on unsaved edits
// before the load, and the view that follows the load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "display/zoom.h"
#include "model/chargement.h"
#include "model/graphe.h"
#include "model/sortie.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "support/reseau_genere.h"
#include "support/surface_test.h"

namespace {

namespace fs = std::filesystem;

const char* const kQuestionChargement =
    "Le graphe a été modifié. Enregistrer les noeuds et les arcs avant de charger le graphe ?";

// Two sets side by side: "un" is a path of three towns 1 - 2 - 3, "deux" a
// path of five towns 1 - 2 - 3 - 4 - 5.
struct TDeuxJeux : TModeleTest {
  TDossierTemporaire d;
  std::string noeudsUn = d / "n3.dat", arcsUn = d / "a3.dat";
  std::string noeudsDeux = d / "n5.dat", arcsDeux = d / "a5.dat";
  TSurfaceTest ima{400, 300};

  TDeuxJeux() {
    m.Reglages.FichierIni = d / "vyrzek.ini";
    EcritChemin(noeudsUn, arcsUn, 3);
    EcritChemin(noeudsDeux, arcsDeux, 5);
    m.Affichage.Ima = &ima;
  }
  static void EcritChemin(const std::string& noeuds, const std::string& arcs, int n) {
    std::vector<std::string> lignesNoeuds, lignesArcs;
    for (int i = 1; i <= n; ++i) lignesNoeuds.push_back(LigneNoeudGeneree(i, n));
    for (int i = 1; i < n; ++i) lignesArcs.push_back(LigneArcGeneree(i, i + 1, 7, 2.5, 0, 0, 0));
    EcritLignesFichier(noeuds, lignesNoeuds);
    EcritLignesFichier(arcs, lignesArcs);
  }
  bool Charge(const std::string& noeuds, const std::string& arcs) {
    m.FichierNoeuds = noeuds;
    m.FichierArcs = arcs;
    return ChargeGraphe(m);
  }
  // The set "un" loaded, then a town added by hand and not written.
  void UnEdite() {
    ASSERT_TRUE(Charge(noeudsUn, arcsUn));
    AjouteNoeud(m, "NOUVELLE", 999, 10, 1, 1, 0);
    MarqueGrapheEdite(m);
    plateforme.messages.clear();
  }
};

int NbLignes(const std::string& chemin) {
  std::ifstream f(chemin);
  int n = 0;
  for (std::string l; std::getline(f, l);) n += !l.empty();
  return n;
}

TEST(ConfirmeAbandonGraphe, LaQuestionNommeCeQuiVaSuivre) {
  const struct {
    TAbandonGraphe motif;
    const char* question;
  } cas[] = {
      {TAbandonGraphe::Sortie, "Le graphe a été modifié. Enregistrer les noeuds et les arcs avant de quitter ?"},
      {TAbandonGraphe::Chargement, kQuestionChargement},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    MarqueGrapheEdite(t.m);
    t.plateforme.reponsesMsgBox.push_back(TReponse::Annuler);
    EXPECT_FALSE(ConfirmeAbandonGraphe(t.m, c.motif));
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte, c.question);
    EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OuiNonAnnuler);
  }
}

// The five-town set replaces the edited three-town graph, or not.
TEST(RemplaceGraphe, ReponsesALaQuestion) {
  const struct {
    std::vector<TReponse> msgBox;
    std::vector<std::optional<std::string>> fichiers;  // node then arc file to save to
    bool remplace;
    bool ecrits;
    const char* raison;
  } cas[] = {
      {{TReponse::Annuler}, {}, false, false, "Annuler keeps the edited graph and its names"},
      {{TReponse::Non}, {}, true, false, "Non loads and the edit is gone"},
      {{TReponse::Oui}, {"sauve_n.dat", "sauve_a.dat"}, true, true, "Oui writes both files, then loads"},
      {{TReponse::Oui}, {"sauve_n.dat", std::nullopt}, false, false, "a cancelled chooser loads nothing"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.raison);
    TDeuxJeux t;
    t.UnEdite();
    for (TReponse r : c.msgBox) t.plateforme.reponsesMsgBox.push_back(r);
    for (const auto& f : c.fichiers)
      t.plateforme.reponsesFichier.push_back(f ? std::optional<std::string>(t.d / *f) : std::nullopt);

    EXPECT_EQ(RemplaceGraphe(t.m, t.noeudsDeux, t.arcsDeux), c.remplace);

    ASSERT_FALSE(t.plateforme.messages.empty());
    EXPECT_EQ(t.plateforme.messages[0].texte, kQuestionChargement);
    EXPECT_EQ(t.m.NbNoeuds, c.remplace ? 5 : 4);
    EXPECT_EQ(t.m.FichierNoeuds, c.remplace ? t.noeudsDeux : t.noeudsUn);
    EXPECT_EQ(t.m.FichierArcs, c.remplace ? t.arcsDeux : t.arcsUn);
    EXPECT_EQ(t.m.GrapheAEnregistrer, !c.remplace);
    if (!t.plateforme.choixFichiers.empty()) {
      // The choosers propose the files of the graph being left.
      EXPECT_EQ(t.plateforme.choixFichiers[0].nomParDefaut, t.noeudsUn);
    }
    if (c.ecrits) {
      EXPECT_EQ(NbLignes(t.d / "sauve_n.dat"), 4) << "the added town is saved";
      EXPECT_EQ(NbLignes(t.d / "sauve_a.dat"), 2);
    }
  }
}

TEST(RemplaceGraphe, GrapheNonEditeChargeSansQuestion) {
  TDeuxJeux t;
  ASSERT_TRUE(t.Charge(t.noeudsUn, t.arcsUn));
  t.plateforme.messages.clear();
  EXPECT_TRUE(RemplaceGraphe(t.m, t.noeudsDeux, t.arcsDeux));
  for (const TMessageMontre& mm : t.plateforme.messages) EXPECT_NE(mm.texte, kQuestionChargement);
  EXPECT_EQ(t.m.NbNoeuds, 5);
}

TEST(RemplaceGraphe, FichierIlisibleGardeLeGrapheEtSesNoms) {
  TDeuxJeux t;
  ASSERT_TRUE(t.Charge(t.noeudsUn, t.arcsUn));
  EXPECT_FALSE(RemplaceGraphe(t.m, t.d / "absent.dat", t.arcsDeux));
  EXPECT_EQ(t.m.NbNoeuds, 3);
  EXPECT_EQ(t.m.FichierNoeuds, t.noeudsUn);
  EXPECT_EQ(t.m.FichierArcs, t.arcsUn);
}

// The view of the picture, from its three settings.
struct TVueChargee {
  float abscisse, ordonnee, coeff;
  bool operator==(const TVueChargee&) const = default;
};
TVueChargee VueChargee(const TModele& m) {
  return {m.Affichage.AbscisseZoom, m.Affichage.OrdonnéeZoom, m.Affichage.CoeffZoom};
}

// Each load in turn on the same model, from a view of its own: whether the
// load fits the new graph in the picture.
TEST(ChargeGraphe, UnAutreGrapheEstMontreEnEntier) {
  TDeuxJeux t;
  fs::create_directories(t.d / "sous");
  const std::string noeudsDeuxAutrement = t.d / "sous/../n5.dat";
  const struct {
    std::string noeuds, arcs;
    bool ajuste;
    const char* raison;
  } cas[] = {
      {t.noeudsUn, t.arcsUn, false, "the first load keeps the view saved in the settings"},
      {t.noeudsUn, t.arcsUn, false, "a reload of the same files keeps the view"},
      {t.noeudsDeux, t.arcsDeux, true, "another set is fitted"},
      {noeudsDeuxAutrement, t.arcsDeux, false, "the same file under another spelling is a reload"},
      {t.noeudsDeux, t.arcsUn, true, "another arc file is another graph"},
      {t.noeudsUn, t.arcsUn, true, "and back to the first set"},
  };
  for (const auto& c : cas) {
    // A view far from any fit: a tenth of a kilometre per pixel, 50 km off.
    t.m.Affichage.CoeffZoom = 0.1f;
    t.m.Affichage.AbscisseZoom = 500;
    t.m.Affichage.OrdonnéeZoom = -500;
    const TVueChargee avant = VueChargee(t.m);
    t.m.FichierNoeuds = c.noeuds;
    t.m.FichierArcs = c.arcs;
    EXPECT_EQ(ChargeUnAutreGraphe(t.m), c.ajuste) << c.raison;
    ASSERT_TRUE(ChargeGraphe(t.m)) << c.raison;
    const TVueChargee apres = VueChargee(t.m);
    if (c.ajuste) {
      ZoomeSurTousLesNoeuds(t.m);
      EXPECT_EQ(VueChargee(t.m), apres) << "the fit of \"Affiche tout le graphe\": " << c.raison;
      EXPECT_TRUE(VueMontreLeGraphe(t.m)) << c.raison;
    } else {
      EXPECT_EQ(apres, avant) << c.raison;
    }
  }
  // A failed load leaves the graph in use the one a reload compares with.
  t.m.FichierNoeuds = t.d / "absent.dat";
  EXPECT_FALSE(ChargeGraphe(t.m));
  t.m.FichierNoeuds = t.noeudsUn;
  t.m.FichierArcs = t.arcsUn;
  EXPECT_FALSE(ChargeUnAutreGraphe(t.m));
}

}  // namespace

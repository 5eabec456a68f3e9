/*
 * Tests for the quit check. It asks whether to save only after a user edit, not after a load, zoom
 * or computation. On Oui it chooses and writes the node file, then the arc file, and quits only
 * when both are written. A cancelled or empty name stops the quit without writing the rest.
 * Scripted platform answers replace the message box and the file choosers.
 */
#include "model/sortie.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/chargement.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"

namespace {

namespace fs = std::filesystem;

// This is the one question ConfirmeSortie asks, shown with Oui/Non/Annuler buttons and a question
// icon.
const char* const kQuestion = "Le graphe a été modifié. Enregistrer les noeuds et les arcs avant de quitter ?";

// 1 ---- 2 ---- 3 : a graph worth saving.
struct TSortieTest : TGrapheTest {
  TDossierTemporaire d;
  // TGraphTest builds 3 nodes, and the two arcs make a chain 1–2–3, so each file has something to
  // write.
  TSortieTest() : TGrapheTest(3) {
    Arc(1, 2, 1);
    Arc(2, 3, 1);
  }
};

// MarqueGrapheModifie alone does not make the graph one to save; only MarqueGrapheEdite does, in
// the cases below.
TEST(ConfirmeSortie, GrapheSeulementChargeOuCalculeQuitteSansQuestion) {
  TSortieTest t;
  MarqueGrapheModifie(t.m);  // what a load, a zoom or a computation does
  EXPECT_TRUE(ConfirmeSortie(t.m));
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(ConfirmeSortie, ReponsesALaQuestion) {
  struct {
    std::vector<TReponse> msgBox;
    std::vector<std::optional<std::string>> fichiers;  // node then arc file, under the temporary folder
    bool quitte;
    bool noeudsEcrits, arcsEcrits;
    const char* raison;
  } cas[] = {
      {{TReponse::Non}, {}, true, false, false, "Non quits and writes nothing"},
      {{TReponse::Annuler}, {}, false, false, false, "Annuler stays"},
      {{TReponse::Oui}, {"n.dat", "a.dat"}, true, true, true, "Oui writes both files, then quits"},
      {{TReponse::Oui}, {std::nullopt}, false, false, false, "a cancelled node chooser cancels the quit"},
      {{TReponse::Oui}, {"n.dat", std::nullopt}, false, true, false, "a cancelled arc chooser cancels the quit"},
      {{TReponse::Oui}, {"n.dat", ""}, false, true, false, "an empty arc name is a cancel"},
  };
  for (const auto& c : cas) {
    TSortieTest t;
    MarqueGrapheEdite(t.m);
    const auto version = t.m.VersionGraphe;
    for (TReponse r : c.msgBox) t.plateforme.reponsesMsgBox.push_back(r);
    for (const auto& f : c.fichiers)
      t.plateforme.reponsesFichier.push_back(f && !f->empty() ? std::optional<std::string>(t.d / *f) : f);
    EXPECT_EQ(ConfirmeSortie(t.m), c.quitte) << c.raison;
    ASSERT_FALSE(t.plateforme.messages.empty()) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].texte, kQuestion) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OuiNonAnnuler) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Question) << c.raison;
    // When the node file is written but the arc chooser is cancelled, the node file stays on disk
    // and the quit is still cancelled.
    EXPECT_EQ(fs::exists(t.d / "n.dat"), c.noeudsEcrits) << c.raison;
    EXPECT_EQ(fs::exists(t.d / "a.dat"), c.arcsEcrits) << c.raison;
    // Only both files written make the graph safe to leave.
    EXPECT_EQ(t.m.GrapheAEnregistrer, !(c.noeudsEcrits && c.arcsEcrits)) << c.raison;
    // Saving on the way out leaves VersionGraphe unchanged.
    EXPECT_EQ(t.m.VersionGraphe, version) << c.raison;
  }
}

TEST(ConfirmeSortie, UnGrapheChargeApresUneEditionQuitteSansQuestion) {
  TSortieTest t;
  MarqueGrapheEdite(t.m);
  t.m.NoeudsLus = t.m.Noeuds;
  t.m.ArcsLus = t.m.Arcs;
  // Bringing the graph back in through IntegreReseauLu after the edit clears the need to save, so
  // no question is asked.
  ASSERT_TRUE(IntegreReseauLu(t.m, 0, t.m.NbNoeuds, t.m.NbArcs));
  EXPECT_TRUE(ConfirmeSortie(t.m));
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(ConfirmeSortie, ApresEnregistrementPlusDeQuestion) {
  TSortieTest t;
  MarqueGrapheEdite(t.m);
  t.plateforme.reponsesMsgBox.push_back(TReponse::Oui);
  t.plateforme.reponsesFichier = {t.d / "n.dat", t.d / "a.dat"};
  ASSERT_TRUE(ConfirmeSortie(t.m));
  ASSERT_EQ(t.plateforme.choixFichiers.size(), 2u);
  EXPECT_EQ(t.plateforme.choixFichiers[0].titre, "Enregistrer les noeuds");
  EXPECT_EQ(t.plateforme.choixFichiers[1].titre, "Enregistrer les arcs");
  t.plateforme.messages.clear();
  // A successful save cleared GrapheAEnregistrer, so the second quit asks nothing.
  EXPECT_TRUE(ConfirmeSortie(t.m));
  EXPECT_TRUE(t.plateforme.messages.empty());
}

}  // namespace

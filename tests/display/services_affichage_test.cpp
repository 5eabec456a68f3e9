#include "display/services_affichage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "display/initialisation.h"
#include "model/chargement.h"
#include "model/reglages.h"
#include "display/vue.h"
#include "display/zoom.h"
#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "support/surface_test.h"

namespace {

// The bundled network loaded as the start-up and "Fichiers du &graphe..."
// load it: its nodes and names end up on both surfaces.
TEST(InstalleServicesAffichage, LeGrapheChargeEstDessine) {
  TModeleTest t;
  TSurfaceTest ima(1000, 800), imaVec(1000, 800);
  t.m.Affichage.Ima = &ima;
  t.m.Affichage.ImaVec = &imaVec;
  t.m.Menus.Coche("menImageVectorielle", true);
  InitialiseAffichage(t.m);
  t.m.Affichage.CoeffZoom = 3;
  t.m.Affichage.AbscisseZoom = 0;
  t.m.Affichage.OrdonnéeZoom = 750;
  t.m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
  t.m.FichierArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";
  ASSERT_TRUE(ChargeGraphe(t.m));
  ASSERT_EQ(t.m.NbNoeuds, 157);

  std::size_t cercles = 0, noms = 0, dessines = 0;
  for (const auto& trait : ima.traits) {
    cercles += trait.genre == "Ellipse";
    noms += trait.genre == "Texte";
  }
  for (int32_t i = 1; i <= t.m.NbNoeuds; ++i) dessines += t.m.Noeuds[i].Dessine;
  EXPECT_EQ(cercles, dessines);
  EXPECT_EQ(dessines, 157u) << "every node is inside the drawing window";
  EXPECT_GT(noms, 10u);
  ASSERT_TRUE(t.m.ImageVectorielle.MetaFichier);
  EXPECT_EQ(t.m.ImageVectorielle.MetaFichier->size(), cercles + noms);
  EXPECT_GE(imaVec.traits.size(), cercles + noms);
  // The view was projected: a node sits where the view puts it.
  const TNoeud& n = t.m.Noeuds[1];
  EXPECT_FLOAT_EQ(n.XEcran, static_cast<float>(n.X / 3.0));
}

const std::string kNoeudsLivres = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
const std::string kArcsLivres = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";

int32_t NoeudsDansLImage(const TModele& m) {
  const TSurface& ima = *m.Affichage.Ima;
  int32_t n = 0;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& noeud = m.Noeuds[i];
    n += noeud.XEcran >= 0 && noeud.XEcran <= ima.Largeur() && noeud.YEcran >= 0 && noeud.YEcran <= ima.Hauteur();
  }
  return n;
}

// A first start (no settings file yet) shows the whole bundled network, and
// "Affiche tout le graphe" brings it back whole from any view.
TEST(AfficheToutLeGraphe, LeReseauLivreEntierDansLImage) {
  for (const auto& [largeur, hauteur] : {std::pair{1600.0, 1000.0}, std::pair{800.0, 1000.0}}) {
    SCOPED_TRACE(testing::Message() << largeur << " x " << hauteur);
    TDossierTemporaire d;
    TModeleTest t;
    TSurfaceTest ima(largeur, hauteur), imaVec(largeur, hauteur);
    t.m.Reglages.FichierIni = d / "vyrzek.ini";
    ChargeParametres(t.m);
    t.m.Affichage.Ima = &ima;
    t.m.Affichage.ImaVec = &imaVec;
    InitialiseAffichage(t.m);
    t.m.FichierNoeuds = kNoeudsLivres;
    t.m.FichierArcs = kArcsLivres;
    ASSERT_TRUE(ChargeGraphe(t.m));
    AjusteVueAuDemarrage(t.m);
    EXPECT_EQ(NoeudsDansLImage(t.m), 157) << "first start";

    t.m.Affichage.CoeffZoom = 0.5;
    t.m.Affichage.AbscisseZoom = -300;
    ProjetteNoeuds(t.m);
    ASSERT_LT(NoeudsDansLImage(t.m), 157);
    ZoomeSurTousLesNoeuds(t.m);
    EXPECT_EQ(NoeudsDansLImage(t.m), 157) << "Affiche tout le graphe";
  }
}

// Three nodes near one another and one far to the east, loaded under a
// view that shows none of them: the load fits the view, and the view saved
// shows the whole graph at the next start.
//
//   A-B-C ................................................. D (x = 99999999)
TEST(AfficheToutLeGraphe, UnNoeudLointainApresLeChargementPuisAuDemarrageSuivant) {
  TDossierTemporaire d;
  EcritLignesFichier(d / "n.dat", {TexteFixe("A", 50) + " 0000000001 00001000 00000010 00000010 0000000000",
                                   TexteFixe("B", 50) + " 0000000002 00001000 00000020 00000015 0000000000",
                                   TexteFixe("C", 50) + " 0000000003 00001000 00000030 00000010 0000000000",
                                   TexteFixe("D", 50) + " 0000000004 00001000 99999999 00000012 0000000000"});
  EcritLignesFichier(d / "a.dat", {"0000000001 0000000002 0007 00000010 0010 0000 0000 0000000 000000 000000"});
  d.Ecrit("vyrzek.ini", "[Affichage]\nCoeffZoom=1\nAbscisseZoom=5000\nOrdonnéeZoom=5000\n");
  {
    TModeleTest t;
    TSurfaceTest ima(1600, 1000), imaVec(1600, 1000);
    t.m.Reglages.FichierIni = d / "vyrzek.ini";
    ChargeParametres(t.m);
    t.m.Affichage.Ima = &ima;
    t.m.Affichage.ImaVec = &imaVec;
    InitialiseAffichage(t.m);
    t.m.FichierNoeuds = d / "n.dat";
    t.m.FichierArcs = d / "a.dat";
    ASSERT_TRUE(ChargeGraphe(t.m));
    EXPECT_EQ(NoeudsDansLImage(t.m), 4);
  }
  TModeleTest t;
  TSurfaceTest ima(1600, 1000);
  t.m.Reglages.FichierIni = d / "vyrzek.ini";
  ChargeParametres(t.m);
  t.m.Affichage.Ima = &ima;
  // The nearest node and the far one are enough to see the whole box.
  for (float x : {10.0f, 99999999.0f}) {
    TNoeud n;
    n.X = x;
    n.Y = 10;
    t.m.Noeuds.push_back(n);
  }
  t.m.NbNoeuds = 2;
  CalculeCoordonneesEcran(t.m);
  EXPECT_EQ(NoeudsDansLImage(t.m), 2) << "the saved view, projected as it is";
}

}  // namespace

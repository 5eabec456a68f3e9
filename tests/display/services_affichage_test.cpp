#include "display/services_affichage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "display/initialisation.h"
#include "model/chargement.h"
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

}  // namespace

// The connection indices, T(c) = log10(c^c) of the arc counts at a node.
#include "indicators/connexion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "indicators/reseau_nodal.h"
#include "model/modes_noeuds.h"

namespace {

// Reference term that raises c to the power c before taking the logarithm, so it becomes infinite
// once the power overflows, at 144.
double T(double c) { return std::log(std::pow(c, c)) / std::log(10.0); }

// TermeConnexion matches the reference bit for bit up to 143, gives 0 for both 0 and 1, and from
// 144 on returns the finite c × log10(c), so 1000 gives 3000.
TEST(Connexion, TermeDuCompte) {
  EXPECT_EQ(TermeConnexion(0), 0) << "0^0 = 1";
  EXPECT_EQ(TermeConnexion(1), 0);
  EXPECT_NEAR(TermeConnexion(2), 0.60206, 1e-5);
  EXPECT_NEAR(TermeConnexion(3), 1.43136, 1e-5);
  EXPECT_NEAR(TermeConnexion(4), 2.40824, 1e-5);
  EXPECT_NEAR(TermeConnexion(10), 10, 1e-12);
  EXPECT_EQ(TermeConnexion(143), T(143)) << "the power still fits below 144: same bits";
  EXPECT_TRUE(std::isinf(T(144))) << "where the power overflows";
  EXPECT_EQ(TermeConnexion(144), 144 * std::log10(144.0));
  EXPECT_NEAR(TermeConnexion(1000), 3000, 1e-9);
}

// Node 1 has two motorway arcs and one high-speed arc; node 5 has two
// motorway arcs only; a road elsewhere puts mode 7 in the list.
//
//   2 =TGV= 1 --6-- 3      5 --6-- 6
//           |              |
//           6              6
//           4              7 --7-- 8
struct TNoeudsTravailles : TReseauNodal {
  // Arcs by mode: node 1 has one TGV arc and two motorway arcs, node 5 has two motorway arcs, and
  // node 7 has one motorway arc and one road arc.
  TNoeudsTravailles() : TReseauNodal(8) {
    Arc(1, 2, kTGV220);
    Arc(1, 3, kAutoroute);
    Arc(4, 1, kAutoroute);
    Arc(5, 6, kAutoroute);
    Arc(7, 5, kAutoroute);
    Arc(7, 8, kRoute);
    Selectionne(kAutoroute, false);  // selection does not matter here
    EtablitListeModesGraphe(m);
  }
};

TEST(Connexion, NoeudsTravailles) {
  TNoeudsTravailles r;
  ASSERT_EQ(r.m.Recensement.NbModesPresents, 3) << "modes 3, 6, 7";
  const auto valeur = [&](int noeud) { return r.m.CalculChemins.ValeursIndicateur[noeud]; };

  CalculeIndiceConnexion(r.m);
  EXPECT_EQ(valeur(1), T(3));
  EXPECT_EQ(valeur(2), 0) << "one arc";
  EXPECT_EQ(valeur(5), T(2));
  // The intra index sums, over each present mode, T of that mode's arcs at the node. The inter
  // index sums, over each mode, T of the node's arcs of the other modes.
  CalculeIndiceIntraConnexionMultimodal(r.m);
  EXPECT_EQ(valeur(1), T(1) + T(2) + T(0));
  EXPECT_NEAR(valeur(5), 0.60206, 1e-5) << "T(0) + T(2) + T(0)";
  CalculeIndiceInterConnexionMultimodal(r.m);
  EXPECT_EQ(valeur(1), T(2) + T(1) + T(3)) << "a mode without arc at the node counts all its arcs";
  EXPECT_NEAR(valeur(5), 1.20412, 1e-5) << "T(2) + T(0) + T(2)";
  // The unimodal intra index takes T of the motorway arcs only. The unimodal inter index takes T
  // of the node's other arcs, so node 1's single TGV arc gives T(1) = 0.
  CalculeIndiceIntraConnexionUnimodal(r.m, kAutoroute);
  EXPECT_EQ(valeur(1), T(2));
  CalculeIndiceInterConnexionUnimodal(r.m, kAutoroute);
  EXPECT_EQ(valeur(1), T(1));
  EXPECT_EQ(valeur(7), 0) << "one arc of another mode";
  EXPECT_EQ(r.plateforme.historiquePanneau5.front(), "Calcul de l'indice général de connexion...");
}

// The loop 1 → 1 adds one arc to node 1, so with the arc to 2 the node counts T(2).
TEST(Connexion, UnNoeudSansArcEtUneBoucle) {
  TReseauNodal r(3);
  r.Arc(1, 1, kRoute);
  r.Arc(1, 2, kRoute);
  CalculeIndiceConnexion(r.m);
  EXPECT_EQ(r.Valeurs(), (std::vector<double>{T(2), 0, 0})) << "a loop counts once; node 3 has no arc";
}

// 150 parallel arcs give each end a count past the overflow point, yet both values stay finite.
TEST(Connexion, AuDelaDe143ArcsLaValeurResteFinie) {
  TReseauNodal r(2);
  for (int k = 0; k < 150; ++k) r.Arc(1, 2, kRoute);
  CalculeIndiceConnexion(r.m);
  EXPECT_EQ(r.Valeurs(), (std::vector<double>{150 * std::log10(150.0), 150 * std::log10(150.0)}));
}

}  // namespace

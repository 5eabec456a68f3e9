// ezdxf reads back a drawing with every part ticked: the bare CRs, the R12
// default version, layers the table does not declare, colour 0, the style
// "Standard" without a STYLE table and an empty layer name.
#include <gtest/gtest.h>

#include <string>

#include "export/dxf_test_support.h"
#include "export/lecteur_dxf.h"

namespace {

TEST(LectureEzdxf, DessinCompletRelu) {
  if (!EzdxfDisponible()) GTEST_SKIP() << "python3-ezdxf is not installed for /usr/bin/python3";
  TReseauDXF r;
  r.Arc(3, 1, r.m.ModeBoulevard35VI().Code);  // layer 12: no table entry
  r.m.Affichage.NbClasses = 1;
  r.m.Affichage.Classes[1] = {0, 1e9f, 0, 0};
  r.m.Valeurs.ValeursNoeuds.assign(4, TNoeudValeur{});
  r.m.Valeurs.ValeursNoeuds[1].Indice = 1, r.m.Valeurs.ValeursNoeuds[1].Valeur = 5;
  r.m.Valeurs.FacteursCercles = {0, 4, 0, 0};
  r.m.Relief.SommetsRelief = {{}, {1, 2, 3}, {4, 5, 6}, {7.5f, 8, 9}};
  r.m.Relief.FacettesRelief.assign(2, TFacette{});
  r.m.Relief.FacettesRelief[1].Sommet1 = 1, r.m.Relief.FacettesRelief[1].Sommet2 = 2,
  r.m.Relief.FacettesRelief[1].Sommet3 = 3;
  r.m.Relief.NbFacettesRelief = 1;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.CocheNoeud[0] = s.CocheNoms = s.cochecircle = s.CocheArcs = s.Coche3DFace = true;
  s.Rayon = TRayonDXF::FonctionNoeudVal;
  s.plancad[2] = "";
  ASSERT_TRUE(EcritFichierDXF(r.m));
  const std::string attendu =
      "VERSION AC1009\n"
      "CALQUES |0|1|10|11|3|4|5|6|7|8|9|Defpoints\n"
      "POINT 1 100 200 0\n"
      "POINT 1 150 260 0\n"
      "POINT 1 0.5 -3.25 2\n"
      "TEXT 1 103 200 0 5 0 Standard 'Besançon" + std::string(42, ' ') + "'\n"
      "TEXT 1 153 260 0 5 0 Standard 'Lyon" + std::string(46, ' ') + "'\n"
      "TEXT 1 3.5 -3.25 2 5 0 Standard '" + std::string(50, ' ') + "'\n"
      "CIRCLE 31 1 100 200 10 2\n"
      "CIRCLE 31 1 0 0 10 0\n"
      "CIRCLE 31 1 0 0 10 0\n"
      "POLYLINE 9 5 3 3 / 100 200 0 / 150 260 0\n"
      "POLYLINE 0 0 0 0 / 150 260 0 / 0.5 -3.25 2\n"
      "POLYLINE 12 3 1.5 1.5 / 0.5 -3.25 2 / 100 200 0\n"
      "3DFACE 3 7 1 2 3 / 4 5 6 / 7.5 8 9 / 1 2 3\n"
      "ERREURS 0\n";
  EXPECT_EQ(LitAvecEzdxf(r.dossier, r.m.ExportDXF.FichierDXF), attendu);
}

}  // namespace

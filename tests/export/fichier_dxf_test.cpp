// The DXF drawing: record convention, sections, layer table, colour names,
// the refusals before anything is written, node points, names and circles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/dxf_test_support.h"
#include "export/enregistrement_dxf.h"
#include "export/sortie_dxf.h"
#include "platform/texte.h"
#include "support/locale_numerique.h"

namespace {

using V = std::vector<std::string>;

// Expected TABLES record: a one-entry LTYPE table for CONTINUOUS, then a LAYER table with layers
// named 1 to 11. Its first 28 elements come before layer 1, and each layer takes 10 elements, name
// at +3 and colour at +7.
V TableParDefaut() {
  V t = {"0",  "TABLE", "2",  "LTYPE", "70", "1", "0",    "LTYPE", "2",  "CONTINUOUS", "70",
         "64", "3",     "Solid line", "72", "65", "73", "0", "40", "0.0", "0", "ENDTAB",
         "0",  "TABLE", "2",  "LAYER", "70", "3"};
  // Colour indices of the default grid's rows 1 to 11.
  const char* indices[] = {"7", "7", "7", "4", "1", "3", "2", "6", "5", "4", "249"};
  for (int l = 1; l <= 11; ++l)
    for (const std::string& e : V{"0", "LAYER", "2", std::to_string(l), "70", "64", "62", indices[l - 1], "6",
                                  "CONTINUOUS"})
      t.push_back(e);
  t.push_back("0");
  t.push_back("ENDTAB");
  return t;
}

// Nine records: HEADER with $PLINEGEN, its ENDSEC, the TABLES opening, the table record, its
// ENDSEC, an empty ENTITIES section in two records, and EOF. The table is record 4, which later
// tests index.
TEST(FichierDXF, SansRienCocheNeufEnregistrementsOctetPourOctet) {
  TReseauDXF r;
  ASSERT_TRUE(EcritFichierDXF(r.m));
  std::string attendu = "0\rSECTION\r2\rHEADER\r\n9\r$PLINEGEN\r70\r1\r\n0\rENDSEC\r\n0\rSECTION\r2\rTABLES\r\n";
  const V table = TableParDefaut();
  // The table's elements are joined by CR, and only the last is followed by CR LF.
  for (size_t i = 0; i < table.size(); ++i) attendu += table[i] + (i + 1 < table.size() ? "\r" : "\r\n");
  attendu += "0\rENDSEC\r\n0\rSECTION\r2\rENTITIES\r\n0\rENDSEC\r\n0\rEOF\r\n";
  EXPECT_EQ(r.Octets(), attendu);
  EXPECT_EQ(LitEnregistrements(r.Octets()).size(), 9u);
}

// Only lower-case or capitalised colour names are known. Any other cell returns the index stored
// in ExportDXF.IndiceCouleurDXF, which starts at 0.
TEST(FichierDXF, ConversionDesNomsDeCouleurs) {
  struct Cas {
    const char* nom;
    double indice;
    const char* raison;
  };
  // Run in this order: an unknown name takes the index converted before it.
  const Cas cas[] = {
      {"NOIR", 0, "capitals are unknown; nothing converted yet"},
      {"Rouge", 1, "capitalised"},
      {"ROUGE", 1, "capitals: the last index"},
      {" vert", 1, "blank before"},
      {"vert ", 1, "blank after"},
      {"", 1, "empty cell"},
      {"noir", 249, "lower-case"},
      {"Noir", 249, "capitalised"},
      {"vert", 3, ""},
      {"Jaune", 2, ""},
      {"bleu", 5, ""},
      {"Magenta", 6, ""},
      {"cyan", 4, ""},
      {"blanc", 7, ""},
      {"gris", 7, "unknown: carried"},
  };
  TModeleTest t;
  for (const Cas& c : cas) {
    // The returned index is also left in ExportDXF.IndiceCouleurDXF for the next conversion.
    EXPECT_EQ(IndiceCouleurCellule(t.m.ExportDXF, c.nom), c.indice) << c.nom << ": " << c.raison;
    EXPECT_EQ(t.m.ExportDXF.IndiceCouleurDXF, c.indice);
  }
}

TEST(FichierDXF, IndiceReporteDUnExportAuSuivant) {
  TReseauDXF r;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  // All-capitals names are unknown, so these rows take whatever index was converted before them.
  s.CouleurCad[1] = "BLANC";
  s.CouleurCad[2] = "BLANC";
  TEnregistrements e = r.Ecrit();
  // Row 1 of the first export: nothing converted yet; row 2 takes row 1's.
  EXPECT_EQ(e[4][28 + 7], "0");
  EXPECT_EQ(e[4][38 + 7], "0");
  e = r.Ecrit();
  // The second export starts from the last row of the first ("noir").
  EXPECT_EQ(e[4][28 + 7], "249");
  EXPECT_EQ(e[4][38 + 7], "249");
}

// The layer table names row 1's layer exactly as typed, while the entities use the number read
// from its start, 12.
TEST(FichierDXF, PlanNommeCommeTapeEntitesSurLeNombreLu) {
  TReseauDXF r;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.plancad[1] = "12abc";
  s.plancad[2] = "";
  s.CocheNoeud[0] = true;
  const TEnregistrements e = r.Ecrit();
  EXPECT_EQ(e[4][28 + 3], "12abc");
  EXPECT_EQ(e[4][38 + 3], "") << "an empty cell names an empty layer";
  const TEnregistrements x = Entites(e);
  ASSERT_EQ(x.size(), 3u);
  EXPECT_EQ(x[0], (V{"0", "POINT", "8", "12", "10", "100", "20", "200", "30", "0"}));
  // Node 3's z of 2 is written in group 30.
  EXPECT_EQ(x[2], (V{"0", "POINT", "8", "12", "10", "0.5", "20", "-3.25", "30", "2"}));
}

// The French locale would format decimals with a comma; the file must still use points, whatever
// the process locale.
TEST(FichierDXF, ConventionDesLignesEtNombresDansToutesLesLocales) {
  TLocaleNumerique fr(kLocaleFrancaise);
  TReseauDXF r;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.CocheNoeud[0] = s.CocheNoms = s.cochecircle = s.CocheArcs = true;
  r.Ecrit();
  const std::string o = r.Octets();
  for (size_t i = 0; i < o.size(); ++i) {
    if (o[i] == '\n') {
      ASSERT_TRUE(i > 0 && o[i - 1] == '\r') << "bare LF at byte " << i;
    }
  }
  ASSERT_GE(o.size(), 2u);
  EXPECT_EQ(o.substr(o.size() - 2), "\r\n");
  EXPECT_NE(o.find("\r0.5\r"), std::string::npos);
  EXPECT_NE(o.find("\r-3.25\r"), std::string::npos);
  EXPECT_EQ(o.find(",5"), std::string::npos);
  EXPECT_EQ(o.find("249.0"), std::string::npos) << "colour indices carry no decimal point";
  for (const auto& rec : LitEnregistrements(o))
    for (size_t i = 0; i + 1 < rec.size(); i += 2) {
      ASSERT_FALSE(rec[i].empty());
      // Even positions of each record are group codes and must be plain digits.
      EXPECT_EQ(rec[i].find_first_not_of("0123456789"), std::string::npos) << "group code " << rec[i];
    }
}

// A layer number outside the 16-bit range is refused with one box, and the old file is left
// untouched. Only rows read by a ticked part are checked: row 9 because the fixture has an
// AutoRoute arc, not row 4 with no arc of its modes. "1E9" is read with its exponent.
TEST(FichierDXF, PlanHorsDesSeizeBitsRefuseAvantEcriture) {
  struct Cas {
    int ligne;
    const char* cellule;
    bool noeuds, arcs;
    const char* etiquette;  // "" when accepted
  };
  const Cas cas[] = {
      {1, "40000", true, false, "Noeuds"},
      {1, "-32769", true, false, "Noeuds"},
      {1, "-32768.5", true, false, ""},  // the half goes to the even -32768
      {1, "40000", false, false, ""},    // no node part reads row 1
      {9, "32768", false, true, "Autoroutes - 6"},
      {9, "1E9", false, true, "Autoroutes - 6"},
      {4, "99999", false, true, ""},  // no arc of row 4's modes
  };
  for (const Cas& c : cas) {
    TReseauDXF r;
    r.dossier.Ecrit("dessin.dxf", "ancien");
    TSortieDXF& s = r.m.ExportDXF.SortieDXF;
    s.plancad[c.ligne] = c.cellule;
    s.CocheNoeud[0] = c.noeuds;
    s.CocheArcs = c.arcs;
    // An empty label marks a case that must be accepted.
    const bool refuse = *c.etiquette != '\0';
    EXPECT_EQ(EcritFichierDXF(r.m), !refuse) << c.cellule;
    if (refuse) {
      ASSERT_EQ(r.plateforme.messages.size(), 1u);
      EXPECT_EQ(r.plateforme.messages[0].texte, std::string("Le numéro de plan de la ligne « ") + c.etiquette +
                                                    " » doit être compris entre -32768 et 32767.");
      EXPECT_EQ(r.Octets(), "ancien");
    } else {
      EXPECT_TRUE(r.plateforme.messages.empty());
      EXPECT_NE(r.Octets(), "ancien");
    }
  }
}

TEST(FichierDXF, FichierImpossibleSignaleEtRienNEstEcrit) {
  TReseauDXF r;
  r.m.ExportDXF.FichierDXF = r.dossier / "absent/dessin.dxf";
  EXPECT_FALSE(EcritFichierDXF(r.m));
  ASSERT_EQ(r.plateforme.messages.size(), 1u);
  // The message gives the path, then a CR and the reason.
  EXPECT_EQ(r.plateforme.messages[0].texte,
            "Impossible d'écrire le fichier de résultats : " + r.dossier / "absent/dessin.dxf" +
                "\rLe dossier n'existe pas.");
}

TEST(FichierDXF, BoiteEnregistrerAnnuleeNEcritRien) {
  TReseauDXF r;
  r.m.ExportDXF.SortieDXF.CocheArcs = true;
  // Scripted answers of the save box, one per click: a path, a cancel and an empty name.
  r.plateforme.reponsesFichier = {r.dossier / "choisi.dxf", std::nullopt, std::string()};
  SortieDXF_ecritleDXF_Click(r.m);
  ASSERT_EQ(r.plateforme.choixFichiers.size(), 1u);
  ASSERT_EQ(r.plateforme.choixFichiers[0].filtres.size(), 1u);
  EXPECT_EQ(r.plateforme.choixFichiers[0].filtres[0].motifs, "*.dxf");
  // The wait cursor is released once the first click has written the file.
  EXPECT_EQ(r.plateforme.profondeurSablier, 0);
  r.dossier.Ecrit("choisi.dxf", "dessin de l'utilisateur");
  SortieDXF_ecritleDXF_Click(r.m);  // cancelled
  SortieDXF_ecritleDXF_Click(r.m);  // empty name
  EXPECT_EQ(r.plateforme.choixFichiers[1].nomParDefaut, r.dossier / "choisi.dxf") << "the last name is offered";
  // The file the user put there between the clicks is not overwritten by the cancelled or empty
  // answers.
  EXPECT_EQ(r.dossier.Lit("choisi.dxf"), "dessin de l'utilisateur");
  EXPECT_TRUE(r.plateforme.messages.empty());
}

// Each element that puts entities in the drawing lets the file be asked
// for; the labels alone do not, and nothing ticked says so in one box.
TEST(FichierDXF, SansElementCocheUneBoiteEtAucunFichier) {
  const struct {
    void (*coche)(TSortieDXF&);
    bool ecrit;
    const char* raison;
  } cas[] = {
      {[](TSortieDXF&) {}, false, "nothing ticked"},
      {[](TSortieDXF& s) { s.CocheNoeud = {false, true, true, true}; }, false, "labels without points"},
      {[](TSortieDXF& s) { s.CocheArcs = true; }, true, "the arcs"},
      {[](TSortieDXF& s) { s.CocheNoeud[0] = true; }, true, "the node points"},
      {[](TSortieDXF& s) { s.CocheNoms = true; }, true, "the names"},
      {[](TSortieDXF& s) { s.cochecircle = true; }, true, "the circles"},
  };
  for (const auto& c : cas) {
    TReseauDXF r;
    // The four node boxes are cleared so each case starts from nothing ticked except what it sets.
    r.m.ExportDXF.SortieDXF.CocheNoeud = {false, false, false, false};
    c.coche(r.m.ExportDXF.SortieDXF);
    // A single cancelling answer, so a case that reaches the save box writes nothing.
    r.plateforme.reponsesFichier = {std::nullopt};
    SortieDXF_ecritleDXF_Click(r.m);
    EXPECT_EQ(r.plateforme.choixFichiers.size(), c.ecrit ? 1u : 0u) << c.raison;
    const std::vector<std::string> attendus =
        c.ecrit ? std::vector<std::string>{}
                : std::vector<std::string>{"Aucun élément n'est coché (Arcs, Noeuds, Noms, Circle ou Le relief en "
                                           "3DFacettes) : aucun fichier n'est écrit."};
    EXPECT_EQ(r.plateforme.Textes(), attendus) << c.raison;
  }
}

// ---- Names ----

TEST(FichierDXF, NomsChampDeCinquanteCodePopulationAngle) {
  TReseauDXF r;
  TSortieDXF& s = r.m.ExportDXF.SortieDXF;
  s.CocheNoms = true;
  s.CocheNoeud = {false, true, true, true};
  r.m.Noeuds[2].X = 100.1f;
  const TEnregistrements x = Entites(r.Ecrit());
  ASSERT_EQ(x.size(), 3u);
  const std::string nom1 = Utf8VersCp1252(TexteFixe("Besançon", 50));
  // Layer 1, x = X + 3, text height 5: the name padded to 50 characters and converted to CP1252,
  // then a blank, the code, a blank and the population, with angle " 0".
  EXPECT_EQ(x[0], (V{"0", "TEXT", "8", "1", "10", "103", "20", "200", "30", "0", "40", "5", "1", nom1 + " 1 10000",
                     "50", " 0", "7", "Standard"}));
  EXPECT_EQ(x[0][13].substr(51, 1), "1") << "the code starts at the 52nd character";
  // 100.1f widens to 100.09999847412109 as a double; adding 3 gives 103.099998474121.
  EXPECT_EQ(x[1][5], "103.099998474121") << "x plus R in double precision";
  EXPECT_EQ(x[2][13], std::string(50, ' ') + " 3 0") << "a node without a name gives 50 blanks";
}

TEST(FichierDXF, NomsTexteSelonLesCasesEtAngle) {
  struct Cas {
    bool nom, code, population;
    const char* angle;
    const char* texte;
    const char* ligneAngle;
  };
  const Cas cas[] = {
      {false, true, false, "0", " 2", " 0"},
      {false, false, false, "0.25", "", " .25"},
      {false, false, true, "-1.5", " 400", "-1.5"},
      {false, true, true, "90", " 2 400", " 90"},
  };
  for (const Cas& c : cas) {
    TReseauDXF r;
    TSortieDXF& s = r.m.ExportDXF.SortieDXF;
    s.CocheNoms = true;
    s.CocheNoeud = {false, c.nom, c.code, c.population};
    // Row 2 of the name grid holds the text angle.
    s.NomVilleDxf[2] = c.angle;
    const TEnregistrements x = Entites(r.Ecrit());
    ASSERT_EQ(x.size(), 3u);
    EXPECT_EQ(x[1][13], c.texte) << c.angle;
    // The angle "0.25" is written as " .25": a leading blank for non-negative numbers and no zero
    // before the point.
    EXPECT_EQ(x[1][15], c.ligneAngle);
  }
}

// ---- Circles ----

struct TCercle {
  const char* plan;
  const char* couleur;
  const char* x;
  const char* y;
  const char* z;
  const char* rayon;
};

// Expected CIRCLE record: layer, colour, centre x, y, z and radius.
V LigneCercle(const TCercle& c) {
  return {"0", "CIRCLE", "8", c.plan, "62", c.couleur, "10", c.x, "20", c.y, "30", c.z, "40", c.rayon};
}

// Classes 1..9 of width 10 from 10: 85 is in class 8, 90 on the lower bound
// of class 9, 100 on the upper bound of class 9 and in no class.
void ValeursEtClasses(TModele& m) {
  m.Affichage.NbClasses = 9;
  for (int k = 1; k <= 9; ++k) m.Affichage.Classes[k] = {float(k * 10), float(k * 10 + 10), 0, 0};
  m.Valeurs.ValeursNoeuds.assign(4, TNoeudValeur{});
  m.Valeurs.ValeursNoeuds[1].Indice = 2, m.Valeurs.ValeursNoeuds[1].Valeur = 100;
  m.Valeurs.ValeursNoeuds[2].Indice = 1, m.Valeurs.ValeursNoeuds[2].Valeur = 90;
  m.Valeurs.ValeursNoeuds[3].Indice = 3, m.Valeurs.ValeursNoeuds[3].Valeur = 85;
  // Circle factors of value records 1 to 3; the radius cases give √16 = 4, √4 = 2 and √|−9| = 3.
  m.Valeurs.FacteursCercles = {0, 16, 4, -9};
}

TEST(FichierDXF, CerclesParOptionDeRayon) {
  struct Cas {
    TRayonDXF rayon;
    bool classes, signe;
    TCercle attendus[3];
    const char* raison;
  };
  // With value records, the circles follow record order, z rises by 10 instead of 6.2, and a value
  // in class k goes on layer 30 + k; 100 is in no class, so it gets layer 0.
  const Cas cas[] = {
      {TRayonDXF::RayonFixe, false, false,
       {{"0", "0", "100", "200", "6.2", "3"}, {"0", "0", "150", "260", "6.2", "3"}, {"0", "0", "0.5", "-3.25", "8.2", "3"}},
       "R at every node, z + 6.2, no layer"},
      {TRayonDXF::FonctionPopulation, false, false,
       {{"0", "0", "100", "200", "6.2", "100"}, {"0", "0", "150", "260", "6.2", "20"}, {"0", "0", "0.5", "-3.25", "8.2", "0"}},
       "square root of the population"},
      {TRayonDXF::RayonFixe, true, false,
       {{"0", "0", "150", "260", "10", "3"}, {"39", "9", "100", "200", "10", "3"}, {"38", "8", "0.5", "-3.25", "12", "3"}},
       "value order; classes 8 and 9 keep their numbers; the top bound is in no class"},
      {TRayonDXF::FonctionNoeudVal, false, false,
       {{"0", "0", "150", "260", "10", "4"}, {"39", "2", "100", "200", "10", "2"}, {"38", "1", "0.5", "-3.25", "12", "3"}},
       "classes 8 and 9 drawn 1 and 2"},
  };
  for (const Cas& c : cas) {
    TReseauDXF r;
    ValeursEtClasses(r.m);
    TSortieDXF& s = r.m.ExportDXF.SortieDXF;
    s.cochecircle = true;
    s.Rayon = c.rayon;
    s.CouleursClasses = c.classes;
    s.CoulNVal2 = c.signe;
    const TEnregistrements x = Entites(r.Ecrit());
    ASSERT_EQ(x.size(), 3u) << c.raison;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(x[i], LigneCercle(c.attendus[i])) << c.raison << ", circle " << i + 1;
  }
}

// Negative values of types 1 to 3 give layers 31 to 33; zero or positive values give 34 to 36;
// type 0 or 4 gives layer 37, colour 7, whatever the sign.
TEST(FichierDXF, CerclesCouleurNoeudValeurDeuxParSigneEtType) {
  struct Cas {
    float valeur;
    int16_t type;
    const char* plan;
    const char* couleur;
  };
  const Cas cas[] = {{-5, 1, "31", "1"}, {-5, 2, "32", "2"}, {-0.5f, 3, "33", "3"}, {0, 1, "34", "4"},
                     {7, 2, "35", "5"},  {7, 3, "36", "6"},  {7, 0, "37", "7"},     {-7, 4, "37", "7"}};
  for (const Cas& c : cas) {
    TReseauDXF r;
    r.m.Valeurs.ValeursNoeuds.assign(4, TNoeudValeur{});
    // Record 1 points at node 1 with the case's value and type; records 2 and 3 stay empty.
    r.m.Valeurs.ValeursNoeuds[1] = {1, 1, c.valeur, 0, 0, 0, c.type};
    // Only record 1 has a non-zero factor, yet three circles are still written.
    r.m.Valeurs.FacteursCercles = {0, 1, 0, 0};
    TSortieDXF& s = r.m.ExportDXF.SortieDXF;
    s.cochecircle = true;
    s.Rayon = TRayonDXF::FonctionNoeudVal;
    s.CoulNVal2 = true;
    const TEnregistrements x = Entites(r.Ecrit());
    ASSERT_EQ(x.size(), 3u);
    EXPECT_EQ(x[0][3], c.plan) << c.valeur << " type " << c.type;
    EXPECT_EQ(x[0][5], c.couleur);
  }
}

// Without a value drawing, each of the three circles reads an empty record: value 0, index 0,
// which gives node slot 0's coordinates.
TEST(FichierDXF, CerclesSansDessinDeValeursLisentDesEnregistrementsVides) {
  for (TRayonDXF rayon : {TRayonDXF::RayonFixe, TRayonDXF::FonctionNoeudVal}) {
    TReseauDXF r;  // no node-value drawing: the table holds record 0 alone
    r.m.Affichage.NbClasses = 1;
    r.m.Affichage.Classes[1] = {0, 1e9f, 0, 0};
    TSortieDXF& s = r.m.ExportDXF.SortieDXF;
    s.cochecircle = true;
    s.Rayon = rayon;
    s.CouleursClasses = true;
    const TEnregistrements x = Entites(r.Ecrit());
    ASSERT_EQ(x.size(), 3u);
    for (const auto& c : x) {
      EXPECT_EQ(c[3], "31") << "value 0 is in class 1";
      EXPECT_EQ(c[7], "0");
      EXPECT_EQ(c[9], "0");
      EXPECT_EQ(c[11], "10") << "node slot 0 at z 0, raised by 10";
    }
  }
}

}  // namespace

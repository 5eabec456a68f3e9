// Arcs cut by the classes of their end nodes' values, and the DXF file of
// the pieces written after each mode of a redraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/redessin.h"
#include "display/trace_arcs.h"
#include "export/commandes_export.h"
#include "export/dxf_test_support.h"
#include "export/enregistrement_dxf.h"
#include "export/morceaux_dxf.h"
#include "platform/texte.h"
#include "support/surface_test.h"

namespace {

// One piece as read back from MorceauxArcs: its two ends on the x/y plane and its layer, which is
// also its class.
struct TMorceau {
  float x1, y1, x2, y2;
  int classe;
};

enum class TJeu { Suivies, Chevauchantes, Disjointes };

// O (0, 0) node 1, D (10, 0) node 2, node 3 at (4, 0) without a value.
struct TCoupe : TGrapheTest {
  // Node 1 stays at the origin. The DXF arc width 0.5 is set so Coupe can check it on each piece.
  TCoupe() : TGrapheTest(3) {
    m.Noeuds[2].X = 10;
    m.Noeuds[3].X = 4;
    m.DialoguesAffichage.TraceArcs.EpaisseurArcsDXF = 0.5;
  }
  // Classes are cleared first. Disjointes fills only classes 6 and 7, leaving 1 to 5 zeroed; in
  // Chevauchantes both classes start at 0.
  void Classes(TJeu jeu) {
    TAffichage& a = m.Affichage;
    a.Classes = {};
    switch (jeu) {
      case TJeu::Suivies:  // [0, 10), [10, 20) ... [40, 50)
        a.NbClasses = 5;
        for (int k = 1; k <= 5; ++k) a.Classes[k] = {float(10 * (k - 1)), float(10 * k), 0, 0};
        break;
      case TJeu::Chevauchantes:
        a.NbClasses = 2;
        a.Classes[1] = {0, 100, 0, 0};
        a.Classes[2] = {0, 50, 0, 0};
        break;
      case TJeu::Disjointes:
        a.NbClasses = 7;
        a.Classes[6] = {60, 70, 0, 0};
        a.Classes[7] = {75, 80, 0, 0};
        break;
    }
  }
  // The value table as a node-value drawing leaves it: by decreasing value,
  // node 3 without a record.
  void Valeurs(float vo, float vd) {
    // Records 0 and 3 stay empty, so node 3 has no value record.
    m.Valeurs.ValeursNoeuds.assign(4, TNoeudValeur{});
    m.Valeurs.ValeursNoeuds[1].Indice = 1, m.Valeurs.ValeursNoeuds[1].Valeur = vo;
    m.Valeurs.ValeursNoeuds[2].Indice = 2, m.Valeurs.ValeursNoeuds[2].Valeur = vd;
  }
  // The piece count is reset and IndexValeursAJour cleared, so the next trace rebuilds the value
  // index from the current table. Index 0 of MorceauxArcs is unused, hence size equals count plus
  // one and the loop starts at 1.
  std::vector<TMorceau> Coupe(int32_t de, int32_t vers) {
    m.DessinArcs.NbMorceauxArcs = 0;
    m.ExportDXF.IndexValeursAJour = false;
    TraceArcCouleursClasses(m, de, vers);
    std::vector<TMorceau> r;
    EXPECT_EQ(m.DessinArcs.NbMorceauxArcs + 1, m.ExportDXF.MorceauxArcs.size());
    for (size_t i = 1; i < m.ExportDXF.MorceauxArcs.size(); ++i) {
      const TSegmentDXF& g = m.ExportDXF.MorceauxArcs[i];
      EXPECT_EQ(g.Plan, g.IndiceCouleur);
      EXPECT_EQ(g.Epaisseur, 0.5);
      EXPECT_EQ(g.ZDe, 0);
      r.push_back({float(g.XDe), float(g.YDe), float(g.XVers), float(g.YVers), g.Plan});
    }
    return r;
  }
};

// M + s (D - M) and M + s (M - O) along the x axis, in single precision.
float VersD(float s) { return 5.0f + s * (10.0f - 5.0f); }
// Both are computed in float so that EXPECT_EQ can compare the pieces exactly.
float VersO(float s) { return 5.0f + s * (5.0f - 0.0f); }

TEST(CoupeArcs, ParLesClassesDesValeurs) {
  struct Cas {
    TJeu jeu;
    int32_t de, vers;
    float vo, vd;
    std::vector<TMorceau> attendus;
    const char* raison;
  };
  // Values 2 and 16 give a midpoint value of 9. Bound 10 lies 1/7 of the way up the destination
  // half (9 to 16), so pc = 5 + 5/7.
  const float pc = VersD((10.0f - 9.0f) / 7.0f);
  const float pn = VersD((60.0f - 71.0f) / 6.0f);
  // Values 8 and 18 give a midpoint of 13, above bound 10, so the cut falls in the origin half at
  // fraction -3/5, giving x = 5 - 3 = 2.
  const float pa = VersO((10.0f - 13.0f) / 5.0f);
  // Values 12 and 2 give a midpoint of 7. (10 - 7) / -5 = -0.6 puts the cut at x = 2, on the
  // origin's side.
  const float pb = VersO((10.0f - 7.0f) / -5.0f);
  const float pz = VersO((0.0f - 27.5f) / -22.5f);
  // Two steps from 5 to 25 cut at bounds 10 and 20, at fractions 5/20 and 15/20 of the arc, that
  // is at x = 2.5 and 7.5.
  const Cas cas[] = {
      {TJeu::Suivies, 1, 2, 5, 5, {{0, 0, 5, 0, 1}, {10, 0, 5, 0, 1}}, "equal values: two halves"},
      {TJeu::Suivies, 1, 1, 5, 5, {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}}, "a loop: two pieces of no length"},
      {TJeu::Suivies, 1, 2, 10, 10, {{0, 0, 5, 0, 2}, {10, 0, 5, 0, 2}}, "a lower bound is in its class"},
      {TJeu::Suivies, 1, 2, 2, 16, {{0, 0, 5, 0, 1}, {pc, 0, 5, 0, 1}, {10, 0, pc, 0, 2}},
       "one step up, the midpoint below the bound"},
      {TJeu::Suivies, 1, 2, 8, 18, {{10, 0, 5, 0, 2}, {pa, 0, 5, 0, 2}, {pa, 0, 0, 0, 1}},
       "one step up, the midpoint above"},
      {TJeu::Suivies, 1, 2, 5, 15, {{10, 0, 5, 0, 2}, {5, 0, 5, 0, 2}, {5, 0, 0, 0, 1}},
       "the midpoint on the bound counts above: a middle piece of no length"},
      {TJeu::Suivies, 1, 2, 12, 2, {{10, 0, 5, 0, 1}, {pb, 0, 5, 0, 1}, {0, 0, pb, 0, 2}},
       "one step down, the midpoint below"},
      {TJeu::Suivies, 1, 2, 15, 5, {{0, 0, 5, 0, 2}, {5, 0, 5, 0, 2}, {5, 0, 10, 0, 1}},
       "one step down, the midpoint on the bound"},
      {TJeu::Disjointes, 1, 2, 65, 77, {{0, 0, 5, 0, 6}, {pn, 0, 5, 0, 6}, {pn, 0, 10, 0, 7}},
       "classes that do not touch: the destination taken as the class below"},
      {TJeu::Suivies, 1, 2, 5, 25, {{0, 0, 2.5f, 0, 1}, {2.5f, 0, 7.5f, 0, 2}, {7.5f, 0, 10, 0, 3}}, "two steps"},
      {TJeu::Suivies, 1, 2, 25, 5, {{10, 0, 7.5f, 0, 1}, {7.5f, 0, 2.5f, 0, 2}, {2.5f, 0, 0, 0, 3}},
       "two steps down: cut from the lower end"},
      {TJeu::Suivies, 1, 2, 5, 35,
       {{0, 0, 10.0f * (5.0f / 30.0f), 0, 1},
        {10.0f * (5.0f / 30.0f), 0, 10.0f * (15.0f / 30.0f), 0, 2},
        {10.0f * (15.0f / 30.0f), 0, 10.0f * (25.0f / 30.0f), 0, 3},
        {10.0f * (25.0f / 30.0f), 0, 10, 0, 4}},
       "three steps"},
      {TJeu::Suivies, 1, 2, 5, 45, {}, "four steps: nothing"},
      {TJeu::Suivies, 1, 2, 50, 5, {{10, 0, 5, 0, 1}, {pz, 0, 5, 0, 1}, {pz, 0, 0, 0, 0}},
       "the top bound is in no class: class 0 and its bounds enter the cut"},
      {TJeu::Suivies, 1, 3, 5, 0, {{0, 0, 2, 0, 1}, {4, 0, 2, 0, 1}}, "a node without a record counts as 0"},
      {TJeu::Chevauchantes, 1, 2, 20, 20, {{0, 0, 5, 0, 2}, {10, 0, 5, 0, 2}}, "overlapping classes: the last wins"},
  };
  for (const Cas& c : cas) {
    // A fresh fixture for each case, so no classes, values or pieces carry over.
    TCoupe t;
    t.Classes(c.jeu);
    t.Valeurs(c.vo, c.vd);
    const std::vector<TMorceau> r = t.Coupe(c.de, c.vers);
    ASSERT_EQ(r.size(), c.attendus.size()) << c.raison;
    for (size_t i = 0; i < r.size(); ++i) {
      const TMorceau& a = c.attendus[i];
      EXPECT_EQ(r[i].x1, a.x1) << c.raison << ", piece " << i + 1;
      EXPECT_EQ(r[i].y1, a.y1) << c.raison << ", piece " << i + 1;
      EXPECT_EQ(r[i].x2, a.x2) << c.raison << ", piece " << i + 1;
      EXPECT_EQ(r[i].y2, a.y2) << c.raison << ", piece " << i + 1;
      EXPECT_EQ(r[i].classe, a.classe) << c.raison << ", piece " << i + 1;
    }
  }
}

// The search from the table's start: of two records of one end, the later
// stands for it when the count reaches two before the other end's record.
TEST(CoupeArcs, DeuxEnregistrementsDUnNoeudEtTableCourte) {
  TCoupe t;
  t.Classes(TJeu::Suivies);
  t.m.Valeurs.ValeursNoeuds.assign(4, TNoeudValeur{});
  t.m.Valeurs.ValeursNoeuds[1] = {1, 1, 5, 0, 0, 0, 0};
  t.m.Valeurs.ValeursNoeuds[2] = {1, 1, 15, 0, 0, 0, 0};
  t.m.Valeurs.ValeursNoeuds[3] = {2, 2, 45, 0, 0, 0, 0};
  std::vector<TMorceau> r = t.Coupe(1, 2);
  ASSERT_EQ(r.size(), 3u) << "origin 15 (the later record), destination 0 (never reached)";
  EXPECT_EQ(r[0].classe, 1) << "the destination's half first: the midpoint is below the bound";
  EXPECT_EQ(r[2].classe, 2);
  // No node value shown yet: the table holds record 0 alone.
  t.m.Valeurs.ValeursNoeuds.assign(1, TNoeudValeur{});
  r = t.Coupe(1, 2);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].classe, 1);
}

TEST(MorceauxDXF, FichierDesMorceaux) {
  TCoupe t;
  TDossierTemporaire d;
  t.Classes(TJeu::Suivies);
  t.Valeurs(5, 5);
  t.m.Noeuds[1].X = 123.4f;
  // Four dialog answers, used in order; the std::nullopt stands for a cancelled choice.
  t.plateforme.reponsesFichier = {d / "vide.dxf", d / "a.dxf", std::nullopt, d / "b.dxf"};
  ASSERT_TRUE(EcritArcsCouleursNoeudsDXF(t.m));
  // Written before any trace: an empty ENTITIES section. A bare CR separates each group code from
  // its value, and CR LF ends each pair.
  EXPECT_EQ(d.Lit("vide.dxf"), "0\rSECTION\r2\rENTITIES\r\n0\rENDSEC\r\n0\rEOF\r\n");
  t.Coupe(1, 2);
  ASSERT_TRUE(EcritArcsCouleursNoeudsDXF(t.m));
  EXPECT_EQ(t.plateforme.choixFichiers[1].nomParDefaut, d / "vide.dxf") << "the last name is offered again";
  const TEnregistrements e = LitEnregistrements(d.Lit("a.dxf"));
  ASSERT_EQ(e.size(), 5u);
  // The middle vertex is computed through NombreDXF from the same float sum. 123.4f shows as
  // 123.400001525879 because it is printed with 15 significant digits.
  const std::string milieu = NombreDXF(static_cast<float>((10.0f + 123.4f) / 2));
  EXPECT_EQ(e[1], (std::vector<std::string>{"0",  "POLYLINE", "8",  "1",      "62", "1",  "66", "1",     "10",
                                            "0",  "20",       "0",  "30",     "0",  "70", "2",  "40",    "0.5",
                                            "41", "0.5",      "0",  "VERTEX", "8",  "1",  "62", "1",     "10",
                                            "123.400001525879", "20", "0", "30", "0",  "0",  "VERTEX", "8",
                                            "1",  "62",       "1",  "10",     milieu, "20", "0",  "30",    "0",
                                            "0",  "SEQEND",   "8",  "1"}));
  EXPECT_FALSE(EcritArcsCouleursNoeudsDXF(t.m)) << "cancelled";
  ASSERT_TRUE(EcritArcsCouleursNoeudsDXF(t.m));
  // The pieces stay in MorceauxArcs between writes, so a later write repeats the same content.
  EXPECT_EQ(d.Lit("b.dxf"), d.Lit("a.dxf")) << "two writes without drawing give the same file";
}

TEST(MorceauxDXF, FichierImpossibleSignale) {
  TCoupe t;
  TDossierTemporaire d;
  t.plateforme.reponsesFichier = {d / "absent/p.dxf"};
  // The missing folder makes the write return false and raise exactly one message.
  EXPECT_FALSE(EcritArcsCouleursNoeudsDXF(t.m));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Impossible d'écrire le fichier de résultats : " + d / "absent/p.dxf" + "\rLe dossier n'existe pas.");
}

// Three present modes, one arc each between two drawn nodes of one class,
// with "DXF couleurs noeuds" ticked and every mode listed by the load and
// in the arc drawing dialog.
struct TTroisModesDXF : TModeleTest {
  TSurfaceTest ima, imaVec;
  TDossierTemporaire d;
  TTroisModesDXF() {
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    m.Affichage.EchelleGraphique = 1;
    // Node A is drawn at screen (100, 50) and node B at (300, 50).
    for (int i = 0; i < 2; ++i) {
      TNoeud n;
      n.Nom = i ? "B" : "A";
      n.X = 10.0f * i;
      n.XEcran = 100.0f + 200 * i, n.YEcran = 50;
      n.Dessine = true;
      m.Noeuds.push_back(n);
      m.OrdreNoeuds.push_back(static_cast<int16_t>(i + 1));
    }
    m.NbNoeuds = 2;
    const char* noms[3] = {"Route 70 VI", "Corail 110", "TGV 220"};
    const int codes[3] = {m.ModeRoute70VI().Code, m.ModeCorail110().Code, m.ModeTGV220().Code};
    m.Dialogues.TraceArcs.Option3DMode = {"Option1ghhyyryery"};
    // The mode names are appended after the first entry of Option3DMode, so they sit at positions
    // 1 to 3, like the ModesPresents numbers.
    for (int k = 0; k < 3; ++k) {
      TArc a;
      a.IndiceDe = 1, a.IndiceVers = 2, a.Mode = static_cast<int16_t>(codes[k]);
      m.Arcs.push_back(a);
      TModePresent& p = m.Recensement.ModesPresents[k + 1];
      p.Numero = k + 1;
      p.Nom = TexteFixe(noms[k], 35);
      m.Dialogues.TraceArcs.Option3DMode.push_back(noms[k]);
    }
    m.NbArcs = 3;
    m.Recensement.NbModesPresents = 3;
    m.Recensement.NbBoutonsModes = 3;
    TOptions& o = m.Options;
    // Every redraw option is off except "Modes présents", so only the three modes are redrawn.
    o.chkRedessEffaceImage = o.chkRedessTousModesRoute = o.chkRedessTousModesUrbains = 0;
    o.chkRedessTousModesFerroviaires = o.chkRedessTGVSeulement = o.chkRedessAutoroute = 0;
    o.chkRedessModesCollectifsUrbains = o.chkRedessAfficheNoeuds = o.chkRedessAfficheNomsNoeuds = 0;
    o.chkRedessModesPrésents = 1;
    m.Menus.Coche("menCouleursNoeuds", true);
    m.DessinArcs.btnDXFCouleurNoeuds = 1;
    m.Affichage.NbClasses = 1;
    // A single class from 0 to 100 keeps each arc in one class, so each arc gives two pieces.
    m.Affichage.Classes[1] = {0, 100, 0, 0};
    InstalleCommandesExport(m);
  }
  std::vector<std::string> NomsProposes() const {
    std::vector<std::string> r;
    for (const TChoixFichier& c : plateforme.choixFichiers) r.push_back(c.nomParDefaut);
    return r;
  }
};

TEST(MorceauxDXF, RedessineDemandeUnFichierParModePuisUnDernier) {
  TTroisModesDXF t;
  for (int f = 1; f <= 4; ++f) t.plateforme.reponsesFichier.push_back(t.d / ("f" + std::to_string(f) + ".dxf"));
  menRedessine_Click(t.m);
  ASSERT_EQ(t.plateforme.choixFichiers.size(), 4u);
  // The entity counts grow by 2 per mode, so each file holds every piece traced so far. The fourth
  // file, written after the last mode, repeats the third's 6.
  const size_t attendus[4] = {2, 4, 6, 6};
  for (int f = 1; f <= 4; ++f)
    EXPECT_EQ(Entites(LitEnregistrements(t.d.Lit("f" + std::to_string(f) + ".dxf"))).size(), attendus[f - 1])
        << "file " << f;
  // Each file proposed is the one chosen before with the mode's own name;
  // the last, of no mode, the one chosen before as it stands.
  EXPECT_EQ(t.NomsProposes(), (std::vector<std::string>{"Route_70_VI.dxf", t.d / "f1_Corail_110.dxf",
                                                        t.d / "f2_TGV_220.dxf", t.d / "f3.dxf"}));
}

// "Trace les arcs..." with every mode and "DXF couleurs noeuds": a user who
// takes each name proposed gets one file per mode, none written over; F4
// with "Modes présents" then proposes the same names again, and the whole
// drawing under the first name.
TEST(MorceauxDXF, ChaqueModeProposeUnFichierASonNom) {
  TTroisModesDXF t;
  t.m.ExportDXF.SortieDXF.NomFichier = t.d / "arcs.dxf";
  // The arc drawing dialog is answered by clicking OK straight away, so the menu runs with the
  // options set above.
  t.m.DialoguesAffichage.MontreTraceArcs = [&] { TraceArcs_btnOK_Click(t.m); };
  const std::vector<std::string> parMode = {t.d / "arcs_Route_70_VI.dxf", t.d / "arcs_Corail_110.dxf",
                                            t.d / "arcs_TGV_220.dxf"};
  for (const std::string& nom : parMode) t.plateforme.reponsesFichier.push_back(nom);
  menTraceTrajets_Click(t.m);
  EXPECT_EQ(t.NomsProposes(), parMode);
  const size_t attendus[3] = {2, 4, 6};
  for (std::size_t k = 0; k < parMode.size(); ++k)
    EXPECT_EQ(Entites(LitEnregistrements(t.d.Lit(parMode[k].substr(t.d.Chemin().size() + 1)))).size(), attendus[k])
        << parMode[k];

  // The dialog records are cleared, so only the redraw's proposals are compared. The redraw is
  // given the same three names plus arcs.dxf for the whole drawing.
  t.plateforme.choixFichiers.clear();
  for (const std::string& nom : parMode) t.plateforme.reponsesFichier.push_back(nom);
  t.plateforme.reponsesFichier.push_back(t.d / "arcs.dxf");
  menRedessine_Click(t.m);
  std::vector<std::string> attendu = parMode;
  attendu.push_back(t.d / "arcs.dxf");
  EXPECT_EQ(t.NomsProposes(), attendu);
}

// The name proposed after a mode's arcs, from the last name chosen.
TEST(NomFichierArcsDuModeDXF, LeNomDuModeAjouteAuDernier) {
  const struct {
    const char* dernier;
    const char* mode;
    const char* propose;
    const char* raison;
  } cas[] = {
      {"/d/arcs.dxf", "Ferry 37", "/d/arcs_Ferry_37.dxf", "the mode's name added, its blanks made underscores"},
      {"/d/arcs_Ferry_37.dxf", "Avion", "/d/arcs_Avion.dxf", "the previous mode's part taken off first"},
      {"/d/arcs_Bus_15.dxf", "Bus 8", "/d/arcs_Bus_8.dxf", "the longest mode's part: not \"5\" alone"},
      {"/d/arcs_5.dxf", "Avion", "/d/arcs_5_Avion.dxf", "a part no mode has is the user's own"},
      {"/d/arcsAvion.dxf", "TGV 220", "/d/arcsAvion_TGV_220.dxf", "a mode's name not set apart is the user's own"},
      {"", "Route 70 VI", "Route_70_VI.dxf", "no name chosen yet: the mode's alone, in the results folder"},
      {"/d/Route_70_VI.dxf", "Métro 24", "/d/Métro_24.dxf", "a name that was a mode's alone; accents kept"},
      {"/d/carte", "TGV 220", "/d/carte_TGV_220.dxf", "a name without extension gets the DXF one"},
      {"/d/arcs.DXF", "TGV 220", "/d/arcs_TGV_220.DXF", "the extension chosen stays"},
      {"/d/arcs.dxf", "Car/Bus: \"1\"*?<>|\\", "/d/arcs_Car_Bus___1_______.dxf",
       "no folder separator nor any character other systems refuse"},
      {"/d/arcs_Ferry_37.dxf", "", "/d/arcs.dxf", "no mode: the last name without its mode's part"},
      {"/d/vide.dxf", "", "/d/vide.dxf", "no mode and no mode's part: the last name"},
      {"/d/Avion.dxf", "", "/d/Avion.dxf", "nothing left but the mode's part: the last name"},
  };
  TModeleTest t;
  // A bare TModeleTest is enough, since each case supplies its last name and mode.
  for (const auto& c : cas) EXPECT_EQ(NomFichierArcsDuModeDXF(t.m, c.dernier, c.mode), c.propose) << c.raison;
}

}  // namespace

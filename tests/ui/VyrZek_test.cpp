// The main window's menu tree, toolbar, status bar and surfaces, offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>
#include <sstream>

#include "display/disposition.h"
#include "display/initialisation.h"
#include "model/progression.h"
#include "support/dossier_temporaire.h"
#include "ui/VyrZek.h"
#include "ui/image_surface.h"

namespace {

// The menu tree as designed: depth | control name | caption | key | design
// state ("", "hidden", "disabled", "check mark").
const char* const kArbreAttendu = R"(0|menFichiers|&Fichier||
1|menFichierVilles|Fichier des n&oeuds...||hidden
1|menFichierOriginesDestinations|Fichier des ar&cs...||hidden
1|menLectFichFacettes|Lecture du fichier de &facettes...||hidden
1|menOuvrir|Fichiers du &graphe... ||
1|menSép12|-||
1|menFichierAttractions|Fichier du type &arc-valeur ||
2|menFichierODVal1|Numéro &1 (état final)...||
2|menFichierODVal2|Numéro &2 (état initial)...||
1|menSép11|-||
1|menFichierCodeValeur|Fichier du type &noeud-valeur||
2|menFichierCodeValeur1|Numéro &1 (état final) ...||
2|menFichierCodeValeur2|Numéro &2 (état initial)...||
2|menCodeValEnZ|Intégrer NoeudVal1 au "&z" des noeuds||
1|menSép25|-||
1|menReseaux|&Paramètres du graphe...||
1|menNoeudsEtArcs|&Espace... ||
1|menChangerValuation|&Changer la valuation...||
1|menTempsDébit|&Calculer le temps en fonction de la congestion routière||
2|menDébitsHoraires|Débits &Horaires||
2|menDébitsJournaliers|Débits &Journaliers...||
1|menConnexionsNodales|Ajouter un temps moyen de connexion nodale||
1|menSép4|-||
1|menStatistiques|&Statistiques et cartographie...||
1|menExploration|E&xploration...||disabled
1|menTestValiditéFichiers|&Tester la validité des fichiers du graphe||
1|menZooms|&Zoom||
2|menNodal|&Nodal...||
2|menNodalInv|Nodal &Inverse...||
2|menMultinodal|&Multinodal...||
2|menMultinodalInv|Multinodal I&nverse...||
1|menEditNoeuds|Enregistrer les &noeuds sous...||
1|menEditArcs|Enregistrer les &arcs sous...||
1|menEditGrapheTLP|Enregistre le graphe sous...||
1|menOptions|&Options...||
1|menSép5|-||
1|menSortie|&Quitter||
0|menImage|&Image||
1|menAngles|&Angles de vue...||
1|menZoomSouris|Zoom curseur (&souris)|F12|
1|menParamAffichage|Zoom et &taille de l'image...||
1|menZoomBarreOutils|&Barre d'outils zoom visible|F5|check mark
1|menImageVectorielle|Image &vectorielle|F9|
1|menSép21|-||
1|menImprimeImage|&Enregistre l'image...||
1|menCopieImage|&Copie l'image (dans le presse-papiers)||hidden
1|menCréeFichDXF|Crée un fichier D&XF...||
1|menChargeImageFond|Charge une &image en fond...||
1|menSép1|-||
1|menRedessine|&Redessine|F4|
1|menOptionsRedessine|&Options pour redessiner...||
1|menEffaceImage|E&fface l'image|Del|
0|menVilles|&Noeuds||
1|menAfficheVilles|Affiche les &noeuds|F1|
1|menAfficheNomsVilles|Affiche les no&ms des noeuds||
1|menAfficheRonds|Affic&he sur les noeuds||
2|menAfficheValeur1|La valeur &1 (état final)||disabled
2|menAfficheValeur2|La valeur &2 (état initial)||disabled
2|menMultiplication|La &multiplication (1x2)||
2|menAfficheDiffAbsolues|Les différences &absolues||disabled
2|menAfficheDiffRelatives|Les différences &relatives||disabled
2|menAffichePopulations|Les &populations||
2|menAfficheAutoAttractions|Les a&uto-attractions||disabled
1|menSép39|-||
1|menModifieNoeuds|Mo&difie les noeuds...||
1|menSép34|-||
1|menOptionsAffichageVilles|Paramétres d'affichage des n&oeuds...||
1|menOptionsAffichageNoms|Seuils d'a&ffichage des noms...||
0|menArcs|&Arcs||
1|menTraceTrajets|Trace les &arcs...|F2|
1|menAfficheValeursArcs|Affic&he sur les arcs...||
2|menAfficheAttractions|Les &attractions||
2|menAfficheProbabilités|Les &probabilités||
2|menAfficheFlux|Les &flux orientés||
2|menAfficheFluxNonOrientes|Les flux &non-orientés||
2|menAfficheSurfacesFlux|Les &surfaces de flux||
2|menClassesArcs|Les c&lasses des arcs||
2|menFluxNonOrientésEtModes|Les flux et les &modes||
2|menSép33|-||
2|menCouleursNoeuds|Les &couleurs des noeuds||
2|menEchelleBlindéeArcs|Echelle blin&dée||
1|menSép31|-||
1|menModifieOD|&Modifie les arcs...||
1|menDéveloppmentHoraire|Développement &horaire||
1|menOptimisationHoraire|Op&timisation horaire||
1|menElimineArcsDéconnectés|Elimine arcs &déconnectés...||
1|menSép32|-||
1|menArcsTrajets|Aspect des a&rcs...||
1|menOptionsAttractions|&Seuil d'affichage des arcs...||
1|menArcsAttractions|Arcs des attract&ions...||
0|menRelief|&Relief||
1|menTraceRelief|Trace le &relief||
1|menAnamorphose|&Anamorphose||
1|menSép24|-||
1|menOptionsRelief|&Options du relief...||
1|menValuation|&Valuation de la représentation||
2|menValuationTemps|&Temps||check mark
2|menValuationCoût|&Coût||
2|menValuationODVal|&Basée sur ArcVal||
2|menPasDeValuation|&Pas de valuation||
1|menFichierRelief3d|Prépare le &fichier relief 3d||
1|menCoûts|Options des co&ûts...||disabled
1|menCouleur|Eclaircir la &couleur du relief...||
0|menIndicateursN|Indicateurs &nodaux||
1|menNodalité|&Nodalité||
2|menRéseauxNodalité|&Réseaux...||
2|menSep99|-||
2|menCalculNodalité|&Calcul...||
1|menChemins|&Chemins minimaux||
2|menCalculCheMin|&Calcul||
3|menUneFois|&Une fois||
3|menAdaptationFloydPL|&Transport routier de marchandises||
3|menHoraireContrainteDépart|Contrainte sur l'heure de &départ...||
3|menHoraireContrainteArrivée|Contrainte sur l'heure d'&arrivée...||
3|menCheminsSurIntervalleHoraire|Tous les &chemins sur intervalle horaire...||
3|menTMSurIntervalleHoraire|Temps &minimaux sur intervalle horaire...||
2|menRécupTracés|&Tracés||
2|menCMHoraires|CM Horaires...||
2|menSep4|-||
2|menVisuMatChMin|&Edition...||
1|menGravit|&Attractions||
2|menParamétrageGravit|&Paramétrage...||
2|menOptionsGravit|&Options...||
2|menDémarrageGravit|&Démarrage||
2|menEditionFichGravit|&Edition...||
1|menCircuité|&Circuité||
2|menValuationZEK|&Valuation...||
2|menCalculCircuite|&Calcul||
3|menLCK_LE|Ecart au vol d'oiseau : minimisation du kilométrage||
3|menLCK_LECK|      Dont sinuosité||
3|menLECK_LE|      Dont enchaînements d'arcs||
3|menSep42|-||
3|menLCT_LE|Ecart au vol d'oiseau : minimisation du temps de parcours||
3|menLCT_LECT|      Dont sinuosité||
3|menLECT_LE|      Dont enchaînements d'arcs||
3|menSep43|-||
3|menLCT_LCK|Ecart entre les logiques temporelle et kilométrique||
1|menVitMoy|&Accessibilité en vitesse moyenne||
2|menVitMoyEff|&Vitesse moyenne effective||
3|menMinTemps|Minimisation : &Temps||
3|menMinKm|Minimisation : &Km||
2|menMoyVitMoy|&Moyenne des vitesses moyennes||
3|menMinTemps2|Minimisation : &Temps||
3|menMinKm2|Minimisation : &Km||
2|menVitMoyEucl|&Vitesse moyenne euclidienne||
3|menMinTemps3|Minimisation : &Temps||
3|menMinKm3|Minimisation : &Km||
1|menAccessContrainte|&Accessibilité sous contrainte||
2|menNoeudProche|&Noeud le plus proche...||
2|menLoiTormel|&Loi 95-115 : critères d'accessibilité||
3|menValeursNodales|&Valeurs nodales||
4|menTormelLongueurs|&Longueurs (50 km)||
4|menTormelTemps|&Temps (45 min)||
3|menRespectCritères|&Respect des critères (50 km/45 min)||
1|menConnexions|&Connexions||
1|menHomogénéité|&Homogénéité||
1|menHiérarchNoeuds|&Hiérarchisation des noeuds par suppression||
1|menPerteTpsNod|&Perte de temps nodale||
1|menPerteVitMoyEucl|Perte vit moy euclidienne||
0|menLiens|Indicateurs de &liens||
1|menVisuMatArcsMin|&Arcs minimaux||
1|menHiérarc|&Hiérarchisation des arcs||
2|menDestructionRes|Par &destruction du réseau||
2|menProductionRes|Par &production de réseau||
1|menCongLoc|&Congestion locale||
1|menAfficheVitRéelle|&Vitesse réelle||
1|menDistance|&Distance||
2|menOptionsDistance|&Options...||
2|menDémarrageDistance|&Démarrage||
1|menAffectation|&Affectation||
2|menDémarrage|&Démarrage||
2|menEdition|&Edition||
0|menIndicateursG|Indicateurs de &réseaux||
1|menConnectivité|&Connectivité||
2|menAlpha|&Indice Alpha||
1|menDispersion|&Dispersion||
2|menSomChem|&Somme des plus courts chemins||
1|mencongglob|&Congestion globale||
1|menPerteTpsGlob|Perte de temps globale||
1|menPerteVitMoyGlobale|Perte de vit. moy. euclid. globale||
0|OLEExcel|OLE Excel||hidden
0|menAideZEK|&?||
1|menAProposVYRZEK|&A propos de VYRZEK||
1|menPrintConfig|&Imprimer Configuration||)";

// Reduces an action to one design state, checked in a fixed order. Hidden wins over disabled, and
// disabled wins over checked, so a hidden item that is also checked reads only "hidden". Each
// expected line can therefore carry only one state. QAction::isVisible reads the action's own
// flag, so it does not depend on whether the window is shown.
std::string EtatDesign(const QAction* a) {
  if (!a->isVisible()) return "hidden";
  if (!a->isEnabled()) return "disabled";
  if (a->isChecked()) return "check mark";
  return "";
}

// Walks the menus depth first: each item's line is written before the lines of its submenu. Each
// line has five '|'-joined fields, for example "1|menZoomSouris|Zoom curseur (&souris)|F12|".
// Separators get "-" as caption, and an item with no key or no special state leaves those fields
// empty.
void Decrit(const QList<QAction*>& actions, int profondeur, std::vector<std::string>& lignes) {
  for (const QAction* a : actions) {
    const std::string caption = a->isSeparator() ? "-" : a->text().toStdString();
    lignes.push_back(std::to_string(profondeur) + "|" + a->objectName().toStdString() + "|" + caption + "|" +
                     a->shortcut().toString().toStdString() + "|" + EtatDesign(a));
    // Only items that own a submenu recurse, one level deeper, so the output order matches the
    // indentation of kArbreAttendu line for line.
    if (a->menu()) Decrit(a->menu()->actions(), profondeur + 1, lignes);
  }
}

// The walk starts at the menu bar's top-level actions, which are depth 0.
std::vector<std::string> ArbreDeLaFenetre(const VyrZek& f) {
  std::vector<std::string> lignes;
  Decrit(f.menuBar()->actions(), 0, lignes);
  return lignes;
}

// Splits on '\n'. The raw literal starts right after R"( and ends on the last item's fields, so
// the list has neither a leading nor a trailing empty line.
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> l;
  std::istringstream in(texte);
  for (std::string ligne; std::getline(in, ligne);) l.push_back(ligne);
  return l;
}

// With no edited graph nothing stops the close, so close() returns true. The quit test near the
// end shows the opposite case.
TEST(VyrZek, SOuvreEtSeFerme) {
  VyrZek f;
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.windowTitle().toStdString(), "VYRZEK - Aide à la décision en planification des transports");
  EXPECT_TRUE(f.close());
}

// The sizes are compared first so the loop can index both lists, and each mismatch reports its
// 1-based line in kArbreAttendu.
TEST(VyrZek, ArbreDesMenusCommeDessine) {
  VyrZek f;
  const auto obtenu = ArbreDeLaFenetre(f);
  const auto attendu = Lignes(kArbreAttendu);
  ASSERT_EQ(obtenu.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(obtenu[i], attendu[i]) << "line " << i + 1;
}

// Checks that the core's menu table, and not just the Qt actions, starts with the design state of
// every item, looked up by control name.
TEST(VyrZek, ChaqueElementJoignableParSonNomDansLeNoyau) {
  VyrZek f;
  TMenus& menus = f.Modele().Menus;
  for (const std::string& ligne : Lignes(kArbreAttendu)) {
    std::vector<std::string> c;
    std::istringstream in(ligne);
    // std::getline drops an empty last field. "0|menFichiers|&Fichier||" therefore yields four
    // fields, and resize(5) pads the state to "", the same value the other lines carry.
    for (std::string champ; std::getline(in, champ, '|');) c.push_back(champ);
    c.resize(5);
    const std::string& nom = c[1];
    ASSERT_NE(f.Action(nom), nullptr) << nom;
    // Each core query is checked against the state column alone. For example, "disabled" must
    // leave EstVisible true and EstCoche false.
    EXPECT_EQ(menus.EstVisible(nom), c[4] != "hidden") << nom;
    EXPECT_EQ(menus.EstActif(nom), c[4] != "disabled") << nom;
    EXPECT_EQ(menus.EstCoche(nom), c[4] == "check mark") << nom;
  }
}

// What the core changes on an item shows at once in the window.
TEST(VyrZek, LesChangementsDuNoyauSeVoientDansLesMenus) {
  // Drives the core and reads the result back from the window's QAction through EtatDesign, so a
  // change made only in the core must reach Qt at once.
  VyrZek f;
  TMenus& menus = f.Modele().Menus;
  struct {
    const char* nom;
    // The cases hold captureless lambdas, which convert to plain function pointers, so the table
    // needs no std::function.
    void (*change)(TMenus&, const char*);
    const char* etat;
  } cas[] = {
      {"menIndicateursN", [](TMenus& m, const char* n) { m.Active(n, false); }, "disabled"},
      {"menUneFois", [](TMenus& m, const char* n) { m.Montre(n, false); }, "hidden"},
      {"menCMHoraires", [](TMenus& m, const char* n) { m.Montre(n, false); }, "hidden"},
      {"menConnexions", [](TMenus& m, const char* n) { m.Active(n, false); }, "disabled"},
      {"menValuationCoût", [](TMenus& m, const char* n) { m.Coche(n, true); }, "check mark"},
      {"menValuationTemps", [](TMenus& m, const char* n) { m.Coche(n, false); }, ""},
      {"menCopieImage", [](TMenus& m, const char* n) { m.Montre(n, true); }, ""},
      {"menExploration", [](TMenus& m, const char* n) { m.Active(n, true); }, ""},
  };
  // The changes accumulate on one window. Each name appears once, and several cases reverse the
  // design state, for example menValuationTemps, which is designed checked and is unchecked to "".
  for (const auto& c : cas) {
    c.change(menus, c.nom);
    EXPECT_EQ(EtatDesign(f.Action(c.nom)), c.etat) << c.nom;
  }
  // FixeCaption replaces the whole text of the item, so the expected text is exactly the path
  // given.
  menus.FixeCaption("menFichierCodeValeur1", "/data/noeudval/v1.dat");
  EXPECT_EQ(f.Action("menFichierCodeValeur1")->text().toStdString(), "/data/noeudval/v1.dat");
}

// The zoom-cursor mark is set just before initialising, so the first expectation shows that
// InitialiseAffichage clears it. The remaining expectations show the vector surface chosen: the
// item is checked, panel 4 reads "MétaFichier " with its trailing space, and ImaVec is shown.
TEST(VyrZek, InitialisationDeLAffichageSurLaFenetre) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  m.Menus.Coche("menZoomSouris", true);
  InitialiseAffichage(m);
  EXPECT_FALSE(f.Action("menZoomSouris")->isChecked());
  EXPECT_FALSE(f.Action("menValuationODVal")->isEnabled());
  EXPECT_FALSE(f.Action("menExploration")->isVisible());
  EXPECT_TRUE(f.Action("menImageVectorielle")->isChecked());
  EXPECT_EQ(f.Panneau(4)->text().toStdString(), "MétaFichier ");
  EXPECT_TRUE(f.ImaVec()->isVisible());
  EXPECT_EQ(f.Ima()->cursor().shape(), Qt::ArrowCursor);
}

// menMultinodalInv has no command. The modal-widget check runs right after the synchronous
// trigger, so a box opened by that trigger would still be active.
TEST(VyrZek, UnClicSurUnElementSansCommandeNeFaitRien) {
  VyrZek f;
  f.Action("menMultinodalInv")->trigger();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The command is replaced by one that does nothing. Qt toggles a checkable action on trigger, and
// the test expects the mark to stay checked, as the core left it.
TEST(VyrZek, UnElementCocheGardeLaMarqueQueLeNoyauDecide) {
  VyrZek f;
  // A command that leaves the mark alone: Qt's own toggle must not stick.
  f.Modele().Commandes.Definit("menValuationTemps", [] {});
  f.Action("menValuationTemps")->trigger();
  EXPECT_TRUE(f.Action("menValuationTemps")->isChecked());
  // menImageVectorielle is unchecked in the design tree. After its own command runs, both the
  // window and the core report it checked.
  f.Action("menImageVectorielle")->trigger();
  EXPECT_TRUE(f.Action("menImageVectorielle")->isChecked());
  EXPECT_TRUE(f.Modele().Menus.EstCoche("menImageVectorielle"));
}

// The tooltip table is indexed from 1 to match Bouton(i). Entry 0 and the entries at the separator
// slots 3 and 11 are never compared.
TEST(VyrZek, BarreDOutilsTreizeBoutons) {
  VyrZek f;
  const char* infobulles[] = {"", "Réduit le zoom", "Augmente le zoom", "", "Déplacement vers le haut",
                              "Déplacement vers la gauche", "Déplacement à droite", "Déplacement vers le bas",
                              "Zoom souris", "Affiche tout le graphe", "Déplacement", "", "Modifie les noeuds",
                              "Modifie les arcs"};
  ASSERT_EQ(f.BarreDOutils()->actions().size(), 13);
  for (int i = 1; i <= 13; ++i) {
    // Bouton(i) is 1-based, while the toolbar's action list is 0-based.
    EXPECT_EQ(f.BarreDOutils()->actions()[i - 1], f.Bouton(i)) << i;
    EXPECT_EQ(f.Bouton(i)->isSeparator(), i == 3 || i == 11) << i;
    if (!f.Bouton(i)->isSeparator()) {
      EXPECT_EQ(f.Bouton(i)->toolTip().toStdString(), infobulles[i]) << i;
    }
  }
}

// The stub dispatcher records every key and toggles the core's pressed flag only for key 8. Trace:
// 1 is recorded; 8 sets the flag, so button 8 shows checked; 10 is recorded, but the flag is not
// set, so button 10 stays unchecked despite Qt's toggle. The menZoomSouris item reaches the
// dispatcher as key 8, clears the flag and unchecks button 8, giving {1, 8, 10, 8}.
TEST(VyrZek, LesBoutonsAppellentLeRepartiteurEtMontrentLEtatDuNoyau) {
  VyrZek f;
  TModele& m = f.Modele();
  std::vector<int> touches;
  m.Commandes.BoutonBarreDOutils = [&](int k) {
    touches.push_back(k);
    if (k == 8) m.Affichage.Fenetre.BoutonsEnfonces[8] = !m.Affichage.Fenetre.BoutonsEnfonces[8];
  };
  f.Bouton(1)->trigger();
  f.Bouton(8)->trigger();
  EXPECT_TRUE(f.Bouton(8)->isChecked());
  f.Bouton(10)->trigger();
  EXPECT_FALSE(f.Bouton(10)->isChecked()) << "pressed only when the core says so";
  f.Action("menZoomSouris")->trigger();
  EXPECT_FALSE(f.Bouton(8)->isChecked());
  EXPECT_EQ(touches, (std::vector<int>{1, 8, 10, 8}));
}

// The toolbar starts visible because menZoomBarreOutils is designed checked. Each F5 flips both
// the bar and the item's mark, so two presses return to the start.
TEST(VyrZek, DeuxF5LaissentLaBarreCommeElleEtait) {
  VyrZek f;
  f.show();
  QApplication::processEvents();
  ASSERT_TRUE(f.BarreDOutils()->isVisible());
  QTest::keyClick(&f, Qt::Key_F5);
  EXPECT_FALSE(f.BarreDOutils()->isVisible());
  EXPECT_FALSE(f.Action("menZoomBarreOutils")->isChecked());
  QTest::keyClick(&f, Qt::Key_F5);
  EXPECT_TRUE(f.BarreDOutils()->isVisible());
  EXPECT_TRUE(f.Action("menZoomBarreOutils")->isChecked());
}

// After F9 only the vector surface is visible. Panel 4 must also ignore a single click, and a
// double click switches to the bitmap surface and sets its caption to "Bitmap ".
TEST(VyrZek, F9EtLePanneauQuatreBasculentLaSurface) {
  VyrZek f;
  f.show();
  QApplication::processEvents();
  QTest::keyClick(&f, Qt::Key_F9);
  EXPECT_TRUE(f.Action("menImageVectorielle")->isChecked());
  EXPECT_EQ(f.Panneau(4)->text().toStdString(), "MétaFichier ");
  EXPECT_TRUE(f.ImaVec()->isVisible());
  EXPECT_FALSE(f.Ima()->isVisible());

  QTest::mouseClick(f.Panneau(4), Qt::LeftButton);
  EXPECT_TRUE(f.Action("menImageVectorielle")->isChecked()) << "a single click does nothing";
  QTest::mouseDClick(f.Panneau(4), Qt::LeftButton);
  EXPECT_FALSE(f.Action("menImageVectorielle")->isChecked());
  EXPECT_EQ(f.Panneau(4)->text().toStdString(), "Bitmap ");
  EXPECT_TRUE(f.Ima()->isVisible());
  EXPECT_FALSE(f.ImaVec()->isVisible());
}

// The tooltip table is indexed from 1 to match Panneau(n), and panel 5 has an empty tooltip.
TEST(VyrZek, PanneauxDeLaBarreDEtat) {
  VyrZek f;
  const char* infobulles[] = {"", "Les noeuds du graphe", "Les arcs du graphe", "Coordonnées x et y",
                              "Format de l'image", ""};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.Panneau(n)->toolTip().toStdString(), infobulles[n]) << n;
  // Text sent through the platform interface reaches panel 2 unchanged, trailing spaces included.
  f.Modele().Plateforme.TextePanneau(2, "350 arcs (/d/a.dat)  ");
  EXPECT_EQ(f.Panneau(2)->text().toStdString(), "350 arcs (/d/a.dat)  ");
}

// The chooser stub imitates a cancelled node chooser: it empties the node path and offers a new
// arc path. Across the three double clicks the chooser runs once, the load never runs, and the
// node path goes back to "/d/n1.dat".
TEST(VyrZek, DoubleClicPanneauUnAnnuleNeChargeRien) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  m.FichierNoeuds = "/d/n1.dat";
  m.FichierArcs = "/d/a1.dat";
  int choix = 0, chargements = 0;
  m.Commandes.Definit("ChoisitFichiersGraphe", [&] {
    ++choix;
    m.FichierNoeuds = "";  // the node chooser cancelled
    m.FichierArcs = "/d/a2.dat";
  });
  m.Commandes.Definit("ChargeGraphe", [&] { ++chargements; });
  QTest::mouseDClick(f.Panneau(1), Qt::LeftButton);
  QTest::mouseDClick(f.Panneau(3), Qt::LeftButton);
  QTest::mouseDClick(f.Panneau(5), Qt::LeftButton);
  EXPECT_EQ(choix, 1);
  EXPECT_EQ(chargements, 0);
  EXPECT_EQ(m.FichierNoeuds, "/d/n1.dat");
}

// The current surface sits at the origin of the inner area and has its size, and its drawing image
// has the same pixel size. After a resize the widget and the core's picture width follow. When the
// picture fits, the scroll bars and the containing frame stay hidden.
TEST(VyrZek, LaSurfaceCouranteRemplitLaZoneEtSuitLaFenetre) {
  VyrZek f;
  f.resize(800, 600);
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.Ima()->geometry(), QRect(QPoint(0, 0), f.Zone()->size()));
  EXPECT_EQ(f.Ima()->Surface().Image().size(), f.Zone()->size()) << "the drawing has the picture's pixels";
  f.resize(700, 500);
  QApplication::processEvents();
  EXPECT_EQ(f.Ima()->size(), f.Zone()->size());
  EXPECT_EQ(f.Modele().Affichage.Ima->Largeur(), f.Zone()->width());
  EXPECT_FALSE(f.BarreDefilement("HScroll2")->isVisible());
  EXPECT_FALSE(f.Cadre("ImaContientIma")->isVisible());
}

// With "DansIma" the picture is laid out inside a frame. Twice the inner width and half its height
// calls for a horizontal bar only. For example, an inner width of 700 gives a 1400-pixel picture.
TEST(VyrZek, UneImageDeFondPlusLargeQueLaFenetreDefile) {
  VyrZek f;
  f.resize(800, 600);
  f.show();
  QApplication::processEvents();
  TModele& m = f.Modele();
  TFenetre& fen = m.Affichage.Fenetre;
  m.Affichage.PlaceImage = "DansIma";
  fen.Ima.Largeur = fen.LargeurInterieure * 2;
  fen.Ima.Hauteur = fen.HauteurInterieure / 2;
  DisposeImages(m);
  QScrollBar* h = f.BarreDefilement("HScroll2");
  EXPECT_TRUE(h->isVisible());
  EXPECT_FALSE(f.BarreDefilement("VScroll2")->isVisible());
  EXPECT_TRUE(f.Cadre("ImaContientIma")->isVisible());
  EXPECT_EQ(h->maximum(), fen.HScroll2.Max);
  // QRect::bottom() is top + height - 1, so bottom() + 1 equal to the area's height means the bar
  // touches its lower edge.
  EXPECT_EQ(h->geometry().bottom() + 1, f.Zone()->height()) << "along the bottom of the inner area";
  // The scroll value counts millimetres. At 3.78 pixels per mm, a value of 10 moves the picture
  // left by lround(37.8) = 38 pixels.
  h->setValue(10);
  EXPECT_EQ(f.Ima()->x(), -std::lround(10 * fen.PixelsParMmX)) << "10 mm to the left";
}

// The red line runs along y = 20 from x = 10 to x = 100 and is 3 pixels thick, so (50, 20) lies on
// it.
TEST(VyrZek, CeQuiEstDessineResteJusquAEffacer) {
  VyrZek f;
  f.resize(640, 480);
  f.show();
  QApplication::processEvents();
  TModele& m = f.Modele();
  m.Affichage.Ima->FixeCouleur(RGB(255, 0, 0));
  m.Affichage.Ima->FixeEpaisseur(3);
  m.Affichage.Ima->Ligne(10, 20, 100, 20);
  // Hiding and showing forces a repaint, which must come from the kept drawing rather than a blank
  // surface. menEffaceImage then repaints the surface white.
  f.hide();
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.Ima()->grab().toImage().pixelColor(50, 20), QColor(255, 0, 0));
  f.Action("menEffaceImage")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(f.Ima()->grab().toImage().pixelColor(50, 20), QColor(255, 255, 255));
}

// The expectations fix the mapping: step 1 of 10 shows 0, step 5 shows 50, and step 9 of 10 ends
// the run by hiding the bar and clearing panel 5. The label given on the first call goes to panel
// 5.
TEST(VyrZek, ProgressionDansLaBarreEtLePanneauCinq) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  AfficheProgression(m, 10, 1, "Calcul des chemins...");
  EXPECT_TRUE(f.Progression()->isVisible());
  EXPECT_EQ(f.Progression()->value(), 0);
  EXPECT_EQ(f.Panneau(5)->text().toStdString(), "Calcul des chemins...");
  AfficheProgression(m, 10, 5, "");
  EXPECT_EQ(f.Progression()->value(), 50);
  AfficheProgression(m, 10, 9, "");
  EXPECT_FALSE(f.Progression()->isVisible());
  EXPECT_EQ(f.Panneau(5)->text().toStdString(), "");
}

// The dialog is found by object name among the window's children. It stays modeless so the
// computation can go on, and it hides when the second count reaches the total (100 of 100).
TEST(VyrZek, FenetreTempsDeCalcul) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  AfficheTempsDeCalcul(m, 100, 0, "Floyd");
  auto* fenetre = f.findChild<QDialog*>("TempsDeCalcul");
  ASSERT_NE(fenetre, nullptr);
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_FALSE(fenetre->isModal());
  EXPECT_EQ(fenetre->windowTitle().toStdString(), "Calcul en cours");
  EXPECT_EQ(fenetre->findChild<QLabel*>("Etiquette1")->text().toStdString(), "Floyd");
  bool estime = false, ecoule = false;
  // Both caption labels are searched among all labels because only Etiquette1 is known by name.
  for (const QLabel* l : fenetre->findChildren<QLabel*>()) {
    estime |= l->text() == QStringLiteral("Durée totale estimée :");
    ecoule |= l->text() == QStringLiteral("Temps écoulé :");
  }
  EXPECT_TRUE(estime && ecoule);
  AfficheTempsDeCalcul(m, 100, 100, "Floyd");
  EXPECT_FALSE(fenetre->isVisible());
}

// Answers the next message box with the button of that caption, after
// noting every caption and the text.
void RepondMessage(const QString& bouton, QStringList& captions, QString& texte) {
  // MsgBox blocks in the box's own event loop, and that loop runs this zero-delay timer to find
  // the box. captions and texte are captured by reference, so they must outlive the callback.
  // bouton is copied. An ASSERT failure here ends only the lambda.
  QTimer::singleShot(0, [&, bouton] {
    auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(b, nullptr);
    texte = b->text();
    // All captions are noted in a first pass, before any click, because clicking closes the box.
    for (QAbstractButton* x : b->buttons()) captions << x->text();
    for (QAbstractButton* x : b->buttons())
      if (x->text() == bouton) x->click();
  });
}

// The captions are sorted before comparing because QMessageBox orders its buttons by platform
// style. The '\r' in the message must come out as '\n' in the box.
TEST(VyrZek, MessagesEnFrancais) {
  VyrZek f;
  f.show();
  QStringList captions;
  QString texte;
  RepondMessage(QStringLiteral("Non"), captions, texte);
  const TReponse r = f.Plateforme().MsgBox("Première ligne\rseconde ligne", TBoutons::OuiNonAnnuler,
                                           TIcone::Question, "Question");
  EXPECT_EQ(r, TReponse::Non);
  captions.sort();
  EXPECT_EQ(captions, QStringList({"Annuler", "Non", "Oui"}));
  EXPECT_EQ(texte, QStringLiteral("Première ligne\nseconde ligne"));

  captions.clear();
  RepondMessage(QStringLiteral("Annuler"), captions, texte);
  TPlateforme& p = f.Plateforme();
  // The shorter overload, without icon and title, still shows French captions: only "OK" and
  // "Annuler".
  EXPECT_EQ(p.MsgBox("Suite ?", TBoutons::OKAnnuler), TReponse::Annuler);
  captions.sort();
  EXPECT_EQ(captions, QStringList({"Annuler", "OK"}));
}

// The items of the file and image menus that save or end: each is known by
// name to the window, stays as the menu design shows it, and runs its command.
TEST(VyrZek, ElementsFichierEtImageBranches) {
  // The table holds each item with the visibility the design tree gives it. Three are hidden, yet
  // they must still exist as core commands and as actions.
  VyrZek f;
  TModele& m = f.Modele();
  struct {
    const char* nom;
    bool visible;
  } cas[] = {
      {"menImprimeImage", true},        {"menOptionsRedessine", true},
      {"menOptionsAffichageNoms", true}, {"menRedessine", true},
      {"menSortie", true},              {"menFichierVilles", false},
      {"menFichierOriginesDestinations", false}, {"menLectFichFacettes", false},
  };
  // Existe asks the core's command table, Action asks the window, and visibility is read from the
  // QAction.
  for (const auto& c : cas) {
    EXPECT_TRUE(m.Commandes.Existe(c.nom)) << c.nom;
    ASSERT_NE(f.Action(c.nom), nullptr) << c.nom;
    EXPECT_EQ(f.Action(c.nom)->isVisible(), c.visible) << c.nom;
  }
  // The hidden node item runs by name: a folder that is not there is told.
  TDossierTemporaire d;
  // CheminNoeuds points at a name that was never created inside the temporary folder, so the node
  // command reports a missing folder. RepondMessage answers that report with "OK".
  m.CheminNoeuds = d / "absent";
  QStringList captions;
  QString texte;
  RepondMessage(QStringLiteral("OK"), captions, texte);
  m.Commandes.Execute("menFichierVilles");
  EXPECT_EQ(texte, QString::fromStdString("Répertoire introuvable : " + (d / "absent")));
}

// The bitmap the window saves is what it shows: read back by Qt, it has the
// size of the picture and the red line drawn on it.
TEST(VyrZek, EnregistreLImageEnBitmap) {
  // InitialiseAffichage selects the vector surface, and the next line unchecks it, so the save
  // writes a bitmap. The file lands in RepertoireImages as "Image.bmp".
  VyrZek f;
  f.resize(640, 480);
  f.show();
  QApplication::processEvents();
  TModele& m = f.Modele();
  InitialiseAffichage(m);
  m.Menus.Coche("menImageVectorielle", false);
  TDossierTemporaire d;
  m.RepertoireImages = d.Chemin();
  m.Reglages.SysInfoPlateforme = 0;  // no viewer started from a test
  m.Affichage.Ima->FixeCouleur(RGB(255, 0, 0));
  m.Affichage.Ima->FixeEpaisseur(3);
  m.Affichage.Ima->Ligne(10, 20, 100, 20);
  f.Action("menImprimeImage")->trigger();
  // The file is read back with the "BMP" format forced, so Qt's own decoder checks it. (50, 20)
  // lies on the 3-pixel line at y = 20, and (50, 60) lies well below it on the white background.
  QImage lue(QString::fromStdString(d / "Image.bmp"), "BMP");
  ASSERT_FALSE(lue.isNull());
  EXPECT_EQ(lue.width(), static_cast<int>(m.Affichage.Ima->Largeur()));
  EXPECT_EQ(lue.height(), static_cast<int>(m.Affichage.Ima->Hauteur()));
  EXPECT_EQ(lue.pixelColor(50, 20), QColor(255, 0, 0));
  EXPECT_EQ(lue.pixelColor(50, 60), QColor(255, 255, 255));
}

// A graph changed and not written: "Annuler" keeps the program running,
// from the menu as from the window's close box.
TEST(VyrZek, QuitterDemandeSiLeGrapheAEteModifie) {
  // ImaAutoRedraw is set beforehand so that a quit that went on past the question would show up as
  // a change to it. MarqueGrapheEdite marks the graph as edited and unsaved, which makes the
  // question appear.
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  m.Affichage.ImaAutoRedraw = true;
  MarqueGrapheEdite(m);
  QStringList captions;
  QString texte;
  RepondMessage(QStringLiteral("Annuler"), captions, texte);
  // The answer is queued before the trigger because the box blocks inside it.
  f.Action("menSortie")->trigger();
  EXPECT_EQ(texte, QStringLiteral("Le graphe a été modifié. Enregistrer les noeuds et les arcs avant de quitter ?"));
  captions.sort();
  EXPECT_EQ(captions, QStringList({"Annuler", "Non", "Oui"}));
  EXPECT_TRUE(m.Affichage.ImaAutoRedraw) << "the quit went no further";

  texte.clear();
  RepondMessage(QStringLiteral("Annuler"), captions, texte);
  // Through the close box the same question appears. "Annuler" makes close() return false and
  // leaves the window shown.
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(texte.isEmpty());
}

}  // namespace

// Arc-value file 1 holding one record between codes of no node.
static void UnRecordArcVal1(TModele& m, double valeur) {
  // Records are 1-based with index 0 unused, so one record needs a vector of two. The codes keep
  // their default values and match no node.
  m.Valeurs.ArcsVal1.assign(2, TArcValeur{});
  m.Valeurs.NbArcsVal1 = 1;
  m.Valeurs.ArcsVal1[1].Valeur = valeur;
}

TEST(VyrZek, LesDessinsDesArcsValeursPartentDuMenu) {
  VyrZek f;
  TModele& m = f.Modele();
  // Trace with 347.8: the non-oriented drawing takes 300 as its maximum, while the oriented one
  // keeps 347.8 exactly and sets ModeValeur to "Flux".
  UnRecordArcVal1(m, 347.8);
  f.Action("menAfficheFluxNonOrientes")->trigger();
  EXPECT_FLOAT_EQ(m.Valeurs.MaximumFlux, 300);
  f.Action("menAfficheFlux")->trigger();
  EXPECT_EQ(m.Valeurs.ModeValeur, "Flux");
  EXPECT_FLOAT_EQ(m.Valeurs.MaximumFlux, 347.8f);
  f.Action("menEchelleBlindéeArcs")->trigger();
  EXPECT_TRUE(f.Action("menEchelleBlindéeArcs")->isChecked());
  // Ticked without a node-value file, the switch says at once that the
  // arcs will have no colours to take.
  ASSERT_FALSE(f.Action("menCouleursNoeuds")->isChecked());
  QString dit;
  // The callback uses if instead of ASSERT, so if no box opens, dit stays empty and the last
  // expectation fails.
  QTimer::singleShot(0, [&dit] {
    if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      dit = b->text();
      b->accept();
    }
  });
  // The mark stays set even though the box says nothing will be drawn.
  f.Action("menCouleursNoeuds")->trigger();
  EXPECT_TRUE(f.Action("menCouleursNoeuds")->isChecked());
  EXPECT_EQ(dit.toStdString(), "Aucune valeur dans le fichier noeud-valeur 1 : rien n'est tracé.");
}

// Without an arc-value file the drawings of the submenu say so in one box
// each, as the flows do.
TEST(VyrZek, LesDessinsSansFichierArcValeurLeDisent) {
  // Each item is checked in turn on the same window with its own counter and text.
  VyrZek f;
  for (const char* item : {"menAfficheProbabilités", "menAfficheSurfacesFlux", "menClassesArcs",
                           "menFluxNonOrientésEtModes", "menAfficheFluxNonOrientes"}) {
    // The counters are shared_ptrs copied into the timer callback, so both timers write to values
    // that outlive their scheduling line.
    auto boites = std::make_shared<int>(0);
    auto texte = std::make_shared<QString>();
    std::function<void()> repond = [boites, texte] {
      if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++*boites;
        *texte = b->text();
        b->accept();
      }
    };
    // The zero-delay timer answers the box that blocks the trigger. The 50 ms timer fires during
    // qWait after the trigger returns and would catch a second box, which the expected count of 1
    // rules out.
    QTimer::singleShot(0, repond);
    QTimer::singleShot(50, repond);  // a second box would be answered too, and counted
    // QAction::trigger does nothing on a disabled action, so each item is enabled first.
    f.Action(item)->setEnabled(true);
    f.Action(item)->trigger();
    QTest::qWait(100);
    EXPECT_EQ(*boites, 1) << item;
    EXPECT_EQ(texte->toStdString(), "Aucune valeur positive dans le fichier arc-valeur 1 : rien n'est tracé.") << item;
  }
}

TEST(VyrZek, LesAttractionsEtLesProbabilitesPartentDuMenu) {
  VyrZek f;
  TModele& m = f.Modele();
  // With 47 the attractions drawing takes 40 as its maximum and colours the record dark red.
  UnRecordArcVal1(m, 47);
  f.Action("menAfficheAttractions")->trigger();
  EXPECT_FLOAT_EQ(m.Valeurs.MaximumFlux, 40);
  EXPECT_EQ(m.Valeurs.ArcsVal1[1].Couleur, RGB(128, 0, 0));
  // A record between codes of no node puts its origin's circle at (0, 0),
  // grey as the last fill.
  m.Valeurs.ArcsVal1[1].IndiceVers = 1;
  ASSERT_NE(m.Affichage.Ima, nullptr);
  m.Affichage.Ima->Efface(RGB(255, 255, 255));
  m.Affichage.Ima->FixeRemplissage(0, TStyleRemplissage::Transparent);
  f.Action("menAfficheProbabilités")->trigger();
  EXPECT_EQ(m.Affichage.Ima->CouleurRemplissage(), RGB(192, 192, 192));
  // With dblCodeVers set to 0, the auto-attractions drawing leaves dark red as the last fill. The
  // item is disabled in the design tree, so it is enabled before the trigger.
  m.Valeurs.ArcsVal1[1].dblCodeVers = 0;
  f.Action("menAfficheAutoAttractions")->setEnabled(true);
  f.Action("menAfficheAutoAttractions")->trigger();
  EXPECT_EQ(m.Affichage.Ima->CouleurRemplissage(), RGB(128, 0, 0));
}

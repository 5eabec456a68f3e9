/*
 * Drives the options dialog on a test model whose settings file lives in a temporary folder. Each
 * test builds a fresh TDialogueTest, acts on controls found by object name through simulated
 * clicks and keystrokes, then checks the controls, the model's options and the raw text written to
 * the settings file. Messages, file choices and the busy-cursor depth the dialog asks for are
 * recorded by the test model's plateforme and read back from it. Tests that need the dialog's own
 * event loop run their checks from zero-delay timers started before the blocking call.
 */
#include "ui/frmOptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "model/options_evenements.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// Members are built in declaration order: the folder, the model, the settings load, then the
// dialog. f is declared last, so it is built after the load and destroyed before the model.
struct TDialogueTest {
  TDossierTemporaire dossier;
  TModeleTest t;
  TModele& m = t.m;
  std::unique_ptr<TfrmOptions> f;
  // With an empty ini nothing is written before ChargeParametres. Otherwise the given text is the
  // file it loads. The dialog is made only after loading, so its controls start from the loaded
  // values.
  explicit TDialogueTest(const std::string& ini = "") {
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    if (!ini.empty()) dossier.Ecrit("vyrzek.ini", ini);
    ChargeParametres(m);
    f = std::make_unique<TfrmOptions>(m);
  }
  template <class T>
  T* C(const char* nom) const {
    T* c = f->findChild<T*>(QString::fromUtf8(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
  }
  QLineEdit* Texte(const char* nom) const { return C<QLineEdit>(nom); }
  QCheckBox* Case(const char* nom) const { return C<QCheckBox>(nom); }
  QRadioButton* Option(const char* nom) const { return C<QRadioButton>(nom); }
  // Shows the tab of the control, then clicks it as the user would.
  void Clique(QAbstractButton* b) {
    auto* onglet = C<QTabWidget>("Onglet");
    // Walks up from the control through its parents. The ancestor that is a page of the tab widget
    // gives the index, and indexOf returns -1 for any other widget.
    for (QWidget* w = b; w; w = w->parentWidget())
      if (int i = onglet->indexOf(w); i >= 0) onglet->setCurrentIndex(i);
    // The tab just shown lays its controls out first.
    QApplication::processEvents();
    // On the box itself: a check box spread across its frame takes clicks
    // on its box and caption only.
    const QPoint point = qobject_cast<QPushButton*>(b) ? b->rect().center() : QPoint(6, b->height() / 2);
    // A push button is clicked at its centre. Press and release both land on the chosen point.
    QTest::mouseClick(b, Qt::LeftButton, {}, point);
  }
  // keyClicks sends one key event per character, so a handler run on each edit fires per
  // keystroke. Typing "2x" writes 2 after the first key, before the x arrives.
  void Tape(QLineEdit* e, const char* texte) {
    e->setFocus();
    QTest::keyClicks(e, QString::fromUtf8(texte));
  }
  // Select-all then Backspace is a single edit that leaves the box empty, as a user would do it.
  void Efface(QLineEdit* e) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
  }
  std::string Cle(const std::string& section, const std::string& cle) { return LitIni(m, section, cle); }
  // The search needs a newline before the key, so a key on the file's first line reads as
  // "<absente>". The result runs from after '=' to the end of the line with any leading space
  // kept: "Flèches= 0" gives " 0".
  std::string Brut(const std::string& cle) const {
    const std::string texte = dossier.Lit("vyrzek.ini");
    auto p = texte.find("\n" + cle + "=");
    if (p == std::string::npos) return "<absente>";
    p += cle.size() + 2;
    return texte.substr(p, texte.find_first_of("\r\n", p) - p);
  }
};

TEST(frmOptions, FenetreOngletsEtBoutons) {
  TDialogueTest d;
  EXPECT_EQ(d.f->objectName(), "frmOptions");
  EXPECT_EQ(d.f->windowTitle(), "Options");
  EXPECT_TRUE(d.f->windowFlags().testFlag(Qt::Tool)) << "a tool window, out of the task bar";
  EXPECT_TRUE(d.f->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  auto* onglet = d.C<QTabWidget>("Onglet");
  const char* titres[] = {"Générales", "Redessiner", "Relief", "Horaires", "Arcs", "Affichage des noms",
                          "Chemins minimaux", "Editeur"};
  // Asserted rather than expected, so the loop never indexes a tab that is not there.
  ASSERT_EQ(onglet->count(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(onglet->tabText(i), QString::fromUtf8(titres[i])) << i;
  EXPECT_EQ(d.C<QPushButton>("btnOK")->text(), "OK");
  EXPECT_EQ(d.C<QPushButton>("btnAnnuler")->text(), "Annuler");
}

// Every control by name, in its tab, with its caption and its value after
// the first settings load of a fresh settings file.
TEST(frmOptions, ControlesLibellesEtValeursDeDepart) {
  TDialogueTest d;
  // One row per control, checked against its tab, its caption or text, and its tick.
  struct {
    const char* nom;
    int onglet;
    const char* libelle;  // caption; for a text box, its text
    int coche;            // -1 for a text box or a button
  } cas[] = {
      {"NbNoeudsMax", 0, "15000", -1},
      {"NbArcsMax", 0, "100000", -1},
      {"NbArcsValMax", 0, "100000", -1},
      {"NbPIndMax", 0, "150", -1},
      {"ValeursParDéfaut", 0, "Valeurs par défaut", -1},
      {"chkRedessTousModesRoute", 1, "Tous modes route", 1},
      {"chkRedessTousModesUrbains", 1, "Tous modes urbains", 0},
      {"chkRedessModesCollectifsUrbains", 1, "Modes collectifs urbains", 0},
      {"chkRedessTousModesFerroviaires", 1, "Tous modes ferroviaires", 0},
      {"chkRedessTGVSeulement", 1, "TGV", 0},
      {"chkRedessAutoroute", 1, "Autoroute", 0},
      {"chkRedessModesPrésents", 1, "Modes présents", 0},
      {"chkRedessAfficheNoeuds", 1, "Affiche les noeuds", 1},
      {"chkRedessAfficheNomsNoeuds", 1, "Affiche les noms des noeuds", 1},
      {"chkRedessEffaceImage", 1, "Efface l'image avant", 1},
      {"chkRAutoroute", 2, "Autoroute", 0},
      {"chkRTrain", 2, "Train", 0},
      {"chkRMétro", 2, "Métro", 0},
      {"chkRModesMinimaux", 2, "Avec les modes minimaux", 0},
      {"chkRGainVirtuel", 2, "Gain virtuel", 0},
      {"chkRAnamorphose", 2, "Anamorphose", 0},
      {"chkRDual", 2, "Relief basé sur le dual", 0},
      {"chkRReliefThématique", 2, "Relief thématique", 0},
      {"chkHorairesIdTrains", 3, "Le graphe comporte des numéros identifiant de trains", 1},
      {"TpsConnexionMinimumFER", 3, "3", -1},
      {"TpsConnexionMinimumFERUrbain", 3, "5", -1},
      {"TpsConnexionMinimumUrbain", 3, "3", -1},
      {"TpsConnexionMinimumAIR", 3, "45", -1},
      {"AlgoDijkstra", 3, "Dijkstra", 1},
      {"AlgoDijkstraMulticritère", 3, "Dijkstra mullticritère", 0},
      {"AlgoFloyd", 3, "Floyd", 0},
      {"AlgoDijkstraExact", 3, "Dijkstra exact", 0},
      {"Flèches", 4, "Dessine des flèches sur les arcs orientés", 1},
      {"ListeModesPrésents", 4, "N'affiche dans les listes de modes que ceux qui sont présents dans le graphe ", 1},
      {"texteNbLettres", 5, " 20", -1},
      {"SeuilSupAffNoms", 5, " 12000000", -1},
      {"SeuilInfAffNoms", 5, " 10000", -1},
      {"btnTestAffichage", 5, "Test d'affichage", -1},
      {"Distance", 6, "Distances en kilomètres", 0},
      {"Temps", 6, "Durée en minutes", 1},
      {"ChapHeur", 6, "Horaires de circulation", 0},
      {"ChapHeurJour", 6, "Horaires et jours de circulation", 0},
      {"Dist2Tps", 6, "DIST2TPS", 0},
      {"Longueurs", 6, "Longueurs", 1},
      {"Attractions", 6, "Attractions", 0},
      {"RemplisArcsMini", 6, "Remplis la matrice des arcs minimaux", -1},
      {"IndiqueMarcheAPieds", 6, "Fait apparaître l'utilisation de la marche à pieds", 0},
      {"IndiqueChangementMission", 6, "Fait apparaître les changements de mission", 0},
      {"EditeurTexteExterne", 7, "xdg-open", -1},
      {"Command1", 7, "Parcourir...", -1},
  };
  auto* onglet = d.C<QTabWidget>("Onglet");
  for (const auto& c : cas) {
    QWidget* w = d.C<QWidget>(c.nom);
    // C has already reported the missing name; this only stops a null dereference.
    if (!w) continue;
    // The tab is checked by ancestry, so a control nested in frames inside the page still counts.
    EXPECT_TRUE(onglet->widget(c.onglet)->isAncestorOf(w)) << c.nom << " in tab " << c.onglet;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(e->text(), QString::fromUtf8(c.libelle)) << c.nom;
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_EQ(b->text(), QString::fromUtf8(c.libelle)) << c.nom;
      // Text boxes and push buttons carry -1, so only check boxes and radio buttons have their
      // tick compared.
      if (c.coche >= 0) {
        EXPECT_EQ(b->isChecked(), c.coche == 1) << c.nom;
      }
    }
  }
  // Labels and frames as the dialog shows them.
  QStringList textes;
  // Labels and frame titles are gathered without regard to order or place, then looked up one by
  // one.
  for (auto* l : d.f->findChildren<QLabel*>()) textes << l->text();
  for (auto* g : d.f->findChildren<QGroupBox*>()) textes << g->title();
  for (const char* attendu :
       {"Nombre maximum de noeuds :", "Nombre maximum d'arcs :", "Nombre maximum d'arc-valeurs :",
        "Epaisseur maximale du graphe :", "Les arcs", "Les noeuds", "L'image",
        "Arcs à prendre en compte lors du tracé du relief :",
        "Durée minimum nécessaire pour connecter des missions horaires : ", "Train-train :", "Urbain-train :",
        "Urbain-urbain : (bus, tram)", "Aérien :                 (temps de connexion avant le vol)", "minutes",
        "Algorithme des chemins minimaux", "Nombre de lettres à afficher", "Seuil d'affichage supérieur",
        "Seuil d'affichage inférieur  ", "Valuation des chemins minimaux", "Valuation de la circuité",
        "Séquences modales", "Logiciel d'édition de texte externe:"})
    EXPECT_TRUE(textes.contains(QString::fromUtf8(attendu))) << attendu;
  EXPECT_EQ(d.Texte("TpsConnexionMinimumFERUrbain")->toolTip(),
            QString::fromUtf8("Pour le cas où les deux modes partagent un même noeud"));
  EXPECT_EQ(d.Case("Flèches")->toolTip(),
            QString::fromUtf8("Concerne les arcs orientés mais aussi les flux orientés (arcs-valeurs)"));
}

TEST(frmOptions, ModesPresentsGriseLesSixFamillesSansChangerLeursValeurs) {
  TDialogueTest d;
  const char* familles[] = {"chkRedessTousModesRoute",        "chkRedessTousModesUrbains",
                            "chkRedessModesCollectifsUrbains", "chkRedessTousModesFerroviaires",
                            "chkRedessTGVSeulement",          "chkRedessAutoroute"};
  d.f->show();
  // TGV is ticked before Modes présents, so the test can show below that greying keeps the tick.
  d.Clique(d.Case("chkRedessTGVSeulement"));
  EXPECT_EQ(d.m.Options.chkRedessTGVSeulement, 1);
  d.Clique(d.Case("chkRedessModesPrésents"));
  // The raw value carries a leading space, so " 1" is compared and not "1".
  EXPECT_EQ(d.Brut("RedessModesPrésents"), " 1");
  for (const char* n : familles) EXPECT_FALSE(d.Case(n)->isEnabled()) << n;
  d.Clique(d.Case("chkRedessModesPrésents"));
  EXPECT_EQ(d.Brut("RedessModesPrésents"), " 0");
  for (const char* n : familles) EXPECT_TRUE(d.Case(n)->isEnabled()) << n;
  // Route starts ticked (per the start-value table) and TGV was ticked above; both survive being
  // greyed and enabled again.
  EXPECT_TRUE(d.Case("chkRedessTGVSeulement")->isChecked());
  EXPECT_TRUE(d.Case("chkRedessTousModesRoute")->isChecked());
  EXPECT_EQ(d.m.Options.chkRedessTGVSeulement, 1);
}

TEST(frmOptions, CasesAClesEcriventUnOuZero) {
  const char* cas[][2] = {{"chkRedessAfficheNoeuds", "RedessAfficheNoeuds"},
                          {"chkRedessAfficheNomsNoeuds", "RedessAfficheNomsNoeuds"},
                          {"chkRedessEffaceImage", "RedessEffaceImage"},
                          {"chkHorairesIdTrains", "IdTrains"}};
  // Each key gets a fresh dialog and file. All four boxes start ticked, so the first click writes
  // " 0" and the second writes " 1".
  for (const auto& c : cas) {
    TDialogueTest d;
    d.f->show();
    d.Clique(d.Case(c[0]));
    EXPECT_EQ(d.Brut(c[1]), " 0") << c[0];
    d.Clique(d.Case(c[0]));
    EXPECT_EQ(d.Brut(c[1]), " 1") << c[0];
  }
}

TEST(frmOptions, FlechesDeuxClicsReviennentALEtatDeDepart) {
  TDialogueTest d;
  // The display flag is set by hand before showing, so the first click is known to start from
  // ticked.
  d.m.Affichage.AfficheFleches = 1;
  d.f->show();
  QCheckBox* fleches = d.Case("Flèches");
  d.Clique(fleches);
  EXPECT_FALSE(fleches->isChecked());
  EXPECT_EQ(d.m.Affichage.AfficheFleches, 0);
  // Unticking also clears the arc-drawing copy of the flag, and the second click sets both copies
  // back.
  EXPECT_EQ(d.m.DessinArcs.AspectVisuelArcsFlèches, 0);
  EXPECT_EQ(d.Brut("Flèches"), " 0");
  d.Clique(fleches);
  EXPECT_TRUE(fleches->isChecked());
  EXPECT_EQ(d.m.Affichage.AfficheFleches, 1);
  EXPECT_EQ(d.m.DessinArcs.AspectVisuelArcsFlèches, 1);
  EXPECT_EQ(d.Brut("Flèches"), " 1");
}

TEST(frmOptions, SaisieDesLimitesEtDesSeuils) {
  TDialogueTest d;
  d.f->show();
  QLineEdit* noeuds = d.Texte("NbNoeudsMax");
  const std::string avant = d.Brut("NbNoeudsMax");
  // Emptied and retyped: nothing is written while the box holds no limit.
  d.Efface(noeuds);
  // Neither the file nor the model changes while the box is empty.
  EXPECT_EQ(d.Brut("NbNoeudsMax"), avant);
  EXPECT_EQ(d.m.NbNoeudsMax, 15000);
  d.Tape(noeuds, "2x");
  // The keystroke "2" wrote 2. The following "x" makes the text no number, so nothing more is
  // written, and the box still shows what was typed.
  EXPECT_EQ(d.Brut("NbNoeudsMax"), " 2") << "2 is a limit, 2x is not";
  EXPECT_EQ(noeuds->text(), "2x");
  d.Efface(noeuds);
  // Each keystroke writes its prefix: 2, 20, 200, 2000, then 20000.
  d.Tape(noeuds, "20000");
  EXPECT_EQ(d.Brut("NbNoeudsMax"), " 20000");
  EXPECT_EQ(d.m.NbNoeudsMax, 20000);
  EXPECT_EQ(noeuds->text(), "20000");

  // The thresholds write the text as typed at every keystroke; the drawing
  // waits for the test button or the next load.
  QLineEdit* sup = d.Texte("SeuilSupAffNoms");
  d.Efface(sup);
  d.Tape(sup, "12");
  // The threshold is written as typed, "12" with no leading space, while the model keeps 12000000
  // until the test button or the next load.
  EXPECT_EQ(d.Brut("SeuilAffichageSupPopu"), "12");
  EXPECT_EQ(d.m.Affichage.SeuilAffichageSupPopu, 12000000);

  // Default values put the limits back in the box, the file and the model together.
  d.Clique(d.C<QPushButton>("ValeursParDéfaut"));
  EXPECT_EQ(noeuds->text(), "15000");
  EXPECT_EQ(d.Brut("NbNoeudsMax"), " 15000");
  EXPECT_EQ(d.m.NbNoeudsMax, 15000);
}

TEST(frmOptions, LeModeleEtLesControlesDansLesDeuxSens) {
  TDialogueTest d;
  d.f->show();
  // Options in one group exclude each other: picking Dist2Tps clears Temps in the model, and
  // picking AlgoFloyd clears AlgoDijkstra.
  d.Clique(d.Option("Dist2Tps"));
  EXPECT_TRUE(d.m.Options.Dist2Tps);
  EXPECT_FALSE(d.m.Options.Temps);
  d.Clique(d.Option("AlgoFloyd"));
  EXPECT_TRUE(d.m.Options.AlgoFloyd);
  EXPECT_FALSE(d.m.Options.AlgoDijkstra);
  d.Clique(d.Option("AlgoDijkstraExact"));
  EXPECT_TRUE(d.m.Options.AlgoDijkstraExact);
  EXPECT_FALSE(d.m.Options.AlgoFloyd);
  d.Clique(d.Case("chkRDual"));
  EXPECT_EQ(d.m.Options.chkRDual, 1);
  QLineEdit* air = d.Texte("TpsConnexionMinimumAIR");
  d.Efface(air);
  d.Tape(air, "30");
  EXPECT_EQ(d.m.Options.TpsConnexionMinimumAIR, "30");

  // Other code sets the options (the valuation applied, the relief ticks):
  // the dialog shows them.
  d.m.Options.Dist2Tps = false;
  d.m.Options.ChapHeur = true;
  d.m.Options.chkRTrain = 1;
  d.m.Options.Onglet = 2;
  d.m.Options.AlgoDijkstraExact = false;
  d.m.Options.AlgoDijkstra = true;
  // ChargeControles copies the model into the controls, the current tab included, which is Onglet
  // set to 2 just above.
  d.f->ChargeControles();
  EXPECT_TRUE(d.Option("AlgoDijkstra")->isChecked());
  EXPECT_FALSE(d.Option("AlgoDijkstraExact")->isChecked());
  EXPECT_TRUE(d.Option("ChapHeur")->isChecked());
  EXPECT_FALSE(d.Option("Dist2Tps")->isChecked());
  EXPECT_TRUE(d.Case("chkRTrain")->isChecked());
  EXPECT_EQ(d.C<QTabWidget>("Onglet")->currentIndex(), 2);
  // Nothing was written by showing the values.
  EXPECT_EQ(d.Brut("Valuation"), "Temps");
}

// Closing by the title bar is cancelling: the dialog result says so and
// every value stays in the controls and the options, for the next showing.
TEST(frmOptions, FermerCommeAnnulerGardeLesValeurs) {
  struct {
    const char* comment;
    bool annule;
  } cas[] = {{"close", true}, {"btnAnnuler", true}, {"btnOK", false}};
  for (const auto& c : cas) {
    TDialogueTest d;
    // Annulation is cleared first, so a true result after closing can only come from the way the
    // dialog was closed.
    d.m.Annulation = false;
    d.f->show();
    d.Clique(d.Option("Distance"));
    d.Clique(d.Case("chkRAnamorphose"));
    QLineEdit* fer = d.Texte("TpsConnexionMinimumFER");
    d.Efface(fer);
    d.Tape(fer, "7");
    if (std::string(c.comment) == "close")
      d.f->close();
    else
      d.Clique(d.C<QPushButton>(c.comment));
    EXPECT_FALSE(d.f->isVisible()) << c.comment;
    EXPECT_FALSE(d.m.Options.Visible) << c.comment;
    EXPECT_EQ(d.m.Annulation, c.annule) << c.comment;
    // The same dialog object is shown again, so the controls checked are those the user edited.
    d.f->show();
    EXPECT_TRUE(d.m.Options.Visible);
    EXPECT_TRUE(d.Option("Distance")->isChecked()) << c.comment;
    EXPECT_TRUE(d.Case("chkRAnamorphose")->isChecked()) << c.comment;
    EXPECT_EQ(fer->text(), "7") << c.comment;
    EXPECT_TRUE(d.m.Options.Distance && d.m.Options.chkRAnamorphose == 1 && d.m.Options.TpsConnexionMinimumFER == "7")
        << c.comment;
  }
}

// A minimum below zero or beyond any number is refused as its box is left
// (Return also presses OK) and when OK is clicked: the message names the
// box, the box gets its text back and the dialog stays open.
TEST(frmOptions, MinimumsRefusesEnQuittantLaBoiteOuAOK) {
  struct {
    const char* boite;
    const char* tape;
    // Return in a box also presses OK, so both paths end in the same check.
    bool parEntree;  // else OK clicked
    const char* attendu;  // the text then in the box
    const char* message;  // "": none, and the dialog closes
  } cas[] = {
      {"TpsConnexionMinimumFER", "-5", true, "3",
       "La durée minimum \"Train-train\" doit être un nombre de minutes positif ou nul : \"-5\" ne convient pas."},
      {"TpsConnexionMinimumAIR", "1e999", false, "45",
       "La durée minimum \"Aérien\" doit être un nombre de minutes positif ou nul : \"1e999\" ne convient pas."},
      {"TpsConnexionMinimumUrbain", "0", true, "0", ""},
      {"TpsConnexionMinimumFERUrbain", "2.5", false, "2.5", ""},
  };
  // Each case starts on a fresh file. "-5" is below zero and "1e999" is past the range of a
  // double, so both are refused; "0" and "2.5" are accepted and the dialog closes.
  for (const auto& c : cas) {
    TDialogueTest d;
    d.f->show();
    QLineEdit* boite = d.Texte(c.boite);
    d.Efface(boite);
    d.Tape(boite, c.tape);
    if (c.parEntree) QTest::keyClick(boite, Qt::Key_Return);
    else d.Clique(d.C<QPushButton>("btnOK"));
    QApplication::processEvents();
    EXPECT_EQ(boite->text().toStdString(), c.attendu) << c.tape;
    // kBoitesMinimums pairs each box name with a pointer to the option text it fills, so the model
    // is checked for the box under test only.
    for (const TBoiteMinimum& b : kBoitesMinimums) {
      if (std::string(b.Nom) == c.boite) {
        EXPECT_EQ(d.m.Options.*b.Texte, c.attendu) << c.tape;
      }
    }
    // The dialog's messages go through the platform and are recorded in order, never shown.
    const std::vector<std::string> messages = d.t.plateforme.Textes();
    if (*c.message) {
      EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.tape;
      EXPECT_TRUE(d.f->isVisible()) << c.tape;
    } else {
      EXPECT_TRUE(messages.empty()) << c.tape;
      EXPECT_FALSE(d.f->isVisible()) << c.tape;
    }
  }
}

// A refused minimum whose box is left for another tab, by a click on the
// tab or by the keyboard, or for the next box: once the message is through,
// the tab bar and the page are both "Horaires", the tab remembered too, and
// the focus is back in the box, its text put back. The message runs events
// of its own meanwhile, as a modal box does. A text then accepted lets the
// user go where he was going.
TEST(frmOptions, MinimumRefuseEnChangeantDOngletRevientASaBoite) {
  // Index of the Horaires tab, by the tab order checked in FenetreOngletsEtBoutons.
  constexpr int kHoraires = 3;
  enum TFacon { OngletCheminsMinimaux, OngletGenerales, CtrlTab, BoiteSuivante };
  struct {
    TFacon facon;
    // For Tab within the page this is the Horaires tab itself, since the focus stays on that page.
    int ongletVise;  // where the box is left for
    const char* raison;
  } facons[] = {
      {OngletCheminsMinimaux, 6, "a click on a tab after it"},
      {OngletGenerales, 0, "a click on a tab before it"},
      {CtrlTab, 4, "Ctrl+Tab, the next tab"},
      {BoiteSuivante, kHoraires, "Tab, the next control of the page"},
  };
  // Every minimum box is tried, shown both modal and modeless, with each of the four ways of
  // leaving it.
  for (const TBoiteMinimum& b : kBoitesMinimums) {
    for (const bool modal : {false, true}) {
      for (const auto& f : facons) {
        const std::string cas = std::string(b.Court) + (modal ? ", modal, " : ", modeless, ") + f.raison;
        TDialogueTest d;
        // Events are run while the message is up, as a modal box's loop would, so a tab change
        // queued by the leaving click or key can land during the message.
        d.t.plateforme.pendantMessage = [] { QApplication::processEvents(); };
        auto* onglet = d.C<QTabWidget>("Onglet");
        QLineEdit* boite = d.Texte(b.Nom);
        // The text accepted before the attempt, which a refusal must put back in the box and in
        // the options.
        const std::string accepte = d.m.Options.*b.Texte;
        auto quitte = [&] {
          if (f.facon == CtrlTab) {
            QTest::keyClick(boite, Qt::Key_Tab, Qt::ControlModifier);
          } else if (f.facon == BoiteSuivante) {
            QTest::keyClick(boite, Qt::Key_Tab);
          } else {
            QTabBar* barre = onglet->tabBar();
            // The click lands on the middle of the target tab's rectangle in the tab bar.
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(f.ongletVise).center());
          }
          QApplication::processEvents();
        };
        auto essaie = [&] {
          // Every attempt starts from the Horaires page, laid out before typing.
          onglet->setCurrentIndex(kHoraires);
          QApplication::processEvents();
          d.Efface(boite);
          d.Tape(boite, "-5");
          quitte();
          const std::string message = "La durée minimum \"" + std::string(b.Court) +
                                      "\" doit être un nombre de minutes positif ou nul : \"-5\" ne convient pas.";
          EXPECT_EQ(d.t.plateforme.Textes(), std::vector<std::string>{message}) << cas;
          EXPECT_EQ(onglet->tabBar()->currentIndex(), kHoraires) << cas;
          EXPECT_EQ(onglet->currentWidget(), onglet->widget(kHoraires)) << cas;
          EXPECT_TRUE(onglet->widget(kHoraires)->isVisible()) << cas;
          EXPECT_EQ(d.m.Options.Onglet, kHoraires) << cas;
          EXPECT_TRUE(boite->hasFocus()) << cas;
          EXPECT_EQ(boite->text().toStdString(), accepte) << cas;
          EXPECT_EQ(d.m.Options.*b.Texte, accepte) << cas;
          // Retyped, as the selected text invites, the box is left at last.
          QTest::keyClicks(boite, QStringLiteral("4"));
          quitte();
          // "4" is accepted: the message count stays at one, and the tab or control the user aimed
          // for is reached.
          EXPECT_EQ(d.t.plateforme.messages.size(), 1u) << cas;
          EXPECT_EQ(onglet->tabBar()->currentIndex(), f.ongletVise) << cas;
          EXPECT_EQ(onglet->currentWidget(), onglet->widget(f.ongletVise)) << cas;
          EXPECT_EQ(d.m.Options.*b.Texte, "4") << cas;
        };
        // Montre(true) blocks in the dialog's own loop, so the attempt runs from a zero-delay
        // timer inside it, and reject ends that loop. Montre(false) returns at once.
        if (modal) {
          QTimer::singleShot(0, [&] {
            essaie();
            d.f->reject();
          });
          d.f->Montre(true);
        } else {
          d.f->Montre(false);
          essaie();
          d.f->hide();
        }
      }
    }
  }
}

TEST(frmOptions, RemplisLaMatriceSousLeSablierEtParcourir) {
  TDialogueTest d;
  d.f->show();
  d.Clique(d.Option("Distance"));
  std::string valuationVue;
  int sablier = -1;
  // The matrix filler is replaced so the test can record what it sees: the valuation picked just
  // before, and the busy-cursor depth while it runs.
  d.f->ChoisitValuation = [&](TModele& m) {
    valuationVue = m.Options.Distance ? "Distance" : "?";
    sablier = d.t.plateforme.profondeurSablier;
  };
  d.Clique(d.C<QPushButton>("RemplisArcsMini"));
  EXPECT_EQ(valuationVue, "Distance");
  // The busy cursor is held (depth 1) during the call and released afterwards (depth 0).
  EXPECT_EQ(sablier, 1);
  EXPECT_EQ(d.t.plateforme.profondeurSablier, 0);

  // The queued answer is what the platform's file chooser returns for Parcourir...
  d.t.plateforme.reponsesFichier.push_back(std::string("/usr/bin/gedit"));
  d.Clique(d.C<QPushButton>("Command1"));
  EXPECT_EQ(d.Texte("EditeurTexteExterne")->text(), "/usr/bin/gedit");
  EXPECT_EQ(d.Brut("EditeurTexteExterne"), "/usr/bin/gedit");
  ASSERT_EQ(d.t.plateforme.choixFichiers.size(), 1u);
  EXPECT_EQ(d.t.plateforme.choixFichiers[0].titre, "Editeur de texte...");
}

TEST(frmOptions, OptionsRechargeLeFichierEtOuvreSurLeDernierOnglet) {
  TDialogueTest d;
  // The menu commands are registered on the model's command table with this dialog as the one they
  // open.
  InstalleCommandesOptions(d.m, *d.f);
  // Tab 3 is chosen before the file is edited, and menOptions is expected to open on it.
  d.m.Options.Onglet = 3;
  // Edited by hand while the program runs.
  d.dossier.Ecrit("vyrzek.ini",
                  "[Général]\r\nNbNoeudsMax=777\r\nEditeurTexteExterne=kate\r\n[Affichage]\r\nFlèches= 0\r\n"
                  "RedessEffaceImage= 0\r\nNbLettres=9\r\n[Horaires]\r\nIdTrains= 0\r\n");
  int ongletVu = -1;
  QString noeudsVus, editeurVu, lettresVues;
  bool effaceVu = true, idTrainsVu = true, flechesVues = true;
  // menOptions waits on the dialog, so the controls are read from inside its loop and accept ends
  // the wait.
  QTimer::singleShot(0, [&] {
    ongletVu = d.C<QTabWidget>("Onglet")->currentIndex();
    noeudsVus = d.Texte("NbNoeudsMax")->text();
    editeurVu = d.Texte("EditeurTexteExterne")->text();
    lettresVues = d.Texte("texteNbLettres")->text();
    effaceVu = d.Case("chkRedessEffaceImage")->isChecked();
    idTrainsVu = d.Case("chkHorairesIdTrains")->isChecked();
    flechesVues = d.Case("Flèches")->isChecked();
    d.f->accept();
  });
  ASSERT_TRUE(d.m.Commandes.Execute("menOptions"));
  EXPECT_EQ(ongletVu, 3);
  EXPECT_EQ(noeudsVus, "777");
  EXPECT_EQ(editeurVu, "kate");
  // NbLettres=9 in the file shows as " 9", with the leading space the dialog adds.
  EXPECT_EQ(lettresVues, " 9");
  EXPECT_FALSE(effaceVu);
  EXPECT_FALSE(idTrainsVu);
  EXPECT_FALSE(flechesVues);

  // The other openers choose their tab; the name thresholds do not wait.
  QTimer::singleShot(0, [&] {
    ongletVu = d.C<QTabWidget>("Onglet")->currentIndex();
    d.f->reject();
  });
  // The valuation command also waits, on tab 6, and returns only after the reject above.
  ASSERT_TRUE(d.m.Commandes.Execute("menChangerValuation"));
  EXPECT_EQ(ongletVu, 6);
  // The name thresholds open on tab 5 without waiting: Execute returns with the dialog still shown
  // and not modal.
  ASSERT_TRUE(d.m.Commandes.Execute("menOptionsAffichageNoms"));
  EXPECT_TRUE(d.f->isVisible());
  EXPECT_FALSE(d.f->isModal());
  EXPECT_EQ(d.C<QTabWidget>("Onglet")->currentIndex(), 5);
  d.f->hide();
}

}  // namespace

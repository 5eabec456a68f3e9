// The hidden analysis window's menus and commands: its tree as designed,
// where each item leads, and its own variants of the main window's
// commands.
#include "display/commandes_zek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "display/configuration_graphe.h"
#include "display/menus_zek.h"
#include "indicators/commandes_criteres.h"
#include "indicators/reseau_nodal.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"

namespace {

// Depth, name, caption, and the design state when it is not the usual one.
std::string Arbre(TModele& m) {
  // The depth is found by following Parent names up the tree until an empty one. This relies on
  // every named parent being present in the tree. For example, menDébitsHoraires → menTempsDébit →
  // menFichiers gives depth 2, which is four spaces of indent.
  std::string s;
  for (const TElementMenu& e : ArbreMenusZek()) {
    int profondeur = 0;
    for (std::string p = e.Parent; !p.empty(); ++profondeur)
      p = std::find_if(ArbreMenusZek().begin(), ArbreMenusZek().end(), [&](const TElementMenu& x) {
            return x.Nom == p;
          })->Parent;
    // The state is read under the Zek name, so a main-window item with the same name cannot change
    // the printed flags.
    const TEtatMenu& etat = m.Menus.Etat(NomZek(e.Nom));
    s += std::string(2 * profondeur, ' ') + (e.EstSeparateur() ? "-" : e.Nom + " \"" + e.Caption + "\"") +
         (etat.Enabled ? "" : " disabled") + (etat.Visible ? "" : " hidden") + "\n";
  }
  return s;
}

TEST(MenusZek, ArbreCommeDessine) {
  TModeleTest t;
  InstalleCommandesZek(t.m);
  EXPECT_EQ(Arbre(t.m), R"arbre(menFichiers "&Fichiers"
  menOuvrir "&Ouvrir... "
  menNoeudsEtArcs "&Espace... " disabled
  menReseaux "&Paramètres du graphe..."
  -
  menTestValiditéFichiers "&Tester la validité des fichiers"
  -
  menChangerValuation "&Changer la valuation (temps par défaut)..."
  menTempsDébit "&Calculer le temps en fonction de la congestion routière"
    menDébitsHoraires "Débits &Horaires"
    menDébitsJournaliers "Débits &Journaliers..."
  menConnexionsNodales "Ajouter un temps moyen de connexion nodale"
  -
  menEditNoeuds "Enregistrer les &noeuds sous..."
  menEditArcs "Enregistrer les &arcs sous..."
  -
  menZooms "&Zoom"
    menNodal "&Nodal..."
    menNodalInv "Nodal &Inverse..."
    menMultinodal "&Multinodal..."
    menMultinodalInv "Multinodal I&nverse..."
  -
  menQuitter "&Quitter"
menIndicateursN "&Noeuds"
  menNodalité "&Nodalité"
    menRéseauxNodalité "&Réseaux..."
    -
    menCalculNodalité "&Calcul..."
  menChemins "&Chemins minimaux"
    menCalculCheMin "&Calcul"
      menUneFois "&Une fois"
      menAdaptationFloydPL "&Transport routier de marchandises"
      menHoraireContrainteDépart "Contrainte sur l'heure de &départ..."
      menHoraireContrainteArrivée "Contrainte sur l'heure d'&arrivée..."
      menCheminsSurIntervalleHoraire "Tous les &chemins sur intervalle horaire..."
      menTMSurIntervalleHoraire "Temps &minimaux sur intervalle horaire..."
    menRécupTracés "&Tracés"
    -
    menVisuMatChMin "&Edition..."
  menGravit "&Attractions"
    menParamétrageGravit "&Paramétrage..."
    menOptionsGravit "&Options..."
    menDémarrageGravit "&Démarrage"
    menEditionFichGravit "&Edition..."
  menCircuité "&Circuité"
    menValuation "&Valuation..."
    menCalculCircuite "&Calcul"
      menLCK_LE "Ecart au vol d'oiseau : minimisation du kilométrage"
      menLCK_LECK "      Dont sinuosité"
      menLECK_LE "      Dont enchaînements d'arcs"
      -
      menLCT_LE "Ecart au vol d'oiseau : minimisation du temps de parcours"
      menLCT_LECT "      Dont sinuosité"
      menLECT_LE "      Dont enchaînements d'arcs"
      -
      menLCT_LCK "Ecart entre les logiques temporelle et kilométrique"
  menVitMoy "&Accessibilité en vitesse moyenne"
    menVitMoyEff "&Vitesse moyenne effective"
      menMinTemps "Minimisation : &Temps"
      menMinKm "Minimisation : &Km"
    menMoyVitMoy "&Moyenne des vitesses moyennes"
      menMinTemps2 "Minimisation : &Temps"
      menMinKm2 "Minimisation : &Km"
    menVitMoyEucl "&Vitesse moyenne euclidienne"
      menMinTemps3 "Minimisation : &Temps"
      menMinKm3 "Minimisation : &Km"
  menAccessContrainte "&Accessibilité sous contrainte"
    menNoeudProche "&Noeud le plus proche..."
    menLoiTormel "&Loi 95-115 : critères d'accessibilité"
      menValeursNodales "&Valeurs nodales"
        menTormelLongueurs "&Longueurs (50 km)"
        menTormelTemps "&Temps (45 min)"
      menRespectCritères "&Respect des critères (50 km/45 min)"
  menConnexions "&Connexions"
  menHomogénéité "&Homogénéité"
  menHiérarchNoeuds "&Hiérarchisation des noeuds par suppression"
  menPerteTpsNod "&Perte de temps nodale"
  menPerteVitMoyEucl "Perte vit moy euclidienne"
menArcs "&Liens"
  menVisuMatArcsMin "&Arcs minimaux"
  menHiérarc "&Hiérarchisation des arcs"
    menDestructionRes "Par &destruction du réseau"
    menProductionRes "Par &production de réseau"
  menCongLoc "&Congestion locale"
  menAfficheVitRéelle "&Vitesse réelle"
  menDistance "&Distance"
    menOptionsDistance "&Options..."
    menDémarrageDistance "&Démarrage"
  menAffectation "&Affectation"
    menDémarrage "&Démarrage"
    menEdition "&Edition"
menIndicateursG "&Réseaux"
  menConnectivité "&Connectivité"
    menAlpha "&Indice Alpha"
  menDispersion "&Dispersion"
    menSomChem "&Somme des plus courts chemins"
  mencongglob "&Congestion globale"
  menPerteTpsGlob "Perte de temps globale"
  menPerteVitMoyGlobale "Perte de vit. moy. euclid. globale"
OLEExcel "OLE Excel" hidden
menAide "&?"
  menAPropos "&A propos de ZEK"
  menPrintConfig "&Imprimer Configuration"
)arbre");
  // Zek's copy of menNoeudsEtArcs is disabled, while the main window's item of that name stays
  // enabled.
  EXPECT_TRUE(t.m.Menus.EstActif("menNoeudsEtArcs")) << "the main window's item of that name is not touched";
}

// Zek's variants, and the two path commands that enable Zek's own items.
const std::set<std::string> kPropres = {
    "menOuvrir",         "menTestValiditéFichiers", "menChangerValuation", "menUneFois",
    "menAdaptationFloydPL", "menCheminsSurIntervalleHoraire", "menTMSurIntervalleHoraire", "menRécupTracés",
    "menVisuMatChMin",   "menEditNoeuds",           "menEditArcs",         "menTormelLongueurs",
    "menTormelTemps",    "menValuation",            "menQuitter",          "menAPropos",
};
// Designed without a command, whatever the main window runs under the name.
const std::set<std::string> kSansCommande = {"menMultinodalInv", "menProductionRes", "OLEExcel"};

TEST(MenusZek, ChaqueElementVaOuIlDoit) {
  TModeleTest t;
  InstalleCommandesZek(t.m);
  // The window registers "&Quitter", which ends the program.
  for (const std::string& nom : kPropres)
    EXPECT_EQ(t.m.Commandes.Existe(NomZek(nom)), nom != "menQuitter") << nom;

  // Stand-ins under every name in both places record where a click goes.
  std::vector<std::string> journal;
  for (const TElementMenu& e : ArbreMenusZek()) {
    t.m.Commandes.Definit(e.Nom, [&journal, n = e.Nom] { journal.push_back("VyrZek " + n); });
    t.m.Commandes.Definit(NomZek(e.Nom), [&journal, n = e.Nom] { journal.push_back("Zek " + n); });
  }
  for (const TElementMenu& e : ArbreMenusZek()) {
    journal.clear();
    ExecuteCommandeZek(t.m, e.Nom);
    std::vector<std::string> attendu;
    // Submenus, separators and items designed without a command must run nothing. Zek's own
    // variants go to the Zek name. Every other item falls through to the main window's command of
    // the same name.
    if (e.SousMenu || e.EstSeparateur() || kSansCommande.count(e.Nom)) {
    } else if (kPropres.count(e.Nom)) {
      attendu = {"Zek " + e.Nom};
    } else {
      attendu = {"VyrZek " + e.Nom};
    }
    EXPECT_EQ(journal, attendu) << e.Nom;
  }
  // Opening "&Liens" runs nothing, though the main window's "&Arcs" shares the name.
  EXPECT_EQ(RouteMenuZek("menArcs"), TRouteZek::Aucune);
}

//   1 --- 2 --- 3     roads, 10 km and 10 min each
struct TZekTest : TGrapheTest {
  TDossierTemporaire dossier;
  TZekTest() : TGrapheTest(3) {
    // The settings file and working folder both live in the temporary folder, so written files can
    // be checked and are removed with it.
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    m.RepertoireTravail = dossier.Chemin();
    m.Options.EditeurTexteExterne = "editeur";
    Arc(1, 2, 7);
    Arc(2, 3, 7);
    // The commands are installed last, after the two arcs exist.
    InstalleCommandesZek(m);
  }
};

TEST(CommandesZek, CalculsActiventLesElementsDeZek) {
  const char* const resultats[] = {"menRécupTracés", "menVisuMatChMin", "menGravit", "menConnexions"};
  for (const bool pl : {false, true}) {
    TZekTest t;
    for (const char* nom : resultats) {
      // The result items start disabled under both names, so the run must enable Zek's copies and
      // leave the main window's copies untouched.
      t.m.Menus.Active(nom, false);
      t.m.Menus.Active(NomZek(nom), false);
    }
    int dialogues = 0;
    t.m.FormCM.Services.Montre = [&] { ++dialogues; };
    ExecuteCommandeZek(t.m, pl ? "menAdaptationFloydPL" : "menUneFois");
    EXPECT_EQ(t.m.AdaptationPL, pl);
    // Two 10-unit arcs give 20 from node 1 to node 3, which proves the computation ran.
    EXPECT_EQ(t.m.Chemins.CheMin(1, 3).Valeur, 20) << "the paths were computed";
    for (const char* nom : resultats) {
      EXPECT_TRUE(t.m.Menus.EstActif(NomZek(nom))) << nom;
      EXPECT_FALSE(t.m.Menus.EstActif(nom)) << "the main window's " << nom;
    }
    EXPECT_EQ(dialogues, 0) << "no results dialog after the run";
  }
}

TEST(CommandesZek, EditionMontreLesResultatsSansToucherALaSouris) {
  TZekTest t;
  int dialogues = 0;
  t.m.FormCM.Services.Montre = [&] { ++dialogues; };
  t.m.Souris.SelectionNoeudsCM = false;
  t.m.Souris.SelectionNoeudsHoraires = true;
  int boutons = 0;
  t.m.Commandes.BoutonBarreDOutils = [&](int) { ++boutons; };
  // Showing the results opens the dialog once, presses no toolbar button and leaves both mouse
  // selection flags as they were.
  ExecuteCommandeZek(t.m, "menVisuMatChMin");
  EXPECT_EQ(dialogues, 1);
  EXPECT_EQ(boutons, 0);
  EXPECT_FALSE(t.m.Souris.SelectionNoeudsCM);
  EXPECT_TRUE(t.m.Souris.SelectionNoeudsHoraires);
}

TEST(CommandesZek, OuvrirChargeLesDeuxFichiersChoisis) {
  const std::string noeuds = std::string(VYR_TEST_DATA) + "/graphe/noeuds.dat";
  const std::string arcs = std::string(VYR_TEST_DATA) + "/graphe/arcs.dat";
  const char* const elements[] = {"menReseaux", "menTestValiditéFichiers", "menNodalité",
                                  "menZooms",   "menIndicateursN",        "menIndicateursG"};
  struct {
    std::optional<std::string> noeuds, arcs;
    bool charge;
    const char* raison;
  } const cas[] = {
      {std::nullopt, arcs, false, "nodes cancelled: the arc file is still asked for, then nothing changes"},
      {noeuds, std::nullopt, false, "arcs cancelled"},
      {noeuds, arcs, true, "both chosen: that graph is the one loaded"},
  };
  for (const auto& c : cas) {
    TZekTest t;
    t.m.FichierNoeuds = "n-avant.dat";
    t.m.FichierArcs = "a-avant.dat";
    t.m.ConfigurationGraphe.FichierNoeudsACharger = "n-choisi-avant.dat";
    t.m.ConfigurationGraphe.FichierArcsACharger = "a-choisi-avant.dat";
    for (const char* nom : elements) t.m.Menus.Active(nom, false);
    t.m.Dialogues.Reseaux.ResOkVisible = true;
    InstalleConfigurationGraphe(t.m);
    // The scripted answers are consumed in order: the node chooser first, then the arc chooser.
    t.plateforme.reponsesFichier = {c.noeuds, c.arcs};
    ExecuteCommandeZek(t.m, "menOuvrir");
    // Both choosers are always asked, even when the first is cancelled.
    ASSERT_EQ(t.plateforme.choixFichiers.size(), 2u) << c.raison;
    EXPECT_EQ(t.plateforme.choixFichiers[0].titre, "Fichier des noeuds...");
    EXPECT_EQ(t.plateforme.choixFichiers[1].titre, "Fichier des arcs...");
    const TConfigurationGraphe& g = t.m.ConfigurationGraphe;
    if (!c.charge) {
      // A cancel keeps the 3-node graph, the old loaded names, the old pending names, the disabled
      // items and the visible OK button of the networks dialog.
      EXPECT_EQ(t.m.NbNoeuds, 3) << c.raison;
      EXPECT_EQ(t.m.FichierNoeuds, "n-avant.dat") << c.raison;
      EXPECT_EQ(g.FichierNoeudsACharger, "n-choisi-avant.dat") << c.raison;
      EXPECT_EQ(g.FichierArcsACharger, "a-choisi-avant.dat") << c.raison;
      EXPECT_FALSE(t.m.Menus.EstActif("menZooms")) << c.raison;
      EXPECT_TRUE(t.m.Dialogues.Reseaux.ResOkVisible) << c.raison;
      continue;
    }
    // The test data holds 6 nodes. Loading it records the names in three places, enables the graph
    // items and hides the networks OK button.
    EXPECT_EQ(t.m.NbNoeuds, 6);
    EXPECT_EQ(t.m.FichierNoeuds, noeuds);
    EXPECT_EQ(t.m.FichierArcs, arcs);
    EXPECT_EQ(g.FichierNoeudsACharger, noeuds);
    EXPECT_EQ(g.FichierArcsACharger, arcs);
    EXPECT_EQ(g.Zek.Texte("FichNoeudsNivn"), noeuds) << "the panel names the files loaded";
    EXPECT_TRUE(t.m.DonneesChargees);
    for (const char* nom : elements) EXPECT_TRUE(t.m.Menus.EstActif(nom)) << nom;
    EXPECT_FALSE(t.m.Dialogues.Reseaux.ResOkVisible);
  }
}

TEST(CommandesZek, TestDeValiditeSurGrapheSain) {
  TZekTest t;
  ExecuteCommandeZek(t.m, "menTestValiditéFichiers");
  ASSERT_FALSE(t.plateforme.messages.empty());
  const TMessageMontre& r = t.plateforme.messages.back();
  // On a graph with no doubles, isolated nodes or loops, the report shows five zero counts, and
  // the node and arc counts stay at 3 and 2.
  EXPECT_EQ(r.texte,
            "Nombre de noeuds doubles éliminés :  0\n"
            "Nombre de noeuds isolés éliminés :  0\n"
            "Nombre de boucles éliminées :  0\n"
            "Nombre d'arcs doubles éliminés :  0\n"
            "Nombre d'arcs déconnectés éliminés :  0");
  EXPECT_EQ(r.titre, "Résultats du test de validité des fichiers...");
  EXPECT_EQ(r.icone, TIcone::Information);
  EXPECT_EQ(t.m.NbNoeuds, 3);
  EXPECT_EQ(t.m.NbArcs, 2);
}

//   1 "N1"   2 "N1" again (code 1)   3   4 (isolated)   5
//   arcs 1 -> 3, 3 -> 2 (the double), 3 -> 5
TEST(CommandesZek, TestDeValiditeLaisseUnOrdreDeDessinSansNoeudDisparu) {
  TZekTest t;
  // The fixture's graph is cleared down to the unused slot 0 before five nodes are rebuilt by
  // hand.
  t.m.NbArcs = 0;
  t.m.Arcs.resize(1);
  t.m.Noeuds.resize(1);
  for (int i = 1; i <= 5; ++i) {
    TNoeud n;
    n.Nom = "N" + std::to_string(i);
    n.Code = i;
    n.X = static_cast<float>(10 * i);
    n.Y = static_cast<float>(i);
    t.m.Noeuds.push_back(n);
  }
  t.m.NbNoeuds = 5;
  t.m.Noeuds[2].Code = 1;
  t.m.Noeuds[2].Nom = "N1";
  // The drawing order is reversed, so removed nodes have to be taken out of the middle of the
  // list.
  t.m.OrdreNoeuds = {0, 5, 4, 3, 2, 1};
  t.Arc(1, 3, 7);
  t.Arc(3, 1, 7);
  // This re-points the second arc at node 2, the duplicate of code 1.
  t.m.Arcs[2].IndiceVers = 2;
  t.Arc(3, 5, 7);
  // Yes to every question, as the scripted platform answers by default.
  ExecuteCommandeZek(t.m, "menTestValiditéFichiers");
  // Removing the duplicate and the isolated node 4 leaves 5 − 2 = 3 nodes.
  ASSERT_EQ(t.m.NbNoeuds, 3);
  ASSERT_EQ(t.m.OrdreNoeuds.size(), 4u);
  std::vector<int16_t> ordre(t.m.OrdreNoeuds.begin() + 1, t.m.OrdreNoeuds.end());
  std::sort(ordre.begin(), ordre.end());
  EXPECT_EQ(ordre, (std::vector<int16_t>{1, 2, 3})) << "each node drawn once, none that is gone";
  // After renumbering, every remaining arc's indices must point at nodes whose codes equal the
  // arc's stored codes.
  for (int32_t i = 1; i <= t.m.NbArcs; ++i) {
    EXPECT_EQ(t.m.Noeuds[t.m.Arcs[i].IndiceDe].Code, t.m.Arcs[i].dblCodeDe) << i;
    EXPECT_EQ(t.m.Noeuds[t.m.Arcs[i].IndiceVers].Code, t.m.Arcs[i].dblCodeVers) << i;
  }
}

TEST(CommandesZek, ChangerLaValuation) {
  const char* const horaires[] = {"menHoraireContrainteArrivée", "menHoraireContrainteDépart",
                                  "menCheminsSurIntervalleHoraire", "menTMSurIntervalleHoraire", "menCMHoraires"};
  struct {
    bool TOptions::*option;
    bool annule;
    const char* valuation;
    // Arc 1 gets length 7 and time 13 below, so the matrix value shows which valuation was used to
    // build it.
    float arc12;  // the minimal-arc matrix built for the valuation; -1 not looked at
    const char* raison;
  } const cas[] = {
      {&TOptions::Distance, false, "Distance", 7, "the lengths"},
      {&TOptions::Temps, false, "Temps", 13, "the times, and the connections offered"},
      {&TOptions::Dist2Tps, false, "Distance2Temps", -1, "two values"},
      {&TOptions::ChapHeur, false, "Horaires", -1, "the timetable items shown, \"Une fois\" hidden"},
      {&TOptions::ChapHeurJour, false, "JoursEtHeures", -1, "days and hours"},
      {&TOptions::Distance, true, "Horaires", -1, "\"Annuler\": nothing changes"},
  };
  for (const auto& c : cas) {
    TZekTest t;
    t.m.Arcs[1].Longueur = 7;
    t.m.Arcs[1].Temps = 13;
    // Every case starts from "Horaires", with the timetable items shown, "Une fois" hidden,
    // menConnexions disabled and menConnexionsNodales enabled, so each change is visible.
    t.m.Valuation = "Horaires";
    t.m.Options.Temps = false;
    for (const char* nom : horaires) t.m.Menus.Montre(nom, true);
    t.m.Menus.Montre("menUneFois", false);
    t.m.Menus.Active("menConnexions", false);
    t.m.Menus.Active("menConnexionsNodales", true);
    int montres = 0;
    t.m.Commandes.Definit("frmOptions", [&] {
      ++montres;
      t.m.Options.*c.option = true;
      if (c.annule) t.m.Annulation = true;
    });
    ExecuteCommandeZek(t.m, "menChangerValuation");
    EXPECT_EQ(montres, 1);
    EXPECT_EQ(t.m.Valuation, c.valuation) << c.raison;
    const bool horaire = t.m.Valuation == "Horaires";
    // The timetable items are visible only under "Horaires", and "Une fois" is visible only
    // otherwise.
    for (const char* nom : horaires) EXPECT_EQ(t.m.Menus.EstVisible(nom), horaire) << c.raison << ": " << nom;
    EXPECT_EQ(t.m.Menus.EstVisible("menUneFois"), !horaire) << c.raison;
    EXPECT_EQ(t.m.Menus.EstActif("menConnexions"), t.m.Valuation == "Temps") << c.raison;
    EXPECT_EQ(t.m.Menus.EstActif("menConnexionsNodales"), t.m.Valuation != "Distance") << c.raison;
    if (c.arc12 >= 0) {
      EXPECT_EQ(t.m.Chemins.MatArcsMin(1, 2).Valeur, c.arc12) << c.raison;
    }
    // Changing the valuation must not write the settings file.
    EXPECT_FALSE(std::filesystem::exists(t.dossier / "vyrzek.ini")) << "the settings keep their valuation";
  }
}

TEST(CommandesZek, ValuationDeLaCircuiteMontreSeulementLesOptions) {
  TZekTest t;
  t.m.Valuation = "Temps";
  t.m.Options.Temps = false;
  t.m.Options.Distance = true;
  int montres = 0;
  t.m.Commandes.Definit("frmOptions", [&] { ++montres; });
  // The circuity valuation item only shows the options. Although the Distance flag is raised, the
  // valuation stays "Temps".
  ExecuteCommandeZek(t.m, "menValuation");
  EXPECT_EQ(montres, 1);
  EXPECT_EQ(t.m.Valuation, "Temps");
}

TEST(CommandesZek, EnregistrerSousPrendLeNomParDefautEtDemandeAvantDeRemplacer) {
  struct {
    const char* item;
    std::string TModele::*ecrit;
    const char* defaut;
  } const cas[] = {
      {"menEditNoeuds", &TModele::FichierNoeudsEcrit, "n000.dat"},
      {"menEditArcs", &TModele::FichierArcsEcrit, "a000.dat"},
  };
  for (const auto& c : cas) {
    TZekTest t;
    // Nothing written yet: the main window's default name in the working folder.
    ExecuteCommandeZek(t.m, c.item);
    // With no earlier name, the file is written under the default name in the working folder and
    // opened with the external editor.
    const std::string chemin = t.dossier / c.defaut;
    EXPECT_TRUE(std::filesystem::exists(chemin)) << c.item;
    EXPECT_EQ(t.m.*c.ecrit, chemin);
    ASSERT_EQ(t.plateforme.lancements.size(), 1u);
    EXPECT_EQ(t.plateforme.lancements[0].arguments.at(0), chemin);

    // The name a reload left, replaced only when the user says so.
    t.m.*c.ecrit = "ecrit.dat";
    t.dossier.Ecrit("ecrit.dat", "garde");
    // The first answer, Non, keeps the existing "garde" contents. The next answer, Oui, overwrites
    // them.
    t.plateforme.reponsesMsgBox = {TReponse::Non};
    ExecuteCommandeZek(t.m, c.item);
    ASSERT_FALSE(t.plateforme.messages.empty());
    EXPECT_EQ(t.plateforme.messages.back().texte,
              "Le fichier " + (t.dossier / "ecrit.dat") + " existe déjà.\rVoulez-vous le remplacer ?");
    EXPECT_EQ(t.dossier.Lit("ecrit.dat"), "garde");
    t.plateforme.reponsesMsgBox = {TReponse::Oui};
    ExecuteCommandeZek(t.m, c.item);
    EXPECT_NE(t.dossier.Lit("ecrit.dat"), "garde");
  }
}

// A road from a motorway node 1 to node 2, 10 km and 20 min.
TEST(CommandesZek, LongueursEcritLesDeuxFichiersEtGardeLaDistance) {
  TReseauNodal t(2);
  TDossierTemporaire d;
  t.m.RepertoireTravail = d.Chemin();
  t.m.Options.EditeurTexteExterne = "editeur";
  // Node 2 is linked to node 1 by a road of 10 km and 20 min.
  t.Arc(1, 901, kAutoroute);
  t.ArcValue(1, 2, kRoute, 10, 20);
  InstalleCommandesZek(t.m);
  t.m.Valuation = "Temps";
  // The lengths item switches the valuation to "Distance" and writes two files in the working
  // folder. The times item switches it back to "Temps".
  ExecuteCommandeZek(t.m, "menTormelLongueurs");
  EXPECT_EQ(t.m.Valuation, "Distance");
  EXPECT_TRUE(std::filesystem::exists(d / "NoeudVal.dat"));
  EXPECT_TRUE(std::filesystem::exists(d / "CoulNVal.dat"));
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{0, 1})) << "node 2's nearest place is node 1, a road one";
  ExecuteCommandeZek(t.m, "menTormelTemps");
  EXPECT_EQ(t.m.Valuation, "Temps");
}

TEST(CommandesZek, IntervallesHorairesGardentOuEffacentLesDrapeaux) {
  TZekTest t;
  int runs = 0;
  t.m.CalculChemins.Services.LanceCheminsMinimauxHoraires = [&](TModele& m) {
    ++runs;
    EXPECT_TRUE(m.AnalyseReseau.ContrainteDepart) << "the departure constraint still set";
    return true;
  };
  t.m.Valuation = "Horaires";
  t.m.Options.ChapHeur = false;
  t.m.AnalyseReseau.ContrainteDepart = true;
  // With the timetable option unchecked, the command runs nothing. Once the option is checked, it
  // runs exactly once and leaves the constraint in place.
  ExecuteCommandeZek(t.m, "menCheminsSurIntervalleHoraire");
  EXPECT_EQ(runs, 0) << "without the timetable valuation chosen nothing runs";
  t.m.Options.ChapHeur = true;
  ExecuteCommandeZek(t.m, "menCheminsSurIntervalleHoraire");
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(t.m.AnalyseReseau.ContrainteDepart);
}

}  // namespace

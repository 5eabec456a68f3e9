/*
 * Tests loading a node file and an arc file into the model: counts, status panels, the file names
 * saved to the settings, arc orientation, the mode census, menus enabled, the progress bar and
 * hourglass, and reload. The fixture replaces every loading service and the window observer with
 * recorders that append a name to a trace, so the exact order of display steps can be compared.
 * Failed loads, whether from missing files, a failed allocation or a file gone before a reload,
 * must leave the graph, settings, panels and menus as they were. One case times a load of 100000
 * arcs.
 */
#include "model/chargement.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "editing/primitives_graphe.h"
#include "model/reglages.h"
#include "platform/texte.h"
#include "support/echec_allocation.h"
#include "support/modele_test.h"
#include "support/reseau_genere.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed at the end.
struct TDossierTemporaire {
  // Named from the steady clock's tick count so each fixture gets its own folder.
  fs::path chemin;
  TDossierTemporaire() {
    chemin = fs::temp_directory_path() /
             ("vyr_chargement_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(chemin);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~TDossierTemporaire() {
    std::error_code e;
    fs::remove_all(chemin, e);
  }
  std::string operator/(const std::string& nom) const { return (chemin / nom).string(); }
};

// Four towns: a two-way road A-B, a pair of one-way streets B-C, a lone
// one-way street C-D and, when asked, a timetabled train A->D.
struct TReseauQuatreVilles {
  std::string noeuds, arcs;
  // Both files are written at construction into the given folder, so they live as long as that
  // folder.
  TReseauQuatreVilles(const TDossierTemporaire& d, bool train) : noeuds(d / "n4.dat"), arcs(d / "a4.dat") {
    EcritLignesFichier(
        noeuds, {LigneNoeudGeneree(1, 2), LigneNoeudGeneree(2, 2), LigneNoeudGeneree(3, 2), LigneNoeudGeneree(4, 2)});
    std::vector<std::string> a = {LigneArcGeneree(1, 2, 7, 10, 0, 0, 0), LigneArcGeneree(2, 3, 75, 1, 0, 0, 0),
                                  LigneArcGeneree(3, 2, 75, 1, 0, 0, 0), LigneArcGeneree(3, 4, 75, 1, 0, 0, 0)};
    // The train is the fifth arc; with it the network holds timetables and three modes.
    if (train) a.push_back(LigneArcGeneree(1, 4, 4, 30, 0, 800, 830));
    EcritLignesFichier(arcs, a);
  }
};

struct TChargementTest : TModeleTest {
  TDossierTemporaire dossier;
  std::vector<std::string> trace;

  TChargementTest() {
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    TServicesChargement& s = m.ServicesChargement;
    // Returns a callback that only records the given name, so each replaced service shows up in
    // the trace in call order.
    auto note = [this](const std::string& nom) { return [this, nom] { trace.push_back(nom); }; };
    m.Affichage.Fenetre.Observateur = note("RafraichitFenetre");
    m.Affichage.SupprimeImageVectorielle = note("EffaceImages");
    s.AfficheConfigurationGraphe = note("AfficheConfigurationGraphe");
    s.VideListesNoeudsResultats = note("VideListesNoeudsResultats");
    s.RemplitListesNoeuds = note("RemplitListesNoeuds");
    s.ChangeEtatEdition = [this](const std::string& e) { trace.push_back("ChangeEtatEdition " + e); };
    s.listeModes_Click = note("listeModes_Click");
    s.CalculeCoordonneesEcran = note("CalculeCoordonneesEcran");
    s.AppliqueRotationHorizontale = note("AppliqueRotationHorizontale");
    s.AppliqueRotationVerticale = note("AppliqueRotationVerticale");
    s.TrieNoeudsParProfondeur = note("TrieNoeudsParProfondeur");
    s.AfficheNoeuds = [this](bool c, bool n) {
      trace.push_back(std::string("AfficheNoeuds ") + (c ? "cercles" : "") + (n ? " noms" : ""));
    };
    s.RafraichitImages = note("RafraichitImages");
    s.CalculeVitessesCongestionnees = note("CalculeVitessesCongestionnees");
  }

  // The node and arc folders are set to the files' own folders, as a file choice would leave them,
  // before the load.
  bool Charge(const std::string& noeuds, const std::string& arcs) {
    m.FichierNoeuds = noeuds;
    m.FichierArcs = arcs;
    m.RepertoireNoeuds = fs::path(noeuds).parent_path().string();
    m.RepertoireArcs = fs::path(arcs).parent_path().string();
    return ChargeGraphe(m);
  }
};

// Menus switched off before a load and expected on afterwards.
const char* const kMenusActives[] = {
    "menReseaux",      "menTestValiditéFichiers", "menNodalité",         "menZooms",      "menIndicateursN",
    "menIndicateursG", "menConnexionsNodales",    "menChangerValuation", "menEditNoeuds", "menEditArcs",
    "menLiens",        "menPrintConfig"};

TEST(ChargeGraphe, SequenceComplete) {
  TChargementTest t;
  TReseauQuatreVilles r(t.dossier, true);
  // Disabling them first makes their enabling by the load observable.
  for (const char* item : kMenusActives) t.m.Menus.Active(item, false);
  t.m.Menus.Active("menChemins", false);

  ASSERT_TRUE(t.Charge(r.noeuds, r.arcs));

  EXPECT_EQ(t.m.NbNoeuds, 4);
  EXPECT_EQ(t.m.NbArcs, 5);
  EXPECT_EQ(t.m.NoeudsLus.size(), 1u);
  EXPECT_EQ(t.m.ArcsLus.size(), 1u);
  EXPECT_EQ(t.plateforme.panneaux[1], "4 noeuds (" + r.noeuds + ")  ");
  EXPECT_EQ(t.plateforme.panneaux[2], "5 arcs (" + r.arcs + ")  ");

  EXPECT_EQ(LitIni(t.m, "Général", "CheminNoeuds"), t.dossier.chemin.string());
  EXPECT_EQ(LitIni(t.m, "Général", "FichierNoeuds"), r.noeuds);
  EXPECT_EQ(LitIni(t.m, "Général", "CheminArcs"), t.dossier.chemin.string());
  EXPECT_EQ(LitIni(t.m, "Général", "FichierArcs"), r.arcs);

  // Orientation: the road two-way, the street pair two-way, the lone street
  // and the train one-way.
  const bool orientes[] = {false, false, false, true, true};
  // Arcs are numbered from 1. The B-C and C-B streets pair up into two-way arcs, while the lone
  // C-D street and the train stay one-way.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.m.Arcs[i].Oriente, orientes[i - 1]) << "arc " << i;
  // A node where arcs of different modes meet gets 9999; node C, reached only by streets, keeps
  // 75.
  EXPECT_EQ(t.m.Noeuds[2].ModeNoeud, 9999) << "road and street meet at B";
  EXPECT_EQ(t.m.Noeuds[3].ModeNoeud, 75);
  EXPECT_TRUE(t.m.GrapheOriente);
  EXPECT_EQ(t.m.Recensement.NbModesPresents, 3);
  EXPECT_EQ(t.m.Dialogues.ModifArcs.listeModes.Elements,
            (std::vector<std::string>{"Corail 110", "Route 70 VI", "Rue 25 VI"}));
  // Index 2 is "Rue 25 VI": three of the five arcs are streets.
  EXPECT_EQ(t.m.Dialogues.ModifArcs.listeModes.Selection, 2) << "the streets have the most arcs";

  EXPECT_TRUE(t.m.Menus.EstActif("menDéveloppmentHoraire"));
  EXPECT_TRUE(t.m.Menus.EstActif("menOptimisationHoraire"));
  for (const char* item : kMenusActives) EXPECT_TRUE(t.m.Menus.EstActif(item)) << item;
  EXPECT_FALSE(t.m.Dialogues.Reseaux.ResOkVisible);
  EXPECT_TRUE(t.m.Menus.EstActif("menChemins")) << "the minimal-arc matrix was built";

  ASSERT_FALSE(t.plateforme.barre.empty());
  // Each entry of the bar log is a visibility flag first; the last one must hide the bar.
  EXPECT_FALSE(t.plateforme.barre.back().first) << "the progress bar ends hidden";
  // Every hourglass set during the load must have been removed again.
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
  EXPECT_GE(t.plateforme.sabliersPoses, 1);

  const std::vector<std::string> attendu = {"RafraichitFenetre",
                                            "VideListesNoeudsResultats",
                                            "AfficheConfigurationGraphe",
                                            "RemplitListesNoeuds",
                                            "listeModes_Click",
                                            "listeModes_Click",
                                            "ChangeEtatEdition Rien",
                                            "ChangeEtatEdition Rien",
                                            "RemplitListesNoeuds",
                                            "CalculeCoordonneesEcran",
                                            "AppliqueRotationHorizontale",
                                            "AppliqueRotationVerticale",
                                            "TrieNoeudsParProfondeur",
                                            "EffaceImages",
                                            "AfficheNoeuds cercles noms",
                                            "RafraichitImages"};
  // The whole sequence is compared, repeats included, so a step added, dropped or moved fails the
  // test.
  EXPECT_EQ(t.trace, attendu);
}

// The European network shipped in the data folder; the arc trace dialog's height must grow by one
// spacing per mode button.
TEST(ChargeGraphe, ReseauEuropeenLivre) {
  TChargementTest t;
  const std::string noeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
  const std::string arcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";
  ASSERT_TRUE(t.Charge(noeuds, arcs));
  EXPECT_EQ(t.plateforme.panneaux[1], std::to_string(t.m.NbNoeuds) + " noeuds (" + noeuds + ")  ");
  EXPECT_EQ(t.plateforme.panneaux[2], std::to_string(t.m.NbArcs) + " arcs (" + arcs + ")  ");
  EXPECT_EQ(t.m.NbNoeuds, 157);
  EXPECT_GT(t.m.NbArcs, 300);
  EXPECT_EQ(t.m.Dialogues.TraceArcs.Height,
            kHauteurTraceArcsConception + kEcartBoutonsModes * t.m.Recensement.NbBoutonsModes);
}

TEST(ChargeGraphe, ValuationHorairesSansHorairesDevientTemps) {
  struct {
    const char* valuation;
    bool train;
    const char* valuationAttendue;
  } const cas[] = {
      {"Horaires", false, "Temps"},
      {"Horaires", true, "Horaires"},
      {"Distance", false, "Distance"},
  };
  // "Horaires" with no timetabled arc falls back to "Temps" in the model, while the settings file
  // keeps what was written.
  for (const auto& c : cas) {
    TChargementTest t;
    TReseauQuatreVilles r(t.dossier, c.train);
    EcritIni(t.m, "Chemins minimaux", "Valuation", c.valuation);
    t.m.Valuation = c.valuation;
    AppliqueValuation(t.m);
    // Disabled first so the fallback to time can be seen enabling it again.
    t.m.Menus.Active("menConnexions", false);

    ASSERT_TRUE(t.Charge(r.noeuds, r.arcs));

    EXPECT_EQ(t.m.Valuation, c.valuationAttendue);
    EXPECT_EQ(LitIni(t.m, "Chemins minimaux", "Valuation"), c.valuation) << "the settings keep their value";
    EXPECT_EQ(t.m.Menus.EstActif("menDéveloppmentHoraire"), c.train);
    EXPECT_EQ(t.m.Menus.EstActif("menOptimisationHoraire"), c.train);
    if (std::string(c.valuationAttendue) == "Temps") {
      EXPECT_TRUE(t.m.Options.Temps);
      EXPECT_FALSE(t.m.Options.ChapHeur);
      EXPECT_TRUE(t.m.Menus.EstActif("menConnexions"));
      EXPECT_FALSE(t.m.Menus.EstVisible("menCMHoraires"));
      EXPECT_FALSE(t.m.Menus.EstVisible("menHoraireContrainteDépart"));
      EXPECT_TRUE(t.m.Menus.EstVisible("menUneFois"));
    }
  }
}

TEST(ChargeGraphe, FichierIlliblePasDeChangement) {
  // A missing file, or no name at all after a cancelled choice: the graph
  // in use, the settings and the menus stay as they were.
  struct {
    const char* raison;
    bool noeudsManquants;
    bool arcsManquants;
  } const cas[] = {
      {"node file missing", true, false},
      {"arc file missing", false, true},
      {"no names", true, true},
  };
  // A first load succeeds, then the arcs, panel and menu state are captured before the failing
  // load.
  for (const auto& c : cas) {
    TChargementTest t;
    TReseauQuatreVilles r(t.dossier, true);
    ASSERT_TRUE(t.Charge(r.noeuds, r.arcs));
    const std::vector<TArc> arcs = t.m.Arcs;
    t.trace.clear();
    t.plateforme.messages.clear();
    const std::string panneau1 = t.plateforme.panneaux[1];
    t.m.Menus.Active("menReseaux", false);

    // Both missing means both names empty, as after a cancelled choice; one missing means a name
    // that points to no file.
    const std::string noeuds = c.noeudsManquants ? (c.arcsManquants ? "" : t.dossier / "absent.dat") : r.noeuds;
    const std::string arcsLus = c.arcsManquants ? (c.noeudsManquants ? "" : t.dossier / "absent.dat") : r.arcs;
    EXPECT_FALSE(t.Charge(noeuds, arcsLus)) << c.raison;

    EXPECT_EQ(t.m.NbNoeuds, 4) << c.raison;
    EXPECT_EQ(t.m.NbArcs, 5) << c.raison;
    ASSERT_EQ(t.m.Arcs.size(), arcs.size());
    for (std::size_t i = 1; i < arcs.size(); ++i) EXPECT_EQ(t.m.Arcs[i].Mode, arcs[i].Mode);
    EXPECT_TRUE(t.m.HorairesPresents) << c.raison;
    EXPECT_EQ(t.m.NoeudsLus.size(), 1u) << c.raison;
    EXPECT_EQ(t.m.ArcsLus.size(), 1u) << c.raison;
    EXPECT_EQ(LitIni(t.m, "Général", "FichierNoeuds"), r.noeuds) << c.raison;
    EXPECT_EQ(LitIni(t.m, "Général", "FichierArcs"), r.arcs) << c.raison;
    EXPECT_EQ(t.plateforme.panneaux[1], panneau1) << c.raison;
    EXPECT_FALSE(t.m.Menus.EstActif("menReseaux")) << c.raison;
    // Only the reader's message may appear, and only the window refresh may run, so no display
    // step follows a failed read.
    EXPECT_EQ(t.plateforme.messages.size(), 1u) << c.raison << ": the reader's own message";
    EXPECT_EQ(t.trace, std::vector<std::string>{"RafraichitFenetre"}) << c.raison;
    EXPECT_EQ(t.plateforme.profondeurSablier, 0);
  }
}

// A node file too big for the memory left: one message naming it, and the
// graph in use stays whole.
TEST(ChargeGraphe, MemoireInsuffisantePasDeChangement) {
  TChargementTest t;
  TReseauQuatreVilles r(t.dossier, true);
  ASSERT_TRUE(t.Charge(r.noeuds, r.arcs));
  // Three thousand node lines, far more than the 64 KiB allowance can hold.
  std::vector<std::string> lignes(3000, TexteFixe("Ville", 50) + " 0000000001 00001000 0001.000 0002.000 0003.00000");
  EcritLignesFichier(t.dossier / "gros.dat", lignes);
  t.plateforme.messages.clear();
  bool charge = true;
  {
    // The allocation guard is scoped to this block, so the checks after it allocate normally.
    TEchecAllocation echec(64 * 1024);
    charge = t.Charge(t.dossier / "gros.dat", r.arcs);
    // Proves that an allocation really failed, so the test cannot pass on a load that never hit
    // the limit.
    EXPECT_GT(TEchecAllocation::NbEchecs(), 0u);
  }
  EXPECT_FALSE(charge);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Mémoire insuffisante pour lire le fichier : " + (t.dossier / "gros.dat"));
  EXPECT_EQ(t.m.NbNoeuds, 4);
  EXPECT_EQ(t.m.NbArcs, 5);
  EXPECT_EQ(t.m.NoeudsLus.size(), 1u);
  EXPECT_EQ(LitIni(t.m, "Général", "FichierNoeuds"), r.noeuds);
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

// The registered "ChargeGraphe" command loads the files already named in the model; without the
// train there are four arcs.
TEST(ChargeGraphe, CommandeDeLaFenetrePrincipale) {
  TChargementTest t;
  TReseauQuatreVilles r(t.dossier, false);
  InstalleCommandesChargement(t.m);
  t.m.FichierNoeuds = r.noeuds;
  t.m.FichierArcs = r.arcs;
  ASSERT_TRUE(t.m.Commandes.Execute("ChargeGraphe"));
  EXPECT_EQ(t.m.NbArcs, 4);
}

TEST(RechargeGraphe, RendLeGrapheEnCours) {
  TChargementTest t;
  TReseauQuatreVilles r(t.dossier, true);
  ASSERT_TRUE(t.Charge(r.noeuds, r.arcs));
  const std::vector<TArc> avant = t.m.Arcs;
  t.trace.clear();

  // Removing arc 2 changes the graph in memory; the reload must bring back the five arcs from the
  // files, in their order and with their node indices.
  SupprimeArc(t.m, 2);  // as a hierarchy by removal does
  ASSERT_TRUE(RechargeGraphe(t.m));

  ASSERT_EQ(t.m.NbArcs, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(t.m.Arcs[i].dblCodeDe, avant[i].dblCodeDe) << "arc " << i;
    EXPECT_EQ(t.m.Arcs[i].dblCodeVers, avant[i].dblCodeVers) << "arc " << i;
    EXPECT_EQ(t.m.Arcs[i].IndiceDe, avant[i].IndiceDe) << "arc " << i;
    EXPECT_FALSE(t.m.Arcs[i].Oriente) << "the readers never orient";
  }
  // After a reload the written file names are reset to these defaults.
  EXPECT_EQ(t.m.FichierNoeudsEcrit, "noeud000.dat");
  EXPECT_EQ(t.m.FichierArcsEcrit, "arc000.dat");
  EXPECT_EQ(t.trace, std::vector<std::string>{"RemplitListesNoeuds"});

  // With congestion on, the reload also recomputes the congested speeds, after the node lists.
  t.m.Congestion = true;
  t.trace.clear();
  ASSERT_TRUE(RechargeGraphe(t.m));
  EXPECT_EQ(t.trace, (std::vector<std::string>{"RemplitListesNoeuds", "CalculeVitessesCongestionnees"}));
}

TEST(RechargeGraphe, FichierDisparuGardeLeGraphe) {
  TChargementTest t;
  TReseauQuatreVilles r(t.dossier, false);
  ASSERT_TRUE(t.Charge(r.noeuds, r.arcs));
  // With the arc file gone the reload fails and keeps the graph and the file name it had.
  fs::remove(r.arcs);
  EXPECT_FALSE(RechargeGraphe(t.m));
  EXPECT_EQ(t.m.NbArcs, 4);
  EXPECT_EQ(t.m.NbNoeuds, 4);
  EXPECT_EQ(t.m.FichierArcs, r.arcs);
}

TEST(ChargeGraphe, CentMilleArcsEnQuelquesSecondes) {
  // 100000 arcs, a fifth of them one-way streets looking for a partner: a
  // pass quadratic in the arcs would take minutes. (The node count is kept
  // small here for the minimal-arc matrix; bench/chargement_graphe measures
  // the full 15000-node graph.)
  TChargementTest t;
  // 2000 nodes and 100000 arcs generated into the temporary folder.
  const TReseauGenere r = EcritReseauGenere(t.dossier.chemin.string(), 2000, 100000);
  const auto debut = std::chrono::steady_clock::now();
  ASSERT_TRUE(t.Charge(r.FichierNoeuds, r.FichierArcs));
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  EXPECT_EQ(t.m.NbNoeuds, 2000);
  EXPECT_EQ(t.m.NbArcs, 99999) << "the reader keeps NbArcsMax - 1 arcs";
  // A generous bound that a load quadratic in the arcs would still exceed.
  EXPECT_LT(secondes, 60.0);
}

}  // namespace

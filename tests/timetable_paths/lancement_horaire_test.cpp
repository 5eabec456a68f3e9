/*
 * Tests the launch of timetable path runs: the prompt that turns typed hours-minutes into minutes,
 * and the departure, arrival and interval commands run through the command table. TBanc builds a
 * four-node timetable network under Dijkstra or Floyd, answers prompts from a queue and counts
 * each showing of the results dialog. Each test then checks the flags, reference times, written
 * files and editor launches that a command leaves behind. Random networks check that negative
 * connection minimums give the same results as zero ones.
 */
#include "timetable_paths/lancement_horaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "paths/commandes_calcul_chemins.h"
#include "paths/resultats_chemins.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "timetable_paths/commandes_horaires.h"
#include "timetable_paths/floyd_horaire.h"
#include "timetable_paths/reseau_horaire.h"

namespace {

using Reponses = std::vector<std::optional<std::string>>;

// A time is read as hours times 60 plus minutes, with no bound on either part: "0920" gives
// 9*60+20 = 560, "0975" gives 540+75 = 615 and "2500" gives 1500. A malformed answer shows one
// message and asks again, so refus counts messages.
TEST(DemandeHeureHoraire, Reponses) {
  const struct {
    Reponses reponses;
    std::optional<int16_t> minutes;
    int refus;  // messages shown
    const char* raison;
  } cas[] = {
      {{std::nullopt}, std::nullopt, 0, "Cancel"},
      {{""}, std::nullopt, 0, "an empty answer"},
      {{"920"}, 560, 0, "three digits"},
      {{"0920"}, 560, 0, "four digits"},
      {{" 0920 "}, 560, 0, "blanks around"},
      {{"0975"}, 615, 0, "75 minutes past 9"},
      {{"2500"}, 1500, 0, "the next day"},
      {{"9h20", "0920"}, 560, 1, "letters: asked again"},
      {{"09200", std::nullopt}, std::nullopt, 1, "five digits: asked again, then Cancel"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    t.plateforme.reponsesInputBox.assign(c.reponses.begin(), c.reponses.end());
    EXPECT_EQ(DemandeHeureHoraire(t.m, "Invite", "Référence départ", 480), c.minutes) << c.raison;
    ASSERT_EQ(static_cast<int>(t.plateforme.messages.size()), c.refus) << c.raison;
    for (const auto& msg : t.plateforme.messages) {
      EXPECT_EQ(msg.texte, "L'heure s'écrit en heures-minutes (ex: 0920 pour 9 h. 20 min.).");
      EXPECT_EQ(msg.titre, "Référence départ");
    }
    // Each queued answer, Cancel included, is taken by exactly one prompt; an empty answer ends
    // the prompt with no message and no second prompt.
    EXPECT_EQ(t.plateforme.invites.size(), c.reponses.size()) << c.raison;
  }
}

// 1 --walk 12-- 2 ==TGV 8:20-8:50 (7), 9:20-9:50 (8)==> 3 ==TGV 23:50-00:10==> 1;
// node 4 alone.
struct TBanc {
  TModeleTest t;
  TDossierTemporaire dossier;
  // Counts calls of the Montre service that the constructor installs on the results form.
  int montre = 0;
  // `reseau` builds another network in place of this one.
  explicit TBanc(bool floyd = false, const std::function<void(TModele&)>& reseau = {}) {
    // In the default network the TGV 3→1 leaves at 1430 and arrives at 10, past midnight, and node
    // 4 has no arc at all.
    if (reseau) reseau(t.m);
    else
      ConstruitReseau(t.m, 4, {{1, 2, kModeMarche, 12}, {2, 3, kModeTGV, 30, 500, 530, 7},
                               {2, 3, kModeTGV, 30, 560, 590, 8}, {3, 1, kModeTGV, 20, 1430, 10, 9}});
    // The algorithm follows floyd; the command installs come last, so every command exists before
    // a test executes it.
    t.m.Valuation = "Horaires";
    t.m.Options.ChapHeur = true;
    t.m.Options.AlgoDijkstra = !floyd;
    t.m.Options.AlgoFloyd = floyd;
    t.m.Options.EditeurTexteExterne = "editeur";
    // Results files go to the temporary folder, where Existe and Lit read them back.
    t.m.RepertoireTravail = dossier.Chemin();
    t.m.FormCM.Services.Montre = [this] { ++montre; };
    InstalleCommandesCalculChemins(t.m);
    InstalleCommandesResultatsChemins(t.m);
    InstalleCommandesHoraires(t.m);
  }
  void Repond(const Reponses& r) { t.plateforme.reponsesInputBox.assign(r.begin(), r.end()); }
  bool Existe(const std::string& nom) const { return std::filesystem::exists(dossier.Fichier(nom)); }
};

// Under both algorithms, 0800 and 0900 become HeureDebut 480 and HeureFin 540, and the three files
// carry the typed times in their names. Only the chem file is opened, once, in the external
// editor; afterwards all three mode flags are false.
TEST(LanceCheminsMinimauxHoraires, IntervalleEcritSesFichiers) {
  for (bool floyd : {false, true}) {
    TBanc b(floyd);
    b.Repond({"0800", "0900"});
    b.t.m.Commandes.Execute("menCheminsSurIntervalleHoraire");
    const auto& a = b.t.m.AnalyseReseau;
    EXPECT_FALSE(a.ContrainteDepart || a.ContrainteArrivee || a.TempsMinimauxSurIntervalle);
    EXPECT_EQ(a.HeureDebut, 480);
    EXPECT_EQ(a.HeureFin, 540);
    EXPECT_TRUE(b.Existe("0800-0900chem.dat")) << floyd;
    EXPECT_TRUE(b.Existe("0800-0900TrainsEntrants.dat")) << floyd;
    EXPECT_TRUE(b.Existe("0800-0900TrainsSortants.dat")) << floyd;
    ASSERT_EQ(b.t.plateforme.lancements.size(), 1u) << floyd;
    EXPECT_EQ(b.t.plateforme.lancements[0].programme, "editeur");
    EXPECT_EQ(b.t.plateforme.lancements[0].arguments, (std::vector<std::string>{b.dossier.Fichier("0800-0900chem.dat")}));
    EXPECT_EQ(b.montre, 0) << "an interval opens no dialog";
    const auto& c = b.t.m.Chemins.CheMin;
    // Node 4 has no arc, so the pair (1, 4) keeps 32000, the no-path value.
    EXPECT_EQ(c(1, 4).Valeur, 32000) << floyd;
    EXPECT_EQ(c(1, 1).Valeur, 0) << floyd;
    EXPECT_EQ(b.t.m.CalculChemins.Calcul.Valuation, "Horaires") << floyd;
    EXPECT_NE(b.dossier.Lit("0800-0900chem.dat"), "") << floyd;
  }
}

// The dialog is shown once after a departure or arrival run, twice for minimal times over an
// interval, and not at all when no later train exists. Equal start and end (0800-0800) leave
// HeureReference at 499, one minute before the 500 train; 2350-2359 ends at 31999.
TEST(LanceCheminsMinimauxHoraires, CommandesEtDrapeaux) {
  struct TCas {
    const char* commande;
    Reponses reponses;
    std::size_t invites;
    bool depart, arrivee, intervalle;  // flags after the command
    int16_t reference;                 // HeureReference after the run
    int32_t nbChem;
    int montre;
    const char* raison;
  } cas[] = {
      {"menHoraireContrainteDépart", {"0800"}, 1, true, false, false, 480, 2, 1, "one time, Chem left empty"},
      {"menHoraireContrainteArrivée", {"0900"}, 1, false, true, false, 540, 2, 1, "the arrival time only"},
      {"menCheminsSurIntervalleHoraire", {"0800", "0800"}, 2, false, false, false, 499, 0, 1,
       "equal start and end: one step, no file, the dialog"},
      {"menCheminsSurIntervalleHoraire", {"2350", "2359"}, 2, false, false, false, 31999, 0, 0,
       "no later departure: one step"},
      {"menTMSurIntervalleHoraire", {"0800", "0900"}, 2, false, false, false, 0, 0, 2,
       "times over an interval, the results dialog shown after"},
  };
  for (const auto& c : cas) {
    TBanc b;
    b.Repond(c.reponses);
    b.t.m.Commandes.Execute(c.commande);
    const auto& a = b.t.m.AnalyseReseau;
    EXPECT_EQ(b.t.plateforme.invites.size(), c.invites) << c.raison;
    EXPECT_EQ(a.ContrainteDepart, c.depart) << c.raison;
    EXPECT_EQ(a.ContrainteArrivee, c.arrivee) << c.raison;
    EXPECT_EQ(a.TempsMinimauxSurIntervalle, c.intervalle) << c.raison;
    // A zero reference or path count in the table means that value is not checked for the case.
    if (c.reference != 0) {
      EXPECT_EQ(b.t.m.HeureReference, c.reference) << c.raison;
    }
    if (c.nbChem != 0) {
      EXPECT_EQ(b.t.m.CheminsHoraires.NbChem, c.nbChem) << c.raison;
    }
    EXPECT_EQ(b.montre, c.montre) << c.raison;
    EXPECT_EQ(b.t.m.CalculChemins.Calcul.Valuation, "Horaires") << c.raison;
    // No case writes the file named for an empty interval.
    EXPECT_FALSE(b.Existe("0800-0800chem.dat")) << c.raison;
  }
}

// A connection minimum below zero reaches the searches as none: each of
// the four ends, both ways, and gives the minimal times and the records of
// the same run with minimums of 0, on random networks.
TEST(LanceCheminsMinimauxHoraires, MinimumsNegatifsLusCommeNuls) {
  // essai % 4 picks the algorithm and essai % 8 below 4 picks departure, so trials 0 to 7 cover
  // each algorithm in both directions and the 64 trials cover each pair eight times.
  enum TAlgo { Dijkstra, Multicritere, Floyd, Exact };
  std::mt19937 alea(7804);
  for (int essai = 0; essai < 64; ++essai) {
    const auto algo = static_cast<TAlgo>(essai % 4);
    const bool depart = essai % 8 < 4;
    // Each build copies graine, so both benches draw the same sequence and get identical networks.
    const std::mt19937 graine(alea());
    const std::string heure = depart ? "0800" : "1000";
    const std::string cas = "trial " + std::to_string(essai);
    auto reseau = [&](TModele& m) {
      std::mt19937 g = graine;
      ReseauAleatoire(m, g, 12);
    };
    TBanc negatifs(false, reseau), nuls(false, reseau);
    for (TBanc* b : {&negatifs, &nuls}) {
      TModele& m = b->t.m;
      m.Options.AlgoDijkstra = algo == Dijkstra;
      m.Options.AlgoDijkstraMulticritère = algo == Multicritere;
      m.Options.AlgoFloyd = algo == Floyd;
      m.Options.AlgoDijkstraExact = algo == Exact;
      const bool negatif = b == &negatifs;
      m.Options.TpsConnexionMinimumFER = negatif ? "-0.5" : "0";
      m.Options.TpsConnexionMinimumUrbain = negatif ? "-5" : "0";
      // Each mode gets a different negative minimum, one beyond the range of a double; all must
      // act as 0.
      m.Options.TpsConnexionMinimumFERUrbain = negatif ? "-1e999" : "0";
      m.Options.TpsConnexionMinimumAIR = negatif ? "-45" : "0";
      b->Repond({heure});
      m.Commandes.Execute(depart ? "menHoraireContrainteDépart" : "menHoraireContrainteArrivée");
    }
    const TModele& a = negatifs.t.m;
    const TModele& b = nuls.t.m;
    ASSERT_EQ(a.NbNoeuds, b.NbNoeuds) << cas;
    for (int32_t i = 1; i <= a.NbNoeuds; ++i)
      for (int32_t j = 1; j <= a.NbNoeuds; ++j) {
        // The minimal times and the slot-1 record numbers must match, then every record up to the
        // last.
        EXPECT_EQ(a.Chemins.CheMin(i, j).Valeur, b.Chemins.CheMin(i, j).Valeur) << cas;
        EXPECT_EQ(a.TablesHoraires.pCheMin(i, j, 1), b.TablesHoraires.pCheMin(i, j, 1)) << cas;
      }
    const auto& ha = a.CheminsHoraires;
    const auto& hb = b.CheminsHoraires;
    ASSERT_EQ(ha.DernierEnregistrementChemin, hb.DernierEnregistrementChemin) << cas;
    for (int32_t r = 0; r <= ha.DernierEnregistrementChemin; ++r)
      EXPECT_TRUE(ha.EnregistrementsChemins[r] == hb.EnregistrementsChemins[r]) << cas << " record " << r;
  }
}

// After a departure run, the minimal-times command still asks for the start and then the end, so
// the third prompt of the test asks for the end and 0900 gives HeureFin 540.
TEST(LanceCheminsMinimauxHoraires, TempsMinimauxApresDepartDemandeLaFin) {
  TBanc b;
  b.Repond({"0800"});
  b.t.m.Commandes.Execute("menHoraireContrainteDépart");
  b.Repond({"0800", "0900"});
  b.t.m.Commandes.Execute("menTMSurIntervalleHoraire");
  ASSERT_EQ(b.t.plateforme.invites.size(), 3u);
  EXPECT_EQ(b.t.plateforme.invites[2], "Entrez l'heure de fin de traitement");
  EXPECT_EQ(b.t.m.AnalyseReseau.HeureFin, 540);
}

// A Cancel on the start leaves HeureDebut at 420, records no valuation and leaves CheMin empty,
// though the end is still asked.
TEST(LanceCheminsMinimauxHoraires, AnnulationNeChangeRien) {
  TBanc b;
  b.t.m.AnalyseReseau.HeureDebut = 420;
  b.Repond({std::nullopt, "0930"});
  b.t.m.Commandes.Execute("menCheminsSurIntervalleHoraire");
  EXPECT_EQ(b.t.plateforme.invites.size(), 2u) << "the end is still asked";
  EXPECT_EQ(b.t.m.AnalyseReseau.HeureDebut, 420);
  EXPECT_EQ(b.t.m.CalculChemins.Calcul.Valuation, "");
  EXPECT_TRUE(b.t.m.Chemins.CheMin.EstVide());
}

// An end earlier than the start moves to the next day: 0100 after 2300 gives 60 + 1440 = 1500, and
// the file name carries 2500.
TEST(LanceCheminsMinimauxHoraires, NomsApresMinuit) {
  TBanc b;
  b.Repond({"2300", "0100"});
  b.t.m.Commandes.Execute("menCheminsSurIntervalleHoraire");
  EXPECT_EQ(b.t.m.AnalyseReseau.HeureFin, 1500);
  EXPECT_TRUE(b.Existe("2300-2500chem.dat"));
}

TEST(LanceCheminsMinimauxHoraires, SansHorairesRienNeSeLance) {
  TBanc b;
  b.t.m.Options.ChapHeur = false;
  b.Repond({"0800", "0900"});
  b.t.m.Commandes.Execute("menCheminsSurIntervalleHoraire");
  EXPECT_TRUE(b.t.plateforme.invites.empty());
}

TEST(LanceCheminsMinimauxHoraires, TracesRefusesApresHoraires) {
  TBanc b;
  b.Repond({"0800"});
  b.t.m.Commandes.Execute("menHoraireContrainteDépart");
  b.t.plateforme.messages.clear();
  b.t.m.Commandes.Execute("menRécupTracés");
  ASSERT_EQ(b.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(b.t.plateforme.messages[0].texte,
            "Les tracés des chemins minimaux ne se récupèrent pas après un calcul sur horaires.\n"
            "Lancez un calcul en valuation \"Temps\" ou \"Distance\".");
}

// Gare 1 ==Corail 00:15-00:20==> Gare 2. A reference typed past the next
// midnight lies more than a day after the train: the path takes the one of
// the day after, never one that left before the traveller is there.
TEST(LanceCheminsMinimauxHoraires, FloydNePartJamaisAvantLaReference) {
  // The train leaves at 15. A reference of 31 is past it, so the next day's train at 15 + 1440 =
  // 1455 is taken; 2431 gives 1471, past 1455 too, so the train at 15 + 2880 = 2895 is taken.
  const struct {
    const char* reponse;
    int16_t reference, depart, arrivee;
    const char* raison;
  } cas[] = {
      {"0031", 31, 1455, 1460, "after the train on the reference day: the next day's"},
      {"2431", 1471, 2895, 2900, "after the next day's train too: the day after"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    ConstruitReseau(t.m, 2, {{1, 2, kModeCorail, 5, 15, 20, 7}});
    ChoisitFloyd(t.m);
    t.m.Options.ChapHeur = true;
    InstalleCommandesCalculChemins(t.m);
    InstalleCommandesResultatsChemins(t.m);
    InstalleCommandesHoraires(t.m);
    t.plateforme.reponsesInputBox.assign({c.reponse});
    t.m.Commandes.Execute("menHoraireContrainteDépart");
    ASSERT_EQ(t.m.HeureReference, c.reference) << c.raison;
    EXPECT_GE(Slot(t.m, 1, 2).HeureDepart, t.m.HeureReference) << c.raison;
    EXPECT_EQ(Slot(t.m, 1, 2).HeureDepart, c.depart) << c.raison;
    EXPECT_EQ(Slot(t.m, 1, 2).HeureArrivee, c.arrivee) << c.raison;
    // Only the path record moves by whole days; the arc keeps its departure of 15.
    EXPECT_EQ(t.m.Arcs[1].HeureDepart, 15) << "the arc keeps its own time";
  }
}

// With reference 480 and TGV departures at 500 and 560, the search sets the reference to 499, one
// minute before 500; from 499 it moves to 500 itself.
TEST(ChercheProchainDepart, MinuteAvantLeProchainTrain) {
  TBanc b(true);
  b.t.m.HeureReference = 480;
  ASSERT_TRUE(PrepareFloydHorairesDepart(b.t.m));
  ChercheProchainDepart(b.t.m);
  EXPECT_EQ(b.t.m.HeureReference, 499);
  ChercheProchainDepart(b.t.m);  // 499 is the minute before 500: 500 itself
  EXPECT_EQ(b.t.m.HeureReference, 500);
}

}  // namespace

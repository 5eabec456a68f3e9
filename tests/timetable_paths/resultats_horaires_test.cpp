/*
 * Tests how timetable search records become results: the fills that append each pair's slot-1
 * record to the Chem list, the selection of minimal times over an interval, the matrix of minimal
 * times and the values read from one node. Chemin plants a record in a pair's slot as a search
 * would, so each fill gets exact departures and arrivals. The indexed fills are checked against
 * the simple scans on random steps, entry by entry and with the same progress output.
 */
#include "timetable_paths/resultats_horaires.h"

#include <gtest/gtest.h>

#include <random>

#include "model/ecrivains.h"
#include "paths/valeurs_noeud.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/reseau_horaire.h"

namespace {

// Puts a record into slot 1 of (de, vers), as a traced path would be.
void Chemin(TModele& m, int de, int vers, int16_t depart, int16_t arrivee, int32_t mode = kModeTGV) {
  // Valeur is arrival minus departure, e.g. 480 to 540 gives 60; every record gets sequence "TC"
  // and trains 11 and 12, which the checks read back.
  TCheminsHoraires& h = m.CheminsHoraires;
  const int32_t r = NouvelEnregistrementChemin(h);
  TEnregistrementChemin& e = h.EnregistrementsChemins[r];
  e.NoeudDe = static_cast<int16_t>(de);
  e.NoeudVers = static_cast<int16_t>(vers);
  e.HeureDepart = depart;
  e.HeureArrivee = arrivee;
  e.Valeur = static_cast<float>(arrivee - depart);
  e.ModeChemin = mode;
  e.SequenceModale = SequenceDeTexte("TC");
  e.PremierTrain = 11;
  e.DernierTrain = 12;
  // Only slot 1 of the pair is set; the fills read that slot.
  m.TablesHoraires.pCheMin(de, vers, 1) = r;
}

// A departure and an arrival, in minutes.
struct TPas {
  int16_t depart, arrivee;
};

// One pair (1, 2) reached at two reference times; what Chem keeps.
TEST(RemplitTableauChem, MemeArriveeADeuxHeuresDeReference) {
  // Each case runs two steps on the pair (1, 2) at HeureReference 600, with the indexed fill and
  // then the simple one. Equal arrivals share one entry: in departure mode the later step always
  // replaces it, in arrival mode only a later departure does; different arrivals give two entries.
  struct TCas {
    bool arrivee;
    TPas premier, second;
    std::vector<TPas> chem;
    const char* raison;
  } cas[] = {
      {false, {480, 540}, {490, 540}, {{490, 540}}, "departure: the newer replaces"},
      {false, {470, 540}, {460, 540}, {{460, 540}}, "departure: even an earlier departure"},
      {true, {480, 540}, {490, 540}, {{490, 540}}, "arrival: a later departure replaces"},
      {true, {490, 540}, {480, 540}, {{490, 540}}, "arrival: an earlier departure does not"},
      {false, {480, 540}, {490, 550}, {{480, 540}, {490, 550}}, "two arrivals, two entries"},
  };
  for (const auto& k : cas) {
    for (const bool simple : {false, true}) {
      TModeleTest t;
      ConstruitReseau(t.m, 2, {});
      VideTableauChem(t.m);
      t.m.HeureReference = 600;
      for (const TPas& p : {k.premier, k.second}) {
        // Each step prepares a new search before its record is planted, as a new run would leave
        // it.
        ASSERT_TRUE(PrepareDijkstra(t.m));
        Chemin(t.m, 1, 2, p.depart, p.arrivee);
        if (k.arrivee) simple ? RemplitTableauChemArriveeSimple(t.m) : RemplitTableauChemArrivee(t.m);
        else simple ? RemplitTableauChemSimple(t.m) : RemplitTableauChem(t.m);
      }
      const TCheminsHoraires& h = t.m.CheminsHoraires;
      // Emptying leaves two entries, the first with arrival 32000, so appended entries start at
      // index 3 and NbChem is 2 plus their count.
      ASSERT_EQ(h.NbChem, 2 + static_cast<int32_t>(k.chem.size())) << k.raison;
      for (std::size_t i = 0; i < k.chem.size(); ++i) {
        EXPECT_EQ(h.Chem[3 + i].HeureDepart, k.chem[i].depart) << k.raison;
        EXPECT_EQ(h.Chem[3 + i].HeureArrivee, k.chem[i].arrivee) << k.raison;
        // The sequence reads back padded with blanks to eight characters.
        EXPECT_EQ(TexteSequence(h.Chem[3 + i].SequenceModale), "TC      ");
        EXPECT_EQ(h.Chem[3 + i].PremierTrain, 11);
      }
      EXPECT_EQ(h.Chem[1].HeureArrivee, 32000);
    }
  }
}

// At reference 600 a TGV path and mode code 4141 are kept, a walking-only path never is, and a
// departure at 610, after the reference, is dropped.
TEST(RemplitTableauChem, FiltreDesChemins) {
  struct TCas {
    int16_t depart, arrivee;
    int32_t mode;
    bool garde;
    const char* raison;
  } cas[] = {
      {480, 540, kModeTGV, true, "a timetabled path"},
      {480, 540, kModeMarche, false, "walking only: never appended"},
      {480, 540, 4141, true, "a rail path code"},
      {610, 640, kModeTGV, false, "departs after the reference time"},
  };
  for (const auto& k : cas) {
    TModeleTest t;
    ConstruitReseau(t.m, 2, {});
    VideTableauChem(t.m);
    t.m.HeureReference = 600;
    ASSERT_TRUE(PrepareDijkstra(t.m));
    Chemin(t.m, 1, 2, k.depart, k.arrivee, k.mode);
    RemplitTableauChem(t.m);
    EXPECT_EQ(t.m.CheminsHoraires.NbChem, k.garde ? 3 : 2) << k.raison;
  }
}

// The indexed fill keeps the scan's Chem on random steps.
TEST(RemplitTableauChem, IndexeCommeLeParcours) {
  // References run from 400 to 405 over six steps against departures drawn from 400 to 405, so
  // some paths depart after the reference and arrivals often repeat; a takes the indexed fill, b
  // the simple scan.
  std::mt19937 alea(22);
  for (int essai = 0; essai < 30; ++essai) {
    TModeleTest a, b;
    for (TModeleTest* t : {&a, &b}) {
      ConstruitReseau(t->m, 4, {});
      VideTableauChem(t->m);
    }
    const bool arrivee = essai % 2 == 1;
    for (int pas = 0; pas < 6; ++pas) {
      std::vector<std::tuple<int, int, int16_t, int16_t>> chemins;
      for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
          if (i != j && alea() % 3 != 0) {
            const auto d = static_cast<int16_t>(400 + alea() % 6);
            // Arrivals lie 30 to 32 minutes after departure.
            chemins.emplace_back(i, j, d, static_cast<int16_t>(d + 30 + alea() % 3));
          }
      for (TModeleTest* t : {&a, &b}) {
        t->m.HeureReference = static_cast<int16_t>(400 + pas);
        ASSERT_TRUE(PrepareDijkstra(t->m));
        for (const auto& [i, j, d, r] : chemins) Chemin(t->m, i, j, d, r);
      }
      arrivee ? RemplitTableauChemArrivee(a.m) : RemplitTableauChem(a.m);
      arrivee ? RemplitTableauChemArriveeSimple(b.m) : RemplitTableauChemSimple(b.m);
    }
    const auto& ca = a.m.CheminsHoraires;
    const auto& cb = b.m.CheminsHoraires;
    ASSERT_EQ(ca.NbChem, cb.NbChem);
    for (int32_t k = 1; k <= ca.NbChem; ++k) {
      EXPECT_EQ(ca.Chem[k].NoeudDe, cb.Chem[k].NoeudDe);
      EXPECT_EQ(ca.Chem[k].NoeudVers, cb.Chem[k].NoeudVers);
      EXPECT_EQ(ca.Chem[k].HeureDepart, cb.Chem[k].HeureDepart);
      EXPECT_EQ(ca.Chem[k].HeureArrivee, cb.Chem[k].HeureArrivee);
    }
  }
}

// Compares every field of two Chem entries, the correspondence arrays included.
bool MemeEntree(const TChem& a, const TChem& b) {
  return a.NoeudDe == b.NoeudDe && a.NoeudVers == b.NoeudVers && a.Valeur == b.Valeur &&
         a.HeureDepart == b.HeureDepart && a.HeureArrivee == b.HeureArrivee && a.ModeChemin == b.ModeChemin &&
         a.NbChangements == b.NbChangements && a.TempsCorrespondances == b.TempsCorrespondances &&
         a.SequenceModale == b.SequenceModale && a.PremierTrain == b.PremierTrain && a.DernierTrain == b.DernierTrain &&
         a.HeuresCorrespondance == b.HeuresCorrespondance && a.NoeudsCorrespondance == b.NoeudsCorrespondance;
}

// The program's form (rows on threads, the index kept from one call to the
// next) keeps the scan's Chem and progress on random reference times:
// arrivals met again, earlier than before or later, records refused, a
// record of another pair than its slot, Chem emptied, a node added between
// two calls, graphs past one block of rows.
TEST(RemplitTableauChem, ParLignesCommeLeParcours) {
  // Trial 29 uses 300 nodes with about one pair in 60; the others use 3 to 12 nodes with about one
  // pair in 3.
  std::mt19937 alea(63);
  for (int essai = 0; essai < 30; ++essai) {
    const bool grand = essai == 29;
    const int n = grand ? 300 : 3 + static_cast<int>(alea() % 10);
    const bool arrivee = essai % 2 == 1;
    const bool autrePaire = essai % 3 == 2;
    TModeleTest a, b;
    for (TModeleTest* t : {&a, &b}) {
      ConstruitReseau(t->m, n, {});
      VideTableauChem(t->m);
    }
    // The program's threads, as a run over all nodes leaves them.
    ASSERT_TRUE(PrepareDijkstra(a.m));
    // Only a runs the search over all nodes.
    ASSERT_TRUE(CalculeDijkstraDepuisTousNoeuds(a.m, 480, 2 + essai % 3));
    const std::string cas = "trial " + std::to_string(essai);
    for (int pas = 0; pas < 8; ++pas) {
      // Every fourth trial empties Chem at step 5, and trials with essai % 5 == 1 add node n + 1
      // at step 3, on both models.
      if (pas == 5 && essai % 4 == 0)
        for (TModeleTest* t : {&a, &b}) VideTableauChem(t->m);
      if (pas == 3 && essai % 5 == 1)
        for (TModeleTest* t : {&a, &b}) AjouteNoeud(t->m, "Gare", 10.0 * (n + 1), 0, n + 1, n + 1, 0);
      const int nb = a.m.NbNoeuds;
      struct TEcrit {
        int i, j, de, vers;
        int16_t depart, arrivee;
        int32_t mode, train;
      };
      std::vector<TEcrit> chemins;
      for (int i = 1; i <= nb; ++i)
        for (int j = 1; j <= nb; ++j) {
          if (i == j || alea() % (grand ? 60u : 3u) != 0) continue;
          TEcrit e{i, j, i, j, 0, 0, kModeTGV, static_cast<int32_t>(alea() % 50)};
          e.depart = static_cast<int16_t>(400 + 2 * pas + alea() % 6);
          e.arrivee = static_cast<int16_t>(440 + alea() % (3 + pas));
          if (alea() % 10 == 0) e.mode = kModeMarche;
          // In one trial out of three, about a quarter of the records get the ends of another
          // pair, so that record and slot disagree.
          if (autrePaire && alea() % 4 == 0) {
            e.de = 1 + static_cast<int>(alea() % nb);
            e.vers = 1 + static_cast<int>(alea() % nb);
          }
          chemins.push_back(e);
        }
      for (TModeleTest* t : {&a, &b}) {
        // References rise by 2 per step: 405 + 2 * pas in departure mode against departures of 400
        // + 2 * pas to 405 + 2 * pas, and 444 + 2 * pas in arrival mode against arrivals of 440 to
        // 442 + pas.
        t->m.HeureReference = static_cast<int16_t>(arrivee ? 444 + 2 * pas : 405 + 2 * pas);
        ASSERT_TRUE(PrepareDijkstra(t->m));
        for (const TEcrit& e : chemins) {
          Chemin(t->m, e.i, e.j, e.depart, e.arrivee, e.mode);
          TEnregistrementChemin& r = t->m.CheminsHoraires.EnregistrementsChemins[static_cast<std::size_t>(
              t->m.TablesHoraires.pCheMin(e.i, e.j, 1))];
          r.NoeudDe = static_cast<int16_t>(e.de);
          r.NoeudVers = static_cast<int16_t>(e.vers);
          r.PremierTrain = e.train;
          r.NbChangements = static_cast<int16_t>(e.train % 3);
        }
        // Both outputs are cleared so that each step's progress is compared alone.
        t->plateforme.barre.clear();
        t->plateforme.historiquePanneau5.clear();
      }
      arrivee ? RemplitTableauChemArrivee(a.m) : RemplitTableauChem(a.m);
      arrivee ? RemplitTableauChemArriveeSimple(b.m) : RemplitTableauChemSimple(b.m);
      EXPECT_EQ(a.plateforme.barre, b.plateforme.barre) << cas;
      EXPECT_EQ(a.plateforme.historiquePanneau5, b.plateforme.historiquePanneau5) << cas;
    }
    const auto& ca = a.m.CheminsHoraires;
    const auto& cb = b.m.CheminsHoraires;
    ASSERT_EQ(ca.NbChem, cb.NbChem) << cas;
    // At least one entry must be appended, so two empty lists cannot pass.
    ASSERT_GT(ca.NbChem, 2) << cas;
    for (int32_t k = 1; k <= ca.NbChem; ++k) EXPECT_TRUE(MemeEntree(ca.Chem[k], cb.Chem[k])) << cas << " entry " << k;
  }
}

// Builds a TGV entry with one correspondence at node 2, minute 5, so the selection can be seen to
// carry those arrays.
TChem Entree(int de, int vers, int16_t depart, int16_t arrivee, int32_t train) {
  TChem c;
  c.NoeudDe = static_cast<int16_t>(de);
  c.NoeudVers = static_cast<int16_t>(vers);
  c.HeureDepart = depart;
  c.HeureArrivee = arrivee;
  c.ModeChemin = kModeTGV;
  c.SequenceModale = SequenceDeTexte("T");
  c.PremierTrain = train;
  c.DernierTrain = train;
  c.NoeudsCorrespondance[0] = 2;
  c.HeuresCorrespondance[0] = 5;
  return c;
}

// The interval runs from HeureDebut 400 to HeureReference 560. Of the (1, 2) entries, the one
// arriving at 390 is before the start and the one at 605 after the reference; among the rest the
// 30-minute ones win, and the first of them, departing 510, is kept. Records go to pairs in pair
// order, so (1, 2) gets record 3 and (2, 3) record 4 although its entry came first.
TEST(SelectionneTempsMinimaux, PlusCourtDansLIntervalle) {
  TModeleTest t;
  ConstruitReseau(t.m, 3, {});
  VideTableauChem(t.m);
  auto& h = t.m.CheminsHoraires;
  for (const TChem& c : {Entree(2, 3, 500, 560, 9),   // pair (2, 3): 60 minutes
                         Entree(1, 2, 500, 545, 1),   // 45
                         Entree(1, 2, 510, 540, 2),   // 30: kept, the first of its length
                         Entree(1, 2, 520, 550, 3),   // 30
                         Entree(1, 2, 515, 545, 4),   // 30
                         Entree(1, 2, 380, 390, 5),   // arrives before HeureDebut
                         Entree(1, 2, 600, 605, 6)}) {  // arrives after HeureReference
    h.Chem.push_back(c);
    ++h.NbChem;
  }
  t.m.HeureReference = 560;
  ASSERT_TRUE(SelectionneTempsMinimaux(t.m, 400));
  const auto& s = t.m.TablesHoraires.pCheMin;
  EXPECT_EQ(s(1, 2, 1), 3) << "the pairs take their records in pair order";
  EXPECT_EQ(s(2, 3, 1), 4);
  EXPECT_EQ(s(2, 1, 1), 1) << "no entry: the no-path record";
  const TEnregistrementChemin& e = h.EnregistrementsChemins[3];
  EXPECT_EQ(e.Valeur, 30);
  EXPECT_EQ(e.HeureDepart, 510);
  EXPECT_EQ(e.PremierTrain, 2) << "carried from the selected entry";
  EXPECT_EQ(TexteSequence(e.SequenceModale), "T       ");
  EXPECT_EQ(e.NoeudsCorrespondance[0], 2);
  EXPECT_EQ(h.DernierEnregistrementChemin, 4);
}

// Valeur is read from the record: 525 - 480 = 45, with mode 4141. Slot value 1 and slot value 0
// both give 32000, the latter with mode 0; the diagonal is 0.
TEST(RemplitMatriceTempsMinimaux, TempsModesEtSansChemin) {
  TModeleTest t;
  ConstruitReseau(t.m, 3, {});
  ASSERT_TRUE(PrepareDijkstra(t.m));
  Chemin(t.m, 1, 2, 480, 525, 4141);
  t.m.TablesHoraires.pCheMin(2, 1, 1) = 1;
  ASSERT_TRUE(RemplitMatriceTempsMinimaux(t.m));
  const auto& c = t.m.Chemins.CheMin;
  EXPECT_EQ(c(1, 2).Valeur, 45);
  EXPECT_EQ(c(1, 2).Mode, 4141);
  EXPECT_EQ(c(2, 1).Valeur, 32000) << "the no-path record";
  EXPECT_EQ(c(1, 3).Valeur, 32000) << "a slot left at 0 by the search";
  EXPECT_EQ(c(1, 3).Mode, 0);
  EXPECT_EQ(c(2, 2).Valeur, 0) << "the diagonal";
}

// The values from one node read the records of the last search, and refuse
// them once the graph has changed.
TEST(CalculeValeursNoeudsUnipolaires, LitLesCheminsHoraires) {
  // 1 --TGV 480-510--> 2 --walk 10--> 3     4 alone
  TModeleTest t;
  // From node 1, node 2 is reached at 510 by the TGV and node 3 at 510 + 10 = 520 on foot, node 4
  // never; values are indexed by node, and index 0 and unreached nodes hold 0.
  ConstruitReseau(t.m, 4, {{1, 2, kModeTGV, 30, 480, 510, 1}, {2, 3, kModeMarche, 10}});
  InstalleServicesCheminsHoraires(t.m);
  ASSERT_TRUE(PrepareDijkstra(t.m));
  ASSERT_TRUE(CalculeDijkstraDepuisTousNoeuds(t.m, 480));
  auto& o = t.m.IndicateursChemins.ZekForCM;
  o.ValTMDépartNoeudSélec = false;
  // Arrival times in minutes are asked for, not minimal times.
  o.ValHArrDépartNoeudSélecEnMinutes = true;
  ASSERT_TRUE(CalculeValeursNoeudsUnipolaires(t.m, 1));
  const auto& v = t.m.CalculChemins.ValeursIndicateur;
  EXPECT_EQ(v, (std::vector<double>{0, 0, 510, 520, 0}));
  EXPECT_EQ(ModesCheminsHoraires(t.m)(1, 3), "T       ");
  // An unreached node has an empty mode string.
  EXPECT_EQ(ModesCheminsHoraires(t.m)(1, 4), "");
  TDossierTemporaire dossier;
  ASSERT_TRUE(EcritFichierNoeudValHoraire(t.m, 1, "De", dossier / "NSM000.dat", ModesCheminsHoraires(t.m)));
  const std::string texte = dossier.Lit("NSM000.dat");
  EXPECT_NE(texte.find("0000000030       T                  Gare 3"), std::string::npos) << texte;
  // The written file must hold no null character.
  EXPECT_EQ(texte.find('\0'), std::string::npos);
  // Adding an arc changes the graph, so the next call refuses the old records and every value is
  // 0.
  AjouteArc(t.m, "Arcs", 30, 40, 3, 4, kModeMarche, 1, 5, 0, 0, "1111111", 0, 0, 0, 0);
  ASSERT_TRUE(CalculeValeursNoeudsUnipolaires(t.m, 1));
  EXPECT_EQ(t.m.CalculChemins.ValeursIndicateur, (std::vector<double>{0, 0, 0, 0, 0}));
}

}  // namespace

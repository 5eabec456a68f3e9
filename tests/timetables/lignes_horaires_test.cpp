/*
 * Tests the fixed-column timetable lines, both written and read back. Each test builds a small
 * graph or network and writes an arc with FormateLigneHoraire or FormateLigneHoraireNoeud. It then
 * checks the exact text, and checks that reading that text, or the key kept with it, returns the
 * same arc. Look-ups by key alternate their scan direction, so several tests call them in a fixed
 * sequence and check which of two equal records comes back. The randomized test checks the indexed
 * look-ups, node lines and link lists against plain full-array loops defined here.
 */
#include "timetables/lignes_horaires.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/texte.h"
#include "timetables/index_horaires.h"
#include "timetables/reseau_horaire.h"

namespace {

// Each case writes one arc and reads its two times back, so the columns are checked both ways;
// times are minutes, e.g. 543 shows as 09:03 and 1510 as 25:10, not wrapped to the next day.
TEST(LignesHoraires, ColonnesDeLaLigne) {
  struct Cas {
    int16_t depart, arrivee;
    float temps;
    int32_t train;
    const char* ligne;
    const char* raison;
  };
  const Cas cas[] = {
      {543, 612, 69, 1234, "09:03     10:12       1111100    69   001234", "the usual 44 columns"},
      {543, 543, 0.3f, 7, "09:03     09:03       1111100      000007", "a duration that rounds to 0 takes no room"},
      {60, 1060, 1000, 1, "01:00     17:40       1111100   1000   000001", "1000 minutes widen the field"},
      {600, 1510, 910, 1, "10:00     25:10       1111100   910   000001", "an arrival held past midnight"},
      {5, 9, 4, 1234567, "00:05     00:09       1111100     4   1234567", "a seven-digit train"},
  };
  for (const Cas& c : cas) {
    TGrapheTest g(2);
    // Only the fields a case varies are set on the new arc; its other fields come from g.Arc.
    const int32_t k = g.Arc(1, 2, 3, c.depart, c.arrivee);
    g.m.Arcs[k].Temps = c.temps;
    g.m.Arcs[k].Jours = "1111100";
    g.m.Arcs[k].NumeroLigne = c.train;
    // The duration is right-aligned, and 1000 widens its field by one column; the train number is
    // padded to six digits, but a seven-digit number is printed whole.
    EXPECT_EQ(FormateLigneHoraire(g.m, k), c.ligne) << c.raison;
    int16_t depart = 0, arrivee = 0;
    // LitHeuresLigne reads only the two times, so it must succeed when the duration field is blank
    // or wider.
    ASSERT_TRUE(LitHeuresLigne(c.ligne, depart, arrivee)) << c.raison;
    EXPECT_EQ(depart, c.depart) << c.raison;
    EXPECT_EQ(arrivee, c.arrivee) << c.raison;
  }
}

// Digits are taken by position, not checked: "903" gives 90 hours and 3 minutes, 5403; "12" is
// hours alone, 720; empty text gives 0.
TEST(LignesHoraires, TexteHhmmEnMinutes) {
  struct Cas {
    const char* texte;
    double minutes;
    const char* raison;
  };
  const Cas cas[] = {
      {"0903", 543, "hours and minutes"}, {"2359", 1439, "the last minute of the day"},
      {"903", 5403, "read by position"},  {"", 0, "nothing typed"},
      {"12", 720, "hours alone"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ConvertitTexteHhmmEnMinutes(c.texte), c.minutes) << c.raison;
}

TEST(LignesHoraires, HeureTapee) {
  // Accepted are exactly four digits with hours under 24 and minutes under 60, with surrounding
  // spaces allowed; a colon, three or five digits, or letters are refused.
  for (const char* bonne : {"0000", "0903", "2359", " 1200 "}) EXPECT_TRUE(EstHeureValide(bonne)) << bonne;
  for (const char* mauvaise : {"903", "2400", "1260", "09:03", "", "12345", "abcd"})
    EXPECT_FALSE(EstHeureValide(mauvaise)) << mauvaise;
}

// The record added by Service and train 1234 share ends, mode and both times, so one key matches
// both, and which one is found depends on the direction of each scan.
TEST(LignesHoraires, RecordsIdentiquesTrouvesTourATour) {
  TReseauHoraire r;
  const int32_t double1234 = r.Service(1, 2, 543, 612, 1234);
  MarqueGrapheModifie(r.m);
  // The key is built from train 1234's record but matches the duplicate as well.
  const TCleArc cle = CleArc(r.m.Arcs[r.train1234]);
  // The first look-up scans downwards, the next upwards, and so on.
  EXPECT_EQ(TrouveArcHoraire(r.m, cle), double1234);
  EXPECT_EQ(TrouveArcHoraire(r.m, cle), r.train1234);
  EXPECT_EQ(TrouveArcHoraire(r.m, cle), double1234);
  // The last record, alone with its key, both ways.
  const int32_t derniere1 = r.Service(2, 3, 700, 760, 8);
  MarqueGrapheModifie(r.m);
  const TCleArc derniere = CleArc(r.m.Arcs[derniere1]);
  // The new record is last in the array, so a scan in either direction must return it.
  ASSERT_EQ(derniere1, r.m.NbArcs);
  EXPECT_EQ(TrouveArcHoraire(r.m, derniere), r.m.NbArcs);
  EXPECT_EQ(TrouveArcHoraire(r.m, derniere), r.m.NbArcs);
  // A key that no record matches gives 0, which is never an arc index because arcs are numbered
  // from 1.
  EXPECT_EQ(TrouveArcHoraire(r.m, TCleArc{1, 2, 3, 1, 2}), 0);
}

// With an empty list name, the line is read against the link chosen in the arc editor, from origin
// 1 to destination 2.
TEST(LignesHoraires, LigneLueParSonTexte) {
  TReseauHoraire r;
  r.Mode("TGV 220");
  r.m.Editeurs.ModifArcs.listeOrigines = 1;
  r.m.Editeurs.ModifArcs.listeDestinations = 2;
  EXPECT_EQ(LitLigneHoraire(r.m, FormateLigneHoraire(r.m, r.train99), ""), r.train99);
  // Reading the line must leave the current mode as TGV 220.
  EXPECT_EQ(r.m.ModeCourant.Nom, "TGV 220");
  // From the node editor's node: the first arc of the times leaving it.
  r.m.Editeurs.ModifNoeuds.ListeModifiable1 = 3;
  // The same arc is found from either end: here among the departures of node 3, below among the
  // arrivals at node 1.
  EXPECT_EQ(LitLigneHoraire(r.m, FormateLigneHoraire(r.m, r.dijonParis), "Départs"), r.dijonParis);
  r.m.Editeurs.ModifNoeuds.ListeModifiable1 = 1;
  EXPECT_EQ(LitLigneHoraire(r.m, FormateLigneHoraire(r.m, r.dijonParis), "Arrivées"), r.dijonParis);
  // Text that does not parse as a line gives 0.
  EXPECT_EQ(LitLigneHoraire(r.m, "garbage", "Départs"), 0);
}

// A node line adds the far node's name in ten characters and, in brackets, the train's previous or
// next stop, found by same mode and number; without one it shows "part de" or "terminus" and the
// node itself.
TEST(LignesHoraires, LignesDeNoeud) {
  TReseauHoraire r;
  // A train without a number: 0 is none, so the arc that reaches Paris at
  // its departure minute with 0 too is not where it came from.
  r.Service(3, 1, 600, 650, 0);
  const int32_t sansNumero = r.Service(1, 2, 650, 700, 0);
  const int32_t evry = r.Service(1, 4, 700, 730, 77);
  DefinitOrientationArcs(r.m);
  MarqueGrapheModifie(r.m);
  struct Cas {
    int32_t arc;
    bool arrivee;
    std::string ligne;
    const char* raison;
  };
  const Cas cas[] = {
      {r.dijonParis, false, "08:00     09:03       1111100    63   001234  Paris       (part de : Dijon  )",
       "no leg of train 1234 reaches Dijon: it starts there"},
      {r.dijonParis, true, "08:00     09:03       1111100    63   001234  Dijon       (Lyon   )",
       "train 1234 goes on from Paris to Lyon"},
      {r.train1234, false, "09:03     10:12       1111100    69   001234  Lyon        (Dijon  )",
       "train 1234 came from Dijon"},
      {r.train5678, false, "09:03     10:12       1111100    69   005678  Lyon        (part de : Paris  )",
       "the number, not the minute, makes the train"},
      {r.train99, true, "23:50     00:10       1111100    20   000099  Paris       (terminus : Lyon   )",
       "train 99 ends at Lyon"},
      {sansNumero, false, "10:50     11:40       1111100    50   000000  Lyon        (part de : Paris  )",
       "0 is no train number"},
      {r.routeAller, false, "00:00     00:00                  10   000000  Lyon        (part de : Paris  )",
       "a permanent arc carries no train"},
      {evry, false, "11:40     12:10       1111100    30   000077  Évry        (part de : Paris  )",
       "the name is cut by characters"},
  };
  // Each case's raison names the rule that picks the bracketed stop.
  for (const Cas& c : cas) EXPECT_EQ(FormateLigneHoraireNoeud(r.m, c.arc, c.arrivee), c.ligne) << c.raison;

  // Read by its text, a line finds its other end by name from column 41:
  // a name that begins with "É" is not found, so the kept key leads back.
  r.Mode("TGV 220");
  r.m.Editeurs.ModifNoeuds.ListeModifiable1 = 1;
  const std::string versEvry = FormateLigneHoraireNoeud(r.m, evry, false);
  EXPECT_EQ(LitLigneHoraireNoeud(r.m, versEvry, false), 0);
  EXPECT_EQ(LitLigneHoraire(r.m, TLigneHoraire{versEvry, CleArc(r.m.Arcs[evry])}), evry);
  const std::string deDijon = FormateLigneHoraireNoeud(r.m, r.dijonParis, true);
  EXPECT_EQ(LitLigneHoraireNoeud(r.m, deDijon, true), r.dijonParis);
  EXPECT_EQ(LitLigneHoraireNoeud(r.m, deDijon, false), 0) << "Paris to Dijon has no such record";
}

TEST(LignesHoraires, DeuxTrainsAuxMemesHeures) {
  // Trains 1234 and 5678 share their ends, mode and times: each line leads
  // back to its own train, whichever way the next look-up scans.
  for (const bool montant : {false, true}) {
    TReseauHoraire r;
    r.Lien(1, 2);
    for (const TLigneHoraire& l : r.Lignes()) {
      // The direction is set before every read, so each line is found whichever end the scan
      // starts from.
      r.m.Horaires.SensRechercheArc = montant;
      const int32_t k = LitLigneHoraire(r.m, l);
      ASSERT_NE(k, 0) << l.Texte;
      // The six characters from offset 38 hold the zero-padded train number, which must be the
      // found record's own.
      EXPECT_EQ(l.Texte.substr(38, 6), FormatNombre(r.m.Arcs[k].NumeroLigne, "000000")) << montant;
    }
    // A record whose number changed since its line was written is gone.
    const TLigneHoraire premiere = r.Lignes()[0];
    // The stored line still shows train 1234; once the record carries 4321 and the graph is marked
    // modified, the read returns 0.
    r.m.Arcs[r.train1234].NumeroLigne = 4321;
    MarqueGrapheModifie(r.m);
    EXPECT_EQ(LitLigneHoraire(r.m, premiere), 0);
  }
}

// The plain forms the indices stand for: the whole array scanned.
int32_t TrouvePlain(const TModele& m, const TCleArc& c, bool montant) {
  // Scans arcs 1 to NbArcs when montant is true, NbArcs down to 1 otherwise, and returns the first
  // whose ends, mode and both times equal the key, or 0.
  for (int32_t n = 1; n <= m.NbArcs; ++n) {
    // With 60 arcs and montant false, n=1 gives k=60 and n=60 gives k=1.
    const int32_t k = montant ? n : m.NbArcs + 1 - n;
    const TArc& a = m.Arcs[k];
    if (a.dblCodeDe == c.CodeDe && a.dblCodeVers == c.CodeVers && a.Mode == c.Mode && a.HeureDepart == c.HeureDepart &&
        a.HeureArrivee == c.HeureArrivee)
      return k;
  }
  return 0;
}

std::string LigneNoeudPlain(const TModele& m, int32_t i, bool arrivee) {
  const TArc& a = m.Arcs[i];
  // noeud is the end the line is seen from, the arrival end when arrivee is true; autre is the far
  // end, written in ten characters.
  const int32_t noeud = arrivee ? a.IndiceVers : a.IndiceDe, autre = arrivee ? a.IndiceDe : a.IndiceVers;
  const auto nom = [&m](int32_t k, std::size_t n) { return TexteFixe(m.Noeuds[k].Nom, n); };
  std::string arret = (arrivee ? "terminus : " : "part de : ") + nom(noeud, 7);
  // Only arcs with some nonzero time and a nonzero train number are trains; the others keep the
  // "part de" or "terminus" text.
  const bool train = a.HeureDepart + a.HeureArrivee != 0 && a.NumeroLigne != 0;
  int32_t suite = 0;
  // The last match wins: a same-mode, same-number timed arc leaving noeud when arrivee is true, or
  // reaching it otherwise, that does not lead back to autre.
  for (int32_t j = 1; train && j <= m.NbArcs; ++j) {
    const TArc& b = m.Arcs[j];
    if (b.Mode != a.Mode || b.NumeroLigne != a.NumeroLigne || b.HeureDepart + b.HeureArrivee == 0) continue;
    if (arrivee ? b.IndiceDe == noeud && b.IndiceVers != autre : b.IndiceVers == noeud && b.IndiceDe != autre)
      suite = j;
  }
  if (suite != 0) arret = nom(arrivee ? m.Arcs[suite].IndiceVers : m.Arcs[suite].IndiceDe, 7);
  return FormateLigneHoraire(m, i) + "  " + nom(autre, 10) + "  (" + arret + ")";
}

// Lists the arcs of the mode between n1 and n2 in either direction, as the reference for the link
// list.
std::vector<std::string> ListePlain(const TModele& m, int32_t n1, int32_t n2, int16_t mode) {
  std::vector<std::string> lignes;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    const TArc& a = m.Arcs[i];
    if (a.Mode != mode) continue;
    const bool aller = a.IndiceDe == n1 && a.IndiceVers == n2;
    const bool retour = a.IndiceVers == n1 && a.IndiceDe == n2;
    if (!aller && !retour) continue;
    std::string ligne = FormateLigneHoraire(m, i);
    // Oriented arcs are kept only from n1 to n2. They get the origin of the last same-mode arc
    // that reaches their departure node at their departure minute, or six spaces and their own
    // departure node when there is none.
    if (a.Oriente) {
      if (!aller) continue;
      int32_t venant = 0;
      for (int32_t j = 1; j <= m.NbArcs; ++j) {
        const TArc& b = m.Arcs[j];
        if (b.Mode == a.Mode && b.IndiceVers == a.IndiceDe && b.HeureArrivee == a.HeureDepart &&
            b.IndiceDe != a.IndiceVers)
          venant = j;
      }
      ligne += venant != 0 ? "  " + TexteFixe(m.Noeuds[m.Arcs[venant].IndiceDe].Nom, 7)
                           : "  " + std::string(6, ' ') + TexteFixe(m.Noeuds[a.IndiceDe].Nom, 7);
    }
    lignes.push_back(ligne);
  }
  // Sorting by text makes the order independent of arc indices, so it can be compared with the
  // listed lines.
  std::stable_sort(lignes.begin(), lignes.end());
  return lignes;
}

// A fixed seed makes the twenty networks repeatable. Each has 60 arcs on nodes 1 to 4 in mode 3 or
// 7, departures on 30-minute steps from 0 to 150, and train numbers 0 to 6 in turn, so equal keys
// and zero numbers are common.
TEST(LignesHoraires, IndicesCommeLesBouclesSimples) {
  std::mt19937 alea(47);
  for (int essai = 0; essai < 20; ++essai) {
    TReseauHoraire r;
    std::uniform_int_distribution<int> noeud(1, 4), heure(0, 5), mode(0, 1);
    for (int k = 0; k < 60; ++k) {
      const int16_t depart = static_cast<int16_t>(heure(alea) * 30);
      const int32_t a =
          r.Arc(noeud(alea), noeud(alea), mode(alea) ? 3 : 7, depart, static_cast<int16_t>(depart + heure(alea) * 30));
      r.m.Arcs[a].NumeroLigne = k % 7;
    }
    DefinitOrientationArcs(r.m);
    MarqueGrapheModifie(r.m);
    for (int q = 0; q < 40; ++q) {
      const TCleArc cle{double(noeud(alea)), double(noeud(alea)), static_cast<int16_t>(mode(alea) ? 3 : 7),
                        static_cast<int16_t>(heure(alea) * 30), static_cast<int16_t>(heure(alea) * 30)};
      // The direction is read before each look-up, because look-ups change it, so TrouvePlain
      // scans the same way.
      const bool montant = r.m.Horaires.SensRechercheArc;
      EXPECT_EQ(TrouveArcHoraire(r.m, cle), TrouvePlain(r.m, cle, montant));
    }
    for (int32_t k = 1; k <= r.m.NbArcs; ++k)
      for (const bool arrivee : {false, true})
        EXPECT_EQ(FormateLigneHoraireNoeud(r.m, k, arrivee), LigneNoeudPlain(r.m, k, arrivee)) << k << arrivee;
    for (int o = 1; o <= 4; ++o) {
      for (int d = 1; d <= 4; ++d) {
        for (const char* nom : {"TGV 220", "Route 70 VI"}) {
          // Lien opens the link from o to d in the named mode, whose listed lines must equal
          // ListePlain for the current mode code.
          r.Lien(o, d, nom);
          std::vector<std::string> textes;
          for (const TLigneHoraire& l : r.Lignes()) {
            textes.push_back(l.Texte);
            // Each line leads back to a record that it shows.
            const int32_t k = LitLigneHoraire(r.m, l);
            ASSERT_NE(k, 0);
            // The found record's own line must be a prefix of the listed text, which may add a
            // node name after it.
            EXPECT_EQ(FormateLigneHoraire(r.m, k), l.Texte.substr(0, FormateLigneHoraire(r.m, k).size()));
          }
          EXPECT_EQ(textes, ListePlain(r.m, o, d, r.m.ModeCourant.Code)) << o << " " << d << " " << nom;
        }
      }
    }
  }
}

}  // namespace

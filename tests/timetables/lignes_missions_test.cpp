#include "timetables/lignes_missions.h"

#include <gtest/gtest.h>

#include "platform/texte.h"
#include "timetables/reseau_missions.h"

namespace {

TEST(LignesMissions, ColonnesDUneLigne) {
  TReseauMissions r;
  EXPECT_EQ(FormateLigneMission(r.m, r.parisDijon),
            "08:00  09:35  95   0000000001 0000000002  Paris       Dijon     ");
  // Names cut to ten characters, accented ones counted as one.
  r.m.Noeuds[2].Nom = "Dijon-Ville-Porte-Neuve";
  r.m.Noeuds[3].Nom = "Écully";
  EXPECT_EQ(FormateLigneMission(r.m, r.dijonLyon),
            "09:35  10:40  65   0000000002 0000000003  Dijon-Vill  Écully    ");
}

TEST(LignesMissions, LesCodesSeRelisentQuelleQueSoitLaDuree) {
  struct TCas {
    int16_t depart, arrivee;
    float temps;
    const char* duree;  // columns 15-18
    const char* raison;
  };
  const TCas cas[] = {
      {600, 605, 5, "5   ", "one digit"},
      {600, 645, 45, "45  ", "two digits"},
      {600, 720, 120, "120 ", "three digits"},
      {60, 1260, 1200, "1200", "the whole field"},
      {600, 600, 0.0001f, "    ", "under half a minute: no digits, the record still found"},
  };
  for (const TCas& c : cas) {
    TReseauMissions r;
    // Codes of ten significant digits, not nodes of the graph.
    const int32_t k = r.Arc(1234567890, 9876543210, 3, c.depart, c.arrivee);
    r.m.Arcs[k].Temps = c.temps;
    r.Fin();
    r.Mode("TGV 220");
    const std::string ligne = FormateLigneMission(r.m, k);
    EXPECT_EQ(SousChaine(ligne, 15, 4), c.duree) << c.raison;
    EXPECT_EQ(SousChaine(ligne, 20, 10), "1234567890") << c.raison;
    EXPECT_EQ(SousChaine(ligne, 31, 10), "9876543210") << c.raison;
    EXPECT_EQ(LitLigneMission(r.m, ligne), k) << c.raison;
  }
}

TEST(LignesMissions, HeuresDuLendemainSansRetourAZero) {
  TReseauMissions r;
  const int32_t k = r.Service(5, 6, 1430, 1450, 7);
  r.Fin();
  const std::string ligne = FormateLigneMission(r.m, k);
  EXPECT_EQ(ligne.substr(0, 12), "23:50  24:10");
  r.Mode("TGV 220");
  EXPECT_EQ(LitLigneMission(r.m, ligne), k);
}

TEST(LignesMissions, UneLigneListeeSeRelitParSaCleDansSonMode) {
  TReseauMissions r;
  const int32_t corail = r.Service(4, 5, 740, 800, 100, 4);
  r.Fin();
  r.Mode("TGV 220");
  const TLigneHoraire l = LigneMission(r.m, corail);
  // Read by its text in the editor's mode, the Corail leg is not found...
  EXPECT_EQ(LitLigneMission(r.m, l.Texte), 0);
  // ...by its key it is.
  EXPECT_EQ(LitLigneMission(r.m, l), corail);
  // A record that has gone reads 0.
  r.m.Arcs[corail].HeureDepart = 741;
  MarqueGrapheModifie(r.m);
  EXPECT_EQ(LitLigneMission(r.m, l), 0);
}

TEST(LignesMissions, AdjacentsAuDelaDeDeuxLignes) {
  TReseauMissions r;
  r.Mode("TGV 220");
  auto& lignes = r.m.Missions.frmMissions.ListeMissions.Lignes;
  lignes = {LigneMission(r.m, r.parisDijon), LigneMission(r.m, r.dijonLyon)};
  // Lyon → Marseille touches Dijon → Lyon only; Dijon → Lyon itself touches
  // both lines, which is not more than two.
  EXPECT_FALSE(CompteArcsMissionAdjacents(r.m, FormateLigneMission(r.m, r.lyonMarseille)));
  EXPECT_FALSE(CompteArcsMissionAdjacents(r.m, FormateLigneMission(r.m, r.dijonLyon)));
  // A third line at Dijon or Lyon: Paris → Dijon again counts three.
  lignes.push_back(LigneMission(r.m, r.lyonMarseille));
  EXPECT_TRUE(CompteArcsMissionAdjacents(r.m, FormateLigneMission(r.m, r.dijonLyon)));
  EXPECT_FALSE(CompteArcsMissionAdjacents(r.m, FormateLigneMission(r.m, r.parisDijon)));
}

TEST(LignesMissions, ToutSelectionnerSeulementSiRien) {
  TReseauMissions r;
  auto& lignes = r.m.Missions.frmMissions.ListeMissions.Lignes;
  lignes = {LigneMission(r.m, r.parisDijon), LigneMission(r.m, r.dijonLyon)};
  SelectionneTousHorairesMission(r.m);
  EXPECT_TRUE(lignes[0].Selectionnee && lignes[1].Selectionnee);
  lignes[0].Selectionnee = false;
  SelectionneTousHorairesMission(r.m);
  EXPECT_FALSE(lignes[0].Selectionnee);
  EXPECT_TRUE(lignes[1].Selectionnee);
}

}  // namespace

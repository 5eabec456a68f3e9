// A small timetabled network for the missions' tests.
//
//   1 Paris ─08:00-09:35─► 2 Dijon ─09:35-10:40─► 3 Lyon ─10:40-12:20─► 4 Marseille
//                         train 100, TGV 220 (code 3)
//   1 Paris ◄── Route 70 VI, untimetabled, both ways, flow 100 ──► 2 Dijon
//   5 Mâcon, 6 Évian, 7 Genève: alone, for the cases a test adds
//
// The road arcs bear the train's number as their flow: they are no leg of it.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "editing/clic_carte.h"
#include "editing/etat_edition.h"
#include "model/modes_noeuds.h"
#include "support/graphe_test.h"
#include "timetables/horaires_arcs.h"
#include "timetables/index_horaires.h"
#include "timetables/missions.h"

struct TReseauMissions : TGrapheTest {
  int32_t parisDijon = 0, dijonLyon = 0, lyonMarseille = 0, routeAller = 0, routeRetour = 0;

  TReseauMissions() : TGrapheTest(7) {
    const char* noms[] = {"", "Paris", "Dijon", "Lyon", "Marseille", "Mâcon", "Évian", "Genève"};
    for (int i = 1; i <= 7; ++i) m.Noeuds[i].Nom = noms[i];
    m.TableModes[kModeTGV220].Vitesse = 220;
    m.TableModes[kModeCorail110].Vitesse = 110;
    m.TableModes[kModeRoute70VI].Vitesse = 80;
    m.Affichage.MessageElimination = true;
    m.Options.chkHorairesIdTrains = 1;
    m.Dialogues.ModifArcs.listeModes.Elements = {"TGV 220", "Corail 110", "Route 70 VI"};
    parisDijon = Service(1, 2, 480, 575, 100);
    dijonLyon = Service(2, 3, 575, 640, 100);
    lyonMarseille = Service(3, 4, 640, 740, 100);
    routeAller = Arc(1, 2, 7);
    routeRetour = Arc(2, 1, 7);
    m.Arcs[routeAller].NumeroLigne = m.Arcs[routeRetour].NumeroLigne = 100;
    Fin();
    InstalleEditeurs(m);
    ChangeEtatEdition(m, "Arcs");
    InstalleMissions(m);
  }
  // A leg of a train, 431 km, in TGV 220 unless told.
  int32_t Service(double de, double vers, int16_t depart, int16_t arrivee, int32_t train, int16_t mode = 3) {
    const int32_t k = Arc(de, vers, mode, depart, arrivee);
    TArc& a = m.Arcs[k];
    a.Temps = TempsHoraire(depart, arrivee, false);
    a.Jours = "1111100";
    a.NumeroLigne = train;
    a.Capacite = 400;
    a.Longueur = 431;
    a.Vitesse = mode == 3 ? 220 : 110;
    return k;
  }
  // After arcs were added by hand.
  void Fin() {
    DefinitOrientationArcs(m);
    MarqueGrapheModifie(m);
  }
  void Mode(const std::string& nom) {
    const auto& l = m.Dialogues.ModifArcs.listeModes.Elements;
    m.Dialogues.ModifArcs.listeModes.Selection = static_cast<int>(std::find(l.begin(), l.end(), nom) - l.begin());
  }
  // The link of arc k in the link timetable, in its mode, with k's line chosen.
  void Choisit(int32_t k, const std::string& mode = "TGV 220") {
    Mode(mode);
    m.Editeurs.ModifArcs.listeOrigines = m.Arcs[k].IndiceDe;
    m.Editeurs.ModifArcs.listeDestinations = m.Arcs[k].IndiceVers;
    AfficheHorairesArc(m);
    const auto& lignes = m.Horaires.HorairesArcs.ListeHoraires.Lignes;
    const TCleArc cle = CleArc(m.Arcs[k]);
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (lignes[i].Cle == cle) return HorairesArcs_ListeHoraires_Click(m, static_cast<int>(i));
  }
  // "Mission" on arc k's line.
  void Mission(int32_t k, const std::string& mode = "TGV 220") {
    Choisit(k, mode);
    HorairesArcs_btnAfficheTrain_Click(m);
  }
  const TEtatMissions& Missions() const { return m.Missions.frmMissions; }
  std::vector<std::string> Textes() const {
    std::vector<std::string> v;
    for (const TLigneHoraire& l : Missions().ListeMissions.Lignes) v.push_back(l.Texte);
    return v;
  }
  void SelectionneTout() {
    for (TLigneHoraire& l : m.Missions.frmMissions.ListeMissions.Lignes) l.Selectionnee = true;
  }
  // Each arc's key, train, days and sizes, in array order.
  auto Arcs() const {
    std::vector<std::tuple<double, double, int16_t, int16_t, int16_t, float, std::string, int32_t, int32_t, float>> v;
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      v.emplace_back(a.dblCodeDe, a.dblCodeVers, a.Mode, a.HeureDepart, a.HeureArrivee, a.Temps, a.Jours,
                     a.NumeroLigne, a.Capacite, a.Longueur);
    }
    return v;
  }
  // The same, whatever the order.
  auto Ensemble() const {
    auto v = Arcs();
    std::sort(v.begin(), v.end());
    return v;
  }
};

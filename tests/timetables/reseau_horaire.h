// A small timetabled network for the timetable windows' tests.
//
//   3 Dijon ──08:00-09:03 (1234)──► 1 Paris ══09:03-10:12 (1234)══► 2 Lyon
//                                          ══09:03-10:12 (5678)══►
//                                          ══23:50-00:10 (99)════►
//   1 Paris ◄──── Route 70 VI, untimetabled, both ways ────► 2 Lyon
//   4 Évry, alone
//
// TGV 220 (code 3) is timetabled; the road arcs come last, so that a
// removal moves one of them into the freed slot.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "editing/clic_carte.h"
#include "editing/etat_edition.h"
#include "model/modes_noeuds.h"
#include "support/graphe_test.h"
#include "timetables/commandes_grille_horaire.h"
#include "timetables/horaires_arcs.h"

struct TReseauHoraire : TGrapheTest {
  int32_t dijonParis = 0, train1234 = 0, train5678 = 0, train99 = 0, routeAller = 0, routeRetour = 0;

  TReseauHoraire() : TGrapheTest(4) {
    const char* noms[] = {"", "Paris", "Lyon", "Dijon", "Évry"};
    for (int i = 1; i <= 4; ++i) m.Noeuds[i].Nom = noms[i];
    m.TableModes[kModeTGV220].Vitesse = 220;
    m.TableModes[kModeRoute70VI].Vitesse = 80;
    m.Affichage.MessageElimination = true;
    m.Dialogues.ModifArcs.listeModes.Elements = {"TGV 220", "Route 70 VI"};
    dijonParis = Service(3, 1, 480, 543, 1234);
    train1234 = Service(1, 2, 543, 612, 1234);
    train5678 = Service(1, 2, 543, 612, 5678);
    train99 = Service(1, 2, 1430, 10, 99);
    routeAller = Arc(1, 2, 7);
    routeRetour = Arc(2, 1, 7);
    DefinitOrientationArcs(m);
    MarqueGrapheModifie(m);
    InstalleEditeurs(m);
    InstalleCommandesGrilleHoraire(m);
    ChangeEtatEdition(m, "Arcs");
  }
  int32_t Service(double de, double vers, int16_t depart, int16_t arrivee, int32_t train) {
    const int32_t k = Arc(de, vers, 3, depart, arrivee);
    TArc& a = m.Arcs[k];
    a.Temps = TempsHoraire(depart, arrivee, false);
    a.Jours = "1111100";
    a.NumeroLigne = train;
    a.Capacite = 400;
    a.Longueur = 431;
    return k;
  }
  void Mode(const std::string& nom) {
    const auto& l = m.Dialogues.ModifArcs.listeModes.Elements;
    m.Dialogues.ModifArcs.listeModes.Selection = static_cast<int>(std::find(l.begin(), l.end(), nom) - l.begin());
  }
  // The link o → d in the mode, listed.
  void Lien(int32_t o, int32_t d, const std::string& mode = "TGV 220") {
    Mode(mode);
    m.Editeurs.ModifArcs.listeOrigines = o;
    m.Editeurs.ModifArcs.listeDestinations = d;
    AfficheHorairesArc(m);
  }
  const std::vector<TLigneHoraire>& Lignes() const { return m.Horaires.HorairesArcs.ListeHoraires.Lignes; }
  // Everything an edit may touch, arc by arc.
  auto Arcs() const {
    std::vector<std::tuple<double, double, int16_t, int16_t, int16_t, float, std::string, int32_t, int32_t, bool>> v;
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      v.emplace_back(a.dblCodeDe, a.dblCodeVers, a.Mode, a.HeureDepart, a.HeureArrivee, a.Temps, a.Jours,
                     a.NumeroLigne, a.Capacite, a.Oriente);
    }
    return v;
  }
};

#include "timetables/commandes_horaires_noeuds.h"

#include "model/modele.h"
#include "timetables/correspondances.h"
#include "timetables/horaires_noeuds.h"

void InstalleHorairesNoeuds(TModele& m) {
  m.Editeurs.ModifNoeuds.AfficheHorairesNoeud = [&m] { HorairesNoeudDepuisEditeur(m); };
  TOutilsSouris& o = m.Souris;
  o.FenetresEdition = [&m, avant = o.FenetresEdition](const std::string& etat) {
    Appelle(avant, etat);
    FenetresEditionHorairesNoeuds(m, etat);
  };
  // "Corresp." of the missions window, and each rebuild of its train while
  // the connections are shown.
  TEtatMissions& missions = m.Missions.frmMissions;
  missions.MontreCorrespondances = [&m] { MontreCorrespondances(m); };
  missions.ActualiseCorrespondances = [&m] {
    if (m.HorairesNoeuds.frmCorrespondances.Visible) RemplitArretsAvecCorrespondances(m);
  };
}

#include "timetables/commandes_horaires_noeuds.h"

#include "model/modele.h"
#include "timetables/horaires_noeuds.h"

void InstalleHorairesNoeuds(TModele& m) {
  m.Editeurs.ModifNoeuds.AfficheHorairesNoeud = [&m] { HorairesNoeudDepuisEditeur(m); };
  TOutilsSouris& o = m.Souris;
  o.FenetresEdition = [&m, avant = o.FenetresEdition](const std::string& etat) {
    Appelle(avant, etat);
    FenetresEditionHorairesNoeuds(m, etat);
  };
}

#include "timetables/commandes_grille_horaire.h"

#include "model/modele.h"
#include "timetables/developpement_horaire.h"
#include "timetables/horaires_arcs.h"
#include "timetables/optimisation_horaire.h"

void InstalleCommandesGrilleHoraire(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menDéveloppmentHoraire", [&m] { menDéveloppmentHoraire_Click(m); });
  c.Definit("menOptimisationHoraire", [&m] { menOptimisationHoraire_Click(m); });
  // The arc editor's timetable button, and the editing state that hides the
  // link's timetable when the editor takes another pair.
  m.Editeurs.ModifArcs.AfficheHorairesArc = [&m] { AfficheHorairesArc(m); };
  TOutilsSouris& o = m.Souris;
  o.FenetresEdition = [&m, editeurs = o.FenetresEdition](const std::string& etat) {
    Appelle(editeurs, etat);
    FenetresEditionHoraires(m, etat);
  };
}

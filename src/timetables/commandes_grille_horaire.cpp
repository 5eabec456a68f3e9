#include "timetables/commandes_grille_horaire.h"

#include "model/modele.h"
#include "timetables/developpement_horaire.h"
#include "timetables/optimisation_horaire.h"

void InstalleCommandesGrilleHoraire(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menDéveloppmentHoraire", [&m] { menDéveloppmentHoraire_Click(m); });
  c.Definit("menOptimisationHoraire", [&m] { menOptimisationHoraire_Click(m); });
}

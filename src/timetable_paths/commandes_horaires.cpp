#include "timetable_paths/commandes_horaires.h"

#include "model/modele.h"
#include "paths/lancement.h"
#include "timetable_paths/lancement_horaire.h"

namespace {

// Through the dispatcher, so that a run started here is recorded as the
// path run in force as one started from "Une fois".
void Lance(TModele& m, bool depart, bool arrivee, bool intervalle) {
  TAnalyseReseau& a = m.AnalyseReseau;
  a.ContrainteDepart = depart;
  a.ContrainteArrivee = arrivee;
  a.TempsMinimauxSurIntervalle = intervalle;
  LanceCalculCheminsMinimaux(m);
}

}  // namespace

void menHoraireContrainteDépart_Click(TModele& m) {
  if (!m.Options.ChapHeur) return;
  Lance(m, true, false, m.AnalyseReseau.TempsMinimauxSurIntervalle);
}

void menHoraireContrainteArrivée_Click(TModele& m) {
  if (!m.Options.ChapHeur) return;
  Lance(m, false, true, m.AnalyseReseau.TempsMinimauxSurIntervalle);
}

void menCheminsSurIntervalleHoraire_Click(TModele& m) {
  if (!m.Options.ChapHeur) return;
  Lance(m, false, false, false);
}

bool CalculeTempsMinimauxSurIntervalle(TModele& m) {
  if (!m.Options.ChapHeur) return false;
  // The departure flag left by "Contrainte sur l'heure de départ" would
  // shrink the interval to its start without asking its end.
  Lance(m, false, true, true);
  m.AnalyseReseau.TempsMinimauxSurIntervalle = false;
  m.AnalyseReseau.ContrainteArrivee = false;
  return true;
}

void menTMSurIntervalleHoraire_Click(TModele& m) {
  if (CalculeTempsMinimauxSurIntervalle(m)) m.Commandes.Execute("menVisuMatChMin");
}

void InstalleCommandesHoraires(TModele& m) {
  InstalleServicesLancementHoraire(m);
  TCommandes& c = m.Commandes;
  c.Definit("menHoraireContrainteDépart", [&m] { menHoraireContrainteDépart_Click(m); });
  c.Definit("menHoraireContrainteArrivée", [&m] { menHoraireContrainteArrivée_Click(m); });
  c.Definit("menCheminsSurIntervalleHoraire", [&m] { menCheminsSurIntervalleHoraire_Click(m); });
  c.Definit("menTMSurIntervalleHoraire", [&m] { menTMSurIntervalleHoraire_Click(m); });
}

/*
 * Installs the congestion and time-loss commands and one loading service. Both flow commands go
 * through AppliqueCongestion, which computes the congested speeds, rebuilds the minimal arcs and
 * enables the global and local congestion items. The daily command first asks three hourly
 * percentages and converts the daily flows, held in each arc's NumeroLigne, restoring them when
 * the congestion refuses them. DemandePourcentagesHoraires stores the three answers only once all
 * three are accepted.
 */
#include "indicators/commandes_congestion.h"

#include <string>
#include <vector>

#include "indicators/congestion.h"
#include "indicators/pertes_temps.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "platform/locale_nombres.h"

namespace {

const char* const kTitreJournaliers = "Débits journaliers";
const char* const kPourcentageHorsBornes = "Le pourcentage doit être compris entre 0 et 100.";

// The congested times, the minimal arcs built from them and the two
// congestion items; a refused flow leaves all three as they were.
bool AppliqueCongestion(TModele& m) {
  // Returning before the rebuild leaves the minimal arcs and both menu items as they were.
  if (!CalculeVitessesCongestionnees(m)) return false;
  PrepareMatriceArcsMinimaux(m);
  m.Menus.Active("mencongglob", true);
  m.Menus.Active("menCongLoc", true);
  return true;
}

void DebitsHoraires(TModele& m) {
  // Only this command sets the model's Congestion flag, and only after the congestion was applied.
  if (AppliqueCongestion(m)) m.Congestion = true;
}

void DebitsJournaliers(TModele& m) {
  if (!DemandePourcentagesHoraires(m)) return;
  // The flows as read, given back when the congestion refuses them.
  std::vector<int32_t> debits(static_cast<std::size_t>(m.NbArcs) + 1);
  // Arcs are numbered from 1, so slot 0 is unused: with 3 arcs the vector has 4 entries.
  for (int32_t a = 1; a <= m.NbArcs; ++a) debits[a] = m.Arcs[a].NumeroLigne;
  ConvertitDebitsJournaliers(m);
  // On success the converted flows stay; on refusal the read values come back, so a later attempt
  // converts those rather than already converted ones.
  if (AppliqueCongestion(m)) return;
  for (int32_t a = 1; a <= m.NbArcs; ++a) m.Arcs[a].NumeroLigne = debits[a];
}

}  // namespace

bool DemandePourcentagesHoraires(TModele& m) {
  TEtatCongestion& c = m.CongestionRoutiere;
  struct TQuestion {
    const char* Invite;
    float* Pourcentage;
  } const questions[] = {
      {"Pourcentage horaire des débits journaliers des autoroutes et voies express (modes 6 et 61) :",
       &c.PourcentageHoraireAutoroutes},
      {"Pourcentage horaire des débits journaliers des voies urbaines (modes 62, 63, 74 et 75) :",
       &c.PourcentageHoraireUrbain},
      {"Pourcentage horaire des débits journaliers des routes (modes 7, 71 et 72) :", &c.PourcentageHoraireRoutes},
  };
  // The answers are held apart so that cancelling the second question leaves the first stored
  // percentage untouched.
  float reponses[3] = {};
  for (int q = 0; q < 3; ++q) {
    const float dernier = *questions[q].Pourcentage;
    // A stored 0 proposes an empty box instead of "0".
    const std::string defaut = dernier > 0 ? TexteLocal(m.Locale, dernier, true) : std::string();
    for (;;) {
      m.Message = questions[q].Invite;
      const std::optional<std::string> texte = m.Plateforme.InputBox(m.Message, kTitreJournaliers, defaut);
      // A cancelled box abandons all three questions.
      if (!texte) return false;
      const std::optional<double> p = LitNombreLocal(m.Locale, *texte);
      // Accepted range is above 0 up to 100: 0 and 120 are refused, 100 is kept; text that does
      // not read as a number is refused too.
      if (p && *p > 0 && *p <= 100) {
        reponses[q] = static_cast<float>(*p);
        break;
      }
      // The message replaces the prompt in m.Message, which is why the prompt is set again at the
      // top of the loop.
      m.Message = kPourcentageHorsBornes;
      m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, kTitreJournaliers);
    }
  }
  for (int q = 0; q < 3; ++q) *questions[q].Pourcentage = reponses[q];
  return true;
}

void InstalleCommandesCongestion(TModele& m) {
  m.Commandes.Definit("menDébitsHoraires", [&m] { DebitsHoraires(m); });
  m.Commandes.Definit("menDébitsJournaliers", [&m] { DebitsJournaliers(m); });
  m.Commandes.Definit("mencongglob", [&m] { CalculeCongestionGlobale(m); });
  m.Commandes.Definit("menCongLoc", [&m] { CalculeCongestionLocale(m); });
  m.Commandes.Definit("menAfficheVitRéelle", [&m] { RemplisArcValVitesseReelle(m); });
  m.Commandes.Definit("menPerteTpsNod", [&m] { CalculePerteTempsNodale(m); });
  m.Commandes.Definit("menPerteTpsGlob", [&m] { CalculePerteTempsGlobale(m); });
  m.Commandes.Definit("menPerteVitMoyEucl", [&m] { CalculePerteVitesseMoyenneEuclidienne(m); });
  m.Commandes.Definit("menPerteVitMoyGlobale", [&m] { CalculePerteVitesseMoyenneEuclidienneGlobale(m); });
  m.Commandes.Definit("menConnexionsNodales", [&m] { AjouteTempsConnexionsNodales(m); });
  // This service runs only the speeds, without the matrix rebuild or menu items of
  // AppliqueCongestion, and drops its result.
  m.ServicesChargement.CalculeVitessesCongestionnees = [&m] { CalculeVitessesCongestionnees(m); };
}

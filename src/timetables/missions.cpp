#include "timetables/missions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "editing/modif_arcs.h"
#include "editing/primitives_graphe.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "model/modes.h"
#include "paths/arcs_minimaux.h"
#include "platform/texte.h"
#include "timetables/horaires_arcs.h"
#include "timetables/index_horaires.h"
#include "timetables/lignes_horaires.h"
#include "timetables/lignes_missions.h"
#include "timetables/optimisation_horaire.h"
#include "timetables/reconstitution_mission.h"

namespace {

constexpr double kMinutesJourMissions = 1440;
constexpr const char* kHorsLimites = "Le nombre de minutes doit être compris entre -1439 et 1439.";

// The words of one train button.
struct TBoutonTrain {
  const char* titre;
  const char* sansSelection;
  const char* invite;
  const char* titreSaisie;
};

constexpr TBoutonTrain kDupliquer{"Dupliquer un train",
                                  "Pour dupliquer un train il est nécessaire de sélectionner des horaires.",
                                  "Indiquez le nombre de minutes de décalage par rapport au train sélectionné :",
                                  "Dupliquer le train"};
constexpr TBoutonTrain kAvancer{"Avancer un train",
                                "Pour avancer un train il est nécessaire de sélectionner des horaires.",
                                "Indiquez le nombre de minutes :", "Avancer le train"};
constexpr TBoutonTrain kReculer{"Reculer un train",
                                "Pour reculer un train il est nécessaire de sélectionner des horaires.",
                                "Indiquez le nombre de minutes :", "Reculer le train"};
constexpr TBoutonTrain kSupprimer{"Supprimer un train",
                                  "Pour supprimer un train il est nécessaire de sélectionner des horaires.", nullptr,
                                  nullptr};

TEtatMissions& EtatMissions(TModele& m) { return m.Missions.frmMissions; }

// The dialog's mode record, from the arc editor's mode list, and the
// confirmation of the selection. False when the handler ends there.
bool Confirme(TModele& m, const TBoutonTrain& b) {
  TEtatMissions& e = EtatMissions(m);
  const TListe& modes = m.Dialogues.ModifArcs.listeModes;
  if (modes.Selection >= 0 && modes.Selection < static_cast<int>(modes.Elements.size()))
    ChercheModeParNom(m, modes.Elements[static_cast<std::size_t>(modes.Selection)], e.ModeMissions);
  const auto& lignes = e.ListeMissions.Lignes;
  const auto choisies = std::count_if(lignes.begin(), lignes.end(), [](const TLigneHoraire& l) { return l.Selectionnee; });
  if (choisies == 0) {
    m.Plateforme.MsgBox(b.sansSelection, TBoutons::OK, TIcone::Aucune, b.titre);
    return false;
  }
  const std::string texte = "Vous avez sélectionné " + std::to_string(choisies) + " horaires sur " +
                            std::to_string(lignes.size()) + ".";
  return m.Plateforme.MsgBox(texte, TBoutons::OKAnnuler, TIcone::Aucune, b.titre) == TReponse::OK;
}

// The minutes typed; nothing on Cancel, on 0 or an empty answer, or on a
// shift of a day or more, which no clock time can take.
std::optional<double> DemandeMinutes(TModele& m, const TBoutonTrain& b) {
  const std::optional<std::string> t = m.Plateforme.InputBox(b.invite, b.titreSaisie, "4");
  if (!t) return std::nullopt;
  const double n = Val(*t);
  if (n == 0) return std::nullopt;
  if (!(n >= 1 - kMinutesJourMissions && n <= kMinutesJourMissions - 1)) {
    m.Plateforme.MsgBox(kHorsLimites, TBoutons::OK, TIcone::Exclamation, b.titre);
    return std::nullopt;
  }
  return n;
}

// The records of the selected lines, each once, read before anything
// changes.
std::vector<int32_t> ArcsSelectionnes(TModele& m) {
  std::vector<int32_t> arcs;
  const auto& lignes = EtatMissions(m).ListeMissions.Lignes;
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].Selectionnee)
      if (const int32_t k = LitLigneMission(m, static_cast<int>(i), arcs); k != 0) arcs.push_back(k);
  return arcs;
}

// A clock time moved by n minutes, in whole minutes as the record holds
// them, and brought back into the day: the travel time stays as it was.
int16_t Decale(int16_t minute, double n) {
  double t = std::fmod(ArrondiPair(minute + n), kMinutesJourMissions);
  if (t < 0) t += kMinutesJourMissions;
  return static_cast<int16_t>(t);
}

TCleArc CleDecalee(const TArc& a, double n) {
  return {a.dblCodeDe, a.dblCodeVers, a.Mode, Decale(a.HeureDepart, n), Decale(a.HeureArrivee, n)};
}

// Appends `a` moved by n minutes. It keeps its own mode and that mode's
// speeds: a train may run in two modes.
void AjouteDecale(TModele& m, const TArc& a, double n) {
  TMode mode;
  mode.Vitesse = a.Vitesse;
  mode.VitesseMax = a.VitesseMax;
  ChercheModeParCode(m, a.Mode, mode);
  const TCleArc cle = CleDecalee(a, n);
  AjouteArc(m, "Arcs", a.dblCodeDe, a.dblCodeVers, a.IndiceDe, a.IndiceVers, a.Mode, a.Longueur, a.Temps,
            cle.HeureDepart, cle.HeureArrivee, a.Jours, a.NumeroLigne, a.Capacite, mode.Vitesse, mode.VitesseMax);
}

// Exactly these records go; each removal moves the last arc into the freed
// slot, so the highest go first and no record to remove is ever moved.
// Returns where the record at `suivi` ended up (0 when it was removed).
int32_t SupprimeArcs(TModele& m, std::vector<int32_t> arcs, int32_t suivi = 0) {
  std::sort(arcs.rbegin(), arcs.rend());
  for (const int32_t k : arcs) {
    if (suivi == k)
      suivi = 0;
    else if (suivi == m.NbArcs)
      suivi = k;
    SupprimeArc(m, k);
  }
  return suivi;
}

std::vector<TArc> Copies(const TModele& m, const std::vector<int32_t>& arcs) {
  std::vector<TArc> v;
  v.reserve(arcs.size());
  for (const int32_t k : arcs) v.push_back(m.Arcs[k]);
  return v;
}

// After arcs were added or removed: the end indices and the fields a
// removal leaves to a moved arc derived again, the minimal arcs and every
// result of the graph out of date.
void ArcsChangesMissions(TModele& m) {
  ImplementeIndicesArcs(m);
  RederiveChampsArcs(m);
  MarqueGrapheEdite(m);
  MarqueMatArcsMinPerimee(m);
}

void Decale(TModele& m, const TBoutonTrain& b, double sens) {
  if (!Confirme(m, b)) return;
  const std::optional<double> n = DemandeMinutes(m, b);
  if (!n) return;
  SelectionneTousHorairesMission(m);
  const std::vector<int32_t> arcs = ArcsSelectionnes(m);
  const std::vector<TArc> anciens = Copies(m, arcs);
  // The record chosen in the link timetable is followed through the shift:
  // the train is rebuilt from it, at its new times when it moved.
  const TLigneHoraire* choisie = m.Horaires.HorairesArcs.ListeHoraires.LigneCourante();
  int32_t suivi = choisie ? LitLigneHoraire(m, *choisie) : 0;
  const auto deplace = std::find(arcs.begin(), arcs.end(), suivi);
  suivi = SupprimeArcs(m, arcs, deplace == arcs.end() ? suivi : 0);
  for (const TArc& a : anciens) AjouteDecale(m, a, sens * *n);
  if (deplace != arcs.end()) suivi = m.NbArcs - static_cast<int32_t>(arcs.size()) + 1 + static_cast<int32_t>(deplace - arcs.begin());
  if (!arcs.empty()) ArcsChangesMissions(m);
  AfficheHorairesArc(m);
  const int ligne = suivi != 0 ? LigneHoraireDeArc(m, suivi) : -1;
  if (ligne >= 0) {
    HorairesArcs_ListeHoraires_Click(m, ligne);
    ReconstitueMission(m);
  }
  Appelle(EtatMissions(m).Actualise);
}

}  // namespace

void frmMissions_BtnDupliquer_Click(TModele& m) {
  if (!Confirme(m, kDupliquer)) return;
  const std::optional<double> n = DemandeMinutes(m, kDupliquer);
  if (!n) return;
  SelectionneTousHorairesMission(m);
  const std::vector<TArc> copies = Copies(m, ArcsSelectionnes(m));
  for (const TArc& a : copies) AjouteDecale(m, a, *n);
  if (!copies.empty()) ArcsChangesMissions(m);
  AfficheHorairesArc(m);
  Appelle(EtatMissions(m).Actualise);
}

void frmMissions_BtnAvancer_Click(TModele& m) { Decale(m, kAvancer, 1); }

void frmMissions_BtnReculer_Click(TModele& m) { Decale(m, kReculer, -1); }

void frmMissions_BtnSupprimer_Click(TModele& m) {
  if (!Confirme(m, kSupprimer)) return;
  const std::vector<int32_t> arcs = ArcsSelectionnes(m);
  SupprimeArcs(m, arcs);
  if (!arcs.empty()) ArcsChangesMissions(m);
  AfficheHorairesArc(m);
  Appelle(EtatMissions(m).Actualise);
}

void frmMissions_ListeMissions_DblClick(TModele& m) {
  TEtatMissions& e = EtatMissions(m);
  if (!e.ListeMissions.LigneCourante()) return;
  const int32_t k = LitLigneMission(m, e.ListeMissions.Courante);
  if (k == 0) return;
  TEtatModifArcs& editeur = m.Editeurs.ModifArcs;
  editeur.listeOrigines = m.Arcs[k].IndiceDe;
  editeur.listeDestinations = m.Arcs[k].IndiceVers;
  ModifArcs_listeOrigines_Click(m);
  AfficheHorairesArc(m);
  // The record's line; none when the leg runs in another mode than the one
  // listed, and then nothing is chosen for a change.
  const int ligne = LigneHoraireDeArc(m, k);
  if (ligne >= 0) HorairesArcs_ListeHoraires_Click(m, ligne);
  // The editor's reaction to a new pair hides this dialog with the link
  // timetable; the train stays in view beside its link.
  e.Visible = true;
  Appelle(e.Actualise);
}

void frmMissions_btnCorrespondances_Click(TModele& m) { Appelle(EtatMissions(m).MontreCorrespondances); }

void frmMissions_BtnQuitter_Click(TModele& m) {
  MasqueMissions(m);
  MontreEditeurEtHorairesArcs(m);
}

void MasqueMissions(TModele& m) {
  TEtatMissions& e = EtatMissions(m);
  e.Visible = false;
  Appelle(e.Actualise);
}

void InstalleMissions(TModele& m) {
  m.Horaires.HorairesArcs.AfficheTrain = [&m] { ReconstitueMission(m); };
}

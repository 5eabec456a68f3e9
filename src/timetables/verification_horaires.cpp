#include "timetables/verification_horaires.h"

#include <cmath>
#include <optional>
#include <vector>

#include "editing/modif_arcs.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"
#include "timetables/horaires_arcs.h"
#include "timetables/lignes_horaires.h"

namespace {

constexpr const char* kTitre = "Paramètres de vérification";
constexpr const char* kProgression = "Détecte les erreurs d'horaire...";

// A setting asked with its current value as the default; nothing on Cancel
// or on an answer that is no number, which the setting keeps.
bool DemandeReglage(TModele& m, const std::string& invite, double& valeur) {
  const std::optional<std::string> r = m.Plateforme.InputBox(invite, kTitre, TexteGeneral(valeur, false));
  if (!r) return false;
  const std::optional<double> lue = ValSaisie(*r, false);
  if (!lue) {
    m.Plateforme.MsgBox("La valeur doit être un nombre.", TBoutons::OK, TIcone::Exclamation, kTitre);
    return false;
  }
  valeur = *lue;
  return true;
}

// The editor and the window on the link being examined, as the user sees it.
void MontreLien(TModele& m) {
  ModifArcs_listeOrigines_Click(m);
  AfficheHorairesArc(m);
}

}  // namespace

bool HoraireAberrant(double duree, double moyenne, double margeSup, double margeInf, double ecartMax) {
  // A lower factor of 0 leaves no lower bound, as an upper one of 0 leaves
  // no upper bound: the gap alone decides.
  const bool horsBande = duree > margeSup * moyenne || margeInf == 0 || duree < moyenne / margeInf;
  return horsBande && std::fabs(duree - moyenne) > ecartMax;
}

void DetecteErreursHoraires(TModele& m) {
  THoraires& h = m.Horaires;
  for (double* r : {&h.MargeSupHoraire, &h.MargeInfHoraire})
    if (!(*r > 0)) *r = 1.2;
  if (!(h.EcartMaxHoraire > 0)) h.EcartMaxHoraire = 5;
  if (!DemandeReglage(m, "Indiquez la marge supérieure de tolérance (par défaut 20%) :", h.MargeSupHoraire) ||
      !DemandeReglage(m, "Indiquez la marge inférieure de tolérance (par défaut 20%) :", h.MargeInfHoraire) ||
      !DemandeReglage(m, "Indiquez l'écart maximum toléré en minutes :", h.EcartMaxHoraire))
    return;

  PrendModeCourant(m);
  const int16_t mode = m.ModeCourant.Code;
  TEtatModifArcs& editeur = m.Editeurs.ModifArcs;
  std::vector<bool> verifies(static_cast<std::size_t>(m.NbArcs) + 1, false);
  bool unLien = false;
  // The bar moves by whole percents: a report for every arc would cost
  // more than the check itself on a developed graph.
  const std::string message = kProgression;
  TProgressionParPourcent progression(m, m.NbArcs, message);
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    progression.Rapporte(i);
    const TArc& arc = m.Arcs[i];
    // The walk lists the links of the mode shown; another mode's arc would
    // only list one of them again.
    if (arc.HeureDepart + arc.HeureArrivee == 0 || verifies[static_cast<std::size_t>(i)] || arc.Mode != mode) continue;
    editeur.listeOrigines = arc.IndiceDe;
    editeur.listeDestinations = arc.IndiceVers;
    unLien = true;
    // The windows follow the walk only where it stops and at its end: a
    // refresh of the editor for every link would cost the whole arc array.
    RemplitHorairesArc(m);
    const double moyenne = h.MoyenneHoraires;
    const std::vector<TLigneHoraire> lignes = h.HorairesArcs.ListeHoraires.Lignes;
    for (std::size_t k = 0; k < lignes.size(); ++k) {
      const int32_t a = LitLigneHoraire(m, lignes[k]);
      if (a == 0) continue;
      const TArc& service = m.Arcs[a];
      verifies[static_cast<std::size_t>(a)] = true;
      if (service.HeureDepart + service.HeureArrivee == 0) continue;
      const double duree = service.Temps;
      if (!HoraireAberrant(duree, moyenne, h.MargeSupHoraire, h.MargeInfHoraire, h.EcartMaxHoraire)) continue;
      MontreLien(m);
      HorairesArcs_ListeHoraires_Click(m, static_cast<int>(k));
      m.Message = "Ecart de " + TexteGeneral(std::fabs(duree - moyenne), false) + " minutes\r" +
                  "Voulez-vous sortir de la procédure de vérification\r" + "pour modifier cet horaire ?";
      if (m.Plateforme.MsgBoxDefautNon(m.Message, TBoutons::OuiNon, TIcone::Aucune, "Erreur d'horaire") ==
          TReponse::Oui) {
        AfficheProgression(m, m.NbArcs, m.NbArcs, kProgression);
        return;
      }
    }
  }
  if (unLien) MontreLien(m);
  AfficheProgression(m, m.NbArcs, m.NbArcs, kProgression);
}

/*
 * Lists the departures or the arrivals of the node editor's node in the current mode, read from
 * TIndexTrains into one of two lists. A double click on a line leads, through the arc editor, to
 * that record's link timetable and its train. The option handlers set HArrivées, which chooses the
 * list filled and the heading, before MontreListe relists and sets ArrivéesDevant. This window and
 * the connections window are shown or hidden by setting Visible and then calling their Actualise.
 */
#include "timetables/horaires_noeuds.h"

#include <algorithm>
#include <vector>

#include "editing/listes_editeurs.h"
#include "editing/modif_arcs.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"
#include "timetables/analyse_correspondances.h"
#include "timetables/horaires_arcs.h"
#include "timetables/index_horaires.h"
#include "timetables/index_trains.h"
#include "timetables/lignes_horaires.h"
#include "timetables/lignes_missions.h"

namespace {

TEtatHorairesNoeuds& EtatHorairesNoeuds(TModele& m) { return m.HorairesNoeuds.frmHorairesNoeuds; }

void Actualise(TModele& m) { Appelle(EtatHorairesNoeuds(m).Actualise); }

void MontreListe(TModele& m, bool arrivees) {
  TEtatHorairesNoeuds& e = EtatHorairesNoeuds(m);
  // The heading follows HArrivées, not the argument, so callers set the option first; the argument
  // only decides which list goes in front.
  e.Etiquette1 = e.HArrivées ? "HDép  HArr Jours Durée NumLigne VientDe (Continue vers)"
                             : "HDép  HArr Jours Durée NumLigne Vers (Vient de)";
  e.ArrivéesDevant = arrivees;
  AfficheHorairesNoeud(m);
  Actualise(m);
}

void DoubleClic(TModele& m, const TListeHoraires& liste, int position) {
  // Positions outside the list are ignored.
  if (position < 0 || position >= static_cast<int>(liste.Lignes.size())) return;
  // A line whose record has gone leads nowhere.
  const int32_t a = LitLigneHoraire(m, liste.Lignes[static_cast<std::size_t>(position)]);
  if (a == 0) return;
  const TArc& arc = m.Arcs[static_cast<std::size_t>(a)];
  TEtatModifArcs& editeur = m.Editeurs.ModifArcs;
  editeur.Visible = true;
  // The arc editor takes the pair as a user's choice: it switches to arc
  // editing, which puts this window away.
  editeur.listeOrigines = arc.IndiceDe;
  // The origin is set and its handler run before the destination's, as two clicks in that order
  // would do.
  ModifArcs_listeOrigines_Click(m);
  editeur.listeDestinations = arc.IndiceVers;
  ModifArcs_listeDestinations_Click(m);
  // The link timetable is then listed for the editor's new pair, which is this record's link.
  AfficheHorairesArc(m);
  TEtatHorairesArcs& lien = m.Horaires.HorairesArcs;
  // The line that shows the record; the first when none does.
  const int choisie = std::max(LigneHoraireDeArc(m, a), 0);
  HorairesArcs_ListeHoraires_Click(m, choisie);
  lien.btnModifier = true;
  Appelle(lien.Actualise);
  HorairesArcs_btnAfficheTrain_Click(m);
}

}  // namespace

void AfficheHorairesNoeud(TModele& m) {
  TEtatHorairesNoeuds& e = EtatHorairesNoeuds(m);
  PrendModeCourant(m);
  m.Horaires.IndiceNoeud1 = m.Editeurs.ModifNoeuds.ListeModifiable1;
  const int32_t n = m.Horaires.IndiceNoeud1;
  // With no node chosen nothing changes, neither the lists nor the window.
  if (n < 1 || n > m.NbNoeuds) return;
  const bool departs = !e.HArrivées;
  const std::string& nom = m.Noeuds[static_cast<std::size_t>(n)].Nom;
  const std::string entete = (departs ? "De " : "Vers ") + TexteFixe(nom, 20) + " en " + m.ModeCourant.Nom;
  // Only the list of the chosen option is emptied and refilled; the other keeps what it last
  // showed.
  TListeHoraires& liste = departs ? e.ListeDéparts : e.ListeArrivées;
  liste.Vide();
  const std::string message = "Affiche les horaires pour " + TexteFixe(nom, 50);
  // Progress is shown only at the start and at the end, on the scale of the arc count.
  AfficheProgression(m, m.NbArcs, 1, message);

  const TIndexTrains& index = TIndexTrains::Prend(m);
  const int16_t mode = m.ModeCourant.Code;
  const auto plage = departs ? index.Departs(n, mode) : index.Arrivees(n, mode);
  // In index order, as a scan of the arcs would add them: lines of equal
  // text keep that order.
  std::vector<int32_t> arcs(plage.begin(), plage.end());
  std::sort(arcs.begin(), arcs.end());
  int32_t nombre = 0;
  for (const int32_t k : arcs) {
    const TArc& a = m.Arcs[static_cast<std::size_t>(k)];
    // A two-way record has no direction to list it by.
    if (a.IndiceDe == 0 || a.IndiceVers == 0 || !a.Oriente) continue;
    liste.Ajoute(FormateLigneHoraireNoeud(m, k, !departs), CleArc(a));
    ++nombre;
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, message);
  e.DépartDe = entete + "  (" + TexteDieses(nombre) + " horaires)";
  // Each listing sets the elimination flag and shows the node editor beside this window.
  m.Eliminations.EliminationHoraire = true;
  TEtatModifNoeuds& editeur = m.Editeurs.ModifNoeuds;
  editeur.Visible = true;
  Appelle(editeur.Actualise);
  e.Visible = true;
  Actualise(m);
}

void MontreDeparts(TModele& m) { MontreListe(m, false); }
void MontreArrivees(TModele& m) { MontreListe(m, true); }

void HorairesNoeudDepuisEditeur(TModele& m) {
  TEtatHorairesNoeuds& e = EtatHorairesNoeuds(m);
  // Both lists are emptied, so switching option later cannot show the previous node's lines.
  e.ListeDéparts.Vide();
  e.ListeArrivées.Vide();
  AfficheHorairesNoeud(m);
}

void frmHorairesNoeuds_HDéparts_Click(TModele& m) {
  EtatHorairesNoeuds(m).HArrivées = false;
  MontreDeparts(m);
}

void frmHorairesNoeuds_HArrivées_Click(TModele& m) {
  EtatHorairesNoeuds(m).HArrivées = true;
  MontreArrivees(m);
}

void frmHorairesNoeuds_ListeDéparts_DblClick(TModele& m, int position) {
  DoubleClic(m, EtatHorairesNoeuds(m).ListeDéparts, position);
}

void frmHorairesNoeuds_ListeArrivées_DblClick(TModele& m, int position) {
  DoubleClic(m, EtatHorairesNoeuds(m).ListeArrivées, position);
}

void frmHorairesNoeuds_ListeDesModes_Click(TModele& m, int position) {
  TDialoguesGraphe& d = m.Dialogues;
  // The choice is copied into the arc dialog's mode list and applied through its handler, so both
  // windows share one mode; neither list is refilled here.
  d.frmHorairesNoeuds.ListeDesModes.Selection = position;
  d.ModifArcs.listeModes.Selection = position;
  ModifArcs_listeModes_Click(m);
  SynchroniseModeCourant(m);
  // The arc look window counts as hidden: it has no state of its own yet.
  EtatHorairesNoeuds(m).Visible = true;
  Actualise(m);
}

void frmHorairesNoeuds_btnAnalyseCorres_Click(TModele& m) {
  // The hourglass lasts until the handler returns.
  TSablier sablier(m.Plateforme);
  // The analysis works from the arrivals: unless they are already chosen, the option switches to
  // them, which relists first.
  if (!EtatHorairesNoeuds(m).HArrivées) frmHorairesNoeuds_HArrivées_Click(m);
  AnalyseCorrespondancesNoeud(m);
  Actualise(m);
}

void frmHorairesNoeuds_btnQuitter_Click(TModele& m) {
  EtatHorairesNoeuds(m).Visible = false;
  Actualise(m);
  TEtatModifNoeuds& editeur = m.Editeurs.ModifNoeuds;
  editeur.Visible = true;
  Appelle(editeur.Actualise);
}

void FenetresEditionHorairesNoeuds(TModele& m, const std::string& etat) {
  // Only a change to arc editing hides these windows, and not while the options dialog is open;
  // each window is told only if it was shown.
  if (etat != "Arcs" || m.Options.Visible) return;
  THorairesNoeuds& h = m.HorairesNoeuds;
  if (h.frmHorairesNoeuds.Visible) {
    h.frmHorairesNoeuds.Visible = false;
    Appelle(h.frmHorairesNoeuds.Actualise);
  }
  if (h.frmCorrespondances.Visible) {
    h.frmCorrespondances.Visible = false;
    Appelle(h.frmCorrespondances.Actualise);
  }
}

/*
 * Runs the "Horaires (arcs)" window. RemplitHorairesArc looks up the arc editor's two nodes in the
 * current mode through TIndexHoraires and lists the records of that link, each line stored with
 * its record's CleArc key. The add, change and remove buttons ask for times first, then edit
 * m.Arcs. Each then calls ArcsChangesHoraires to mark derived results out of date, relists through
 * AfficheHorairesArc and selects the line of the record it touched. The window's state is
 * m.Horaires.HorairesArcs, and the form learns of every change through Actualise;
 * EliminationHoraire is set while the window lists and cleared on Quitter.
 */
#include "timetables/horaires_arcs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "editing/elimination.h"
#include "editing/primitives_graphe.h"
#include "model/arc_horaire.h"
#include "model/colonnes.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "model/modes.h"
#include "paths/arcs_minimaux.h"
#include "platform/texte.h"
#include "timetables/developpement_horaire.h"
#include "timetables/index_horaires.h"
#include "timetables/lignes_horaires.h"
#include "timetables/missions.h"
#include "timetables/optimisation_horaire.h"
#include "timetables/verification_horaires.h"

namespace {

constexpr const char* kTitreHorairesArcs = "Horaires (arcs)";
constexpr const char* kHeureInvalide = "L'heure doit comporter quatre chiffres, de 0000 à 2359 (0903 pour 9:03).";
constexpr const char* kSansSelection = "Pour supprimer un horaire il est nécessaire de le sélectionner.";
constexpr const char* kErreurCreation = "Erreur au cours de la création d'un arc...";
// Minutes in a day, added to a negative difference read as crossing midnight: 23:50 to 0:10 is 10
// − 1430 + 1440 = 20.
constexpr int kMinutesJourHoraires = 1440;

TEtatHorairesArcs& EtatHorairesArcs(TModele& m) { return m.Horaires.HorairesArcs; }

bool NoeudValide(const TModele& m, int32_t i) { return i >= 1 && i <= m.NbNoeuds; }

// Asks a clock time until it is one; nothing on Cancel.
std::optional<std::string> DemandeHeure(TModele& m, const std::string& invite, const std::string& titre) {
  // Loops until the text passes EstHeureValide, warning after each refusal; Cancel returns nullopt
  // and the caller changes nothing. The accepted text comes back with its blanks removed.
  for (;;) {
    const std::optional<std::string> t = m.Plateforme.InputBox(invite, titre, "0000");
    if (!t) return std::nullopt;
    if (EstHeureValide(*t)) return SansBlancs(*t);
    m.Plateforme.MsgBox(kHeureInvalide, TBoutons::OK, TIcone::Exclamation, titre);
  }
}

// Departure then arrival, both asked before anything changes.
bool DemandeHeures(TModele& m, int16_t& depart, int16_t& arrivee) {
  // The departure is asked first and quoted in the arrival prompt; nothing compares the two, so an
  // earlier arrival is accepted and later counts as the next day.
  const std::optional<std::string> t1 =
      DemandeHeure(m, "Entrez l'heure de départ : ", "Heure de départ (0903 pour 9:03)");
  if (!t1) return false;
  const std::optional<std::string> t2 =
      DemandeHeure(m, "Entrez l'heure de d'arrivée (>" + *t1 + ") : ", "Heure d'arrivée");
  if (!t2) return false;
  // Both conversions happen only after both answers, so a Cancel on the arrival leaves depart and
  // arrivee untouched.
  depart = static_cast<int16_t>(ConvertitTexteHhmmEnMinutes(*t1));
  arrivee = static_cast<int16_t>(ConvertitTexteHhmmEnMinutes(*t2));
  return true;
}

// The line of record `arc`, chosen as a click does.
void SelectionneArc(TModele& m, int32_t arc) {
  // Lines are tried in list order and the first that shows the record is clicked; when no line
  // shows it, nothing is selected and the form is not told.
  const std::vector<TLigneHoraire>& lignes = EtatHorairesArcs(m).ListeHoraires.Lignes;
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    if (LigneMontreArc(m, lignes[k], arc)) {
      HorairesArcs_ListeHoraires_Click(m, static_cast<int>(k));
      return;
    }
  }
}

// A change of records: the fields a move leaves behind derived again, the
// minimal arcs and every derived result out of date.
void ArcsChangesHoraires(TModele& m) {
  RederiveChampsArcs(m);
  MarqueGrapheEdite(m);
  MarqueMatArcsMinPerimee(m);
}

}  // namespace

// A negative difference wraps by a day. A zero difference gives 0.0001 instead of 0 when the ends
// differ and the times do not sum to zero: 1200 to 1200 between two places gives 0.0001, while
// 0000 to 0000, or a record whose ends share a code, gives 0.
float TempsHoraire(int16_t depart, int16_t arrivee, bool memeNoeud) {
  int32_t duree = arrivee - depart;
  if (duree < 0) duree += kMinutesJourHoraires;
  if (duree == 0 && depart + arrivee != 0 && !memeNoeud) return 0.0001f;
  return static_cast<float>(duree);
}

void RemplitHorairesArc(TModele& m) {
  THoraires& h = m.Horaires;
  TEtatHorairesArcs& e = h.HorairesArcs;
  // The mode is taken before its code and name are read below, and both node indices are copied
  // from the arc editor on each call, so the listing follows the editor's current pair.
  PrendModeCourant(m);
  h.IndiceNoeud1 = m.Editeurs.ModifArcs.listeOrigines;
  h.IndiceNoeud2 = m.Editeurs.ModifArcs.listeDestinations;
  e.ListeHoraires.Vide();
  const int32_t n1 = h.IndiceNoeud1, n2 = h.IndiceNoeud2;
  // An index out of range prints as twelve blanks, so the heading keeps its width when no node is
  // chosen.
  const auto nom = [&m](int32_t i) {
    return NoeudValide(m, i) ? TexteFixe(m.Noeuds[i].Nom, 12) : std::string(12, ' ');
  };
  const std::string lien = nom(n1) + "  " + nom(n2) + " en " + m.ModeCourant.Nom;

  const int16_t mode = m.ModeCourant.Code;
  const TIndexHoraires& index = TIndexHoraires::Prend(m);
  // Both spans are increasing, so merge yields one increasing list; unique then drops the repeats
  // that arise when n1 equals n2 and both lookups return the same arcs.
  const auto aller = index.ParLien(mode, n1, n2);
  const auto retour = index.ParLien(mode, n2, n1);
  std::vector<int32_t> arcs;
  arcs.reserve(aller.size() + retour.size());
  std::merge(aller.begin(), aller.end(), retour.begin(), retour.end(), std::back_inserter(arcs));
  arcs.erase(std::unique(arcs.begin(), arcs.end()), arcs.end());

  int32_t nombre = 0, nbHoraires = 0;
  double total = 0;
  for (const int32_t k : arcs) {
    const TArc& a = m.Arcs[k];
    const bool direct = a.IndiceDe == n1 && a.IndiceVers == n2;
    std::string ligne;
    // A two-way record is listed whichever end is n1; a one-way record only when it runs from n1
    // to n2, so one-way records of the return direction stay out of the list and out of both
    // counts.
    if (!a.Oriente)
      ligne = FormateLigneHoraire(m, k);
    else if (direct)
      ligne = FormateLigneHoraireArc(m, k);
    else
      continue;
    e.ListeHoraires.Ajoute(std::move(ligne), CleArc(a));
    ++nombre;
    // The mean is that of the services: a record with no times is no
    // service, and one across midnight lasts until the next day's arrival.
    if (EstHoraire(a)) {
      double duree = double(a.HeureArrivee) - a.HeureDepart;
      if (duree < 0) duree += kMinutesJourHoraires;
      total += duree;
      ++nbHoraires;
    }
  }
  // With no timed record the mean is 0 rather than a division by zero.
  h.MoyenneHoraires = nbHoraires == 0 ? 0 : total / nbHoraires;
  e.panOriDest = lien + "  (" + TexteDieses(nombre) +
                 " HorairesArcs, moyenne : " + TexteDieses(ArrondiPair(h.MoyenneHoraires)) + ")";
  // EliminationHoraire is set by each listing and cleared by Quitter.
  m.Eliminations.EliminationHoraire = true;
  // Modifier and the train button stay off until a line is clicked, which turns them on.
  e.btnModifier = e.btnAfficheTrain = false;
}

void AfficheHorairesArc(TModele& m) {
  RemplitHorairesArc(m);
  TEtatHorairesArcs& e = EtatHorairesArcs(m);
  e.Visible = true;
  Appelle(e.Actualise);
}

void HorairesArcs_ListeHoraires_Click(TModele& m, int position) {
  TEtatHorairesArcs& e = EtatHorairesArcs(m);
  e.ListeHoraires.Choisit(position);
  const TLigneHoraire* l = e.ListeHoraires.LigneCourante();
  // When no line is current after the choice, the text and buttons stay as they were and the form
  // is not told.
  if (!l) return;
  e.LigneSelectionnee = l->Texte;
  e.btnModifier = e.btnAfficheTrain = true;
  Appelle(e.Actualise);
}

void HorairesArcs_btnNouveau_Click(TModele& m) {
  TEtatHorairesArcs& e = EtatHorairesArcs(m);
  const TEtatModifArcs& editeur = m.Editeurs.ModifArcs;
  const int32_t o = editeur.listeOrigines, d = editeur.listeDestinations;
  // Both editor nodes must be valid indices; otherwise nothing is asked.
  if (!NoeudValide(m, o) || !NoeudValide(m, d)) return;
  int16_t depart = 0, arrivee = 0;
  if (!DemandeHeures(m, depart, arrivee)) return;
  const TListe& modes = m.Dialogues.ModifArcs.listeModes;
  // The mode comes from the arc dialog's list when its selection is in range; otherwise
  // e.ModeHoraire keeps its previous value.
  if (modes.Selection >= 0 && modes.Selection < static_cast<int>(modes.Elements.size()))
    ChercheModeParNom(m, modes.Elements[static_cast<std::size_t>(modes.Selection)], e.ModeHoraire);
  int32_t numero = 0, capacite = 0;
  float longueur = 0;
  try {
    // The numeric fields are read only after the times are asked; an overflow shows the error and
    // adds nothing, so those answers are dropped.
    numero = CLng(ArrondiPair(Val(editeur.Débit)));
    capacite = CLng(ArrondiPair(Val(editeur.Capacité)));
    longueur = CSng(Val(editeur.Longueur));
  } catch (const ErreurDepassement&) {
    m.Plateforme.MsgBox(kErreurCreation, TBoutons::OK, TIcone::Critique, "Erreur");
    return;
  }
  const double codeDe = m.Noeuds[o].Code, codeVers = m.Noeuds[d].Code;
  const TMode& mode = e.ModeHoraire;
  // Indices are narrowed to int16_t for the record, and memeNoeud compares node codes, not
  // indices. The record is appended, so it sits at m.NbArcs, the index selected after the relist.
  AjouteArc(m, "Arcs", codeDe, codeVers, static_cast<int16_t>(o), static_cast<int16_t>(d), mode.Code,
            longueur, TempsHoraire(depart, arrivee, codeDe == codeVers), depart, arrivee, "", numero,
            capacite, mode.Vitesse, mode.VitesseMax);
  ArcsChangesHoraires(m);
  AfficheHorairesArc(m);
  SelectionneArc(m, m.NbArcs);
}

void HorairesArcs_btnModifier_Click(TModele& m) {
  TEtatHorairesArcs& e = EtatHorairesArcs(m);
  const TLigneHoraire* l = e.ListeHoraires.LigneCourante();
  if (!l) return;
  const int32_t k = LitLigneHoraire(m, *l);
  // 0 means the line's record is gone: the list is rebuilt instead of asking for times.
  if (k == 0) {
    AfficheHorairesArc(m);
    return;
  }
  int16_t depart = 0, arrivee = 0;
  if (!DemandeHeures(m, depart, arrivee)) return;
  // Only the two times, the travel time and the two flags change; every other field of the record
  // is kept.
  TArc& a = m.Arcs[k];
  a.HeureDepart = depart;
  a.HeureArrivee = arrivee;
  a.Temps = TempsHoraire(depart, arrivee, a.dblCodeDe == a.dblCodeVers);
  a.ErreurHoraire = false;
  a.FerryAjoute = false;
  ArcsChangesHoraires(m);
  AfficheHorairesArc(m);
  SelectionneArc(m, k);
}

void HorairesArcs_BtnSupprimer_Click(TModele& m) {
  TEtatHorairesArcs& e = EtatHorairesArcs(m);
  const TLigneHoraire* l = e.ListeHoraires.LigneCourante();
  if (!l) {
    m.Plateforme.MsgBox(kSansSelection, TBoutons::OK, TIcone::Exclamation, kTitreHorairesArcs);
    return;
  }
  const int32_t k = LitLigneHoraire(m, *l);
  if (k != 0) {
    SupprimeArc(m, k);
    // After removal m.Arcs is cut to NbArcs + 1 entries, slot 0 unused, matching the loops over
    // 1..NbArcs.
    m.Arcs.resize(static_cast<std::size_t>(m.NbArcs) + 1);
    ArcsChangesHoraires(m);
  }
  // The count removed, 1 or 0, is reported either way, and the arc indices are set up again even
  // when nothing was removed.
  SignaleElimination(m, k != 0 ? 1 : 0, k);
  ImplementeIndicesArcs(m);
  AfficheHorairesArc(m);
}

void HorairesArcs_btnAfficheTrain_Click(TModele& m) { Appelle(EtatHorairesArcs(m).AfficheTrain); }

void HorairesArcs_bntOptions_Click(TModele& m) {
  m.Options.Onglet = 3;
  Appelle(EtatHorairesArcs(m).MontreOptions);
}

void HorairesArcs_btnDetecteErreurs_Click(TModele& m) { DetecteErreursHoraires(m); }

// The same as the main window's "Développement &horaire", whose arc count
// and end indices are worth having here too.
void HorairesArcs_btnDévHor_Click(TModele& m) { menDéveloppmentHoraire_Click(m); }

// The same as the main window's "Op&timisation horaire".
void HorairesArcs_btnOptimise_Click(TModele& m) { menOptimisationHoraire_Click(m); }

void HorairesArcs_btnQuitter_Click(TModele& m) {
  TEtatHorairesArcs& e = EtatHorairesArcs(m);
  // The elimination flag is cleared, this window and the missions window are hidden, then the arc
  // editor is shown again.
  m.Eliminations.EliminationHoraire = false;
  e.Visible = false;
  Appelle(e.Actualise);
  MasqueMissions(m);
  TEtatModifArcs& editeur = m.Editeurs.ModifArcs;
  editeur.Visible = true;
  Appelle(editeur.Actualise);
}

void FenetresEditionHoraires(TModele& m, const std::string& etat) {
  TEtatHorairesArcs& e = EtatHorairesArcs(m);
  // Node editing always takes the window away; the other states leave it
  // while the options dialog, opened from it, is on screen.
  if (!e.Visible || (etat != "Noeuds" && m.Options.Visible)) return;
  e.Visible = false;
  Appelle(e.Actualise);
  // Hiding this window takes the missions window away too.
  MasqueMissions(m);
}

/*
 * Runs the timetable shortest paths when the command is launched. It asks for the reference times
 * and runs Dijkstra or Floyd, as the options choose. For an interval, each reference time's
 * results fill the chem table, and then HeureReference moves to the next departure until it
 * reaches HeureFin. LanceCheminsMinimauxHoraires drives the sequence and turns a
 * TDepassementHeures into its message. It drops the records of a failed run, then writes the
 * interval files, the minimal-time selection and matrix, and enables the result menus.
 * InstalleServicesLancementHoraire puts the launch and the per-pair writer into the model's
 * service slots.
 */
#include "timetable_paths/lancement_horaire.h"

#include <algorithm>
#include <cctype>

#include "model/fichiers.h"
#include "model/ecrivains.h"
#include "model/heures.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "platform/texte.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/fichiers_chemins_horaires.h"
#include "timetable_paths/floyd_horaire.h"
#include "timetable_paths/resultats_horaires.h"

const char* const kMessageHeureHhmm = "L'heure s'écrit en heures-minutes (ex: 0920 pour 9 h. 20 min.).";

namespace {

const char* const kInviteArrivee = "Entrez l'heure d'arrivée en heures-minutes (ex: 0920 pour 9 h. 20 min.)";
const char* const kInviteDepart = "Entrez votre heure de départ en heures-minutes (ex: 0920 pour 9 h. 20 min.)";
const char* const kInviteFin = "Entrez l'heure de fin de traitement";

// The reference times of the run; false when a prompt was cancelled.
bool DemandeHeures(TModele& m) {
  TAnalyseReseau& a = m.AnalyseReseau;
  bool annule = false;
  // An arrival constraint on a single time asks only the arrival time, which becomes start, end
  // and reference alike. With TempsMinimauxSurIntervalle set, the run falls through to the start
  // and end prompts below.
  if (a.ContrainteArrivee && !a.TempsMinimauxSurIntervalle) {
    if (const auto h = DemandeHeureHoraire(m, kInviteArrivee, "Référence arrivée", a.HeureFin)) {
      a.HeureFin = *h;
      m.HeureReference = a.HeureFin;
      a.HeureDebut = a.HeureFin;
    } else {
      annule = true;
    }
    return !annule;
  }
  if (const auto h = DemandeHeureHoraire(m, kInviteDepart, "Référence départ", a.HeureDebut)) {
    a.HeureDebut = *h;
    m.HeureReference = a.HeureDebut;
  } else {
    annule = true;
  }
  if (a.ContrainteDepart) {
    a.HeureFin = a.HeureDebut;
    return !annule;
  }
  // The end is asked even after a cancelled start.
  if (const auto h = DemandeHeureHoraire(m, kInviteFin, "Fin de traitement", a.HeureDebut)) {
    // An end earlier than the start is taken on the next day: a start of 22:00 (1320) and an end
    // typed as 0130 (90) give 1530.
    a.HeureFin = *h < a.HeureDebut ? static_cast<int16_t>(*h + 1440) : *h;
  } else {
    annule = true;
  }
  return !annule;
}

// The interval loops stop once the reference time has reached or passed the end.
bool ArreteA(const TModele& m) { return m.HeureReference >= m.AnalyseReseau.HeureFin; }

bool CalculeDijkstra(TModele& m) {
  const TAnalyseReseau& a = m.AnalyseReseau;
  m.CheminsHoraires.EtoileConstruite = false;
  if (!PrepareDijkstra(m)) return false;
  if (a.ContrainteArrivee) {
    if (!PrepareDijkstraArrivee(m) || !CalculeDijkstraVersTousNoeuds(m, m.HeureReference)) return false;
    if (!a.TempsMinimauxSurIntervalle) return true;
    for (;;) {
      // Each reference time's results are stored before the end test, so the last one computed is
      // kept when the loop stops.
      RemplitTableauChemArrivee(m);
      AvanceAuProchainDepartArc(m);
      if (ArreteA(m)) return true;
      if (!PrepareDijkstraArrivee(m) || !CalculeDijkstraVersTousNoeuds(m, m.HeureReference)) return false;
    }
  }
  if (!PrepareDijkstra(m) || !CalculeDijkstraDepuisTousNoeuds(m, m.HeureReference)) return false;
  if (a.ContrainteDepart) return true;
  for (;;) {
    AvanceAuProchainDepartArc(m);
    RemplitTableauChem(m);
    if (ArreteA(m)) return true;
    if (!PrepareDijkstra(m) || !CalculeDijkstraDepuisTousNoeuds(m, m.HeureReference)) return false;
  }
}

bool CalculeFloyd(TModele& m) {
  const TAnalyseReseau& a = m.AnalyseReseau;
  const int32_t n = m.NbNoeuds;
  AfficheTempsDeCalcul(m, n, 1, "");
  AfficheProgression(m, n, 1, "");
  // The run's own copy of the arc times is made once, before the first reference time, because the
  // seeding and the update shift it.
  DebuteHeuresRun(m);
  bool fait = InitialiseMatricesFloyd(m);
  if (fait && a.ContrainteArrivee) {
    fait = PrepareFloydHorairesArrivee(m);
    if (fait) CalculeFloydHorairesArrivee(m);
    while (fait && a.TempsMinimauxSurIntervalle) {
      RemplitTableauChemArrivee(m);
      ChercheProchainDepart(m);
      if (ArreteA(m)) break;
      // Each later arrival time rebuilds the matrices and seeds the records again from scratch.
      fait = InitialiseMatricesFloyd(m) && PrepareFloydHorairesArrivee(m);
      if (fait) CalculeFloydHorairesArrivee(m);
    }
  } else if (fait) {
    fait = PrepareFloydHorairesDepart(m);
    if (fait) CalculeFloydHorairesDepart(m);
    // A departure interval rebuilds the matrices and then brings the records already computed
    // forward with ActualisePCheMin instead of seeding them again. The pass counts returned are
    // not used.
    while (fait && !a.ContrainteDepart) {
      ChercheProchainDepart(m);
      RemplitTableauChem(m);
      if (ArreteA(m)) break;
      fait = InitialiseMatricesFloyd(m);
      if (fait) {
        ActualisePCheMin(m);
        CalculeFloydHorairesDepart(m);
      }
    }
  }
  AfficheTempsDeCalcul(m, n, n, "");
  AfficheProgression(m, n, n, "");
  return fait;
}

// The chem file and the two train counts of a departure interval; the
// chem file then opens in the editor.
bool EcritFichiersIntervalle(TModele& m) {
  const std::string racine = RacineFichiersIntervalle(m);
  // The files are named from the start and end in hhmm: an interval from 0920 to 1000 gives
  // <directory>/0920-1000chem.dat, then 0920-1000TrainsEntrants.dat and
  // 0920-1000TrainsSortants.dat.
  const std::string chem = racine + "chem.dat";
  if (!CreeFichierChem(m, chem)) return false;
  // ValeursIndicateur holds one count at a time, so each count is written before the next one
  // overwrites it.
  CalculeTrainsEntrants(m);
  if (!EcritFichierNoeudVal(m, m.CalculChemins.ValeursIndicateur, racine + "TrainsEntrants.dat")) return false;
  CalculeTrainsSortants(m);
  if (!EcritFichierNoeudVal(m, m.CalculChemins.ValeursIndicateur, racine + "TrainsSortants.dat")) return false;
  OuvreEditeurTexte(m, chem);
  return true;
}

// Records of a stopped computation are no result: no reader may take them
// for this graph's.
void OublieEnregistrements(TModele& m) { m.CheminsHoraires.GrapheEnregistrements = TOrigineGraphe{}; }

void ProchainDepart(TModele& m, int32_t meilleur) {
  const int32_t avant = m.HeureReference;
  // The reference is set one minute before the next departure, so that departure lies strictly
  // after it and is taken: a current time of 540 and a next departure at 545 give 544. When the
  // next departure is only one minute on, at 541, minus one would leave 540 in place, so 541
  // itself is taken.
  const int32_t nouvelle = meilleur - 1 == avant ? meilleur : meilleur - 1;
  // The result is held within the 16-bit range of HeureReference.
  m.HeureReference = static_cast<int16_t>(std::clamp(nouvelle, -32768, 32767));
}

}  // namespace

// The prompt repeats until the answer, once blanks are removed, is at most four digits, an hhmm
// such as 0920 that is turned into minutes. Cancelling or giving an empty answer returns no time.
// The default shown is the given minutes as a four-digit hhmm.
std::optional<int16_t> DemandeHeureHoraire(TModele& m, const std::string& invite, const std::string& titre,
                                           int32_t defautMinutes) {
  const std::string defaut = FormatNombre(ConvertitMinutesEnHhmm(defautMinutes), "0000");
  for (;;) {
    m.Message = invite;
    const auto reponse = m.Plateforme.InputBox(m.Message, titre, defaut);
    if (!reponse) return std::nullopt;
    const std::string texte = SansBlancs(*reponse);
    if (texte.empty()) return std::nullopt;
    const bool chiffres = texte.size() <= 4 && std::all_of(texte.begin(), texte.end(), [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c)) != 0;
                          });
    if (chiffres) return static_cast<int16_t>(ConvertitHhmmEnMinutes(std::stod(texte)));
    m.Message = kMessageHeureHhmm;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, titre);
  }
}

std::string RacineFichiersIntervalle(const TModele& m) {
  const TAnalyseReseau& a = m.AnalyseReseau;
  return m.RepertoireTravail + "/" + FormatNombre(ConvertitMinutesEnHhmm(a.HeureDebut), "0000") + "-" +
         FormatNombre(ConvertitMinutesEnHhmm(a.HeureFin), "0000");
}

void ChercheProchainDepart(TModele& m) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  const auto& slots = m.TablesHoraires.pCheMin;
  const int32_t n = m.NbNoeuds;
  int32_t meilleur = kAucuneHeure;
  for (int32_t i = 1; i <= n; ++i) {
    if (i > 1 && i < n) AfficheProgression(m, n, i, "Cherche le prochain départ...");
    for (int32_t j = 1; j <= n; ++j) {
      const int16_t nb = h.NbCheminsParPaire(i, j);
      // Slots from 2 onward hold the pair's other paths, and slot 1 is skipped. The earliest
      // departure strictly after the reference wins.
      for (int32_t k = 2; k <= nb; ++k) {
        const int32_t d = h.EnregistrementsChemins[static_cast<std::size_t>(slots(i, j, k))].HeureDepart;
        if (d > m.HeureReference && d < meilleur) meilleur = d;
      }
    }
  }
  ProchainDepart(m, meilleur);
}

void AvanceAuProchainDepartArc(TModele& m) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  const auto& debut = m.TablesHoraires.DebutArcsNoeud;
  int32_t meilleur = kAucuneHeure;
  // Each node's arcs are the range of ArcsNoeuds that DebutArcsNoeud gives, and both loops also
  // stop at the tables' sizes.
  for (int32_t i = 1; i <= m.NbNoeuds && i + 1 < static_cast<int32_t>(debut.size()); ++i) {
    for (int32_t p = debut[i]; p < debut[i + 1] && p < static_cast<int32_t>(h.ArcsNoeuds.size()); ++p) {
      const int32_t d = m.Arcs[static_cast<std::size_t>(h.ArcsNoeuds[p])].HeureDepart;
      if (d > m.HeureReference && d < meilleur) meilleur = d;
    }
  }
  ProchainDepart(m, meilleur);
}

bool LanceCheminsMinimauxHoraires(TModele& m) {
  TAnalyseReseau& a = m.AnalyseReseau;
  Appelle(m.ServicesChargement.ChangeEtatEdition, "Rien");
  m.Souris.OutilSouris = "Aucun";
  m.Commandes.ExecuteBouton(99);
  m.Souris.SelectionNoeudsCM = true;
  if (!DemandeHeures(m)) return false;
  Appelle(m.ServicesChargement.RemplitListesNoeuds);
  VideTableauChem(m);
  // Start and end are kept in hhmm. Equal values mean a single reference time, which decides below
  // whether the files are written and whether the form is shown.
  const double debut = ConvertitMinutesEnHhmm(a.HeureDebut);
  const double fin = ConvertitMinutesEnHhmm(a.HeureFin);
  m.Valeurs.Statistiques.CocheAffValNum = 1;

  bool fait;
  try {
    fait = m.Options.AlgoParDijkstra() ? CalculeDijkstra(m) : CalculeFloyd(m);
  } catch (const TDepassementHeures&) {
    m.Message = kMessageDepassementHeures;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "");
    fait = false;
  }
  // No reference time follows: the room goes to the selection and files.
  OublieIndexChem(m);
  if (!fait) {
    OublieEnregistrements(m);
    return false;
  }
  // Interval files are written only for a departure run over an interval; a single time or an
  // arrival run shows the form instead.
  if (debut != fin && !a.ContrainteArrivee && !EcritFichiersIntervalle(m)) return false;
  if (a.TempsMinimauxSurIntervalle && !SelectionneTempsMinimaux(m, a.HeureDebut)) return false;
  if (!RemplitMatriceTempsMinimaux(m)) return false;
  m.Menus.Active("menRécupTracés", true);
  m.Menus.Active("menVisuMatChMin", true);
  m.Menus.Active("menGravit", true);
  // The connections menu is enabled only when the valuation is time.
  if (m.Valuation == "Temps") m.Menus.Active("menConnexions", true);
  if (a.ContrainteArrivee || debut == fin) Appelle(m.FormCM.Services.Montre);
  return true;
}

void InstalleServicesLancementHoraire(TModele& m) {
  // The launch and the per-pair writer reach the rest of the program through these service slots.
  m.CalculChemins.Services.LanceCheminsMinimauxHoraires = [](TModele& mm) { return LanceCheminsMinimauxHoraires(mm); };
  m.FormCM.Services.EcritFichierCheminsParPaire = [](TModele& mm, const std::string& chemin) {
    return EcritFichierCheminsParPaire(mm, chemin);
  };
}

/*
 * Appends the arcs of another fixed-column arc file to the working arcs. Every non-blank line is
 * parsed into an arc before anything is appended, and a value too large for its field rejects the
 * whole file. The new arcs then go after index NbArcs; their times are converted from hhmm to
 * minutes, high-speed-rail arcs are checked for speed, and the menus, the status panel and the
 * editor's file list are updated. The click handler picks the file, runs the addition under an
 * hourglass and rebuilds the node indices only on success. It then hides the timetable and train
 * windows and shows the arc editor.
 */
#include "editing/ajout_fichier_arcs.h"

#include <cmath>
#include <vector>

#include "editing/primitives_graphe.h"
#include "model/colonnes.h"
#include "model/heures.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "model/modes_noeuds.h"
#include "platform/texte.h"

namespace {

// The road modes whose arcs an added file marks as kept.
bool EstRouteRetenue(TModele& m, int16_t mode) {
  // A linear check of the code against eight road modes; the modes are read from the model on each
  // call.
  for (TMode* r : {&m.ModeRoute70VI(), &m.ModeRoute60VI(), &m.ModeRoute50VI(), &m.ModeBoulevard35VI(),
                   &m.ModeRue25VI(), &m.ModeVoieExpress90VI(), &m.ModeVoieRapideUrbaine65VI(),
                   &m.ModeArtereUrbaine50VI()})
    if (r->Code == mode) return true;
  return false;
}

std::string NomSansDossier(const std::string& chemin) {
  // For "C:\data\arcs.dat" the name kept is "arcs.dat"; a path with neither separator is returned
  // whole.
  const std::size_t i = chemin.find_last_of("\\/");
  return i == std::string::npos ? chemin : chemin.substr(i + 1);
}

}  // namespace

void SignaleErreurVitesse(TModele& m, int32_t position, double codeDe, double codeVers, int16_t mode,
                          float longueur, double minutes, double vitesse) {
  // The pieces are joined with no separator between the two codes or the three mode, length and
  // time values.
  const std::string texte = "Erreur de vitesse (>300Km/h) dans " + m.FichierArcs + "Ligne :" +
                            std::to_string(position) + "Vitesse :" + TexteGeneral(vitesse, false) +
                            "dblCodeDe O.D. :" + StrDouble(codeDe) + StrDouble(codeVers) +
                            "Mode-Longueur-Temps :" + StrDouble(mode) + StrSimple(longueur) + StrDouble(minutes);
  m.Plateforme.MsgBox(texte, TBoutons::OK, TIcone::Aucune, "Erreur de Vitesse");
}

bool AjouteFichierArcs(TModele& m, const std::string& chemin) {
  std::vector<std::string> lignes;
  if (!LitLignesFichier(chemin, lignes)) return false;
  RetireMarqueOrdreOctets(lignes);

  // Every line read first: a number that its field cannot hold adds nothing
  // at all, and the message lists every line that holds one.
  std::vector<TArc> nouveaux;
  std::vector<int32_t> horsLimites;
  int32_t refuses = 0;
  // The room for new arcs, never negative: with NbArcsMax 1000 and NbArcs 990, at most 9 lines are
  // taken.
  const int32_t place = std::max(0, m.NbArcsMax - 1 - m.NbArcs);
  TColonnes c;
  for (std::size_t l = 0; l < lignes.size(); ++l) {
    c.Fixe(lignes[l]);
    if (c.EstBlanche()) continue;
    // Once the room is full, the remaining non-blank lines are only counted, not parsed, so an
    // oversized value on them is not reported.
    if (static_cast<int32_t>(nouveaux.size()) >= place) {
      ++refuses;
      continue;
    }
    TArc a;
    try {
      a.dblCodeDe = CDbl(Val(c.Champ(1, 10)));
      a.dblCodeVers = CDbl(Val(c.Champ(12, 10)));
      a.Mode = CInt(Val(c.Champ(23, 4)));
      a.Longueur = CSng(Val(c.Champ(28, 8)));
      a.Temps = CSng(Val(c.Champ(37, 4)));
      // Departure and arrival are read as hhmm and stored in minutes here; Temps stays in hhmm
      // until the pass below.
      a.HeureDepart = CInt(ConvertitHhmmEnMinutes(Val(c.Champ(42, 4))));
      a.HeureArrivee = CInt(ConvertitHhmmEnMinutes(Val(c.Champ(47, 4))));
      a.NumeroLigne = CLng(Val(c.Champ(60, 6)));
      a.Capacite = CLng(Val(c.Champ(67, 6)));
    } catch (const ErreurDepassement&) {
      // The 1-based line number is recorded and parsing goes on, so the message can list every
      // such line.
      horsLimites.push_back(static_cast<int32_t>(l + 1));
      continue;
    }
    a.Jours = "0000000";
    a.Retenu = EstRouteRetenue(m, a.Mode) ? 1 : 0;
    nouveaux.push_back(std::move(a));
  }
  if (!horsLimites.empty()) {
    m.Message = "Fichier " + chemin + " :\nAucun arc ajouté, " + TexteValeurTropGrande(horsLimites);
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Ajout de fichier");
    return false;
  }

  // Read before the new file's entry is added at the list call below.
  const bool premierFichier = m.Dialogues.ModifArcs.ListeFichArcs.Elements.empty();
  m.Dialogues.ModifArcs.Height = kHauteurModifArcsAjoutFichiers;
  const int32_t premier = m.NbArcs + 1;
  // Cuts the array back to slot NbArcs, so the new arcs start at NbArcs + 1 and slot 0 stays
  // unused.
  m.Arcs.resize(static_cast<std::size_t>(premier));
  for (TArc& a : nouveaux) m.Arcs.push_back(std::move(a));
  m.NbArcs = static_cast<int32_t>(m.Arcs.size()) - 1;
  m.Dialogues.ModifArcs.ListeFichArcs.Ajoute(NomSansDossier(chemin) + "  (" +
                                             StrDouble(static_cast<double>(nouveaux.size())) + " arcs)");
  for (int32_t i = premier; i <= m.NbArcs; ++i) {
    TArc& a = m.Arcs[i];
    if (a.Mode == 7000) a.Mode = m.ModeRoute70VI().Code;
    // A length of 450 over 90 minutes gives 450 / 1.5 = 300, which is not above the limit and
    // draws no warning. A time of zero gives speed 0, so nothing is divided by zero.
    const double minutes = ConvertitHhmmEnMinutes(double(a.Temps));
    const double vitesse = minutes == 0 ? 0 : a.Longueur / (minutes / 60);
    if (a.Mode == m.ModeTGV220().Code && vitesse > 300)
      SignaleErreurVitesse(m, i, a.dblCodeDe, a.dblCodeVers, a.Mode, a.Longueur, minutes, vitesse);
    // From here on, Temps holds minutes like the departure and arrival times.
    a.Temps = static_cast<float>(minutes);
  }
  MarqueGrapheEdite(m);
  MarqueMatArcsMinPerimee(m);
  // The comparison of routes marks the arcs of the files added since the
  // load; it starts with every arc unmarked.
  if (premierFichier) m.DessinArcs.MarquesArcs.assign(static_cast<std::size_t>(m.NbArcs) + 1, 0.0f);
  RecenseModesPresents(m);
  bool horaires = false;
  // The scan covers all arcs, not only the new ones, and stops at the first arc with a departure
  // or arrival time.
  for (int32_t i = 1; i <= m.NbArcs && !horaires; ++i)
    horaires = m.Arcs[i].HeureDepart + m.Arcs[i].HeureArrivee != 0;
  m.Menus.Active("menDéveloppmentHoraire", horaires);
  if (m.VitesseReference == 0) m.VitesseReference = 100;
  m.Plateforme.TextePanneau(2, TexteGeneral(m.NbArcs, false) + " arcs (" + chemin + ")  ");
  // Refused lines still leave the file added; only their count is reported.
  if (refuses > 0)
    m.Plateforme.MsgBox(std::to_string(refuses) + " arcs de " + NomSansDossier(chemin) +
                            " n'ont pas été ajoutés : le nombre maximal d'arcs (" + std::to_string(m.NbArcsMax) +
                            ") est atteint.",
                        TBoutons::OK, TIcone::Exclamation, "Ajout de fichier");
  return true;
}

void ModifArcs_btnAjouteFichier_Click(TModele& m) {
  auto& d = m.Dialogues.ModifArcs;
  TChoixFichier choix;
  choix.dossier = m.CheminArcs;
  choix.filtres = {{"Tous fichiers(*.*)", "*.*"}, {"Data(*.dat, *.txt)", "*.dat;*.txt"}};
  choix.filtreChoisi = 1;
  const std::optional<std::string> chemin = m.Plateforme.ChoisitFichierOuvrir(choix);
  // A cancelled chooser or an empty path changes nothing.
  if (!chemin || chemin->empty()) return;
  d.AjoutFichierArcsEnCours = true;
  {
    // The hourglass lasts only for this block, so it is gone before the windows are refreshed.
    TSablier sablier(m.Plateforme);
    // The node indices are found by code only after a successful addition; a rejected file leaves
    // the arcs as they were.
    if (AjouteFichierArcs(m, *chemin)) ImplementeIndicesArcs(m);
  }
  d.AjoutFichierArcsEnCours = false;
  // The link's timetable and the train listed the graph before the addition.
  TEtatHorairesArcs& horaires = m.Horaires.HorairesArcs;
  if (horaires.Visible) {
    horaires.Visible = false;
    Appelle(horaires.Actualise);
  }
  TEtatMissions& missions = m.Missions.frmMissions;
  if (missions.Visible) {
    missions.Visible = false;
    Appelle(missions.Actualise);
  }
  TEtatModifArcs& e = m.Editeurs.ModifArcs;
  e.Visible = true;
  Appelle(e.Actualise);
}

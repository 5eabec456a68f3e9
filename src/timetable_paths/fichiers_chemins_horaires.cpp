/*
 * Writes the timetable path results to text files and counts trains by node. The Chem list is
 * written as fixed-column lines, either entry by entry or with slices of entries turned into text
 * on several threads and then written in order. The per-pair file reads the first slot of each
 * pair from pCheMin and refuses to run unless the records and slots come from the current graph.
 * The train counts collect one value per node into ValeursIndicateur.
 */
#include "timetable_paths/fichiers_chemins_horaires.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "model/ecrivains.h"
#include "model/heures.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "paths/pool_calcul.h"
#include "platform/texte.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/enregistrements_chemins.h"

namespace {

const char* const kMessageFichierChem = "Crée le fichier Chem...";

const char* const kMessageSansEnregistrements =
    "La liste des chemins par paire vient des chemins minimaux horaires, qui n'ont pas été calculés.";

// A number right-aligned in `largeur` characters; a wider one takes what
// it needs and shifts the rest of the line.
void AjouteADroite(std::string& ligne, const std::string& texte, std::size_t largeur) {
  if (texte.size() < largeur) ligne.append(largeur - texte.size(), ' ');
  ligne.append(texte);
}

void AjouteEntier(std::string& ligne, int64_t valeur, std::size_t largeur, int chiffres = 1) {
  char tampon[32];
  // The value is zero-padded to `chiffres` digits and then right-aligned. A value of 7 with 2
  // digits in a width of 6 gives "    07".
  const int n = std::snprintf(tampon, sizeof tampon, "%0*lld", chiffres, static_cast<long long>(valeur));
  AjouteADroite(ligne, std::string(tampon, static_cast<std::size_t>(n)), largeur);
}

std::string CodeNoeud(const TNoeud& n) { return FormatNombre(n.Code, "0000000000"); }

const TNoeud& NoeudDe(const TModele& m, int32_t i) {
  static const TNoeud vide;
  // An index outside 1..size-1 gives a blank static node, so names and codes still print.
  return i >= 1 && i < static_cast<int32_t>(m.Noeuds.size()) ? m.Noeuds[static_cast<std::size_t>(i)] : vide;
}

// A value below 32000 once written with three decimals is a path.
bool EstUnChemin(double valeur) { return Val(FormatNombre(valeur, "0000.000")) < 32000; }

bool Termine(TModele& m, TFichierSortie& f, const std::string& chemin) {
  // A failed close or flush is reported, and the function returns whatever the report returns.
  if (!f.Termine()) return SignaleEchecEcriture(m, chemin, f.Raison());
  return true;
}

void CompteTrains(TModele& m, bool entrants) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  const std::string texte =
      entrants ? "Calcule le nombre de trains entrants..." : "Calcule le nombre de trains sortants...";
  std::unordered_set<uint32_t> passages;
  auto& valeurs = m.CalculChemins.ValeursIndicateur;
  valeurs.assign(static_cast<std::size_t>(std::max(m.NbNoeuds, 0)) + 1, 0.0);
  // Stops at both NbChem and the list's size, so a count larger than the list is never read past.
  for (int32_t e = 1; e <= h.NbChem && e < static_cast<int32_t>(h.Chem.size()); ++e) {
    AfficheProgression(m, h.NbChem, e, texte);
    const TChem& c = h.Chem[static_cast<std::size_t>(e)];
    // Only rail paths count: the rail path code and the railcar mode.
    if (c.ModeChemin != m.CheminFer && c.ModeChemin != 41) continue;
    const int16_t noeud = entrants ? c.NoeudVers : c.NoeudDe;
    const int16_t heure = entrants ? c.HeureArrivee : c.HeureDepart;
    const uint32_t cle = (static_cast<uint32_t>(static_cast<uint16_t>(noeud)) << 16) | static_cast<uint16_t>(heure);
    // The key packs node and time, so several entries sharing the same node and time count once.
    // Negative nodes are skipped when counting.
    if (!passages.insert(cle).second) continue;
    if (noeud >= 0 && noeud < static_cast<int32_t>(valeurs.size())) valeurs[static_cast<std::size_t>(noeud)] += 1;
  }
}

// One entry's line; false for an entry of no path, which has none.
bool LigneChem(const TModele& m, const TChem& c, char sep, std::string& ligne) {
  // For example, a value of 31999.9996 prints as 32000.000 and counts as no path.
  if (!EstUnChemin(c.Valeur)) return false;
  const TNoeud& de = NoeudDe(m, c.NoeudDe);
  const TNoeud& vers = NoeudDe(m, c.NoeudVers);
  ligne.assign(TexteFixe(de.Nom, 20)).append(1, ' ').append(TexteFixe(vers.Nom, 20)).append(1, ' ');
  ligne.append(HeureAvecDeuxPoints(c.HeureDepart)).append(1, ' ');
  ligne.append(HeureAvecDeuxPoints(c.HeureArrivee)).append(1, ' ');
  // Mode 0 prints as four blanks, which keeps the columns aligned.
  if (c.ModeChemin == 0) ligne.append(4, ' ');
  else AjouteEntier(ligne, c.ModeChemin, 4);
  ligne.append(1, ' ').append(TexteSequence(c.SequenceModale)).append(1, ' ');
  ligne.append(HeureAvecDeuxPoints(c.HeureArrivee - c.HeureDepart)).append(1, ' ');
  ligne.append(HeureAvecDeuxPoints(c.TempsCorrespondances));
  const std::string valeur = FormatValeurResultat(c.Valeur, "0000.000", sep);
  // A value in its usual eight characters gets one extra space in front. A wider value takes that
  // space itself.
  if (valeur.size() == 8) ligne.append(1, ' ');
  ligne.append(valeur).append(1, ' ');
  AjouteEntier(ligne, static_cast<int64_t>(c.PremierTrain), 6, 2);
  ligne.append(1, ' ');
  AjouteEntier(ligne, static_cast<int64_t>(c.DernierTrain), 6, 2);
  ligne.append(1, ' ').append(CodeNoeud(de)).append(1, ' ').append(CodeNoeud(vers)).append(1, ' ');
  AjouteEntier(ligne, c.NbChangements, 3);
  ligne.append(1, ' ');
  for (int p = 0; p < 4; ++p) {
    // Only points with a wait are written, so the line grows with the number of connections.
    if (c.HeuresCorrespondance[p] == 0) continue;
    const TNoeud& point = NoeudDe(m, c.NoeudsCorrespondance[p]);
    if (p > 0) ligne.append(1, ' ');
    ligne.append(TexteFixe(point.Nom, 10)).append(1, ' ').append(HeureAvecDeuxPoints(c.HeuresCorrespondance[p]));
    // The first point's code is set off by two spaces, the others by one.
    ligne.append(p == 0 ? "  " : " ").append(CodeNoeud(point));
  }
  return true;
}

}  // namespace

std::string HeureAvecDeuxPoints(int32_t minutes) {
  const auto hhmm = static_cast<int64_t>(ConvertitMinutesEnHhmm(minutes));
  const int64_t absolu = hhmm < 0 ? -hhmm : hhmm;
  char tampon[32];
  // The sign is printed separately from the absolute value. An hhmm value of 930 prints as 09:30,
  // and -45 prints as -00:45.
  const int n = std::snprintf(tampon, sizeof tampon, "%s%02lld:%02lld", hhmm < 0 ? "-" : "",
                              static_cast<long long>(absolu / 100), static_cast<long long>(absolu % 100));
  return std::string(tampon, static_cast<std::size_t>(n));
}

std::string HeureHhmm(int32_t minutes) { return FormatNombre(ConvertitMinutesEnHhmm(minutes), "0000"); }

bool CreeFichierChemSimple(TModele& m, const std::string& chemin) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return SignaleEchecEcriture(m, chemin, f.Raison());
  const char sep = m.Environnement.SeparateurDecimal;
  std::string ligne;
  // Results start at entry 3, because entry 1 is the no-path entry and entry 2 is reserved.
  for (int32_t k = 3; k <= h.NbChem && k < static_cast<int32_t>(h.Chem.size()); ++k) {
    AfficheProgression(m, h.NbChem, k, kMessageFichierChem);
    if (LigneChem(m, h.Chem[static_cast<std::size_t>(k)], sep, ligne)) f.Ligne(ligne);
  }
  return Termine(m, f, chemin);
}

bool CreeFichierChem(TModele& m, const std::string& chemin) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return SignaleEchecEcriture(m, chemin, f.Raison());
  const char sep = m.Environnement.SeparateurDecimal;
  const int64_t dernier = std::min<int64_t>(h.NbChem, static_cast<int64_t>(h.Chem.size()) - 1);
  // Slices of entries made into text side by side, a round of slices at a
  // time, and written in their order: the text of the lines is most of the
  // cost of a list of millions of entries.
  TPoolCalcul* fils = FilsDesRuns(m);
  constexpr int64_t kTranche = 4096;
  // Two slices per thread, or two with no pool. Each slice holds 4096 entries.
  std::vector<std::string> textes(static_cast<std::size_t>(2 * (fils ? fils->NbFils() : 1)));
  // With 4 threads there are 8 slices, so a round covers 32768 entries; the first round covers
  // entries 3 to 32770.
  const auto parTour = static_cast<int64_t>(textes.size()) * kTranche;
  for (int64_t debut = 3; debut <= dernier; debut += parTour) {
    // Hands out one slice at a time. Each call keeps its own `ligne`, so threads share nothing but
    // their own slice of `textes`.
    ParTranches(fils, textes.size(), 1, [&](std::size_t premiere, std::size_t fin) {
      std::string ligne;
      for (std::size_t t = premiere; t < fin; ++t) {
        std::string& texte = textes[t];
        // Cleared every round, so a slice that lies past the last entry writes nothing instead of
        // repeating the previous round's text.
        texte.clear();
        const int64_t d = debut + static_cast<int64_t>(t) * kTranche;
        for (int64_t k = d; k < std::min(dernier + 1, d + kTranche); ++k)
          if (LigneChem(m, h.Chem[static_cast<std::size_t>(k)], sep, ligne))
            texte.append(Utf8VersCp1252(ligne)).append("\r\n");
      }
    });
    // Progress is reported on the calling thread once the round's text is made, one step per
    // entry.
    for (int64_t k = debut; k <= std::min(dernier, debut + parTour - 1); ++k)
      AfficheProgression(m, h.NbChem, static_cast<double>(k), kMessageFichierChem);
    // Slices are written in index order, so the file keeps the order of the entries.
    for (const std::string& texte : textes) f.Lignes(texte);
  }
  return Termine(m, f, chemin);
}

void CalculeTrainsEntrants(TModele& m) { CompteTrains(m, true); }
void CalculeTrainsSortants(TModele& m) { CompteTrains(m, false); }

bool EcritFichierCheminsParPaire(TModele& m, const std::string& chemin) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  const auto& slots = m.TablesHoraires.pCheMin;
  const int32_t n = m.NbNoeuds;
  // Records and slots built for another graph, or slots sized for another node count, could name
  // nodes that no longer exist, so the file is refused.
  if (n < 1 || h.GrapheEnregistrements != OrigineGrapheCourant(m) || static_cast<int32_t>(slots.N()) != n ||
      slots.S() < 1) {
    m.Message = kMessageSansEnregistrements;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Fichiers Chemins Minimaux");
    return false;
  }
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return SignaleEchecEcriture(m, chemin, f.Raison());
  const char sep = m.Environnement.SeparateurDecimal;
  std::string ligne;
  for (int32_t i = 1; i <= n; ++i) {
    const std::string nomDe = TexteFixe(m.Noeuds[static_cast<std::size_t>(i)].Nom, 10);
    for (int32_t j = 1; j <= n; ++j) {
      // Only the first slot of each pair is written.
      const int32_t r = slots(i, j, 1);
      // Indices 0 to 2 are not paths, and an index past the pool is skipped.
      if (r <= 2 || r >= static_cast<int32_t>(h.EnregistrementsChemins.size())) continue;
      const TEnregistrementChemin& e = h.EnregistrementsChemins[static_cast<std::size_t>(r)];
      if (!EstUnChemin(e.Valeur)) continue;
      ligne.assign(nomDe).append(1, ' ').append(TexteFixe(m.Noeuds[static_cast<std::size_t>(j)].Nom, 10));
      ligne.append(1, ' ').append(FormatValeurResultat(e.Valeur, "0000.000", sep)).append("  ");
      ligne.append(HeureHhmm(e.HeureDepart)).append(1, ' ').append(HeureHhmm(e.HeureArrivee));
      for (int p = 0; p < 4; ++p) {
        ligne.append(1, ' ');
        if (e.NoeudsCorrespondance[p] == 0) {
          // An empty position is padded to 15 characters (10 for the name, one space, 4 for the
          // time), so the following positions stay in their columns.
          ligne.append(15, ' ');
          continue;
        }
        ligne.append(TexteFixe(NoeudDe(m, e.NoeudsCorrespondance[p]).Nom, 10)).append(1, ' ');
        ligne.append(HeureHhmm(e.HeuresCorrespondance[p]));
      }
      f.Ligne(ligne);
    }
  }
  return Termine(m, f, chemin);
}

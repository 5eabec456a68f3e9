/*
 * Tests the arcs against the positions of their ends. Arcs whose end code matches no node are
 * offered for removal, all together when there are several and one by one otherwise. Each arc
 * whose length is far from the scaled straight-line distance is shown: Yes keeps it, No asks for a
 * new length, Cancel stops. ExtremitesArc resolves codes through TIndexCodes to the node that a
 * first-to-last scan would have kept.
 */
#include "editing/longueurs_arcs.h"

#include <cmath>

#include "editing/elimination.h"
#include "editing/primitives_graphe.h"
#include "model/arcs_deconnectes.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "model/modes.h"
#include "model/progression.h"
#include "platform/texte.h"
#include "thematic/index_codes.h"

namespace {

constexpr const char* kTexteProgression = "Test des longueurs des arcs...";
const std::string kCR = "\r";

// Walks the code's node indices in order and keeps the last one not past the limit; e.g. indices
// 3, 8, 12 with limit 10 give 8, and the result is 0 when the first is already past it.
int32_t DernierJusqua(std::span<const TIndexCodes::TEntree> noeuds, int32_t limite) {
  int32_t dernier = 0;
  for (const auto& [code, j] : noeuds) {
    if (j > limite) break;
    dernier = j;
  }
  return dernier;
}

// A percentage as "####" writes it: rounded, no leading zeros, nothing for 0.
std::string Pourcentage(double valeur) {
  // E.g. 66.98 gives "67"; anything that rounds to 0 gives an empty string.
  const double r = std::round(valeur);
  return r == 0 ? "" : TexteGeneral(r, false);
}

// An answer that does not begin with a number leaves the length as it was.
bool CommenceParUnNombre(const std::string& texte) {
  // Skips blanks and tabs, then one sign and one point, before requiring a digit: " -.5" passes,
  // while "." and "abc" do not.
  std::size_t i = texte.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  if (texte[i] == '+' || texte[i] == '-') ++i;
  if (i < texte.size() && texte[i] == '.') ++i;
  return i < texte.size() && texte[i] >= '0' && texte[i] <= '9';
}

}  // namespace

TExtremitesArc ExtremitesArc(const TIndexCodes& index, double codeDe, double codeVers) {
  const auto de = index.Indices(codeDe);
  const auto vers = index.Indices(codeVers);
  TExtremitesArc e;
  e.deTrouve = !de.empty();
  e.versTrouve = !vers.empty();
  if (!e.deTrouve || !e.versTrouve) {
    // The scan ran to the last node.
    if (e.deTrouve) e.de = de.back().second;
    if (e.versTrouve) e.vers = vers.back().second;
    return e;
  }
  // The scan has met both codes at the later of their first nodes; e.g. from-nodes 2 and 9 with
  // to-node 5 stop at 5, giving from 2 and to 5.
  const int32_t fin = std::max(de.front().second, vers.front().second);
  e.de = DernierJusqua(de, fin);
  e.vers = DernierJusqua(vers, fin);
  return e;
}

namespace {

// Many disconnected arcs come from files of two networks read together:
// one question for all of them, with their count, and one report of the
// removal. A single one is asked as it is.
void EliminePlusieursArcsDeconnectes(TModele& m, const TArcsDeconnectes& d) {
  m.Message = TexteArcsDeconnectes(m, d, "du graphe") + "\n\nVoulez-vous les éliminer ?";
  if (m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Exclamation) != TReponse::Oui) return;
  const bool horaire = m.Eliminations.EliminationHoraire;
  std::vector<int32_t> elimines;
  for (const int32_t i : d.Arcs) {
    const TArc& a = m.Arcs[i];
    // An empty record stays, and under the timetable elimination only the
    // arcs without times go, as one by one.
    if (a.dblCodeDe + a.dblCodeVers + a.Mode == 0) continue;
    if (horaire && (a.HeureDepart != 0 || a.HeureArrivee != 0)) continue;
    elimines.push_back(i);
  }
  if (elimines.empty()) return;
  // Taken for the report before SupprimeArcsIndiques changes the arc array.
  const int32_t dernier = elimines.back();
  SupprimeArcsIndiques(m, elimines);
  MarqueGrapheModifie(m);
  SignaleElimination(m, static_cast<int32_t>(elimines.size()), dernier);
}

}  // namespace

void TesteLongueursArcs(TModele& m) {
  const TArcsDeconnectes deconnectes = RecenseArcsDeconnectes(m);
  // With several disconnected arcs the group question comes first, and the loop then passes over
  // any arc still missing an end.
  const bool groupes = deconnectes.Arcs.size() > 1;
  if (groupes) EliminePlusieursArcsDeconnectes(m, deconnectes);
  const TIndexCodes index(m.Noeuds, m.NbNoeuds);
  TMode mode;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    if (i % 10 == 0) AfficheProgression(m, m.NbArcs, i, kTexteProgression);
    TArc& a = m.Arcs[i];
    const TExtremitesArc e = ExtremitesArc(index, a.dblCodeDe, a.dblCodeVers);
    if (!e.deTrouve || !e.versTrouve) {
      if (groupes) continue;
      ChercheModeParCode(m, a.Mode, mode);
      m.Message = "Elimination de l'arc déconnecté : " + std::to_string(i) + kCR + TexteGeneral(a.dblCodeDe, false) +
                  kCR + TexteGeneral(a.dblCodeVers, false) + kCR + "en mode " + mode.Nom;
      if (m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Exclamation) == TReponse::Oui &&
          a.dblCodeDe + a.dblCodeVers + a.Mode != 0)
        ElimineArcsEntreNoeuds(m, a.dblCodeDe, a.dblCodeVers, a.Mode, 0, 0);
      continue;
    }
    const TNoeud& o = m.Noeuds[e.de];
    const TNoeud& d = m.Noeuds[e.vers];
    const double dx = double(o.X) - double(d.X), dy = double(o.Y) - double(d.Y);
    // E.g. dx 300, dy 400: 500 times 203/188 is 539.89, floored to 539.
    const double volOiseau = std::floor(203.0 / 188.0 * std::sqrt(dx * dx + dy * dy));
    const double fichier = a.Longueur;
    std::string ecart;
    if (volOiseau == 0) {
      // Two ends at one place: no ratio, only a length that cannot be right.
      if (fichier <= 5) continue;
      ecart = "       Longueur fichier trop grande";
    } else {
      // E.g. a straight line of 539 and a file length of 900 give an index of about 167, above 160
      // and 361 apart, so the arc is shown as "+ 67 %"; a length of 700 gives about 130 and
      // passes. A zero length is taken as index 100 and always passes.
      const double indice = fichier == 0 ? 100 : 100 * fichier / volOiseau;
      if (!((indice < 90 || indice > 160) && std::fabs(fichier - volOiseau) > 5)) continue;
      ecart = fichier > volOiseau ? "       Longueur fichier trop grande (+ " + Pourcentage(indice - 100) + " %)"
                                  : "       Longueur fichier trop petite (- " + Pourcentage(100 - indice) + " %)";
    }
    ChercheModeParCode(m, a.Mode, mode);
    const std::string texte = "De " + Gauche(TexteFixe(o.Nom, 50), 20) + kCR + "à   " + Gauche(TexteFixe(d.Nom, 50), 20) + kCR + " en " + mode.Nom +
                              kCR + "Longueur à vol d'oiseau  : " + StrDouble(volOiseau) + kCR +
                              "Longueur dans le fichier  : " + StrSimple(a.Longueur) + kCR + " indice  : " +
                              std::to_string(i) + kCR + kCR + ecart + kCR + "       Etes-vous d'accord ?" + kCR;
    const TReponse r = m.Plateforme.MsgBox(texte, TBoutons::OuiNonAnnuler, TIcone::Exclamation);
    // Cancel ends the whole test; the closing progress call below still runs.
    if (r == TReponse::Annuler) break;
    if (r == TReponse::Non) {
      m.Message = "Ancienne Longueur     : " + StrSimple(a.Longueur) + kCR +
                  "Entrez la modification (Longueur à vol d'oiseau par défaut)  :";
      const std::optional<std::string> reponse = m.Plateforme.InputBox(m.Message, "Modification", StrDouble(volOiseau));
      // A cancelled box, or an answer not starting with a number, keeps the length without a word;
      // an answer that starts with a number but that ValSaisie rejects is told.
      if (reponse && CommenceParUnNombre(*reponse)) {
        if (const std::optional<double> longueur = ValSaisie(*reponse, true)) {
          a.Longueur = static_cast<float>(*longueur);
          MarqueGrapheEdite(m);
          MarqueMatArcsMinPerimee(m);
        } else {
          m.Plateforme.MsgBox("La longueur doit être un nombre.", TBoutons::OK, TIcone::Exclamation, "Modification");
        }
      }
    }
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, kTexteProgression);
}

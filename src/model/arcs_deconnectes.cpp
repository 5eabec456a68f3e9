/*
 * Finds arcs whose origin or destination code matches no node code, formats a message naming them,
 * and shows it once after a load. RecenseArcsDeconnectes puts the node codes in a hash set, then
 * scans the arcs in order. TexteArcsDeconnectes words the result, and
 * SignaleArcsDeconnectesAuChargement stays silent when nothing was found.
 */
#include "model/arcs_deconnectes.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "model/modele.h"
#include "platform/texte.h"

TArcsDeconnectes RecenseArcsDeconnectes(const TModele& m, std::size_t nbCodes) {
  TArcsDeconnectes d;
  // -0 and 0 are one code, as equality reads them; a code that is not a
  // number equals nothing, so it is never a node's.
  auto cle = [](double c) { return c == 0 ? 0.0 : c; };
  std::unordered_set<double> codes;
  // The max with 0 stops a negative count from turning into a huge size_t.
  codes.reserve(static_cast<std::size_t>(std::max(m.NbNoeuds, 0)));
  for (int32_t k = 1; k <= m.NbNoeuds; ++k)
    if (!std::isnan(m.Noeuds[k].Code)) codes.insert(cle(m.Noeuds[k].Code));
  auto absent = [&](double c) { return std::isnan(c) || codes.count(cle(c)) == 0; };
  auto retient = [&](double c) {
    // NaN equals nothing, so it is matched with isnan; otherwise every NaN end would be kept
    // again. With nbCodes 5, a sixth distinct code sets AutresCodes.
    const bool vu = std::any_of(d.CodesAbsents.begin(), d.CodesAbsents.end(),
                                [&](double e) { return e == c || (std::isnan(e) && std::isnan(c)); });
    if (vu) return;
    if (d.CodesAbsents.size() < nbCodes)
      d.CodesAbsents.push_back(c);
    else
      d.AutresCodes = true;
  };
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    const TArc& a = m.Arcs[i];
    const bool de = absent(a.dblCodeDe), vers = absent(a.dblCodeVers);
    // An arc is listed once even when both ends are missing. The ascending loop keeps Arcs
    // increasing.
    if (!de && !vers) continue;
    d.Arcs.push_back(i);
    if (de) retient(a.dblCodeDe);
    if (vers) retient(a.dblCodeVers);
  }
  return d;
}

std::string TexteArcsDeconnectes(const TModele& m, const TArcsDeconnectes& d, const std::string& ensemble) {
  const std::size_t n = d.Arcs.size();
  std::string codes;
  for (std::size_t i = 0; i < d.CodesAbsents.size(); ++i)
    codes += (i == 0 ? "" : ", ") + TexteGeneral(d.CodesAbsents[i], false);
  if (d.AutresCodes) codes += "…";
  // With n = 1 this reads "1 arc sur 95 a".
  return "Arcs déconnectés : " + std::to_string(n) + (n > 1 ? " arcs sur " : " arc sur ") + std::to_string(m.NbArcs) +
         (n > 1 ? " ont" : " a") + " une extrémité qui n'est pas un noeud " + ensemble + ".\n\nCodes absents : " + codes;
}

void SignaleArcsDeconnectesAuChargement(TModele& m) {
  const TArcsDeconnectes d = RecenseArcsDeconnectes(m);
  if (d.Arcs.empty()) return;
  m.Message = TexteArcsDeconnectes(m, d, "du fichier des noeuds");
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur dans le fichier des arcs");
}

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "editing/nettoyage.h"
#include "editing/questions_nettoyage.h"
#include "editing/primitives_graphe.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"

namespace {

const char* const kTitreArcs = "Erreur dans le fichier des arcs";
using nettoyage::kQuestionDemander;
using nettoyage::Nombre;
using nettoyage::Question;

// An arc and its doubles: one mode, one unordered pair of codes.
struct TClePaire {
  int16_t Mode;
  double Petit, Grand;
  bool operator==(const TClePaire&) const = default;
};

struct THachePaire {
  std::size_t operator()(const TClePaire& c) const {
    uint64_t a, b;
    std::memcpy(&a, &c.Petit, sizeof a);
    std::memcpy(&b, &c.Grand, sizeof b);
    uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x7F4A7C159E3779B9ull + (a << 6) + (a >> 2));
    return static_cast<std::size_t>(h ^ (static_cast<uint64_t>(static_cast<uint16_t>(c.Mode)) * 0xC2B2AE3D27D4EB4Full));
  }
};

TClePaire ClePaire(const TArc& a) {
  const double de = nettoyage::Cle(a.dblCodeDe), vers = nettoyage::Cle(a.dblCodeVers);
  return de < vers ? TClePaire{a.Mode, de, vers} : TClePaire{a.Mode, vers, de};
}

// Removing arcs one at a time, each later arc moving down one place, carries
// the fields SupprimeArc carries and leaves the others in their slots: one
// pass that moves each kept arc's own fields to its final slot gives the
// same array.
void CompacteArcs(TModele& m, const std::vector<char>& supprime) {
  int32_t p = 0;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    if (supprime[static_cast<std::size_t>(i)]) continue;
    ++p;
    if (p == i) continue;
    TArc& d = m.Arcs[p];
    TArc& s = m.Arcs[i];
    DeplaceChampsArc(d, s);
  }
  m.NbArcs = p;
  m.Arcs.resize(static_cast<std::size_t>(p) + 1);
}

}  // namespace

void ElimineBoucles(TModele& m) {
  const char* const progression = "Elimination des boucles du graphe...";
  TEliminations& e = m.Eliminations;
  e.NbBoucles = 0;
  bool demande = true;
  for (int32_t i = 1; i <= m.NbArcs;) {
    AfficheProgression(m, m.NbArcs, i, progression);
    const TArc& a = m.Arcs[i];
    if (a.dblCodeDe != a.dblCodeVers) {
      ++i;
      continue;
    }
    bool oui = false;
    if (demande) {
      oui = Question(m,
                     "Boucle : de  " + Nombre(m, a.dblCodeDe) + " à " + Nombre(m, a.dblCodeVers) +
                         "\n\nVoulez-vous la supprimer ?",
                     kTitreArcs);
      if (!Question(m, kQuestionDemander, kTitreArcs)) demande = false;
    }
    if (!demande || oui) {
      // The last arc takes the slot, and is looked at in turn.
      SupprimeArc(m, i);
      ++e.NbBoucles;
    } else {
      ++i;
    }
  }
}

void SupprimeArcsDeconnectes(TModele& m) {
  const char* const progression = "Suppression des arcs déconnectés...";
  TEliminations& e = m.Eliminations;
  e.NbArcsDeconnectes = 0;
  bool demande = true;
  bool pose = false;
  if (m.SupprimeArcsSansDemander) {
    pose = true;
    demande = false;
  }
  std::unordered_set<double> codes;
  codes.reserve(static_cast<std::size_t>(m.NbNoeuds));
  for (int32_t k = 1; k <= m.NbNoeuds; ++k)
    if (!std::isnan(m.Noeuds[k].Code)) codes.insert(nettoyage::Cle(m.Noeuds[k].Code));
  for (int32_t i = 1; i <= m.NbArcs;) {
    AfficheProgression(m, m.NbArcs, i, progression);
    const TArc& a = m.Arcs[i];
    if (codes.count(nettoyage::Cle(a.dblCodeDe)) != 0 && codes.count(nettoyage::Cle(a.dblCodeVers)) != 0) {
      ++i;
      continue;
    }
    if (!pose) {
      pose = true;
      demande = Question(m, kQuestionDemander, "Arc déconnecté");
    }
    bool oui = false;
    if (demande)
      oui = Question(m,
                     "Arc déconnecté : \n\n" + Nombre(m, a.dblCodeDe) + "\t" + Nombre(m, a.dblCodeVers) + "\t" +
                         Nombre(m, a.Mode) + "\t" + Nombre(m, a.Longueur, true) + "\t" + Nombre(m, a.Temps, true) +
                         "\n\nVoulez-vous le supprimer ?",
                     kTitreArcs);
    if (!demande || oui) {
      SupprimeArc(m, i);
      ++e.NbArcsDeconnectes;
    } else {
      ++i;
    }
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, progression);
  // Inside a hierarchy the count goes to the panel and the series sums it up.
  SignaleFinDeCalcul(m, "Nombre d'arcs déconnectés supprimés : ", e.NbArcsDeconnectes,
                     std::to_string(e.NbArcsDeconnectes), "");
}

void ElimineArcsDoubles(TModele& m) {
  const char* const progression = "Elimination des arcs doubles...";
  TEliminations& e = m.Eliminations;
  AfficheProgression(m, m.NbArcs, 0, progression);
  // The first arc of each mode and pair stays; mode 0 is never a double, nor
  // an arc with a code that is not a number (it equals nothing).
  std::unordered_set<TClePaire, THachePaire> vues;
  vues.reserve(static_cast<std::size_t>(m.NbArcs));
  std::vector<char> supprime(static_cast<std::size_t>(m.NbArcs) + 1, 0);
  int32_t elimines = 0;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    if (i % 10 == 0) AfficheProgression(m, m.NbArcs, i, progression);
    const TArc& a = m.Arcs[i];
    if (a.Mode == 0 || a.dblCodeDe != a.dblCodeDe || a.dblCodeVers != a.dblCodeVers) continue;
    if (!vues.insert(ClePaire(a)).second) {
      supprime[static_cast<std::size_t>(i)] = 1;
      ++elimines;
    }
  }
  if (elimines != 0) {
    CompacteArcs(m, supprime);
    MarqueGrapheModifie(m);
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, progression);
  e.NbArcsDoubles = elimines;
  m.Message = StrDouble(elimines) + "  arc(s) a(ont) été éliminé(s)";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information, "Résultat du traitement");
}

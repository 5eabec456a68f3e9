/*
 * Computes the contiguity of order 2 and the count of nodes one selected-mode arc away, each in a
 * fast form and a reference form. Contiguity takes a per-node base, which is the degree or a
 * half-degree chosen in the dialog. It then adds the base of each distinct neighbour found in the
 * ArcsSelection copy, obeying the one-way rule of SensUnique. Both contiguity forms gather
 * neighbours in increasing index, each once, and share Ordre2ParNoeud's rounded running sum, so
 * the order of additions and hence the results agree. The fast forms replace arc scans with a
 * TArcsDesNoeuds index of the arcs at each node.
 */
#include "indicators/contiguite.h"

#include <algorithm>
#include <vector>

#include "indicators/arcs_des_noeuds.h"
#include "indicators/degres.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/indicateurs_communs.h"

namespace {

const char* const kLibelleContiguite = "Contiguité d'ordre 2...";
const char* const kMessageAccessibles = "Calcul nb noeuds accessibles directement...";
constexpr int16_t kCodeTGV220 = 3;
constexpr int16_t kCodeTGV120 = 31;

// With day-and-hour timetables a record may join i to j only from i to j:
// every record when the rail option is chosen, the high-speed ones under
// "Multimodalité". Without such timetables both directions count.
bool SensUnique(const TModele& m, int16_t mode) {
  // An exact string match on the timetable type.
  if (m.AnalyseReseau.TypeHoraires != "JoursEtHeures") return false;
  const TModesNodaux choix = m.IndicateursNodaux.IndicZek.Modes;
  if (choix == TModesNodaux::Ferroviaire) return true;
  return choix == TModesNodaux::Multimodal && (mode == kCodeTGV220 || mode == kCodeTGV120);
}

// The base of the contiguity by the dialog's indicator.
void CalculeBase(TModele& m, void (*degre)(TModele&), void (*exterieur)(TModele&),
                 void (*interieur)(TModele&)) {
  switch (m.IndicateursNodaux.IndicZek.Indicateur) {
    case TIndicateurNodal::Degré:
      degre(m);
      break;
    case TIndicateurNodal::DemiDegréExt:
      exterieur(m);
      break;
    case TIndicateurNodal::DemiDegréInt:
      interieur(m);
      break;
    default:
      // For any other indicator the base is whatever RedimensionneValeursIndicateur leaves.
      RedimensionneValeursIndicateur(m);
      break;
  }
}

void DegreSimple(TModele& m) { CalculeDegreSimple(m, TGenreDegre::Degre); }
void ExterieurSimple(TModele& m) { CalculeDegreSimple(m, TGenreDegre::DemiDegreExterieur); }
void InterieurSimple(TModele& m) { CalculeDegreSimple(m, TGenreDegre::DemiDegreInterieur); }

// Node i's own base, then those of its neighbours (found by
// `voisinsDe(i, voisins)` in increasing index, each once), each sum rounded
// as the 32-bit running sum holds it; 0 for a node of base 0.
template <class FVoisins>
void Ordre2ParNoeud(TModele& m, const std::vector<double>& d, FVoisins&& voisinsDe) {
  const int32_t n = m.NbNoeuds;
  std::vector<int32_t> ordre2(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
  std::vector<int32_t> voisins;
  for (int32_t i = 1; i <= n; ++i) {
    AfficheTempsDeCalcul(m, n, i, kLibelleContiguite);
    // Each step rounds through ArrondiEntier. Example: base 3 with neighbours of base 2, 0 and 4
    // gives 3 + 2 + 4 = 9, since the neighbour of base 0 is skipped.
    ordre2[i] = ArrondiEntier(d[i]);
    if (d[i] == 0) continue;
    voisins.clear();
    voisinsDe(i, voisins);
    for (const int32_t j : voisins)
      if (d[static_cast<std::size_t>(j)] != 0) ordre2[i] = ArrondiEntier(ordre2[i] + d[static_cast<std::size_t>(j)]);
  }
  // Written only after every node is done; d is a separate copy, so resizing here cannot disturb
  // the bases read above.
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  for (int32_t i = 1; i <= n; ++i) v[i] = ordre2[static_cast<std::size_t>(i)];
}

// Arc ends outside 1..NbNoeuds are ignored by both accessible-node forms.
bool IndiceNoeud(const TModele& m, int32_t k) { return k >= 1 && k <= m.NbNoeuds; }

}  // namespace

void CopieArc(TModele& m, int32_t position, int32_t arc) {
  const TArc& a = m.Arcs[static_cast<std::size_t>(arc)];
  // Fields not copied keep their default-constructed values.
  TArc c;
  c.dblCodeDe = a.dblCodeDe;
  c.dblCodeVers = a.dblCodeVers;
  c.Mode = a.Mode;
  c.Longueur = a.Longueur;
  c.Temps = a.Temps;
  c.HeureDepart = a.HeureDepart;
  c.HeureArrivee = a.HeureArrivee;
  c.Jours = a.Jours;
  c.NumeroLigne = a.NumeroLigne;
  m.ArcsSelection[static_cast<std::size_t>(position)] = std::move(c);
}

void CopieArcs(TModele& m) {
  m.ArcsSelection.assign(static_cast<std::size_t>(std::max(m.NbArcs, 0)) + 1, TArc{});
  m.NbArcsSelection = 0;
  // The position is pre-incremented, so records start at 1 and NbArcsSelection ends equal to
  // NbArcs.
  for (int32_t a = 1; a <= m.NbArcs; ++a) CopieArc(m, ++m.NbArcsSelection, a);
  m.ArcsSelection.resize(static_cast<std::size_t>(m.NbArcsSelection) + 1);
}

void CalculeContiguiteOrdre2Simple(TModele& m) {
  CalculeBase(m, DegreSimple, ExterieurSimple, InterieurSimple);
  // Copied by value: Ordre2ParNoeud resizes ValeursIndicateur before writing the result.
  const std::vector<double> d = m.CalculChemins.ValeursIndicateur;
  Ordre2ParNoeud(m, d, [&](int32_t i, std::vector<int32_t>& voisins) {
    for (int32_t j = 1; j <= m.NbNoeuds; ++j) {
      if (d[j] == 0) continue;
      // The first matching arc adds j and breaks, so each neighbour appears once, in increasing j.
      for (int32_t r = 1; r <= m.NbArcsSelection; ++r) {
        if (EstArcEntreNoeuds(m, r, i, j) ||
            (EstArcEntreNoeuds(m, r, j, i) && !SensUnique(m, m.ArcsSelection[r].Mode))) {
          voisins.push_back(j);
          break;
        }
      }
    }
  });
}

void CalculeContiguiteOrdre2(TModele& m) {
  CalculeBase(m, CalculeDegre, CalculeDemiDegreExterieur, CalculeDemiDegreInterieur);
  const std::vector<double> d = m.CalculChemins.ValeursIndicateur;
  const TArcsDesNoeuds copie(m, m.ArcsSelection, m.NbArcsSelection);
  Ordre2ParNoeud(m, d, [&](int32_t i, std::vector<int32_t>& voisins) {
    for (const TArcAuNoeud& x : copie.Arcs(i)) {
      const TArc& r = m.ArcsSelection[static_cast<std::size_t>(x.Arc)];
      // An arc leaving i reaches every node carrying its destination code, since several nodes may
      // share a code. An arc entering i reaches its origin's nodes only when the mode is not
      // one-way.
      if (x.Origine)
        for (const auto& [code, j] : copie.Noeuds(r.dblCodeVers)) voisins.push_back(j);
      if (x.Destination && !SensUnique(m, r.Mode))
        for (const auto& [code, j] : copie.Noeuds(r.dblCodeDe)) voisins.push_back(j);
    }
    // Sorted and deduplicated to match the reference form's increasing, once-only order, which
    // keeps the rounded sums equal.
    std::sort(voisins.begin(), voisins.end());
    voisins.erase(std::unique(voisins.begin(), voisins.end()), voisins.end());
  });
}

void CalculeNbNoeudsAccessiblesSimple(TModele& m) {
  const int32_t n = m.NbNoeuds;
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  std::vector<char> marques(static_cast<std::size_t>(std::max(n, 0)) + 1);
  auto marque = [&](int32_t k) {
    if (IndiceNoeud(m, k)) marques[static_cast<std::size_t>(k)] = 1;
  };
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageAccessibles);
    // The marks are reused for each node and cleared for each one.
    std::fill(marques.begin(), marques.end(), 0);
    const double code = m.Noeuds[i].Code;
    for (int32_t a = 1; a <= m.NbArcs; ++a) {
      const TArc& arc = m.Arcs[a];
      const bool origine = arc.dblCodeDe == code;
      if (!origine && arc.dblCodeVers != code) continue;
      ChercheModeParCode(m, arc.Mode, m.ModeTrouve);
      // A returned record whose code differs from the arc's mode counts as not found, since the
      // look-up leaves ModeTrouve as it was.
      if (m.ModeTrouve.Code != arc.Mode || !m.ModeTrouve.Selectionne) continue;
      // Unoriented modes mark both ends, including i itself; oriented ones mark only the far end
      // of an arc leaving i.
      if (!m.ModeTrouve.Oriente) {
        marque(arc.IndiceDe);
        marque(arc.IndiceVers);
      } else if (origine) {
        marque(arc.IndiceVers);
      }
    }
    // Node i is never counted as reachable from itself.
    marques[i] = 0;
    v[i] = static_cast<double>(std::count(marques.begin() + 1, marques.end(), 1));
  }
}

void CalculeNbNoeudsAccessibles(TModele& m) {
  const int32_t n = m.NbNoeuds;
  const TArcsDesNoeuds arcsDesNoeuds(m, m.Arcs, m.NbArcs);
  const TModesParCode modes(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  std::vector<int32_t> atteints;
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageAccessibles);
    atteints.clear();
    for (const TArcAuNoeud& x : arcsDesNoeuds.Arcs(i)) {
      const TArc& arc = m.Arcs[static_cast<std::size_t>(x.Arc)];
      // Null for a code with no mode, which skips the arc.
      const TMode* mode = modes.Mode(arc.Mode);
      if (!mode || !mode->Selectionne) continue;
      // The ends are the arc's own node indices, not its codes.
      if (!mode->Oriente) atteints.push_back(arc.IndiceDe);
      if (!mode->Oriente || x.Origine) atteints.push_back(arc.IndiceVers);
    }
    std::sort(atteints.begin(), atteints.end());
    atteints.erase(std::unique(atteints.begin(), atteints.end()), atteints.end());
    // Excludes i itself and out-of-range indices, as the reference form does through marque and
    // marques[i] = 0.
    v[i] = static_cast<double>(
        std::count_if(atteints.begin(), atteints.end(), [&](int32_t k) { return k != i && IndiceNoeud(m, k); }));
  }
}

/*
 * Computes each node's degree, out and in half-degree, or valence into ValeursIndicateur. There
 * are two forms: a fast one that walks each node's attached arcs through an index, and a reference
 * one that scans every arc for every node. For each attached arc of a selected mode, both forms
 * add the term TermeDegre gives under the valuation chosen in the dialog state. Valence runs the
 * in half-degree and then the out half-degree, rounding each into its integer array before the
 * next run overwrites ValeursIndicateur, and stores in minus out.
 */
#include "indicators/degres.h"

#include <cmath>
#include <limits>

#include "indicators/arcs_des_noeuds.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/indicateurs_communs.h"

namespace {

const char* const kMessageValence = "Calcul de la valence...";

const char* MessageDegre(TGenreDegre genre) {
  switch (genre) {
    case TGenreDegre::Degre:
      return "Calcul du degré...";
    case TGenreDegre::DemiDegreExterieur:
      return "Calcul du demi-degré extérieur...";
    default:
      return "Calcul du demi-degré intérieur...";
  }
}

// Node i's arcs and which end of each it is (x.Origine, x.Destination) come from the
// TArcsDesNoeuds index, not from comparing codes. Arcs whose mode is unknown or not selected add
// nothing, which keeps the sum equal to CalculeDegreSimple's.
void CalculeDegreRapide(TModele& m, TGenreDegre genre, const std::string& message) {
  const TArcsDesNoeuds arcsDesNoeuds(m, m.Arcs, m.NbArcs);
  const TModesParCode modes(m);
  const TValuationNodale valuation = m.IndicateursNodaux.IndicZek.Valuation;
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    AfficheProgression(m, m.NbNoeuds, i, message);
    for (const TArcAuNoeud& x : arcsDesNoeuds.Arcs(i)) {
      const TArc& arc = m.Arcs[static_cast<std::size_t>(x.Arc)];
      const TMode* mode = modes.Mode(arc.Mode);
      if (!mode || !mode->Selectionne) continue;
      v[i] += TermeDegre(genre, valuation, arc, mode->Oriente, x.Origine, x.Destination);
    }
  }
}

using TDemiDegre = void (*)(TModele&);

// Takes the two half-degree procedures so that the fast and reference valences share one sequence.
// The in half-degrees must be copied out before the out run, since both runs write into the same
// ValeursIndicateur.
void ValenceAvec(TModele& m, TDemiDegre interieur, TDemiDegre exterieur) {
  TIndicateursNodaux& e = m.IndicateursNodaux;
  // Sized NbNoeuds + 1 so that indices 1..NbNoeuds are valid; a negative node count is clamped to
  // a single unused slot.
  const auto taille = static_cast<std::size_t>(std::max(m.NbNoeuds, 0)) + 1;
  e.DemiDegresInterieurs.assign(taille, 0);
  e.DemiDegresExterieurs.assign(taille, 0);
  interieur(m);
  std::vector<double>& v = m.CalculChemins.ValeursIndicateur;
  // Valued runs are rounded here, halves to even: an in half-degree of 12.5 km is kept as 12.
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) e.DemiDegresInterieurs[i] = ArrondiEntier(v[i]);
  exterieur(m);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    AfficheProgression(m, m.NbNoeuds, i, kMessageValence);
    e.DemiDegresExterieurs[i] = ArrondiEntier(v[i]);
    // In double: the difference of two 32-bit values may leave their range.
    v[i] = static_cast<double>(e.DemiDegresInterieurs[i]) - e.DemiDegresExterieurs[i];
  }
}

void DemiDegreInterieurSimple(TModele& m) { CalculeDegreSimple(m, TGenreDegre::DemiDegreInterieur); }
void DemiDegreExterieurSimple(TModele& m) { CalculeDegreSimple(m, TGenreDegre::DemiDegreExterieur); }

}  // namespace

// For a one-way mode the arc counts once in the degree, in d- only at its origin and in d+ only at
// its destination. A two-way mode counts 2 in the degree and 1 in either half-degree, whichever
// end the node is. The weight then multiplies 1, the length or the time; the default branch takes
// Temps and any other valuation.
double TermeDegre(TGenreDegre genre, TValuationNodale valuation, const TArc& arc, bool oriente, bool origine,
                  bool destination) {
  int poids = 0;
  if (oriente) {
    const bool compte = genre == TGenreDegre::Degre || (genre == TGenreDegre::DemiDegreExterieur && origine) ||
                        (genre == TGenreDegre::DemiDegreInterieur && destination);
    poids = compte ? 1 : 0;
  } else {
    // A two-way arc is one arc each way: both count in the degree.
    poids = genre == TGenreDegre::Degre ? 2 : 1;
  }
  // A non-counting arc returns exactly 0, whatever its length or time.
  if (poids == 0) return 0;
  switch (valuation) {
    case TValuationNodale::Booléenne:
      return poids;
    case TValuationNodale::Distance:
      return poids * static_cast<double>(arc.Longueur);
    default:
      return poids * static_cast<double>(arc.Temps);
  }
}

// nearbyint rounds in the current rounding mode, halves to even by default. The negated test also
// sends NaN to the 32-bit minimum. For example, -3.5 gives -4, and 3e9 gives 2147483647.
int32_t ArrondiEntier(double valeur) {
  const double r = std::nearbyint(valeur);
  if (!(r > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

// The code test compares doubles for exact equality, and an arc starting and ending at the node
// sets both flags. The cost is nodes × arcs.
void CalculeDegreSimple(TModele& m, TGenreDegre genre, const std::string& message) {
  const TValuationNodale valuation = m.IndicateursNodaux.IndicZek.Valuation;
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    AfficheProgression(m, m.NbNoeuds, i, message);
    const double code = m.Noeuds[i].Code;
    for (int32_t a = 1; a <= m.NbArcs; ++a) {
      const TArc& arc = m.Arcs[a];
      const bool origine = arc.dblCodeDe == code;
      const bool destination = arc.dblCodeVers == code;
      if (!origine && !destination) continue;
      // The result lands in the shared m.ModeTrouve, which is overwritten for every matching arc.
      ChercheModeParCode(m, arc.Mode, m.ModeTrouve);
      // An arc whose code no mode carries takes no part.
      if (m.ModeTrouve.Code != arc.Mode || !m.ModeTrouve.Selectionne) continue;
      v[i] += TermeDegre(genre, valuation, arc, m.ModeTrouve.Oriente, origine, destination);
    }
  }
}

void CalculeDegreSimple(TModele& m, TGenreDegre genre) { CalculeDegreSimple(m, genre, MessageDegre(genre)); }

void CalculeValenceSimple(TModele& m) { ValenceAvec(m, DemiDegreInterieurSimple, DemiDegreExterieurSimple); }

// Any name other than the two half-degree names gives the degree, but the progress message is
// always built from the name as given.
void CalculeDegreOuDemiDegre(TModele& m, const std::string& genre) {
  TGenreDegre g = TGenreDegre::Degre;
  if (genre == "Demi-degré extérieur")
    g = TGenreDegre::DemiDegreExterieur;
  else if (genre == "Demi-degré intérieur")
    g = TGenreDegre::DemiDegreInterieur;
  CalculeDegreRapide(m, g, "Calcul du " + genre + "...");
}

void CalculeDegre(TModele& m) { CalculeDegreRapide(m, TGenreDegre::Degre, MessageDegre(TGenreDegre::Degre)); }

void CalculeDemiDegreExterieur(TModele& m) {
  CalculeDegreRapide(m, TGenreDegre::DemiDegreExterieur, MessageDegre(TGenreDegre::DemiDegreExterieur));
}

void CalculeDemiDegreInterieur(TModele& m) {
  CalculeDegreRapide(m, TGenreDegre::DemiDegreInterieur, MessageDegre(TGenreDegre::DemiDegreInterieur));
}

// Shows each half-degree's own progress message, then the valence message during the final pass.
void CalculeValence(TModele& m) { ValenceAvec(m, CalculeDemiDegreInterieur, CalculeDemiDegreExterieur); }

/*
 * Builds a packed copy of the node stars for the timetable searches. It holds one record per arc
 * for lookups by arc number, the node codes, and, for each node, the usable arcs of its star laid
 * out one after another. `debuts_` gives where each node's arcs begin and end. The constructor
 * first fills the records by arc, then counts each node's usable arcs to set the offsets, then
 * copies them in. The two existence tests scan only the node's own range.
 */
#include "timetable_paths/etoile_rapide.h"

#include "model/classes_modes.h"
#include "model/modele.h"
#include "paths/pool_calcul.h"
#include "timetable_paths/dijkstra_preparation.h"

TArcRelache ArcRelache(const TModele& m, int32_t a, bool permanent) {
  const TArc& arc = m.Arcs[static_cast<std::size_t>(a)];
  TArcRelache r;
  r.Arc = a;
  r.NumeroLigne = arc.NumeroLigne;
  r.Arrivee = HeureArriveeArc(m, a);
  r.HeureArrivee = arc.HeureArrivee;
  r.Temps = arc.Temps;
  r.Longueur = arc.Longueur;
  r.IndiceDe = arc.IndiceDe;
  r.IndiceVers = arc.IndiceVers;
  r.Mode = arc.Mode;
  r.HeureDepart = arc.HeureDepart;
  r.Permanent = permanent;
  return r;
}

TEtoileRapide::TEtoileRapide(const TModele& m, const TReglesModes& regles, TPoolCalcul* fils)
    : debuts_(static_cast<std::size_t>(m.NbNoeuds) + 2, 0),
      parArc_(static_cast<std::size_t>(m.NbArcs) + 1),
      codes_(static_cast<std::size_t>(m.NbNoeuds) + 1) {
  constexpr std::size_t kTranche = 2048;
  // Each thread fills its own 2048-arc chunk of `parArc_`. Arc 0 is filled too, so Arc(0) returns
  // a valid record.
  ParTranches(fils, static_cast<std::size_t>(m.NbArcs) + 1, kTranche, [&](std::size_t debut, std::size_t fin) {
    for (auto a = static_cast<int32_t>(debut); a < static_cast<int32_t>(fin); ++a) {
      TArcRelache& r = parArc_[static_cast<std::size_t>(a)];
      r = ArcRelache(m, a, regles.EstPermanent(m.Arcs[static_cast<std::size_t>(a)].Mode));
      r.Classe = regles.Classe(r.Mode);
    }
  });
  for (int32_t n = 0; n <= m.NbNoeuds; ++n) codes_[static_cast<std::size_t>(n)] = m.Noeuds[static_cast<std::size_t>(n)].Code;
  auto garde = [&](int32_t a) { return EstArcPraticable(parArc_[static_cast<std::size_t>(a)]); };
  // Running count of usable arcs. If nodes 1, 2 and 3 keep 3, 0 and 2 arcs, `debuts_` becomes 0,
  // 3, 3, and entry 4 holds the total of 5.
  int32_t p = 0;
  for (int32_t n = 1; n <= m.NbNoeuds; ++n) {
    debuts_[static_cast<std::size_t>(n)] = p;
    for (const int32_t a : EtoileNoeud(m, n)) p += garde(a) ? 1 : 0;
  }
  debuts_[static_cast<std::size_t>(m.NbNoeuds) + 1] = p;
  arcs_.resize(static_cast<std::size_t>(p));
  // Each node writes only the range between its own offsets, so threads never write the same
  // elements. Chunks cover positions 0..N-1, which is why the node is the chunk start plus one.
  ParTranches(fils, static_cast<std::size_t>(m.NbNoeuds), kTranche, [&](std::size_t debut, std::size_t fin) {
    for (auto n = static_cast<int32_t>(debut) + 1; n <= static_cast<int32_t>(fin); ++n) {
      auto cible = arcs_.begin() + debuts_[static_cast<std::size_t>(n)];
      for (const int32_t a : EtoileNoeud(m, n))
        if (garde(a)) *cible++ = parArc_[static_cast<std::size_t>(a)];
    }
  });
}

bool TEtoileRapide::ExisteDepart(const TReglesModes& regles, int32_t n, int32_t t) const {
  for (const TArcRelache& arc : Etoile(n))
    if (arc.Permanent || (arc.IndiceDe == n && regles.CorrespondancePossible(arc.HeureDepart - t, 0, arc.Mode)))
      return true;
  return false;
}

bool TEtoileRapide::ExisteArrivee(const TReglesModes& regles, int32_t n, int32_t t) const {
  for (const TArcRelache& arc : Etoile(n))
    if (arc.Permanent || (arc.IndiceVers == n && regles.CorrespondancePossible(t - arc.HeureArrivee, arc.Mode, 0)))
      return true;
  return false;
}

// The star the program's timetable searches read: for each node, in star
// order, what a relaxation reads of each arc, packed; and the same by arc
// and the nodes' codes for the tracings. An arc record of the graph is a
// few hundred bytes with its texts; the searches and tracings of a run over
// all nodes read every star once per origin and walk every path, and the
// packed copy stays in the processor's cache where the arcs do not.
#pragma once

#include <cstdint>
#include <vector>

struct TModele;
class TReglesModes;
class TPoolCalcul;

// What a relaxation reads of an arc.
struct TArcRelache {
  int32_t Arc = 0;
  int32_t NumeroLigne = 0;
  int32_t Arrivee = 0;  // HeureArriveeArc: the next day's arrival with 1440 added
  int16_t HeureArrivee = 0;  // as stored
  float Temps = 0;
  float Longueur = 0;
  int16_t IndiceDe = 0;
  int16_t IndiceVers = 0;
  int16_t Mode = 0;
  int16_t HeureDepart = 0;
  bool Permanent = false;
  uint8_t Classe = 0;  // the mode's connection class (TReglesModes), in the program's star only
};

// The arc as the relaxations read it, from the graph.
TArcRelache ArcRelache(const TModele& m, int32_t arc, bool permanent);

class TEtoileRapide {
 public:
  // From the star the last preparation built (dijkstra_preparation.h); an
  // arc no search may take (EstArcPraticable) is left out. The threads
  // given share the copying of a big graph.
  TEtoileRapide(const TModele& m, const TReglesModes& regles, TPoolCalcul* fils = nullptr);

  struct TPlage {
    const TArcRelache* debut;
    const TArcRelache* fin;
    const TArcRelache* begin() const { return debut; }
    const TArcRelache* end() const { return fin; }
  };
  TPlage Etoile(int32_t noeud) const {
    if (noeud < 1 || static_cast<std::size_t>(noeud) + 1 >= debuts_.size()) return {arcs_.data(), arcs_.data()};
    return {arcs_.data() + debuts_[noeud], arcs_.data() + debuts_[noeud + 1]};
  }
  // Any arc of the graph, 0 (no arc) included.
  const TArcRelache& Arc(int32_t arc) const { return parArc_[static_cast<std::size_t>(arc)]; }
  double Code(int32_t noeud) const { return codes_[static_cast<std::size_t>(noeud)]; }

  // ExisteDepartDuNoeud and ExisteArriveeAuNoeud on the star, which holds
  // exactly the arcs those tests may accept; the star must be the
  // direction's.
  bool ExisteDepart(const TReglesModes& regles, int32_t noeud, int32_t heure) const;
  bool ExisteArrivee(const TReglesModes& regles, int32_t noeud, int32_t heure) const;

 private:
  std::vector<TArcRelache> arcs_;
  std::vector<int32_t> debuts_;    // by node, 1..N + 1
  std::vector<TArcRelache> parArc_;  // by arc, 0..NbArcs
  std::vector<double> codes_;      // by node, 0..N
};

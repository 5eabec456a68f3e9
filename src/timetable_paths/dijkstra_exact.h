// The exact timetable search ("Dijkstra exact"): every node gets the
// earliest arrival over all journeys that leave the node searched from not
// before the given time (backwards, the latest departure over all journeys
// that reach it by that time), ties going to fewer changes. A journey is a
// chain of arcs under the same rules as the other searches; the search
// settles (node, last arc) states in time order, so a traveller who stays
// aboard a train through a node already reached another way is kept.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "timetable_paths/etat_chemins_horaires.h"
#include "timetable_paths/etoile_rapide.h"

struct TModele;
class TReglesModes;

// The star of the direction sorted for the exact search: for each node, its
// permanent arcs, and its timetabled arcs by boarding time and by train.
// Times are kept in the search's own order: as they stand forward, negated
// backward, so that both directions look for the least.
class TEtoileExacte {
 public:
  TEtoileExacte(const TEtoileRapide& etoile, const TReglesModes& regles, int32_t nbNoeuds, TSensRecherche sens);

  bool Avant() const { return avant_; }
  int32_t NbNoeuds() const { return nbNoeuds_; }
  // The permanent arcs the stars hold, numbered 0.. in the order met.
  int32_t NbArcsPermanents() const { return nbArcsPermanents_; }
  const TReglesModes& Regles() const { return regles_; }
  // Whether every arc leads to a time no earlier than the one it is taken
  // at: no negative permanent arc time nor timetabled arc that arrives
  // before it leaves (a connection minimum is never below zero). The
  // search then settles its states at their own times, in time order.
  bool TempsMonotones() const { return tempsMonotones_; }
  // The last boarding time, in the search's order, at the node and
  // anywhere its permanent arcs lead.
  int32_t FinDesTrains(int32_t n) const { return finsDesTrains_[static_cast<std::size_t>(n)]; }
  // How much later than the first arrival at an arc's end an arrival must
  // come to reach everything on foot strictly later: 1 minute, or 2 when
  // some permanent arc takes a whole number of minutes and a half. Such a
  // walk rounds to the even minute, so that arrivals a minute apart may
  // meet at its end (955 + 0.5 and 956 + 0.5 both give 956); along any
  // chain of walks the gap between two arrivals shrinks by one minute at
  // most, and only from an odd gap to an even one, which then stays.
  int32_t EcartApresLesTrains() const { return ecartApresLesTrains_; }
  const TEtoileRapide& Etoile() const { return etoile_; }

  // A permanent arc as it is taken from one of its ends, copied out of the
  // arc data for the same reason as the timetabled ones below: its other
  // end, the slot of that end's state (twice the arc's number among the
  // permanent ones, plus one toward IndiceVers), and the legs at the other
  // end of the train it carries, if any, at [DebutSuite, FinSuite) of the
  // train order.
  struct TPermanent {
    int32_t Arc;
    int32_t Autre;
    int32_t Bout;
    float Temps;
    int32_t DebutSuite, FinSuite;
    uint8_t Classe;
  };
  std::span<const TPermanent> Permanents(int32_t n) const {
    const auto debut = static_cast<std::size_t>(debutsPermanents_[static_cast<std::size_t>(n)]);
    const auto fin = static_cast<std::size_t>(debutsPermanents_[static_cast<std::size_t>(n) + 1]);
    return std::span<const TPermanent>(permanents_).subspan(debut, fin - debut);
  }
  // A permanent arc taken from one end by its place among all of them.
  int32_t IndicePermanent(const TPermanent& p) const { return static_cast<int32_t>(&p - permanents_.data()); }
  const TPermanent& Permanent(int32_t i) const { return permanents_[static_cast<std::size_t>(i)]; }
  // A timetabled arc as the search follows it, copied out of the arc data:
  // a sweep of a node's departures, or of a train's next legs, then reads
  // one compact run of memory instead of an arc scattered in the star for
  // each. Times in the search's order; its train's next legs are those at
  // [DebutSuite, FinSuite) of the train order. Where there is only one, as
  // on a train through each node once, that leg's position in the boarding
  // order and its times are kept here as well, so that staying aboard
  // looks nowhere else.
  struct TTroncon {
    int32_t Embarquement;
    int32_t Position;  // in the boarding order
    int32_t HeureBout;
    int32_t Arc;
    int32_t Bout;
    int32_t DebutSuite, FinSuite;
    int32_t SuiteUnique;  // -1: no leg, or more than one
    int32_t SuiteEmbarquement, SuiteHeureBout;
    uint8_t Classe;
  };
  // Legs of the train order.
  using TTroncons = std::span<const TTroncon>;
  // The timetabled arcs boarded at the nodes, node after node, each node's
  // by boarding time: the position of the node's first whose boarding time
  // is `depuis` or later, the end of the node's, and the arc at a position.
  int32_t PremierHoraire(int32_t n, int32_t depuis) const;
  int32_t FinHoraires(int32_t n) const { return debutsHoraires_[static_cast<std::size_t>(n) + 1]; }
  const TTroncon& Horaire(int32_t k) const { return parEmbarquement_[static_cast<std::size_t>(k)]; }
  int32_t NbHoraires() const { return static_cast<int32_t>(parEmbarquement_.size()); }
  // An earlier departure from the same node on the same course, the one
  // before it: the same nodes by the same classes, staying aboard to where
  // its train ends, and there strictly earlier at every one. Its position
  // in the boarding order, -1 when there is none.
  int32_t Devancier(int32_t k) const { return devanciers_[static_cast<std::size_t>(k)]; }
  // The timetabled arcs boarded at the node that carry the train, by train
  // then by boarding time.
  TTroncons HorairesDuTrain(int32_t n, int32_t train) const;
  // Those of them at the node the arc at a position reaches that carry its
  // train, looked up once for each timetabled arc.
  TTroncons SuiteDuTrain(const TTroncon& t) const { return PlageParTrain(t.DebutSuite, t.FinSuite); }
  TTroncons SuiteDuTrain(const TPermanent& p) const { return PlageParTrain(p.DebutSuite, p.FinSuite); }
  // Where legs lie in the train order: the place of the first, and of the
  // one after the last.
  std::pair<int32_t, int32_t> Places(TTroncons legs) const {
    const auto debut = static_cast<int32_t>(legs.data() - parTrain_.data());
    return {debut, debut + static_cast<int32_t>(legs.size())};
  }
  // Of one train's legs at a node, which come by boarding time, those
  // boarded at `depuis` or later, as places in the train order: looked for
  // among the boarding times alone, which a few cache lines hold.
  std::pair<int32_t, int32_t> Depuis(TTroncons legs, int32_t depuis) const {
    const auto [debut, fin] = Places(legs);
    const int32_t* heures = embarquementsParTrain_.data();
    return {static_cast<int32_t>(std::lower_bound(heures + debut, heures + fin, depuis) - heures), fin};
  }
  // The leg at a place in the train order, and its position in the
  // boarding order, kept apart so that passing over the legs proposed
  // already reads only a dense run.
  const TTroncon& ParTrain(int32_t j) const { return parTrain_[static_cast<std::size_t>(j)]; }
  int32_t PositionParTrain(int32_t j) const { return positionsParTrain_[static_cast<std::size_t>(j)]; }

  // Where a timetabled arc is boarded and where it leads, and at what
  // times in the search's order.
  int32_t Embarque(const TArcRelache& a) const { return avant_ ? a.IndiceDe : a.IndiceVers; }
  int32_t Bout(const TArcRelache& a) const { return avant_ ? a.IndiceVers : a.IndiceDe; }
  int32_t HeureEmbarquement(const TArcRelache& a) const { return avant_ ? a.HeureDepart : -a.Arrivee; }
  int32_t HeureBout(const TArcRelache& a) const { return avant_ ? a.Arrivee : -a.HeureDepart; }

 private:
  void NoteFinsDesTrains();
  void NoteDevanciers();
  TTroncons PlageParTrain(int32_t debut, int32_t fin) const {
    return TTroncons(parTrain_).subspan(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
  }

  const TEtoileRapide& etoile_;
  const TReglesModes& regles_;
  int32_t nbNoeuds_;
  int32_t nbArcsPermanents_ = 0;
  bool avant_;
  bool tempsMonotones_ = true;
  int32_t ecartApresLesTrains_ = 1;
  std::vector<int32_t> debutsPermanents_, debutsHoraires_;  // by node, 1..N + 1
  std::vector<int32_t> finsDesTrains_;                      // by node
  std::vector<TPermanent> permanents_;
  std::vector<TTroncon> parEmbarquement_, parTrain_;
  std::vector<int32_t> embarquements_;  // the boarding times of parEmbarquement_
  std::vector<int32_t> devanciers_;     // by position in parEmbarquement_
  std::vector<int32_t> trains_;         // the trains of parTrain_
  std::vector<int32_t> embarquementsParTrain_;  // the boarding times of parTrain_
  std::vector<int32_t> positionsParTrain_;      // the positions of parTrain_
};

// One search's storage, kept from one search to the next: a run over all
// nodes makes one search per node.
class TRechercheExacte {
 public:
  // `elague` false: every state is settled, even those known to lead
  // nowhere new; the tests compare both.
  explicit TRechercheExacte(bool elague = true) : elague_(elague) {}

  // The search; its journeys in `trajets` (the real times), its labels and
  // the last arc of each node's journey in `e`. Throws TDepassementHeures
  // when a time leaves 16 bits.
  void Cherche(const TEtoileExacte& etoile, int32_t noeud, int32_t heure, TTrajetsHoraires& trajets,
               std::vector<int32_t>& heures, std::vector<char>& fixes, std::vector<TPredecesseurHoraire>& predecesseurs);

 private:
  // A state proposed: reaching a node by an arc from the step `Parent`,
  // the arc and node those of the star's copy it names: a timetabled arc's
  // position in the boarding order (`Ref` >= 0), or a permanent arc's place,
  // as -1 - place.
  struct TEntree {
    int32_t Heure;  // in the search's order
    int32_t NbChangements;
    int32_t Parent;
    int32_t Ref;
  };
  void Propose(const TEntree& e);
  bool Prochaine(const TEtoileExacte& etoile, TEntree& e);
  // Whether an entry is passed over: its timetabled arc proposed since
  // with other changes or settled, its permanent arc's end settled with no
  // more changes or reached again once the trains are over.
  bool Depassee(const TEtoileExacte& etoile, const TEntree& e) const;
  bool Devancee(const TEtoileExacte& etoile, const TEtoileExacte::TTroncon& y, int32_t k, int32_t c) const;
  bool Epuise(int32_t noeud, uint8_t classe, int32_t c) const;
  bool Omissible(const TEtoileExacte& etoile, const TEtoileExacte::TTroncon& y) const;
  bool ApresLesTrains(const TEtoileExacte& etoile, const TEtoileExacte::TPermanent& p, int32_t heure) const;
  void Vide(int32_t nbNoeuds, int32_t nbArcsPermanents, int32_t nbHoraires, int32_t origine, int32_t limite);

  // The entries by minute from the search's time (a time never comes
  // before the one being settled): those of the minutes of later blocks in
  // their block's list, and of this block in their minute's, with the fewest
  // changes it holds; those of the minute being settled by their changes.
  // Each list in the order proposed, which the input alone fixes. A
  // proposal then goes to one of a few lists that the cache holds.
  static constexpr std::size_t kMinutesParBloc = 32;
  struct TMinute {
    std::vector<TEntree> Entrees;
    int32_t MoinsDeChangements = INT32_MAX;
  };
  void Ajoute(TMinute& minute, const TEntree& e);
  std::vector<std::vector<TEntree>> blocs_;
  std::vector<TMinute> minutes_ = std::vector<TMinute>(kMinutesParBloc);  // the current block's
  std::vector<std::vector<TEntree>> parChangements_;  // never fewer lists than the most changes proposed
  int32_t origine_ = 0, limite_ = 0;
  std::size_t courante_ = 0, derniere_ = 0, enAttente_ = 0;
  std::size_t changements_ = 0, position_ = 0;  // the entry to settle next in parChangements_
  std::vector<char> touches_;           // by permanent arc's number: in arcsTouches_
  std::vector<int32_t> proposes_;       // by timetabled arc's position: least changes proposed for its state
  std::vector<int32_t> permanents_;     // by arc and end: least changes settled on the permanent state
  std::vector<int32_t> premieres_;      // by arc and end: the time the permanent state was first settled at
  std::vector<int32_t> classes_;        // by node and connection class: least changes connected from
  std::vector<int32_t> tous_;           // by node: least changes whose permanent arcs were all taken, touched or not
  std::vector<int32_t> arcsTouches_, noeudsTouches_;
  // By the end of a train's legs at a node in the train order: the time
  // and changes of a sweep of them in the search numbered `Recherche`.
  struct TBalayage {
    int32_t Recherche = -1;
    int32_t Heure = 0;
    int32_t NbChangements = 0;
  };
  std::vector<TBalayage> balayages_;
  int32_t recherche_ = 0;
  bool elague_;
};

// Whether the options ask the exact search.
bool RechercheExacte(const TModele& m);

// The exact search from (to) one node into the model's search arrays and
// journeys; the tracing then writes its records.
void CalculeDijkstraExactDepuisNoeud(TModele& m, int32_t source, int32_t heure);
void CalculeDijkstraExactVersNoeud(TModele& m, int32_t destination, int32_t heure);

#include "timetable_paths/dijkstra_exact.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "model/classes_modes.h"
#include "model/modele.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/etoile_rapide.h"

namespace {

constexpr int32_t kNbClasses = 32;
constexpr int32_t kJamais = INT32_MAX;

}  // namespace

TEtoileExacte::TEtoileExacte(const TEtoileRapide& etoile, const TReglesModes& regles, int32_t nbNoeuds,
                             TSensRecherche sens)
    : etoile_(etoile),
      regles_(regles),
      nbNoeuds_(nbNoeuds),
      avant_(sens != TSensRecherche::VersNoeud),
      debutsPermanents_(static_cast<std::size_t>(nbNoeuds) + 2, 0),
      debutsHoraires_(static_cast<std::size_t>(nbNoeuds) + 2, 0) {
  std::vector<const TArcRelache*> horaires;
  std::vector<int32_t> trainsPermanents;  // the trains of permanents_
  int32_t plusGrand = 0;
  for (int32_t n = 1; n <= nbNoeuds; ++n)
    for (const TArcRelache& a : etoile.Etoile(n)) plusGrand = std::max(plusGrand, a.Arc);
  std::vector<int32_t> numeros(static_cast<std::size_t>(plusGrand) + 1, -1);  // of the permanent arcs, by arc
  for (int32_t n = 1; n <= nbNoeuds; ++n) {
    debutsPermanents_[static_cast<std::size_t>(n)] = static_cast<int32_t>(permanents_.size());
    debutsHoraires_[static_cast<std::size_t>(n)] = static_cast<int32_t>(horaires.size());
    for (const TArcRelache& a : etoile.Etoile(n)) {
      if (a.Permanent) {
        const int32_t autre = a.IndiceDe == n ? a.IndiceVers : a.IndiceDe;
        int32_t& numero = numeros[static_cast<std::size_t>(a.Arc)];
        if (numero < 0) numero = nbArcsPermanents_++;
        permanents_.push_back({a.Arc, autre, 2 * numero + (autre == a.IndiceVers ? 1 : 0), a.Temps, 0, 0, a.Classe});
        trainsPermanents.push_back(a.NumeroLigne);
      }
      else if (Embarque(a) == n) horaires.push_back(&a);
    }
    const auto debut = horaires.begin() + debutsHoraires_[static_cast<std::size_t>(n)];
    // The arc's number settles equal times: the search does not depend on
    // the star's order.
    std::sort(debut, horaires.end(), [&](const TArcRelache* a, const TArcRelache* b) {
      return std::pair{HeureEmbarquement(*a), a->Arc} < std::pair{HeureEmbarquement(*b), b->Arc};
    });
  }
  debutsPermanents_[static_cast<std::size_t>(nbNoeuds) + 1] = static_cast<int32_t>(permanents_.size());
  debutsHoraires_[static_cast<std::size_t>(nbNoeuds) + 1] = static_cast<int32_t>(horaires.size());
  parEmbarquement_.reserve(horaires.size());
  embarquements_.reserve(horaires.size());
  for (std::size_t k = 0; k < horaires.size(); ++k) {
    const TArcRelache& a = *horaires[k];
    parEmbarquement_.push_back({HeureEmbarquement(a), static_cast<int32_t>(k), HeureBout(a), a.Arc, Bout(a), 0, 0, -1,
                                0, 0, a.Classe});
    embarquements_.push_back(HeureEmbarquement(a));
  }
  // Each node's by train, by boarding time within a train.
  parTrain_ = parEmbarquement_;
  for (int32_t n = 1; n <= nbNoeuds; ++n)
    std::stable_sort(parTrain_.begin() + debutsHoraires_[static_cast<std::size_t>(n)],
                     parTrain_.begin() + debutsHoraires_[static_cast<std::size_t>(n) + 1],
                     [&](const TTroncon& a, const TTroncon& b) {
                       return horaires[static_cast<std::size_t>(a.Position)]->NumeroLigne <
                              horaires[static_cast<std::size_t>(b.Position)]->NumeroLigne;
                     });
  trains_.reserve(parTrain_.size());
  embarquementsParTrain_.reserve(parTrain_.size());
  positionsParTrain_.reserve(parTrain_.size());
  for (const TTroncon& t : parTrain_) {
    trains_.push_back(horaires[static_cast<std::size_t>(t.Position)]->NumeroLigne);
    embarquementsParTrain_.push_back(t.Embarquement);
    positionsParTrain_.push_back(t.Position);
  }
  for (std::size_t k = 0; k < horaires.size(); ++k) {
    const TArcRelache& a = *horaires[k];
    if (a.NumeroLigne == 0) continue;
    const TTroncons p = HorairesDuTrain(Bout(a), a.NumeroLigne);
    TTroncon& t = parEmbarquement_[k];
    std::tie(t.DebutSuite, t.FinSuite) = Places(p);
    if (p.size() == 1) {
      t.SuiteUnique = p.front().Position;
      t.SuiteEmbarquement = p.front().Embarquement;
      t.SuiteHeureBout = p.front().HeureBout;
    }
  }
  // The train order's copies as well, their next legs now known.
  for (TTroncon& t : parTrain_) t = parEmbarquement_[static_cast<std::size_t>(t.Position)];
  for (std::size_t k = 0; k < permanents_.size(); ++k) {
    TPermanent& a = permanents_[k];
    if (trainsPermanents[k] == 0) continue;
    std::tie(a.DebutSuite, a.FinSuite) = Places(HorairesDuTrain(a.Autre, trainsPermanents[k]));
  }
  NoteFinsDesTrains();
  NoteDevanciers();
  tempsMonotones_ =
      std::all_of(permanents_.begin(), permanents_.end(), [](const TPermanent& p) { return p.Temps >= 0; }) &&
      std::all_of(parEmbarquement_.begin(), parEmbarquement_.end(),
                  [](const TTroncon& t) { return t.HeureBout >= t.Embarquement; });
  if (std::any_of(permanents_.begin(), permanents_.end(),
                  [](const TPermanent& p) { return p.Temps - std::floor(p.Temps) == 0.5f; }))
    ecartApresLesTrains_ = 2;
}

// The nodes the permanent arcs join, in groups, and the last boarding of
// each group.
void TEtoileExacte::NoteFinsDesTrains() {
  std::vector<int32_t> groupes(static_cast<std::size_t>(nbNoeuds_) + 1);
  for (int32_t n = 0; n <= nbNoeuds_; ++n) groupes[static_cast<std::size_t>(n)] = n;
  auto groupe = [&](int32_t n) {
    while (groupes[static_cast<std::size_t>(n)] != n)
      n = groupes[static_cast<std::size_t>(n)] = groupes[static_cast<std::size_t>(groupes[static_cast<std::size_t>(n)])];
    return n;
  };
  for (int32_t n = 1; n <= nbNoeuds_; ++n)
    for (const TPermanent& p : Permanents(n)) groupes[static_cast<std::size_t>(groupe(n))] = groupe(p.Autre);
  std::vector<int64_t> derniers(static_cast<std::size_t>(nbNoeuds_) + 1, INT32_MIN);
  for (int32_t n = 1; n <= nbNoeuds_; ++n)
    if (const int32_t fin = FinHoraires(n); fin > debutsHoraires_[static_cast<std::size_t>(n)]) {
      int64_t& dernier = derniers[static_cast<std::size_t>(groupe(n))];
      dernier = std::max<int64_t>(dernier, embarquements_[static_cast<std::size_t>(fin) - 1]);
    }
  finsDesTrains_.resize(static_cast<std::size_t>(nbNoeuds_) + 1);
  for (int32_t n = 1; n <= nbNoeuds_; ++n)
    finsDesTrains_[static_cast<std::size_t>(n)] = static_cast<int32_t>(derniers[static_cast<std::size_t>(groupe(n))]);
}

// A departure's course is its legs, staying aboard while its train goes
// on by one leg; a train that goes on by several, or round in a loop in no
// time, has no course. Each departure is set against the last one before
// it from the node whose first leg leads to the same node by the same
// class.
void TEtoileExacte::NoteDevanciers() {
  devanciers_.assign(parEmbarquement_.size(), -1);
  auto parcours = [&](int32_t k, std::vector<const TTroncon*>& legs) {
    legs.clear();
    for (;;) {
      const TTroncon& t = parEmbarquement_[static_cast<std::size_t>(k)];
      legs.push_back(&t);
      if (legs.size() > parEmbarquement_.size()) return false;
      if (t.SuiteUnique >= 0 && t.SuiteEmbarquement >= t.HeureBout) k = t.SuiteUnique;
      else return t.SuiteUnique >= 0 || t.DebutSuite == t.FinSuite;
    }
  };
  std::vector<const TTroncon*> avant, apres;
  for (int32_t n = 1; n <= nbNoeuds_; ++n) {
    const int32_t debut = debutsHoraires_[static_cast<std::size_t>(n)];
    for (int32_t k = debut; k < FinHoraires(n); ++k) {
      const TTroncon& t = Horaire(k);
      int32_t j = k - 1;
      while (j >= debut && (Horaire(j).Bout != t.Bout || Horaire(j).Classe != t.Classe)) --j;
      if (j < debut || !parcours(j, avant) || !parcours(k, apres) || avant.size() != apres.size()) continue;
      bool devance = true;
      for (std::size_t i = 0; i < avant.size() && devance; ++i)
        devance = avant[i]->Bout == apres[i]->Bout && avant[i]->Classe == apres[i]->Classe &&
                  avant[i]->HeureBout < apres[i]->HeureBout;
      if (devance) devanciers_[static_cast<std::size_t>(k)] = j;
    }
  }
}

int32_t TEtoileExacte::PremierHoraire(int32_t n, int32_t depuis) const {
  const auto debut = embarquements_.begin() + debutsHoraires_[static_cast<std::size_t>(n)];
  const auto fin = embarquements_.begin() + debutsHoraires_[static_cast<std::size_t>(n) + 1];
  return static_cast<int32_t>(std::lower_bound(debut, fin, depuis) - embarquements_.begin());
}

TEtoileExacte::TTroncons TEtoileExacte::HorairesDuTrain(int32_t n, int32_t train) const {
  const auto tous = trains_.begin() + debutsHoraires_[static_cast<std::size_t>(n)];
  const auto finTous = trains_.begin() + debutsHoraires_[static_cast<std::size_t>(n) + 1];
  const auto [debut, fin] = std::equal_range(tous, finTous, train);
  return PlageParTrain(static_cast<int32_t>(debut - trains_.begin()), static_cast<int32_t>(fin - trains_.begin()));
}

void TRechercheExacte::Vide(int32_t nbNoeuds, int32_t nbArcsPermanents, int32_t nbHoraires, int32_t origine,
                            int32_t limite) {
  // Every timetabled arc a search may look at lies on its way: filled
  // whole, which costs less than noting each.
  proposes_.assign(static_cast<std::size_t>(nbHoraires), kJamais);
  // Numbered, the sweeps of a search need no clearing.
  if (balayages_.size() != static_cast<std::size_t>(nbHoraires) + 1 || recherche_ == INT32_MAX) {
    balayages_.assign(static_cast<std::size_t>(nbHoraires) + 1, TBalayage{});
    recherche_ = 0;
  }
  ++recherche_;
  const auto arcs = static_cast<std::size_t>(nbArcsPermanents);
  if (permanents_.size() != 2 * arcs) {
    permanents_.assign(2 * arcs, kJamais);
    premieres_.assign(2 * arcs, 0);
    touches_.assign(arcs, 0);
    arcsTouches_.clear();
  }
  for (const int32_t a : arcsTouches_) {
    touches_[static_cast<std::size_t>(a)] = 0;
    permanents_[2 * static_cast<std::size_t>(a)] = permanents_[2 * static_cast<std::size_t>(a) + 1] = kJamais;
  }
  arcsTouches_.clear();
  const auto noeuds = static_cast<std::size_t>(nbNoeuds) + 1;
  if (tous_.size() != noeuds) {
    tous_.assign(noeuds, kJamais);
    classes_.assign(noeuds * kNbClasses, kJamais);
    noeudsTouches_.clear();
  }
  for (const int32_t n : noeudsTouches_) {
    tous_[static_cast<std::size_t>(n)] = kJamais;
    std::fill_n(classes_.begin() + static_cast<std::ptrdiff_t>(n) * kNbClasses, kNbClasses, kJamais);
  }
  noeudsTouches_.clear();
  for (std::size_t b = 0; b <= derniere_ / kMinutesParBloc && b < blocs_.size(); ++b) blocs_[b].clear();
  for (TMinute& minute : minutes_) {
    minute.Entrees.clear();
    minute.MoinsDeChangements = INT32_MAX;
  }
  for (auto& liste : parChangements_) liste.clear();
  origine_ = origine;
  limite_ = limite;
  courante_ = derniere_ = enAttente_ = changements_ = position_ = 0;
}

// A state no better than one already proposed (a timetabled arc) or
// settled (a permanent arc's end) is dropped before it costs a place in
// the lists.
void TRechercheExacte::Propose(const TEntree& e) {
  // Never taken: the search stops at the first such time.
  if (e.Heure >= limite_) return;
  const auto i = static_cast<std::size_t>(std::max<int64_t>(int64_t{e.Heure} - origine_, int64_t(courante_)));
  const auto c = static_cast<std::size_t>(e.NbChangements);
  if (c >= parChangements_.size()) parChangements_.resize(c + 1);
  ++enAttente_;
  if (i == courante_) {
    if (c < changements_) {
      // Fewer changes than the list being settled, which no arc brings
      // while connection minimums are never below zero; kept so that such
      // an entry would still be settled: that list goes on where it was
      // after.
      std::vector<TEntree>& liste = parChangements_[changements_];
      liste.erase(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(position_));
      changements_ = c;
      position_ = 0;
    }
    parChangements_[c].push_back(e);
    return;
  }
  if (const std::size_t b = i / kMinutesParBloc; b == courante_ / kMinutesParBloc) {
    Ajoute(minutes_[i % kMinutesParBloc], e);
  } else {
    if (b >= blocs_.size()) blocs_.resize(b + 1);
    blocs_[b].push_back(e);
  }
  derniere_ = std::max(derniere_, i);
}

void TRechercheExacte::Ajoute(TMinute& minute, const TEntree& e) {
  minute.Entrees.push_back(e);
  minute.MoinsDeChangements = std::min(minute.MoinsDeChangements, e.NbChangements);
}

// An arc's end reached again when no train is left to catch, there nor
// anywhere a walk from there leads: whatever that arrival would reach on
// foot, the first arrival there reached strictly sooner by the same arcs,
// so long as it came far enough ahead that no rounding of a walk brings
// the two to the same minute. With fewer changes it would only settle
// again what is settled, and set no label, not even on a tie; it is
// dropped, with all it would have led to.
bool TRechercheExacte::ApresLesTrains(const TEtoileExacte& etoile, const TEtoileExacte::TPermanent& p,
                                      int32_t heure) const {
  const auto bout = static_cast<std::size_t>(p.Bout);
  return elague_ && etoile.TempsMonotones() && permanents_[bout] != kJamais && heure > etoile.FinDesTrains(p.Autre) &&
         heure - premieres_[bout] >= etoile.EcartApresLesTrains();
}

// The node has been connected from in the class and has taken its
// permanent arcs, with no more changes, and so has its label: an arrival
// there with these changes by an arc of the class, once settled, would do
// nothing but go on with its train.
bool TRechercheExacte::Epuise(int32_t noeud, uint8_t classe, int32_t c) const {
  const auto n = static_cast<std::size_t>(noeud);
  return classes_[n * kNbClasses + classe] <= c && tous_[n] <= c;
}

// Whether a timetabled arc may be kept out of the lists at all: times never
// go back and the arc takes time, so that nothing can propose it again once
// it has arrived.
bool TRechercheExacte::Omissible(const TEtoileExacte& etoile, const TEtoileExacte::TTroncon& y) const {
  return elague_ && etoile.TempsMonotones() && y.HeureBout > y.Embarquement;
}

// A departure whose course an earlier one runs ahead of, that one
// proposed with no more changes: every state it would lead to comes later
// than that one's at the same node by the same class, with no fewer
// changes, and would do nothing but go on with its train. Like a vain arc,
// it keeps its mark but takes no place in the lists.
bool TRechercheExacte::Devancee(const TEtoileExacte& etoile, const TEtoileExacte::TTroncon& y, int32_t k,
                                int32_t c) const {
  if (!Omissible(etoile, y)) return false;
  const int32_t j = etoile.Devancier(k);
  if (j < 0) return false;
  const int32_t propose = proposes_[static_cast<std::size_t>(j)];
  return propose >= 0 && propose <= c;
}

bool TRechercheExacte::Depassee(const TEtoileExacte& etoile, const TEntree& e) const {
  if (e.Ref >= 0) return proposes_[static_cast<std::size_t>(e.Ref)] != e.NbChangements;
  const TEtoileExacte::TPermanent& p = etoile.Permanent(-1 - e.Ref);
  return e.NbChangements >= permanents_[static_cast<std::size_t>(p.Bout)] || ApresLesTrains(etoile, p, e.Heure);
}

bool TRechercheExacte::Prochaine(const TEtoileExacte& etoile, TEntree& e) {
  if (enAttente_ == 0) return false;
  for (;;) {
    for (; changements_ < parChangements_.size(); ++changements_, position_ = 0) {
      std::vector<TEntree>& liste = parChangements_[changements_];
      if (position_ < liste.size()) {
        e = liste[position_++];
        --enAttente_;
        return true;
      }
      liste.clear();
    }
    if (enAttente_ == 0) return false;
    // The next minute with entries, sorted by changes.
    do {
      // A block's entries go to their minutes as it begins.
      if (++courante_ % kMinutesParBloc == 0 && courante_ / kMinutesParBloc < blocs_.size()) {
        std::vector<TEntree>& bloc = blocs_[courante_ / kMinutesParBloc];
        for (const TEntree& x : bloc)
          Ajoute(minutes_[static_cast<std::size_t>(int64_t{x.Heure} - origine_) % kMinutesParBloc], x);
        bloc.clear();
      }
    } while (minutes_[courante_ % kMinutesParBloc].Entrees.empty());
    TMinute& minute = minutes_[courante_ % kMinutesParBloc];
    // An entry passed over already is left behind here: its settling would
    // pass it over. The timetabled arcs kept are asked of the memory now,
    // all at once, ahead of their turn.
    for (const TEntree& x : minute.Entrees) {
      if (Depassee(etoile, x)) {
        --enAttente_;
        continue;
      }
      if (x.Ref >= 0) __builtin_prefetch(&etoile.Horaire(x.Ref));
      parChangements_[static_cast<std::size_t>(x.NbChangements)].push_back(x);
    }
    minute.Entrees.clear();
    changements_ = static_cast<std::size_t>(minute.MoinsDeChangements);
    minute.MoinsDeChangements = INT32_MAX;
    position_ = 0;
  }
}

void TRechercheExacte::Cherche(const TEtoileExacte& etoile, int32_t noeud, int32_t heure, TTrajetsHoraires& trajets,
                               std::vector<int32_t>& heures, std::vector<char>& fixes,
                               std::vector<TPredecesseurHoraire>& predecesseurs) {
  const int32_t n = etoile.NbNoeuds();
  const bool avant = etoile.Avant();
  const TReglesModes& regles = etoile.Regles();
  const TEtoileRapide& arcs = etoile.Etoile();
  using TTroncon = TEtoileExacte::TTroncon;
  using TTroncons = TEtoileExacte::TTroncons;
  // Forward nothing at 32000 or later is taken; backward nothing at 0 or
  // earlier.
  Vide(n, etoile.NbArcsPermanents(), etoile.NbHoraires(), avant ? heure : -heure, avant ? kAucuneHeure : 0);
  const auto taille = static_cast<std::size_t>(n) + 1;
  trajets.Etapes.clear();
  trajets.EtapeNoeud.assign(taille, -1);
  heures.assign(taille, -1);
  heures[0] = 0;
  fixes.assign(taille, 0);
  predecesseurs.assign(taille, TPredecesseurHoraire{});
  int32_t atteints = 0;

  // A settled state as its relaxation reads it.
  struct TEtat {
    int32_t Heure;  // in the search's order
    int32_t NbChangements;
    int32_t Arc;
    int32_t Noeud;
    uint8_t Classe;
    bool Permanent;  // reached by a permanent arc
    TTroncons Suite;  // its train's legs at the node
    const TTroncon* Troncon;  // the timetabled arc that reached it, if one did
  };

  auto etablit = [&](const TEtat& e, int32_t parent) {
    const auto id = static_cast<int32_t>(trajets.Etapes.size());
    const int32_t reelle = avant ? e.Heure : -e.Heure;
    trajets.Etapes.push_back({e.Arc, parent, reelle});
    int32_t& etape = trajets.EtapeNoeud[static_cast<std::size_t>(e.Noeud)];
    if (etape >= 0) return id;
    etape = id;
    heures[static_cast<std::size_t>(e.Noeud)] = reelle;
    fixes[static_cast<std::size_t>(e.Noeud)] = 1;
    predecesseurs[static_cast<std::size_t>(e.Noeud)] = {e.Arc, e.NbChangements};
    ++atteints;
    return id;
  };

  // A timetabled arc proposed (its mark set already) whose state, once
  // settled, would do nothing: its end has been connected from and has
  // taken its permanent arcs with no more changes, and the train goes no
  // further or its next leg is proposed with no more. It keeps its mark,
  // which turns away what it would, but takes no place in the lists.
  auto proposeTroncon = [&](const TTroncon& y, int32_t c, int32_t parent, int32_t position) {
    const bool vain =
        Omissible(etoile, y) && Epuise(y.Bout, y.Classe, c) &&
        (y.DebutSuite == y.FinSuite ||
         (y.SuiteUnique >= 0 &&
          (y.SuiteEmbarquement < y.HeureBout || proposes_[static_cast<std::size_t>(y.SuiteUnique)] <= c)));
    if (!vain) Propose({y.HeureBout, c, parent, position});
  };

  auto relache = [&](const TEtat& e, int32_t id) {
    const int32_t c = e.NbChangements;
    const auto ni = static_cast<std::size_t>(e.Noeud);
    if (tous_[ni] == kJamais) {
      noeudsTouches_.push_back(e.Noeud);
      tous_[ni] = kJamais - 1;
    }
    // Staying aboard: the same train, whatever the wait, so long as it is
    // not negative, and no change. A train through the node once, as most
    // are, has its one leg there read from the arc that reached the node.
    if (e.Troncon && e.Troncon->SuiteUnique >= 0) {
      const TTroncon& t = *e.Troncon;
      if (t.SuiteEmbarquement >= e.Heure)
        if (int32_t& propose = proposes_[static_cast<std::size_t>(t.SuiteUnique)]; c < propose) {
          propose = c;
          Propose({t.SuiteHeureBout, c, id, t.SuiteUnique});
        }
    } else if (const TTroncons suite = e.Suite; !suite.empty()) {
      // A train's legs at a node come by boarding time: those it has left
      // already are passed over at once. Once swept from a time with some
      // changes, they were all proposed with no more from that time on, and
      // what is proposed only ever comes down: a sweep from no earlier a
      // time with no fewer changes proposes nothing, and is passed over
      // whole.
      TBalayage& b = balayages_[static_cast<std::size_t>(etoile.Places(suite).second)];
      const bool nouveau = b.Recherche != recherche_;
      if (nouveau || e.Heure < b.Heure || c < b.NbChangements) {
        if (nouveau || c < b.NbChangements || (c == b.NbChangements && e.Heure < b.Heure)) b = {recherche_, e.Heure, c};
        for (auto [j, fin] = etoile.Depuis(suite, e.Heure); j < fin; ++j)
          if (int32_t& propose = proposes_[static_cast<std::size_t>(etoile.PositionParTrain(j))]; c < propose) {
            propose = c;
            const TTroncon& y = etoile.ParTrain(j);
            proposeTroncon(y, c, id, y.Position);
          }
      }
    }
    // A connection reads of the arc before only its class: a later arrival
    // of the same class catches no train an earlier one missed.
    const uint8_t classe = e.Classe;
    if (int32_t& vu = classes_[ni * kNbClasses + classe]; c < vu) {
      vu = c;
      const int32_t compte = c + (e.Arc != 0 ? 1 : 0);
      for (int32_t k = etoile.PremierHoraire(e.Noeud, e.Heure), fin = etoile.FinHoraires(e.Noeud); k < fin; ++k) {
        int32_t& propose = proposes_[static_cast<std::size_t>(k)];
        if (compte >= propose) continue;
        const TTroncon& y = etoile.Horaire(k);
        const int32_t attente = y.Embarquement - e.Heure;
        if (!(avant ? regles.CorrespondanceEntiere(attente, classe, y.Classe)
                    : regles.CorrespondanceEntiere(attente, y.Classe, classe)))
          continue;
        propose = compte;
        if (!Devancee(etoile, y, k, compte)) proposeTroncon(y, compte, id, k);
      }
    }
    // Permanent arcs at any time, never straight back along the one just
    // taken: an arrival by another arc with no more changes has taken them
    // all already.
    if (c >= tous_[ni]) return;
    if (!e.Permanent) tous_[ni] = c;
    const double reelle = avant ? e.Heure : -e.Heure;
    for (const TEtoileExacte::TPermanent& p : etoile.Permanents(e.Noeud)) {
      if (e.Permanent && p.Arc == e.Arc) continue;
      const auto bout = static_cast<std::size_t>(p.Bout);
      if (c >= permanents_[bout]) continue;
      const int32_t t = avant ? HeureBornee(reelle + static_cast<double>(p.Temps))
                              : -HeureBornee(reelle - static_cast<double>(p.Temps));
      if (ApresLesTrains(etoile, p, t)) continue;
      if (const auto numero = bout / 2; !touches_[numero]) {
        touches_[numero] = 1;
        arcsTouches_.push_back(static_cast<int32_t>(numero));
      }
      Propose({t, c, id, -1 - etoile.IndicePermanent(p)});
    }
  };

  // The start reads the arc data's arc 0, as the other searches do.
  const TArcRelache& zero = arcs.Arc(0);
  const TEtat source{avant ? heure : -heure, 0, 0, noeud, zero.Classe, false,
                     zero.NumeroLigne != 0 ? etoile.HorairesDuTrain(noeud, zero.NumeroLigne) : TTroncons{}, nullptr};
  relache(source, etablit(source, -1));
  for (TEntree e; atteints < n && Prochaine(etoile, e);) {
    const int32_t c = e.NbChangements;
    if (Depassee(etoile, e)) continue;
    TEtat etat;
    if (e.Ref < 0) {
      const TEtoileExacte::TPermanent& p = etoile.Permanent(-1 - e.Ref);
      int32_t& etabli = permanents_[static_cast<std::size_t>(p.Bout)];
      if (etabli == kJamais) premieres_[static_cast<std::size_t>(p.Bout)] = e.Heure;
      etabli = c;
      etat = {e.Heure, c, p.Arc, p.Autre, p.Classe, true, etoile.SuiteDuTrain(p), nullptr};
    } else {
      // A timetabled arc's state has one time: its first settling has the
      // fewest changes.
      proposes_[static_cast<std::size_t>(e.Ref)] = -1;
      const TTroncon& t = etoile.Horaire(e.Ref);
      etat = {e.Heure, c, t.Arc, t.Bout, t.Classe, false, etoile.SuiteDuTrain(t), &t};
    }
    relache(etat, etablit(etat, e.Parent));
  }
}

bool RechercheExacte(const TModele& m) {
  return m.Options.AlgoDijkstraExact && !m.Options.AlgoDijkstra && !m.Options.AlgoDijkstraMulticritère;
}

namespace {

void Calcule(TModele& m, int32_t noeud, int32_t heure, TSensRecherche sens) {
  NoteRechercheHoraire(m, noeud, heure, sens);
  TCheminsHoraires& h = m.CheminsHoraires;
  const TReglesModes regles(m);
  const TEtoileRapide etoile(m, regles);
  const TEtoileExacte exacte(etoile, regles, m.NbNoeuds, sens);
  TRechercheExacte recherche;
  recherche.Cherche(exacte, noeud, heure, h.Trajets, h.HeuresNoeuds, h.NoeudsFixes,
                    sens == TSensRecherche::DepuisNoeud ? h.PredecesseursDepart : h.PredecesseursArrivee);
}

}  // namespace

void CalculeDijkstraExactDepuisNoeud(TModele& m, int32_t s, int32_t t) { Calcule(m, s, t, TSensRecherche::DepuisNoeud); }

void CalculeDijkstraExactVersNoeud(TModele& m, int32_t d, int32_t t) { Calcule(m, d, t, TSensRecherche::VersNoeud); }

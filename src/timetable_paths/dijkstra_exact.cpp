#include "timetable_paths/dijkstra_exact.h"

#include <algorithm>
#include <climits>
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
  for (int32_t n = 1; n <= nbNoeuds; ++n) {
    debutsPermanents_[static_cast<std::size_t>(n)] = static_cast<int32_t>(permanents_.size());
    debutsHoraires_[static_cast<std::size_t>(n)] = static_cast<int32_t>(horaires.size());
    for (const TArcRelache& a : etoile.Etoile(n)) {
      if (a.Permanent) {
        const int32_t autre = a.IndiceDe == n ? a.IndiceVers : a.IndiceDe;
        permanents_.push_back({a.Arc, autre, 2 * a.Arc + (autre == a.IndiceVers ? 1 : 0), a.Temps});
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
  for (const TPermanent& a : permanents_) nbArcs_ = std::max(nbArcs_, a.Arc);
  for (const TArcRelache* a : horaires) nbArcs_ = std::max(nbArcs_, a->Arc);
  debutsPermanents_[static_cast<std::size_t>(nbNoeuds) + 1] = static_cast<int32_t>(permanents_.size());
  debutsHoraires_[static_cast<std::size_t>(nbNoeuds) + 1] = static_cast<int32_t>(horaires.size());
  parEmbarquement_.reserve(horaires.size());
  embarquements_.reserve(horaires.size());
  for (std::size_t k = 0; k < horaires.size(); ++k) {
    const TArcRelache& a = *horaires[k];
    parEmbarquement_.push_back({HeureEmbarquement(a), static_cast<int32_t>(k), HeureBout(a), a.Arc, Bout(a), 0, 0,
                                a.Classe});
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
    parEmbarquement_[k].DebutSuite = static_cast<int32_t>(p.debut - parTrain_.data());
    parEmbarquement_[k].FinSuite = static_cast<int32_t>(p.fin - parTrain_.data());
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
  return {parTrain_.data() + (debut - trains_.begin()), parTrain_.data() + (fin - trains_.begin())};
}

void TRechercheExacte::Vide(int32_t nbNoeuds, int32_t nbArcs, int32_t nbHoraires, int32_t origine, int32_t limite) {
  // Every timetabled arc a search may look at lies on its way: filled
  // whole, which costs less than noting each.
  proposes_.assign(static_cast<std::size_t>(nbHoraires), kJamais);
  // Numbered, the sweeps of a search need no clearing.
  if (balayages_.size() != static_cast<std::size_t>(nbHoraires) + 1 || recherche_ == INT32_MAX) {
    balayages_.assign(static_cast<std::size_t>(nbHoraires) + 1, TBalayage{});
    recherche_ = 0;
  }
  ++recherche_;
  const auto arcs = static_cast<std::size_t>(nbArcs) + 1;
  if (permanents_.size() != 2 * arcs) {
    permanents_.assign(2 * arcs, kJamais);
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
  for (std::size_t i = 0; i <= derniere_ && i < minutes_.size(); ++i) minutes_[i].clear();
  for (auto& l : parChangements_) l.clear();
  origine_ = origine;
  limite_ = limite;
  courante_ = derniere_ = enAttente_ = changements_ = position_ = 0;
}

// A state no better than one already proposed (a timetabled arc) or
// settled (a permanent arc's end) is dropped before it costs a place in
// the heap.
void TRechercheExacte::Propose(const TEntree& e) {
  // Never taken: the search stops at the first such time.
  if (e.Heure >= limite_) return;
  const auto i = static_cast<std::size_t>(std::max<int64_t>(int64_t{e.Heure} - origine_, int64_t(courante_)));
  ++enAttente_;
  if (i == courante_) {
    const auto c = static_cast<std::size_t>(e.NbChangements);
    if (c >= parChangements_.size()) parChangements_.resize(c + 1);
    if (c < changements_ && changements_ < parChangements_.size()) {
      // Fewer changes than the list being settled, which only a negative
      // connection minimum brings: that list goes on where it was after.
      std::vector<TEntree>& liste = parChangements_[changements_];
      liste.erase(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(position_));
      changements_ = c;
      position_ = 0;
    }
    parChangements_[c].push_back(e);
    return;
  }
  if (i >= minutes_.size()) minutes_.resize(i + 1);
  minutes_[i].push_back(e);
  derniere_ = std::max(derniere_, i);
}

bool TRechercheExacte::Prochaine(TEntree& e) {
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
    // The next minute with entries, sorted by changes.
    do ++courante_;
    while (minutes_[courante_].empty());
    changements_ = SIZE_MAX;
    for (const TEntree& x : minutes_[courante_]) {
      const auto c = static_cast<std::size_t>(x.NbChangements);
      if (c >= parChangements_.size()) parChangements_.resize(c + 1);
      parChangements_[c].push_back(x);
      changements_ = std::min(changements_, c);
    }
    minutes_[courante_].clear();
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
  Vide(n, etoile.NbArcs(), etoile.NbHoraires(), avant ? heure : -heure, avant ? kAucuneHeure : 0);
  const auto taille = static_cast<std::size_t>(n) + 1;
  trajets.Etapes.clear();
  trajets.EtapeNoeud.assign(taille, -1);
  heures.assign(taille, -1);
  heures[0] = 0;
  fixes.assign(taille, 0);
  predecesseurs.assign(taille, TPredecesseurHoraire{});
  const int64_t plusPetite = std::min<int64_t>(regles.PlusPetitMinimum(), 0);
  int32_t atteints = 0;

  auto etablit = [&](const TEntree& e) {
    const auto id = static_cast<int32_t>(trajets.Etapes.size());
    const int32_t reelle = avant ? e.Heure : -e.Heure;
    trajets.Etapes.push_back({e.Arc, e.Parent, reelle});
    int32_t& etape = trajets.EtapeNoeud[static_cast<std::size_t>(e.Noeud)];
    if (etape >= 0) return id;
    etape = id;
    heures[static_cast<std::size_t>(e.Noeud)] = reelle;
    fixes[static_cast<std::size_t>(e.Noeud)] = 1;
    predecesseurs[static_cast<std::size_t>(e.Noeud)] = {e.Arc, e.NbChangements};
    ++atteints;
    return id;
  };

  auto relache = [&](const TEntree& e, int32_t id) {
    // A timetabled arc is read from its compact copy; the arc data only for
    // a permanent arc or the start.
    const bool horaire = e.Position >= 0;
    const TArcRelache& arc = arcs.Arc(horaire ? 0 : e.Arc);
    const TTroncon* troncon = horaire ? &etoile.Horaire(e.Position) : nullptr;
    const bool permanent = !horaire && e.Arc != 0 && arc.Permanent;
    const uint8_t classe = horaire ? troncon->Classe : arc.Classe;
    const int32_t c = e.NbChangements;
    const auto ni = static_cast<std::size_t>(e.Noeud);
    if (tous_[ni] == kJamais) {
      noeudsTouches_.push_back(e.Noeud);
      tous_[ni] = kJamais - 1;
    }
    // Staying aboard: the same train, whatever the wait, so long as it is
    // not negative, and no change. A train's legs at a node come by
    // boarding time: those it has left already are passed over at once.
    const TTroncons suite = horaire                 ? etoile.SuiteDuTrain(*troncon)
                            : arc.NumeroLigne != 0 ? etoile.HorairesDuTrain(e.Noeud, arc.NumeroLigne)
                                                   : TTroncons{nullptr, nullptr};
    // Once swept from a time with some changes, they were all proposed
    // with no more from that time on, and what is proposed only ever comes
    // down: a sweep from no earlier a time with no fewer changes proposes
    // nothing, and is passed over whole.
    if (suite.debut != suite.fin) {
      TBalayage& b = balayages_[static_cast<std::size_t>(etoile.Place(suite.fin))];
      const bool nouveau = b.Recherche != recherche_;
      if (nouveau || e.Heure < b.Heure || c < b.NbChangements) {
        if (nouveau || c < b.NbChangements || (c == b.NbChangements && e.Heure < b.Heure)) b = {recherche_, e.Heure, c};
        for (auto [j, fin] = etoile.Depuis(suite, e.Heure); j < fin; ++j)
          if (int32_t& propose = proposes_[static_cast<std::size_t>(etoile.PositionParTrain(j))]; c < propose) {
            propose = c;
            const TTroncon& y = etoile.ParTrain(j);
            Propose({y.HeureBout, c, y.Arc, id, y.Bout, y.Position});
          }
      }
    }
    // A connection reads of the arc before only its class: a later arrival
    // of the same class catches no train an earlier one missed.
    if (int32_t& vu = classes_[ni * kNbClasses + classe]; c < vu) {
      vu = c;
      const auto depuis = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, e.Heure + plusPetite));
      const int32_t compte = c + (e.Arc != 0 ? 1 : 0);
      for (int32_t k = etoile.PremierHoraire(e.Noeud, depuis), fin = etoile.FinHoraires(e.Noeud); k < fin; ++k) {
        int32_t& propose = proposes_[static_cast<std::size_t>(k)];
        if (compte >= propose) continue;
        const TTroncon& y = etoile.Horaire(k);
        const int32_t attente = y.Embarquement - e.Heure;
        if (!(avant ? regles.CorrespondanceEntiere(attente, classe, y.Classe)
                    : regles.CorrespondanceEntiere(attente, y.Classe, classe)))
          continue;
        propose = compte;
        Propose({y.HeureBout, compte, y.Arc, id, y.Bout, k});
      }
    }
    // Permanent arcs at any time, never straight back along the one just
    // taken: an arrival by another arc with no more changes has taken them
    // all already.
    if (c >= tous_[ni]) return;
    if (!permanent) tous_[ni] = c;
    const double reelle = avant ? e.Heure : -e.Heure;
    for (const TEtoileExacte::TPermanent& p : etoile.Permanents(e.Noeud)) {
      if (permanent && p.Arc == e.Arc) continue;
      const auto bout = static_cast<std::size_t>(p.Bout);
      if (c >= permanents_[bout]) continue;
      if (!touches_[static_cast<std::size_t>(p.Arc)]) {
        touches_[static_cast<std::size_t>(p.Arc)] = 1;
        arcsTouches_.push_back(p.Arc);
      }
      const int32_t t = avant ? HeureBornee(reelle + static_cast<double>(p.Temps))
                              : -HeureBornee(reelle - static_cast<double>(p.Temps));
      Propose({t, c, p.Arc, id, p.Autre, -1});
    }
  };

  const TEntree source{avant ? heure : -heure, 0, 0, -1, noeud, -1};
  relache(source, etablit(source));
  for (TEntree e; atteints < n && Prochaine(e);) {
    if (e.Position < 0) {
      const TArcRelache& arc = arcs.Arc(e.Arc);
      int32_t& vu = permanents_[2 * static_cast<std::size_t>(e.Arc) + (e.Noeud == arc.IndiceVers ? 1 : 0)];
      if (e.NbChangements >= vu) continue;
      vu = e.NbChangements;
    } else {
      // A timetabled arc's state has one time: its first settling has the
      // fewest changes.
      int32_t& vu = proposes_[static_cast<std::size_t>(e.Position)];
      if (e.NbChangements != vu) continue;
      vu = -1;
    }
    relache(e, etablit(e));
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

/*
 * Rebuilds one path record per reached node from the labels and predecessors a timetable search
 * leaves, walking each node's path back step by step to the search's node. The arc met first seeds
 * the record; each later arc is folded in, in front of it for a forward search and behind it for a
 * backward one. AvecChemins chooses whether the steps are nodes with one predecessor arc each or
 * the steps of an exact search's journeys. Records come either from the model's own allocator,
 * with letters looked up afresh at each step, or from a range the caller reserved, with sequences
 * memoized per thread.
 */
#include "timetable_paths/dijkstra_traces.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/classes_modes.h"
#include "model/modele.h"
#include "model/modes.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/etoile_rapide.h"

namespace {


// What the next step of a tracing reads of the arc before: whether a change
// is counted between the two.
struct TArcPrecedent {
  bool Permanent = false;
  int32_t NumeroLigne = 0;
  int16_t Mode = 0;
  // Keeps only the fields EstChangement reads, so each step compares against the arc handled just
  // before it.
  explicit TArcPrecedent(const TArcRelache& a) : Permanent(a.Permanent), NumeroLigne(a.NumeroLigne), Mode(a.Mode) {}
};

// Both arcs timetabled and either of different trains and modes, or both
// without a train number. A walk between two services is no change of its
// own: the tracing counts changes between services only.
bool EstChangement(const TArcRelache& a, const TArcPrecedent& l, bool modesComptent) {
  if (a.Permanent || l.Permanent) return false;
  // Two train numbers summing to zero, as two zeros do, count as a change whatever the modes.
  if (static_cast<int64_t>(a.NumeroLigne) + l.NumeroLigne == 0) return true;
  // Otherwise a change needs different trains and, when modes count, different modes too: trains
  // 12 and 15 of one mode make a change only when modesComptent is false.
  return a.NumeroLigne != l.NumeroLigne && (!modesComptent || a.Mode != l.Mode);
}

// Seeds a record from a single arc: its length, its mode, its train as both first and last, and no
// changes or connection time yet.
void PremierArc(TEnregistrementChemin& e, const TArcRelache& arc, int32_t de, int32_t vers,
                const TSequenceModale& sequence) {
  e.Valeur = arc.Longueur;
  e.ModeChemin = arc.Mode;
  e.SequenceModale = sequence;
  e.TempsCorrespondances = 0;
  e.NoeudDe = static_cast<int16_t>(de);
  e.NoeudVers = static_cast<int16_t>(vers);
  e.PremierTrain = arc.NumeroLigne;
  e.DernierTrain = arc.NumeroLigne;
  e.NbChangements = 0;
}

// The same mode twice gives itself without calling CombineModes.
int32_t ModesCombines(const TModele& m, int32_t mode, int16_t arc) {
  return mode == arc ? mode : CombineModes(m, mode, arc);
}

// A tracing needs the search's arrays and the slots of the same graph.
bool Pret(const TModele& m, const std::vector<int32_t>& heures, std::size_t taille) {
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  // The arrays are indexed from 1 to n, so they must be longer than n; if any of these conditions
  // fails the tracing writes nothing and adds no record.
  return taille > n && heures.size() > n && m.TablesHoraires.pCheMin.N() >= n && !m.TablesHoraires.pCheMin.EstVide();
}

// The paths of a search that keeps one predecessor arc per node: a step is
// a node. The step bound also ends a walk that never reaches the search's
// node.
struct TParPredecesseurs {
  const std::vector<TPredecesseurHoraire>& pred;
  bool Pret(const TModele& m, const std::vector<int32_t>& heures) const { return ::Pret(m, heures, pred.size()); }
  int32_t Debut(int32_t noeud) const { return noeud; }
  int32_t Arc(int32_t noeud) const { return pred[static_cast<std::size_t>(noeud)].Arc; }
  // The next step is looked up by the node the walk has just reached.
  int32_t Suivant(int32_t, int32_t noeud) const { return noeud; }
  // k counts steps, so the walk stops after n-1 arcs, or sooner when the node reached has the same
  // code as the search's node.
  static bool Continue(int32_t k, int32_t n, double code, double codeFin) { return k < n && code != codeFin; }
};

// The journeys of the exact search: a step is one of the journey's, and a
// journey, which may pass a node twice aboard a train, ends at its first
// step only.
struct TParTrajets {
  const TTrajetsHoraires& t;
  bool Pret(const TModele& m, const std::vector<int32_t>& heures) const {
    return ::Pret(m, heures, t.EtapeNoeud.size());
  }
  int32_t Debut(int32_t noeud) const { return t.EtapeNoeud[static_cast<std::size_t>(noeud)]; }
  // The parent of a journey's first step is negative and gives arc 0, which ends the walk and also
  // marks an unreached node.
  int32_t Arc(int32_t etape) const { return etape < 0 ? 0 : t.Etapes[static_cast<std::size_t>(etape)].Arc; }
  int32_t Suivant(int32_t etape, int32_t) const { return t.Etapes[static_cast<std::size_t>(etape)].Parent; }
  // The end always comes from arc 0, not from a step count.
  static bool Continue(int32_t, int32_t, double, double) { return true; }
};

// Each reached node's path is walked back along its steps to the search's
// node, its record built from the far end. `nouvel`() gives the index of a
// new record, `enregistrement`(r) the record at r; `sequences` the arcs,
// the nodes' codes, the modal sequence of a first arc (Premiere) and a
// sequence with an arc's letter added (Ajoute).
template <class Chemins, class Nouvel, class Enregistrement, class Sequences>
void TraceDepuis(TModele& m, const std::vector<int32_t>& heures, const Chemins& chemins, int32_t s, Nouvel&& nouvel,
                 Enregistrement&& enregistrement, Sequences& sequences) {
  auto& slots = m.TablesHoraires.pCheMin;
  if (!chemins.Pret(m, heures)) return;
  const int32_t n = m.NbNoeuds;
  const double codeSource = sequences.Code(s);
  for (int32_t i = 1; i <= n; ++i) {
    auto pas = chemins.Debut(i);
    // The search's own node and any node with no arc get no record.
    if (i == s || chemins.Arc(pas) == 0) continue;
    // A reference, so a new record's index lands directly in the slot of the pair.
    int32_t& r = slots(s, i, 1);
    TArcPrecedent precedent(sequences.Arc(0));
    int32_t c = i, k = 1;
    do {
      ++k;
      const int32_t a = chemins.Arc(pas);
      if (a == 0) break;
      const auto& arc = sequences.Arc(a);
      const bool permanent = arc.Permanent;
      // A permanent arc may be stored in either direction, and is taken in whichever direction
      // ends at c.
      const bool sens = !permanent || arc.IndiceVers == c;
      const int32_t q = sens ? arc.IndiceDe : arc.IndiceVers;
      const int32_t v = sens ? arc.IndiceVers : arc.IndiceDe;
      // A slot of 2 or less holds no record yet, so the arc met first, which is the last one in
      // time, seeds the record.
      if (r <= 2) {
        r = nouvel();
        TEnregistrementChemin& e = enregistrement(r);
        PremierArc(e, arc, q, v, sequences.Premiere(arc.Mode));
        // The arrival is the search's label at i, and the departure comes the arc's Temps earlier.
        e.HeureArrivee = HeureBornee(heures[v]);
        e.HeureDepart = HeureBornee(heures[v] - static_cast<double>(arc.Temps));
      } else {
        TEnregistrementChemin& e = enregistrement(r);
        const int32_t changement = EstChangement(arc, precedent, true) ? 1 : 0;
        int32_t depart, arrivee;
        // A permanent arc is taken just before the record's current start, so it adds no wait.
        if (permanent) {
          arrivee = e.HeureDepart;
          depart = HeureBornee(arrivee - static_cast<double>(arc.Temps));
        } else {
          depart = arc.HeureDepart;
          arrivee = arc.Arrivee;
        }
        // Example: an arc arriving at 480 before a record departing at 495 adds 15 to the
        // connection time at the junction.
        const int32_t attente = e.HeureDepart - arrivee;
        const int32_t jonction = e.NoeudDe;
        e.Valeur += arc.Longueur;
        e.HeureDepart = HeureBornee(depart);
        e.ModeChemin = ModesCombines(m, e.ModeChemin, arc.Mode);
        e.SequenceModale = sequences.Ajoute(e.SequenceModale, arc.Mode, e.PremierTrain, arc.NumeroLigne, true);
        e.TempsCorrespondances += attente;
        e.NoeudDe = static_cast<int16_t>(q);
        e.PremierTrain = arc.NumeroLigne;
        e.NbChangements = static_cast<int16_t>(e.NbChangements + changement);
        // The junction is the record's old first node, read before NoeudDe moves back to q.
        InserePointAvant(e, jonction, attente);
      }
      precedent = TArcPrecedent(arc);
      // The walk goes backward in time, from node c to the node before it.
      c = q;
      pas = chemins.Suivant(pas, c);
    } while (chemins.Continue(k, n, sequences.Code(c), codeSource));
  }
}

template <class Chemins, class Nouvel, class Enregistrement, class Sequences>
void TraceVers(TModele& m, const std::vector<int32_t>& heures, const Chemins& chemins, int32_t d, Nouvel&& nouvel,
               Enregistrement&& enregistrement, Sequences& sequences) {
  auto& slots = m.TablesHoraires.pCheMin;
  if (!chemins.Pret(m, heures)) return;
  const int32_t n = m.NbNoeuds;
  const double codeDestination = sequences.Code(d);
  for (int32_t i = 1; i <= n; ++i) {
    auto pas = chemins.Debut(i);
    if (i == d || chemins.Arc(pas) == 0) continue;
    int32_t& r = slots(i, d, 1);
    TArcPrecedent precedent(sequences.Arc(0));
    int32_t c = i, k = 1;
    do {
      ++k;
      const int32_t a = chemins.Arc(pas);
      if (a == 0) break;
      const auto& arc = sequences.Arc(a);
      const bool permanent = arc.Permanent;
      // A permanent arc is taken in whichever direction leaves c.
      const bool sens = !permanent || arc.IndiceDe == c;
      const int32_t u = sens ? arc.IndiceDe : arc.IndiceVers;
      const int32_t v = sens ? arc.IndiceVers : arc.IndiceDe;
      if (r <= 2) {
        r = nouvel();
        TEnregistrementChemin& e = enregistrement(r);
        PremierArc(e, arc, u, v, sequences.Premiere(arc.Mode));
        // The departure is the search's label at u, and the arrival comes the arc's Temps later.
        e.HeureDepart = HeureBornee(heures[u]);
        e.HeureArrivee = HeureBornee(e.HeureDepart + static_cast<double>(arc.Temps));
      } else {
        TEnregistrementChemin& e = enregistrement(r);
        // Modes are not counted here, so any two different train numbers make a change.
        const bool changement = EstChangement(arc, precedent, false);
        int32_t depart, arrivee;
        if (permanent) {
          depart = e.HeureArrivee;
          arrivee = HeureBornee(depart + static_cast<double>(arc.Temps));
        } else {
          depart = arc.HeureDepart;
          arrivee = arc.Arrivee;
        }
        // Example: a record arriving at 600 followed by an arc leaving at 612 adds a wait of 12.
        const int32_t attente = depart - e.HeureArrivee;
        e.Valeur += arc.Longueur;
        e.HeureArrivee = HeureBornee(arrivee);
        e.ModeChemin = ModesCombines(m, e.ModeChemin, arc.Mode);
        e.SequenceModale = sequences.Ajoute(e.SequenceModale, arc.Mode, e.DernierTrain, arc.NumeroLigne, false);
        e.TempsCorrespondances += attente;
        e.NoeudVers = static_cast<int16_t>(v);
        e.DernierTrain = arc.NumeroLigne;
        // A point is inserted at c only on a change, unlike the forward tracing, which inserts one
        // at every step.
        if (changement) {
          e.NbChangements = static_cast<int16_t>(e.NbChangements + 1);
          InserePointApres(e, c, attente);
        }
      }
      precedent = TArcPrecedent(arc);
      c = v;
      pas = chemins.Suivant(pas, c);
    } while (chemins.Continue(k, n, sequences.Code(c), codeDestination));
  }
}

// The sequences as the records keep them, through the text rules, each
// letter looked up afresh; the modes' classes likewise.
struct TSequencesModele {
  TModele& m;
  // Built from the model on each call, with the permanent flag read from the arc's mode.
  TArcRelache Arc(int32_t a) const { return ArcRelache(m, a, EstModePermanent(m, m.Arcs[a].Mode)); }
  double Code(int32_t n) const { return m.Noeuds[n].Code; }
  TSequenceModale Premiere(int16_t mode) { return SequenceDeTexte(DonneLettreSequenceModale(m, mode)); }
  TSequenceModale Ajoute(const TSequenceModale& sequence, int16_t mode, int32_t train1, int32_t train2, bool avant) {
    return AjouteSequence(m, sequence, DonneLettreSequenceModale(m, mode), train1, train2, avant);
  }
};

}  // namespace

// Goes through the sequence's text form, naming the side as the text rule expects it.
TSequenceModale AjouteSequence(TModele& m, const TSequenceModale& sequence, const std::string& lettre, int32_t train1,
                               int32_t train2, bool avant) {
  std::string texte = TexteSequence(sequence);
  return SequenceDeTexte(AjouteLettreSequenceModale(m, texte, lettre, train1, train2, avant ? "Avant" : "Après"));
}

namespace {

// The journeys of an exact search when it left some, the predecessors
// otherwise.
template <class Trace>
void AvecChemins(const std::vector<TPredecesseurHoraire>& pred, const TTrajetsHoraires& trajets, Trace&& trace) {
  // An exact search is recognised by the journeys it left; otherwise the predecessors are used.
  if (trajets.EtapeNoeud.empty()) trace(TParPredecesseurs{pred});
  else trace(TParTrajets{trajets});
}

}  // namespace

// Records come from the model's allocator, and every array read is one the search left in the
// model.
void TraceCheminsDepuisNoeud(TModele& m, int32_t s, int32_t /*heure*/) {
  TCheminsHoraires& h = m.CheminsHoraires;
  TSequencesModele sequences{m};
  AvecChemins(h.PredecesseursDepart, h.Trajets, [&](const auto& chemins) {
    TraceDepuis(
        m, h.HeuresNoeuds, chemins, s, [&] { return NouvelEnregistrementChemin(h); },
        [&](int32_t r) -> TEnregistrementChemin& { return h.EnregistrementsChemins[r]; }, sequences);
  });
}

void TraceCheminsVersNoeud(TModele& m, int32_t d, int32_t /*heure*/) {
  TCheminsHoraires& h = m.CheminsHoraires;
  TSequencesModele sequences{m};
  AvecChemins(h.PredecesseursArrivee, h.Trajets, [&](const auto& chemins) {
    TraceVers(
        m, h.HeuresNoeuds, chemins, d, [&] { return NouvelEnregistrementChemin(h); },
        [&](int32_t r) -> TEnregistrementChemin& { return h.EnregistrementsChemins[r]; }, sequences);
  });
}

// Record indices are handed out one after another from premier, so the difference returned is the
// number of records created; the caller must have made room for them.
int32_t TraceCheminsDepuisNoeud(TModele& m, const std::vector<int32_t>& heures,
                                const std::vector<TPredecesseurHoraire>& pred, const TTrajetsHoraires& trajets,
                                int32_t s, int32_t premier, TSequencesTrace& sequences) {
  int32_t suivant = premier;
  auto& pool = m.CheminsHoraires.EnregistrementsChemins;
  AvecChemins(pred, trajets, [&](const auto& chemins) {
    TraceDepuis(
        m, heures, chemins, s, [&] { return suivant++; },
        [&](int32_t r) -> TEnregistrementChemin& { return pool[static_cast<std::size_t>(r)]; }, sequences);
  });
  return suivant - premier;
}

int32_t TraceCheminsVersNoeud(TModele& m, const std::vector<int32_t>& heures,
                              const std::vector<TPredecesseurHoraire>& pred, const TTrajetsHoraires& trajets,
                              int32_t d, int32_t premier, TSequencesTrace& sequences) {
  int32_t suivant = premier;
  auto& pool = m.CheminsHoraires.EnregistrementsChemins;
  AvecChemins(pred, trajets, [&](const auto& chemins) {
    TraceVers(
        m, heures, chemins, d, [&] { return suivant++; },
        [&](int32_t r) -> TEnregistrementChemin& { return pool[static_cast<std::size_t>(r)]; }, sequences);
  });
  return suivant - premier;
}

// The star is rebound on every run, but the kept results are cleared only when the letters, the
// mission-change option or the plane's letter have changed.
void TSequencesTrace::Lie(const TLettresModes& lettres, const TEtoileRapide& etoile) {
  etoile_ = &etoile;
  const std::string& avion = m_.ModeAvion().SéquenceModale;
  if (lettres == lettres_ && m_.Options.IndiqueChangementMission == changementMission_ && avion == lettreAvion_) return;
  lettres_ = lettres;
  changementMission_ = m_.Options.IndiqueChangementMission;
  lettreAvion_ = avion;
  // Clearing the occupied flags empties the table but keeps its grown size.
  for (TCase& k : cases_) k.occupee = false;
  occupees_ = 0;
}

const TArcRelache& TSequencesTrace::Arc(int32_t a) const { return etoile_->Arc(a); }
double TSequencesTrace::Code(int32_t noeud) const { return etoile_->Code(noeud); }

// Open addressing with linear probing: returns the case holding the key, or the first empty case
// after its hash. This needs a power-of-two size and a table that is never full.
TSequencesTrace::TCase& TSequencesTrace::Case(const TCle& c) {
  const std::size_t masque = cases_.size() - 1;
  // Both words of the key are mixed by multiplication, and the high bits are used as the starting
  // case.
  std::size_t i = (c.sequence * 0x9E3779B97F4A7C15ULL ^ c.modeEtDrapeaux) * 0xFF51AFD7ED558CCDULL >> 20;
  for (;; ++i) {
    TCase& k = cases_[i & masque];
    if (!k.occupee || k.cle == c) return k;
  }
}

template <class Calcul>
TSequenceModale TSequencesTrace::Retient(const TCle& c, Calcul&& calcul) {
  if (TCase& k = Case(c); k.occupee) return k.valeur;
  // Kept at most half full, so that a search ends at an empty case soon.
  if (2 * (occupees_ + 1) > cases_.size()) {
    // The table doubles when one more entry would pass half its size: with 256 cases, the 129th
    // entry triggers a move to 512.
    std::vector<TCase> anciennes(cases_.size() * 2);
    anciennes.swap(cases_);
    for (const TCase& k : anciennes)
      if (k.occupee) Case(k.cle) = k;
  }
  // The key is looked up again because a case found before the move belonged to the old table.
  TCase& k = Case(c);
  k = {c, calcul(), true};
  ++occupees_;
  return k.valeur;
}

// The key reads the sequence's first eight bytes as a single word.
TSequencesTrace::TCle TSequencesTrace::Cle(const TSequenceModale& sequence, int16_t mode, uint32_t drapeaux) {
  TCle c;
  std::memcpy(&c.sequence, sequence.data(), sizeof c.sequence);
  // Going through uint16 keeps a negative mode's sign bits from spilling into the flags.
  c.modeEtDrapeaux = static_cast<uint32_t>(static_cast<uint16_t>(mode)) | drapeaux << 16;
  return c;
}

TSequenceModale TSequencesTrace::Premiere(int16_t mode) {
  // Flag 2 keeps a first arc apart from Ajoute on the empty sequence, whose flags are only ever 0,
  // 1, 4 or 5.
  return Retient(Cle(kSequenceVide, mode, 2), [&] { return SequenceDeTexte(lettres_.Lettre(mode)); });
}

TSequenceModale TSequencesTrace::Ajoute(const TSequenceModale& sequence, int16_t mode, int32_t train1, int32_t train2,
                                        bool avant) {
  // The rule reads of the trains only whether they differ.
  const TCle cle = Cle(sequence, mode, (train1 != train2 ? 1u : 0u) | (avant ? 4u : 0u));
  return Retient(cle, [&] { return AjouteSequence(m_, sequence, lettres_.Lettre(mode), train1, train2, avant); });
}

TLettresModes::TLettresModes(const TModele& m, const std::vector<int16_t>& codes) {
  for (const int16_t code : codes) {
    const double mode = code;
    // A walking mode gets an empty letter when walking is not to be shown.
    if (EstModeMarche(m, mode) && m.Options.IndiqueMarcheAPieds == 0) {
      lettres_.emplace_back(mode, std::string());
      continue;
    }
    const TMode* trouve = nullptr;
    for (int k = 1; k <= kNbModes && !trouve; ++k)
      if (m.TableModes[k].Code != 0 && static_cast<double>(m.TableModes[k].Code) == mode) trouve = &m.TableModes[k];
    // A code that no mode has gets no entry and makes the set incomplete.
    if (trouve) lettres_.emplace_back(mode, trouve->SéquenceModale);
    else complet_ = false;
  }
}

// A linear scan that returns the first match; an unknown code gives the member empty string.
const std::string& TLettresModes::Lettre(double mode) const {
  for (const auto& [code, lettre] : lettres_)
    if (code == mode) return lettre;
  return vide_;
}

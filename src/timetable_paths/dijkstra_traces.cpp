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


// Both arcs timetabled and either of different trains and modes, or both
// without a train number. A walk between two services is no change of its
// own: the tracing counts changes between services only.
bool EstChangement(const TArcRelache& a, const TArcRelache& l, bool modesComptent) {
  if (a.Permanent || l.Permanent) return false;
  if (static_cast<int64_t>(a.NumeroLigne) + l.NumeroLigne == 0) return true;
  return a.NumeroLigne != l.NumeroLigne && (!modesComptent || a.Mode != l.Mode);
}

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

// The step bound also ends a walk that never reaches the search's node.
template <class Sequences, class Etape>
void Parcourt(TModele& m, const Sequences& sequences, int32_t depart, int32_t bout, Etape&& etape) {
  int32_t c = depart, k = 1, precedent = 0;
  const double code = sequences.Code(bout);
  do {
    ++k;
    const int32_t suivant = etape(c, precedent);
    if (suivant < 0) return;
    c = suivant;
  } while (k < m.NbNoeuds && sequences.Code(c) != code);
}

// A tracing needs the search's arrays and the slots of the same graph.
bool Pret(const TModele& m, const std::vector<int32_t>& heures, const std::vector<TPredecesseurHoraire>& p) {
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  return p.size() > n && heures.size() > n && m.TablesHoraires.pCheMin.N() >= n && !m.TablesHoraires.pCheMin.EstVide();
}

// `nouvel`() gives the index of a new record; `sequences` the modal
// sequence of a first arc (Premiere), a sequence with an arc's letter
// added (Ajoute), and whether a mode is permanent.
template <class Nouvel, class Sequences>
void TraceDepuis(TModele& m, const std::vector<int32_t>& heures, const std::vector<TPredecesseurHoraire>& pred,
                 int32_t s, Nouvel&& nouvel, Sequences& sequences) {
  TCheminsHoraires& h = m.CheminsHoraires;
  auto& slots = m.TablesHoraires.pCheMin;
  if (!Pret(m, heures, pred)) return;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    if (i == s || pred[i].Arc == 0) continue;
    Parcourt(m, sequences, i, s, [&](int32_t c, int32_t& l) -> int32_t {
      const int32_t a = pred[c].Arc;
      if (a == 0) return -1;
      const TArcRelache& arc = sequences.Arc(a);
      const bool permanent = arc.Permanent;
      const bool sens = !permanent || arc.IndiceVers == c;
      const int32_t q = sens ? arc.IndiceDe : arc.IndiceVers;
      const int32_t v = sens ? arc.IndiceVers : arc.IndiceDe;
      int32_t& r = slots(s, i, 1);
      if (r <= 2) {
        r = nouvel();
        TEnregistrementChemin& e = h.EnregistrementsChemins[r];
        PremierArc(e, arc, q, v, sequences.Premiere(arc.Mode));
        e.HeureArrivee = HeureBornee(heures[v]);
        e.HeureDepart = HeureBornee(heures[v] - static_cast<double>(arc.Temps));
      } else {
        TEnregistrementChemin& e = h.EnregistrementsChemins[r];
        const int32_t changement = EstChangement(arc, sequences.Arc(l), true) ? 1 : 0;
        int32_t depart, arrivee;
        if (permanent) {
          arrivee = e.HeureDepart;
          depart = HeureBornee(arrivee - static_cast<double>(arc.Temps));
        } else {
          depart = arc.HeureDepart;
          arrivee = arc.Arrivee;
        }
        const int32_t attente = e.HeureDepart - arrivee;
        const int32_t jonction = e.NoeudDe;
        e.Valeur += arc.Longueur;
        e.HeureDepart = HeureBornee(depart);
        e.ModeChemin = CombineModes(m, e.ModeChemin, arc.Mode);
        e.SequenceModale = sequences.Ajoute(e.SequenceModale, arc.Mode, e.PremierTrain, arc.NumeroLigne, true);
        e.TempsCorrespondances += attente;
        e.NoeudDe = static_cast<int16_t>(q);
        e.PremierTrain = arc.NumeroLigne;
        e.NbChangements = static_cast<int16_t>(e.NbChangements + changement);
        InserePointCorrespondance(e, jonction, attente, "Avant");
      }
      l = a;
      return q;
    });
  }
}

template <class Nouvel, class Sequences>
void TraceVers(TModele& m, const std::vector<int32_t>& heures, const std::vector<TPredecesseurHoraire>& pred,
               int32_t d, Nouvel&& nouvel, Sequences& sequences) {
  TCheminsHoraires& h = m.CheminsHoraires;
  auto& slots = m.TablesHoraires.pCheMin;
  if (!Pret(m, heures, pred)) return;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    if (i == d || pred[i].Arc == 0) continue;
    Parcourt(m, sequences, i, d, [&](int32_t c, int32_t& l) -> int32_t {
      const int32_t a = pred[c].Arc;
      if (a == 0) return -1;
      const TArcRelache& arc = sequences.Arc(a);
      const bool permanent = arc.Permanent;
      const bool sens = !permanent || arc.IndiceDe == c;
      const int32_t u = sens ? arc.IndiceDe : arc.IndiceVers;
      const int32_t v = sens ? arc.IndiceVers : arc.IndiceDe;
      int32_t& r = slots(i, d, 1);
      if (r <= 2) {
        r = nouvel();
        TEnregistrementChemin& e = h.EnregistrementsChemins[r];
        PremierArc(e, arc, u, v, sequences.Premiere(arc.Mode));
        e.HeureDepart = HeureBornee(heures[u]);
        e.HeureArrivee = HeureBornee(e.HeureDepart + static_cast<double>(arc.Temps));
      } else {
        TEnregistrementChemin& e = h.EnregistrementsChemins[r];
        const bool changement = EstChangement(arc, sequences.Arc(l), false);
        int32_t depart, arrivee;
        if (permanent) {
          depart = e.HeureArrivee;
          arrivee = HeureBornee(depart + static_cast<double>(arc.Temps));
        } else {
          depart = arc.HeureDepart;
          arrivee = arc.Arrivee;
        }
        const int32_t attente = depart - e.HeureArrivee;
        e.Valeur += arc.Longueur;
        e.HeureArrivee = HeureBornee(arrivee);
        e.ModeChemin = CombineModes(m, e.ModeChemin, arc.Mode);
        e.SequenceModale = sequences.Ajoute(e.SequenceModale, arc.Mode, e.DernierTrain, arc.NumeroLigne, false);
        e.TempsCorrespondances += attente;
        e.NoeudVers = static_cast<int16_t>(v);
        e.DernierTrain = arc.NumeroLigne;
        if (changement) {
          e.NbChangements = static_cast<int16_t>(e.NbChangements + 1);
          InserePointCorrespondance(e, c, attente, "Après");
        }
      }
      l = a;
      return v;
    });
  }
}

// The sequences as the records keep them, through the text rules, each
// letter looked up afresh; the modes' classes likewise.
struct TSequencesModele {
  TModele& m;
  TArcRelache Arc(int32_t a) const { return ArcRelache(m, a, EstModePermanent(m, m.Arcs[a].Mode)); }
  double Code(int32_t n) const { return m.Noeuds[n].Code; }
  TSequenceModale Premiere(int16_t mode) { return SequenceDeTexte(DonneLettreSequenceModale(m, mode)); }
  TSequenceModale Ajoute(const TSequenceModale& sequence, int16_t mode, int32_t train1, int32_t train2, bool avant) {
    return AjouteSequence(m, sequence, DonneLettreSequenceModale(m, mode), train1, train2, avant);
  }
};

}  // namespace

TSequenceModale AjouteSequence(TModele& m, const TSequenceModale& sequence, const std::string& lettre, int32_t train1,
                               int32_t train2, bool avant) {
  std::string texte = TexteSequence(sequence);
  return SequenceDeTexte(AjouteLettreSequenceModale(m, texte, lettre, train1, train2, avant ? "Avant" : "Après"));
}

void TraceCheminsDepuisNoeud(TModele& m, int32_t s, int32_t /*heure*/) {
  TCheminsHoraires& h = m.CheminsHoraires;
  TSequencesModele sequences{m};
  TraceDepuis(
      m, h.HeuresNoeuds, h.PredecesseursDepart, s, [&] { return NouvelEnregistrementChemin(h); }, sequences);
}

void TraceCheminsVersNoeud(TModele& m, int32_t d, int32_t /*heure*/) {
  TCheminsHoraires& h = m.CheminsHoraires;
  TSequencesModele sequences{m};
  TraceVers(
      m, h.HeuresNoeuds, h.PredecesseursArrivee, d, [&] { return NouvelEnregistrementChemin(h); }, sequences);
}

int32_t TraceCheminsDepuisNoeud(TModele& m, const std::vector<int32_t>& heures,
                                const std::vector<TPredecesseurHoraire>& pred, int32_t s, int32_t premier,
                                TSequencesTrace& sequences) {
  int32_t suivant = premier;
  TraceDepuis(
      m, heures, pred, s, [&] { return suivant++; }, sequences);
  return suivant - premier;
}

int32_t TraceCheminsVersNoeud(TModele& m, const std::vector<int32_t>& heures,
                              const std::vector<TPredecesseurHoraire>& pred, int32_t d, int32_t premier,
                              TSequencesTrace& sequences) {
  int32_t suivant = premier;
  TraceVers(
      m, heures, pred, d, [&] { return suivant++; }, sequences);
  return suivant - premier;
}

const TArcRelache& TSequencesTrace::Arc(int32_t a) const { return etoile_.Arc(a); }
double TSequencesTrace::Code(int32_t noeud) const { return etoile_.Code(noeud); }

TSequencesTrace::TCase& TSequencesTrace::Case(const TCle& c) {
  const std::size_t masque = cases_.size() - 1;
  std::size_t i = (c.sequence * 0x9E3779B97F4A7C15ULL ^ (static_cast<uint64_t>(static_cast<uint16_t>(c.mode)) << 8) ^
                   c.drapeaux) *
                  0xFF51AFD7ED558CCDULL >> 20;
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
    std::vector<TCase> anciennes(cases_.size() * 2);
    anciennes.swap(cases_);
    for (const TCase& k : anciennes)
      if (k.occupee) Case(k.cle) = k;
  }
  TCase& k = Case(c);
  k = {c, calcul(), true};
  ++occupees_;
  return k.valeur;
}

TSequenceModale TSequencesTrace::Premiere(int16_t mode) {
  return Retient(TCle{0, mode, 2}, [&] { return SequenceDeTexte(lettres_.Lettre(mode)); });
}

TSequenceModale TSequencesTrace::Ajoute(const TSequenceModale& sequence, int16_t mode, int32_t train1, int32_t train2,
                                        bool avant) {
  // The rule reads of the trains only whether they differ.
  TCle cle{0, mode, static_cast<uint8_t>((train1 != train2 ? 1 : 0) | (avant ? 4 : 0))};
  std::memcpy(&cle.sequence, sequence.data(), sizeof cle.sequence);
  return Retient(cle, [&] { return AjouteSequence(m_, sequence, lettres_.Lettre(mode), train1, train2, avant); });
}

TLettresModes::TLettresModes(const TModele& m) {
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    const double mode = m.Arcs[static_cast<std::size_t>(a)].Mode;
    if (std::any_of(lettres_.begin(), lettres_.end(), [&](const auto& l) { return l.first == mode; })) continue;
    if (EstModeMarche(m, mode) && m.Options.IndiqueMarcheAPieds == 0) {
      lettres_.emplace_back(mode, std::string());
      continue;
    }
    const TMode* trouve = nullptr;
    for (int k = 1; k <= kNbModes && !trouve; ++k)
      if (m.TableModes[k].Code != 0 && static_cast<double>(m.TableModes[k].Code) == mode) trouve = &m.TableModes[k];
    if (trouve) lettres_.emplace_back(mode, trouve->SéquenceModale);
    else complet_ = false;
  }
}

const std::string& TLettresModes::Lettre(double mode) const {
  for (const auto& [code, lettre] : lettres_)
    if (code == mode) return lettre;
  return vide_;
}

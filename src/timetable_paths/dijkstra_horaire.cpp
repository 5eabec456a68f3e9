/*
 * Computes timetabled shortest paths over the model, either forward from a node (earliest
 * arrivals) or backward to a node (latest departures). The search is a label-setting loop over
 * timetabled and permanent arcs. The loop in Boucle is generic over a candidate list: TListeSimple
 * scans the model's own candidate array and reads arcs from the graph, while TListeRapide uses a
 * TFileCandidats and a packed star. Relaxation asks the list where a proposal goes (Position) and
 * stores it there (Ecrit). The public entry points first check that some arc fits the time, then
 * pick the exact, simple or fast search, trace the paths, and abandon everything if a time
 * overflows.
 */
#include "timetable_paths/dijkstra_horaire.h"

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>

#include "model/classes_modes.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"
#include "timetable_paths/candidats_rapides.h"
#include "timetable_paths/dijkstra_exact.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/dijkstra_traces.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/etoile_rapide.h"

namespace {

// Label of a node no journey has reached yet. Because it is -1, every comparison of the form
// "later than the label" passes for an unreached node once the time is 0 or more.
constexpr int32_t kNonAtteint = -1;

// Line number 0 marks an arc with no train, so two such arcs never count as the same train and
// never continue each other without a connection.
bool MemeTrain(int32_t a, int32_t b) { return a != 0 && a == b; }

// Slot 0 of Candidats is never used. Position 0 appends a candidate at NbCandidats + 1, growing
// the array when needed; for example, with size 3 and two candidates, the count becomes 3 and the
// array is resized to 4. Any other position overwrites that slot.
void AjouteCandidat(TCheminsHoraires& h, int32_t position, const TCandidat& c) {
  if (position == 0) {
    ++h.NbCandidats;
    if (static_cast<std::size_t>(h.NbCandidats) >= h.Candidats.size()) h.Candidats.resize(h.NbCandidats + 1);
    position = h.NbCandidats;
  }
  h.Candidats[position] = c;
}

// Forward searches write PredecesseursDepart and backward ones PredecesseursArrivee, so the model
// keeps the last result of each direction apart; the fixed flags and labels are shared by both
// directions.
TRechercheHoraire RechercheDuModele(TModele& m, TSensRecherche sens) {
  TCheminsHoraires& h = m.CheminsHoraires;
  return {h.NoeudsFixes, h.HeuresNoeuds,
          sens == TSensRecherche::DepuisNoeud ? h.PredecesseursDepart : h.PredecesseursArrivee};
}

// The candidate list as the Parts scan it.
struct TListeSimple {
  TModele& m;
  // Each rank maps to its linear scan of the model's array; a return of 0 means nothing is left to
  // take.
  int32_t Meilleur(TRangCandidat rang) const {
    switch (rang) {
      case TRangCandidat::Arrivee: return ChercheCandidatMinimal(m);
      case TRangCandidat::Depart: return ChercheCandidatMaximal(m);
      case TRangCandidat::Multicritere: return ChercheCandidatMulticritere(m);
    }
    return 0;
  }
  const TCandidat& Candidat(int32_t i) const { return m.CheminsHoraires.Candidats[i]; }
  int32_t Restants() const { return m.CheminsHoraires.NbCandidats; }
  void Retire(int32_t n) { RetireCandidatsNoeud(m, n); }
  // Returns 0 when no candidate goes to the arc's node (append), a slot to overwrite when the arc
  // beats it, or -1 to drop the arc. Backward searches compare departures at the boarding node,
  // forward ones arrivals at the end node.
  int32_t Position(const TArcRelache& a, int32_t compte, bool arrivee) const {
    return arrivee ? PositionCandidatArrivee(m, a.Arc, compte) : PositionCandidat(m, a.Arc, compte);
  }
  void Ecrit(int32_t position, const TCandidat& c) { AjouteCandidat(m.CheminsHoraires, position, c); }
  // The star as the preparation left it, each arc read from the graph.
  template <class F>
  void PourEtoile(int32_t n, F&& f) const {
    for (const int32_t a : EtoileNoeud(m, n)) {
      const TArc& arc = m.Arcs[a];
      if (!EstArcPraticable(arc)) continue;
      f(ArcRelache(m, a, EstModePermanent(m, arc.Mode)));
    }
  }
  TArcRelache Arc(int32_t a) const { return ArcRelache(m, a, EstModePermanent(m, m.Arcs[a].Mode)); }
  bool Correspondance(int32_t disponible, const TArcRelache& a, const TArcRelache& b) const {
    return EstCorrespondancePossible(m, disponible, a.Mode, b.Mode);
  }
  // No wait is too short to be looked at.
  int64_t PlusPetiteAttente() const { return INT64_MIN; }
};

// The same list held by TFileCandidats, the star packed.
struct TListeRapide {
  TFileCandidats& f;
  const TReglesModes& regles;
  const TEtoileRapide& etoile;
  int32_t Meilleur(TRangCandidat) { return f.Meilleur(); }
  const TCandidat& Candidat(int32_t i) const { return f.Candidat(i); }
  int32_t Restants() const { return f.NbVivants(); }
  void Retire(int32_t n) { f.RetireNoeud(n); }
  // Only the last candidate toward the node is compared, under the same rules as PositionCandidat.
  // For example, an arrival at 600 with 1 change beats a candidate at 600 with 2 changes, so that
  // slot is returned; an arrival at 605 gives -1.
  int32_t Position(const TArcRelache& arc, int32_t compte, bool arrivee) {
    const int32_t i = f.DernierVers(arrivee ? arc.IndiceDe : arc.IndiceVers, arrivee);
    if (i == 0) return 0;
    const TCandidat& c = f.Candidat(i);
    if (arrivee) return arc.HeureDepart > c.HeureDepart || (arc.HeureDepart == c.HeureDepart && compte < c.NbChangements) ? i : -1;
    return arc.Arrivee < c.Heure || (arc.Arrivee == c.Heure && compte < c.NbChangements) ? i : -1;
  }
  void Ecrit(int32_t position, const TCandidat& c) { f.Ecrit(position, c); }
  template <class F>
  void PourEtoile(int32_t n, F&& fonction) const {
    for (const TArcRelache& arc : etoile.Etoile(n)) fonction(arc);
  }
  const TArcRelache& Arc(int32_t a) const { return etoile.Arc(a); }
  bool Correspondance(int32_t disponible, const TArcRelache& a, const TArcRelache& b) const {
    return regles.CorrespondanceEntiere(disponible, a.Classe, b.Classe);
  }
  // A shorter wait makes no connection, nor continues a train: the arc is
  // left at once.
  int64_t PlusPetiteAttente() const { return std::min<int64_t>(regles.PlusPetitMinimum(), 0); }
};

template <class Liste>
void RelacheSortants(const TRechercheHoraire& e, int32_t n, Liste& liste);
template <class Liste>
void RelacheEntrants(const TRechercheHoraire& e, int32_t n, Liste& liste);

// The search loop of both directions: take the best candidate, settle its
// node (a node taken a second time keeps its flag and is not counted
// again, its label and predecessor replaced), remove the candidates
// touching it, relax it; until every node is settled or none is left.
template <class Liste, class Progression>
void Boucle(const TModele& m, const TRechercheHoraire& e, int32_t noeud, Liste& liste, TSensRecherche sens,
            TRangCandidat rang, Progression&& progresse) {
  // The start node is relaxed before the loop, and k starts at 1 because DebuteRecherche has
  // already fixed it; the loop stops once k reaches NbNoeuds.
  const bool avant = sens == TSensRecherche::DepuisNoeud;
  auto relache = [&](int32_t n) { avant ? RelacheSortants(e, n, liste) : RelacheEntrants(e, n, liste); };
  relache(noeud);
  int32_t k = 1;
  do {
    progresse(k);
    const int32_t c = liste.Meilleur(rang);
    if (c == 0) break;
    // Copied rather than referenced: Retire compacts the simple list in place, so a reference
    // would end up reading another candidate.
    const TCandidat pris = liste.Candidat(c);
    const int32_t n = avant ? pris.NoeudVers : pris.NoeudDe;
    if (!e.NoeudsFixes[n]) {
      e.NoeudsFixes[n] = 1;
      ++k;
    }
    // The label is the arrival forward and the departure backward, which is the time a relaxation
    // from n reads next.
    e.HeuresNoeuds[n] = avant ? pris.Heure : pris.HeureDepart;
    e.Predecesseurs[n] = {pris.Arc, pris.NbChangements};
    liste.Retire(n);
    relache(n);
  } while (k < m.NbNoeuds && liste.Restants() > 0);
}

// The progress text names the searched node.
std::string MessageRecherche(const TModele& m, int32_t s) {
  return "Dijkstra à partir de " + SansBlancs(Gauche(m.Noeuds[s].Nom, 10)) + "...";
}

// NoteRechercheHoraire must come before DebuteRecherche; it empties the simple list, so no
// candidate from an earlier search is taken.
template <class Liste>
void DepuisNoeud(TModele& m, int32_t s, int32_t t, Liste&& liste, TRangCandidat rang, bool progression) {
  NoteRechercheHoraire(m, s, t, TSensRecherche::DepuisNoeud);
  const TRechercheHoraire e = RechercheDuModele(m, TSensRecherche::DepuisNoeud);
  DebuteRecherche(e, m.NbNoeuds, s, t);
  // Without progression the loop runs with a no-op callback; with it, the display goes from 0 to k
  // of NbNoeuds and ends full even if the loop stops early.
  if (!progression) {
    Boucle(m, e, s, liste, TSensRecherche::DepuisNoeud, rang, [](int32_t) {});
    return;
  }
  const std::string message = MessageRecherche(m, s);
  AfficheProgression(m, 0, 0, message);
  Boucle(m, e, s, liste, TSensRecherche::DepuisNoeud, rang,
         [&](int32_t k) { AfficheProgression(m, m.NbNoeuds, k, message); });
  AfficheProgression(m, m.NbNoeuds, m.NbNoeuds, message);
}

// Backward searches always rank by latest departure and show no progress.
template <class Liste>
void VersNoeud(TModele& m, int32_t d, int32_t t, Liste&& liste) {
  NoteRechercheHoraire(m, d, t, TSensRecherche::VersNoeud);
  const TRechercheHoraire e = RechercheDuModele(m, TSensRecherche::VersNoeud);
  DebuteRecherche(e, m.NbNoeuds, d, t);
  Boucle(m, e, d, liste, TSensRecherche::VersNoeud, TRangCandidat::Depart, [](int32_t) {});
}

}  // namespace

// The model keeps what its last search was, for the dialog and the drawings.
void NoteRechercheHoraire(TModele& m, int32_t noeud, int32_t heure, TSensRecherche sens) {
  TCheminsHoraires& h = m.CheminsHoraires;
  // Emptying the count is all the simple list needs: slots above NbCandidats are never read.
  h.NbCandidats = 0;
  h.NoeudRecherche = noeud;
  h.SensRecherche = sens;
  h.HeureRecherche = heure;
  h.GrapheRecherche = OrigineGrapheCourant(m);
  // Journeys of the previous search are dropped, so tracing never mixes two searches.
  h.Trajets = {};
}

void CalculeDijkstraDepuisNoeud(TModele& m, int32_t s, int32_t t) {
  DepuisNoeud(m, s, t, TListeSimple{m}, TRangCandidat::Arrivee, true);
}

void CalculeDijkstraMulticritereDepuisNoeud(TModele& m, int32_t s, int32_t t) {
  DepuisNoeud(m, s, t, TListeSimple{m}, TRangCandidat::Multicritere, false);
}

void CalculeDijkstraVersNoeud(TModele& m, int32_t d, int32_t t) { VersNoeud(m, d, t, TListeSimple{m}); }

void CalculeDijkstraDepuisNoeudRapide(TModele& m, int32_t s, int32_t t, bool progression) {
  TFileCandidats f(m.NbNoeuds, TRangCandidat::Arrivee);
  const TReglesModes regles(m);
  const TEtoileRapide etoile(m, regles);
  DepuisNoeud(m, s, t, TListeRapide{f, regles, etoile}, TRangCandidat::Arrivee, progression);
}

void CalculeDijkstraMulticritereDepuisNoeudRapide(TModele& m, int32_t s, int32_t t) {
  TFileCandidats f(m.NbNoeuds, TRangCandidat::Multicritere);
  const TReglesModes regles(m);
  const TEtoileRapide etoile(m, regles);
  DepuisNoeud(m, s, t, TListeRapide{f, regles, etoile}, TRangCandidat::Multicritere, false);
}

void CalculeDijkstraVersNoeudRapide(TModele& m, int32_t d, int32_t t) {
  TFileCandidats f(m.NbNoeuds, TRangCandidat::Depart);
  const TReglesModes regles(m);
  const TEtoileRapide etoile(m, regles);
  VersNoeud(m, d, t, TListeRapide{f, regles, etoile});
}

// Arrays are indexed by node from 1, so slot 0 is extra. The start node is the only one fixed and
// labelled; its default predecessor has Arc 0, so the first timetabled arc boarded from it adds no
// change.
void DebuteRecherche(const TRechercheHoraire& e, int32_t nbNoeuds, int32_t noeud, int32_t heure) {
  const auto taille = static_cast<std::size_t>(nbNoeuds) + 1;
  e.NoeudsFixes.assign(taille, 0);
  e.HeuresNoeuds.assign(taille, kNonAtteint);
  e.HeuresNoeuds[0] = 0;
  e.Predecesseurs.assign(taille, TPredecesseurHoraire{});
  e.NoeudsFixes[noeud] = 1;
  e.HeuresNoeuds[noeud] = heure;
}

// Reuses the caller's queue, emptied first, and arrays, leaving the model's record of its last
// search untouched; for runs that search many nodes with one star.
void RechercheDepuisNoeud(const TModele& m, const TRechercheHoraire& e, TFileCandidats& f,
                          const TReglesModes& regles, const TEtoileRapide& etoile, int32_t s, int32_t t) {
  f.Vide();
  DebuteRecherche(e, m.NbNoeuds, s, t);
  TListeRapide liste{f, regles, etoile};
  Boucle(m, e, s, liste, TSensRecherche::DepuisNoeud, f.Rang(), [](int32_t) {});
}

void RechercheVersNoeud(const TModele& m, const TRechercheHoraire& e, TFileCandidats& f,
                        const TReglesModes& regles, const TEtoileRapide& etoile, int32_t d, int32_t t) {
  f.Vide();
  DebuteRecherche(e, m.NbNoeuds, d, t);
  TListeRapide liste{f, regles, etoile};
  Boucle(m, e, d, liste, TSensRecherche::VersNoeud, TRangCandidat::Depart, [](int32_t) {});
}

int32_t ChercheCandidatMinimal(const TModele& m) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  int32_t meilleur = kAucuneHeure, position = 0;
  // The test is strict: the earliest slot wins ties, and a candidate at kAucuneHeure or later is
  // never taken.
  for (int32_t i = 1; i <= h.NbCandidats; ++i) {
    if (h.Candidats[i].Heure < meilleur) {
      meilleur = h.Candidats[i].Heure;
      position = i;
    }
  }
  return position;
}

// A departure at 0 (midnight) or earlier is never taken.
int32_t ChercheCandidatMaximal(const TModele& m) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  // Strict again, so the earliest slot wins ties.
  int32_t meilleur = 0, position = 0;
  for (int32_t i = 1; i <= h.NbCandidats; ++i) {
    if (h.Candidats[i].HeureDepart > meilleur) {
      meilleur = h.Candidats[i].HeureDepart;
      position = i;
    }
  }
  return position;
}

// Arrival first, then changes, then the third criterion; the earliest in
// the list on ties. As in the plain search, nothing at 32000 is taken.
int32_t ChercheCandidatMulticritere(const TModele& m) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  std::tuple<int32_t, int32_t, int32_t> meilleur{kAucuneHeure, kAucuneHeure, kAucuneHeure};
  int32_t position = 0;
  for (int32_t i = 1; i <= h.NbCandidats; ++i) {
    const TCandidat& c = h.Candidats[i];
    if (c.Heure >= kAucuneHeure) continue;
    // Tuples compare in order, so (600, 1, 9) beats (600, 2, 0): arrival decides first, then
    // changes, and the criterion only on a tie of both.
    const std::tuple<int32_t, int32_t, int32_t> rang{c.Heure, c.NbChangements, c.Critere};
    if (rang < meilleur) {
      meilleur = rang;
      position = i;
    }
  }
  return position;
}

namespace {

// A timetabled arc proposed with its own times: appended, overwriting the
// candidate of its node it beats, or dropped when that candidate is better.
template <class Liste>
void ProposeHoraire(Liste& liste, const TArcRelache& arc, int32_t arrivee, int32_t compte, bool versNoeud) {
  // A negative position means the node already has a candidate at least as good.
  const int32_t position = liste.Position(arc, compte, versNoeud);
  if (position < 0) return;
  TCandidat c;
  c.Arc = arc.Arc;
  c.HeureDepart = arc.HeureDepart;
  c.Heure = HeureBornee(arrivee);
  // The change count is narrowed to 16 bits to fit the candidate.
  c.NbChangements = static_cast<int16_t>(compte);
  c.NoeudDe = arc.IndiceDe;
  c.NoeudVers = arc.IndiceVers;
  liste.Ecrit(position, c);
}

// The predecessor is read once per node: a relaxation writes candidates only.
template <class Liste>
void RelacheSortants(const TRechercheHoraire& e, int32_t n, Liste& liste) {
  const std::vector<int32_t>& etiquette = e.HeuresNoeuds;
  // The arc that reached n, read from the list; at the start node this is arc 0.
  const TPredecesseurHoraire p = e.Predecesseurs[n];
  const TArcRelache precedent = liste.Arc(p.Arc);
  const int64_t plusPetite = liste.PlusPetiteAttente();
  liste.PourEtoile(n, [&](const TArcRelache& arc) {
    if (arc.Permanent) {
      // Permanent arcs are walked both ways. One is proposed only when an end still has no label,
      // and since every labelled node is fixed, that unlabelled end is the one walked to.
      if (etiquette[arc.IndiceDe] != kNonAtteint && etiquette[arc.IndiceVers] != kNonAtteint) return;
      const bool sens = e.NoeudsFixes[arc.IndiceDe] != 0;
      TCandidat c;
      c.Arc = arc.Arc;
      c.HeureDepart = HeureBornee(etiquette[n]);
      c.Heure = HeureBornee(etiquette[n] + static_cast<double>(arc.Temps));
      c.NbChangements = static_cast<int16_t>(p.NbChangements);
      // A fixed IndiceDe can only be n here, so the arc is taken De to Vers; otherwise it is
      // walked against its direction.
      c.NoeudDe = sens ? arc.IndiceDe : arc.IndiceVers;
      c.NoeudVers = sens ? arc.IndiceVers : arc.IndiceDe;
      // Position 0 always appends: walking candidates are never compared with those already in the
      // list.
      liste.Ecrit(0, c);
      return;
    }
    const int32_t attente = arc.HeureDepart - etiquette[n];
    // Departures earlier than the smallest wait the rules can accept are left before any other
    // test.
    if (attente < plusPetite) return;
    const int32_t r = arc.Arrivee;
    const int32_t f = arc.IndiceVers;
    // An arrival must beat the end's current label, even one already fixed, which the loop will
    // then relabel.
    if (!(r < etiquette[f] || etiquette[f] == kNonAtteint)) return;
    const bool meme = MemeTrain(arc.NumeroLigne, precedent.NumeroLigne);
    // A boarding is kept when the mode rules accept the wait, or when the train continues (same
    // line number) with a wait of 0 or more.
    if (!liste.Correspondance(attente, precedent, arc) && !(attente >= 0 && meme)) return;
    ProposeHoraire(liste, arc, r, p.NbChangements + (p.Arc != 0 && !meme ? 1 : 0), false);
  });
}

template <class Liste>
void RelacheEntrants(const TRechercheHoraire& e, int32_t n, Liste& liste) {
  const std::vector<int32_t>& etiquette = e.HeuresNoeuds;
  const TPredecesseurHoraire p = e.Predecesseurs[n];
  const TArcRelache precedent = liste.Arc(p.Arc);
  const int64_t plusPetite = liste.PlusPetiteAttente();
  liste.PourEtoile(n, [&](const TArcRelache& arc) {
    if (arc.Permanent) {
      // Walking backward: leaving the other end early enough to reach n at its label.
      const double depart = etiquette[n] - static_cast<double>(arc.Temps);
      // For a positive walking time the departure falls before n's own label, so the other end
      // decides: it must be unreached (label -1) or have a label earlier than this departure.
      if (!(depart > etiquette[arc.IndiceDe] || depart > etiquette[arc.IndiceVers])) return;
      const bool sens = e.NoeudsFixes[arc.IndiceVers] != 0;
      TCandidat c;
      c.Arc = arc.Arc;
      c.HeureDepart = HeureBornee(depart);
      c.Heure = HeureBornee(etiquette[n]);
      c.NbChangements = static_cast<int16_t>(p.NbChangements);
      c.NoeudDe = sens ? arc.IndiceDe : arc.IndiceVers;
      c.NoeudVers = sens ? arc.IndiceVers : arc.IndiceDe;
      liste.Ecrit(0, c);
      return;
    }
    const int32_t r = arc.Arrivee;
    // Backward, the wait runs from the arc's arrival to n's label, the latest time n may be left.
    const int32_t attente = etiquette[n] - r;
    if (attente < plusPetite) return;
    const int32_t f = arc.IndiceDe;
    // The boarding node must be unreached or hold a departure earlier than this arc's.
    if (!(etiquette[f] < arc.HeureDepart)) return;
    const bool meme = MemeTrain(arc.NumeroLigne, precedent.NumeroLigne);
    // The arguments are in travel order: this arc comes first, then the one n was left by.
    if (!liste.Correspondance(attente, arc, precedent) && !(attente >= 0 && meme)) return;
    ProposeHoraire(liste, arc, r, p.NbChangements + (p.Arc != 0 && !meme ? 1 : 0), true);
  });
}

}  // namespace

// Relaxes one node with the simple list on the model's arrays, for callers that drive the loop
// themselves.
void RelacheArcsSortants(TModele& m, int32_t n) {
  TListeSimple liste{m};
  RelacheSortants(RechercheDuModele(m, TSensRecherche::DepuisNoeud), n, liste);
}

void RelacheArcsEntrants(TModele& m, int32_t n) {
  TListeSimple liste{m};
  RelacheEntrants(RechercheDuModele(m, TSensRecherche::VersNoeud), n, liste);
}

int32_t PositionCandidat(const TModele& m, int32_t a, int32_t compte) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  const int32_t r = HeureArriveeArc(m, a);
  const int32_t f = m.Arcs[a].IndiceVers;
  int32_t resultat = 0;
  // Every candidate is read and the last one toward f decides, so an earlier candidate for the
  // same node is never compared.
  for (int32_t i = 1; i <= h.NbCandidats; ++i) {
    const TCandidat& c = h.Candidats[i];
    if (c.NoeudVers != f) continue;
    resultat = r < c.Heure || (r == c.Heure && compte < c.NbChangements) ? i : -1;
  }
  return resultat;
}

int32_t PositionCandidatArrivee(const TModele& m, int32_t a, int32_t compte) {
  const TCheminsHoraires& h = m.CheminsHoraires;
  const int32_t depart = m.Arcs[a].HeureDepart;
  const int32_t f = m.Arcs[a].IndiceDe;
  int32_t resultat = 0;
  for (int32_t i = 1; i <= h.NbCandidats; ++i) {
    const TCandidat& c = h.Candidats[i];
    if (c.NoeudDe != f) continue;
    resultat = depart > c.HeureDepart || (depart == c.HeureDepart && compte < c.NbChangements) ? i : -1;
  }
  return resultat;
}

void RetireCandidatsNoeud(TModele& m, int32_t n) {
  TCheminsHoraires& h = m.CheminsHoraires;
  if (n == 0 || h.NbCandidats == 0) return;
  int32_t garde = 0;
  // The list is compacted in place. A candidate is dropped when its arc, read from the graph,
  // touches n at either end; the destination slot never runs ahead of the one read.
  for (int32_t i = 1; i <= h.NbCandidats; ++i) {
    const TArc& arc = m.Arcs[h.Candidats[i].Arc];
    if (arc.IndiceVers == n || arc.IndiceDe == n) continue;
    // The slot's criterion is read before the copy overwrites it. For example, removing candidate
    // 2 of 3 moves candidate 3 into slot 2, where it takes slot 2's criterion.
    const int16_t critere = h.Candidats[++garde].Critere;
    h.Candidats[garde] = h.Candidats[i];
    h.Candidats[garde].Critere = critere;  // the criterion stays with its place
  }
  h.NbCandidats = garde;
}

namespace {

// Every arc is looked at; the runs over all nodes ask the star instead
// (TEtoileRapide).
template <class Test>
bool ExisteArc(TModele& m, int32_t n, Test&& accepte) {
  // Any practicable permanent arc touching n is enough, whatever the test says of timetabled arcs.
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    const TArc& arc = m.Arcs[a];
    if (!EstArcPraticable(arc)) continue;
    if (arc.IndiceDe != n && arc.IndiceVers != n) continue;
    if (EstModePermanent(m, arc.Mode) || accepte(arc)) return true;
  }
  return false;
}

}  // namespace

bool ExisteDepartDuNoeud(TModele& m, int32_t n, int32_t t) {
  return ExisteArc(m, n, [&](const TArc& arc) {
    // The wait from t to the arc's departure must pass the connection rules with 0 as the arriving
    // mode.
    return arc.IndiceDe == n && EstCorrespondancePossible(m, arc.HeureDepart - t, 0, arc.Mode);
  });
}

// The arrival as stored: an arc arriving after midnight is judged on its
// clock time.
bool ExisteArriveeAuNoeud(TModele& m, int32_t n, int32_t t) {
  // The wait here runs from the arc's arrival to t, with 0 as the leaving mode.
  return ExisteArc(m, n, [&](const TArc& arc) {
    return arc.IndiceVers == n && EstCorrespondancePossible(m, t - arc.HeureArrivee, arc.Mode, 0);
  });
}

// A time beyond 16 bits: no path of the run is kept, and the search arrays
// read as a search that reached nothing.
void AbandonneCalculHoraire(TModele& m) {
  TCheminsHoraires& h = m.CheminsHoraires;
  auto& slots = m.TablesHoraires.pCheMin;
  // The three-dimensional path table is cleared only when it holds something; the outer test stops
  // the loops otherwise.
  for (std::size_t i = 0; i <= slots.N() && !slots.EstVide(); ++i)
    for (std::size_t j = 0; j <= slots.N(); ++j)
      for (std::size_t k = 0; k <= slots.S(); ++k) slots(i, j, k) = 0;
  while (h.DernierEnregistrementChemin > 2) EffaceEnregistrementChemin(h, h.DernierEnregistrementChemin--);
  h.NbCandidats = 0;
  // The arrays are left as DebuteRecherche would leave them with no start node: nothing fixed or
  // reached, slot 0 labelled 0, and both predecessor arrays cleared.
  std::fill(h.NoeudsFixes.begin(), h.NoeudsFixes.end(), 0);
  std::fill(h.HeuresNoeuds.begin(), h.HeuresNoeuds.end(), kNonAtteint);
  if (!h.HeuresNoeuds.empty()) h.HeuresNoeuds[0] = 0;
  std::fill(h.PredecesseursDepart.begin(), h.PredecesseursDepart.end(), TPredecesseurHoraire{});
  std::fill(h.PredecesseursArrivee.begin(), h.PredecesseursArrivee.end(), TPredecesseurHoraire{});
  m.Message = kMessageDepassementHeures;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Critique, "");
}

namespace {

// True only when the calculation completes. A time overflow is turned into an abandon and false;
// any other exception passes through.
template <class Calcul>
bool Protege(TModele& m, Calcul&& calcul) {
  try {
    calcul();
    return true;
  } catch (const TDepassementHeures&) {
    AbandonneCalculHoraire(m);
    return false;
  }
}

}  // namespace

namespace {

// Simple uses the model's list; the fast forms use the queue and packed star, with or without
// per-search progress.
enum class TForme { Simple, Rapide, RapideSansProgression };

bool DepuisNoeudForme(TModele& m, int32_t n, int32_t t, TForme forme) {
  // With no usable departure no search runs: the arrays keep the previous search, and false is
  // returned.
  if (!ExisteDepartDuNoeud(m, n, t)) {
    m.Message = "Aucun arc ne part de ce noeud dans la contrainte horaire fixée";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Aucune, "");
    return false;
  }
  return Protege(m, [&] {
    // Under "Floyd" too the forward search runs: tracing what an earlier
    // search left would give paths of another node or time.
    const bool multicritere = RechercheMulticritere(m);
    // The exact search takes precedence over every form. Only the simple form runs the
    // multicriteria rank through the generic search without progress.
    if (RechercheExacte(m))
      CalculeDijkstraExactDepuisNoeud(m, n, t);
    else if (forme == TForme::Simple)
      DepuisNoeud(m, n, t, TListeSimple{m}, multicritere ? TRangCandidat::Multicritere : TRangCandidat::Arrivee, false);
    else if (multicritere)
      CalculeDijkstraMulticritereDepuisNoeudRapide(m, n, t);
    else
      CalculeDijkstraDepuisNoeudRapide(m, n, t, forme == TForme::Rapide);
    // Tracing runs inside Protege too, so an overflow while tracing also abandons the run.
    TraceCheminsDepuisNoeud(m, n, t);
  });
}

}  // namespace

bool CheminsMinimauxHorairesDepuisNoeud(TModele& m, int32_t n, int32_t t) {
  return DepuisNoeudForme(m, n, t, TForme::Rapide);
}

namespace {

bool VersNoeudForme(TModele& m, int32_t n, int32_t t, TForme forme) {
  if (!ExisteArriveeAuNoeud(m, n, t)) {
    m.Message = "Aucun arc n'atteint ce noeud dans la contrainte horaire fixée";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Aucune, "");
    return false;
  }
  return Protege(m, [&] {
    // Backward searches have no multicriteria variant.
    if (RechercheExacte(m)) CalculeDijkstraExactVersNoeud(m, n, t);
    else if (forme == TForme::Simple) CalculeDijkstraVersNoeud(m, n, t);
    else CalculeDijkstraVersNoeudRapide(m, n, t);
    TraceCheminsVersNoeud(m, n, t);
  });
}

}  // namespace

bool CheminsMinimauxHorairesVersNoeud(TModele& m, int32_t n, int32_t t) {
  return VersNoeudForme(m, n, t, TForme::Rapide);
}

bool RechercheMulticritere(const TModele& m) {
  // The multicriteria search applies only when its option is on and the plain Dijkstra option is
  // off.
  return m.Options.AlgoDijkstraMulticritère && !m.Options.AlgoDijkstra;
}

namespace {

template <class Test, class Entree>
bool TousNoeuds(TModele& m, int32_t t, Test&& existe, Entree&& entree) {
  bool complet = true;
  // Nodes failing the existence test are skipped silently, so the entry's own check never shows
  // its message. The run stops at the first search that fails.
  for (int32_t i = 1; i <= m.NbNoeuds && complet; ++i) {
    if (!existe(m, i, t)) continue;
    AfficheProgression(m, m.NbNoeuds, i, kMessageDijkstraTousNoeuds);
    complet = entree(m, i, t);
  }
  // Clears the progress display even when the run stops early.
  AfficheProgression(m, 0, 0, kMessageDijkstraTousNoeuds);
  return complet;
}

}  // namespace

bool CalculeDijkstraTousNoeudsEnSerie(TModele& m, int32_t t, TSensRecherche sens, bool simple) {
  // The fast form runs without per-search progress, since TousNoeuds shows its own progress over
  // the nodes.
  const TForme forme = simple ? TForme::Simple : TForme::RapideSansProgression;
  if (sens == TSensRecherche::VersNoeud)
    return TousNoeuds(m, t, ExisteArriveeAuNoeud,
                      [&](TModele& mm, int32_t n, int32_t h) { return VersNoeudForme(mm, n, h, forme); });
  return TousNoeuds(m, t, ExisteDepartDuNoeud,
                    [&](TModele& mm, int32_t n, int32_t h) { return DepuisNoeudForme(mm, n, h, forme); });
}

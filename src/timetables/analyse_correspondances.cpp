/*
 * Sorts a node's departures into directions, which are the rows of TTableCorrespondances, and
 * rates each arrival by the directions it can reach. InitialiseTableCorrespondances fills the
 * node's two lists and keeps the arc record behind each line. AnalyseCorrespondancesPourArrivee
 * clears every row's first departure, then sends the train of each departure through Classe, which
 * picks or opens a row, adds the train's later stops to it and lowers the row's first departure.
 * After merging rows, it counts the rows whose first departure falls between the change minimum
 * and the margin, leaving out the arrival's own rows. TParcours chooses between the train index
 * and full scans of the arc array.
 */
#include "timetables/analyse_correspondances.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "model/arc_horaire.h"
#include "model/classes_modes.h"
#include "model/modele.h"
#include "platform/texte.h"
#include "timetables/directions.h"
#include "timetables/horaires_noeuds.h"
#include "timetables/index_trains.h"
#include "timetables/lignes_horaires.h"

namespace {

const TArc& Arc(const TModele& m, int32_t k) { return m.Arcs[static_cast<std::size_t>(k)]; }

// A null index makes the helpers below scan all arcs 1..NbArcs instead.
const TIndexTrains* Index(TModele& m, TParcours p) {
  return p == TParcours::Indexe ? &TIndexTrains::Prend(m) : nullptr;
}

// Every timetabled arc of the train, in index order, until `f` says stop.
template <typename F>
void PourArcsDuTrain(const TModele& m, const TIndexTrains* index, int32_t train, F f) {
  // Train number 0 means the arc belongs to no train, so nothing is visited.
  if (train == 0) return;
  if (index) {
    for (const int32_t k : index->Train(train))
      if (!f(k)) return;
  } else {
    for (int32_t k = 1; k <= m.NbArcs; ++k)
      if (NumeroTrain(Arc(m, k)) == train && !f(k)) return;
  }
}

// The arcs the train of departure d runs from its departure on, in index
// order: those of its number leaving at that minute or later. A departure
// of no train is its own only arc. A stop that is no node is no stop.
void ArcsSuivants(const TModele& m, const TIndexTrains* index, int32_t d, std::vector<int32_t>& suivants) {
  suivants.clear();
  const TArc& a = Arc(m, d);
  const int32_t train = NumeroTrain(a);
  if (train == 0) {
    if (a.IndiceVers != 0) suivants.push_back(d);
    return;
  }
  PourArcsDuTrain(m, index, train, [&](int32_t k) {
    const TArc& b = Arc(m, k);
    // For example, a departure at 490 whose train also has arcs at 480 and 520 yields the arcs at
    // 490 and 520. The arc itself is included, since its own time is not earlier.
    if (b.HeureDepart >= a.HeureDepart && b.IndiceVers != 0) suivants.push_back(k);
    return true;
  });
}

// The row among those holding the node that has the fewest stops, the
// first on a tie.
int32_t PlusPetiteDirection(const TTableCorrespondances& t, int32_t noeud) {
  int32_t choisie = 0, plusPetit = std::numeric_limits<int32_t>::max();
  for (int32_t l = 1; l <= t.NbDirections; ++l) {
    if (!DirectionContientNoeud(t, l, noeud)) continue;
    const int32_t n = CompteNoeudsDirection(t, l);
    // The comparison is strict, so on a tie the lower row wins. The result is 0 when no row holds
    // the node.
    if (n < plusPetit) choisie = l, plusPetit = n;
  }
  return choisie;
}

// The search runs from the highest row down, so the last row holding the node is returned, or 0
// when there is none.
int32_t DerniereDirectionAvec(const TTableCorrespondances& t, int32_t noeud) {
  for (int32_t l = t.NbDirections; l >= 1; --l)
    if (DirectionContientNoeud(t, l, noeud)) return l;
  return 0;
}

// The direction the train goes to when its next stop is in none, or in
// several: the one most of its later stops are in, unless the one stop
// found is its last and the train makes other stops first; else a new one.
int32_t VoteDirection(TTableCorrespondances& t, const TModele& m, const std::vector<int32_t>& suivants,
                      int32_t seuil) {
  // Votes are indexed by row number. Slot 0 is never voted for, so when k > 0 the maximum always
  // lands on a real row.
  std::vector<int32_t> votes(static_cast<std::size_t>(t.NbDirections) + 1, 0);
  // n counts the train's later stops, and k counts those already in some row. The last stop seen
  // and its direction are kept for the single-stop case.
  int32_t n = 0, k = 0, dernierArret = 0, derniereDirection = 0, ligneTrouvee = 0;
  int32_t plusTard = std::numeric_limits<int32_t>::min(), plusTardTrouve = std::numeric_limits<int32_t>::min();
  for (const int32_t i : suivants) {
    const TArc& b = Arc(m, i);
    const int32_t direction = TrouveDirectionDuNoeud(t, b.IndiceVers);
    ++n;
    dernierArret = b.IndiceVers;
    derniereDirection = direction;
    plusTard = std::max<int32_t>(plusTard, b.HeureArrivee);
    if (direction > 0) {
      ++votes[static_cast<std::size_t>(direction)];
      ++k;
      plusTardTrouve = std::max<int32_t>(plusTardTrouve, b.HeureArrivee);
      ligneTrouvee = direction;
    }
  }
  int32_t r = 0;
  // max_element returns the first maximum, so a tie goes to the lowest-numbered row.
  if (k > 0) r = static_cast<int32_t>(std::max_element(votes.begin(), votes.end()) - votes.begin());
  // A new row is opened instead of taking the vote when all of these hold. Exactly one stop was
  // found in a row, and it is the latest arrival of the train. That row holds more than two stops.
  // The train stops more than once.
  const bool nouvelle = k == 1 && plusTardTrouve == plusTard && CompteNoeudsDirection(t, ligneTrouvee) > 2 && n > 1;
  if (k > 0 && !nouvelle) return r;
  // This covers a train with one stop whose lookup gave a negative direction: it goes to the
  // smallest row that holds that stop.
  if (n == 1 && derniereDirection < 0) return PlusPetiteDirection(t, dernierArret);
  r = OuvreDirection(t);
  const int16_t depart = Arc(m, suivants.front()).HeureDepart;
  // The new row's first departure is the train's departure only if an arrival can catch it,
  // meaning it is at or after seuil. Otherwise it is kAucunDepart.
  t.Cellule(r, 1).PremierDepart = depart >= seuil ? depart : kAucunDepart;
  return r;
}

void Classe(TModele& m, const TIndexTrains* index, int32_t d, int32_t seuil, std::vector<int32_t>& suivants) {
  TTableCorrespondances& t = m.HorairesNoeuds.Table;
  ArcsSuivants(m, index, d, suivants);
  if (suivants.empty()) return;
  // The row comes from the train's first next stop. When that lookup gives 0 or less, the choice
  // is left to the vote.
  int32_t r = TrouveDirectionDuNoeud(t, Arc(m, suivants.front()).IndiceVers);
  if (r <= 0) r = VoteDirection(t, m, suivants, seuil);
  const int16_t origine = Arc(m, d).IndiceDe;
  int32_t derniere = 0;
  for (const int32_t i : suivants) {
    const TArc& b = Arc(m, i);
    int32_t c = ColonneNoeud(t, r, b.IndiceVers);
    if (c == 0) {
      c = AjouteNoeudDirection(t, r, b.IndiceVers);
      // Only stops newly added to the row are reset to non-terminus. Stops already in the row keep
      // their flag.
      t.Cellule(r, c).Terminus = false;
    }
    derniere = c;
    int16_t& premier = t.Cellule(r, 1).PremierDepart;
    // Only arcs leaving the departure's own node can set the row's first departure, and only if
    // they are at or after seuil. For example, with seuil 500, departures at 490 and 510 make it
    // 510, unless the row already had an earlier one.
    if (b.IndiceDe == origine && b.HeureDepart >= seuil && b.HeureDepart < premier) premier = b.HeureDepart;
  }
  // The terminus is the column of the last stop in index order, not necessarily the latest stop in
  // time.
  if (derniere != 0) t.Cellule(r, derniere).Terminus = true;
}

int32_t Continuation(TModele& m, const TIndexTrains* index, int32_t arc) {
  const TArc& a = Arc(m, arc);
  int32_t suite = 0;
  PourArcsDuTrain(m, index, NumeroTrain(a), [&](int32_t k) {
    // The continuation is the first arc of the same train that starts at the node code where this
    // arc ends.
    if (Arc(m, k).dblCodeDe != a.dblCodeVers) return true;
    suite = k;
    return false;
  });
  if (suite == 0) return 0;
  // The result is the highest-numbered row holding that next arc's destination. It is 0 when no
  // such arc exists, including for an arc of no train.
  return DerniereDirectionAvec(m.HorairesNoeuds.Table, Arc(m, suite).IndiceVers);
}

// The shortest change after an arrival of the mode's family, minutes. The
// box is read as the searches read it: a negative minimum, which would
// count trains gone before the arrival, is none.
int32_t MinimumCorrespondance(const TModele& m, int16_t mode) {
  const TOptions& o = m.Options;
  // Modes outside the rail, urban and air families have no minimum, so the result is 0 for them.
  const std::string* texte = EstModeFer(m, mode)        ? &o.TpsConnexionMinimumFER
                             : EstModeUrbain(m, mode)  ? &o.TpsConnexionMinimumUrbain
                             : EstModeAerien(m, mode)  ? &o.TpsConnexionMinimumAIR
                                                       : nullptr;
  if (!texte) return 0;
  // The value read from the box is capped at 1e6 before rounding, so the cast to int32 cannot
  // overflow.
  return static_cast<int32_t>(ArrondiPair(std::min(LitMinimumConnexion(*texte), 1e6)));
}

std::vector<int32_t> ArcsDesLignes(TModele& m, const TListeHoraires& liste) {
  std::vector<int32_t> arcs;
  arcs.reserve(liste.Lignes.size());
  // Position k of the result matches line k of the list. This is what lets ArcsArriveesNoeud and
  // ArcsDepartsNoeud be read with a line's index.
  for (const TLigneHoraire& l : liste.Lignes) arcs.push_back(LitLigneHoraire(m, l));
  return arcs;
}

}  // namespace

void InitialiseTableCorrespondances(TModele& m) {
  TTableCorrespondances& t = m.HorairesNoeuds.Table;
  TEtatHorairesNoeuds& e = m.HorairesNoeuds.frmHorairesNoeuds;
  ReinitialiseTable(t);
  if (e.ListeArrivées.Lignes.empty()) {
    e.HArrivées = true;
    // Each list is filled by the view that HArrivées selects, so the flag is set before each call.
    MontreArrivees(m);
  }
  if (e.ListeDéparts.Lignes.empty()) {
    e.HArrivées = false;
    MontreDeparts(m);
    // Showing the arrivals again after building the departures leaves the panel on the arrivals
    // view.
    e.HArrivées = true;
    MontreArrivees(m);
  }
  e.ArrivéesDevant = true;
  // Both arrays are taken only after the lists are filled, so their sizes match the lists.
  t.ArcsDepartsNoeud = ArcsDesLignes(m, e.ListeDéparts);
  t.ArcsArriveesNoeud = ArcsDesLignes(m, e.ListeArrivées);
}

void ClasseDepartParDirection(TModele& m, int32_t arc, int32_t seuil, TParcours p) {
  std::vector<int32_t> suivants;
  Classe(m, Index(m, p), arc, seuil, suivants);
}

int32_t TrouveDirectionDeProvenance(const TModele& m, int32_t arc) {
  return DerniereDirectionAvec(m.HorairesNoeuds.Table, Arc(m, arc).IndiceDe);
}

int32_t TrouveDirectionDeContinuation(TModele& m, int32_t arc, TParcours p) {
  return Continuation(m, Index(m, p), arc);
}

bool AnalyseCorrespondancesPourArrivee(TModele& m, int ligne, int nbDeparts, int /*nbArrivees*/, double marge,
                                       TParcours p) {
  TTableCorrespondances& t = m.HorairesNoeuds.Table;
  std::vector<TLigneHoraire>& lignes = m.HorairesNoeuds.frmHorairesNoeuds.ListeArrivées.Lignes;
  if (ligne < 0 || ligne >= static_cast<int>(lignes.size()) ||
      ligne >= static_cast<int>(t.ArcsArriveesNoeud.size()))
    return false;
  // A line whose record has gone is no arrival.
  const int32_t a = t.ArcsArriveesNoeud[static_cast<std::size_t>(ligne)];
  if (a == 0) return false;
  // Every row's first departure and count are cleared, so values from the previous arrival do not
  // carry over into this one.
  for (int32_t l = 1; l <= t.NbDirections; ++l) {
    t.Cellule(l, 1).PremierDepart = kAucunDepart;
    t.Cellule(l, 1).Nombre = 0;
  }
  TLigneHoraire& l = lignes[static_cast<std::size_t>(ligne)];
  l.Selectionnee = true;
  const TIndexTrains* index = Index(m, p);
  const int32_t arrivee = Arc(m, a).HeureArrivee;
  const int32_t minimum = MinimumCorrespondance(m, Arc(m, a).Mode);
  // For example, an arrival at 600 with a 4-minute minimum gives 604. Only departures at or after
  // that minute count.
  const int32_t seuil = arrivee + minimum;
  int32_t nombre = t.NbDirections;
  std::vector<int32_t> suivants;
  const int n = std::min(nbDeparts, static_cast<int>(t.ArcsDepartsNoeud.size()));
  for (int k = 0; k < n; ++k) {
    const int32_t d = t.ArcsDepartsNoeud[static_cast<std::size_t>(k)];
    if (d == 0) continue;
    Classe(m, index, d, seuil, suivants);
    // Rows are merged whenever classing opened a new one, so later trains vote against the merged
    // rows. They are merged once more after the loop.
    if (t.NbDirections != nombre) {
      FusionneDirections(t);
      nombre = t.NbDirections;
    }
  }
  FusionneDirections(t);
  const int32_t provenance = TrouveDirectionDeProvenance(m, a);
  const int32_t continuation = Continuation(m, index, a);
  // The window runs from seuil up to arrival plus the larger of the margin and the minimum. With
  // arrival 600, margin 10 and minimum 4, first departures from 604 to 609 count.
  const double limite = arrivee + std::max(marge, double(minimum));
  int32_t dansMarge = 0;
  for (int32_t r = 1; r <= t.NbDirections; ++r) {
    // The rows the train came from and goes on to are not counted as connections.
    if (r == provenance || r == continuation) continue;
    const int16_t premier = t.Cellule(r, 1).PremierDepart;
    if (premier >= seuil && premier < limite) ++dansMarge;
  }
  t.NbDirectionsDansMarge = dansMarge;
  // One row is always taken off for the provenance, and a second one when a continuation exists.
  // With 5 rows and a continuation, 3 are offered.
  t.NbDirectionsOffertes = t.NbDirections - (continuation == 0 ? 1 : 2);
  // The line gets the text " inMargin/offered", for example " 2/3".
  l.Texte += " " + std::to_string(t.NbDirectionsDansMarge) + "/" + std::to_string(t.NbDirectionsOffertes);
  l.Selectionnee = false;
  return true;
}

void AnalyseCorrespondancesNoeud(TModele& m, TParcours p) {
  TEtatHorairesNoeuds& e = m.HorairesNoeuds.frmHorairesNoeuds;
  const double marge = Val(e.MargeMin);
  InitialiseTableCorrespondances(m);
  const int nbArrivees = static_cast<int>(e.ListeArrivées.Lignes.size());
  const int nbDeparts = static_cast<int>(e.ListeDéparts.Lignes.size());
  // The counts are taken once, before the loop, and are passed to every arrival analysed.
  for (int k = 0; k < nbArrivees; ++k) AnalyseCorrespondancesPourArrivee(m, k, nbDeparts, nbArrivees, marge, p);
  // After all arrivals are analysed, the number of rows is appended to the panel's departure
  // caption.
  e.DépartDe += "(" + std::to_string(m.HorairesNoeuds.Table.NbDirections) + " directions)";
}

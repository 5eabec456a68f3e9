#include "timetable_paths/dijkstra_preparation.h"

#include <string>
#include <vector>

#include "model/classes_modes.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/memoire.h"
#include "paths/pool_calcul.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/enregistrements_chemins.h"

namespace {

constexpr const char* kMessageDepart = "Préparation Dijkstra...";
constexpr const char* kMessageArrivee = "Préparation Dijkstra contrainte arrivée...";

enum class TSensEtoile { Depart, Arrivee };

// One pass over the arcs: each node's arcs are counted, then placed in
// increasing arc order. A loop arc is listed once in its node's star.
void ConstruitEtoile(TModele& m, TSensEtoile sens) {
  const int32_t n = m.NbNoeuds;
  std::vector<int32_t>& debut = m.TablesHoraires.DebutArcsNoeud;
  std::vector<int32_t>& arcs = m.CheminsHoraires.ArcsNoeuds;
  debut.assign(static_cast<std::size_t>(n) + 2, 0);
  auto dans = [n](int32_t i) { return i >= 1 && i <= n; };
  // The class of each code met, looked up once: a handful of codes recur
  // through tens of thousands of arcs.
  std::vector<int8_t> permanents(65536, -1);
  auto permanent = [&](int16_t mode) {
    int8_t& p = permanents[static_cast<std::size_t>(mode + 32768)];
    if (p < 0) p = EstModePermanent(m, mode) ? 1 : 0;
    return p != 0;
  };
  // Up to two nodes per arc; 0 where the arc belongs to no further star.
  auto membres = [&](int32_t a, int32_t& x, int32_t& y) {
    const TArc& arc = m.Arcs[a];
    x = y = 0;
    if (permanent(arc.Mode)) {
      if (dans(arc.IndiceDe)) x = arc.IndiceDe;
      if (dans(arc.IndiceVers) && arc.IndiceVers != arc.IndiceDe) y = arc.IndiceVers;
    } else {
      const int32_t bout = sens == TSensEtoile::Depart ? arc.IndiceDe : arc.IndiceVers;
      if (dans(bout)) x = bout;
    }
  };
  std::vector<int32_t> compte(static_cast<std::size_t>(n) + 2, 0);
  std::vector<std::pair<int32_t, int32_t>> appartenance(static_cast<std::size_t>(m.NbArcs) + 1);
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    int32_t x, y;
    membres(a, x, y);
    appartenance[a] = {x, y};
    if (x) ++compte[x];
    if (y) ++compte[y];
  }
  int32_t p = 1;
  for (int32_t i = 1; i <= n; ++i) {
    debut[i] = p;
    p += compte[i];
  }
  debut[n + 1] = p;
  arcs.assign(static_cast<std::size_t>(p), 0);
  m.CheminsHoraires.SensEtoile = sens == TSensEtoile::Depart ? TSensRecherche::DepuisNoeud : TSensRecherche::VersNoeud;
  m.CheminsHoraires.GrapheEtoile = OrigineGrapheCourant(m);
  std::vector<int32_t> suivant(debut.begin(), debut.end());
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    const auto [x, y] = appartenance[a];
    if (x) arcs[suivant[x]++] = a;
    if (y) arcs[suivant[y]++] = a;
  }
}

// The same star by the plain procedure: every arc looked at for every node,
// the list grown by one entry at a time.
void ConstruitEtoileSimple(TModele& m, TSensEtoile sens) {
  const int32_t n = m.NbNoeuds;
  std::vector<int32_t>& debut = m.TablesHoraires.DebutArcsNoeud;
  std::vector<int32_t>& arcs = m.CheminsHoraires.ArcsNoeuds;
  debut.assign(static_cast<std::size_t>(n) + 2, 0);
  arcs.assign(1, 0);
  int32_t p = 1;
  for (int32_t i = 1; i <= n; ++i) {
    debut[i] = p;
    for (int32_t a = 1; a <= m.NbArcs; ++a) {
      const TArc& arc = m.Arcs[a];
      if (arc.IndiceDe != i && arc.IndiceVers != i) continue;
      const bool dedans = EstModePermanent(m, arc.Mode) ||
                          (sens == TSensEtoile::Depart ? arc.IndiceDe : arc.IndiceVers) == i;
      if (!dedans) continue;
      arcs.resize(static_cast<std::size_t>(p) + 1);
      arcs[p++] = a;
    }
  }
  debut[n + 1] = p;
  m.CheminsHoraires.SensEtoile = sens == TSensEtoile::Depart ? TSensRecherche::DepuisNoeud : TSensRecherche::VersNoeud;
  m.CheminsHoraires.GrapheEtoile = OrigineGrapheCourant(m);
}

void Construit(TModele& m, TSensEtoile sens, bool simple) {
  simple ? ConstruitEtoileSimple(m, sens) : ConstruitEtoile(m, sens);
}

// The per-node progress that building the star has always shown.
void AnnonceEtoile(TModele& m, const char* message) {
  AfficheProgression(m, m.NbNoeuds, 0, message);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) AfficheProgression(m, m.NbNoeuds, i, message);
}

// Room for N x N records, the path slots and MatPrec, weighed before any is
// touched.
bool DimensionneStockage(TModele& m) {
  TCheminsHoraires& h = m.CheminsHoraires;
  TTablesHoraires& t = m.TablesHoraires;
  const auto n = static_cast<std::size_t>(std::max(m.NbNoeuds, 0));
  const std::uint64_t autres = TTableau3<int32_t>::Octets(n, 1) + TMatriceDense<TPredecesseur>::Octets(n);
  const std::uint64_t rendus = t.pCheMin.OctetsOccupes() + m.Chemins.MatPrec.OctetsOccupes() +
                               h.EnregistrementsChemins.capacity() * sizeof(TEnregistrementChemin);
  const std::uint64_t enregistrements = (static_cast<std::uint64_t>(n) * n + 1) * sizeof(TEnregistrementChemin);
  if (!MemoireSuffisante(m, enregistrements + autres, rendus)) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  // The slots of the same graph size are zeroed where they are, as every
  // reference time of an interval run prepares again: a block the system
  // gives afresh costs a fault at the first touch of each of its pages, far
  // more than zeroing pages already held.
  // MatPrec likewise, kept only with the slots: a table of another size
  // is given back before the pool is taken.
  const bool memesCases = !t.pCheMin.EstVide() && t.pCheMin.N() == n && t.pCheMin.S() == 1;
  auto& prec = m.Chemins.MatPrec;
  const bool memePrec = memesCases && prec.Cote() == n + 1;
  if (!memesCases) t.pCheMin.Vide();
  if (!memePrec) prec.Vide();
  TPoolCalcul* fils = FilsDesRuns(m);
  if (!DimensionneEnregistrementsChemins(m, static_cast<std::uint64_t>(n) * n, fils)) return false;
  if (memesCases) {
    RemplitParTranches(fils, &t.pCheMin(0, 0, 0), t.pCheMin.NbCellules(), int32_t{0});
  } else {
    t.pCheMin.Dimensionne(n, 1);
  }
  if (memePrec) {
    prec.RemetAZero(fils);
  } else {
    prec.Dimensionne(n);
  }
  return true;
}

}  // namespace

bool PrepareDijkstra(TModele& m, bool simple) {
  TCheminsHoraires& h = m.CheminsHoraires;
  // The star is rebuilt at every call: one pass over the arcs costs less
  // than one search, and a star kept across a change of the graph would
  // name arcs and nodes that are gone. The progress stays as it always was.
  if (!h.EtoileConstruite) {
    h.EtoileConstruite = true;
    AnnonceEtoile(m, kMessageDepart);
  }
  Construit(m, TSensEtoile::Depart, simple);
  const bool pret = DimensionneStockage(m);
  AfficheProgression(m, 0, 0, kMessageDepart);
  return pret;
}

bool PrepareDijkstraArrivee(TModele& m, bool simple) {
  AnnonceEtoile(m, kMessageArrivee);
  Construit(m, TSensEtoile::Arrivee, simple);
  AfficheProgression(m, 0, 0, kMessageArrivee);
  return DimensionneStockage(m);
}

bool EtoileCourante(const TModele& m, TSensRecherche sens) {
  return m.CheminsHoraires.SensEtoile == sens && m.CheminsHoraires.GrapheEtoile == OrigineGrapheCourant(m);
}

int32_t HeureArriveeArc(const TModele& m, int32_t arc) {
  const TArc& a = m.Arcs[arc];
  return a.HeureArrivee < a.HeureDepart ? a.HeureArrivee + 1440 : a.HeureArrivee;
}

TEtoile EtoileNoeud(const TModele& m, int32_t noeud) {
  const std::vector<int32_t>& debut = m.TablesHoraires.DebutArcsNoeud;
  const int32_t* base = m.CheminsHoraires.ArcsNoeuds.data();
  if (noeud < 1 || debut.size() < static_cast<std::size_t>(noeud) + 2) return {base, base};
  return {base + debut[noeud], base + debut[noeud + 1]};
}

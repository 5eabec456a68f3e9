// The heavy-goods passes over ferry networks without the joins that cannot
// store anything. The joins are still made one by one in the plain order,
// by the same code; what is left out is only what that code would refuse:
//  - a join whose legs' bounds already sum to more than the stored value:
//    a trip is never shorter than its parts and what the rule adds at least
//    to each of its drives (ReposMinimalPLRapide), tested on whole rows at
//    once in single precision with margins wider than every rounding, then
//    with the drive the two legs make together;
//  - a join of two legs that do not cross whose drive is no shorter than
//    one whose rule is at least the stored value (the pair's own drive, the
//    same path found again through another of its nodes, or a drive
//    already refused since the pair was stored): the rule never falls as
//    the drive grows, so its candidate is no smaller, and a candidate
//    below 10000 that is no smaller never precedes;
//  - a join that crosses and makes, to the bit, the trip whose rule is the
//    stored value: its candidate is that value again;
//  - from the second pass on, a join neither of whose legs (i -> k,
//    k -> j) changed since the same join of the previous pass: it makes the
//    same candidate, which was refused or stored then. While every value
//    stored lies from 0 to 10000, a value stored since has a picture no
//    larger, and the comparison refuses that candidate again; the first
//    store outside that range makes every later join.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "paths/comparaison.h"
#include "paths/floyd_rapide.h"
#include "paths/jonctions_pl.h"
#include "paths/marquage_joints_pl.h"
#include "paths/poids_lourds.h"

// What a join needs of a pair as a leg, kept up to date at each store.
struct TJambesRapidesPL {
  // What the pair adds at least to a trip it is a leg of (BornesJambePLRapide);
  // +inf when the pair has no path (a join through it is skipped), NaN
  // when a part is negative (the bounds say nothing).
  TMatriceDense<float> Borne;
  // As the second leg of a trip: its first driving segment, which the
  // trip adds to the last of the first leg, and what the rest of it adds
  // at least.
  TMatriceDense<float> Tete;
  TMatriceDense<float> Suite;
  // As the first leg: its last driving segment, which the trip adds to the
  // first of the second leg, and what the rest of it adds at least.
  TMatriceDense<float> Queue;
  TMatriceDense<float> Debut;
  // The plain time of a leg that does not cross, NaN for one that does.
  TMatriceDense<float> ConduiteSeule;
  // A drive whose rule is no less than the stored value, itself from 0 to
  // 10000: the drive of the pair's path when the value is its rule, or a
  // drive a join was refused for since the pair was last stored. A join of
  // two legs that do not cross, whose drive is no shorter, gives a
  // candidate no smaller, and the comparison refuses it. NaN otherwise.
  TMatriceDense<float> ConduiteStockee;
  // The stored value raised by more than the comparison's margin and every
  // rounding of the bounds; NaN outside 0..1e9, where the bounds are not
  // used.
  TMatriceDense<float> Plafond;
  // How many times the leg crosses: 0, 1 or 2.
  TMatriceDense<uint8_t> Traversees;
  // The crossings (1 or 2) of the trip the stored value is the rule of,
  // when the pair's shape holds that trip whole: the pair was stored by a
  // join of one or two crossings, and no direct ferry rewrites its shape
  // at each read. 0 otherwise.
  TMatriceDense<uint8_t> TrajetStocke;
  // When the pair last changed, ((pass - 1) x N + k) x (N + 1) + i for row
  // i of step k; 0 before the first pass. Per row, the latest of its pairs.
  TMatriceDense<int32_t> Marque;
  std::vector<int32_t> MarqueLigne;
  // One bit for each join of the row to make, none past column N.
  std::vector<uint64_t> AFaire;
  // Every value stored so far lies in 0..10000 (see PassesFerriesPLRapides).
  bool ValeursOrdinaires = true;
};

namespace {

// The first leg of the joins of a row, as read at its start or after it
// was stored again.
struct TPremiereJambePLRapide {
  TJambePL x;
  float Borne = 0, Queue = 0, Debut = 0;
};

constexpr float kSansCheminRapide = 32000.0f;
// Steps beyond this are no longer told apart: every join is then made.
constexpr int32_t kMarqueMaximale = 1 << 30;
// Each bound is lowered by this part: a trip is never shorter than the sum
// of its bounds by far more than the roundings of its evaluation.
constexpr double kAbaissementPL = 0.99998;

// The least the rule adds to t minutes of driving wherever they fall in a
// trip: a break for each full block of 270, and a daily rest instead of the
// second break of each pair beyond the tolerance. A segment that begins in
// a block already driven owes at least as much, the port rules only add,
// and a drive made of two owes at least what both owe. The blocks and
// pairs are counted by quotients a little short, which can only count one
// less at their ends.
double ReposMinimalPLRapide(double t) {
  if (!(t > kBlocConduitePL) || !(t < 1e9)) return 0;
  constexpr double kParBloc = (1 - 1e-6) / kBlocConduitePL;
  constexpr double kParCycle = (1 - 1e-6) / (2 * kBlocConduitePL);
  const auto blocs = static_cast<int64_t>(t * kParBloc);
  const auto repos = static_cast<int64_t>((t - kTolerancePL) * kParCycle);
  return kPausePL * static_cast<double>(blocs) + (kReposPL - kPausePL) * static_cast<double>(repos);
}

// The bounds of a leg: its whole, all but its first driving segment, all
// but its last. A trip of two legs is made of the first leg's segments but
// its last, that last added to the second leg's first, the second leg's
// segments but its first, and the crossings.
struct TBornesJambeRapidePL {
  float Entiere, SansTete, SansQueue;
};

TBornesJambeRapidePL BornesJambePLRapide(const TJambePL& j) {
  double parties, reposTete, reposQueue, reposMilieu = 0;
  bool positive;
  switch (j.NbTraversees) {
    case 0:
      parties = j.F;
      reposTete = reposQueue = ReposMinimalPLRapide(j.F);
      positive = j.F >= 0;
      break;
    case 1:
      parties = static_cast<double>(j.Av) + j.Tr + j.Ap;
      reposTete = ReposMinimalPLRapide(j.Av);
      reposQueue = ReposMinimalPLRapide(j.Ap);
      positive = j.Av >= 0 && j.Tr >= 0 && j.Ap >= 0;
      break;
    default:
      parties = static_cast<double>(j.Av) + j.En + j.Ap + j.T1 + j.T2;
      reposTete = ReposMinimalPLRapide(j.Av);
      reposMilieu = ReposMinimalPLRapide(j.En);
      reposQueue = ReposMinimalPLRapide(j.Ap);
      positive = j.Av >= 0 && j.En >= 0 && j.Ap >= 0 && j.T1 >= 0 && j.T2 >= 0;
      break;
  }
  if (!positive) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan, nan};
  }
  const bool traverse = j.NbTraversees > 0;
  const double entiere = parties + reposMilieu + reposTete + (traverse ? reposQueue : 0);
  const double tete = traverse ? j.Av : j.F;
  const double queue = traverse ? j.Ap : j.F;
  return {static_cast<float>(entiere * kAbaissementPL),
          static_cast<float>((entiere - tete - reposTete) * kAbaissementPL),
          static_cast<float>((entiere - queue - reposQueue) * kAbaissementPL)};
}

// conduiteExacte: the stored value is known to be the rule of the pair's
// drive, having just been stored by a join of two legs that do not cross;
// otherwise that is worked out, or left unknown when the leg crosses.
void LitPairePLRapide(TEtatPL& e, TJambesRapidesPL& l, int32_t a, int32_t b, bool conduiteExacte = false) {
  const double stocke = e.c.CheMinPL(a, b).Valeur;
  l.TrajetStocke(a, b) = 0;
  // A join is refused unseen when the sum of the bounds of its legs, as a
  // single, exceeds this: the candidate then exceeds the stored value by
  // more than the comparison's margin.
  l.Plafond(a, b) = stocke >= 0 && stocke < 1e9 ? static_cast<float>(stocke * (1 + 2e-6) + 1e-6)
                                                : std::numeric_limits<float>::quiet_NaN();
  if (stocke >= kSansCheminRapide) {
    // No join reads the leg until a path is stored, which reads it again.
    l.Borne(a, b) = std::numeric_limits<float>::infinity();
    l.ConduiteSeule(a, b) = l.ConduiteStockee(a, b) = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  const TJambePL j = LitJambePL(e, a, b);
  const TBornesJambeRapidePL bornes = BornesJambePLRapide(j);
  const bool traverse = j.NbTraversees > 0;
  l.Borne(a, b) = bornes.Entiere;
  l.Suite(a, b) = bornes.SansTete;
  l.Debut(a, b) = bornes.SansQueue;
  l.Tete(a, b) = traverse ? j.Av : j.F;
  l.Queue(a, b) = traverse ? j.Ap : j.F;
  l.Traversees(a, b) = static_cast<uint8_t>(j.NbTraversees);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  l.ConduiteSeule(a, b) = traverse ? nan : j.F;
  const float f = e.c.MatFloyd(a, b);
  const bool exacte = stocke >= 0 && stocke < 1e4 &&
                      (conduiteExacte || (!traverse && static_cast<double>(EvalueConduitePL(f)) == stocke));
  l.ConduiteStockee(a, b) = exacte ? f : nan;
}

TPremiereJambePLRapide LitPremiereJambePLRapide(TEtatPL& e, const TJambesRapidesPL& l, int32_t i, int32_t k) {
  TPremiereJambePLRapide p;
  p.x = LitJambePL(e, i, k);
  p.Borne = l.Borne(i, k);
  p.Queue = l.Queue(i, k);
  p.Debut = l.Debut(i, k);
  return p;
}

TLignesJointsPLRapides LignesJointsPLRapides(const TJambesRapidesPL& l, const TPremiereJambePLRapide& p, int32_t i,
                                             int32_t k) {
  return {l.Borne.Ligne(k), l.Plafond.Ligne(i), l.ConduiteSeule.Ligne(k), l.ConduiteStockee.Ligne(i),
          l.Marque.Ligne(k), p.Borne, p.x.F, p.x.NbTraversees == 0};
}

// True for the join of column j to make (see MarqueJointsPLRapides).
inline bool AFairePLRapide(const TLignesJointsPLRapides& r, int32_t j, bool toutSale, int32_t t0) {
  bool exclu = r.bx + r.bk[j] > r.pi[j];
  if (r.sans) exclu |= r.fx + r.fk[j] >= r.si[j];
  return !exclu && (toutSale || r.mk[j] >= t0);
}

using TMarquageJointsPL = void (*)(const TLignesJointsPLRapides& r, uint64_t* marques, int32_t debut, int32_t n,
                                   bool toutSale, int32_t t0);

// The marking for the instruction set asked for; by default the AVX2 form
// where the processor has it, looked up once for the whole program.
TMarquageJointsPL ChoisitMarquageJoints(TJeuInstructions jeu) {
  static const TMarquageJointsPL parDefaut =
      JeuDisponible(TJeuInstructions::AVX2) ? &MarqueJointsPLRapidesAVX2 : &MarqueJointsPLRapides;
  switch (jeu) {
    case TJeuInstructions::Auto: return parDefaut;
    case TJeuInstructions::SSE2: return &MarqueJointsPLRapides;
    default: return &MarqueJointsPLRapidesAVX2;
  }
}

// The next marked column from j on, N + 1 past the last.
int32_t JointSuivantPLRapide(const TJambesRapidesPL& l, int32_t j, int32_t n) {
  if (j > n) return n + 1;
  auto w = static_cast<std::size_t>(j) / 64;
  uint64_t bits = l.AFaire[w] & (~uint64_t{0} << (j % 64));
  while (bits == 0) {
    if (++w == l.AFaire.size()) return n + 1;
    bits = l.AFaire[w];
  }
  return static_cast<int32_t>(w * 64) + std::countr_zero(bits);
}

// True for a marked join that the join itself would refuse, found at less
// cost: no path k -> j; two legs that do not cross, whose trip is a single
// drive and whose candidate is had without building the trip (most such
// joins, the same path found again through another of its nodes); a leg
// crossing twice with one that does not cross; a trip whose segments with
// the least their rule adds already exceed the stored value.
// candidatSans: for two legs that do not cross, the candidate of a join
// not refused, the rule of the drive (EvalueConduitePL is EvalueTrajetPL of
// a trip without crossing, to the bit).
bool RefuseJointPLRapide(const TEtatPL& e, TJambesRapidesPL& l, const TPremiereJambePLRapide& p, int32_t i,
                         int32_t k, int32_t j, float& candidatSans) {
  if (e.c.CheMinPL(k, j).Valeur >= kSansCheminRapide) return true;
  switch (p.x.NbTraversees * 3 + l.Traversees(k, j)) {
    case 0: {
      const float conduite = p.x.F + e.c.MatFloyd(k, j);
      const float candidat = EvalueConduitePL(conduite);
      const double stocke = e.c.CheMinPL(i, j).Valeur;
      if (PrecedeAuCentieme(candidat, stocke)) {
        candidatSans = candidat;
        return false;
      }
      // A drive whose rule is no less than the stored value: every drive
      // no shorter is refused as well, until the pair is stored again.
      float& seuil = l.ConduiteStockee(i, j);
      if (static_cast<double>(candidat) >= stocke && stocke >= 0 && stocke < 1e4 && !(conduite >= seuil))
        seuil = conduite;
      return true;
    }
    case 2:
    case 6:
      return true;
    default: {
      const float jointure = p.Queue + l.Tete(k, j);
      const float borne = p.Debut + l.Suite(k, j) +
                          static_cast<float>((jointure + ReposMinimalPLRapide(jointure)) * kAbaissementPL);
      return borne > l.Plafond(i, j);
    }
  }
}

// True when the join makes, to the bit, the trip whose rule is the stored
// value of (i, j) (one path found again through another of its nodes, the
// most frequent of the joins that cross): its candidate is the stored
// value itself, which the comparison refuses below 10000.
bool RefaitTrajetStockePLRapide(TEtatPL& e, const TJambesRapidesPL& l, const TJambePL& x, int32_t i, int32_t k,
                                int32_t j) {
  const int nb = l.TrajetStocke(i, j);
  if (nb == 0) return false;
  const double stocke = e.c.CheMinPL(i, j).Valeur;
  if (!(stocke >= 0 && stocke < 1e4)) return false;
  TTrajetPL t;
  if (ConstruitTrajetPL(x, LitJambePL(e, k, j), t) == TCasJonctionPL::Aucun || t.NbTraversees != nb) return false;
  const TFormePL& f = e.formes(i, j);
  const auto meme = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
  if (nb == 1)
    return meme(t.Conduite[0], f.ConduiteAvant) && meme(t.Traversee[0], f.Traversee) &&
           meme(t.Conduite[1], f.ConduiteApres);
  return meme(t.Conduite[0], f.ConduiteAvant) && meme(t.Traversee[0], f.Traversee1) &&
         meme(t.Conduite[1], f.ConduiteEntre) && meme(t.Traversee[1], f.Traversee2) &&
         meme(t.Conduite[2], f.ConduiteApres);
}

// What TrajetStocke says of a pair just stored by a join of legs crossing
// nbX and nbY times: the shape of (i, j) is the trip of one crossing, or of
// two crossings one on each leg; a trip of more keeps an older shape.
uint8_t TrajetStockePLRapide(const TEtatPL& e, int32_t i, int32_t j, int nbX, int nbY) {
  if (e.c.CheMinPL(i, j).Mode == kModeFerryJambePL) return 0;
  if (nbX + nbY == 1) return 1;
  return nbX == 1 && nbY == 1 ? 2 : 0;
}

}  // namespace

void MarqueJointsPLRapides(const TLignesJointsPLRapides& r, uint64_t* marques, int32_t debut, int32_t n,
                           bool toutSale, int32_t t0) {
  const auto w = static_cast<std::size_t>(debut) / 64;
  marques[w] &= (uint64_t{1} << (debut % 64)) - 1;
  std::fill(marques + w + 1, marques + static_cast<std::size_t>(n) / 64 + 2, 0);
  for (int32_t j = debut; j <= n; ++j)
    if (AFairePLRapide(r, j, toutSale, t0)) marques[static_cast<std::size_t>(j) / 64] |= uint64_t{1} << (j % 64);
}

std::uint64_t OctetsPassesFerriesPLRapides(int32_t n) {
  const auto cote = static_cast<std::size_t>(n);
  return 8 * TMatriceDense<float>::Octets(cote) + TMatriceDense<int32_t>::Octets(cote) +
         2 * TMatriceDense<uint8_t>::Octets(cote) + 4ull * (cote + 1) + 8ull * (cote / 64 + 2);
}

int32_t PassesFerriesPLRapides(TEtatPL& e, const TEtapePL& avantEtape, TJeuInstructions jeu) {
  TMatricesChemins& c = e.c;
  const TMarquageJointsPL marqueJoints = ChoisitMarquageJoints(jeu);
  const int32_t n = static_cast<int32_t>(e.formes.N());
  std::shared_ptr<TJambesRapidesPL> propres;
  std::shared_ptr<TJambesRapidesPL>& rapides = e.travail != nullptr ? e.travail->Rapides : propres;
  try {
    if (rapides == nullptr) rapides = std::make_shared<TJambesRapidesPL>();
    TJambesRapidesPL& r = *rapides;
    if (r.Marque.N() != static_cast<std::size_t>(n)) {
      r.Borne.Dimensionne(n);
      r.Tete.Dimensionne(n);
      r.Suite.Dimensionne(n);
      r.Queue.Dimensionne(n);
      r.Debut.Dimensionne(n);
      r.Plafond.Dimensionne(n);
      r.ConduiteSeule.Dimensionne(n);
      r.ConduiteStockee.Dimensionne(n);
      r.Traversees.Dimensionne(n);
      r.TrajetStocke.Dimensionne(n);
      r.Marque.Dimensionne(n);
    } else {
      // The first pass writes every other cell before it reads it: a pair
      // without a path is read again when one is stored.
      r.Marque.RemetAZero();
    }
    r.MarqueLigne.assign(static_cast<std::size_t>(n) + 1, 0);
    r.AFaire.assign(static_cast<std::size_t>(n) / 64 + 2, 0);
    r.ValeursOrdinaires = true;
  } catch (const std::bad_alloc&) {
    rapides.reset();
    return 0;
  }
  TJambesRapidesPL& l = *rapides;
  for (int32_t a = 1; a <= n; ++a)
    for (int32_t b = 1; b <= n; ++b) LitPairePLRapide(e, l, a, b);

  return RepetePassesPL(n, avantEtape, [&](int32_t passe, int32_t k) {
    bool change = false;
    for (int32_t i = 1; i <= n; ++i) {
      if (c.CheMinPL(i, k).Valeur >= kSansCheminRapide) continue;
      // Row i of step k: its time, and the same row of the same step in
      // the previous pass. In the first pass every pair counts as changed.
      const int64_t etapeLongue = (int64_t{passe - 1} * n + k) * (n + 1) + i;
      const bool fiable = passe > 1 && etapeLongue < kMarqueMaximale && l.ValeursOrdinaires;
      const int32_t etape = etapeLongue < kMarqueMaximale ? static_cast<int32_t>(etapeLongue) : kMarqueMaximale;
      const int32_t t0 = fiable ? static_cast<int32_t>(etapeLongue - int64_t{n} * (n + 1))
                                : std::numeric_limits<int32_t>::min();
      bool toutSale = l.Marque(i, k) >= t0;
      if (!toutSale && l.MarqueLigne[k] < t0) continue;
      TPremiereJambePLRapide p = LitPremiereJambePLRapide(e, l, i, k);
      marqueJoints(LignesJointsPLRapides(l, p, i, k), l.AFaire.data(), 1, n, toutSale, t0);
      for (int32_t j = JointSuivantPLRapide(l, 1, n); j <= n; j = JointSuivantPLRapide(l, j + 1, n)) {
        float candidatSans = 0;
        if (RefuseJointPLRapide(e, l, p, i, k, j, candidatSans)) continue;
        const int nbX = p.x.NbTraversees, nbY = l.Traversees(k, j);
        if (nbX + nbY == 0) {
          // The join would take this trip: its candidate, the rule of the
          // drive, precedes the stored value, and the drive itself, which
          // the rule never shortens, cannot have refused it before.
          RangeJointPL(e, i, k, j, p.x, LitJambePL(e, k, j), TCasJonctionPL::Sans, candidatSans);
        } else if (RefaitTrajetStockePLRapide(e, l, p.x, i, k, j) || !JoinsJambesPL(e, i, k, j, p.x)) {
          continue;
        }
        change = true;
        const double range = c.CheMinPL(i, j).Valeur;
        l.ValeursOrdinaires &= range >= 0 && range < 1e4;
        LitPairePLRapide(e, l, i, j, nbX + nbY == 0);
        l.TrajetStocke(i, j) = TrajetStockePLRapide(e, i, j, nbX, nbY);
        l.Marque(i, j) = etape;
        l.MarqueLigne[i] = etape;
        // A new leg i -> k: the rest of the row is judged on it.
        if (j == k) {
          p = LitPremiereJambePLRapide(e, l, i, k);
          toutSale = true;
          marqueJoints(LignesJointsPLRapides(l, p, i, k), l.AFaire.data(), j + 1, n, toutSale, t0);
        }
      }
    }
    return change;
  });
}

// The heavy-goods Floyd on a network whose paths may cross by ferry. The
// time of a path no longer follows from its total: a long crossing is the
// daily rest, a shorter one is deducted from a rest due at the port, and
// the driving on either side is judged together. So each pair keeps the
// shape of its best path, every join of two legs evaluates the whole trip,
// and whole passes are repeated until one improves nothing. Each join uses
// the values the earlier joins stored: the passes are strictly sequential.
#include <new>

#include "model/modele.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/comparaison.h"
#include "paths/floyd.h"
#include "paths/memoire.h"
#include "paths/poids_lourds.h"
#include "platform/texte.h"

namespace {

constexpr float kSansChemin = 32000.0f;
constexpr int16_t kModeFerry = 2;

// The shape of a pair's best path (the six working matrices of the run,
// held together so that a leg is read from one place).
struct TFormePL {
  float ConduiteAvant = 0;   // driving from the origin to the first crossing
  float Traversee = 0;       // positive when the path crosses
  float ConduiteApres = 0;   // driving from the last crossing to the destination
  float ConduiteEntre = 0;   // positive when it crosses twice: driving between the crossings
  float Traversee1 = 0;      // the two crossings of a path that crosses twice
  float Traversee2 = 0;
};

// A leg as the join reads it.
struct TJambe {
  int NbTraversees = 0;  // 0, 1 or 2
  float Av = 0, Tr = 0, Ap = 0, En = 0, T1 = 0, T2 = 0;
  float F = 0;           // plain time, for a leg that does not cross
};

enum class TCas { Aucun, Sans, TraverseeAvant, TraverseeApres, DeuxUne, DeuxDeux, UneDeux, DeuxFois };

struct TEtatPL {
  TMatricesChemins& c;
  TMatriceDense<TFormePL>& formes;
};

// A pair whose direct arc is a ferry is read afresh at every join: its
// crossing while the direct ferry is still its best path, no crossing
// once something better was found.
TJambe LitJambe(TEtatPL& e, int32_t a, int32_t b) {
  TFormePL& f = e.formes(a, b);
  const TCheminMinimal& pl = e.c.CheMinPL(a, b);
  if (pl.Mode == kModeFerry) {
    const float direct = e.c.MatArcsMin(a, b).Valeur;
    f.ConduiteAvant = 0;
    f.ConduiteApres = 0;
    f.Traversee = static_cast<float>(pl.Valeur) >= direct ? direct : 0;
  }
  TJambe j;
  j.F = e.c.MatFloyd(a, b);
  if (f.Traversee > 0) {
    j.NbTraversees = f.ConduiteEntre > 0 ? 2 : 1;
    j.Av = f.ConduiteAvant;
    j.Tr = f.Traversee;
    j.Ap = f.ConduiteApres;
    j.En = f.ConduiteEntre;
    j.T1 = f.Traversee1;
    j.T2 = f.Traversee2;
  }
  return j;
}

// The trip of two joined legs; Aucun when a leg crossing twice meets a
// leg that does not cross.
TCas ConstruitTrajet(const TJambe& x, const TJambe& y, TTrajetPL& t) {
  auto pose = [&t](std::initializer_list<float> d, std::initializer_list<float> c) {
    t.NbTraversees = static_cast<int>(c.size());
    int s = 0;
    for (float v : d) t.Conduite[s++] = v;
    s = 0;
    for (float v : c) t.Traversee[s++] = v;
  };
  switch (x.NbTraversees * 3 + y.NbTraversees) {
    case 0: pose({x.F + y.F}, {}); return TCas::Sans;
    case 3: pose({x.Av, x.Ap + y.F}, {x.Tr}); return TCas::TraverseeAvant;
    case 1: pose({x.F + y.Av, y.Ap}, {y.Tr}); return TCas::TraverseeApres;
    case 4: pose({x.Av, x.Ap + y.Av, y.Ap}, {x.Tr, y.Tr}); return TCas::DeuxFois;
    case 7: pose({x.Av, x.En, x.Ap + y.Av, y.Ap}, {x.T1, x.T2, y.Tr}); return TCas::DeuxUne;
    case 5: pose({x.Av, x.Ap + y.Av, y.En, y.Ap}, {x.Tr, y.T1, y.T2}); return TCas::UneDeux;
    case 8: pose({x.Av, x.En, x.Ap + y.Av, y.En, y.Ap}, {x.T1, x.T2, y.T1, y.T2}); return TCas::DeuxDeux;
    default: return TCas::Aucun;
  }
}

// The new shape of (i, j). Every store sets or clears all the entries it
// can hold, so that a later join never reads a crossing or a second
// crossing left by an earlier, different path. A path of three or four
// crossings cannot be held: the pair keeps the shape of the last path it
// could hold, a real path between the same nodes, whose trip later joins
// then evaluate consistently.
void RangeForme(TEtatPL& e, int32_t i, int32_t j, TCas cas, const TJambe& x, const TJambe& y) {
  TFormePL& f = e.formes(i, j);
  switch (cas) {
    case TCas::Sans:
      f = TFormePL{};
      e.c.MatFloyd(i, j) = x.F + y.F;
      break;
    case TCas::TraverseeAvant:
      f = TFormePL{x.Av, x.Tr, x.Ap + y.F, 0, 0, 0};
      break;
    case TCas::TraverseeApres:
      f = TFormePL{x.F + y.Av, y.Tr, y.Ap, 0, 0, 0};
      break;
    case TCas::DeuxFois:
      // The crossing entry marks the pair as crossing; its two crossings
      // are read from Traversee1 and Traversee2.
      f = TFormePL{x.Av, x.Tr + y.Tr, y.Ap, x.Ap + y.Av, x.Tr, y.Tr};
      break;
    default:
      break;
  }
}

// One pass over every join; true when some pair improved.
bool PassePL(TModele& m, TEtatPL& e, int passe) {
  TMatricesChemins& c = e.c;
  const int32_t n = m.NbNoeuds;
  const std::string libelle = "Floyd PL. Nombre d'itérations :" + StrDouble(passe);
  bool change = false;
  TTrajetPL trajet;
  for (int32_t k = 1; k <= n; ++k) {
    AfficheTempsDeCalcul(m, n, k, libelle);
    for (int32_t i = 1; i <= n; ++i) {
      if (c.CheMinPL(i, k).Valeur >= kSansChemin) continue;
      TJambe x = LitJambe(e, i, k);
      TCheminMinimal* pli = c.CheMinPL.Ligne(i);
      const TCheminMinimal* plk = c.CheMinPL.Ligne(k);
      for (int32_t j = 1; j <= n; ++j) {
        if (plk[j].Valeur >= kSansChemin) continue;
        const TJambe y = LitJambe(e, k, j);
        const TCas cas = ConstruitTrajet(x, y, trajet);
        if (cas == TCas::Aucun) continue;
        const double stocke = pli[j].Valeur;
        // No rule shortens a trip: a candidate is at least the sum of its
        // parts, which often settles the comparison without the rules.
        double minorant = 0;
        bool positif = true;
        for (int s = 0; s <= trajet.NbTraversees; ++s) {
          minorant += trajet.Conduite[s];
          positif &= trajet.Conduite[s] >= 0;
        }
        for (int s = 0; s < trajet.NbTraversees; ++s) {
          minorant += trajet.Traversee[s];
          positif &= trajet.Traversee[s] >= 0;
        }
        if (positif && NePeutPrecederAuCentieme(minorant * (1 - 1e-5), stocke)) continue;
        const float candidat = EvalueTrajetPL(trajet);
        if (!PrecedeAuCentieme(candidat, stocke)) continue;
        pli[j].Valeur = candidat;
        change = true;
        RangeForme(e, i, j, cas, x, y);
        // The leg i -> k is the pair just stored when j = k.
        if (j == k) x = LitJambe(e, i, k);
      }
    }
  }
  return change;
}

}  // namespace

bool CalculeFloydPLIteratif(TModele& m) {
  TMatricesChemins& c = m.Chemins;
  const int32_t n = m.NbNoeuds;
  const auto cote = static_cast<std::size_t>(n) + 1;
  if (c.MatFloyd.Cote() != cote || c.CheMin.Cote() != cote || c.CheMinPL.Cote() != cote ||
      c.MatArcsMin.Cote() != cote)
    return false;
  // Without minutes there is neither rest nor crossing rule: plain lengths.
  if (m.Valuation != "Temps") {
    if (!CalculeFloydOriente(m)) return false;
    for (int32_t i = 1; i <= n; ++i)
      for (int32_t j = 1; j <= n; ++j) c.CheMinPL(i, j).Valeur = c.CheMin(i, j).Valeur;
    return true;
  }
  TMatriceDense<TFormePL> formes;
  if (!MemoireSuffisante(m, TMatriceDense<TFormePL>::Octets(n))) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  try {
    formes.Dimensionne(n);
  } catch (const std::bad_alloc&) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  TEtatPL e{c, formes};
  int passes = 0;
  bool change;
  do {
    ++passes;
    change = PassePL(m, e, passes);
  } while (change);

  {
    TSablier sablier(m.Plateforme);
    for (int32_t i = 1; i <= n; ++i) {
      const TCheminMinimal* pi = c.CheMinPL.Ligne(i);
      TCheminMinimal* ci = c.CheMin.Ligne(i);
      for (int32_t j = 1; j <= n; ++j) ci[j].Valeur = pi[j].Valeur;
    }
  }
  SignaleFinDeCalcul(m, "Il y a eu ", passes, StrDouble(passes), " itérations");
  return true;
}

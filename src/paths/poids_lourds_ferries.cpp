// The heavy-goods Floyd on a network whose paths may cross by ferry. The
// time of a path no longer follows from its total: a long crossing is the
// daily rest, a shorter one is deducted from a rest due at the port, and
// the driving on either side is judged together. So each pair keeps the
// shape of its best path, every join of two legs evaluates the whole trip,
// and whole passes are repeated until one improves nothing. Each join uses
// the values the earlier joins stored: the passes are strictly sequential.
#include <new>
#include <string>

#include "model/modele.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/comparaison.h"
#include "paths/floyd.h"
#include "paths/jonctions_pl.h"
#include "paths/memoire.h"
#include "paths/poids_lourds.h"
#include "platform/texte.h"

namespace {

constexpr float kSansCheminFerries = 32000.0f;
constexpr int16_t kModeFerryPL = 2;

enum class TCasJonctionPL { Aucun, Sans, TraverseeAvant, TraverseeApres, DeuxUne, DeuxDeux, UneDeux, DeuxFois };

// The trip of two joined legs; Aucun when a leg crossing twice meets a
// leg that does not cross.
TCasJonctionPL ConstruitTrajetPL(const TJambePL& x, const TJambePL& y, TTrajetPL& t) {
  auto pose = [&t](std::initializer_list<float> d, std::initializer_list<float> c) {
    t.NbTraversees = static_cast<int>(c.size());
    int s = 0;
    for (float v : d) t.Conduite[s++] = v;
    s = 0;
    for (float v : c) t.Traversee[s++] = v;
  };
  using C = TCasJonctionPL;
  switch (x.NbTraversees * 3 + y.NbTraversees) {
    case 0: pose({x.F + y.F}, {}); return C::Sans;
    case 3: pose({x.Av, x.Ap + y.F}, {x.Tr}); return C::TraverseeAvant;
    case 1: pose({x.F + y.Av, y.Ap}, {y.Tr}); return C::TraverseeApres;
    case 4: pose({x.Av, x.Ap + y.Av, y.Ap}, {x.Tr, y.Tr}); return C::DeuxFois;
    case 7: pose({x.Av, x.En, x.Ap + y.Av, y.Ap}, {x.T1, x.T2, y.Tr}); return C::DeuxUne;
    case 5: pose({x.Av, x.Ap + y.Av, y.En, y.Ap}, {x.Tr, y.T1, y.T2}); return C::UneDeux;
    case 8: pose({x.Av, x.En, x.Ap + y.Av, y.En, y.Ap}, {x.T1, x.T2, y.T1, y.T2}); return C::DeuxDeux;
    default: return C::Aucun;
  }
}

// The new shape of (i, j). Every store sets or clears all the entries it
// can hold, so that a later join never reads a crossing or a second
// crossing left by an earlier, different path. A path of three or four
// crossings cannot be held: the pair keeps the shape of the last path it
// could hold, a real path between the same nodes, whose trip later joins
// then evaluate consistently.
void RangeFormePL(TEtatPL& e, int32_t i, int32_t j, TCasJonctionPL cas, const TJambePL& x, const TJambePL& y) {
  TFormePL& f = e.formes(i, j);
  switch (cas) {
    case TCasJonctionPL::Sans:
      f = TFormePL{};
      e.c.MatFloyd(i, j) = x.F + y.F;
      break;
    case TCasJonctionPL::TraverseeAvant:
      f = TFormePL{x.Av, x.Tr, x.Ap + y.F, 0, 0, 0};
      break;
    case TCasJonctionPL::TraverseeApres:
      f = TFormePL{x.F + y.Av, y.Tr, y.Ap, 0, 0, 0};
      break;
    case TCasJonctionPL::DeuxFois:
      // The crossing entry marks the pair as crossing; its two crossings
      // are read from Traversee1 and Traversee2.
      f = TFormePL{x.Av, x.Tr + y.Tr, y.Ap, x.Ap + y.Av, x.Tr, y.Tr};
      break;
    default:
      break;
  }
}

}  // namespace

TJambePL LitJambePL(TEtatPL& e, int32_t a, int32_t b) {
  TFormePL& f = e.formes(a, b);
  const TCheminMinimal& pl = e.c.CheMinPL(a, b);
  // Its crossing while the direct ferry is still its best path, no
  // crossing once something better was found.
  if (pl.Mode == kModeFerryPL) {
    const float direct = e.c.MatArcsMin(a, b).Valeur;
    f.ConduiteAvant = 0;
    f.ConduiteApres = 0;
    f.Traversee = static_cast<float>(pl.Valeur) >= direct ? direct : 0;
  }
  TJambePL j;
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

bool JoinsJambesPL(TEtatPL& e, int32_t i, int32_t k, int32_t j, TJambePL& x) {
  TCheminMinimal& stocke = e.c.CheMinPL(i, j);
  if (e.c.CheMinPL(k, j).Valeur >= kSansCheminFerries) return false;
  const TJambePL y = LitJambePL(e, k, j);
  TTrajetPL trajet;
  const TCasJonctionPL cas = ConstruitTrajetPL(x, y, trajet);
  if (cas == TCasJonctionPL::Aucun) return false;
  // No rule shortens a trip: a candidate is at least the sum of its parts,
  // which often settles the comparison without the rules.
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
  if (positif && NePeutPrecederAuCentieme(minorant * (1 - 1e-5), stocke.Valeur)) return false;
  const float candidat = EvalueTrajetPL(trajet);
  if (!PrecedeAuCentieme(candidat, stocke.Valeur)) return false;
  stocke.Valeur = candidat;
  RangeFormePL(e, i, j, cas, x, y);
  // The leg i -> k is the pair just stored when j = k.
  if (j == k) x = LitJambePL(e, i, k);
  return true;
}

int32_t PassesFerriesPLReference(TEtatPL& e, const TEtapePL& avantEtape) {
  TMatricesChemins& c = e.c;
  const int32_t n = static_cast<int32_t>(e.formes.N());
  return RepetePassesPL(n, avantEtape, [&](int32_t, int32_t k) {
    bool change = false;
    for (int32_t i = 1; i <= n; ++i) {
      if (c.CheMinPL(i, k).Valeur >= kSansCheminFerries) continue;
      TJambePL x = LitJambePL(e, i, k);
      for (int32_t j = 1; j <= n; ++j) change |= JoinsJambesPL(e, i, k, j, x);
    }
    return change;
  });
}

double SommePartiesPL(const TJambePL& j) {
  switch (j.NbTraversees) {
    case 0: return j.F;
    case 1: return static_cast<double>(j.Av) + j.Tr + j.Ap;
    default: return static_cast<double>(j.Av) + j.En + j.Ap + j.T1 + j.T2;
  }
}

bool PartiesPositivesPL(const TJambePL& j) {
  switch (j.NbTraversees) {
    case 0: return j.F >= 0;
    case 1: return j.Av >= 0 && j.Tr >= 0 && j.Ap >= 0;
    default: return j.Av >= 0 && j.En >= 0 && j.Ap >= 0 && j.T1 >= 0 && j.T2 >= 0;
  }
}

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
  std::string libelle;
  int32_t passeLibelle = 0;
  const TEtapePL progression = [&](int32_t passe, int32_t k) {
    if (passe != passeLibelle) {
      passeLibelle = passe;
      libelle = "Floyd PL. Nombre d'itérations :" + StrDouble(passe);
    }
    AfficheTempsDeCalcul(m, n, k, libelle);
  };
  int32_t passes = 0;
  if (MemoireSuffisante(m, OctetsPassesFerriesPLRapides(n))) passes = PassesFerriesPLRapides(e, progression);
  if (passes == 0) passes = PassesFerriesPLReference(e, progression);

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

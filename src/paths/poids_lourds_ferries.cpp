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

}  // namespace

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

namespace {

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
  RangeJointPL(e, i, k, j, x, y, cas, candidat);
  return true;
}

void RangeJointPL(TEtatPL& e, int32_t i, int32_t k, int32_t j, TJambePL& x, const TJambePL& y, TCasJonctionPL cas,
                  float candidat) {
  e.c.CheMinPL(i, j).Valeur = candidat;
  RangeFormePL(e, i, j, cas, x, y);
  // The leg i -> k is the pair just stored when j = k.
  if (j == k) x = LitJambePL(e, i, k);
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
  if (c.TravailFerriesPL == nullptr) c.TravailFerriesPL = std::make_shared<TTravailFerriesPL>();
  TTravailFerriesPL& travail = *c.TravailFerriesPL;
  const bool reprises = travail.Formes.N() == static_cast<std::size_t>(n);
  if (reprises) {
    travail.Formes.RemetAZero();
  } else {
    travail = TTravailFerriesPL{};
    if (!MemoireSuffisante(m, TMatriceDense<TFormePL>::Octets(n))) {
      c.TravailFerriesPL.reset();
      SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
      return false;
    }
    try {
      travail.Formes.Dimensionne(n);
    } catch (const std::bad_alloc&) {
      c.TravailFerriesPL.reset();
      SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
      return false;
    }
  }
  TEtatPL e{c, travail.Formes, &travail};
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
  if ((reprises && travail.Rapides != nullptr) || MemoireSuffisante(m, OctetsPassesFerriesPLRapides(n)))
    passes = PassesFerriesPLRapides(e, progression);
  if (passes == 0) passes = PassesFerriesPLReference(e, progression);
  // Outside a series the matrices go back at once.
  if (m.Progression.Serie.Profondeur == 0) c.TravailFerriesPL.reset();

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

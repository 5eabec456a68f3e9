#include "paths/poids_lourds.h"

#include <cmath>
#include <new>

#include "model/modele.h"
#include "paths/floyd.h"
#include "paths/floyd_rapide.h"
#include "paths/memoire.h"

namespace {

// The state a driving segment leaves before a crossing: the remainder
// driven after its last full block, its time with breaks and rests, and
// the block state (2: a second block ended within the tolerance and only
// a break was taken, so the rest is still due).
struct TSegmentPL {
  float Reste = 0;
  float Temps = 0;
  int Etat = 0;
};

TSegmentPL RegleSegmentPL(float conduite, int etatInitial) {
  const float bloc = kBlocConduitePL, pause = kPausePL, repos = kReposPL, tolerance = kTolerancePL;
  float reste = conduite, pauses = 0, reposPris = 0;
  int blocs = 0, etat = etatInitial;
  while (reste > bloc) {
    reste -= bloc;
    ++blocs;
    if (etat == 1) {
      if (reste > tolerance) {
        reposPris += repos;
        etat = 0;
      } else {
        pauses += pause;
        etat = 2;
      }
    } else {
      pauses += pause;
      etat += 1;
    }
  }
  return {reste, bloc * blocs + reste + pauses + reposPris, etat};
}

}  // namespace

double TempsAvecReposPL(double temps, int etatInitial) {
  if (temps <= kBlocConduitePL) return temps;
  double reste = temps, pauses = 0, repos = 0;
  int blocs = 0, etat = etatInitial;
  while (reste > kBlocConduitePL) {
    reste -= kBlocConduitePL;
    ++blocs;
    if (etat == 1) {
      // Second block since the last rest: the daily rest, unless the
      // little driving left fits in the tolerance after a break.
      if (reste > kTolerancePL) {
        repos += kReposPL;
        etat = 0;
      } else {
        pauses += kPausePL;
      }
    } else {
      pauses += kPausePL;
      etat = 1;
    }
  }
  return kBlocConduitePL * blocs + reste + pauses + repos;
}

float EvalueTrajetPL(const TTrajetPL& trajet) {
  const float bloc = kBlocConduitePL, pause = kPausePL, repos = kReposPL, tolerance = kTolerancePL;
  const int n = trajet.NbTraversees;
  float suivant[5];
  for (int s = 0; s <= n; ++s) suivant[s] = trajet.Conduite[s];
  // G: the next segment closes a second block begun before the port.
  int g = 0;
  float fusion = 0;
  bool fusionne = false;
  float total = 0;
  for (int s = 0; s < n; ++s) {
    const float d = suivant[s];
    const float c = trajet.Traversee[s];
    float& apres = suivant[s + 1];
    float dPrime;
    if (d > bloc) {
      const TSegmentPL seg = RegleSegmentPL(d, s == 0 ? 0 : g);
      if (s > 0) g = 0;
      const float r = seg.Reste;
      dPrime = seg.Temps;
      // A crossing over 540 minutes is itself the daily rest; a shorter
      // one covers part of a rest that falls due at the port, and the rest
      // of it is taken on land.
      if (c > repos) {
      } else if (seg.Etat == 2) {
        // The rest is still due unless what follows fits the tolerance.
        if (!(apres <= tolerance - r)) dPrime = seg.Temps + (repos - c);
      } else if (seg.Etat == 1) {
        // What follows closes the second block: it fits, or one more break
        // lets it run a little over, or the rest falls due at the port.
        if (apres > bloc + tolerance - r)
          dPrime = seg.Temps + (repos - c);
        else if (apres > bloc - r && apres > tolerance && apres <= bloc)
          dPrime = seg.Temps + pause;
      } else {
        if (apres > bloc - r && apres <= bloc + tolerance - r) {
          g = 1;
        } else if (n == 1 && apres > bloc + tolerance - r) {
          apres += r;
          fusion = r;
          fusionne = true;
        }
      }
    } else {
      dPrime = d;
      if (apres > bloc - d && apres <= bloc + tolerance - d) {
        g = 1;
      } else if (n == 1 && apres > bloc + tolerance - d) {
        // The short drive before the port and the one after it make one
        // run; it is counted once, here, and taken off the last segment.
        apres += d;
        fusion = d;
        fusionne = true;
      }
    }
    total += dPrime;
    total += c;
  }
  float dernier = suivant[n];
  if (dernier > bloc) {
    dernier = static_cast<float>(TempsAvecReposPL(dernier, g == 1 ? 1 : 0));
    if (fusionne) dernier -= fusion;
  }
  return total + dernier;
}

namespace {

// How many of debut, debut + pas, debut + 2 pas ... lie strictly below t.
// The quotient gives it to one either way; the exact products settle it.
// Inlined so that the reciprocals are constants.
inline double SeuilsDepassesPL(double t, double debut, double pas) {
  if (!(t > debut)) return 0;
  double m = std::ceil((t - debut) * (1 / pas));
  if (debut + pas * m < t)
    m += 1;
  else if (m > 1 && debut + pas * (m - 1) >= t)
    m -= 1;
  return m;
}

}  // namespace

float EvalueConduitePL(float conduite) {
  if (!(conduite > static_cast<float>(kBlocConduitePL))) return 0.0f + conduite;
  // The rule takes a break after every block of 270 minutes and a daily
  // rest instead of the second break of each pair when more than the
  // tolerance is left: one rest per 540 minutes beyond 600. In double the
  // drive and what the rule adds sum exactly, as in the rule's own loop,
  // and the single rounding is the same.
  const double t = conduite;
  const double blocs = SeuilsDepassesPL(t, kBlocConduitePL, kBlocConduitePL);
  const double repos =
      SeuilsDepassesPL(t, 2 * kBlocConduitePL + kTolerancePL, 2 * kBlocConduitePL);
  return 0.0f + static_cast<float>(t + kPausePL * (blocs - repos) + kReposPL * repos);
}

namespace {

bool MatricesPoidsLourdsPretes(const TModele& m) {
  const auto cote = static_cast<std::size_t>(m.NbNoeuds) + 1;
  const TMatricesChemins& c = m.Chemins;
  return c.MatFloyd.Cote() == cote && c.CheMin.Cote() == cote && c.CheMinPL.Cote() == cote;
}

// The rule counts minutes; under any other valuation the values are
// lengths, and a lorry's distance is the plain one.
bool EnMinutes(const TModele& m) { return m.Valuation == "Temps"; }

// After a heavy-goods run CheMinPL holds the lorry's value of every pair,
// the one CheMin gives.
void AligneCheMinPL(TModele& m) {
  TMatricesChemins& c = m.Chemins;
  const int32_t n = m.NbNoeuds;
  for (int32_t i = 1; i <= n; ++i) {
    const TCheminMinimal* ci = c.CheMin.Ligne(i);
    TCheminMinimal* pi = c.CheMinPL.Ligne(i);
    for (int32_t j = 1; j <= n; ++j) pi[j].Valeur = ci[j].Valeur;
  }
}

}  // namespace

void AppliqueTempsReposPL(TModele& m) {
  if (!EnMinutes(m)) return;
  TMatricesChemins& c = m.Chemins;
  const int32_t n = m.NbNoeuds;
  if (c.CheMin.Cote() != static_cast<std::size_t>(n) + 1) return;
  for (int32_t i = 1; i <= n; ++i) {
    TCheminMinimal* ci = c.CheMin.Ligne(i);
    for (int32_t j = 1; j <= n; ++j)
      if (ci[j].Valeur < kSansChemin) ci[j].Valeur = TempsAvecReposPL(ci[j].Valeur);
  }
}

void FloydOrientePLReference(TMatriceDense<float>& f, TMatriceDense<TCheminMinimal>& pl,
                             const std::function<void(int32_t)>& avantEtape) {
  const int32_t n = static_cast<int32_t>(f.N());
  for (int32_t k = 1; k <= n; ++k) {
    avantEtape(k);
    for (int32_t i = 1; i <= n; ++i) {
      if (f(i, k) >= kSansChemin) continue;
      for (int32_t j = 1; j <= n; ++j) {
        const float s = f(i, k) + f(k, j);
        if (s < f(i, j)) {
          f(i, j) = s;
          // The rule on the whole path found, not leg by leg.
          if (s > kBlocConduitePL) pl(i, j).Valeur = TempsAvecReposPL(s);
        }
      }
    }
  }
}

bool FloydOrientePLRapide(TMatriceDense<float>& f, TMatriceDense<TCheminMinimal>& pl,
                          const std::function<void(int32_t)>& avantEtape) {
  // A cell's values only fall, so the last improvement of a cell is its
  // final value and a cell was improved when it ends below its start: the
  // plain Floyd and the starting values are enough to know which cells
  // took the rule.
  TMatriceDense<float> depart;
  try {
    depart = f;
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!FloydOrienteRapide(f, avantEtape)) return false;
  const int32_t n = static_cast<int32_t>(f.N());
  for (int32_t i = 1; i <= n; ++i) {
    const float* fi = f.Ligne(i);
    const float* di = depart.Ligne(i);
    TCheminMinimal* pi = pl.Ligne(i);
    for (int32_t j = 1; j <= n; ++j)
      if (fi[j] < di[j] && fi[j] > kBlocConduitePL) pi[j].Valeur = TempsAvecReposPL(fi[j]);
  }
  return true;
}

bool CalculeFloydOrientePL(TModele& m) {
  if (!MatricesPoidsLourdsPretes(m)) return false;
  if (!EnMinutes(m)) {
    if (!CalculeFloydOriente(m)) return false;
    AligneCheMinPL(m);
    return true;
  }
  TMatricesChemins& c = m.Chemins;
  const int32_t n = m.NbNoeuds;
  auto progression = [&](int32_t k) { AfficheTempsDeCalcul(m, n, k, "Calcul Floyd orienté PL..."); };
  const bool place = MemoireSuffisante(m, TMatriceDense<float>::Octets(n) + 256ull * 4 * (n + 1));
  if (!place || !FloydOrientePLRapide(c.MatFloyd, c.CheMinPL, progression))
    FloydOrientePLReference(c.MatFloyd, c.CheMinPL, progression);

  TSablier sablier(m.Plateforme);
  for (int32_t i = 1; i <= n; ++i) {
    const float* fi = c.MatFloyd.Ligne(i);
    const TCheminMinimal* pi = c.CheMinPL.Ligne(i);
    TCheminMinimal* ci = c.CheMin.Ligne(i);
    for (int32_t j = 1; j <= n; ++j) ci[j].Valeur = fi[j] > kBlocConduitePL ? pi[j].Valeur : fi[j];
  }
  AligneCheMinPL(m);
  return true;
}

bool LanceCalculCheminsPL(TModele& m) {
  if (m.Chemins.FerryAjustePL) return CalculeFloydPLIteratif(m);
  if (m.GrapheOriente) return CalculeFloydOrientePL(m);
  if (!CalculeFloydNonOriente(m)) return false;
  TSablier sablier(m.Plateforme);
  AppliqueTempsReposPL(m);
  AligneCheMinPL(m);
  return true;
}

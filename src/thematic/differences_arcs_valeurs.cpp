#include "thematic/differences_arcs_valeurs.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/modele.h"

namespace {

enum class TGenreDifference { Absolue, Relative };

// The two codes in increasing order, -0 taken as 0 so that codes that
// compare equal give one key.
std::pair<double, double> PaireNonOrientee(const TArcValeur& r) {
  const double a = r.dblCodeDe + 0.0, b = r.dblCodeVers + 0.0;
  return a < b ? std::pair{a, b} : std::pair{b, a};
}

// For each record of slot 1 (from 1 to n1), the record of slot 2 it pairs
// with, 0 for none: the first record of slot 2, in file order, of the same
// node pair that no earlier record of slot 1 took. Each pair's records of
// slot 2 are taken in increasing order, which a cursor per pair follows.
std::vector<int32_t> Appariements(const TValeurs& v, int32_t n1, int32_t n2) {
  struct TEntree {
    std::pair<double, double> cle;
    int32_t j;
  };
  std::vector<TEntree> index;
  index.reserve(static_cast<std::size_t>(n2));
  for (int32_t j = 1; j <= n2; ++j) index.push_back({PaireNonOrientee(v.ArcsVal2[j]), j});
  std::sort(index.begin(), index.end(), [](const TEntree& x, const TEntree& y) {
    return x.cle != y.cle ? x.cle < y.cle : x.j < y.j;
  });
  // suivant[p]: position in `index` of the next record of slot 2 still free
  // in the run of its pair, kept at the run's first entry.
  std::vector<std::size_t> suivant(index.size());
  for (std::size_t p = 0; p < index.size(); ++p) suivant[p] = p;

  std::vector<int32_t> partenaire(static_cast<std::size_t>(n1) + 1, 0);
  for (int32_t i = 1; i <= n1; ++i) {
    const auto cle = PaireNonOrientee(v.ArcsVal1[i]);
    const auto it = std::lower_bound(index.begin(), index.end(), cle,
                                     [](const TEntree& e, const std::pair<double, double>& c) { return e.cle < c; });
    if (it == index.end() || it->cle != cle) continue;
    const std::size_t debut = static_cast<std::size_t>(it - index.begin());
    std::size_t& p = suivant[debut];
    if (p >= index.size() || index[p].cle != cle) continue;
    partenaire[i] = index[p].j;
    ++p;
  }
  return partenaire;
}

double ValeurAppariee(TGenreDifference g, double f, double i) {
  if (g == TGenreDifference::Absolue) return i - f;
  if (f != 0) return (i - f) / f * 100;
  return i > 0 ? 100.0 : (i < 0 ? -100.0 : 0.0);
}

void CalculeDifference(TModele& m, TGenreDifference genre) {
  TValeurs& v = m.Valeurs;
  const int32_t n1 = std::min<int32_t>(v.NbArcsVal1, static_cast<int32_t>(v.ArcsVal1.size()) - 1);
  const int32_t n2 = std::min<int32_t>(v.NbArcsVal2, static_cast<int32_t>(v.ArcsVal2.size()) - 1);
  const std::vector<int32_t> partenaire = Appariements(v, n1, n2);

  std::vector<char> pris(static_cast<std::size_t>(n2) + 1, 0);
  int32_t nbPris = 0;
  for (int32_t i = 1; i <= n1; ++i)
    if (partenaire[i] != 0) {
      pris[partenaire[i]] = 1;
      ++nbPris;
    }
  // Slot 1 cannot hold more than its limit: rather than a difference cut
  // short, none, and both slots as they were.
  const int64_t total = static_cast<int64_t>(n1) + (n2 - nbPris);
  if (total > m.NbArcsValMax) {
    m.Message = "La différence donnerait " + std::to_string(total) + " arcs-valeurs, plus que la limite NbArcsValMax (" +
                std::to_string(m.NbArcsValMax) + ") : elle n'est pas calculée.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
    return;
  }

  for (int32_t j = 1; j <= n2; ++j) v.ArcsVal2[j].Apparie = pris[j] != 0;
  const bool absolue = genre == TGenreDifference::Absolue;
  for (int32_t i = 1; i <= n1; ++i) {
    TArcValeur& r = v.ArcsVal1[i];
    const int32_t j = partenaire[i];
    r.Apparie = j != 0;
    if (j != 0)
      r.Valeur = ValeurAppariee(genre, r.Valeur, v.ArcsVal2[j].Valeur);
    else
      r.Valeur = absolue ? -r.Valeur : -100.0;
  }

  if (static_cast<int64_t>(v.ArcsVal1.size()) < total + 1) v.ArcsVal1.resize(static_cast<std::size_t>(total) + 1);
  int32_t n = n1;
  for (int32_t j = 1; j <= n2; ++j) {
    if (pris[j]) continue;
    const TArcValeur& s = v.ArcsVal2[j];
    TArcValeur& r = v.ArcsVal1[++n];
    r = TArcValeur{};
    r.dblCodeDe = s.dblCodeDe;
    r.dblCodeVers = s.dblCodeVers;
    r.IndiceDe = s.IndiceDe;
    r.IndiceVers = s.IndiceVers;
    r.Valeur = absolue ? s.Valeur : 100.0;
  }
  v.NbArcsVal1 = n;
}

}  // namespace

void CalculeDifferenceAbsolueArcVal(TModele& m) { CalculeDifference(m, TGenreDifference::Absolue); }
void CalculeDifferenceRelativeArcVal(TModele& m) { CalculeDifference(m, TGenreDifference::Relative); }
